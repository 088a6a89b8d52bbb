/*
 * Fills the tournament popup's list tabs for prizes, betting levels and ranking. Each constructor
 * picks a row layout by game and fixes the columns; each refreshData() turns a server message into
 * lines of text and hands them to showLines(). The texts of a line must stand in the order of the
 * columns, as they are matched by position alone. Cleaning runs up through the base classes, each
 * clearing its own label.
 */
#include "screens/tournament/ListTabs.h"

#include "client/config/Language.h"
#include "client/model/TournamentData.h"
#include "client/protocol/TournamentMessages.h"
#include "client/widgets/Comparisons.h"
#include "engine/base/Numbers.h"

#include <algorithm>

namespace vx {

namespace {

QString word(const QString& key) {
    return Language::Obj().text(key);
}

bool hasBlinds(const QString& gameCode) {
    return gameCode == BaseTableData::GAMECODE_VTRX;
}

QString rowLayoutOf(const QString& name, const QString& gameCode) {
    return name + (gameCode == BaseTableData::GAMECODE_VTRX ? "Mj" : "Niuniu");
}

// A place of 3 gives "3. " before the name, and a player without a final place gets "- ". Without
// an award the line has only two texts: the chips take the award column and the ticket cell stays
// blank.
QStringList standingOf(const RegisteredPlayerData& player) {
    const QString who = (player.finalStanding > 0 ? numberText(player.finalStanding) + ". " : "- ") + player.nickName;
    if (!player.award)
        return {who, Language::Obj().counted("chipcount", player.chips)};
    const int tickets = player.award->ticketAmount;
    // A negative ticket amount leaves the cell blank, while zero is written out.
    return {who, player.award->getRewardStr(), tickets < 0 ? QString() : numberText(tickets)};
}

} // namespace

void CountedListTab::declareParts(PartBinder& parts) {
    ListTab::declareParts(parts);
    parts.bind("registeredPlayersCount", registeredPlayersCount);
}

void CountedListTab::showRegisteredCount(int count) {
    registeredPlayersCount->setText(Language::Obj().label("registerdplayer") + numberText(count));
}

void CountedListTab::cleanAll() {
    ListTab::cleanAll();
    registeredPlayersCount->setText({});
}

UIPrizeHolder::UIPrizeHolder(UISettings settings, const QString& gameCode)
    : CountedListTab(
          std::move(settings), rowLayoutOf("UIMobilePrizeItem", gameCode),
          {{"placeLabel", word("place")}, {"awardLabel", word("award")}, {"ticketsLabel", word("tickets")}}) {}

void UIPrizeHolder::declareParts(PartBinder& parts) {
    CountedListTab::declareParts(parts);
    parts.bind("prizeInfo", prizeInfo);
}

void UIPrizeHolder::refreshData(const CurrentAwardInfoData& prizes) {
    showRegisteredCount(prizes.totalRegisterCount);
    // The actual pool takes precedence over the guaranteed one. What counts as missing is a null
    // string, not an empty one.
    if (!prizes.totalPodAmount.isNull())
        prizeInfo->setText(Language::Obj().label("totalprize") + prizes.totalPodAmount);
    else if (!prizes.minimumPod.isNull())
        prizeInfo->setText(Language::Obj().label("guaranteedprize") + prizes.minimumPod);

    std::vector<Line> places;
    // A negative ticket amount is shown as zero here, whereas the ranking leaves it blank.
    for (const AwardConfigData& award : prizes.awardInfo)
        places.push_back({award.playerRankRange, award.reward, numberText(std::max(award.ticketAmount, 0))});
    showLines(std::move(places));
}

void UIPrizeHolder::cleanAll() {
    CountedListTab::cleanAll();
    prizeInfo->setText({});
}

UIBetStructHolder::UIBetStructHolder(UISettings settings, const QString& gameCode)
    : ListTab(std::move(settings), rowLayoutOf("UIMobileBetStructItem", gameCode), columnsOf(gameCode)) {}

// Static because the constructor calls it for the base class's argument, before the object exists.
std::vector<ListTab::Column> UIBetStructHolder::columnsOf(const QString& gameCode) {
    const bool blinds = hasBlinds(gameCode);
    return {{"levelLabel", word("level")},
            {"minBetOrBlindLabel", word(blinds ? "blind" : "minbet")},
            {"minJoinOrAnteLabel", word(blinds ? "ante" : "minjoin")},
            {"timeLabel", word(blinds ? "minutes" : "time")}};
}

void UIBetStructHolder::refreshData(const BettingConfigsData& structure) {
    // The cells follow the game code of the message, the headings that of the constructor, so both
    // must name the same game for the columns to fit.
    const bool blinds = hasBlinds(structure.gameCode);
    std::vector<Line> levels;
    // Levels are numbered from 1 by their position in the list. In a game with blinds, a first
    // level of 50 and 100 with an ante of 10 reads "1", "50/100", "10" and then its time.
    for (int number = 1; const BetConfigData& level : structure.list) {
        const QString stake =
            blinds ? numberText(level.smallBlind) + '/' + numberText(level.bigBlind) : numberText(level.minBetAmount);
        levels.push_back({numberText(number++), stake, numberText(blinds ? level.ante : level.minJoinAmount),
                          numberText(level.time)});
    }
    showLines(std::move(levels));
}

UIRankingHolder::UIRankingHolder(UISettings settings, const QString& gameCode)
    : CountedListTab(std::move(settings), rowLayoutOf("UIMobileRankingItem", gameCode),
                     {{"placeAndPlayerLabel", word("place")},
                      {"awardLabel", word("award") + " / " + word("chips")},
                      {"ticketsLabel", word("tickets")}}) {}

void UIRankingHolder::refreshData(const TournamentRegisterListData& field) {
    // Sorting works on a copy, since the message is const. The comparison function returns a
    // signed number, and below zero means that the first player goes before the second.
    std::vector<RegisteredPlayerData> players = field.registeredPlayerList;
    std::ranges::sort(players, [](const auto& first, const auto& second) {
        return Helpers::Place_SortCompareFunction(first, second) < 0;
    });

    std::vector<Line> standings;
    std::ranges::transform(players, std::back_inserter(standings), standingOf);
    // The count is the length of the received list, and replaces whatever showRegisteredCount()
    // last wrote on this tab.
    showRegisteredCount(int(players.size()));
    showLines(std::move(standings));
}

} // namespace vx
