#include "screens/solvarra/SolvarraArt.h"

#include "client/config/Language.h"

namespace vx {

namespace {

void useFace(DisplayObject& view, const QString& face) {
    // A label holds a field for each of its frames, and only one of them is on the stage.
    if (auto* label = dynamic_cast<UILabel*>(&view))
        label->setFontName(face);
    else if (auto* field = dynamic_cast<UITextField*>(&view))
        field->RequestChangeFont(face);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&view)) {
        for (const auto& child : container->children())
            useFace(*child, face);
    }
}

} // namespace

void useTileFace(std::initializer_list<DisplayObject*> views) {
    const QString face = Language::VX_MAHJONG();
    for (DisplayObject* view : views)
        useFace(*view, face);
}

} // namespace vx
