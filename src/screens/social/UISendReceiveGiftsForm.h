#pragma once

#include "client/widgets/FormKeys.h"
#include "client/widgets/LobbySingleton.h"
#include "engine/layout/UITextInput.h"
#include "screens/social/FBSocialRequests.h"
#include "screens/social/UIFriendsHolder.h"

namespace vx {

class SocialEvent;

/// The panel at the right edge in which the player picks friends to invite, to send a gift to or to ask for one, and
/// collects their gifts. `FBSocialRequests` decides who is listed.
class UISendReceiveGiftsForm : public UIHolder, public LobbySingleton<UISendReceiveGiftsForm>, public FormKeys {
public:
    UISendReceiveGiftsForm();

    void Show(SocialForm form = SocialForm::FORM_INVITE);
    void Close();
    /// Builds the rows anew. While no friends are known it waits a moment and looks once more.
    void UpdateFriendsLists();

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

private:
    enum TickFrame { UNTICKED, TICKED };

    void setUp(VxButton& button, const QString& textKey, std::function<void()> action);
    void showView(SocialForm form);
    void pressGiftTab();
    void removeRows();
    void waitForFriends();
    void stopWaiting();
    void handleSocialEvent(const SocialEvent& event);

    void toggleSelectAll();
    void search();
    void proceed();

    Part<UISprite> background;
    Part<VxButton> closeButton;
    Part<VxButton> inviteFriendsButton;
    Part<VxButton> giftButton;
    Part<VxButton> sendGiftButton;
    Part<VxButton> requestGiftButton;
    Part<VxButton> acceptGiftButton;
    Part<UILabel> inviteHint;
    Part<UITextInput> searchInput;
    Part<VxButton> selectAllTick;
    Part<UIFriendsHolder> holder;
    Part<VxButton> proceedButton;

    SocialForm view = SocialForm::FORM_INVITE;
    QString lastSearch;
    Lifetime secondLook;
    Lifetime spinner;
};

} // namespace vx
