/*
 * Shows web pages in a QML item that is laid over the stage, where a browser engine can run.
 * `isSupported` starts the engine, checks that the item can be created and remembers the answer;
 * `create` builds an item and wraps it in a view. Before each draw the view moves its item to
 * where the display object stands. The guarded pointer `page` turns null when the item is deleted
 * elsewhere, after which loading and history calls do nothing.
 */
#include "engine/render/QuickWebView.h"

#include "engine/render/Renderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <QQuickWindow>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace vx {

namespace {

// Both handlers emit one signal, so the view needs a single connection to learn that its history
// may have changed. The item stays hidden until `takePlace` has given it a place.
constexpr auto WEB_VIEW = R"(
    import QtWebView
    WebView {
        signal navigated
        visible: false
        onLoadingChanged: navigated()
        onUrlChanged: navigated()
    })";

/// Where the browser engine cannot work it ends the whole process, so that has to be known beforehand.
bool startBrowserEngine([[maybe_unused]] const QQuickWindow& window) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The engine will not run as root with its sandbox on, so root passes only if the variable is
    // exactly 1.
    const bool refusesRoot = geteuid() == 0 && qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 1;
    // One library folder whose `webview` subfolder holds at least one file is enough.
    const bool hasPlugin = std::ranges::any_of(QCoreApplication::libraryPaths(), [](const QString& folder) {
        return !QDir(folder + "/webview").isEmpty(QDir::Files);
    });
    const bool canDraw = drawsInSoftware(window) || QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
    if (refusesRoot || !hasPlugin || !canDraw)
        return false;
    // This is QtWebView::initialize. The import would call it too, but on QML's loader thread, which is fatal.
    const QFunctionPointer initialize =
        QLibrary::resolve("Qt6WebView", QT_VERSION_MAJOR, "_ZN9QtWebView10initializeEv");
    // If the library or the symbol is not found, the answer is false and `isSupported` never gets
    // as far as the import.
    if (initialize)
        initialize();
    return initialize != nullptr;
#else
    return true;
#endif
}

class QuickWebView final : public WebView {
public:
    QuickWebView(QSizeF box, NativeLayer& layer, QQuickItem& page) : WebView(box), layer(layer), page(&page) {}

    ~QuickWebView() override {
        if (!page)
            return;
        // Has to be read before the deletion, which takes the focus away with the item.
        const bool hadFocus = page->hasActiveFocus();
        delete page;
        // The stage takes the focus only if the page had it or nobody has it, so another focused
        // item, such as an open text editor, keeps it.
        if (hadFocus || !layer.stageItem().window()->activeFocusItem())
            layer.stageItem().forceActiveFocus();
    }

    void reload() override { call("reload"); }
    void goBack() override { call("goBack"); }
    void goForward() override { call("goForward"); }
    bool canGoBack() const override { return page && page->property("canGoBack").toBool(); }
    bool canGoForward() const override { return page && page->property("canGoForward").toBool(); }

private:
    void build() override {
        WebView::build();
        onQmlSignal(*page, SIGNAL(navigated()), lifetime(), [this] { historyChanged(); });
        layer.stageItem().aboutToDraw.connect(lifetime(), [this] { takePlace(); });
    }

    void load(const QUrl& url) override {
        if (page)
            page->setProperty("url", url);
    }

    void call(const char* method) const {
        if (page)
            QMetaObject::invokeMethod(page, method);
    }

    void takePlace() {
        // The item gets the upright bounding box of the transformed view, rounded to whole pixels,
        // so it does not turn with a rotated object.
        const QRectF place = layer.transformOf(*this).mapRect(localBounds()).toRect();
        page->setPosition(place.topLeft());
        page->setSize(place.size());
        page->setVisible(isShown());
    }

    // The window may go first. It takes the page with it, and the layer is not touched without a page.
    NativeLayer& layer;
    QPointer<QQuickItem> page;
};

} // namespace

bool QuickWebViewFactory::isSupported() {
    // The order matters: the engine must be started before the item's import is tried. A false
    // answer is kept as well, so neither step is repeated.
    if (!supported)
        supported = startBrowserEngine(*layer.stageItem().window()) && layer.canCreate(WEB_VIEW);
    return *supported;
}

std::shared_ptr<WebView> QuickWebViewFactory::create(QSizeF box) {
    QQuickItem* page = layer.create(WEB_VIEW);
    // Null tells the caller that the item could not be created.
    return page ? make<QuickWebView>(box, layer, *page) : nullptr;
}

} // namespace vx
