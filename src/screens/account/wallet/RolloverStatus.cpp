/*
 * Turns a bonus's status string into an icon and a tooltip text.
 */
#include "screens/account/wallet/RolloverStatus.h"

#include "client/config/Language.h"

namespace vx {

void UIBonusWalletButton::setStatus(const QString& newStatus) {
    status = newStatus;
    // The order of this list must match the frames of the clip: CLAIM gives 0 and EXPIRED 3. An
    // unknown status gives -1, which hides the icon and skips the jump.
    const auto frame = int(QStringList{CLAIM, OPEN, CLOSE, EXPIRED}.indexOf(status));
    setVisible(frame >= 0);
    if (visible())
        jumpToFrame(frame);
}

void UIClaimPopupButton::declareParts(PartBinder& parts) {
    parts.show<UIImage>("claimPopupBg");
    parts.bind("readyToClaimLabel", readyToClaimLabel);
}

void UIClaimPopupButton::Refresh(const QString& status) {
    static const QHash<QString, QString> textKeys{{UIBonusWalletButton::OPEN, "bonuswalletopen"},
                                                  {UIBonusWalletButton::CLOSE, "bonuswalletclaimed"},
                                                  {UIBonusWalletButton::EXPIRED, "bonuswalletexpired"}};
    // CLAIM has no entry, so it clears the label just as an unknown status does.
    readyToClaimLabel->setText(textKeys.contains(status) ? Language::Obj().text(textKeys[status]) : QString());
}

} // namespace vx
