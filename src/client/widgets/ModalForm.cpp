#include "client/widgets/ModalForm.h"

#include "client/widgets/DisplayLayers.h"
#include "client/widgets/StagePlacement.h"
#include "engine/display/Stage.h"

namespace vx {

void ModalForm::build() {
    // A form that is let go while open must fall silent at once, and clean up while all of it still exists.
    lifetime().onEnd([this] { showing.end(); });
    UIHolder::build();
}

void ModalForm::showModal(double darkness, DisplayObjectContainer* container) {
    (container ? *container : DisplayLayers::Obj().topLayer()).addChild(shared(this));
    centreOverDarkLayer(darkness);

    // An input that is being edited would stay above the form and keep the keyboard.
    if (stage())
        stage()->setFocus(nullptr);
}

void ModalForm::adjustDarkLayer() {
    if (darkLayer)
        centreOverDarkLayer(darkLayer->alpha());
}

void ModalForm::centreOverDarkLayer(double darkness) {
    if (darkLayer)
        darkLayer->removeFromParent();
    darkLayer = Helpers::addDarkLayer(*this, darkness);
}

void ModalForm::Close() {
    showing.end();
    if (darkLayer)
        std::exchange(darkLayer, nullptr)->removeFromParent();
    removeFromParent();
}

} // namespace vx
