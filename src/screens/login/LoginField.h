#pragma once

#include "engine/layout/PartBinder.h"
#include "engine/layout/UIImage.h"
#include "engine/layout/UITextInput.h"

namespace vx {

/// An input of the login screen with the plate behind it, which lights up while the input has the focus.
class LoginField {
public:
    /// The subject names the plates and the text of the placeholder.
    void declareParts(PartBinder& parts, const QString& inputName, const QString& subject);
    void setUp(Lifetime& lifetime);

    UITextInput* operator->() const { return input.get(); }

    /// The placeholder itself counts as nothing typed.
    bool isEmpty() const { return input->text().isEmpty() || input->text() == input->prompt(); }

    QRectF bounds() const { return plate->bounds(); }
    void place(double left, double width);

private:
    Part<UITextInput> input;
    Part<UIImage> plate;
    Part<UIImage> focusPlate;
};

} // namespace vx
