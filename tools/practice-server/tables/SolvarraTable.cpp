/*
 * Runs one hand as a chain of timed steps: the dealer throw, blinds and deal, then turns until a
 * betting round closes, then a draw that leads into the next round, and at last the showdown,
 * which hands the outcomes to finishHand. Each step schedules the next through wait or pause, and
 * a new step cancels the one still pending, so a player's move and his time-out cannot both take
 * effect. The phase decides which requests count. The betting round object exists from the blinds
 * or the end of a draw until closeRound has moved its bets into the pots, so code outside that
 * span must not touch it.
 */
#include "practice-server/tables/SolvarraTable.h"

#include "practice-server/core/Wire.h"
#include "practice-server/rules/Solvarra.h"
#include "practice-server/tables/SolvarraBot.h"

#include <algorithm>
#include <array>

namespace vx::practice {
namespace {

// Two draws make three betting rounds: closeRound starts a draw while drawsLeft is above zero and
// goes to the showdown after that.
constexpr int DRAW_STEPS = 2;
constexpr auto DICE_ANIMATION = 3s;
constexpr auto TIME_TO_BET = std::chrono::seconds(TURN_SECONDS);
constexpr auto TIME_TO_DISCARD = 8s;
constexpr auto AFTER_MOVE = 600ms;
constexpr auto CHIPS_IN_FLIGHT = 1200ms;
constexpr auto WINNERS_ON_SHOW = 3s;
constexpr auto RESULTS_PAUSE = 4s;

int scoreOf(const Seat* seat) {
    return solvarra::arrange(seat->hand).score;
}

/// Those of `contenders` who play for the pot and have its best hand.
std::vector<Seat*> winnersOf(const Pot& pot, std::vector<Seat*> contenders) {
    // The best score is sought only among those who play for this pot, so a short stack's better
    // hand cannot take a side pot it has no part in. At least one contender must remain, because
    // the maximum of an empty range is undefined. Equal best scores all stay and share.
    std::erase_if(contenders, [&](const Seat* seat) { return std::ranges::count(pot.positions, seat->position) == 0; });
    const int best = scoreOf(std::ranges::max(contenders, {}, scoreOf));
    std::erase_if(contenders, [best](const Seat* seat) { return scoreOf(seat) < best; });
    return contenders;
}

using Move = BettingRound::Move;

/// The word for a move in `blindBet`, which names the move that made a bet: a blind when the hand begins, any move
/// when a viewer catches up with a round.
QString nameOf(Move move) {
    // The names are looked up by the number of the enumerator, so their order must follow that of
    // BettingRound::Move. A value past the end makes at() throw.
    constexpr std::array NAMES{"SMALL_BLIND", "BIG_BLIND", "CHECK", "CALL", "BET", "RAISE", "ALL_IN"};
    return NAMES.at(static_cast<std::size_t>(move));
}

QJsonObject betEntry(Move move, Money amount) {
    return {{"blindType", nameOf(move)}, {"blindValue", toAmount(amount)}};
}

// Folded players are handed over too, marked as such, because what they staked still belongs to
// the hand. The stakes cover the whole hand, since they are cleared only when the showdown pays
// out.
std::vector<Pot> potsOf(const std::vector<Seat*>& players) {
    std::vector<Stake> stakes;
    stakes.reserve(players.size());
    for (const Seat* seat : players)
        stakes.push_back({seat->position, seat->staked, seat->folded});
    return formPots(stakes);
}

} // namespace

void SolvarraTable::playHand() {
    wall = solvarra::newWall();
    random().shuffle(wall);
    discardPile = {};
    pots.clear();
    drawsLeft = DRAW_STEPS;

    // The dealer is the next dealt-in player after the last dealer's position, even if that seat
    // is now empty. With players at 1, 3 and 4, a dealer at 3 is followed by 4, and then by 1.
    dealer = playersAfter(dealerPosition).front();
    dealerPosition = dealer->position;
    // The dice count round the table, so two throws point at each seat.
    const int dice = dealerPosition + SEAT_COUNT * random().between(0, 1);
    broadcast("dealerNotice", QJsonArray{dealer->userId(), dealerPosition, dice});
    pause(DICE_ANIMATION, [this] { postBlindsAndDeal(); });
}

// Outside the Betting and Drawing phases folds, bets and discards are refused, so nobody can act
// while clients play an animation. Code that must keep accepting moves calls wait instead.
void SolvarraTable::pause(Seconds span, std::function<void()> next) {
    phase = Phase::Pausing;
    wait(span, std::move(next));
}

std::vector<Seat*> SolvarraTable::playersAfter(int position) const {
    std::vector<Seat*> order = players();
    // The binary search relies on players() being in seat order. When no position is higher, it
    // returns the end, the rotation changes nothing and the order starts at the lowest seat.
    std::ranges::rotate(order, std::ranges::upper_bound(order, position, {}, &Seat::position));
    return order;
}

// The order begins after the dealer and ends with him, which settles who posts the blinds and in
// which order winners receive their shares.
std::vector<Seat*> SolvarraTable::contenders() const {
    std::vector<Seat*> seats = playersAfter(dealerPosition);
    std::erase_if(seats, [](const Seat* seat) { return seat->folded; });
    return seats;
}

void SolvarraTable::postBlindsAndDeal() {
    const std::vector<Seat*> order = contenders();
    // With two players the dealer comes last in this order, so he posts the big blind and his
    // opponent the small one.
    Seat& small = *order.at(0);
    Seat& big = *order.at(1);
    // The round has to exist before the blinds are posted into it. Its order starts after the big
    // blind, which puts that player last.
    round.emplace(playersAfter(big.position), config().stake);
    const auto blind = [this](Seat& seat, Move which, Money amount) {
        return betEntry(which, round->postBlind(seat, amount, which));
    };
    // Building the message also posts the blinds. Entries in a braced list are evaluated from left
    // to right, so the small blind goes in before the big one.
    broadcast("blindBet", QJsonObject{{small.key(), blind(small, Move::SmallBlind, config().smallBlind())},
                                      {big.key(), blind(big, Move::BigBlind, config().stake)}});

    for (Seat* seat : players()) {
        seat->hand = draw(wall, solvarra::HAND_SIZE);
        tell(*seat, "initHand", groupsJson({seat->hand}));
    }
    pause(AFTER_MOVE, [this] { nextTurn(); });
}

// Returning false makes the table answer with illegalOperation. Mucking is handled without asking
// for a seat, since the option may be set before sitting down.
bool SolvarraTable::handleMove(Account& account, const Request& request) {
    Seat* seat = playerOf(account);
    const bool hasTurn = seat && phase == Phase::Betting && seat == turn;
    switch (request.verb()) {
    case Verb::MuckCard:
    case Verb::UnmuckCard:
        setMucking(account, request.verb() == Verb::MuckCard);
        return true;
    case Verb::FoldIn:
        if (hasTurn)
            act(std::nullopt);
        return hasTurn;
    case Verb::BetIn:
        // An amount the round does not allow is answered with an error and a fresh betNotice, but
        // the turn and its running clock stay as they are.
        if (hasTurn && round->allows(*seat, request.amount(2))) {
            act(request.amount(2));
        } else if (hasTurn) {
            tell(account, "errorMessage", "illegalBet");
            tell(account, "betNotice", betNotice());
        }
        return hasTurn;
    case Verb::DiscardIn:
        if (!seat || !owesDiscard(*seat))
            return false;
        discard(*seat, request.integer(2));
        return true;
    default:
        return false;
    }
}

void SolvarraTable::playerDeparted(Seat& seat) {
    // Whoever is all in, or the last one left, has nothing more to decide and may still win.
    if (phase != Phase::Showdown && !seat.folded && seat.chips > 0 && contenders().size() > 1) {
        // The fold may move the turn, so the round is asked again. If it has moved, the seat that
        // held it gets a betOut of zero, which tell drops when that is the departed seat itself.
        // If the turn stands, its clock runs on.
        fold(seat);
        if (phase == Phase::Betting && round->whoseTurn() != turn) {
            tell(*turn, "betOut", 0);
            nextTurn();
        }
    }
    if (phase == Phase::Drawing)
        closeDrawIfAllChose();
}

void SolvarraTable::nextTurn() {
    turn = round->whoseTurn();
    if (!turn)
        return closeRound();
    phase = Phase::Betting;
    // The wait comes before the notice, because betNotice reads the seconds left from the step
    // just begun. It also comes before think, whose timer belongs to that step and would otherwise
    // be cancelled. A departed player's turn runs out after 600 ms.
    wait(turn->departed ? Seconds(AFTER_MOVE) : TIME_TO_BET, [this] { turnTimedOut(); });
    broadcast("betNotice", betNotice());
    if (turn->account.isBot())
        think([this] { act(chooseBet(*turn, *round, config().stake, random())); });
}

QJsonArray SolvarraTable::betNotice() const {
    return {turn->userId(), secondsLeft(), toAmount(round->toCall(*turn)), toAmount(round->lowestRaise(*turn))};
}

void SolvarraTable::turnTimedOut() {
    broadcast("betTimeout", turn->userId());
    // A bet of zero is a check, while an empty optional is a fold. A player with nothing to call
    // therefore stays in when his time runs out.
    act(round->toCall(*turn) == 0 ? std::optional<Money>(0) : std::nullopt);
}

void SolvarraTable::act(std::optional<Money> bet) {
    if (bet) {
        round->bet(*turn, *bet);
        tell(*turn, "betOut", toAmount(*bet));
        broadcast("betBroadCast", QJsonArray{turn->userId(), toAmount(*bet)});
    } else {
        fold(*turn);
    }
    // This ends the turn's step, and with it the time-out and any bot still thinking, and leaves
    // the Betting phase, so a second bet sent in haste is refused.
    pause(AFTER_MOVE, [this] { nextTurn(); });
}

void SolvarraTable::fold(Seat& seat) {
    seat.folded = true;
    broadcast("foldOut", seat.userId());
}

void SolvarraTable::closeRound() {
    // The refund comes before the bets are listed and the pots formed, so both are read after the
    // uncalled money has gone back.
    if (const auto refund = round->refundUncalled())
        broadcast("returnMoney", QJsonArray{toAmount(refund->amount), refund->seat->userId()});

    QJsonArray flights;
    for (const Seat* seat : players()) {
        if (const Money bet = round->betOf(*seat); bet > 0)
            flights.append(
                QJsonObject{{"userId", seat->userId()}, {"position", seat->position}, {"betAmount", toAmount(bet)}});
    }
    pots = potsOf(players());
    QJsonObject info = potInfo();
    if (!flights.isEmpty())
        info["flyInCurrentPotBetList"] = flights;
    broadcast("potInfo", info);
    // The bets have gone into the pots.
    round.reset();

    // The contenders are counted when the pause ends, not when it starts, because a player who
    // leaves meanwhile folds and may leave just one.
    pause(CHIPS_IN_FLIGHT, [this] {
        if (drawsLeft > 0 && contenders().size() > 1)
            startDraw();
        else
            showDown();
    });
}

QJsonObject SolvarraTable::potInfo() const {
    QJsonArray list;
    for (const Pot& pot : pots) {
        QJsonArray positions;
        for (const int position : pot.positions)
            positions.append(position);
        // The id is the length of the list before the pot is added, so the pots are numbered 0, 1,
        // 2 in the order formPots gives them.
        list.append(
            QJsonObject{{"potId", list.size()}, {"potAmount", toAmount(pot.amount)}, {"positionList", positions}});
    }
    return {{"potList", list}};
}

void SolvarraTable::startDraw() {
    --drawsLeft;
    phase = Phase::Drawing;
    chosenDiscards.clear();
    // Started before the messages below, which announce its remaining seconds, and before the bots
    // think, since their timers hang on this step.
    wait(TIME_TO_DISCARD, [this] { closeDraw(); });
    broadcast("drawStep", secondsLeft());
    for (Seat* seat : contenders()) {
        seat->hand.push_back(draw(wall, 1).front());
        tell(*seat, "drawNotice", QJsonArray{pieceJson(seat->hand.back()), secondsLeft()});
        if (seat->account.isBot())
            think([this, seat] { discard(*seat, solvarra::bestDiscard(seat->hand)); });
    }
}

bool SolvarraTable::owesDiscard(const Seat& seat) const {
    // A contender who departed while all in still holds tiles but is not waited for; closeDraw
    // picks his discard.
    return phase == Phase::Drawing && !seat.folded && !seat.departed && !chosenDiscards.contains(&seat);
}

void SolvarraTable::discard(Seat& seat, int tile) {
    // The joker may not be thrown away, nor a tile the hand lacks. The refused player still owes a
    // discard and may try again until time runs out.
    if (tile == solvarra::JOKER || std::ranges::count(seat.hand, tile) == 0) {
        tell(seat, "errorMessage", "illegalDiscard");
        tell(seat, "drawNoticeAgain", secondsLeft());
        return;
    }
    // The choice is only noted here. The hand keeps its extra tile until closeDraw, which reveals
    // the discards of all contenders together.
    chosenDiscards[&seat] = tile;
    closeDrawIfAllChose();
}

void SolvarraTable::closeDrawIfAllChose() {
    // A plain wait replaces the rest of the eight seconds with 600 ms. The phase stays Drawing,
    // but nobody owes a discard any more, so further ones are refused.
    if (std::ranges::none_of(players(), [this](const Seat* seat) { return owesDiscard(*seat); }))
        wait(AFTER_MOVE, [this] { closeDraw(); });
}

void SolvarraTable::closeDraw() {
    QJsonArray discards;
    for (Seat* seat : contenders()) {
        if (!chosenDiscards.contains(seat)) {
            tell(*seat, "discardTimeout", seat->userId());
            chosenDiscards[seat] = solvarra::bestDiscard(seat->hand);
        }
        const int tile = chosenDiscards.at(seat);
        // Only the first matching tile is erased, so a duplicate stays in the hand. Going through
        // the contenders passes over anyone who chose a tile and then folded by leaving.
        seat->hand.erase(std::ranges::find(seat->hand, tile));
        const QJsonObject discarded{{"value", tile}, {"userId", seat->userId()}};
        discards.append(discarded);
        discardPile.append(discarded);
    }
    broadcast("discardOut", discards);
    round.emplace(playersAfter(dealerPosition), config().stake);
    pause(CHIPS_IN_FLIGHT, [this] { nextTurn(); });
}

void SolvarraTable::showDown() {
    // From here on a departing player is no longer folded, so he keeps what he wins.
    phase = Phase::Showdown;
    const std::vector<Seat*> seats = contenders();
    std::map<const Seat*, Outcome> outcomes;
    // The pots are formed again because somebody may have walked away since the last bet.
    for (const Pot& pot : potsOf(players())) {
        const std::vector<Seat*> winners = winnersOf(pot, seats);
        const std::vector<Money> shares = shareOut(pot.amount, winners.size());
        for (std::size_t index = 0; index < winners.size(); ++index)
            outcomes[winners[index]].fromPot += shares[index];
    }
    // Folded players need an entry too, because finishHand looks up each player with at(), which
    // throws if one is missing.
    for (const Seat* seat : players())
        outcomes[seat].hand = solvarra::arrange(seat->hand).groups;

    const bool uncontested = seats.size() == 1;
    if (uncontested)
        broadcast("tableWinnerByOthersFold", QJsonArray{seats.front()->userId()});
    QJsonArray losers;
    for (const Seat* seat : seats) {
        Outcome& outcome = outcomes[seat];
        // Only a hand that wins against others has to be shown.
        const bool wantsToHide = seat->account.isBot() ? uncontested : muckers.contains(&seat->account);
        // A winner against others always shows his hand. A contender who won nothing hides it if
        // he chose to muck, and a sole remaining player may hide it though he wins; bots hide only
        // in that last case.
        outcome.mucked = wantsToHide && (uncontested || outcome.fromPot == 0);
        if (outcome.fromPot == 0)
            losers.append(seat->userId());
        else
            broadcast("tableWinner", QJsonObject{{"playerId", seat->userId()},
                                                 {"playerMuckCard", outcome.mucked},
                                                 {"winTiles", groupsJson(outcome.mucked ? Groups() : outcome.hand)}});
    }
    broadcast("tableLoserIdList", losers);

    // The outcomes are copied into the callback, as the local map is gone when it runs. Winnings
    // must reach the chips before finishHand, which works out each result from them.
    wait(WINNERS_ON_SHOW, [this, outcomes] {
        for (Seat* seat : players()) {
            seat->chips += outcomes.at(seat).fromPot;
            seat->staked = 0;
        }
        phase = Phase::Pausing;
        finishHand(outcomes, RESULTS_PAUSE);
    });
}

void SolvarraTable::setMucking(const Account& account, bool mucks) {
    if (mucks)
        muckers.insert(&account);
    else
        muckers.erase(&account);
    tell(account, mucks ? "muckCardOut" : "unmuckCardOut", account.id);
}

void SolvarraTable::catchUp(Account& viewer) {
    const Seat* seat = playerOf(viewer);
    // The pots are empty until the first betting round has closed, so before that there is nothing
    // to repeat.
    if (!pots.empty())
        tell(viewer, "potInfo", potInfo());
    // The bets of the round in front of their players, each under the name of the move that made it, as the table
    // showed them. A client takes each bet off the chips that the snapshot gave, which are without it already, so the
    // chips of those still in the hand follow, and say who they are. A folded player is not among them, so his bet is
    // left out.
    if (round) {
        QJsonObject bets;
        for (const Seat* player : players()) {
            const std::optional<Move> move = round->lastMove(*player);
            if (move && !player->folded)
                bets[player->key()] = betEntry(*move, round->betOf(*player));
        }
        if (!bets.isEmpty())
            tell(viewer, "blindBet", bets);
    }
    tell(viewer, "playerChips", chipsOfPlayers());
    if (phase == Phase::Betting)
        tell(viewer, "betNotice", betNotice());
    else if (seat && owesDiscard(*seat))
        tell(viewer, "drawNoticeAgain", secondsLeft());
}

void SolvarraTable::describeHand(QJsonObject& table) const {
    // Pauses and the showdown are reported as "bet" too, since a client is told of just two
    // states.
    table["state"] = phase == Phase::Drawing ? "discard" : "bet";
    table["tilesCountLeft"] = static_cast<int>(wall.size());
    table["allDiscardPile"] = discardPile;
}

void SolvarraTable::describePlayer(const Seat& seat, QJsonObject& player) const {
    // A fold outranks the draw. In other phases the state already in the object is left untouched.
    if (seat.folded)
        player["state"] = "fold";
    else if (phase == Phase::Drawing)
        player["state"] = "inDiscard";
}

} // namespace vx::practice
