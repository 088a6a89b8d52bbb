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

    /// An animation whose frames are numbered files in a folder.
    struct LooseFrames {
        const char* folder;
        const char* prefix;
        int first;
        int last;

        QString pathOf(const QString& name) const { return QString(folder) + u'/' + name + ".png"; }
        QStringList paths() const;
    };

    /// The pictures of a full-screen result. All lie in the folder of its sparks.
    struct ResultArt {
        LooseFrames sparks;
        const char* background;
        const char* chineseTitle;
        const char* title;

        QString pathOf(const QString& name) const { return sparks.pathOf(name); }
        QStringList paths() const;
    };

    static constexpr ResultArt WIN_WITH_NIUNIU{
        {"youWinNiuniuAnimation", "win bull2 stars_", 9, 71}, "win-bull2-bg", "win-bull2-cn", "win-bull2-en"};
    static constexpr ResultArt WIN{{"youWinNormalAnimation", "win stars_", 9, 46}, "win-bg", "win-cn", "win-en"};
    static constexpr ResultArt LOSS{{"youLoseAnimation", "swirl_", 15, 58}, "lose-bg", "lose-text-cn", "lose-text-en"};
    static constexpr LooseFrames SPARKS_OVER_NIUNIU{"bull2SparkFrontClip", "Comp-2_", 35, 64};
    static constexpr LooseFrames SPARKS_BEHIND_NIUNIU{"bull2SparkBackClip", "Comp-2_", 9, 46};

    static inline const QString mainAssetPath = QStringLiteral("assets/x2/");
    static inline const QString soundAssetPath = QStringLiteral("assets/audio/");

    static std::vector<LayoutFile> getLayoutNames();
    static QStringList getAtlasNames();
    /// The loose frames of the Niuniu table's animations, as paths below `mainAssetPath`.
    static QStringList getTextureNames();
    static QStringList getSoundNames();
};

} // namespace vx
