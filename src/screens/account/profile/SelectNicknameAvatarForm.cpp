/*
 * Collects an avatar and, for a new player, a nickname in a modal dialog and sends them to the
 * lobby. `show` fills the fields, the strip and the text field hold the choice, and `confirm`
 * closes the form, displays an objection or sends one request. While the answer is pending
 * `awaitingAnswer` blocks further requests. The `spinner` lifetime ends that wait, and since
 * `showMessage` ends `spinner`, displaying any message, even an empty one, makes OK usable again.
 */
#include "screens/account/profile/SelectNicknameAvatarForm.h"

#include "client/config/Language.h"
#include "client/model/UserData.h"
#include "client/protocol/LobbyScreenData.h"
#include "client/session/ILobby.h"
#include "client/widgets/AvatarClip.h"
#include "client/widgets/LoadingAnimation.h"
#include "client/widgets/ViewSettings.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderEngine.h"
#include "screens/account/profile/NicknameRule.h"

namespace vx {

namespace {

constexpr double DARKNESS = 0.8;
constexpr double SPINNER_SCALE = 3;

} // namespace

SelectNicknameAvatarForm::SelectNicknameAvatarForm()
    : ModalForm(viewSettings("lobby_common/UISelectNicknameAvatarFormNiuniu")) {}

void SelectNicknameAvatarForm::declareParts(PartBinder& parts) {
    parts.bind("popupBg", popupBg);
    parts.bind("helpLabel", helpLabel);
    parts.bind("currentAvatar", currentAvatar);
    parts.bind("nicknameBg", nicknameBg);
    parts.bind("editMark", editMark);
    parts.bind("txtNickName", txtNickName);
    parts.bind("txtMessage", txtMessage);
    parts.bind("holder", holder);
    parts.bind("track", track);
    parts.bind("thumb", thumb);
    parts.bind("OKButton", OKButton);
}

void SelectNicknameAvatarForm::built() {
    setName("AvatarSelection");
    widenForStage();
    helpLabel->setText(Language::Obj().text("selectavatar"));
    currentAvatar->setTouchable(false);
    editMark->setTouchable(false);
    nicknameBg->setScaleWhenDown(1);

    // The strip's width comes from the background's, so `widenForStage` must have run before this.
    strip = holder->add<AvatarStrip>(popupBg->width() - 2 * holder->x());
    strip->setName("avatarStrip");
    strip->setIndicator(track, thumb);
    strip->avatarChosen.connect(lifetime(), [this](int avatarId) { currentAvatar->ReplaceImage(avatarId); });
    nicknameBg->clickTap.connect(lifetime(), [this] { txtNickName->setFocus(); });
    // The invitation stands in the field until the player starts on his own name.
    txtNickName->focusIn.connect(lifetime(), [this] {
        if (txtNickName->text() == Language::Obj().text("enternickname"))
            txtNickName->setText({});
    });
    OKButton->clickTap.connect(lifetime(), [this] { confirm(); });
    enterWith(*OKButton);
    txtNickName->enter.connect(lifetime(), [this] { confirm(); });
}

// The background grows to the right from its own x, so the other parts move by half the gain to
// stay centred, while the holder keeps its x as the strip's margin. With a background of 600 and a
// stage 1.25 times the base width, the gain is 150 and the parts move by 75.
void SelectNicknameAvatarForm::widenForStage() {
    const double gain =
        std::round(popupBg->width() * (double(DeviceInfo::StageWidth()) / RenderEngine::Obj().baseWidth() - 1));
    for (const auto& child : children()) {
        if (child != popupBg && child != holder)
            child->setX(child->x() + std::round(gain / 2));
    }
    popupBg->setWidth(popupBg->width() + gain);
}

void SelectNicknameAvatarForm::show(int avatarId, Purpose newPurpose) {
    // The server may ask again while the form is open, as after a nickname that it refused: the player's choice and
    // what he typed stay, and only the wait for an answer ends.
    if (ifShown() == this && purpose == newPurpose) {
        showMessage({});
        return;
    }
    const UserData& player = UserData::player();
    purpose = newPurpose;
    allowToChangeName(purpose == Purpose::NewPlayer);
    // A player without a nickname gets the invitation text even when he only changes his avatar.
    const bool hasName = purpose != Purpose::NewPlayer && !player.nickName().isEmpty();
    txtNickName->setText(hasName ? player.nickName() : Language::Obj().text("enternickname"));
    showMessage({});

    const int builtIn = AvatarClip::totalLocalAvatarCount();
    std::vector<int> avatarIds = player.userAvatarInfos;
    const bool isBought = std::ranges::find(avatarIds, avatarId) != avatarIds.end();
    for (int id = 0; id < builtIn; ++id)
        avatarIds.push_back(id);
    // An id that is not in the player's own list is folded into the built-in range: with 20
    // built-in avatars, 23 becomes 3, but stays 23 if the player has it. Testing `builtIn` for 0
    // first avoids a division by zero.
    strip->offer(avatarIds, isBought || builtIn == 0 ? avatarId : avatarId % builtIn);
    showModal(DARKNESS);
}

// `nicknameBg` is switched together with the field because its tap gives the field the focus.
void SelectNicknameAvatarForm::allowToChangeName(bool allow) {
    txtNickName->setTouchable(allow);
    nicknameBg->setEnabled(allow);
    editMark->setVisible(allow);
}

void SelectNicknameAvatarForm::confirm() {
    // The spinner on OK does not keep a second tap or Enter from asking again before the answer.
    if (awaitingAnswer)
        return;
    const UserData& player = UserData::player();
    const QString nickName = txtNickName->text();
    const int avatarId = strip->chosenId();

    // A name that the player cannot edit here is never held against him.
    const bool keepsName = purpose == Purpose::ChangeAvatar || (!nickName.isEmpty() && nickName == player.nickName());
    // Nothing has changed, so there is nothing to send.
    if (keepsName && avatarId == player.avatarIndex)
        return Close();
    const QString objection = keepsName ? QString() : objectionToNickname(nickName);
    // Called for an empty objection too, to clear an older message. It must precede the spinner
    // below, which it would otherwise end.
    showMessage(objection);
    LobbyScreenData* lobby = Runtime::get<ILobby>().lobbyData();
    if (!objection.isEmpty() || !lobby)
        return;

    OKButton->setText({});
    LoadingAnimation::showOver(*OKButton, SPINNER_SCALE, spinner);
    // However the spinner ends, the flag falls with it, so the two cannot drift apart.
    spinner.onEnd([this] { awaitingAnswer = false; });
    // Raised before the request leaves: if an answer were handled within the send call, raising
    // the flag afterwards would leave the form blocked.
    awaitingAnswer = true;
    if (purpose == Purpose::NewPlayer)
        lobby->sendRegisterNewNickname(nickName, avatarId);
    else
        lobby->sendChangeAvatar(avatarId);
}

// Goes through `showMessage`, so the player can correct his choice and press OK again.
void SelectNicknameAvatarForm::notify(Refusal refusal) {
    showMessage(Language::Obj().text(refusal == Refusal::NickNameReplicated ? "nicknameexists" : "nicknameillegal"));
}

void SelectNicknameAvatarForm::showMessage(const QString& message) {
    spinner.end();
    OKButton->setText(Language::Obj().text("ok"));
    txtMessage->setText(message);
}

void SelectNicknameAvatarForm::Close() {
    spinner.end();
    ModalForm::Close();
}

} // namespace vx
