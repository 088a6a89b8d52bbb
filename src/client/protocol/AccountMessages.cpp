/*
 * Reads the server's answers about store purchases and bonus wallet rollovers into plain records.
 * The answers signal their outcome in different ways: by a status text, by an error code or by the
 * mere presence of a balance. Rollover records also prepare their display texts while loading.
 */
#include "client/protocol/AccountMessages.h"

#include "client/config/GameSetting.h"
#include "client/model/ReferenceData.h"
#include "engine/base/Globalization.h"

namespace vx {

bool BuyFppStoreItemData::loadFrom(const Json& content) {
    hasContent = content.exists();
    status = content["status"].text();
    fppBalance = content["fppBalance"].number();
    return true;
}

bool BonusWalletRollOverRecord::loadFrom(const Json& data) {
    rolloverId = data["rolloverId"].integer();
    bonusFrom = translatedName(data["bonusFrom"]);
    bonusAmount = data["bonusAmount"].number(0);
    status = data["status"].text();
    createdTime = shownTime(data["createdTime"], "-");
    // Needs the status read above: a record in the CLAIM state shows a dash in place of its expiry
    // time.
    expireTime = status == CLAIM ? "-" : shownTime(data["expireTime"], "-");
    fppRequired = data["fppRequired"].number(0);
    fppCollected = data["fppCollected"].number(0);
    // Built from the two numbers just read, so 50 collected of 200 required shows as "50/200".
    fppInfo = numberText(fppCollected) + '/' + numberText(fppRequired);
    return true;
}

QString BonusWalletRollOverRecord::bonusAmountStr() const {
    return GameSetting::Obj().GameCurrencySymbol() + Globalization::formatCurrency(bonusAmount);
}

bool RefreshBonusWalletRolloverData::loadFrom(const Json& content) {
    hasContent = content.exists();
    errorCode = content["errorCode"].integer(-1);
    // The presence of the code decides, not its value. Returning here leaves the count and the
    // list as they were.
    if (content["errorCode"].exists())
        return false;
    totalCount = content["totalCount"].integer();
    loadEach(resultList, content["resultList"], RECORDS_A_PAGE);
    return true;
}

bool ClaimBonusWalletRolloverData::loadFrom(const Json& content) {
    // Success is judged by whether a balance came back, and its value is not read.
    succeeded = !content["bonusWalletBalance"].isAbsent();
    return true;
}

bool SupportBonusWalletRolloverData::loadFrom(const Json& content) {
    status = content["status"].text();
    return true;
}

} // namespace vx
