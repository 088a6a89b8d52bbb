/*
 * Checks where pictures and clips come from and how they behave when reused: built-in and
 * downloaded avatars, flags, spinners and other pooled clips, and backgrounds. The fixture starts
 * the client and gathers the avatar textures in the order they arrive, so that null entries show
 * which requests failed. A last test covers when fund transfer is offered.
 */
#include "support/Pictures.h"

#include "client/config/GameSetting.h"
#include "client/model/ReferenceData.h"
#include "client/model/UserData.h"
#include "client/widgets/AvatarClip.h"
#include "client/widgets/Backgrounds.h"
#include "client/widgets/Flags.h"
#include "client/widgets/Helpers.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/PooledClips.h"
#include "client/widgets/ViewSettings.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsNull;
using testing::NotNull;
using testing::SizeIs;

class Pictures : public Scenario {
protected:
    Pictures() {
        options.deployment = {{"lobbyGame", "VTRX"}};
        start();
        advance(1s);
    }

    void askForAvatar(int id) {
        AvatarClip::GetTexture(id, lifetime, [this](int, const TexturePtr& texture) { avatars.push_back(texture); });
    }

    Textures avatars;
};

TEST_F(Pictures, BuiltInAvatarsComeAtOnceAndOthersNeedTheStoresAddress) {
    const int count = AvatarClip::totalLocalAvatarCount();
    // The ids lie on both sides of each limit. Valid ones run from 0 to count - 1, and the two
    // outside get a null texture at once, as no store address is set yet.
    for (const int id : {-1, 0, count - 1, count})
        askForAvatar(id);
    EXPECT_THAT(avatars, ElementsAre(IsNull(), NotNull(), NotNull(), IsNull()));
}

TEST_F(Pictures, ABoughtAvatarIsKeptOnlyOnceItHasLoaded) {
    // The address is this prefix followed by the id and ".png". The first answer is no picture, so
    // it yields null and is not kept, and the second call has to ask again. The third is served
    // from what the second loaded, hence two requests for three calls.
    ReferenceData::Obj().systemConfig.emplace().fppStoreImageUrlPrefix = "http://store.example";
    askForAvatar(500);
    server.http.last("store.example/500.png").answer(FakeHttp::body("not a picture"));
    askForAvatar(500);
    server.http.last("store.example/500.png").answer(FakeHttp::body(pictureFile({64, 64}, "PNG")));
    askForAvatar(500);

    ASSERT_THAT(avatars, ElementsAre(IsNull(), NotNull(), NotNull()));
    EXPECT_EQ(avatars[1], avatars[2]);
    EXPECT_THAT(server.http.requests("store.example"), SizeIs(2));
}

TEST_F(Pictures, ACountryButtonHasEveryFlagAndIgnoresOtherIds) {
    const auto flag = make<UICountryButton>();
    flag->showFlagOf("USD", "au");
    EXPECT_EQ(flag->currentFrame(), 9);
    // An id without a flag leaves the frame as it was, whereas the currency and country below hide
    // the button.
    flag->setLangId(12);
    EXPECT_EQ(flag->currentFrame(), 9);
    flag->showFlagOf("EUR", "DE");
    EXPECT_FALSE(flag->visible());
}

TEST_F(Pictures, AReusedSpinnerStartsLikeANewOneAndCostsNothingInThePool) {
    // The count of pending clock entries before the spinner exists is the measure: once disposed
    // of, it must leave no animation running.
    const int idle = clock.pendingCount();
    const auto first = LoadingAnimation::Get();
    first->setScale(3);
    first->setPosition(40, 50);
    stage().addChild(first);
    LoadingAnimation::Dispose(first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(clock.pendingCount(), idle);

    EXPECT_EQ(LoadingAnimation::Get(), first);
    // The first spinner is out of the pool by now, so this Get() supplies another one to compare
    // with. Equal bounds show that the scale of 3 and the moved position were reset.
    EXPECT_EQ(first->bounds(), LoadingAnimation::Get()->bounds());
    advance(100ms);
    EXPECT_GT(first->currentFrame(), 0);
}

TEST_F(Pictures, PooledClipsFindTheirFramesAndAPuffComesBackRewound) {
    EXPECT_GT(UIRoundTimerClip2::Get()->numFrames(), 6);
    EXPECT_GT(UIRoundRectTimerClip3::Get()->numFrames(), 6);

    const auto puff = UIPoofClip::Get();
    // The clip must really leave frame 0, or finding it there after reuse would not prove the
    // rewinding.
    puff->setCurrentFrame(5);
    ASSERT_EQ(puff->currentFrame(), 5);
    UIPoofClip::Dispose(puff);
    EXPECT_EQ(UIPoofClip::Get(), puff);
    EXPECT_EQ(puff->currentFrame(), 0);
}

TEST_F(Pictures, ATurnNoticeHasAFrameForEachOfTheTablesCountdown) {
    // Without this check, two missing clips would count as having equally many frames.
    EXPECT_THAT(clipFrames("timeClip"), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(clipFrames("roundTimer1"), SizeIs(clipFrames("timeClip").size()));
}

TEST_F(Pictures, ABackgroundIgnoresTheAtlasOfTheViewAroundItAndCanFillTheStage) {
    const auto background = make<UIBackgroundImage>(viewSettings("preloader/loading_screen_background"));
    EXPECT_EQ(background->texture(), nullptr);

    background->setTexture(Texture::empty(100, 40));
    // The 100 by 40 texture is stretched to the stage's full 1024 by 768, and the argument only
    // shifts it. Being opaque, it is drawn without blending until setOpaque(false).
    background->strechFullScreenOpaque({20, 10});
    EXPECT_EQ(background->bounds(), QRectF(20, 10, 1024, 768));
    EXPECT_EQ(background->blendMode(), BlendMode::None);
    background->setOpaque(false);
    EXPECT_EQ(background->blendMode(), BlendMode::Normal);
}

using FundTransfer = Scenario;

TEST_F(FundTransfer, IsOnlyForMembersOfTheEditionThatHasIt) {
    options.pageQuery = "op=1";
    start();
    EXPECT_TRUE(Helpers::fundTransferAvailable());
    UserData::player().setInTrialMode(true);
    EXPECT_FALSE(Helpers::fundTransferAvailable());
    // Trial mode is switched off again so that the last refusal can only be due to the changed OP.
    UserData::player().setInTrialMode(false);
    GameSetting::Obj().OP = "35";
    EXPECT_FALSE(Helpers::fundTransferAvailable());
}

} // namespace
} // namespace vx
