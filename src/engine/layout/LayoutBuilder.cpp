#include "engine/layout/LayoutBuilder.h"

#include "engine/base/Guard.h"
#include "engine/layout/Property.h"

namespace vx {

using namespace Property;

namespace {

constexpr int MOST_LEVELS = 64;
constexpr qint64 MOST_NODES = 100'000;

Layout::Kind kindOf(const QString& tag) {
    using enum Layout::Kind;
    for (const auto& [name, kind] :
         {std::pair{KIND_CLIP, Clip}, {KIND_TEXT, Text}, {KIND_BITMAP, Bitmap}, {KIND_BITMAP_DATA, BitmapData}}) {
        if (tag == QLatin1String(name))
            return kind;
    }
    return Unknown;
}

/// Six numbers and commas: a, b, c, d, tx, ty. Anything else is the identity.
QTransform parseMatrix(const QString& text) {
    std::vector<double> n;
    for (const QStringView piece : QStringView(text).split(u','))
        n.push_back(parseNumber(piece));
    const bool sound = n.size() == 6 && std::ranges::all_of(n, [](double each) { return std::isfinite(each); });
    return sound ? QTransform(n[0], n[1], n[2], n[3], n[4], n[5]) : QTransform();
}

} // namespace

LayoutBuilder::LayoutBuilder(QString domain, QJsonObject file, LayoutSymbols known)
    : domain(std::move(domain)), file(std::move(file)), symbols(std::move(known)) {}

LayoutSymbols LayoutBuilder::build() {
    for (const QString& linkage : file.keys())
        symbol(linkage);
    return symbols;
}

LayoutPtr LayoutBuilder::symbol(const QString& linkage) {
    if (symbols.contains(linkage) || !file.contains(linkage))
        return symbols.value(linkage);
    if (underConstruction.contains(linkage))
        fail("is cyclic: " + linkage + " contains itself");
    underConstruction.insert(linkage);
    LayoutPtr definition = buildNode(file.value(linkage));
    symbols.insert(linkage, definition);
    return definition;
}

LayoutPtr LayoutBuilder::buildNode(const Json& data) {
    if (++depth > MOST_LEVELS)
        fail("is nested too deeply");
    auto node = std::make_shared<Layout>();
    node->domain_ = domain;
    node->properties = data.raw().toObject();
    node->type_ = data[PROP_INSTANCEOF].text();
    node->kind_ = kindOf(node->type_);
    for (const Json& frame : data[PROP_FRAMES].items())
        node->frames.push_back(buildFrame(frame, node));
    if (const LayoutPtr definition = node->kind_ == Layout::Kind::Unknown ? symbol(node->type_) : nullptr)
        inherit(*node, *definition);

    node->name_ = node->getProperty(PROP_NAME).text();
    node->matrix = parseMatrix(node->getProperty("transform")["matrix"].text());
    checkSize(*node);
    --depth;
    return node;
}

Layout::Frame LayoutBuilder::buildFrame(const Json& data, const LayoutPtr& owner) {
    Layout::Frame frame{.properties = data.raw().toObject()};
    for (const Json& childData : data[PROP_CHILDREN].items()) {
        const LayoutPtr child = frame.children.emplace_back(buildNode(childData));
        child->parent_ = owner;
        if (data[child->name()].exists())
            frame.namedChildren.insert(child->name(), child);
    }
    return frame;
}

void LayoutBuilder::inherit(Layout& instance, const Layout& definition) {
    instance.kind_ = definition.kind_;
    if (instance.frames.empty())
        instance.frames = definition.frames;
    for (const auto& [key, value] : Json(definition.properties).members()) {
        if (!Json(instance.properties)[key].exists())
            instance.properties.insert(key, value.raw());
    }
}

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
