/*
 * Shows a web page below a bar of buttons and gives it the whole display. loadURL prepares the new
 * page before it releases the old one, and takes over the root only if this view is not on the
 * display yet. Close releases the page, puts the displaced children back and then runs the
 * callback.
 */
#include "app/UIWebView.h"

#include "client/widgets/StagePlacement.h"
#include "client/widgets/ViewSettings.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"

namespace vx {

namespace {

constexpr double BAR_MARGIN = 10;
constexpr Rgb BAR_COLOR = 0x1F1F1F;

} // namespace

UIWebView::UIWebView() : UIHolder(viewSettings("preloader/webView")) {}

void UIWebView::declareParts(PartBinder& parts) {
    parts.bind("refreshButton", refreshButton);
    parts.bind("backButton", backButton);
    parts.bind("forwardButton", forwardButton);
    parts.bind("closeButton", closeButton);
}

void UIWebView::built() {
    addChildAt(make<Quad>(DeviceInfo::StageWidth(), DeviceInfo::StageHeight(), BAR_COLOR), 0);
    Helpers::AlignToStage(*closeButton, HAlign::Right, {}, {-BAR_MARGIN, 0});

    closeButton->clickTap.connect(lifetime(), [this] { Close(); });

    closeWith(*closeButton);
    sendToPage(*backButton, &WebView::goBack);
    sendToPage(*forwardButton, &WebView::goForward);
    sendToPage(*refreshButton, &WebView::reload);
}

void UIWebView::sendToPage(VxButton& button, void (WebView::*command)()) {
    button.clickTap.connect(lifetime(), [this, command] {
        // The page is looked up at the tap, because loadURL replaces it and Close leaves none.
        if (page)
            std::invoke(command, *page);
    });
}

bool UIWebView::loadURL(const QString& address, Callback<> onClose) {
    // A button that ends at 60 puts the page at 70, which leaves it 698 of a stage 768 high.
    const double top = closeButton->bounds().bottom() + BAR_MARGIN;
    auto opened = WebView::create(DeviceInfo::StageWidth(), DeviceInfo::StageHeight() - top);
    if (!opened || !opened->loadURL(address))
        return false;

    cleanUp();
    closeCallback = std::move(onClose);
    page = std::move(opened);
    page->setY(top);
    page->historyChanged.connect(page->lifetime(), [this] { showHistoryButtons(); });
    addChild(page);
    showHistoryButtons();
    // A second takeover would record this view as displaced and lose the children that really
    // were.
    if (!parent())
        takeOverDisplay();
    return true;
}

void UIWebView::showHistoryButtons() {
    backButton->setVisible(page && page->canGoBack());
    forwardButton->setVisible(page && page->canGoForward());
}

void UIWebView::cleanUp() {
    if (page)
        std::exchange(page, nullptr)->removeFromParent();
}

void UIWebView::Close() {
    cleanUp();
    giveBackDisplay();
    // The callback is moved out before it runs, so one that opens another page does not wipe out
    // that page's own callback.
    std::exchange(closeCallback, {})();
}

void UIWebView::takeOverDisplay() {
    Sprite& root = RenderEngine::Obj().root();
    displaced = root.children();
    root.removeChildren();
    root.addChild(shared(this));
}

void UIWebView::giveBackDisplay() {
    // What joined the root in the meantime, such as the update alert, stays on top.
    int index = 0;
    // Counting up from 0 keeps the old order. With A and B displaced and an alert added since, the
    // root becomes A, B, this view, alert, and then this view leaves.
    for (const auto& child : std::exchange(displaced, {}))
        RenderEngine::Obj().root().addChildAt(child, index++);
    removeFromParent();
}

} // namespace vx
