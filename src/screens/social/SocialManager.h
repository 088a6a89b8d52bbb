#pragma once

#include "engine/base/Signal.h"
#include "engine/display/Texture.h"
#include "screens/social/CSocialBase.h"
#include "screens/social/SocialEvent.h"

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace vx {

/// What one platform knows of the connected player.
struct SocialPlayerData {
    std::optional<SocialType> socialType{};
    std::optional<QString> playerId{};
    QString name{};
    QString email{};
    QString pictureURL{};
    std::optional<int> highestScore{};
    std::optional<int> rankInFriendList{};
    QImage pictureBitmapData{};
    /// Made from the bitmap by `SocialManager::RefreshPlayerData`.
    TexturePtr pictureTexture{};
};

/// The registry of social platforms, and the player's profile as merged from all of them. The client carries no
/// platform, so the registry stays empty unless one is offered before the start.
class SocialManager {
public:
    using PlatformFactory = std::function<std::unique_ptr<CSocialBase>()>;

    static constexpr int MAXIMUM_FRIENDS_INVITE = 50;
    static constexpr double MIN_HOUR_DELAY_TO_NEXT_INVITE = 12;

    static SocialManager& Obj();
    /// The one platform that has gifts and invitations. Null unless it is registered.
    static CSocialBase* facebook() { return Obj().GetSocialPlatform(SocialType::FACEBOOK); }

    /// 1 when the first ranks above the second, 0 when they are the same, and else -1.
    static int CompareSocial(SocialType type1, SocialType type2);
    /// Empty for a platform whose pictures have no address.
    static QString GetPictureURLFromID(SocialType type, const QString& playerId, int width = 50, int height = 50);

    void offerPlatform(SocialType type, PlatformFactory factory) { factories[type] = std::move(factory); }
    /// Registers the platforms on offer, and connects them without asking the player.
    void Initialise();
    CSocialBase* GetSocialPlatform(SocialType type) const;

    /// Merges the data into `currentPlayerProfile`. False when it lacks the platform or the player's id.
    bool RefreshPlayerData(SocialPlayerData& data);
    bool UpdateScoreIfHigher(int newScore);
    void SendInvitationToNewFBFriends(const QStringList& tokens);

    /// Tells the app object, and then the listeners of `eventRaised`.
    void raise(const SocialEvent& event);
    Signal<SocialEvent> eventRaised;

    SocialProfile currentPlayerProfile;
    int cachedRankInFriendList = 0;

private:
    CSocialBase* InitialiseSocialPlatform(SocialType type);
    void replacePlayer(const SocialPlayerData& data);

    std::map<SocialType, PlatformFactory> factories;
    std::map<SocialType, std::unique_ptr<CSocialBase>> platforms;
};

} // namespace vx
