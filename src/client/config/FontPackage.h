#pragma once

#include <QStringList>

#include <map>
#include <optional>

namespace vx {

/// The fonts of one language: for each font name, the families to try in order. docs/assets.md has the file's format.
class FontPackage {
public:
    /// Makes the file's faces usable. None for a damaged file.
    static std::optional<FontPackage> load(const QByteArray& file);

    /// What stands in while a language has no package: the device's own families, with Chinese characters in the form
    /// of a region ("SC", "JP", "KR").
    static FontPackage ofDevice(const QString& hanRegion);

    /// Defines the font names. Some are shared by all packages, so this is done again at each change of language.
    void apply() const;

private:
    std::map<QString, QStringList> familiesByName;
};

} // namespace vx
