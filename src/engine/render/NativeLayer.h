#pragma once

#include "engine/render/StageItem.h"

class QQmlEngine;

namespace vx {

/// Makes the few QML items that lie over the stage. The QML engine starts with the first of them.
class NativeLayer {
public:
    explicit NativeLayer(StageItem& stageItem);
    ~NativeLayer();

    StageItem& stageItem() const { return host; }

    /// Whether the modules that the source imports are there.
    bool canCreate(const QByteArray& qml);
    /// The item belongs to the layer, but may be deleted earlier. Null, with a line in the log, when it cannot be made.
    QQuickItem* create(const QByteArray& qml);

    /// From an object's own space to the space of the layer's items.
    QTransform transformOf(const DisplayObject& object) const;

private:
    QQmlEngine& engine();

    StageItem& host;
    std::unique_ptr<QQmlEngine> qmlEngine;
    QObject owner;
};

/// Runs an action on a signal of an item that C++ knows only by name, as in `SIGNAL(textChanged())`.
void onQmlSignal(QObject& sender, const char* signal, Lifetime& lifetime, std::function<void()> action);

} // namespace vx
