#pragma once

#include <QStringList>

#include <vector>

namespace vx {

/// The lists of what the main asset set holds: the lobby's and the Niuniu table's files, and Solvarra's too in an
/// edition whose lobby enters that game.
class EmbeddedAssets {
public:
    struct LayoutFile {
        QString domain;
        QString file;
    };

    static inline const QString mainAssetPath = QStringLiteral("assets/x2/");
    static inline const QString soundAssetPath = QStringLiteral("assets/audio/");

    static std::vector<LayoutFile> getLayoutNames();
    static QStringList getAtlasNames();
    /// The loose frames of the Niuniu table's animations, as paths below `mainAssetPath`.
    static QStringList getTextureNames();
    static QStringList getSoundNames();
};

} // namespace vx
