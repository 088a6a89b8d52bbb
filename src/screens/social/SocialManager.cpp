/*
 * Creates the social platforms on offer, connects them and merges what they tell about the player
 * into one profile. Initialise makes platforms from the registered factories, so these must be
 * offered first. Player data comes in through RefreshPlayerData, where the rank of the platform
 * decides whose name and id win, and a better score is passed on to the Facebook platform. Events
 * take a separate path, through raise.
 */
#include "screens/social/SocialManager.h"

#include "client/session/Main.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

int rankOf(SocialType type) {
    switch (type) {
    case SocialType::FACEBOOK:
        return 3;
    case SocialType::GAME_CENTER:
        return 2;
    case SocialType::GOOGLE_PLUS:
        return 1;
    default:
        return 0;
    }
}

} // namespace

SocialManager& SocialManager::Obj() {
    return Runtime::get<SocialManager>();
}

int SocialManager::CompareSocial(SocialType type1, SocialType type2) {
    if (type1 == type2)
        return 0;
    // Different types that share a rank give -1 in either order, as TWITTER and UNKNOWN do, so the
    // result is no ordering to sort by.
    return rankOf(type1) > rankOf(type2) ? 1 : -1;
}

QString SocialManager::GetPictureURLFromID(SocialType type, const QString& playerId, int width, int height) {
    if (type != SocialType::FACEBOOK && type != SocialType::UNKNOWN)
        return {};
    return Main::getFbProfilePicURL(playerId, width, height);
}

void SocialManager::Initialise() {
    CSocialBase* const network = InitialiseSocialPlatform(SocialType::FACEBOOK);
    // Facebook is connected here only if it is authenticated already, while the other platform
    // below is connected in any case.
    if (network && network->Authenticated())
        network->Connect(false);

    CSocialBase* other = InitialiseSocialPlatform(SocialType::GAME_CENTER);
    // The UNKNOWN platform is a fallback for when neither of the other two is available.
    if (!network && !other)
        other = InitialiseSocialPlatform(SocialType::UNKNOWN);
    if (other)
        other->Connect(false);
}

CSocialBase* SocialManager::InitialiseSocialPlatform(SocialType type) {
    // A platform is made once: a second call finds it in the map and skips both the factory and
    // its Initialise. It is in the map before its Initialise runs, so GetSocialPlatform can
    // already find it from there.
    if (!platforms.contains(type) && factories.contains(type))
        platforms.emplace(type, factories.at(type)()).first->second->Initialise();
    return GetSocialPlatform(type);
}

CSocialBase* SocialManager::GetSocialPlatform(SocialType type) const {
    const auto found = platforms.find(type);
    return found == platforms.end() ? nullptr : found->second.get();
}

bool SocialManager::RefreshPlayerData(SocialPlayerData& data) {
    if (!data.socialType || !data.playerId)
        return false;
    if (!data.pictureBitmapData.isNull())
        data.pictureTexture = Texture::fromImage(data.pictureBitmapData);

    SocialProfile& profile = currentPlayerProfile;
    // A fresh profile is UNKNOWN with rank 0, so Facebook's data with rank 3 gives -1 and leads.
    // Game Center's data arriving after that compares 3 with 2 and gives 1, so it does not lead.
    const int standing = CompareSocial(profile.socialType, *data.socialType);
    // The same platform with another id means another player, whose details must not mix with the
    // old ones.
    if (standing == 0 && profile.id != *data.playerId) {
        replacePlayer(data);
        return true;
    }

    // A platform of lower rank only fills the gaps.
    const bool leads = standing <= 0;
    if (leads) {
        profile.socialType = *data.socialType;
        profile.id = *data.playerId;
    }
    const auto merge = [leads](QString& known, const QString& told) {
        if (!told.isEmpty() && (leads || known.isEmpty()))
            known = told;
    };
    merge(profile.name, data.name);
    merge(profile.email, data.email);
    profile.pictureUrl = data.pictureURL;
    cachedRankInFriendList = data.rankInFriendList.value_or(cachedRankInFriendList);
    UpdateScoreIfHigher(data.highestScore.value_or(0));
    return true;
}

void SocialManager::replacePlayer(const SocialPlayerData& data) {
    currentPlayerProfile.id = data.playerId.value();
    currentPlayerProfile.name = data.name;
    currentPlayerProfile.email = data.email;
    currentPlayerProfile.pictureUrl = data.pictureURL;
    // Set directly and not through UpdateScoreIfHigher, since the new player's score may be lower
    // than the old one's.
    currentPlayerProfile.highScore = unsigned(std::max(0, data.highestScore.value_or(0)));
    cachedRankInFriendList = 0;
}

bool SocialManager::UpdateScoreIfHigher(int newScore) {
    // Compares by value across signed and unsigned; with a plain comparison -1 would turn into a
    // huge number and pass as higher. Past this test newScore is above zero, so the conversion
    // below is exact.
    if (std::cmp_less_equal(newScore, currentPlayerProfile.highScore))
        return false;
    currentPlayerProfile.highScore = unsigned(newScore);
    if (CSocialBase* platform = facebook())
        platform->UpdateHighScoreForCurrentPlayer();
    return true;
}

void SocialManager::SendInvitationToNewFBFriends(const QStringList& tokens) {
    if (tokens.isEmpty())
        Main::Obj().ShowAlert("No friends selected",
                              "To select friends, please tap on their names, or click 'Select All' button");
    else if (CSocialBase* platform = facebook())
        platform->SendFriendInvite(tokens);
}

void SocialManager::raise(const SocialEvent& event) {
    Main::Obj().OnSocialCallback(event);
    eventRaised(event);
}

} // namespace vx
