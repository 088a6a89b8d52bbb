#pragma once

#include "client/widgets/LobbySingleton.h"
#include "client/widgets/ModalForm.h"
#include "engine/layout/UITextInput.h"
#include "screens/account/profile/AvatarStrip.h"

namespace vx {

/// Lets a new player choose a nickname and an avatar, and any player change the avatar. After it has sent a choice it
/// waits: the lobby closes it when the new player record arrives, or tells it of a refusal.
class SelectNicknameAvatarForm : public ModalForm, public LobbySingleton<SelectNicknameAvatarForm> {
public:
    enum class Purpose { ChangeAvatar, NewPlayer };
    enum class Refusal { NickNameReplicated, IllegalNickname };

    SelectNicknameAvatarForm();

    void show(int avatarId, Purpose purpose = Purpose::ChangeAvatar);
    void notify(Refusal refusal);
    void Close() override;

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void widenForStage();
    void allowToChangeName(bool allow);
    void confirm();
    void showMessage(const QString& message);

    Part<UIImage> popupBg;
    Part<UILabel> helpLabel;
    Part<UIAvatar> currentAvatar;
    Part<UIButton> nicknameBg;
    Part<UIImage> editMark;
    Part<UITextInput> txtNickName;
    Part<UILabel> txtMessage;
    Part<UIHolder> holder;
    Part<UIImage> track;
    Part<UIImage> thumb;
    Part<VxButton> OKButton;
    std::shared_ptr<AvatarStrip> strip;

    Purpose purpose = Purpose::ChangeAvatar;
    bool awaitingAnswer = false;
    Lifetime spinner;
};

} // namespace vx
