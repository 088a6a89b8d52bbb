#include "client/config/Language.h"

#include "client/config/GameSetting.h"
#include "engine/base/Debug.h"
#include "engine/base/Globalization.h"
#include "engine/base/Guard.h"
#include "engine/base/Numbers.h"
#include "engine/base/Runtime.h"
#include "engine/base/Text.h"
#include "engine/base/Utils.h"
#include "engine/net/DataLoader.h"

#include <array>

namespace vx {
namespace {

struct Codes {
    const char* code;
    const char* folder;
    const char* mobilePage;
    const char* memberSite;
    /// The regional form of the Chinese characters that readers of the language expect.
    const char* hanRegion;
};

constexpr std::array<Codes, Language::LANGUAGE_COUNT> LANGUAGES{{
    {"en", "en_US", "en-us", "en", "SC"},
    {"id", "id_ID", "id-id", "id", "SC"},
    {"km", "km_KH", "km-kh", "kh", "SC"},
    {"ko", "ko_KR", "ko-kr", "kr", "KR"},
    {"th", "th_TH", "th-th", "th", "SC"},
    {"vi", "vi_VN", "vi-vn", "vn", "SC"},
    {"zh", "zh_CN", "zh-cn", "cs", "SC"},
    {"ja", "ja_JP", "ja-jp", "jp", "JP"},
}};

constexpr std::array<std::pair<const char*, LangId>, 16> IDS_BY_CODE{{
    {"en", LangId::en},
    {"id", LangId::id},
    {"km", LangId::km},
    {"kh", LangId::km},
    {"ko", LangId::ko},
    {"kr", LangId::ko},
    {"th", LangId::th},
    {"vi", LangId::vi},
    {"vn", LangId::vi},
    {"zh", LangId::zh},
    {"cn", LangId::zh},
    {"ja", LangId::ja},
    {"jp", LangId::ja},
    {"bm", LangId::bm},
    {"my", LangId::bm},
    {"aud", LangId::aud},
}};

const Codes& codesOf(LangId id) {
    const auto index = static_cast<size_t>(id);
    return LANGUAGES.at(index < LANGUAGES.size() ? index : static_cast<size_t>(LangId::zh));
}

/// What stands before the last item of a list; none where the list's own separator does.
QString lastListJoinOf(LangId id) {
    switch (id) {
    case LangId::en:
        return QStringLiteral(" and ");
    case LangId::id:
        return QStringLiteral(" dan ");
    case LangId::km:
        return QStringLiteral(" និង ");
    case LangId::th:
        return QStringLiteral(" และ");
    case LangId::vi:
        return QStringLiteral(" và ");
    default:
        return {};
    }
}

QString versioned(const QString& path) {
    return path + "?v=" + GameSetting::Obj().VersionStr();
}

} // namespace

Language& Language::Obj() {
    return Runtime::get<Language>();
}

void Language::setLangId(LangId id) {
    Obj().current = id;
    Obj().applyFonts();
}

LangId Language::getLangIdByLangStr(const QString& code) {
    for (const auto& [knownCode, id] : IDS_BY_CODE) {
        if (code == QLatin1String(knownCode))
            return id;
    }
    return LangId::zh;
}

QString Language::getLangStrByLangId(LangId id) {
    return codesOf(id).code;
}

std::optional<QString> Language::identifyLanguage(const QString& text) {
    const QString code = textBefore(textBefore(text, "-"), "_").toLower();
    for (const auto& [knownCode, id] : IDS_BY_CODE) {
        if (code == QLatin1String(knownCode) && static_cast<size_t>(id) < LANGUAGES.size())
            return getLangStrByLangId(id);
    }
    return std::nullopt;
}

QString Language::firstOwnLanguage(const QStringList& userLanguages) {
    for (const QString& each : userLanguages) {
        const QString code = textBefore(textBefore(each, "-"), "_").toLower();
        for (int id = 0; id < LANGUAGE_COUNT; ++id) {
            if (code == getLangStrByLangId(LangId(id)))
                return code;
        }
    }
    return getLangStrByLangId(LangId::en);
}

QString Language::MobileLangStr() {
    return codesOf(langId()).mobilePage;
}

QString Language::MembersiteLangStr() {
    return codesOf(langId()).memberSite;
}

QString Language::VX_MAIN_MEDIUM() {
    return "VX-Main-Medium-" + getLangStrByLangId(langId());
}

QString Language::VX_NIUNIU() {
    return langId() == LangId::km ? VX_NATIVEFONT : "VX-NiuNiu-" + getLangStrByLangId(langId());
}

QString Language::VX_MAHJONG() {
    return "VX-Mahjong-" + getLangStrByLangId(langId());
}

void Language::setLang(LangId id, Lifetime& lifetime, std::function<void()> onComplete) {
    current = id;
    switching = true;
    pending = {lifetime, std::move(onComplete)};
    if (texts.contains(id))
        complete();
    else
        loadTexts(id);
}

QString Language::text(const QString& key, LetterCase letterCase) const {
    const auto table = texts.find(current);
    if (key.isEmpty() || table == texts.end())
        return {};
    const QString found = table->second.value(replaceFirst(key.toLower(), QStringLiteral(" "), {}));
    return letterCase == LetterCase::Upper ? found.toUpper() : found;
}

QString Language::textOrKey(const QString& key) const {
    const QString found = text(key);
    return found.isEmpty() ? key : found;
}

QString Language::label(const QString& key, LetterCase letterCase) const {
    return labelled(text(key, letterCase));
}

QString Language::labelled(const QString& word) const {
    return word + (writesFullWidth() ? QStringLiteral("：") : QStringLiteral(": "));
}

QString Language::withId(const QString& name, const QString& id) const {
    return fillPlaceholders(text("withid"), {{"name", name}, {"id", id}});
}

QString Language::bracketed(const QString& word) const {
    return writesFullWidth() ? "（" + word + "）" : " (" + word + ')';
}

QString Language::aside(const QString& word) const {
    if (writesFullWidth())
        return "【" + word + "】";
    // Inside a sentence a common noun starts in small letters; a word such as "VIP" stays as it is.
    const bool capitalised = word.size() > 1 && word[0].isUpper() && word[1].isLower();
    return " (" + (capitalised ? word[0].toLower() + word.mid(1) : word) + ')';
}

QString Language::counted(const QString& key, double count) const {
    const QString one = count == 1 && writesOneApart() ? text(key + ".one") : QString();
    return fillPlaceholder(one.isEmpty() ? text(key) : one, "count", Globalization::formatCount(count));
}

QString Language::list(const QStringList& items) const {
    QStringList written = items;
    written.removeAll(QString());
    // Thai separates with blanks, which its items hold too, and writes "and" against the last item.
    const QString separator = writesFullWidth()       ? QStringLiteral("、")
                              : current == LangId::th ? QStringLiteral(" ")
                                                      : QStringLiteral(", ");
    const QString last = written.size() > 1 ? written.takeLast() : QString();
    const QString lastJoin = lastListJoinOf(current);
    return written.join(separator) + (last.isEmpty() ? QString() : (lastJoin.isEmpty() ? separator : lastJoin) + last);
}

QString Language::clauses(const QStringList& items) const {
    // Thai ends a clause with a blank.
    const QString separator = writesFullWidth()       ? QStringLiteral("；")
                              : current == LangId::th ? QStringLiteral(" ")
                                                      : QStringLiteral("; ");
    return items.join(separator);
}

void Language::setTexts(LangId id, const QString& properties) {
    Texts table;
    for (const QString& line : properties.split(u'\n')) {
        if (!line.contains(u'='))
            continue;
        const QString key = Utils::trimWhitespace(textBefore(line, "="));
        if (Debug::DEBUG() && table.contains(key))
            throw Error("Duplicated language string: " + key);
        table.insert(key, Utils::trimWhitespace(textAfter(line, "=")).replace("\\n", "\n"));
    }
    texts[id] = std::move(table);
}

void Language::loadTexts(LangId id) {
    const QString address = versioned(QString("locale/%1/lang.properties").arg(codesOf(id).folder));
    DataLoader::load({address, ResponseType::Text}, loading, [this, id, address](const DataLoaderResponse& response) {
        if (response.failed()) {
            Debug::report("Warning: Cannot load locale at " + address);
            complete();
            return;
        }
        setTexts(id, response.text);
        loadFonts(id);
    });
}

void Language::loadFonts(LangId id) {
    const QString address = versioned(QString("assets/fonts/%1.fonts").arg(codesOf(id).folder));
    DataLoader::load({address, ResponseType::Movie}, loading, [this, id, address](const DataLoaderResponse& response) {
        if (auto package = FontPackage::load(response.bytes))
            fonts.insert_or_assign(id, std::move(*package));
        else
            Debug::log("Warning: Cannot load the fonts at " + address + "; the device font is used instead");
        complete();
    });
}

void Language::applyFonts() const {
    if (const auto package = fonts.find(current); package != fonts.end())
        package->second.apply();
    else
        FontPackage::ofDevice(codesOf(current).hanRegion).apply();
}

void Language::complete() {
    // An event of its own, or the loader would take a failure of the callback for one of the load and answer again.
    guarded([this] {
        applyFonts();
        loadFontCompleted = true;
        switching = false;
        pending();
        loaded();
    });
}

} // namespace vx
