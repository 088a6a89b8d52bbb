#pragma once

#include "client/widgets/UIAvatar.h"
#include "engine/layout/UIImage.h"
#include "screens/social/SocialProfile.h"

namespace vx {

/// One friend in the list: a picture, a name and a tick.
class UIFriendRowButton : public UIHolder {
    UIInteractiveObjectSignalSet signalSet{*this};

public:
    UIFriendRowButton();

    static std::shared_ptr<UIFriendRowButton> Get();
    /// Empties the row, drops its tap listeners and keeps it for the next friend.
    static void Dispose(const std::shared_ptr<UIFriendRowButton>& row);

    Signal<UIInteractiveEvent>& clickTap = signalSet.clickTap;

    void loadFrom(const SocialProfile& newFriend);
    const SocialProfile& profile() const { return profile_; }
    const QString& friendId() const { return profile_.id; }

    bool selected() const { return tickChecked_up->visible(); }
    void setSelected(bool selected) { tickChecked_up->setVisible(selected); }

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

private:
    Part<UIAvatar> avatar;
    Part<UILabel> label;
    Part<UIImage> tickChecked_up;
    SocialProfile profile_;
};

} // namespace vx
