/*
 * The constructor turns the scale of the layout into a larger or smaller box and font, then
 * cancels the parent's scale on the field itself. What the layout says about font and shadow is
 * remembered, and later requests to change either are checked against it.
 */
#include "engine/layout/UITextField.h"

#include "engine/base/Guard.h"
#include "engine/layout/Converter.h"

namespace vx {

UITextField::UITextField(const UISettings& settings) {
    // The parent's scale is moved into the box and the font size, so that a scaled view keeps sharp, whole-sized text.
    const LayoutPtr parent = settings.layout ? settings.layout->parent() : nullptr;
    // The lookup below receives this matrix by pointer, and the result supplies both the growth
    // and the placement.
    QTransform matrix = parent ? QTransform::fromScale(parent->scaleX(), parent->scaleY()) : QTransform();
    const LayoutPtr node = Converter::getLayoutTextField(settings.layout, &matrix);
    if (!node)
        throw Error("the layout has no text field");

    const Placement placement = Placement::fromMatrix(matrix);
    // The node's own scale is divided out: a total of 3 over a node scale of 1.5 is a growth of 2,
    // so a width of 80 becomes 160. For the font the smaller growth counts: with 2 and 1.5, size
    // 13 gives 19.5 + 0.5 = 20.
    const double growX = placement.scaleX / node->scaleX();
    const double growY = placement.scaleY / node->scaleY();
    TextFormat scaled = Converter::getTextFormat(*node);
    scaled.size = toInt32(std::abs(std::min(growX, growY)) * scaled.size + 0.5);

    TextField::setWidth(toInt32(node->width() * growX));
    TextField::setHeight(toInt32(node->height() * growY));
    Converter::resetTransform(*this, *node);
    setTransformationMatrix(matrix);
    if (parent) {
        // Under a parent scaled by 2 the field gets 0.5, so the two cancel out. This has to follow
        // the matrix, which sets a scale too.
        setScaleX(1 / parent->scaleX());
        setScaleY(1 / parent->scaleY());
    }
    setFormat(scaled);
    setText(node->getProperty("text").text());
    setAutoScale(true);
    setWordWrap(node->getProperty("multiline").truthy());

    const Json stored = node->getProperty("defaultTextFormat");
    keepsFont = stored["keepFont"].truthy();
    // A layout that says nothing about the shadow allows it; only a stored false refuses.
    refusesShadow = !stored["shadow"].raw().toBool(true);
}

std::shared_ptr<UITextField> UITextField::makeAtOrigin(const UISettings& settings) {
    auto field = make<UITextField>(settings);
    field->setPosition(0, 0);

    // The view around it takes these from the same node, and must be free to change them.
    field->setName({});
    field->setRotation(0);
    field->setVisible(true);
    field->setAlpha(1);
    return field;
}

void UITextField::setTfFilterFactory(const TextFilterFactory& factory) {
    if (factory && !refusesShadow)
        factory(*this);
    else
        setShadow(std::nullopt);
}

bool UITextField::RequestChangeFont(const QString& fontName) {
    if (fontName.isEmpty() || keepsFont)
        return false;
    setFont(fontName);
    return true;
}

} // namespace vx
