/*
 * Shows three pages of rules on one set of parts. The parts are bound first, then widened to the
 * stage and moved into a common holder. After that each page change runs through showPage, which
 * sets the title and indicators, stacks the paragraphs and pictures from top to bottom, and
 * shrinks the holder if the content would run out of the body.
 */
#include "screens/niuniu/GameGuide.h"

#include "client/config/Language.h"
#include "client/session/ILobby.h"
#include "client/widgets/ViewSettings.h"

namespace vx {

namespace {

// Pages count from 1, as the page selection does, so arrays are indexed with page - 1.
enum Page { BASIC_RULES = 1, RANKING, PAYOUTS };

constexpr std::array PAGE_TITLES{"basicrules", "cardsranking", "payouts"};
constexpr double DARKNESS = 0.7;
constexpr double PARAGRAPH_PITCH = 176;
constexpr double PARAGRAPH_GAP = 15;

/// A picture with numbered labels. A caption is a text's key, or else stands as it is.
class CaptionedPicture : public UISprite {
public:
    using Captions = std::map<int, QString>;

    CaptionedPicture(UISettings settings, Captions captions)
        : UISprite(std::move(settings)), captions(std::move(captions)) {}

private:
    void declareParts(PartBinder& parts) override {
        // The number is part of the label's name, so 7 fills "label7". Numbers may have gaps, and
        // labels without a caption are not touched here.
        for (const auto& [number, caption] : captions)
            parts.show<UILabel>("label" + QString::number(number))->setText(Language::Obj().textOrKey(caption));
    }

    Captions captions;
};

// Does nothing when there is no lobby.
void animateNews(bool animate) {
    if (auto* lobby = Runtime::find<ILobby>())
        lobby->animateNewsIfVisible(animate);
}

} // namespace

GameGuide::GameGuide() : ModalForm(viewSettings("lobby_common/UIGameRules")) {}

void GameGuide::declareParts(PartBinder& parts) {
    parts.bind("bg", bg);
    parts.bind("reportBackground_body", body);
    parts.bind("closeButton", closeButton);
    parts.bind("titleLabel", titleLabel);
    parts.bind("pageSelection", pageSelection);
    parts.bindEach("pageIndicator", pageIndicators);
    parts.bindEach("index", numbers);
    parts.bindEach("p", paragraphs);

    const auto captioned = [&parts](const QString& name, CaptionedPicture::Captions captions) {
        return parts.show<CaptionedPicture>(name, std::move(captions));
    };
    // The order matters: rankings[i] is placed under paragraph i.
    rankings = {
        captioned("guide1", {{1, "niuniu"}, {2, "niu8_9"}, {3, "niu1_7"}, {4, "noniu"}}),
        parts.show<UIImage>("guide2"),
        captioned("guide3", {{1, "niuniuspade"}, {2, "niuniuheart"}, {3, "niuniuclub"}, {4, "niuniudiamond"}}),
    };
    // clang-format off
    payouts = captioned("guide4", {{2, "noniu"}, {3, "till"}, {4, "niu7"}, {5, "×1"},
                                   {7, "niu8"}, {8, "and"}, {9, "niu9"}, {10, "×2"},
                                   {12, "niuniu"}, {13, "×3"}});
    // clang-format on
}

void GameGuide::built() {
    widenForStage();
    holder = add<Sprite>();
    for (int i = 0; i < PARAGRAPH_COUNT; ++i) {
        numbers[i]->setText(Language::Obj().textOrKey(QString::number(i + 1)) + '.');
        // The text is not shrunk to fit but may grow in height, which stackParagraphs then
        // measures to place what follows.
        paragraphs[i]->textField()->setAutoScale(false);
        paragraphs[i]->textField()->setAutoSize(AutoSize::Vertical);
        holder->addChild(numbers[i]);
        holder->addChild(paragraphs[i]);
        holder->addChild(rankings[i]);
    }
    holder->addChild(payouts);

    closeButton->clickTap.connect(lifetime(), [this] { Close(); });

    closeWith(*closeButton);
    pageSelection->init(1);
    pageSelection->setTotalItems(PAGE_COUNT);
    pageSelection->pageChanged.connect(lifetime(), [this] { showPage(pageSelection->CurrentPage()); });
}

// The background gains shift on both sides, so parts move left by shift and those that span the
// body grow by twice as much. With a shift of 30, a body at x 40 and 600 wide goes to x 10 and
// 660. The pictures move but keep their size.
void GameGuide::widenForStage() {
    const double shift = Helpers::widenWithStage(*this, *bg, *closeButton);
    const auto keepLeft = [shift](DisplayObject& part) { part.setX(part.x() - shift); };
    keepLeft(*body);
    keepLeft(*payouts);
    body->setWidth(body->width() + 2 * shift);
    for (int i = 0; i < PARAGRAPH_COUNT; ++i) {
        keepLeft(*numbers[i]);
        keepLeft(*paragraphs[i]);
        keepLeft(*rankings[i]);
        paragraphs[i]->setTextWidth(paragraphs[i]->width() + 2 * shift);
    }
}

void GameGuide::show() {
    // A guide that is already open just goes back to its first page.
    if (isClosed()) {
        showModal(DARKNESS);
        animateNews(false);
    }
    pageSelection->setCurrentPage(BASIC_RULES);
}

void GameGuide::Close() {
    // Asked before the base class closes the form, so the news is set going again only if the
    // guide was open.
    if (!isClosed())
        animateNews(true);
    ModalForm::Close();
}

void GameGuide::showPage(int page) {
    titleLabel->setText(Language::Obj().text(PAGE_TITLES.at(page - 1)));
    for (int i = 0; i < PAGE_COUNT; ++i)
        pageIndicators[i]->jumpToFrame(i + 1 == page ? 1 : 0);
    payouts->setVisible(page == PAYOUTS);
    // Also run for the payouts, where it blanks the paragraphs and hides the rankings; its result
    // is then left aside for the picture's own bottom.
    const double bottom = stackParagraphs(page);
    fitIntoBody(page == PAYOUTS ? payouts->bounds().bottom() : bottom);
}

double GameGuide::stackParagraphs(int page) {
    double y = paragraphs.front()->y();
    double bottom = y;
    for (int i = 0; i < PARAGRAPH_COUNT; ++i) {
        // The texts are numbered through all pages, three to a page: page 2 begins with (2 - 1) *
        // 3 + 0 + 1, basicrule4.
        const QString key = "basicrule" + QString::number((page - 1) * PARAGRAPH_COUNT + i + 1);
        UILabel& paragraph = *paragraphs[i];
        paragraph.setText(page == PAYOUTS ? QString() : Language::Obj().text(key));
        paragraph.setY(y);
        numbers[i]->setY(y);
        bottom = y + paragraph.textHeight();

        rankings[i]->setVisible(page == RANKING);
        if (page == RANKING) {
            rankings[i]->setY(bottom);
            bottom += rankings[i]->height();
        }
        // Paragraphs keep an even pitch until one is too long for it. From y 100, one that ends at
        // 200 puts the next at 276, and one that ends at 300 pushes it to 315.
        y = std::max(y + PARAGRAPH_PITCH, bottom + PARAGRAPH_GAP);
    }
    return bottom;
}

void GameGuide::fitIntoBody(double contentBottom) {
    const QPointF top(body->bounds().center().x(), numbers.front()->y());
    const double room = body->bounds().bottom() - PARAGRAPH_GAP - top.y();
    // Content 500 high in a room of 400 gets a scale of 0.8; shorter content is never enlarged.
    const double scale = std::min(1.0, room / (contentBottom - top.y()));
    holder->setScale(scale);
    // Scaling moves the top point towards the origin, and this shift brings it back: at scale 0.5
    // a top y of 200 becomes 100, and the holder's y of 100 restores 200.
    holder->setPosition(top * (1 - scale));
}

} // namespace vx
