#pragma once

#include "engine/base/Runtime.h"
#include "engine/render/WebView.h"

namespace vx {

/// A web view that loads nothing and keeps a history. A further `loadURL` plays a link that the player follows.
class FakeWebView final : public WebView {
public:
    explicit FakeWebView(QSizeF box) : WebView(box) {}

    int reloads = 0;

    QString address() const { return history.value(position); }

    void reload() override { ++reloads; }
    void goBack() override { moveTo(position - int(canGoBack())); }
    void goForward() override { moveTo(position + int(canGoForward())); }
    bool canGoBack() const override { return position > 0; }
    bool canGoForward() const override { return position + 1 < history.size(); }

private:
    void load(const QUrl& url) override {
        history = history.first(position + 1) << url.toString(QUrl::FullyEncoded);
        moveTo(position + 1);
    }
    void moveTo(int index) {
        position = index;
        historyChanged();
    }

    QStringList history;
    int position = -1;
};

/// Gives the client web views without a window: `FakeWebViews& webViews = FakeWebViews::install();`.
class FakeWebViews final : public WebViewFactory {
public:
    static FakeWebViews& install() { return Runtime::install<WebViewFactory, FakeWebViews>(); }

    bool supported = true;

    /// The view that was made last; null once it has been released.
    std::shared_ptr<FakeWebView> current() const { return latest.lock(); }

    bool isSupported() override { return supported; }
    std::shared_ptr<WebView> create(QSizeF box) override {
        const auto view = make<FakeWebView>(box);
        latest = view;
        return view;
    }

private:
    std::weak_ptr<FakeWebView> latest;
};

} // namespace vx
