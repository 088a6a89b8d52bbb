#include "app/UIWebView.h"
#include "engine/render/RenderEngine.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;

class InAppPage : public Scenario {
protected:
    InAppPage() {
        start();
        view = make<UIWebView>();
    }

    bool open(const QString& address) {
        return view->loadURL(address, {lifetime, [this, address] { closed << address; }});
    }

    std::shared_ptr<UIWebView> view;
    QStringList closed;
};

TEST_F(InAppPage, TakesThePlaceOfEverythingAndGivesItBackInOrder) {
    Sprite& root = RenderEngine::Obj().root();
    // One more child makes sure that there are siblings whose order can be compared afterwards.
    root.add<Sprite>();
    const auto before = root.children();

    open("https://pages.example/first");
    // The second page takes over the open web view and replaces the first one's callback, which is
    // why closing reports the second address alone.
    open("https://pages.example/second");
    EXPECT_THAT(root.children(), ElementsAre(view));
    EXPECT_EQ(viewsOf<WebView>().size(), 1);
    EXPECT_EQ(webViews.current()->bounds().bottomRight(), QPointF(1024, 768));

    tap("closeButton");
    // The view is closed already. A second closing must neither run the callback again nor disturb
    // the restored children.
    view->Close();
    EXPECT_EQ(root.children(), before);
    EXPECT_EQ(webViews.current(), nullptr);
    EXPECT_THAT(closed, ElementsAre("https://pages.example/second"));
}

TEST_F(InAppPage, TheButtonsFollowThePagesHistory) {
    open("https://pages.example/first");
    EXPECT_FALSE(isShown("backButton"));
    // Loads through the web view itself, as a link followed within the page would, so the buttons
    // must learn of it from the history.
    webViews.current()->loadURL("https://pages.example/link");
    tap("backButton");
    EXPECT_FALSE(isShown("backButton"));
    tap("forwardButton");
    EXPECT_FALSE(isShown("forwardButton"));
    EXPECT_EQ(webViews.current()->address(), "https://pages.example/link");
    tap("refreshButton");
    EXPECT_EQ(webViews.current()->reloads, 1);
}

TEST_F(InAppPage, APageThatCannotOpenLeavesTheDisplayAlone) {
    EXPECT_FALSE(open("file:///etc/passwd"));
    webViews.supported = false;
    EXPECT_FALSE(open("https://pages.example/first"));
    // A refused address must be turned down before the view takes the screen, or the login button
    // would be out of reach.
    EXPECT_TRUE(canTap("loginButton"));
}

} // namespace
} // namespace vx
