/*
 * Makes the settings store or the keyring fail and checks that the player is told of it once, in
 * the language then in use, and can still go on. The failure is set either before start(), so that
 * the first save meets it, or later, so that a change of language or a login does. Time is
 * advanced before the dialogs are read, because languages load and saves happen along the way.
 */
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/Text.h"
#include "support/Scenario.h"

namespace vx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoredProfile : public Scenario {
protected:
    // Builds the expected alert for a cause without a text of its own, by putting the system's
    // wording into the general message.
    QString notSaved(const QString& reason) const {
        return fillPlaceholder(text("settingsnotsaved"), "reason", reason);
    }
};

TEST_F(StoredProfile, SettingsThatCannotBeSavedAreToldOnceWithTheReason) {
    // Nothing is stored, so the first start saves its language, before the texts are there to tell of it.
    options.language = "";
    platform.store.failure = DISK_FULL;
    start();
    EXPECT_THAT(dialogs(), ElementsAre(text("settingsnotsaveddiskfull")));
    tap("Alert/okButton");

    // Two more saves fail here, but the player has already been told in this run.
    tap("buttonKo");
    advance(1s);
    tap("buttonTh");
    advance(1s);
    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(platform.store.get(StoreKey::LANG).text(), "th") << "the choice lasts for this run";
    EXPECT_EQ(Language::langId(), LangId::th);
}

TEST_F(StoredProfile, TheFailureToSaveANewLanguageIsToldInIt) {
    start();
    EXPECT_THAT(dialogs(), IsEmpty());
    // The failure starts only now, so the Korean choice is the first save to meet it and the alert
    // must be in Korean.
    platform.store.failure = DISK_FULL;
    tap("buttonKo");
    advance(1s);
    ASSERT_EQ(Language::langId(), LangId::ko);
    EXPECT_THAT(dialogs(), ElementsAre(text("settingsnotsaveddiskfull")));
    tap("Alert/okButton");

    // Once loaded, a language comes back at once, and so does its alert.
    tap("buttonEn");
    advance(1s);
    ASSERT_EQ(Language::langId(), LangId::en);
    EXPECT_THAT(dialogs(), IsEmpty()) << "told once in a run";
}

TEST_F(StoredProfile, AFailureOfNoKnownCauseIsToldWithTheSystemsReason) {
    start();
    platform.store.failure = StoreFailure{StoreFailure::Cause::Other, "Input/output error"};
    tap("buttonVi");
    advance(1s);
    EXPECT_EQ(Language::langId(), LangId::vi);
    EXPECT_THAT(dialogs(), ElementsAre(notSaved("Input/output error")))
        << "the alert outlasts the screen's rebuilding in the new language";
}

TEST_F(StoredProfile, DamagedSettingsAreToldOnceAtTheStartAndForgottenOnlyOnceSeen) {
    platform.store.damaged = true;
    start();
    EXPECT_THAT(dialogs(), ElementsAre(text("settingsdamaged")));
    advance(1s);
    // Showing the alert is not enough: the mark of damage stays until the player confirms it, so
    // it is not lost if he never does.
    EXPECT_TRUE(platform.store.foundDamaged());
    tap("Alert/okButton");
    EXPECT_FALSE(platform.store.foundDamaged());
    tap("buttonTh");
    advance(1s);
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(StoredProfile, AFailureAtTheLoginIsStillThereToReadInTheLobby) {
    start();
    // The login's own save fails, and its alert must survive the change from the login screen to
    // the lobby.
    platform.store.failure = DISK_FULL;
    logIn();
    advance(1s);
    EXPECT_THAT(dialogs(), ElementsAre(text("settingsnotsaveddiskfull")));
}

TEST_F(StoredProfile, WithoutAKeyringThePlayerLearnsOnceThatHisPasswordIsNotKept) {
    platform.credentials.hasKeyring = false;
    start();
    tap("rememberLoginBtn");
    logIn();
    advance(1s);

    EXPECT_THAT(dialogs(), ElementsAre(text("passwordnotremembered")));
    EXPECT_THAT(platform.credentials.secrets, IsEmpty());
    // The user name is still remembered; only the password is left out.
    EXPECT_EQ(platform.store.get(StoreKey::CURRENT_AUTH_JSON)["username"].text(), samples::USER_NAME);

    tap("Alert/okButton");
    // A second write without a keyring must stay silent, since the notice has been given.
    platform.credentials.write("35/" + samples::USER_NAME, samples::PASSWORD);
    advance(1s);
    EXPECT_THAT(dialogs(), IsEmpty());
}

TEST_F(StoredProfile, WithAKeyringNothingIsSaid) {
    start();
    tap("rememberLoginBtn");
    logIn();
    advance(1s);

    EXPECT_THAT(dialogs(), IsEmpty());
    EXPECT_EQ(platform.credentials.secrets.size(), 1);
}

} // namespace
} // namespace vx
