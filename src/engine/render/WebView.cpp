/*
 * Makes web views through the factory found in the `Runtime`, and passes on to `load` only what
 * `webAddress` accepts.
 */
#include "engine/render/WebView.h"

#include "engine/base/Runtime.h"
#include "engine/platform/Browser.h"

namespace vx {

std::shared_ptr<WebView> WebView::create(double width, double height) {
    // `isSupported` also establishes that a factory is installed before `get` asks for it.
    return isSupported() ? Runtime::get<WebViewFactory>().create({width, height}) : nullptr;
}

bool WebView::isSupported() {
    auto* factory = Runtime::find<WebViewFactory>();
    return factory && factory->isSupported();
}

bool WebView::loadURL(const QString& address) {
    const auto url = webAddress(address);
    if (url)
        load(*url);
    return url.has_value();
}

} // namespace vx
