#pragma once

#include "client/widgets/FormKeys.h"
#include "client/widgets/VxButton.h"
#include "engine/render/WebView.h"

namespace vx {

/// One of the operator's pages under a bar of buttons. While it is open it takes the place of everything else on the
/// display, and it puts all that back when it closes.
class UIWebView : public UIHolder, public FormKeys {
public:
    UIWebView();

    /// Shows the page in place of any earlier one. False, with nothing changed, when the address is no web address or
    /// the device has no web view.
    bool loadURL(const QString& address, Callback<> onClose = {});

    /// Releases the current page.
    void cleanUp();

    /// Runs the close callback once.
    void Close();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;
    void sendToPage(VxButton& button, void (WebView::*command)());
    void showHistoryButtons();
    void takeOverDisplay();
    void giveBackDisplay();

    Part<VxButton> refreshButton;
    Part<VxButton> backButton;
    Part<VxButton> forwardButton;
    Part<VxButton> closeButton;
    std::shared_ptr<WebView> page;
    Callback<> closeCallback;
    Children displaced;
};

} // namespace vx
