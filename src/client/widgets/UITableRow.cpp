/*
 * Remembers each text and background of a row with its home position, so that a grid can lay the
 * same row out on page after page. Subclasses fill the two lists, and addToLayers reads them.
 */
#include "client/widgets/UITableRow.h"

namespace vx {

void UITableRow::applyLayout() {
    UIHolder::applyLayout();
    builtSize = bounds().size();
}

void UITableRow::addToLayers(DisplayObjectContainer& textLayer, DisplayObjectContainer& backgroundLayer,
                             QPointF offset) {
    const auto moveInto = [&](DisplayObjectContainer& layer, const std::vector<PlacedPart>& parts) {
        for (const PlacedPart& part : parts) {
            // Starting from the home position keeps offsets from adding up in a reused row: home y
            // 5 goes to 45 with offset 40, and later to 25 with offset 20.
            part.object->setPosition(part.home + offset);
            layer.addChild(part.object);
        }
    };
    moveInto(textLayer, texts);
    moveInto(backgroundLayer, backgrounds);
}

void UITableRow::setTexts(const Children& parts) {
    texts.clear();
    for (const auto& part : parts)
        addText(part);
}

void UITableRow::setBackgrounds(const Children& parts) {
    backgrounds.clear();
    for (const auto& part : parts)
        backgrounds.push_back({part, part->position()});
}

void UITableRow::addText(const std::shared_ptr<DisplayObject>& part) {
    // A part that is already listed keeps its first home, even if it has been moved into a layer
    // since.
    if (std::ranges::find(texts, part, &PlacedPart::object) == texts.end())
        texts.push_back({part, part->position()});
}

void UITableRow::removeText(const DisplayObject& part) {
    std::erase_if(texts, [&](const PlacedPart& each) { return each.object.get() == &part; });
}

} // namespace vx
