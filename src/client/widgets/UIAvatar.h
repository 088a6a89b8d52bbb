#pragma once

#include "client/widgets/VxButton.h"
#include "engine/layout/UIImage.h"

namespace vx {

class UserData;

/// A player's picture: an avatar, or the profile picture of the social network. It shows the picture that was asked
/// for last, however late an earlier one arrives. As a skin part its node is `use: lobby_common/TMobileAvatar`.
class UIAvatar : public VxButton {
public:
    UIAvatar();
    explicit UIAvatar(UISettings settings);

    /// An empty button of 164 by 164 from the pool.
    static std::shared_ptr<UIAvatar> Get();
    /// Empties the button, drops its tap listeners and keeps it for the next user. Null does nothing.
    static void Dispose(const std::shared_ptr<UIAvatar>& avatar);

    /// The mark of a chosen avatar, hidden at first.
    Part<UIImage> picSelected;

    /// A user without an avatar shows the profile picture under a social login, and else leaves the picture as it is.
    void Refresh(const UserData& user, bool preferFacebookPic = false);
    /// A picture that cannot be had leaves the one before.
    void ReplaceImage(int avatarIndex);
    void RequestFBProfileImageByPictureURL(const QString& pictureURL);
    void RemoveAvatar();

    /// Null while it is empty.
    const TexturePtr& picture() const { return image->texture(); }

protected:
    void declareParts(PartBinder& parts) override;
    void built() override;

private:
    enum class Corners { Round, Square };

    void startLoading();
    void finishLoading(const TexturePtr& texture, Corners corners);

    Part<UISprite> picHolder;
    std::shared_ptr<Image> image;
    QSizeF pictureSize;
    Lifetime loading;
};

/// The avatar of the top bar and of the profile.
using UIAvatarLobby = UIAvatar;

} // namespace vx
