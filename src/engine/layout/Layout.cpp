/*
 * Keeps the built symbols of each domain in a registry held by Runtime, and answers questions
 * about a single layout node. Files are inflated, decoded to a DataTree and passed through
 * LayoutBuilder; appending builds on what the domain already has, while setting discards the whole
 * registry first. Children, named children and most properties of a node with frames are read from
 * its current frame, so their answers change with setCurrentFrame and forEachFrame.
 */
#include "engine/layout/Layout.h"

#include "engine/base/Compression.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Amf3.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/Property.h"

#include <QScopeGuard>

namespace vx {

namespace {

// 16 << 20 is 16777216 bytes, the limit handed to zlibInflate.
constexpr qsizetype LARGEST_FILE = 16 << 20;

struct LayoutRegistry {
    QHash<QString, LayoutSymbols> domains;
};

} // namespace

DataTree Layout::readDefinitions(const QString& domain, const QByteArray& file) {
    DataTree symbols = amf3::decodeTree(zlibInflate(file, LARGEST_FILE));
    if (!symbols.root().isObject())
        throw Error("layout " + domain + " holds no symbols");
    return symbols;
}

// Builds without touching the registry; the result can be stored later through the setDefinitions
// overload that takes built symbols.
LayoutSymbols Layout::buildDefinitions(const QString& domain, const QByteArray& file) {
    return LayoutBuilder(domain, readDefinitions(domain, file), {}).build();
}

void Layout::appendDefinitions(const QString& domain, const QByteArray& file) {
    appendDefinitions(domain, readDefinitions(domain, file));
}

void Layout::appendDefinitions(const QString& domain, const QJsonObject& symbols) {
    appendDefinitions(domain, DataTree::of(symbols));
}

void Layout::appendDefinitions(const QString& domain, const DataTree& symbols) {
    auto& domains = Runtime::get<LayoutRegistry>().domains;
    // The builder is given the domain's present symbols, or an empty set for a new domain, and its
    // result replaces the whole entry.
    domains.insert(domain, LayoutBuilder(domain, symbols, domains.value(domain)).build());
}

void Layout::setDefinitions(const QString& domain, const QByteArray& file) {
    setDefinitions(domain, readDefinitions(domain, file));
}

void Layout::setDefinitions(const QString& domain, const QJsonObject& symbols) {
    setDefinitions(domain, DataTree::of(symbols));
}

void Layout::setDefinitions(const QString& domain, const DataTree& symbols) {
    // Building comes before the registry is dropped, so an error thrown here leaves the old
    // definitions in place.
    setDefinitions(domain, LayoutBuilder(domain, symbols, {}).build());
}

void Layout::setDefinitions(const QString& domain, LayoutSymbols built) {
    // This removes every domain, not just the one being set.
    Runtime::drop<LayoutRegistry>();
    Runtime::get<LayoutRegistry>().domains.insert(domain, std::move(built));
}

LayoutPtr Layout::getDefinitions(const QString& domain, const QString& linkage) {
    // An unknown domain yields an empty set, so a missing domain and a missing linkage both end in
    // null.
    return Runtime::get<LayoutRegistry>().domains.value(domain).value(linkage);
}

LayoutPtr Layout::from(const QString& path) {
    // Only the first two parts of the path count: "ui/Button/x" looks up "Button" in the domain
    // "ui".
    const QString linkage = path.section('/', 1, 1);
    LayoutPtr node = getDefinitions(path.section('/', 0, 0), linkage);
    if (!node)
        throw Error("there is no layout " + path);
    node->setName(linkage);
    return node;
}

bool Layout::visible() const {
    // Missing or non-boolean values count as visible.
    return getProperty("visible").raw().toBool(true);
}

double Layout::alpha() const {
    const double stored = measure("alpha", 1);
    // A stored 0 is read as 1, the same as a missing alpha.
    return stored == 0 ? 1 : stored;
}

std::optional<QRectF> Layout::scale9Grid() const {
    const Json grid = getProperty("scale9Grid");
    if (!grid.exists())
        return std::nullopt;
    if (grid[Property::PROP_INSTANCEOF].text() != Property::KIND_RECTANGLE)
        throw Error("scale9Grid must be of the rectangle type");
    // A side that is missing or not a number is 0.
    const auto side = [&](const char* key) { return grid[key].raw().toDouble(); };
    return QRectF(side("x"), side("y"), side("width"), side("height"));
}

void Layout::setCurrentFrame(int frame) {
    // A frame out of range is ignored and the current one stays: with 3 frames, 0 and 4 do
    // nothing.
    if (frame >= 1 && frame <= totalFrames())
        frameIndex = frame - 1;
}

void Layout::forEachFrame(const std::function<void()>& visit) {
    // The guard rewinds even when a visit throws. It goes to the first frame, not to the one that
    // was current before the call.
    const auto rewind = qScopeGuard([this] { frameIndex = 0; });
    for (int frame = 1; frame <= totalFrames(); ++frame) {
        setCurrentFrame(frame);
        visit();
    }
}

const std::vector<LayoutPtr>& Layout::children() const {
    // The result is a reference, so nodes without frames need an empty list that outlives the
    // call. A reference taken earlier keeps showing its own frame's list after the frame changes.
    static const std::vector<LayoutPtr> none;
    return frames.empty() ? none : frames[frameIndex].children;
}

LayoutPtr Layout::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children()[index] : nullptr;
}

int Layout::getChildIndex(const LayoutPtr& child) const {
    // Compares pointers, so an equal-looking but different node isn't found and gives -1.
    const auto found = std::ranges::find(children(), child);
    return found == children().end() ? -1 : int(found - children().begin());
}

LayoutPtr Layout::getChildByName(const QString& name) const {
    return frames.empty() ? nullptr : frames[frameIndex].namedChildren.value(name);
}

Json Layout::getProperty(const char* key) const {
    using Property::NODE_LEVEL_KEYS;
    // Without frames, all keys are read from the node. With frames, node-level keys come from the
    // node and the others from the current frame, and a key missing in one place isn't looked up
    // in the other.
    const bool own = frames.empty() || std::ranges::find(NODE_LEVEL_KEYS, key) != NODE_LEVEL_KEYS.end();
    return (own ? properties : frames[frameIndex].properties).value(QLatin1String(key));
}

double Layout::measure(const char* key, double fallback) const {
    const double stored = getProperty(key).number(fallback);
    // Infinity and NaN are replaced by the fallback, so they don't reach size or matrix
    // calculations.
    return std::isfinite(stored) ? stored : fallback;
}

} // namespace vx
