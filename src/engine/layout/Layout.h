#pragma once

#include "engine/base/Json.h"
#include "engine/display/Placement.h"
#include "engine/layout/DataTree.h"

#include <QHash>
#include <QRectF>

#include <functional>
#include <memory>

namespace vx {

class Layout;
using LayoutPtr = std::shared_ptr<Layout>;

/// One node of a layout file: a clip of frames, a text field or a bitmap, with its place in its parent.
/// Nodes are shared by every view built from them, and so is their current frame. Frames count from 1.
class Layout {
public:
    enum class Kind { Clip, Text, Bitmap, BitmapData, Unknown };

    /// Registers the symbols of a file under a domain, where earlier symbols of the same names stay.
    /// A file that is damaged, cyclic or too large throws and changes nothing.
    static void appendDefinitions(const QString& domain, const QByteArray& file);
    static void appendDefinitions(const QString& domain, const QJsonObject& symbols);
    static void appendDefinitions(const QString& domain, const DataTree& symbols);
    /// The symbols of a layout file, read on any thread.
    static DataTree readDefinitions(const QString& domain, const QByteArray& file);
    /// The nodes of a layout file's symbols, read and built on any thread for `setDefinitions`. A file that is
    /// damaged, cyclic or too large throws. The nodes go to the window's thread once, and are used only there.
    static QHash<QString, LayoutPtr> buildDefinitions(const QString& domain, const QByteArray& file);
    /// The same as `appendDefinitions`, after forgetting every domain.
    static void setDefinitions(const QString& domain, const QByteArray& file);
    static void setDefinitions(const QString& domain, const QJsonObject& symbols);
    static void setDefinitions(const QString& domain, const DataTree& symbols);
    static void setDefinitions(const QString& domain, QHash<QString, LayoutPtr> built);

    /// Null when there is no such symbol.
    static LayoutPtr getDefinitions(const QString& domain, const QString& linkage);
    /// The symbol "domain/linkage", renamed to its linkage. Throws when there is none.
    static LayoutPtr from(const QString& path);

    const QString& domain() const { return domain_; }
    /// The tag of its kind, or the linkage of the symbol that it is an instance of.
    const QString& type() const { return type_; }
    /// Its own kind, or that of its symbol.
    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    LayoutPtr parent() const { return parent_.lock(); }

    bool visible() const;
    double alpha() const;
    double width() const { return measure("width", 0); }
    double height() const { return measure("height", 0); }
    double x() const { return measure("x", placement().x); }
    double y() const { return measure("y", placement().y); }
    double scaleX() const { return measure("scaleX", placement().scaleX); }
    double scaleY() const { return measure("scaleY", placement().scaleY); }
    double skewX() const { return measure("skewX", placement().skewX); }
    double skewY() const { return measure("skewY", placement().skewY); }
    const QTransform& transformationMatrix() const { return matrix; }
    /// Throws when the node holds something else than a rectangle there.
    std::optional<QRectF> scale9Grid() const;

    int totalFrames() const { return int(frames.size()); }
    int currentFrame() const { return frameIndex + 1; }
    /// Ignores a frame that the node lacks.
    void setCurrentFrame(int frame);
    /// Visits each frame as the current one, then returns to the first, which is where the next view expects the node.
    void forEachFrame(const std::function<void()>& visit);

    /// The children of the current frame, the bottom-most first.
    const std::vector<LayoutPtr>& children() const;
    int numChildren() const { return int(children().size()); }
    LayoutPtr getChildAt(int index) const;
    int getChildIndex(const LayoutPtr& child) const;
    /// The child of the current frame that the file offers to code under that name, or null.
    LayoutPtr getChildByName(const QString& name) const;

    /// A clip reads all but its node-level keys from its current frame.
    Json getProperty(const char* key) const;

private:
    friend class LayoutBuilder;

    struct Frame {
        QJsonObject properties;
        std::vector<LayoutPtr> children;
        QHash<QString, LayoutPtr> namedChildren;
    };

    Placement placement() const { return Placement::fromMatrix(matrix); }
    double measure(const char* key, double fallback) const;

    QString domain_;
    QString type_;
    QString name_;
    Kind kind_ = Kind::Unknown;
    std::weak_ptr<Layout> parent_;
    QJsonObject properties;
    QTransform matrix;
    std::vector<Frame> frames;
    int frameIndex = 0;

    // How many levels and nodes the tree has with every instance unfolded.
    int levels = 1;
    qint64 nodeCount = 1;
};

} // namespace vx
