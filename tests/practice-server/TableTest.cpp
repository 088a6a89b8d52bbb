/*
 * Plays whole hands of both games on an in-process server and checks the order of messages, the
 * settling of money, reconnections, reports and the faces shown to a person. The `Tables` fixture
 * holds one member, `anna`, and the table she last asked to join; `sitAt` seats her, the `await`
 * helpers let simulated time pass while the other seats play, and the tests then read her inbox.
 * What `last()` returns is the newest message so far, so the order of clearing, awaiting and
 * reading matters. `Sight` rebuilds from the same inbox what a client would draw at several tables
 * at once.
 */
#include "practice-server/Player.h"
#include "practice-server/rules/Niuniu.h"

#include <optional>
#include <ranges>
#include <set>

namespace vx::practice {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Keeps the order of the pieces, so that a group can be compared with another or used as part of a
// split.
Pieces valuesOf(const Json& group) {
    Pieces values;
    for (const Json& piece : group.items())
        values.push_back(piece["value"].integer());
    return values;
}

/// The faces of the players at a table, by user id.
std::map<int, int> facesAt(const Json& table) {
    std::map<int, int> faces;
    for (const auto& [position, player] : table["seatedPlayersMap"].members())
        faces[player["userId"].integer()] = player["avatarIndex"].integer();
    return faces;
}

/// Every face that the messages give each user, wherever they carry one: table lists, snapshots, seats.
void collectFaces(const Json& value, std::map<int, std::set<int>>& faces) {
    // An object that names a face is still searched further down, since it may hold other users.
    // More than one face in a user's set means that the messages disagreed about him.
    if (value.isObject() && value["userId"].exists() && value["avatarIndex"].exists())
        faces[value["userId"].integer()].insert(value["avatarIndex"].integer());
    if (value.isObject()) {
        for (const auto& [key, member] : value.members())
            collectFaces(member, faces);
    } else if (value.isArray()) {
        for (const Json& item : value.items())
            collectFaces(item, faces);
    }
}

/// The tables that a client has open as it draws them: the players seated at each, and for each user id the one
/// face that it keeps for the whole run, the one that came last.
class Sight {
public:
    // Keeps a reference, so the viewer must outlive this object. His inbox must not be cleared
    // meanwhile either, as `read` is a position in it.
    explicit Sight(const Player& viewer) : viewer(viewer) {}

    /// Takes in what the viewer has been told since, and gives a face that one of the tables shows twice, or that
    /// a bot shows to the viewer, who wears it himself.
    std::optional<QString> clash() {
        for (; read < viewer.inbox.size(); ++read)
            take(viewer.inbox.at(read));
        const int own = viewer.last("playerInfo")["avatarIndex"].integer();
        for (const auto& [table, userIds] : seated) {
            std::multiset<int> shown;
            // The viewer's own seat counts as -1, and his face is then added once by itself. With
            // face 3 and bots wearing 5 and 3 beside him, the faces are -1, 3, 3 and 5, and the
            // second 3 is the clash. Without the -1 he would clash with himself wherever he is
            // seated.
            for (const int userId : userIds)
                shown.insert(userId == viewer.id ? -1 : faces.at(userId));
            shown.insert(own);
            for (const int face : shown) {
                if (face >= 0 && shown.count(face) > 1)
                    return QString("face %1 twice at %2").arg(face).arg(table);
            }
        }
        return std::nullopt;
    }

private:
    void take(const Json& envelope) {
        const QString code = envelope["messageCode"].text();
        const QString table = envelope["actorId"].text("");
        const Json content = envelope["messageContent"];
        if (code == "tableUpdate" || code == "tableJoinSuccess" || code == "refreshNormalTable") {
            // These messages carry the whole table, so they replace what was known of its seats
            // instead of adding to it.
            seated[table].clear();
            for (const auto& [position, player] : content["seatedPlayersMap"].members())
                seatPlayer(table, player);
        } else if (code == "playerJoinTable") {
            seatPlayer(table, content[0]);
        } else if (code == "playerQuit") {
            seated[table].erase(content["userId"].integer());
        } else if (code == "playerQuitObserve") {
            // The table is named in the content here and not by the envelope's `actorId`. The
            // viewer no longer sees it, so all its seats go.
            seated.erase(content["tableActorId"].text());
        }
    }

    void seatPlayer(const QString& table, const Json& player) {
        seated[table].insert(player["userId"].integer());
        // The face is stored per user and not per table. A new face that arrives for one table
        // therefore changes how this user looks at the others too, and can cause a clash there.
        faces[player["userId"].integer()] = player["avatarIndex"].integer();
    }

    const Player& viewer;
    // The number of inbox messages already taken in; the first call of `clash` starts with the
    // oldest.
    std::size_t read = 0;
    std::map<QString, std::set<int>> seated;
    std::map<int, int> faces;
};

// A result lists the group of three cards first and the remaining two second, as `niuniu::Split`
// does.
niuniu::Split splitOf(const Json& result) {
    return {valuesOf(result["handCards"][0]), valuesOf(result["handCards"][1])};
}

class Tables : public ServerTest {
protected:
    // Remembers the table for later requests even if the join is refused, since the reply is not
    // checked here.
    void sitAt(const QString& id, const char* amount = "100") {
        table = id;
        anna.ask({"joinRegularTable", table, amount, -1, "REAL_CASH"});
    }

    /// The codes since `gameStart`, without repeats in a row and without the comings and goings of bots.
    QStringList handSoFar() const {
        QStringList codes = anna.codes();
        codes = codes.mid(codes.lastIndexOf("gameStart"));
        // The joins go before the repeats are folded: in `betNotice`, `playerJoinTable`,
        // `betNotice` the two notices become neighbours only once the join is out, and then count
        // as one.
        codes.removeAll("playerJoinTable");
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        return codes;
    }

    // The result comes from the newest `gameFinish` in the inbox, and is an empty `Json` if that
    // message does not list her or none has come.
    Json ownResult() const {
        for (const Json& result : anna.last("gameFinish").items()) {
            if (result["userId"].integer() == anna.id)
                return result;
        }
        return {};
    }

    // `await` counts only messages that come after the call, so a notice for her that is already
    // in the inbox does not end this wait. A caller that may hold one has to look at
    // `last("betNotice")` first.
    void awaitOwnTurn() {
        while (await(anna, "betNotice")[0].integer() != anna.id) {
        }
    }

    // The balance as last reported to her, which lags behind until the next `playerInfo`.
    double cash() const { return anna.last("playerInfo")["cash"].number(); }

    Player anna{server, "anna"};
    QString table;
};

TEST_F(Tables, ANiuniuHandRunsInOrderAndIsSettledByThePayTable) {
    sitAt(NIUNIU_CASH, "500");
    for (int hand = 0; hand < 8; ++hand) {
        // Cleared so that the dealer and the multipliers read below belong to this hand and not to
        // an earlier one.
        anna.inbox.clear();
        const Json results = await(anna, "gameFinish");
        ASSERT_THAT(handSoFar(), ElementsAre("gameStart", "playerChips", "snatchDealerNotice", "playerSnatchDealer",
                                             "dealerNotice", "multiBetList", "betNotice", "playerMultiBet",
                                             "betBroadCast", "initHand", "chooseCardNotice", "gameFinish"));
        niuniu::Split dealers;
        for (const Json& result : results.items()) {
            if (result["userId"] == anna.last("dealerNotice")[0])
                dealers = splitOf(result);
        }
        for (const Json& result : results.items()) {
            const Json multiplier = anna.last("betBroadCast")[result["userId"].text()];
            const niuniu::Split own = splitOf(result);
            // The winner's hand sets the payout. With a multiplier of 5, an own niu of 9 that
            // beats the dealer wins 5 * 2 = 10, while losing to a dealer's niu of 10 costs 5 * 3 =
            // 15.
            const int factor = niuniu::beats(own, dealers) ? niuniu::payout(own.niu()) : -niuniu::payout(dealers.niu());
            // A player without an entry among the multipliers has no single bet against the dealer
            // to check.
            if (multiplier.exists()) {
                EXPECT_EQ(result["winLoseAmount"].number(), multiplier.integer() * factor);
            }
        }
    }
}

TEST_F(Tables, NiuniuTakesEachChoiceOnceAndOnlyFromWhatWasOffered) {
    sitAt(NIUNIU_CASH);
    // Works because the reply comes during `ask` while the clock stands still: a refusal is then
    // the last message in the inbox.
    const auto isRefused = [this](const QJsonArray& request) {
        anna.ask(request);
        return anna.codes().last() == "errorMessage";
    };
    await(anna, "snatchDealerNotice");
    EXPECT_TRUE(isRefused({"multiBetIn", table, 1}));
    // The first answer settles the question, so the change of mind on the next line is refused.
    EXPECT_FALSE(isRefused({"snatchDealerIn", table, "reject"}));
    EXPECT_TRUE(isRefused({"snatchDealerIn", table, "dealer"}));

    // The list offers the multipliers from 1 up to its own length, which makes its size the
    // highest legal bet and one more the first illegal one.
    const int highest = await(anna, "multiBetList").size();
    // She declined the deal above, and the bets below need her not to be the dealer.
    ASSERT_NE(anna.last("dealerNotice")[0].integer(), anna.id);
    EXPECT_TRUE(isRefused({"multiBetIn", table, highest + 1}));
    EXPECT_FALSE(isRefused({"multiBetIn", table, highest}));

    await(anna, "chooseCardNotice");
    EXPECT_EQ(anna.last("betBroadCast")[QString::number(anna.id)].integer(), highest);
    EXPECT_TRUE(isRefused({"chooseCardIn", table, "413,413,413", "413,413"}));
    // The refused cards have left the choice open. Asking for a suggestion counts as choosing it:
    // the hand ends within 5 s and her result shows the suggested split.
    anna.ask({"suggestCardIn", table});
    const auto chosenAt = clock.elapsed();
    await(anna, "gameFinish");
    EXPECT_LT(clock.elapsed() - chosenAt, 5s);
    EXPECT_EQ(ownResult()["handCards"], anna.last("suggestCardOut"));
}

TEST_F(Tables, ABuyInMustFitTheRangeAndTheWallet) {
    // The range of this table is 15 to 500, so the first two miss it by a cent. The others ask for
    // more than the bonus wallet holds, offer play money at a cash table, and rebuy without having
    // a seat.
    const std::vector<std::pair<QJsonArray, QString>> refusals{
        {{"joinRegularTable", NIUNIU_CASH, "14.99", -1, "REAL_CASH"}, "buyinRangeError"},
        {{"joinRegularTable", NIUNIU_CASH, "500.01", -1, "REAL_CASH"}, "buyinRangeError"},
        {{"joinRegularTable", "NIUNIU_normalTable_103_1", "600", -1, "BONUS_WALLET"}, "notEnoughBuyinCurrency"},
        {{"joinRegularTable", NIUNIU_CASH, "100", -1, "PLAY_MONEY"}, "illegalOperation"},
        {{"regularTableRebuyin", NIUNIU_CASH, "100"}, "illegalOperation"},
    };
    for (const auto& [request, reason] : refusals) {
        anna.inbox.clear();
        anna.ask(request);
        EXPECT_THAT(anna.codes(), ElementsAre("errorMessage"));
        EXPECT_EQ(anna.last("errorMessage").text(), reason);
    }
    sitAt(NIUNIU_CASH, "15.5");
    // 10000 - 15.5 = 9984.5, which also shows that none of the refused requests took any money.
    EXPECT_EQ(cash(), 9984.5);
}

TEST_F(Tables, AShortStackIsSatOutUntilItRebuys) {
    // Sits down anew with the lowest buy-in for every hand until one is lost, so that the loss
    // leaves less than 15. The negated comparison keeps the loop going while there is no result
    // yet, whether the missing number reads as zero or as not a number.
    for (int hand = 0; hand < 30 && !(ownResult()["winLoseAmount"].number() < 0); ++hand) {
        anna.ask({"quitTableConfig", NIUNIU_CASH});
        sitAt(NIUNIU_CASH, "15");
        await(anna, "gameFinish");
    }
    ASSERT_EQ(await(anna, "playerSitout").integer(), anna.id);
    const double chips = ownResult()["endChips"].number();
    anna.ask({"backMessage", table});
    EXPECT_THAT(anna.codes(), Not(Contains("playerBack")));

    anna.ask({"requestBuyinRange", table});
    const Json lowest = anna.last("buyinRange")["minBuyInAmount"];
    // The lowest rebuy is just what is missing: after a loss of 3, 12 chips are left and the range
    // starts at 3. Paying that brings her back to exactly 15, as the chips of the next hand show.
    EXPECT_EQ(lowest.number(), 15 - chips);
    anna.ask({"regularTableRebuyin", table, lowest.text()});
    anna.ask({"backMessage", table});
    EXPECT_EQ(await(anna, "playerChips")[QString::number(anna.id)].number(), 15);
}

TEST_F(Tables, LeavingInMidHandIsImmediateButTheBetStillStands) {
    Player watcher(server, "watcher");
    watcher.ask({"observeTable", NIUNIU_CASH});
    sitAt(NIUNIU_CASH);
    await(anna, "initHand");
    anna.ask({"quitTableConfig", table});
    EXPECT_EQ(anna.last("playerQuit")["userId"].integer(), anna.id);
    // The hand she left is still running, so this attempt takes no second buy-in and the cash
    // stays at 10000 - 100.
    sitAt(NIUNIU_CASH);
    EXPECT_EQ(cash(), 9900);

    // The next `playerInfo` comes when the abandoned hand is settled. The 100 then return with her
    // win or loss in them, hence an amount near 10000 but not equal to it.
    await(anna, "playerInfo");
    EXPECT_THAT(anna.codes(), Not(Contains("gameFinish")));
    // `initHand` carries the cards of its receiver, so someone who merely observes must not be
    // sent one.
    EXPECT_THAT(watcher.codes(), Not(Contains("initHand")));
    EXPECT_NE(cash(), 10000);
    EXPECT_NEAR(cash(), 10000, 75);
}

TEST_F(Tables, ALostConnectionFindsItsCardsAgainOrGetsItsMoneyBack) {
    sitAt(NIUNIU_CASH);
    const Json cards = await(anna, "initHand");
    anna.cutConnection();
    clock.advance(2s);
    anna.connect();
    EXPECT_EQ(anna.last("tableReconnectMessage")[0]["state"].text(), "choose_card");
    EXPECT_EQ(anna.last("tableReconnectMessage")[1], cards);
    EXPECT_EQ(anna.last("chooseCardNotice").integer(), 11);

    await(anna, "gameFinish");
    // Has to be read before the inbox is cleared below, as it comes from the last `gameFinish`.
    const double chips = ownResult()["endChips"].number();
    anna.cutConnection();
    clock.advance(3min);
    // Drops the `tableReconnectMessage` of the first reconnection, which the check below would
    // otherwise find.
    anna.inbox.clear();
    anna.connect();
    EXPECT_THAT(anna.codes(), Not(Contains("tableReconnectMessage")));
    // After three minutes away the seat has been given up: the 100 paid at the start are gone from
    // the cash and the chips she had left are added to it.
    EXPECT_EQ(cash(), 9900 + chips);
}

TEST_F(Tables, AReconnectionInMidHandRedrawsTheBetsUnderTheirNamesAndThePots) {
    sitAt(SOLVARRA_CASH, "200");
    const Json blinds = await(anna, "blindBet");
    await(anna, "betNotice");
    anna.cutConnection();
    anna.inbox.clear();
    anna.connect();
    // She was cut off at the first `betNotice`, before a bet was made, so the bets that are
    // redrawn equal the blinds.
    EXPECT_EQ(anna.last("blindBet"), blinds);
    EXPECT_THAT(anna.codes(), Not(Contains("betBroadCast")));
    EXPECT_THAT(anna.codes().mid(anna.codes().indexOf("blindBet")),
                testing::IsSupersetOf({"playerChips", "betNotice"}));
    EXPECT_EQ(anna.codes().last(), "betNotice");

    // The last notice may already be hers, and waiting would then skip it for a later one.
    if (anna.last("betNotice")[0].integer() != anna.id)
        awaitOwnTurn();
    ASSERT_THAT(anna.codes(), Not(Contains("potInfo"))) << "The first round is over.";
    const Json toCall = anna.last("betNotice")[2];
    anna.ask({"betIn", table, toCall.text()});
    anna.cutConnection();
    anna.connect();
    const Json own = anna.last("blindBet")[QString::number(anna.id)];
    EXPECT_EQ(own["blindType"].text(), toCall.number() == 0 ? "CHECK" : "CALL");
    // The redrawn value is all that she has in for this round. A blind of 1 with 1 more to call
    // gives 2, and without a blind the value is just the call.
    EXPECT_EQ(own["blindValue"].number(), blinds[QString::number(anna.id)]["blindValue"].number(0) + toCall.number());

    // `potInfo` marks the end of the betting round. The bets are in the pots from then on, so a
    // reconnection redraws the pots and has no `blindBet` to repeat.
    const Json pots = await(anna, "potInfo");
    await(anna, "drawStep");
    anna.cutConnection();
    anna.inbox.clear();
    anna.connect();
    EXPECT_EQ(anna.last("potInfo")["potList"], pots["potList"]);
    EXPECT_THAT(anna.codes(), Not(Contains("blindBet")));
    EXPECT_THAT(anna.codes(), Contains("playerChips"));
}

TEST_F(Tables, ANiuniuReconnectionWhileBettingLeavesTheChipsToTheSnapshot) {
    sitAt(NIUNIU_CASH);
    // Waits for the first bet so that the snapshot has at least one seat with `betTimes` above
    // zero.
    await(anna, "playerMultiBet");
    anna.cutConnection();
    anna.inbox.clear();
    anna.connect();
    const Json snapshot = anna.last("tableReconnectMessage")[0];
    ASSERT_EQ(snapshot["state"].text(), "multi_bet");
    const auto bets = snapshot["seatedPlayersMap"].members();
    EXPECT_TRUE(std::ranges::any_of(bets, [](const auto& seat) { return seat.second["betTimes"].integer() > 0; }));
    // The chips before the bets, which the client takes the bets off; a later count of them would put the bets back.
    EXPECT_THAT(anna.codes(), Not(Contains("playerChips")));
    EXPECT_THAT(anna.codes(), Contains("betNotice"));
}

TEST_F(Tables, AQuickStartFindsAFreeSeatOrOpensAnotherTable) {
    const QString config = "NIUNIU_tableConfig_101";
    // The server holds a reference to each connected player, so they sit behind pointers that keep
    // their addresses as the vector grows. Keeping them also keeps their seats taken, which drives
    // the later ones to other tables.
    std::vector<std::unique_ptr<Player>> people;
    QSet<QString> offered;
    for (int person = 0; person < 8; ++person) {
        auto& player = *people.emplace_back(std::make_unique<Player>(server, qPrintable(QString("p%1").arg(person))));
        player.ask({"joinTableConfig", config});
        const QString table = player.last("availableTable")[1].text();
        player.ask({"joinRegularTable", table, "100", -1, "REAL_CASH"});
        ASSERT_TRUE(player.last("tableJoinSuccess").exists()) << player.last("errorMessage").text().toStdString();
        offered.insert(table);
    }
    EXPECT_GE(offered.size(), 3);
}

TEST_F(Tables, SolvarraAsksAgainAfterAnIllegalBetOrDiscard) {
    sitAt(SOLVARRA_CASH, "200");
    awaitOwnTurn();
    EXPECT_THAT(handSoFar().mid(0, 6),
                ElementsAre("gameStart", "playerChips", "dealerNotice", "blindBet", "initHand", "betNotice"));
    // A cent more than she bought in with. The refusal keeps the turn with her and repeats the
    // notice that asks for a bet.
    anna.ask({"betIn", table, "200.01"});
    EXPECT_EQ(anna.last("errorMessage").text(), "illegalBet");
    EXPECT_EQ(anna.codes().last(), "betNotice");

    // Betting all that is left after a possible blind puts her all in, so the next thing asked of
    // her is the discard.
    const double chips = 200 - anna.last("blindBet")[QString::number(anna.id)]["blindValue"].number(0);
    anna.ask({"betIn", table, QString::number(chips)});
    EXPECT_THAT(anna.codes().last(2), ElementsAre("betOut", "betBroadCast"));

    const int drawn = await(anna, "drawNotice")[0]["value"].integer();
    // No tile she holds has this value. The refused discard is followed by the notice again, and
    // she can still discard the tile she drew.
    anna.ask({"discardIn", table, 10});
    EXPECT_THAT(anna.codes().last(2), ElementsAre("errorMessage", "drawNoticeAgain"));
    anna.ask({"discardIn", table, drawn});
    EXPECT_THAT(await(anna, "discardOut").items(), Contains(Json(QJsonObject{{"value", drawn}, {"userId", anna.id}})));

    await(anna, "gameFinish");
    EXPECT_THAT(handSoFar().last(3), ElementsAre("tableWinner", "tableLoserIdList", "gameFinish"));
}

TEST_F(Tables, ReportsTellTheHandsThatWerePlayedAndKeepFoldedTilesSecret) {
    Player watcher(server, "watcher");
    watcher.ask({"observeTable", SOLVARRA_CASH});
    sitAt(SOLVARRA_CASH);
    // Folding at her own turn three times gives three recorded hands, in which her tiles stay
    // hidden from others.
    for (int hand = 0; hand < 3; ++hand) {
        awaitOwnTurn();
        anna.ask({"foldIn", table});
        await(anna, "gameFinish");
    }
    const double won = ownResult()["endChips"].number() - 100;
    anna.ask({"quitTableConfig", table});

    // The date comes from the simulated clock, since the hands are recorded under its time and not
    // under the machine's.
    const QString today = clock.now().date().toString(Qt::ISODate);
    QJsonObject query{{"fromDate", today + "T00:00:00.000+08:00"},
                      {"toDate", today + "T23:59:59.999+08:00"},
                      {"gameType", "Cash"},
                      {"cashType", "Cash"},
                      {"pageSize", 2},
                      {"page", 1}};
    const Json history = anna.call("gameHistory", query);
    EXPECT_EQ(history["totalCount"].integer(), 3);
    EXPECT_EQ(history["totalWinLose"].number(), won);
    // The newest hand comes first, so the first record is the one whose id the last `gameStart`
    // announced.
    EXPECT_EQ(history["recordList"][0]["detailId"], anna.last("gameStart")[0]);
    EXPECT_EQ(watcher.call("gameHistory", query)["totalCount"].integer(), 0);
    const Json cashOut = anna.call("winLose", query)["resultList"][0];
    EXPECT_EQ(cashOut["previousBalance"].number(), 9900);
    // The record shows the return of the chips: 9900 after the buy-in, plus 100 and what she won
    // or lost.
    EXPECT_EQ(cashOut["newBalance"].number(), 10000 + won);

    query["page"] = 2;
    // Three hands in pages of two leave one for the second page. The changes to `query` add up, so
    // the requests below still ask for page 2; `totalCount` does not depend on it.
    EXPECT_EQ(anna.call("gameHistory", query)["recordList"].size(), 1);
    query["p2pGameCode"] = "NIUNIU";
    EXPECT_EQ(anna.call("gameHistory", query)["totalCount"].integer(), 0);
    // A space in place of the `+` is what an unescaped plus sign turns into in a query, and it
    // must be refused rather than read as another time.
    query["toDate"] = today + "T23:59:59.999 08:00";
    EXPECT_EQ(anna.call("gameHistory", query)["errorCode"].integer(), 400);

    const QJsonObject lastHand{{"gameType", "Cash"}, {"detailId", history["recordList"][0]["detailId"].raw()}};
    const auto annasTilesSeenBy = [&](const Player& reader) {
        for (const Json& row : reader.call("historyDetail", lastHand)["recordList"].items()) {
            if (row["playerId"].integer() == anna.id)
                return valuesOf(row["hand"][0]);
        }
        return Pieces();
    };
    EXPECT_THAT(annasTilesSeenBy(anna), Contains(testing::Gt(10)));
    // The watcher saw the hand and gets seven tiles face down. The stranger was not there and gets
    // no row for her at all.
    EXPECT_EQ(annasTilesSeenBy(watcher), Pieces(7, FACE_DOWN));
    EXPECT_EQ(annasTilesSeenBy(Player(server, "stranger")), Pieces());

    const Json leaders = anna.call("leaderBoard", {{"type", "daily"}, {"p2pGameCode", "VTRX"}})["items"];
    EXPECT_GT(leaders[0]["totalAmount"].number(), leaders[1]["totalAmount"].number(0));
}

TEST_F(Tables, ShowEachFaceOnceAndNeverThePersonsOwnOnABot) {
    anna.ask({"joinRoomCategory", "NIUNIU_room3"});
    QStringList tables;
    for (const Json& item : anna.last("tableListOut")["items"].items()) {
        if (item["seatedPlayersMap"].exists())
            tables << item["actorId"].text();
    }
    ASSERT_THAT(tables, testing::SizeIs(testing::Ge(8)));
    // Goes through the built-in faces one by one, so that at some point she wears the face of a
    // bot at a table that has one of them. The server must then show that bot with another.
    for (int face = 0; face < Account::BUILT_IN_AVATARS; ++face) {
        anna.ask({"changeAvatar", face});
        for (const QString& id : tables) {
            SCOPED_TRACE(QString("%1 with face %2").arg(id).arg(face).toStdString());
            anna.ask({"observeTable", id});
            std::set<int> shown;
            for (const auto& [userId, shownFace] : facesAt(anna.last("tableUpdate"))) {
                EXPECT_TRUE(shown.insert(shownFace).second) << shownFace << " twice";
                EXPECT_NE(shownFace, face) << userId;
            }
            // Leaves the table again, so that observing it under the next face brings a fresh
            // `tableUpdate`.
            anna.ask({"quitObserveTable", id});
        }
    }

    // A tournament's bots differ in their faces from each other and from its people, wherever they are seated.
    PracticeServer fast{clock, {.seed = 7, .speed = 10}};
    // Declared after `fast`, so the player and his session go before the server they belong to.
    Player bob(fast, "bob");
    bob.ask({"changeAvatar", 3});
    bob.ask({"tournamentRegist", "VTRX_tournament_1302", 1});
    await(bob, "tableJoinSuccess");
    std::map<int, int> faces;
    for (const char* id : {"VTRX_tourTable_1302_1", "VTRX_tourTable_1302_2"}) {
        bob.ask({"observeTable", id});
        // `merge` keeps the first entry for a user id, so someone seen at both tables counts once
        // and cannot look like a repeated face.
        faces.merge(facesAt(bob.last("tableUpdate")));
    }
    std::set<int> shown;
    for (const auto& [userId, face] : faces)
        shown.insert(face);
    EXPECT_THAT(faces, testing::SizeIs(testing::Ge(Account::BUILT_IN_AVATARS)));
    // Both sizes agree only if no two users share a face, across the two tables as well as within
    // each.
    EXPECT_EQ(shown.size(), faces.size());
    EXPECT_EQ(faces.at(bob.id), 3);
}

TEST_F(Tables, ShowEachBotWithOneFaceAtEveryTableOfBothGamesAndInTheirTournaments) {
    PracticeServer fast{clock, {.seed = 7, .speed = 10}};
    Player bob(fast, "bob");
    // Entering both cups and then observing ordinary tables of both games lets the same bot turn
    // up in several places, which is where its faces could differ.
    for (const char* cup : {"NIUNIU_tournament_1301", "VTRX_tournament_1302"})
        bob.ask({"tournamentRegist", cup, 1});
    for (const char* room : {"NIUNIU_room3", "NIUNIU_room8", "VTRX_room3", "VTRX_room8"}) {
        bob.ask({"joinRoomCategory", room});
        for (const Json& item : bob.last("tableListOut")["items"].items()) {
            if (item["seatedPlayersMap"].exists())
                bob.ask({"observeTable", item["actorId"].text()});
        }
    }
    await(bob, "tableJoinSuccess");
    for (const char* table :
         {"NIUNIU_tourTable_1301_1", "NIUNIU_tourTable_1301_2", "VTRX_tourTable_1302_1", "VTRX_tourTable_1302_2"})
        bob.ask({"observeTable", table});
    // Bots come and go, and the tournaments' players are moved and knocked out.
    clock.advance(1min);
    bob.ask({"requestTournamentRegisterList", "NIUNIU_tournament_1301"});

    std::map<int, std::set<int>> faces;
    // Uses the whole inbox, which has not been cleared: a face from an early table list must still
    // hold in the last tournament message.
    for (const Json& envelope : bob.inbox)
        collectFaces(envelope, faces);
    // Bob is a person, and the rule checked here is about bots.
    faces.erase(bob.id);
    EXPECT_THAT(faces, testing::SizeIs(testing::Gt(Account::BUILT_IN_AVATARS)));
    for (const auto& [userId, shown] : faces)
        EXPECT_THAT(shown, testing::SizeIs(1)) << userId;
}

TEST_F(Tables, NeverShowTwoSeatsWithOneFaceToAPersonWhoseFaceIsABots) {
    anna.ask({"joinRoomCategory", "VTRX_room3"});
    QStringList open;
    int botsFace = -1;
    for (const Json& item : anna.last("tableListOut")["items"].items()) {
        // Takes the first five tables that have players. `SOLVARRA_CASH` must be among them, or
        // `botsFace` stays at -1 and the assertion below stops the test.
        if (!item["seatedPlayersMap"].exists() || open.size() == 5)
            continue;
        open << item["actorId"].text();
        if (item["actorId"].text() == SOLVARRA_CASH)
            botsFace = item["seatedPlayersMap"].members().front().second["avatarIndex"].integer();
    }
    ASSERT_GE(botsFace, 0);
    // She takes the face that a bot at her future table is already wearing. That forces the server
    // to show this bot differently at all the tables she has open.
    anna.ask({"changeAvatar", botsFace});
    for (const QString& id : open)
        anna.ask({"observeTable", id});
    sitAt(SOLVARRA_CASH);
    ASSERT_EQ(anna.last("tableJoinSuccess")["actorId"].text(), SOLVARRA_CASH);

    // Five tables open, hands played, and bots coming and going at each.
    Sight sight(anna);
    // Looks after each simulated second, so a clash that lasts for a shorter time than the five
    // minutes is still caught. The first look also takes in the tables opened above.
    for (const auto end = clock.elapsed() + 5min; clock.elapsed() < end; clock.advance(1s)) {
        const std::optional<QString> clash = sight.clash();
        ASSERT_FALSE(clash) << clash->toStdString();
    }
}

} // namespace
} // namespace vx::practice
