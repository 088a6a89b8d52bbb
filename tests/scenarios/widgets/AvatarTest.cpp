/*
 * Checks which picture an avatar button shows when downloads come late, fail or repeat. The
 * fixture puts one pooled avatar on the stage, and each test starts requests through it and
 * answers them by hand, so the order of request, change and answer is exact.
 */
#include "client/config/GameSetting.h"
#include "client/model/UserData.h"
#include "client/widgets/UIAvatar.h"
#include "support/Pictures.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using namespace testing;

class Avatar : public Scenario {
protected:
    Avatar() {
        logIn();
        avatar = UIAvatar::Get();
        avatar->setName("avatar");
        stage().addChild(avatar);
    }

    void deliver(const QString& address) {
        // The file is 50 by 80, so a size of 164 by 164 on the stage comes from the avatar and not
        // from the picture.
        server.http.last(address).answer(FakeHttp::body(pictureFile({50, 80}, "PNG")));
    }

    std::shared_ptr<UIAvatar> avatar;
};

TEST_F(Avatar, ALatePictureNeverPaintsAButtonThatHasMovedOn) {
    avatar->RequestFBProfileImageByPictureURL("https://faces.example/ann");
    EXPECT_TRUE(isShown("avatar/spinner"));
    // A built-in picture is there at once and ends the wait, so the answer that arrives afterwards
    // must change nothing.
    avatar->ReplaceImage(2);
    const TexturePtr builtIn = avatar->picture();
    deliver("faces.example/ann");
    EXPECT_EQ(avatar->picture(), builtIn);
    EXPECT_FALSE(isShown("avatar/spinner"));

    // Picture 500 has to be downloaded. The avatar goes back to the pool before the answer, and
    // the assertion makes sure that the same object is taken out again, or the null picture below
    // would prove nothing.
    avatar->ReplaceImage(500);
    UIAvatar::Dispose(avatar);
    ASSERT_EQ(UIAvatar::Get(), avatar);
    deliver("500.png");
    EXPECT_EQ(avatar->picture(), nullptr);
}

TEST_F(Avatar, OnlyASocialLoginFetchesProfilePicturesAndEachOnce) {
    UserData& user = UserData::GetUserById(7);
    // The slash, question mark and equals sign must reach the address percent-encoded, so that the
    // id stays one segment of the path.
    user.membershipId = "../me?x=1";
    avatar->Refresh(user);
    EXPECT_THAT(server.http.requests("/picture"), IsEmpty());

    GameSetting::Obj().authenticateData = std::make_shared<FbAuthenticateData>();
    avatar->Refresh(user);
    deliver("/..%2Fme%3Fx%3D1/picture?width=164&height=164");
    EXPECT_EQ(avatar->bounds().size(), QSizeF(164, 164));
    const TexturePtr face = avatar->picture();
    ASSERT_TRUE(face);

    // The second refresh takes the texture already loaded, which leaves the count of requests at
    // one.
    avatar->RemoveAvatar();
    avatar->Refresh(user);
    EXPECT_EQ(avatar->picture(), face);
    EXPECT_THAT(server.http.requests("/picture"), SizeIs(1));
}

TEST_F(Avatar, APictureThatFailsLeavesTheOneBefore) {
    avatar->ReplaceImage(1);
    const TexturePtr before = avatar->picture();
    avatar->RequestFBProfileImageByPictureURL("https://faces.example/bo");
    server.http.last("faces.example/bo").answer(FakeHttp::failure());
    EXPECT_EQ(avatar->picture(), before);
    EXPECT_FALSE(isShown("avatar/spinner"));
}

} // namespace
} // namespace vx
