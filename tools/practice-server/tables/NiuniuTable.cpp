/*
 * Plays a hand as a chain of timed phases: bids for the deal, naming the dealer, multipliers, then
 * splitting the cards. ask opens a phase and sets its time limit, answers from clients and bots
 * are collected per seat position, and closePhase moves on when time runs out or nobody owes an
 * answer any more. nameDealer must run before betting, because the multipliers depend on the
 * dealer's chips, and deal must run before a split can be chosen. settle fills in missing splits
 * and pays.
 */
#include "practice-server/tables/NiuniuTable.h"

#include "practice-server/core/Wire.h"

#include <algorithm>

namespace vx::practice {
namespace {

// A client complains of a slow connection when a hand shows no new phase for 15 seconds.
constexpr auto TIME_TO_BID = 8s;
constexpr auto TIME_TO_CHOOSE = 13s;
constexpr auto DEALER_ANIMATION = 2s;
constexpr auto AFTER_ANIMATION = 400ms;
constexpr auto AFTER_LAST_ANSWER = 800ms;
constexpr auto RESULTS_PAUSE = 11s;
constexpr int BOT_SNATCH_PERCENT = 45;

Pieces readCards(const QString& text) {
    Pieces cards;
    // Text that is not a number becomes 0, which is no card's code, so isNiuOf later refuses the
    // choice.
    for (const QString& code : text.split(','))
        cards.push_back(code.toInt());
    return cards;
}

} // namespace

void NiuniuTable::playHand() {
    // Answers are stored by seat position, so those of the previous hand must go before anybody is
    // asked.
    answers = {};
    ask(Phase::Snatching);
}

void NiuniuTable::ask(Phase next) {
    // The phase must be set first: the notice, the time limit and the question of who owes an
    // answer all depend on it.
    phase = next;
    wait(phase == Phase::Choosing ? TIME_TO_CHOOSE : TIME_TO_BID, [this] { closePhase(); });
    if (phase == Phase::Betting)
        broadcast("multiBetList", multipliers());
    broadcast(notice(), secondsLeft());
    for (Seat* seat : players()) {
        if (seat->account.isBot() && owesAnswer(*seat))
            think([this, seat] { answerAsBot(*seat); });
    }
}

QString NiuniuTable::notice() const {
    if (phase == Phase::Snatching)
        return "snatchDealerNotice";
    return phase == Phase::Betting ? "betNotice" : "chooseCardNotice";
}

// A departed player owes nothing, or the table would wait for the full time. A refused bid is an
// answer too, which is why it is stored as an optional. A multiplier of 0 means no bet yet. While
// the dealer is being named nobody owes anything, so moves are refused then.
bool NiuniuTable::owesAnswer(const Seat& seat) const {
    const Answers& given = answersOf(seat);
    return !seat.departed && ((phase == Phase::Snatching && !given.snatches.has_value()) ||
                              (phase == Phase::Betting && &seat != dealer && given.multiplier == 0) ||
                              (phase == Phase::Choosing && !given.split));
}

void NiuniuTable::answerAsBot(Seat& seat) {
    if (phase == Phase::Snatching)
        snatch(seat, random().percent(BOT_SNATCH_PERCENT));
    else if (phase == Phase::Betting)
        bet(seat, random().between(1, highestMultiplier()));
    else
        answersOf(seat).split = niuniu::bestSplit(seat.hand);
    answered();
}

bool NiuniuTable::handleMove(Account& account, const Request& request) {
    Seat* seat = playerOf(account);
    if (!seat)
        return false;
    // This comes before the check for an owed answer, because a player who has already chosen may
    // still repeat the request, for example after reconnecting.
    if (phase == Phase::Choosing)
        return choose(*seat, request);
    if (!owesAnswer(*seat))
        return false;

    if (phase == Phase::Snatching && request.verb() == Verb::SnatchDealerIn) {
        const QString choice = request.text(2);
        if (choice != "dealer" && choice != "reject")
            return false;
        snatch(*seat, choice == "dealer");
    } else if (phase == Phase::Betting && request.verb() == Verb::MultiBetIn) {
        // The client's number is checked against the same list that was broadcast, so 0, negative
        // values and multipliers beyond the dealer's means are refused.
        if (!multipliers().contains(request.integer(2)))
            return false;
        bet(*seat, request.integer(2));
    } else {
        return false;
    }
    answered();
    return true;
}

void NiuniuTable::playerDeparted(Seat&) {
    // The departed player may have been the last one awaited. During the naming of the dealer
    // closePhase must not be scheduled: it would fall through to settle before any cards are
    // dealt.
    if (phase != Phase::NamingDealer)
        answered();
}

void NiuniuTable::answered() {
    if (std::ranges::none_of(players(), [this](const Seat* seat) { return owesAnswer(*seat); }))
        wait(AFTER_LAST_ANSWER, [this] { closePhase(); });
}

void NiuniuTable::closePhase() {
    if (phase == Phase::Snatching)
        nameDealer();
    else if (phase == Phase::Betting)
        deal();
    else
        settle();
}

void NiuniuTable::snatch(Seat& seat, bool wantsToDeal) {
    answersOf(seat).snatches = wantsToDeal;
    broadcast("playerSnatchDealer", QJsonObject{{"userId", seat.userId()}, {"snatch", wantsToDeal}});
}

void NiuniuTable::nameDealer() {
    std::vector<Seat*> present = players();
    // Someone who bid and then left must not become dealer. If nobody present wants the deal,
    // everyone present is a candidate.
    std::erase_if(present, [](const Seat* seat) { return seat->departed; });
    std::vector<Seat*> bidders = present;
    std::erase_if(bidders, [this](const Seat* seat) { return !answersOf(*seat).snatches.value_or(false); });
    const std::vector<Seat*>& candidates = bidders.empty() ? present : bidders;

    QJsonArray ids;
    for (const Seat* seat : candidates)
        ids.append(seat->userId());
    dealer = random().pick(candidates);
    phase = Phase::NamingDealer;
    // This phase ends by a timer of its own and not through closePhase.
    wait(DEALER_ANIMATION + AFTER_ANIMATION, [this] { ask(Phase::Betting); });
    broadcast("dealerNotice", QJsonArray{dealer->userId(), ids, secondsLeft()});
}

// With a stake of 10 and four players, the worst round costs 10 * 3 * 3 = 90 per multiplier step.
// A dealer with 400 chips allows up to 4, and one with 1000 is capped at 5. There must be at least
// two players, since the cost is a divisor.
int NiuniuTable::highestMultiplier() const {
    // The dealer must be able to pay everybody's best hand. The least chips to play always cover a multiplier of one.
    const Money dearestRound = config().stake * niuniu::HIGHEST_PAYOUT * (std::ssize(players()) - 1);
    return static_cast<int>(std::min<Money>(dealer->chips / dearestRound, niuniu::HIGHEST_MULTIPLIER));
}

QJsonArray NiuniuTable::multipliers() const {
    QJsonArray list;
    for (int multiplier = 1; multiplier <= highestMultiplier(); ++multiplier)
        list.append(multiplier);
    return list;
}

void NiuniuTable::bet(Seat& seat, int multiplier) {
    answersOf(seat).multiplier = multiplier;
    broadcast("playerMultiBet", QJsonObject{{"userId", seat.userId()}, {"betTimes", multiplier}});
}

void NiuniuTable::deal() {
    QJsonObject bets;
    for (const Seat* seat : players()) {
        // The reference writes the default of 1 back into the answers, where settle reads it. The
        // dealer's multiplier stays 0.
        int& multiplier = answersOf(*seat).multiplier;
        if (seat != dealer)
            bets[seat->key()] = multiplier = std::max(multiplier, 1);
    }
    broadcast("betBroadCast", bets);

    Pieces deck = niuniu::newDeck();
    random().shuffle(deck);
    for (Seat* seat : players()) {
        seat->hand = draw(deck, niuniu::HAND_SIZE);
        // Each player is told only their own cards.
        tell(*seat, "initHand", groupsJson({seat->hand}));
    }
    ask(Phase::Choosing);
}

bool NiuniuTable::choose(Seat& seat, const Request& request) {
    // The best split is the default, so a request for a suggestion also records it as the player's
    // choice. Only a split that makes a niu can be chosen by hand.
    niuniu::Split split = niuniu::bestSplit(seat.hand);
    if (request.verb() == Verb::ChooseCardIn) {
        split = {readCards(request.text(2)), readCards(request.text(3))};
        if (!niuniu::isNiuOf(split, seat.hand))
            return false;
    } else if (request.verb() == Verb::SuggestCardIn) {
        // Whoever has already chosen is shown that choice again, not a new suggestion.
        tell(seat, "suggestCardOut", groupsJson(answersOf(seat).split.value_or(split).groups()));
    } else {
        return false;
    }
    // The first choice is final. A second one comes from a client that has reconnected since.
    if (owesAnswer(seat)) {
        answersOf(seat).split = split;
        answered();
    }
    return true;
}

void NiuniuTable::settle() {
    const auto splitOf = [this](const Seat& seat) {
        // Covers players who left or let the time run out.
        return answersOf(seat).split.value_or(niuniu::bestSplit(seat.hand));
    };
    const niuniu::Split dealers = splitOf(*dealer);
    std::map<const Seat*, Outcome> outcomes;
    // Every player settles with the dealer alone, and the winner's niu sets the payout. At a stake
    // of 10 and a multiplier of 3, winning with a niu of 8 brings 10 * 3 * 2 = 60.
    for (Seat* seat : players()) {
        const niuniu::Split split = splitOf(*seat);
        outcomes[seat].hand = split.groups();
        if (seat == dealer)
            continue;
        const bool wins = niuniu::beats(split, dealers);
        const Money amount =
            config().stake * answersOf(*seat).multiplier * niuniu::payout((wins ? split : dealers).niu());
        Seat* winner = wins ? seat : dealer;
        Seat* loser = wins ? dealer : seat;
        winner->chips += amount;
        loser->chips -= amount;
        // For the dealer this adds up over all the players beaten. Losses are not subtracted here;
        // they show only in the chips.
        outcomes[winner].fromPot += amount;
    }
    finishHand(outcomes, RESULTS_PAUSE);
}

void NiuniuTable::catchUp(Account& viewer) {
    const Seat* seat = playerOf(viewer);
    // A notice would offer a player's choice for the second time.
    if (phase == Phase::NamingDealer || (seat && !owesAnswer(*seat)))
        return;
    // As in ask, the list goes out before the notice. A viewer without a hand gets both as well.
    if (phase == Phase::Betting)
        tell(viewer, "multiBetList", multipliers());
    tell(viewer, notice(), secondsLeft());
}

void NiuniuTable::describeHand(QJsonObject& table) const {
    // The naming of the dealer has no state of its own and is reported as multi_bet.
    if (phase == Phase::Choosing)
        table["state"] = "choose_card";
    else
        table["state"] = phase == Phase::Snatching ? "snatch_dealer" : "multi_bet";
}

void NiuniuTable::describePlayer(const Seat& seat, QJsonObject& player) const {
    const Answers& given = answersOf(seat);
    player["betTimes"] = given.multiplier;
    // The key is left out until the player has answered, so that no answer is not taken for a
    // refusal.
    if (given.snatches.has_value())
        player["snatchDealer"] = *given.snatches;
}

} // namespace vx::practice
