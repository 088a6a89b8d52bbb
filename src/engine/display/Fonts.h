#pragma once

#include <QByteArray>
#include <QFont>
#include <QHash>
#include <QStringList>

namespace vx {

/// The faces behind one font name.
struct FontStack {
    QStringList families; ///< In fallback order: each character comes from the first family that has it.
    QFont::Weight weight = QFont::Normal;
    QFont::Weight boldWeight = QFont::DemiBold;
};

/// Maps the font names that views use to real families. The empty name is the device's font, which also stands in
/// for every name that nobody defined.
class Fonts {
public:
    static Fonts& Obj();

    /// Makes the faces of a font file usable and gives their families; none for a damaged file.
    static QStringList load(const QByteArray& file);

    /// Defines or redefines a name. Define the empty name to give the device's font a language's fallback order.
    void define(const QString& name, FontStack stack);
    bool has(const QString& name) const { return stacks.contains(name); }

    /// The font of a name, unhinted so that it scales evenly, and without a size.
    QFont font(const QString& name, bool bold) const;

    /// Rises with each definition, so that text laid out before can tell that it is stale.
    int revision() const { return revision_; }

private:
    QHash<QString, FontStack> stacks;
    int revision_ = 0;
};

} // namespace vx
