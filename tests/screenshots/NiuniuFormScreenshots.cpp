#include "client/widgets/DisplayLayers.h"
#include "screens/table/ResultAnimations.h"
#include "support/Screenshots.h"
#include "support/scenario/NiuniuScript.h"

namespace vx {
namespace {

using samples::PLAYER_ID;

TEST_F(Screenshots, NiuniuFormBuyIn) {
    logIn();
    updatePlayer({{"bonusWallet", 0}, {"currency", "THB"}, {"currencyRate", 5}});
    NiuniuScript table(*this);
    table.watch();
    tap("sit1");
    shoot("niuniu-buy-in-waiting");
    server.send("buyinRange", samples::buyinRange(table.id, 150, 3000));
    shoot("niuniu-buy-in");
}

TEST_F(Screenshots, NiuniuFormOptionsAndLog) {
    logIn();
    NiuniuScript table(*this);
    table.fillSeats();
    table.seatPlayer();
    table.send("playerSitout", 3);
    table.send("playerConnectStatus", QJsonObject{{"playerId", 2}, {"disconnectExtraTime", 30}});
    tap("optionButton");
    tap("autoBuyInButton");
    shoot("niuniu-options");

    tap("closeButton");
    table.playUntilChoosing(1);
    table.finish({{1, NiuniuScript::NIU_3, -60}, {PLAYER_ID, NiuniuScript::NIU_8, 60}});
    advance(10s);
    tap("chatButton");
    shoot("niuniu-log");
}

TEST_F(Screenshots, NiuniuFormResults) {
    logIn();
    NiuniuScript table(*this);
    table.seatPlayer();
    const std::pair<QString, std::shared_ptr<ResultAnimation>> results[]{{"win", UIYouWinNormalAnimation::Get()},
                                                                         {"niuniu", UIYouWinNiuniuAnimation::Get()},
                                                                         {"lose", UIYouLoseAnimation::Get()}};
    for (const auto& [name, animation] : results) {
        DisplayLayers::Obj().topLayer().addChild(animation);
        animation->play();
        advance(1.1s);
        shoot("niuniu-result-" + name);
        ResultAnimation::Dispose(animation);
    }
}

TEST_F(Screenshots, NiuniuFormGuide) {
    logIn();
    tap("gameRule");
    shoot("guide-1");
    tap("rightArrow");
    shoot("guide-2");
    tap("rightArrow");
    shoot("guide-3");
}

} // namespace
} // namespace vx
