#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ModalForm.h"
#include "client/widgets/PageSelection.h"

namespace vx {

/// The rules of Niuniu in three pages: the course of a hand, the ranking and the payouts. It only explains; the server
/// pays every hand.
class GameGuide : public ModalForm, public LobbySingleton<GameGuide> {
public:
    GameGuide();

    /// Opens at the first page.
    void show();
    void Close() override;

private:
    static constexpr int PAGE_COUNT = 3;
    static constexpr int PARAGRAPH_COUNT = 3;

    void declareParts(PartBinder& parts) override;
    void built() override;
    void widenForStage();

    void showPage(int page);
    /// Gives the y at which the page's content ends.
    double stackParagraphs(int page);
    void fitIntoBody(double contentBottom);

    Part<UIBackgroundImage> bg;
    Part<UIBackgroundImage> body;
    Part<VxButton> closeButton;
    Part<UILabel> titleLabel;
    Part<PageSelection> pageSelection;
    std::array<Part<UISpriteClip>, PAGE_COUNT> pageIndicators;
    std::array<Part<UILabel>, PARAGRAPH_COUNT> numbers;
    std::array<Part<UILabel>, PARAGRAPH_COUNT> paragraphs;
    /// One under each paragraph of the ranking: hands, ranks and suits.
    std::array<std::shared_ptr<DisplayObject>, PARAGRAPH_COUNT> rankings;
    std::shared_ptr<DisplayObject> payouts;
    /// Holds all that lies on the body, so that it shrinks as one.
    std::shared_ptr<Sprite> holder;
};

} // namespace vx
