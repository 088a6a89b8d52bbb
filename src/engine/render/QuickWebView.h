#pragma once

#include "engine/render/NativeLayer.h"
#include "engine/render/WebView.h"

namespace vx {

/// Web views from the QtWebView module. The module and its browser engine are large, so they are not linked but
/// imported when a page is first wanted.
class QuickWebViewFactory final : public WebViewFactory {
public:
    explicit QuickWebViewFactory(NativeLayer& layer) : layer(layer) {}

    bool isSupported() override;
    std::shared_ptr<WebView> create(QSizeF box) override;

private:
    NativeLayer& layer;
    std::optional<bool> supported;
};

} // namespace vx
