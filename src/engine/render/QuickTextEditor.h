#pragma once

#include "engine/display/NativeEditor.h"
#include "engine/render/NativeLayer.h"

namespace vx {

/// The stage's native editor, made of Qt Quick's one-line and many-line editors. It holds a text only while it is open.
class QuickTextEditor final : public QObject, public NativeEditor {
public:
    QuickTextEditor(NativeLayer& layer, Stage& stage);
    ~QuickTextEditor() override;

    void show(TextInput& input) override;
    void hide() override;

private:
    QQuickItem* editorFor(const TextInput& input);
    void takeSettings();
    void takeText();
    void takePlace();
    void giveWayToCover();
    bool isTopMost() const;
    void reportEdit();
    bool eventFilter(QObject* watched, QEvent* event) override;

    NativeLayer& layer;
    Stage& stage;
    QQuickItem* oneLine = nullptr;
    QQuickItem* manyLines = nullptr;
    QQuickItem* editor = nullptr;
    std::shared_ptr<TextInput> field;
    bool isTakingText = false;
    bool wasTopMost = false;
    Lifetime lifetime;
};

} // namespace vx
