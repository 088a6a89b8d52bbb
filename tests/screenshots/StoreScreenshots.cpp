/*
 * Takes pictures of the leaderboard, the points store, the bonus wallet and the chip packages,
 * filled with sample data. Where a form loads over HTTP, its route is set before the form opens,
 * because a request that matches no route when it is sent stays open. A routed answer comes only
 * when the clock next moves, hence the advance before the picture. The bonus wallet gets its rows
 * as a server message instead.
 */
#include "client/config/Assets.h"
#include "screens/account/leaderboard/UILeaderboard.h"
#include "screens/account/store/UIBuyChipPackageForm.h"
#include "screens/account/store/UIFPPStoreForm.h"
#include "screens/account/wallet/UIBonusWalletForm.h"
#include "support/Screenshots.h"
#include "support/scenario/StoreSamples.h"

#include <QBuffer>

namespace vx {

using namespace samples;

class StoreScreenshots : public Screenshots {
protected:
    /// One of the client's own avatars, as the picture of an item.
    static HttpReply avatarFile(int index) {
        const TexturePtr avatar = Assets::Obj().getTextureAtlas("avatars")->getTextures().at(index);
        QBuffer file;
        const TexturePage& page = *avatar->page();
        // The region is mapped from texture coordinates to pixels of the page, so that only this
        // avatar is cut out of the atlas and not the whole page.
        page.image().copy(page.toImage().mapRect(avatar->region())).save(&file, "PNG");
        return FakeHttp::body(file.data());
    }
};

TEST_F(StoreScreenshots, Leaderboard) {
    logIn();
    server.http.route("leaderBoard.mas", FakeHttp::envelope(winners("daily", 20)));
    UILeaderboard::Obj().Show();
    advance(1s);
    shoot("leaderboard");
}

TEST_F(StoreScreenshots, PointsStore) {
    playerInfo["userAvatarInfos"] = QJsonArray{502};
    logIn();
    // Avatar 502 is also in the player's own list above, and 503 alone carries a VIP bound, so the
    // items differ in more than their price.
    const QJsonArray items{storeItem(501, 0), storeItem(502, 1500),
                           with(storeItem(503, 25'000), {{"vipDownboundId", 1005}}), storeItem(504)};
    server.http.route("fppStoreItem.mas", FakeHttp::envelope({{"type", "AVATAR"}, {"items", items}}));
    // Serves /501.png to /503.png. Item 504 has no route, so a request for its picture would stay
    // open.
    for (int index = 1; index <= 3; ++index)
        server.http.route(QString("/50%1.png").arg(index), avatarFile(index));
    UIFPPStoreForm::Obj().Show();
    tap("btnAvatar");
    advance(1s);
    shoot("points-store");
    tap("item3");
    shoot("points-store-item");
}

TEST_F(StoreScreenshots, BonusWallet) {
    logIn();
    UIBonusWalletForm::Obj().Show();
    QJsonArray page;
    // The size is read before the row is appended, so the rows are numbered 0 to 6.
    for (const char* status : {"CLAIM", "OPEN", "OPEN", "CLOSE", "CLOSE", "EXPIRED", "EXPIRED"})
        page.append(rollover(int(page.size()), status, 1250));
    // The total of 15 is larger than the seven rows sent, as when further pages follow.
    server.send("refreshBonusWalletRollover", QJsonObject{{"totalCount", 15}, {"resultList", page}});
    tap("recordHolder/touchArea[2]");
    shoot("bonus-wallet");
}

TEST_F(StoreScreenshots, ChipPackages) {
    logIn();
    server.http.route("chipPackages.mas", FakeHttp::envelope(chipPackages(6)));
    UIBuyChipPackageForm::Obj().Show();
    advance(1s);
    shoot("chip-packages");
}

} // namespace vx
