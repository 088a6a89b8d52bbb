#include "client/widgets/UILevelProgressBar.h"
#include "screens/account/profile/AvatarStrip.h"
#include "screens/account/profile/LevelChangeForm.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Profile : public Scenario {
protected:
    void submitNickname(const QString& name) {
        type("txtNickName", name);
        tap("OKButton");
    }
    void openPicker() {
        tap("avatarLobby");
        tap("noteIcon");
    }
};

TEST_F(Profile, ANewPlayersNicknameIsCheckedBeforeItIsSent) {
    logIn();
    server.send("newPlayer");
    const std::pair<const char*, QString> cases[] = {
        {"", text("nicknamelimit")},
        {"Bob", text("nicknamelimit")},
        {"Check", text("nicknameillegal")},
        {"Enter a nickname", text("nicknameillegal")},
        {"classtest", R"(A nickname may not contain "test", "ass".)"},
    };
    for (const auto& [name, objection] : cases) {
        submitNickname(name);
        EXPECT_EQ(textOf("txtMessage"), objection) << name;
    }
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Profile, TheInvitationInTheNameFieldGoesWhenThePlayerTurnsToIt) {
    logIn();
    server.send("newPlayer");
    EXPECT_EQ(textOf("txtNickName"), text("enternickname"));
    tap("OKButton");
    EXPECT_EQ(textOf("txtMessage"), text("nicknameillegal"));

    tap("nicknameBg");
    EXPECT_EQ(textOf("txtNickName"), "");
    type("txtNickName", "Meiling");
    tap("nicknameBg");
    EXPECT_EQ(textOf("txtNickName"), "Meiling");
}

TEST_F(Profile, ANewPlayerFindsTheAvatarThatTheServerGaveHimChosen) {
    playerInfo["avatarIndex"] = 1;
    logIn();
    server.send("newPlayer");
    EXPECT_EQ(find<AvatarStrip>("avatarStrip").chosenId(), 1);
    EXPECT_THAT(findAll("avatarStrip/picSelected"), ElementsAre(&find("avatarStrip/avatar1/picSelected")));
    submitNickname("Meiling");
    EXPECT_THAT(server.requests(), ElementsAre(request("newUserRegister", "Meiling", 1)));
}

TEST_F(Profile, ANewPlayerTriesAgainAfterARefusalUntilTheRecordArrives) {
    logIn();
    server.send("newPlayer");
    tap("avatar2");
    submitNickname("Meiling");
    server.send("nickNameReplicated");
    EXPECT_EQ(textOf("txtMessage"), text("nicknameexists"));

    // Enter is OK, and like OK it waits for the answer; the picker has no button that Escape could stand for.
    type("txtNickName", "Meiling88");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape})
        pressKey(key);
    EXPECT_TRUE(isShown("AvatarSelection"));
    EXPECT_THAT(server.requests(),
                ElementsAre(request("newUserRegister", "Meiling", 2), request("newUserRegister", "Meiling88", 2)));
    updatePlayer({{"nickName", "Meiling88"}});
    EXPECT_FALSE(isShown("AvatarSelection"));
    EXPECT_EQ(textOf("userNameLabel"), "MEILING88");
}

TEST_F(Profile, ARefusedNicknameKeepsTheAvatarThatThePlayerChose) {
    logIn();
    server.send("newPlayer");
    tap("avatar1");
    submitNickname("");
    EXPECT_EQ(textOf("txtMessage"), text("nicknamelimit"));
    EXPECT_EQ(find<AvatarStrip>("avatarStrip").chosenId(), 1);
    EXPECT_THAT(findAll("avatarStrip/picSelected"), ElementsAre(&find("avatarStrip/avatar1/picSelected")));

    // The tap on the avatar takes the keyboard's focus from the name field, and Enter is OK all the same.
    type("txtNickName", "Meiling");
    tap("avatar1");
    pressKey(Qt::Key_Return);
    EXPECT_THAT(server.requests(), ElementsAre(request("newUserRegister", "Meiling", 1)));
}

TEST_F(Profile, AServerThatAsksAgainKeepsWhatThePlayerChoseAndTyped) {
    logIn();
    server.send("newPlayer");
    tap("avatar1");
    submitNickname("Meiling");
    server.send("newPlayer");

    EXPECT_EQ(find<AvatarStrip>("avatarStrip").chosenId(), 1);
    EXPECT_EQ(textOf("txtNickName"), "Meiling");
    EXPECT_EQ(textOf("OKButton"), text("ok"));
}

TEST_F(Profile, EnterChangesTheAvatarAsOkDoes) {
    playerInfo["nickName"] = "Al";
    logIn();
    openPicker();
    tap("avatar4");
    pressKey(Qt::Key_Return);
    EXPECT_THAT(server.requests(), ElementsAre(request("changeAvatar", 4)));
}

TEST_F(Profile, ThePickerSendsOnlyAChangeAndADragChoosesNothing) {
    playerInfo["nickName"] = "Al";
    logIn();
    openPicker();
    drag("avatar4", {-150, 0});
    tap("OKButton");
    EXPECT_FALSE(isShown("AvatarSelection"));
    EXPECT_THAT(server.requests(), IsEmpty());

    tap("CurrentAvatar");
    tap("avatar4");
    tap("OKButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("changeAvatar", 4)));
}

TEST_F(Profile, ABoughtAvatarIsKeptWhileItsPictureIsStillOnItsWay) {
    playerInfo["avatarIndex"] = 501;
    playerInfo["userAvatarInfos"] = QJsonArray{501};
    logIn();
    openPicker();
    EXPECT_EQ(find<AvatarStrip>("avatarStrip").chosenId(), 501);
    tap("OKButton");
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Profile, WithoutAnAvatarThePickerOffersTheFirstBuiltInOneWhileABoughtPictureIsOnItsWay) {
    playerInfo["avatarIndex"] = -1;
    playerInfo["userAvatarInfos"] = QJsonArray{501};
    logIn();
    openPicker();
    EXPECT_EQ(find<AvatarStrip>("avatarStrip").chosenId(), 0);
    tap("OKButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("changeAvatar", 0)));
}

TEST_F(Profile, AnExpiredAvatarIsReplacedByForce) {
    logIn();
    server.send("avatarExpired");
    tap("okButton");
    tap("OKButton");
    EXPECT_THAT(server.requests(), ElementsAre(request("forceChangeAvatar", 0)));
}

TEST_F(Profile, ShowsTheWayToTheNextLevelAndFollowsThePlayersRecord) {
    logIn();
    tap("avatarLobby");
    updatePlayer({{"vipLevel", samples::vipLevel(1001)}, {"totalMonthlyVipPoint", 1.65}});
    EXPECT_EQ(textOf("levelLabel"), "EARTH DRAGON");
    EXPECT_EQ(textOf("vipLabel"), "1.65 / 750");
    EXPECT_EQ(textOf("levelNoteTxt"), "Earn 748\u00A0more points within 20\u00A0days to reach the next\u00A0level.");
    updatePlayer({{"totalMonthlyVipPoint", 749}, {"remainEarnDaysForUpgrade", 1}});
    EXPECT_EQ(textOf("levelNoteTxt"), "Earn 1\u00A0more point within 1\u00A0day to reach the next\u00A0level.");

    updatePlayer({{"vipLevel", samples::vipLevel(1003)}, {"totalMonthlyVipPoint", 5000}});
    EXPECT_NEAR(find<UIImage>("levelMaskedBlueBar").width() / find<UIImage>("innerBackground").width(), 2.0 / 3, 0.01);
    EXPECT_NEAR(find<UIImage>("levelMaskedRedBar").width() / find<UIImage>("innerBackground").width(), 0.2, 0.01);
}

TEST_F(Profile, ARiseInLevelIsAnnouncedOnceAndForFiveSeconds) {
    logIn();
    updatePlayer({{"vipAlertStatus", "UPGRADE"}, {"totalFppEarned", 12.5}});
    EXPECT_EQ(textOf("totalFppEarnedLabel"), "+12.50");
    advance(4s);
    updatePlayer({});
    EXPECT_EQ(countOf("Level Change"), 1);
    advance(1s);
    EXPECT_FALSE(isShown("Level Change"));

    updatePlayer({{"trialUser", true}});
    EXPECT_FALSE(isShown("Level Change"));

    updatePlayer({{"trialUser", false}});
    EXPECT_TRUE(isShown("Level Change"));
    LevelChangeForm::CloseAll();
    EXPECT_FALSE(isShown("Level Change"));
}

} // namespace
} // namespace vx
