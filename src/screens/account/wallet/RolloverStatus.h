#pragma once

#include "engine/layout/UIImage.h"
#include "engine/layout/UILabel.h"

namespace vx {

/// The icon of a bonus's status.
class UIBonusWalletButton : public UIImageClip {
public:
    static constexpr QLatin1String CLAIM{"CLAIM"};
    static constexpr QLatin1String OPEN{"OPEN"};
    static constexpr QLatin1String CLOSE{"CLOSE"};
    static constexpr QLatin1String EXPIRED{"EXPIRED"};

    using UIImageClip::UIImageClip;

    const QString& Status() const { return status; }
    /// A status that the client does not know has no icon.
    void setStatus(const QString& newStatus);

private:
    QString status;
};

/// The tooltip that tells why a bonus cannot be claimed.
class UIClaimPopupButton : public UIHolder {
public:
    using UIHolder::UIHolder;

    void Refresh(const QString& status);

private:
    void declareParts(PartBinder& parts) override;

    Part<UILabel> readyToClaimLabel;
};

} // namespace vx
