#pragma once

#include "client/widgets/Backgrounds.h"
#include "client/widgets/FormKeys.h"
#include "client/widgets/LobbySingleton.h"
#include "client/widgets/VxButton.h"

namespace vx {

/// The account menu: the sound switch, the money pages that are open to this player, and the way out. A tap on the
/// lobby closes it.
class UILobbyOptionsForm : public UIHolder, public LobbySingleton<UILobbyOptionsForm>, public FormKeys {
public:
    enum SoundFrame { SOUND_OFF, SOUND_ON };

    UILobbyOptionsForm();

    void Show();
    void Close();

private:
    void declareParts(PartBinder& parts) override;
    void built() override;

    void setUp(VxButton& button, const QString& textKey, std::function<void()> action = {});
    std::vector<std::shared_ptr<UILabel>> entries() const;
    void stackEntries();
    void setSound(bool on);
    void logOut();

    Part<UIBackgroundImage3> background;
    Part<UIBackgroundImage> popupBg;
    Part<UILabel> title;
    Part<VxButton> closeButton;
    Part<VxButton> soundButton;
    Part<VxButton> cashierButton;
    Part<VxButton> depositButton;
    Part<VxButton> fundHistoryButton;
    Part<VxButton> transactionButton;
    Part<VxButton> logoutButton;
    Lifetime whileOpen;
};

} // namespace vx
