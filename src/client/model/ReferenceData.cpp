/*
 * Holds what the server sends for later lookups: VIP levels, its clock and translated names. The
 * clock is one stored reading plus the time elapsed since, so the reading and its stamp have to
 * change together. Names go through a dictionary that gives back what it does not know, so a
 * caller gets a usable name either way.
 */
#include "client/model/ReferenceData.h"

#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/base/ISO8601Util.h"
#include "engine/base/Runtime.h"

namespace vx {

namespace {

// "Gold Level" is looked up as "goldlevel". Where the language table has no text for it, the
// server's own spelling is kept.
QString levelNameFor(const QString& serverName) {
    QString key = serverName.toLower();
    key.removeIf([](QChar character) { return character.isSpace(); });
    const QString known = Language::Obj().text(key);
    return known.isEmpty() ? serverName : known;
}

// Used both for storing and for looking up; the two have to normalise alike, or entries would not
// be found.
QString dictionaryKey(const QString& name) {
    return name.trimmed().toLower();
}

} // namespace

bool VipLevelData::loadFrom(const Json& data) {
    id = data["id"].integer();
    levelName = levelNameFor(data["levelName"].text());
    monthlyYearly = data["monthlyYearly"].text();
    requiredPoint = data["requiredPoint"].number(0);
    retentionPoint = data["retentionPoint"].number(0);
    return true;
}

ServerTime ServerTime::of(const Json& date) {
    // The same text is parsed twice: once as an instant for countdowns, once for the time of day
    // to show.
    return {instantOf(date), ISO8601Util::parseDateTimeString(dateTextOf(date), false)};
}

bool SystemConfigData::loadFrom(const Json& data) {
    defaultCurrency = data["defaultCurrency"].text();
    fppStoreImageUrlPrefix = data["fppStoreImageUrlPrefix"].text();
    setServerTime(ServerTime::of(data["serverTime"]));
    maxBetTimeInFastTable = data["maxBetTimeInFastTable"].integer(5);
    loadEach(vipLevels, data.required("vipLevels", "SystemConfig"));
    return true;
}

void SystemConfigData::setServerTime(const ServerTime& time) {
    if (!time.isValid())
        return;
    serverTime = time;
    // Ties the reading to this moment; all later times are counted from here.
    stamp = Clock::Obj().elapsed();
}

qint64 SystemConfigData::sinceClockWasSet() const {
    return (Clock::Obj().elapsed() - stamp).count();
}

QString SystemConfigData::getCurrentServerTimeStr() const {
    if (!serverTime.isValid())
        return {};
    // Advances the wall clock rather than the instant, so the player sees the server's time of day
    // whatever the local time zone.
    return ISO8601Util::formatExtendedTime(serverTime.wallClock.addMSecs(sinceClockWasSet()));
}

qint64 SystemConfigData::getCurrentCountdownTimestamp(const QDateTime& endDate) const {
    if (!serverTime.isValid() || !endDate.isValid())
        return 0;
    // With a reading of 10:00:00, an end at 10:01:00 and 15 seconds gone by, this is 60000 - 15000
    // = 45000.
    return std::max<qint64>(serverTime.instant.msecsTo(endDate) - sinceClockWasSet(), 0);
}

// The pointer leads into `vipLevels`, so it must not be kept across a load, which refills that
// list.
const VipLevelData* SystemConfigData::getVipLevel(int levelId) const {
    const auto level = std::ranges::find(vipLevels, levelId, &VipLevelData::id);
    return level == vipLevels.end() ? nullptr : &*level;
}

double SystemConfigData::getNextLevelRequiredPoint(int currentLevelId) const {
    const VipLevelData* current = getVipLevel(currentLevelId);
    // An unknown level counts as 0 points, so the search finds the lowest requirement above 0.
    const double reached = current ? current->requiredPoint : 0;
    double next = 0;
    for (const VipLevelData& level : vipLevels) {
        // Here 0 in `next` means none found yet. With levels at 0, 100 and 500 points and the
        // player on the one at 100, only 500 qualifies. The id test keeps the current level from
        // being its own next one, as >= would otherwise allow.
        if (level.id != currentLevelId && level.requiredPoint >= reached)
            next = next == 0 ? level.requiredPoint : std::min(next, level.requiredPoint);
    }
    return next;
}

bool GameNameDictionaryRecordData::loadFrom(const Json& data) {
    enName = data["enName"].text();
    xxName = data["xxName"].text();
    return true;
}

bool GameNameDictionaryData::loadFrom(const Json& data) {
    language = data["language"].text();
    // Read into a separate list first, so an entry that throws leaves the old translations in
    // place.
    std::vector<GameNameDictionaryRecordData> entries;
    loadEach(entries, data["items"]);
    items.clear();
    // When two names have the same key, the later entry wins.
    for (const GameNameDictionaryRecordData& entry : entries)
        items.insert(dictionaryKey(entry.enName), entry.xxName);
    return true;
}

QString GameNameDictionaryData::translate(const QString& name) const {
    // An unknown name comes back exactly as given, with its spaces and capitals.
    return items.value(dictionaryKey(name), name);
}

ReferenceData& ReferenceData::Obj() {
    return Runtime::get<ReferenceData>();
}

QString ReferenceData::getFppStoreImageUrl(int itemId) const {
    if (!systemConfig)
        return {};
    return systemConfig->fppStoreImageUrlPrefix + '/' + numberText(itemId) +
           ".png?v=" + GameSetting::Obj().VersionStr();
}

QString translatedName(const Json& name, const QString& fallback) {
    // The fallback is returned as it is, without a look in the dictionary.
    return name.exists() ? ReferenceData::Obj().TranslateTableName(name.text()) : fallback;
}

} // namespace vx
