#pragma once

namespace vx {

class TextInput;

/// The window's one text editor, which lies over the focused input and brings caret, selection, paste and input
/// methods.
///
/// It reports each change with `TextInput::edit`, and hands Enter, Tab and any key it has no use for to
/// `Stage::pressKey`. When the player dismisses it, it calls `Stage::setFocus` with null.
class NativeEditor {
public:
    virtual ~NativeEditor() = default;

    /// Opens over an input, or takes over that input's present text and settings. It is called when the input gets the
    /// focus, when code changes it, and when an edit was corrected. Following the input's place is the editor's job.
    virtual void show(TextInput& input) = 0;
    virtual void hide() = 0;
};

} // namespace vx
