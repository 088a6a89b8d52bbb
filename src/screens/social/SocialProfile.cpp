#include "screens/social/SocialProfile.h"

#include "engine/base/Crypto.h"
#include "engine/base/Numbers.h"

namespace vx {

bool SocialProfile::loadFrom(const Json& user) {
    id = user["id"].text();
    name = user["name"].text();
    email = user["email"].text();
    pictureUrl = user["picture"]["data"]["url"].text();
    return true;
}

const QString& SocialProfile::UniqueKey() const {
    if (uniqueKey.isEmpty()) {
        // The id of a friend who does not play yet is only a token for one invitation, so the picture comes first.
        const QString mark = pictureUrl.isEmpty() ? numberText(int(socialType)) + '_' + id : pictureUrl;
        uniqueKey = md5Hex(QString(mark + '_' + name).toUtf8());
    }
    return uniqueKey;
}

} // namespace vx
