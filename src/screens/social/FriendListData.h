#pragma once

#include "screens/social/SocialProfile.h"

#include <map>
#include <vector>

namespace vx {

/// A list of friends. Adding only appends or updates in place, so an invitation can name its friends by position.
class FriendListData : public IData {
public:
    /// Replaces the list by the users in the response's `data`.
    bool loadFrom(const Json& response) override;
    void addProfileFromFriendsData(SocialType socialType, const Json& users);
    /// Each entry holds a `user` and a `score`.
    void addProfileFromScoresData(SocialType socialType, const Json& scores);

    const std::vector<SocialProfile>& items() const { return profiles; }
    /// -1 for a friend who is not listed.
    int getIndexByPlayerId(const QString& id, SocialType socialType) const;

    /// Ignores a friend who is not listed.
    void setHighScore(const QString& playerId, SocialType socialType, unsigned newHighScore);
    /// 0 for a friend who is not listed.
    unsigned getExistingHighScore(const QString& playerId, SocialType socialType) const;

private:
    /// Null for a user without an id.
    SocialProfile* addProfile(SocialType socialType, const Json& user);

    std::vector<SocialProfile> profiles;
    std::map<std::pair<SocialType, QString>, int> positions;
};

} // namespace vx
