#pragma once

#include "client/config/FontPackage.h"
#include "engine/base/Callback.h"
#include "engine/base/Signal.h"

#include <QHash>
#include <QStringList>

#include <map>

namespace vx {

/// The eight languages, and two further ids that only stand for country flags. The numbers index the flags' frames.
enum class LangId { en, id, km, ko, th, vi, zh, ja, bm, aud };

enum class LetterCase { AsWritten, Upper };

/// The player's language: its texts, its fonts and its codes. Callers fill a text's `{name}` placeholders themselves.
class Language {
public:
    using Texts = QHash<QString, QString>;

    static constexpr int LANGUAGE_COUNT = 8;

    static Language& Obj();

    static LangId langId() { return Obj().current; }
    /// Chooses the language of the loading screen, before anything can be loaded.
    static void setLangId(LangId id);

    /// Also reads country codes such as "kr" and "cn", and those of the two flags. Any other text gives Chinese, so
    /// a language that comes from outside is first checked by `identifyLanguage`.
    static LangId getLangIdByLangStr(const QString& code);
    static QString getLangStrByLangId(LangId id);
    /// The one of the eight codes that a text such as "en_GB", "EN" or "kr" names; none for any other text, the
    /// codes of the two flags included.
    static std::optional<QString> identifyLanguage(const QString& text);
    /// The code of the first of a user's languages, such as "de-DE" or "ja_JP", that the client has; English when it
    /// has none of them.
    static QString firstOwnLanguage(const QStringList& userLanguages);

    /// The current language's codes on the operator's mobile pages ("zh-cn") and member site ("cs").
    static QString MobileLangStr();
    static QString MembersiteLangStr();

    // The names of the current language's fonts. The empty name is the device's font.
    static QString VX_MAIN_MEDIUM();
    static QString VX_NIUNIU();
    static QString VX_MAHJONG();
    static inline const QString VX_NATIVEFONT;

    /// One of the loading screen's texts, which are built in; the empty text for any other key.
    static QString getPreloaderText(const QString& key, LangId id = langId());

    /// Switches the language. `onComplete` runs when its texts and fonts are loaded or have failed to load, which is
    /// within the call for a language that was loaded before. A later switch takes the place of its callback.
    void setLang(LangId id, Lifetime& lifetime, std::function<void()> onComplete);
    bool LoadFontCompleted() const { return loadFontCompleted; }
    /// Whether the language last chosen has completed loading, as the first one has.
    bool settled() const { return loadFontCompleted && !switching; }
    /// After the callback of each `setLang`.
    Signal<> loaded;

    /// The text of a key, which is looked up in lower case and without its first space; the empty text when there is
    /// none.
    QString text(const QString& key, LetterCase letterCase = LetterCase::AsWritten) const;
    /// The same, but the key itself where there is no text.
    QString textOrKey(const QString& key) const;
    /// The text of a key as it stands before a value: "Rake: ", and in Chinese and Japanese "抽水：".
    QString label(const QString& key, LetterCase letterCase = LetterCase::AsWritten) const;
    /// Any word, such as a speaker's name, as it stands before a value: "Ann: ", "Ann：".
    QString labelled(const QString& word) const;
    /// A name with its number after it: "Lantern Cup (ID: 1)", "元宵杯（ID：1）".
    QString withId(const QString& name, const QString& id) const;
    /// A word in brackets as it stands after a name or a heading: "Dewi (B)", "Amount (RMB)", "金额（RMB）".
    QString bracketed(const QString& word) const;
    /// A word in brackets as it stands inside a sentence, after a value: " (cash wallet)", and in Chinese and Japanese
    /// "【现金钱包】".
    QString aside(const QString& word) const;
    /// The text of a count, with its `{count}` filled: "1 ticket", "5,700 chips", "ตั๋ว 2 ใบ". A language that writes
    /// one of a thing apart has the form `key.one` for it.
    QString counted(const QString& key, double count) const;
    /// The items that are not empty, as the language writes a short list: "100 FPP and 2 tickets", "100 积分、2张门票",
    /// "100 FPP และตั๋ว 2 ใบ".
    QString list(const QStringList& items) const;
    /// Facts of one line, each complete in itself: "Min. bet: ¥ 2.00; Min. buy-in: ¥ 30.00",
    /// "底注：¥ 2.00；最低带入：…".
    QString clauses(const QStringList& items) const;

    /// Takes the content of a `lang.properties` as a language's texts. With the debug switch on, it throws for a key
    /// that occurs twice.
    void setTexts(LangId id, const QString& properties);

private:
    /// Chinese and Japanese set their punctuation in full width, with no blank after it.
    bool writesFullWidth() const { return current == LangId::zh || current == LangId::ja; }
    /// Of the eight, only English gives one thing a form of its own ("1 ticket", "0 tickets", "1.5 tickets").
    bool writesOneApart() const { return current == LangId::en; }

    void loadTexts(LangId id);
    void loadFonts(LangId id);
    void applyFonts() const;
    void complete();

    LangId current = LangId::en;
    std::map<LangId, Texts> texts;
    std::map<LangId, FontPackage> fonts;
    Callback<> pending;
    bool loadFontCompleted = false;
    bool switching = false;
    Lifetime loading;
};

} // namespace vx
