#include "support/Screenshots.h"

namespace vx {

class LobbyScreenshots : public Screenshots {
protected:
    void enter(Account account = Account::Member) {
        playerInfo["nickName"] = "Meiling88";
        logIn(account);
        const QJsonObject news{{"title", "Lunar New Year Cup"}, {"content", "Starts tonight at 20:00. Good luck!"}};
        server.send("announcementMessage", QJsonObject{{"announcementMap", QJsonObject{{"NORMAL", QJsonArray{news}}}}});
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
    server.send("tournamentNotice",
                QJsonObject{{"tourId", 7}, {"tourName", "Lantern Cup"}, {"tourNoticeCountDownSec", 45}});
    tap("settingButton");
    shoot("lobby-full-menu");
}

TEST_F(LobbyScreenshots, Solvarra) {
    options.deployment = {{"lobbyGame", "VTRX"}};
    enter(Account::Guest);
    shoot("lobby-solvarra");
}

} // namespace vx
