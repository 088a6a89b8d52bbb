/*
 * Builds the node trees of one domain from a decoded layout file. `build` asks `symbol` for each
 * top-level entry; `symbol` calls `buildNode`, which calls `buildFrame` for its frames, and that
 * calls `buildNode` again for the children. A node whose tag is no built-in kind leads back to
 * `symbol`, so symbols are built on demand, whatever their order in the file. Finished symbols
 * collect in one table, and a breach of the limits throws out of the whole build.
 */
#include "engine/layout/LayoutBuilder.h"

#include "engine/base/Guard.h"
#include "engine/layout/Property.h"

#include <QStringTokenizer>

namespace vx {

using namespace Property;

namespace {

constexpr int MOST_LEVELS = 64;
// Counts nodes and frames with instances unfolded, since a small file can nest symbols: ten leaves
// in a frame make 12, ten of those 122, and three more such levels 122,222, which is refused.
constexpr qint64 MOST_NODES = 100'000;

Layout::Kind kindOf(const QString& tag) {
    using enum Layout::Kind;
    for (const auto& [name, kind] :
         {std::pair{KIND_CLIP, Clip}, {KIND_TEXT, Text}, {KIND_BITMAP, Bitmap}, {KIND_BITMAP_DATA, BitmapData}}) {
        if (tag == QLatin1String(name))
            return kind;
    }
    // An unknown tag is not an error: `buildNode` then tries it as the linkage of a symbol.
    return Unknown;
}

/// Six numbers and commas: a, b, c, d, tx, ty. Anything else is the identity.
QTransform parseMatrix(const QString& text) {
    std::array<double, 6> n{};
    std::size_t count = 0;
    for (const QStringView piece : QStringTokenizer(text, u',')) {
        if (count < n.size())
            n[count] = parseNumber(piece);
        // Pieces past the sixth are counted but not stored, so seven numbers fail the test below
        // instead of passing as six.
        ++count;
    }
    const bool sound = count == n.size() && std::ranges::all_of(n, [](double each) { return std::isfinite(each); });
    return sound ? QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) : QTransform();
}

} // namespace

// `file` is held by reference and must outlive the builder.
LayoutBuilder::LayoutBuilder(QString domain, const DataTree& file, LayoutSymbols known)
    : domain(std::move(domain)), file(file), symbols(std::move(known)) {
    const auto key = [&](const char* name) { return file.textIndex(QLatin1String(name)); };
    keys = {
        .instanceOf = key(PROP_INSTANCEOF),
        .frames = key(PROP_FRAMES),
        .children = key(PROP_CHILDREN),
        .name = key(PROP_NAME),
        .transform = key("transform"),
        .matrix = key("matrix"),
    };
}

LayoutSymbols LayoutBuilder::build() {
    for (const DataTree::Member& each : file.members(file.rootMember().container))
        symbol(file.text(each.key));
    return symbols;
}

LayoutPtr LayoutBuilder::symbol(const QString& linkage) {
    const DataTree::Member* data = file.member(file.rootMember().container, file.textIndex(linkage));
    // Comes before the cycle test because finished linkages stay in `underConstruction`. It also
    // lets a known symbol win over the file's of the same name.
    if (symbols.contains(linkage) || !data)
        return symbols.value(linkage);
    if (underConstruction.contains(linkage))
        fail("is cyclic: " + linkage + " contains itself");
    underConstruction.insert(linkage);
    LayoutPtr definition = buildNode(data->container);
    symbols.insert(linkage, definition);
    return definition;
}

LayoutPtr LayoutBuilder::buildNode(int data) {
    // Bounds the recursion itself. A symbol built earlier adds nothing here, which is why
    // `checkSize` measures the levels again.
    if (++depth > MOST_LEVELS)
        fail("is nested too deeply");
    auto node = std::make_shared<Layout>();
    node->domain_ = domain;
    node->properties = file.value(data).toObject();
    node->type_ = file.textOf(data, keys.instanceOf);
    node->kind_ = kindOf(node->type_);
    const auto frames = file.items(data, keys.frames);
    node->frames.reserve(frames.size());
    for (const DataTree::Member& frame : frames)
        node->frames.push_back(buildFrame(frame.container, node));

    if (const LayoutPtr definition = node->kind_ == Layout::Kind::Unknown ? symbol(node->type_) : nullptr) {
        // Its properties now hold what it takes from its symbol, which the file does not show.
        inherit(*node, *definition);
        node->name_ = node->getProperty(PROP_NAME).text();
        node->matrix = matrixOf(node->getProperty("transform")["matrix"].text());
    } else {
        // Node-level keys, which a clip too keeps in its own object, where `getProperty` reads them.
        node->name_ = file.textOf(data, keys.name);
        const DataTree::Member* transform = file.member(data, keys.transform);
        node->matrix = matrixOf(transform ? file.textOf(transform->container, keys.matrix) : QString());
    }
    checkSize(*node);
    --depth;
    return node;
}

Layout::Frame LayoutBuilder::buildFrame(int data, const LayoutPtr& owner) {
    Layout::Frame frame{.properties = file.value(data).toObject()};
    const auto children = file.items(data, keys.children);
    frame.children.reserve(children.size());
    for (const DataTree::Member& childData : children) {
        const LayoutPtr& child = frame.children.emplace_back(buildNode(childData.container));
        child->parent_ = owner;
        // Only a name that is also a key of the frame's object can be looked up. Of two such
        // children with one name the later, which lies higher, replaces the earlier.
        if (file.has(data, file.textIndex(child->name())))
            frame.namedChildren.insert(child->name(), child);
    }
    return frame;
}

const QTransform& LayoutBuilder::matrixOf(const QString& text) {
    auto known = matrices.constFind(text);
    if (known == matrices.constEnd())
        known = matrices.insert(text, parseMatrix(text));
    return *known;
}

// The definition is complete by now, with whatever it took from its own symbol, so one step covers
// a chain of instances. Copied frames still point to the definition's child nodes, which are thus
// shared.
void LayoutBuilder::inherit(Layout& instance, const Layout& definition) {
    instance.kind_ = definition.kind_;
    if (instance.frames.empty())
        instance.frames = definition.frames;
    for (const auto& [key, value] : Json(definition.properties).members()) {
        if (!Json(instance.properties)[key].exists())
            instance.properties.insert(key, value.raw());
    }
}

// Must run after `inherit`, so that frames taken from a symbol count too. Children were measured
// when they were built, so adding up one level is enough.
void LayoutBuilder::checkSize(Layout& node) const {
    for (const Layout::Frame& frame : node.frames) {
        ++node.nodeCount;
        for (const LayoutPtr& child : frame.children) {
            node.levels = std::max(node.levels, child->levels + 1);
            node.nodeCount += child->nodeCount;
        }
    }
    if (node.levels > MOST_LEVELS)
        fail("is nested too deeply");
    if (node.nodeCount > MOST_NODES)
        fail("is too large");
}

void LayoutBuilder::fail(const QString& reason) const {
    throw Error("layout " + domain + " " + reason);
}

} // namespace vx
