#pragma once

#include "engine/layout/Layout.h"

#include <QSet>

namespace vx {

using LayoutSymbols = QHash<QString, LayoutPtr>;

/// Turns the decoded symbols of one file into nodes. An instance takes from its symbol whatever it does not say itself.
class LayoutBuilder {
public:
    /// `known` are the symbols that the domain already has.
    LayoutBuilder(QString domain, QJsonObject file, LayoutSymbols known);

    /// The known symbols together with the file's. Throws when a symbol contains itself or unfolds without bounds.
    LayoutSymbols build();

private:
    LayoutPtr symbol(const QString& linkage);
    LayoutPtr buildNode(const Json& data);
    Layout::Frame buildFrame(const Json& data, const LayoutPtr& owner);
    static void inherit(Layout& instance, const Layout& definition);
    void checkSize(Layout& node) const;
    [[noreturn]] void fail(const QString& reason) const;

    QString domain;
    QJsonObject file;
    LayoutSymbols symbols;
    QSet<QString> underConstruction;
    int depth = 0;
};

} // namespace vx
