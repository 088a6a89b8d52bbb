/*
 * Passes text on to the application's clipboard, so the `QGuiApplication` must exist before
 * `setText` is called.
 */
#include "engine/platform/Clipboard.h"

#include "engine/base/Runtime.h"

#include <QClipboard>
#include <QGuiApplication>

namespace vx {

Clipboard& Clipboard::Obj() {
    return Runtime::get<Clipboard>();
}

void SystemClipboard::setText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace vx
