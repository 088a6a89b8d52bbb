/*
 * Takes pictures of the lobby with an announcement and six rooms in it. The tests differ in
 * account, deployment and page query, which they put into options before calling enter, since that
 * logs in and reads the deployment to choose the game of the rooms. Messages from the scripted
 * server then fill the screen, and taps open its menus.
 */
#include "client/session/Director.h"
#include "screens/lobby/UILobbyScreen.h"
#include "support/Screenshots.h"
#include "support/scenario/NiuniuScript.h"
#include "support/scenario/RoomSamples.h"

namespace vx {

class LobbyScreenshots : public Screenshots {
protected:
    void enter(Account account = Account::Member) {
        playerInfo["nickName"] = "Meiling88";
        logIn(account);
        const QJsonObject news{{"title", "Lunar New Year Cup"}, {"content", "Starts tonight at 20:00. Good luck!"}};
        server.send("announcementMessage", QJsonObject{{"announcementMap", QJsonObject{{"NORMAL", QJsonArray{news}}}}});

        // A guest gets rooms of the "free" kind. Without a lobbyGame in the deployment the rooms
        // are NIUNIU ones.
        samples::Stakes stakes{.room = account == Account::Guest ? "free" : "normal",
                               .gameCode = options.deployment.value("lobbyGame").toString("NIUNIU")};
        QJsonArray configurations;
        for (const char* name : {"Amber Hall", "Lotus Court", "Peony Room", "Phoenix", "Imperial", "Dragon Gate"}) {
            stakes.name = name;
            // The stake doubles before the first room is built, so the rooms run from 2 to 64
            // times the default. The rising creatorId tells the rooms apart, and the remainder
            // gives each a fixed, varied number from 0 to 30.
            stakes.stake *= 2;
            ++stakes.creatorId;
            configurations.append(samples::listedConfig(stakes, stakes.creatorId * 7 % 31));
        }
        server.send("tableListOut", samples::tableList(configurations));
        advance(50ms);
    }
};

TEST_F(LobbyScreenshots, Rooms) {
    enter();
    shoot("lobby");
    tap("settingButton");
    shoot("lobby-options");
}

TEST_F(LobbyScreenshots, FullMenu) {
    options.pageQuery = "op=1";
    options.deployment = {{"showTournamentRoom", true}};
    enter();
    // The player visits a table first and then returns to the lobby, so the notice arrives in a
    // lobby entered from a table.
    NiuniuScript(*this).watch();
    Director::instance().SwapScreen(UILobbyScreen::Obj());
    server.send("tournamentNotice",
                QJsonObject{{"tourId", 7}, {"tourName", "Lantern Cup"}, {"tourNoticeCountDownSec", 45}});
    shoot("lobby-start-notice");
    tap("settingButton");
    shoot("lobby-full-menu");
}

TEST_F(LobbyScreenshots, Solvarra) {
    options.deployment = {{"lobbyGame", "VTRX"}};
    enter(Account::Guest);
    shoot("lobby-solvarra");
}

} // namespace vx
