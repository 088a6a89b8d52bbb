#pragma once

#include "engine/base/IData.h"
#include "engine/base/Json.h"

namespace vx {

enum class SocialType { FACEBOOK = 0, GAME_CENTER = 1, GOOGLE_PLUS = 2, TWITTER = 10, UNKNOWN = 255 };

/// A friend, or the player, as a social platform knows them.
class SocialProfile : public IData {
public:
    /// Reads a user object of the social network, which does not tell the `socialType`.
    bool loadFrom(const Json& user) override;

    /// What the time of a friend's last invitation is kept under. It stays as it was when it was first asked for.
    const QString& UniqueKey() const;

    QString id;
    SocialType socialType = SocialType::UNKNOWN;
    QString name;
    QString email;
    QString pictureUrl;
    unsigned highScore = 0;
    double balance = 0;

private:
    mutable QString uniqueKey;
};

} // namespace vx
