/*
 * Compiles QML source with an engine made on first need, and places the resulting items over the
 * stage. `canCreate` only compiles, while `create` also builds the item and hands it to the layer.
 */
#include "engine/render/NativeLayer.h"

#include "engine/base/Debug.h"
#include "engine/base/Guard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalMapper>

namespace vx {

NativeLayer::NativeLayer(StageItem& stageItem) : host(stageItem) {}

// Members go in reverse order, so `owner` deletes the items before their engine goes.
NativeLayer::~NativeLayer() = default;

bool NativeLayer::canCreate(const QByteArray& qml) {
    QQmlComponent component(&engine());
    component.setData(qml, {});
    return component.isReady();
}

QQuickItem* NativeLayer::create(const QByteArray& qml) {
    QQmlComponent component(&engine());
    component.setData(qml, {});
    auto* item = component.isReady() ? qobject_cast<QQuickItem*>(component.create()) : nullptr;
    if (!item) {
        Debug::report("Cannot make a native control: " + component.errorString().trimmed());
        return nullptr;
    }
    // The first parent owns the item, the second gives it its place in the scene; Qt keeps the two
    // apart.
    item->setParent(&owner);
    item->setParentItem(&host);
    return item;
}

QTransform NativeLayer::transformOf(const DisplayObject& object) const {
    return object.globalTransform() * host.stageTransform();
}

QQmlEngine& NativeLayer::engine() {
    if (!qmlEngine)
        qmlEngine = std::make_unique<QQmlEngine>();
    return *qmlEngine;
}

void onQmlSignal(QObject& sender, const char* signal, Lifetime& lifetime, std::function<void()> action) {
    // A signal known by name can only be connected to a slot known by name, which the mapper lends.
    auto* relay = new QSignalMapper(&sender);
    // The mapper passes on only the signals of senders that have a mapping; the number itself is
    // not used.
    relay->setMapping(&sender, 0);
    QObject::connect(&sender, signal, relay, SLOT(map()));
    QObject::connect(relay, &QSignalMapper::mappedInt,
                     [callback = Callback<>(lifetime, std::move(action))] { guarded(callback); });
}

} // namespace vx
