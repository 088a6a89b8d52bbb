/*
 * Stores friends in a vector, which fixes their order, beside a map from platform and id to vector
 * position, which finds them. Friend lists and score lists both go through addProfile, which keeps
 * the two in step; the score path then fills in the high score.
 */
#include "screens/social/FriendListData.h"

#include "screens/social/SocialManager.h"

namespace vx {

bool FriendListData::loadFrom(const Json& response) {
    profiles.clear();
    positions.clear();
    // Users loaded here are keyed under UNKNOWN, so a lookup under FACEBOOK gives -1 for them.
    addProfileFromFriendsData(SocialType::UNKNOWN, response["data"]);
    return response["data"].isArray();
}

void FriendListData::addProfileFromFriendsData(SocialType socialType, const Json& users) {
    for (const Json& user : users.items())
        addProfile(socialType, user);
}

void FriendListData::addProfileFromScoresData(SocialType socialType, const Json& scores) {
    for (const Json& entry : scores.items()) {
        SocialProfile* const profile = addProfile(socialType, entry["user"]);
        if (!profile)
            continue;
        // Clamping comes before the conversion, since -5 turned into an unsigned would be a score
        // of over four billion.
        profile->highScore = unsigned(std::max(0, entry["score"].integer()));
        if (profile->pictureUrl.isEmpty() && socialType == SocialType::FACEBOOK)
            profile->pictureUrl = SocialManager::GetPictureURLFromID(socialType, profile->id);
    }
}

SocialProfile* FriendListData::addProfile(SocialType socialType, const Json& user) {
    const QString id = user["id"].text();
    if (id.isEmpty())
        return nullptr;

    // The size before appending is the position of the new profile: with two listed, a third gets
    // 2. For a known key try_emplace changes nothing, and the profile at the old position is
    // overwritten.
    const auto [position, isNew] = positions.try_emplace({socialType, id}, int(profiles.size()));
    SocialProfile& profile = isNew ? profiles.emplace_back() : profiles[position->second];
    profile.loadFrom(user);
    profile.socialType = socialType;
    // Points into the vector, so the next append may leave it dangling; use it at once and do not
    // keep it.
    return &profile;
}

int FriendListData::getIndexByPlayerId(const QString& id, SocialType socialType) const {
    const auto found = positions.find({socialType, id});
    return found == positions.end() ? -1 : found->second;
}

void FriendListData::setHighScore(const QString& playerId, SocialType socialType, unsigned newHighScore) {
    if (const int index = getIndexByPlayerId(playerId, socialType); index >= 0)
        profiles[index].highScore = newHighScore;
}

unsigned FriendListData::getExistingHighScore(const QString& playerId, SocialType socialType) const {
    const int index = getIndexByPlayerId(playerId, socialType);
    return index < 0 ? 0 : profiles[index].highScore;
}

} // namespace vx
