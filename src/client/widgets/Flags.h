#pragma once

#include "engine/layout/UISprite.h"

namespace vx {

namespace FlagManagement {

inline constexpr QLatin1String NO_FLAG("empty");

/// The flag code of a player, told by the currency and, for dollars, by the country.
QString GetFlag(const QString& currency, const QString& countryCode);

} // namespace FlagManagement

/// Shows the flag of a language id.
class UICountryButton : public UISpriteClip {
public:
    /// It has a layout of its own, whatever settings it is given.
    explicit UICountryButton(const UISettings& ignored = {});

    int langId() const { return langId_; }
    /// An id without a flag leaves the flag as it was.
    void setLangId(int id);

    /// Shows the flag of a player with this currency and country, or hides itself when there is none.
    void showFlagOf(const QString& currency, const QString& countryCode);

private:
    int langId_ = 0;
};

} // namespace vx
