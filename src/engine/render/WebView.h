#pragma once

#include "engine/display/DisplayObject.h"

#include <QUrl>

namespace vx {

/// A web page in a box on the display list. The system draws the page over everything else while the box is shown, and
/// releases it with this object.
class WebView : public DisplayObject {
public:
    /// Null where no web view can be had; the page then belongs in the `Browser`.
    static std::shared_ptr<WebView> create(double width, double height);
    static bool isSupported();

    /// `canGoBack` or `canGoForward` may have changed.
    Signal<> historyChanged;

    /// Loads a `webAddress`. Anything else is refused with false.
    bool loadURL(const QString& address);

    virtual void reload() = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual bool canGoBack() const = 0;
    virtual bool canGoForward() const = 0;

    QRectF localBounds() const override { return {QPointF(), box}; }
    QRectF paintBounds() const override { return {}; }

protected:
    explicit WebView(QSizeF box) : box(box) {}

private:
    virtual void load(const QUrl& url) = 0;

    QSizeF box;
};

/// Makes web views. A `Window` installs the real one in the `Runtime`; without one, there are none.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;

    virtual bool isSupported() = 0;
    virtual std::shared_ptr<WebView> create(QSizeF box) = 0;
};

} // namespace vx
