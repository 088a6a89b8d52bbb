#pragma once

#include "engine/layout/DataTree.h"
#include "engine/layout/Layout.h"

#include <QSet>

namespace vx {

using LayoutSymbols = QHash<QString, LayoutPtr>;

/// Turns the decoded symbols of one file into nodes. An instance takes from its symbol whatever it does not say itself.
class LayoutBuilder {
public:
    /// `known` are the symbols that the domain already has.
    LayoutBuilder(QString domain, const DataTree& file, LayoutSymbols known);

    /// The known symbols together with the file's. Throws when a symbol contains itself or unfolds without bounds.
    LayoutSymbols build();

private:
    LayoutPtr symbol(const QString& linkage);
    /// `data` is a container of the file's tree, or none.
    LayoutPtr buildNode(int data);
    Layout::Frame buildFrame(int data, const LayoutPtr& owner);
    /// Nodes share most of their matrices, which are read once.
    const QTransform& matrixOf(const QString& text);
    static void inherit(Layout& instance, const Layout& definition);
    void checkSize(Layout& node) const;
    [[noreturn]] void fail(const QString& reason) const;

    QString domain;
    const DataTree& file;
    LayoutSymbols symbols;
    /// The numbers in the file of the keys that every node is asked for.
    struct {
        int instanceOf, frames, children, name, transform, matrix;
    } keys{};
    QSet<QString> underConstruction;
    QHash<QString, QTransform> matrices;
    int depth = 0;
};

} // namespace vx
