#pragma once

#include "screens/social/FBSocialRequests.h"

namespace vx {

class FbAuthenticateData;

/// The current login if it was made with the social network, else null.
const FbAuthenticateData* socialLogin();

/// Opens the network's dialog for an invitation, a gift or a request for one, or claims all received gifts from the
/// operator. It does nothing without a platform. An invitation also names its friends by their positions in the list of
/// invitable friends.
void SendRequestOrClaimGift(SocialForm form, const QStringList& friendIds, const QString& giftId,
                            const QStringList& invitedPositions = {});

/// Opens the friends form on the gifts that wait for the player, or else on the friends who have asked for one.
void ShowCollectGiftOrSendHelp(bool ifNotAvailableShowInviteForm = false);

} // namespace vx
