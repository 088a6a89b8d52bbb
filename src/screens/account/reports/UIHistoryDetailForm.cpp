/*
 * Fetches one finished game from the operator and shows it as a table with a row for each player.
 * The answer to requestHistoryDetail goes to Show, which closes whatever was open, lets describe
 * write the headings and keeps the players in records. A cash game goes into the grid whole and is
 * scrolled, while for a tournament pageSelection cuts the same records into pages. hidesScreens
 * remembers that the lobby's layers were hidden, so that Close can bring them back.
 */
#include "screens/account/reports/UIHistoryDetailForm.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "client/model/Card.h"
#include "client/model/TableData.h"
#include "client/session/Director.h"
#include "client/session/OperatorEndpoint.h"
#include "client/widgets/ViewSettings.h"
#include "engine/base/DateUtils.h"
#include "engine/base/Text.h"
#include "screens/account/reports/ReportRecords.h"
#include "screens/niuniu/NNTile.h"
#include "screens/solvarra/SVTile.h"

namespace vx {

namespace {

// The order matches the part names handed to ReportRow and the lists passed to setColumns, so they
// have to change together.
enum Column { PLAYER, WIN_LOSE, HAND, NIU_VALUE };

// Codes from here up are drawn as NNTile and lower ones as SVTile: 100 is a card, 99 is not.
constexpr int LOWEST_CARD_CODE = 100;
constexpr double PIECE_GAP = 4;
constexpr double GROUP_GAP = 16;
constexpr double HAND_FILL = 0.95;

/// "Hand ID: 17", with the value escaped.
QString labelled(const QString& key, const QString& value, bool highlighted = false) {
    // The value is escaped before the font tag goes around it, so that a "<" in a table's name
    // shows as text while the tag still works as markup.
    const QString shown =
        highlighted ? "<font color='#FFBD00'>" + escapeMarkup(value) + "</font>" : escapeMarkup(value);
    return escapeMarkup(Language::Obj().label(key)) + shown;
}

/// Rounding takes away the error of the binary fraction, so that 0.07 reads "7%".
QString percentText(double rate) {
    // The rate is rounded in millionths of a percent and divided back: 0.07 gives 7000000, then 7.
    // A rate that is infinite or not a number counts as 0.
    return numberText(std::isfinite(rate) ? std::round(rate * 1e8) / 1e6 : 0) + '%';
}

} // namespace

UIRecordDetailRow::UIRecordDetailRow() : UIRecordDetailRow(viewSettings("lobby_common/TMobileHistoryDetaiRow")) {}

UIRecordDetailRow::UIRecordDetailRow(UISettings settings)
    : ReportRow(std::move(settings), {"player", "winLose", "hand", "niuValue"}) {}

void UIRecordDetailRow::built() {
    ReportRow::built();
    // The pieces get a sprite of their own, so that loadFrom can throw the last hand away without
    // touching the row's labels.
    handColumn = add<Sprite>();
    handColumn->setX(column(HAND).x());
    addText(handColumn);
}

void UIRecordDetailRow::loadFrom(const PlayerWinLoseRecordData& record) {
    const Language& language = Language::Obj();
    const QString name = record.playerName.toUpper();
    // Niuniu's dealer is its banker; Solvarra's only holds the disc.
    const auto named = [&](const char* dealerKey) {
        return record.dealerId == record.playerId ? name + language.bracketed(language.text(dealerKey)) : name;
    };

    // This comes before the branches because a record without a hand draws nothing that would
    // replace the old pieces.
    handColumn->removeChildren();
    const Hand& hand = record.handTileValues;
    // An empty hand is what selects the layout of a tournament: place and award instead of
    // winnings and hand.
    if (hand.empty()) {
        // The hand's column is left out of this list because the row then has a place and a prize
        // only, under the three headings that describe sets for a tournament.
        setColumns({named("dealericontxt"), numberText(record.place), record.award});
    } else if (drawHand(hand)) {
        setColumns({named("dealericontxt"), cashText(record.winLose), {}, Card::getNiuValueStr(hand, language)});
    } else {
        setColumns({named("dealerbuttontxt"), cashText(record.winLose), {}, {}});
    }
    // Without a hand this column holds a place, which takes the colour of zero whatever winLose
    // says.
    column(WIN_LOSE).setTextColor(colorOf(hand.empty() ? 0 : record.winLose));
}

// Lays the pieces side by side at full size, then scales and centres them as one. The groups come
// by value because sorting changes them, and one card among the pieces is enough for the answer
// true.
bool UIRecordDetailRow::drawHand(Hand groups) {
    // A single group is put in order of its codes. Several groups keep the order in which they
    // came.
    if (groups.size() == 1)
        std::ranges::sort(groups.front());

    const auto pieces = handColumn->add<Sprite>();
    bool holdsCards = false;
    double x = 0;
    for (const auto& group : groups) {
        for (const int code : group) {
            const bool isCard = code >= LOWEST_CARD_CODE;
            // The cast gives both branches the common type that the placing below works on.
            const std::shared_ptr<UIImage> piece =
                isCard ? pieces->add<NNTile>(code) : std::shared_ptr<UIImage>(pieces->add<SVTile>(code));
            piece->setX(x);
            x += piece->width() + PIECE_GAP;
            holdsCards = holdsCards || isCard;
        }
        // Added to the piece gap, this sets groups apart: with pieces 20 wide, a group of two
        // stands at 0 and 24, and the next group starts at 64.
        x += GROUP_GAP;
    }

    const double span = column(HAND).width();
    // The tighter direction decides. In a column 200 wide and a row 40 high, pieces of 400 by 50
    // give the ratios 0.5 and 0.8, hence a scale of 0.475. A small hand is enlarged by the same
    // rule.
    pieces->setScale(HAND_FILL * std::min(span / pieces->width(), rowHeight() / pieces->height()));
    // Centring follows scaling, since it is the scaled size that has to sit in the middle.
    pieces->setPosition((span - pieces->width()) / 2, (rowHeight() - pieces->height()) / 2);
    return holdsCards;
}

void UIHistoryDetailForm::declareParts(PartBinder& parts) {
    ReportWindow::declareParts(parts);
    parts.bind("arrowIcon", arrowIcon);
    parts.bind("headerTitle", headerTitle);
    parts.bind("historyDetailTitle", historyDetailTitle);
}

void UIHistoryDetailForm::built() {
    ReportWindow::built();
    keepLeft(*arrowIcon);
    keepLeft(*historyDetailTitle);
    // The list is as wide as the heading row, which keeps its columns beneath their headings.
    rows = recordHolder->add<ScrollWindow>(QSizeF(historyDetailTitle->width(), recordHolder->layoutSize().height()));
    grid.emplace(rows->content(), 0);
    arrowIcon->clickTap.connect(lifetime(), [this] { Close(); });
    pageSelection->init(PAGE_SIZE);
    // The handler reads records at the moment a page turns, so Show has to store them before it
    // touches pageSelection.
    pageSelection->pageChanged.connect(lifetime(), [this] { grid.value().loadFrom(pageSelection->pageOf(records)); });
    lifetime().onEnd([this] { request.end(); });
}

void UIHistoryDetailForm::requestHistoryDetail(const QString& gameType, int detailId, Backdrop backdrop) {
    // Ending the earlier request drops its answer, so a slow reply cannot open over the game asked
    // for last.
    request.end();
    callEndpoint(GameSetting::Obj().authenticateConfigData.FullHistoryDetailURL(),
                 QJsonObject{{"gameType", gameType}, {"detailId", detailId}}, request,
                 [this, backdrop](const EndpointReply& reply) {
                     // An answer that is no object leaves the screen as it was, and one with an
                     // errorCode raises an alert instead of opening the form.
                     if (!reply.content.isObject())
                         return;
                     if (reply.content["errorCode"].exists())
                         return alertSearchError(reply.content["errorCode"]);
                     HistoryDetailOutData game;
                     game.loadFrom(reply.content);
                     Show(game, backdrop);
                 });
}

void UIHistoryDetailForm::Show(const HistoryDetailOutData& game, Backdrop backdrop) {
    // Layers hidden by an earlier opening come back here, before hidesScreens is overwritten
    // below. Otherwise the form would forget that it had hidden them.
    Close();
    describe(game);
    // The form keeps its own copy because pages are turned long after the caller's game is gone.
    records = game.recordList;
    if (game.gameType == HistoryDetailOutData::TYPE_CASH) {
        grid.value().loadFrom(records);
        rows->setRowLength(grid->rowHeight());
        // The height is read after loading, as it depends on how many rows the grid now has.
        rows->setContentLength(grid->height());
    } else {
        // The total goes in before the page is chosen. With six to a page, 14 players make three
        // pages, the last with two.
        pageSelection->setTotalItems(int(records.size()));
        pageSelection->setCurrentPage(1);
        pageSelection->setVisible(!records.empty());
    }
    showReport();

    hidesScreens = backdrop == Backdrop::Nothing;
    if (hidesScreens)
        Director::instance().showMenuAndScreenLayers(false);
}

void UIHistoryDetailForm::describe(const HistoryDetailOutData& game) {
    const Language& language = Language::Obj();
    QStringList facts;
    if (game.gameType == HistoryDetailOutData::TYPE_CASH) {
        titleLabel->setText(language.label("rake", LetterCase::Upper) + percentText(game.tableRake));
        facts = {labelled("table", game.tableName, true), labelled("handid", numberText(game.matchId))};
        const bool isNiuniu = game.p2pGameCode == BaseTableData::GAMECODE_NIUNIU;
        // The fourth heading is blank for other games because their rows leave that column empty
        // too.
        historyDetailTitle->setHeadings({"player", "winlose", "hand", isNiuniu ? "result" : ""});
    } else {
        titleLabel->setText(language.text("historydetail", LetterCase::Upper));
        facts = {labelled("tournamentname", game.tournamentName, true)};
        historyDetailTitle->setHeadings({"player", "place", "prize"});
    }
    facts << labelled("date",
                      DateUtils::formatDateTime(game.startTime) + " - " + DateUtils::formatDateTime(game.endTime));
    headerTitle->setHtmlText(facts.join("    "));
}

// Show calls this at each opening, so it also has to work on a form that is already closed. The
// exchange brings the layers back once, and only if this form hid them.
void UIHistoryDetailForm::Close() {
    grid.value().removeAll();
    rows->setContentLength(0);
    pageSelection->setVisible(false);
    ReportWindow::Close();
    if (std::exchange(hidesScreens, false))
        Director::instance().showMenuAndScreenLayers(true);
}

} // namespace vx
