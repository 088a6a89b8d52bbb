/*
 * Expands the exported symbols of a domain into one tree of client nodes and encodes it.
 * instantiate() opens a symbol's own context through enter(), and clipOf() builds its frames,
 * whose entries go through addChild() and may lead back to instantiate(). A Context is copied and
 * adjusted on the way down, so nothing an entry binds reaches its siblings. On the way up,
 * clipChild() turns finished frames into a node and derives a missing size from the far corners of
 * the children. Pictures are noted in the atlas contents as their nodes are made.
 */
#include "layout/LayoutCompiler.h"

#include <algorithm>
#include <cmath>

namespace vx::pack {

namespace {

// Depth is counted instead of comparing symbols: the exported symbol enters at depth 0, so 25
// nested symbols pass and the next one fails.
constexpr int DEEPEST_USE = 24;
const std::string CHILD_KEYS = "name atlas for if " + std::string(Placement::KEYS);
// Groups and includes put their children straight into the surrounding frame. They have no node of
// their own that could carry a name, scale, rotation, alpha or visibility.
const std::string SPLICED_KEYS = "atlas for if at center";
const std::string SYMBOL_KEYS = "size params atlas";
/// A frame keeps its children's names beside these keys, and the client looks the rest up on the clip itself.
constexpr std::string_view RESERVED_NAMES =
    "width height name visible alpha transform x y scaleX scaleY skewX skewY rotation totalFrames scale9Grid";

std::string keysOf(std::string_view first, std::string_view second) {
    return std::string(first) + " " + std::string(second);
}

Size requireSize(const Yaml& entry, const Placement& placement) {
    if (!placement.size)
        entry.fail("this child needs a size: at: [x, y, w, h]");
    return *placement.size;
}

// A negative factor mirrors the child but must not make its size negative, hence the absolute
// values.
Size scaled(Size size, const Placement& placement) {
    return {size.width * std::abs(placement.scale.x), size.height * std::abs(placement.scale.y)};
}

// A child of 100 x 40 at [10, 20] with scale 2 is shown as 200 x 80 and ends at (210, 100);
// centred on that point it starts at (-90, -20) and ends at (110, 60). Rotation is not counted.
Point farCorner(Size size, const Placement& placement) {
    const Size shown = scaled(size, placement);
    const Point corner = placement.corner(shown);
    return {corner.x + shown.width, corner.y + shown.height};
}

// The picture must have a slice. The rectangle is the stretchable middle: a width of 30 with
// insets of 10 left and 8 right leaves 12.
Amf gridOf(const Picture& picture) {
    const Insets& slice = *picture.slice;
    return Amf()
        .set("_instanceof", "#rectangle")
        .set("x", slice.left)
        .set("y", slice.top)
        .set("width", picture.width - slice.left - slice.right)
        .set("height", picture.height - slice.top - slice.bottom);
}

/// The placement of a child that the compiler adds by itself, at the origin of its clip.
Placement filling(std::optional<Size> size) {
    Placement placement(Yaml(), {}, {});
    placement.size = size;
    return placement;
}

} // namespace

// Starts a new coordinate space, so the origin goes back to zero. Without a size the scope is left
// alone, and w and h keep any meaning they had outside.
LayoutCompiler::Context LayoutCompiler::Context::sized(std::optional<Size> newSize) const {
    Context inner = *this;
    inner.size = newSize;
    inner.origin = {};
    if (newSize)
        inner.scope = scope.with("w", newSize->width).with("h", newSize->height);
    return inner;
}

// The name is resolved in this context's scope, so a parameter can choose the atlas; an empty
// result keeps the inherited one.
LayoutCompiler::Context LayoutCompiler::Context::withAtlasOf(const Yaml& entry) const {
    Context inner = *this;
    if (const Yaml* name = entry.find("atlas"); name && !scope.text(*name).empty())
        inner.atlas = scope.text(*name);
    return inner;
}

LayoutCompiler::LayoutCompiler(const fs::path& folder, const Yaml& domains, ArtLibrary& art, AtlasContents& atlases)
    : symbols(folder, domains), styles(folder / "styles"), art(art), atlases(atlases) {}

// Pictures go to the atlas named like the domain unless an entry says otherwise. Exported symbols
// are built without a user, so each of their params needs a default here.
Bytes LayoutCompiler::compile(const std::string& domain) {
    Context context;
    context.atlas = domain;
    Amf file;
    for (const Symbol* symbol : symbols.exportedBy(domain)) {
        Amf node = clipChild(symbol->source, instantiate(*symbol, nullptr, {}, context), filling({})).node;
        node.set("name", symbol->name);
        file.set(symbol->name, std::move(node));
    }
    return compress(file.encode());
}

LayoutCompiler::Clip LayoutCompiler::instantiate(const Symbol& symbol, const Yaml* user, std::string_view userKeys,
                                                 const Context& outer) {
    const Context context = enter(symbol, user, userKeys, outer);
    // An error in the body climbs through the enclosing uses, and each one adds its own place, so
    // the message shows the chain of uses. enter() runs before the try, so its errors get no note
    // for this level.
    try {
        return clipOf(symbol.source, SYMBOL_KEYS, context);
    } catch (const SourceError& error) {
        if (!user)
            throw;
        throw error.withNote(user->place(), inQuotes(symbol.name) + " is used here");
    }
}

/// A symbol sees nothing of its user's scope but its size and its params.
LayoutCompiler::Context LayoutCompiler::enter(const Symbol& symbol, const Yaml* user, std::string_view userKeys,
                                              const Context& outer) const {
    const Yaml& source = symbol.source;
    if (outer.depth > DEEPEST_USE)
        source.fail(inQuotes(symbol.name) + " contains itself");

    // The scope starts afresh, and the domain becomes the symbol's own, so names inside it are
    // looked up where it was written and not where it is used. The atlas still comes from the
    // user.
    Context context{{}, symbol.domain, outer.atlas, {}, {}, outer.depth + 1};
    context = context.sized(outer.size);
    const Yaml* size = source.find("size");
    if (size && size->items().size() != 2)
        size->fail("expected [w, h]");
    // A size from the user wins over the symbol's own. The latter is read in a new scope before
    // any parameter is bound, so it cannot depend on params.
    if (size && !context.size)
        context = context.sized(Size{Scope().number(size->items()[0]), Scope().number(size->items()[1])});

    std::string allowed(userKeys);
    // Given values are read in the user's scope, defaults in the symbol's scope as built so far,
    // so a default may refer to w, h and the parameters before it. A parameter that shares its
    // name with one of the userKeys is not taken from the user, because there the key already has
    // another meaning.
    for (const Yaml& parameter : source.membersOf("params")) {
        allowed += " " + parameter.key();
        const Yaml* given = user && !isAmong(parameter.key(), userKeys) ? user->find(parameter.key()) : nullptr;
        if (!given && parameter.isNull())
            (user ? *user : parameter).fail(inQuotes(symbol.name) + " needs a value for " + inQuotes(parameter.key()));
        context.scope = context.scope.with(parameter.key(),
                                           Value(given ? outer.scope.text(*given) : context.scope.text(parameter)));
    }
    // This has to follow the loop, which collects the parameter names; any other key of the user,
    // such as a misspelt parameter, is then refused.
    if (user)
        user->allowKeys(allowed);
    // Done last so that the symbol's atlas key can use its parameters.
    return context.withAtlasOf(source);
}

const Symbol& LayoutCompiler::symbolNamed(const Yaml& name, const Context& context) const {
    if (const Symbol* symbol = symbols.find(context.scope.text(name), context.domain))
        return *symbol;
    name.fail("no symbol or template " + inQuotes(context.scope.text(name)));
}

// Serves symbol sources and child entries alike; ownKeys are the further keys that the caller
// reads itself. A body with `use` is handed over whole as the user of the named symbol, so its
// remaining keys count as parameters.
LayoutCompiler::Clip LayoutCompiler::clipOf(const Yaml& body, std::string_view ownKeys, const Context& context) {
    if (const Yaml* name = body.find("use"))
        return instantiate(symbolNamed(*name, context), &body, keysOf(ownKeys, "use"), context);

    body.allowKeys(keysOf(ownKeys, "children frames sequence"));
    // One empty frame to begin with, so that `children` alone makes a clip of a single frame.
    // Beside a sequence or frames, the children are built anew for each frame and follow what it
    // already holds.
    Clip clip{{Frame()}, context.size};
    if (const Yaml* name = body.find("sequence"))
        clip = sequenceOf(*name, context);
    else if (const Yaml* frames = body.find("frames"))
        clip.frames = framesOf(*frames, context);
    if (const Yaml* children = body.find("children"))
        for (Frame& frame : clip.frames)
            addChildren(frame, *children, context);
    return clip;
}

// A list entry is one frame with several children. Any other entry gives one frame per round, so
// three rounds of a `for` make three frames.
std::vector<LayoutCompiler::Frame> LayoutCompiler::framesOf(const Yaml& list, const Context& context) {
    std::vector<Frame> frames;
    for (const Yaml& entry : list.items()) {
        if (entry.isList()) {
            addChildren(frames.emplace_back(), entry, context);
            continue;
        }
        Context round = context;
        for (const Scope& scope : context.scope.roundsOf(entry)) {
            round.scope = scope;
            addChild(frames.emplace_back(), entry, round);
        }
    }
    if (frames.empty())
        list.fail("a clip needs at least one frame");
    return frames;
}

LayoutCompiler::Clip LayoutCompiler::sequenceOf(const Yaml& name, const Context& context) {
    const auto* pictures = art.findAnimation(context.scope.text(name));
    if (!pictures)
        name.fail("no animation " + inQuotes(context.scope.text(name)));
    // The size stays unset on purpose: clipChild() then measures the pictures and stretches them
    // to the size asked for.
    Clip clip;
    for (const Picture* picture : *pictures)
        clip.frames.push_back({imageChild(name, *picture, filling({}), context)});
    return clip;
}

void LayoutCompiler::addChildren(Frame& frame, const Yaml& list, const Context& context) {
    // Only the scope changes from round to round, and it is always derived from the context's own,
    // so loop variables of one entry do not reach the next.
    Context round = context;
    for (const Yaml& entry : list.items()) {
        for (const Scope& scope : context.scope.roundsOf(entry)) {
            round.scope = scope;
            addChild(frame, entry, round);
        }
    }
}

void LayoutCompiler::addChild(Frame& frame, const Yaml& entry, const Context& outer) {
    const Context context = outer.withAtlasOf(entry);
    const Scope& scope = context.scope;
    // The placement is read in the scope around the child, before any inner size rebinds w and h.
    // The origin is already part of its anchor.
    const Placement placement(entry, scope, context.origin);

    if (entry.find("include"))
        return include(frame, entry, placement, context);
    if (const Yaml* group = entry.find("group")) {
        entry.allowKeys(keysOf(SPLICED_KEYS, "group"));
        Context inner = context.sized(placement.size);
        // With a group at [10, 20], a child at [5, 5] lands at (15, 25), since no node exists to
        // carry the shift. A centred group without a size starts at its centre point.
        inner.origin = placement.corner(placement.size.value_or(Size{}));
        return addChildren(frame, *group, inner);
    }

    if (entry.find("use") || entry.find("children") || entry.find("frames") || entry.find("sequence")) {
        // The values handed to a symbol are its user's, so they must not see the symbol's own w and h.
        Context inner = context.sized(placement.size);
        if (entry.find("use"))
            inner.scope = scope;
        frame.push_back(clipChild(entry, clipOf(entry, CHILD_KEYS, inner), placement));
    } else if (const Yaml* name = entry.find("image")) {
        entry.allowKeys(keysOf(CHILD_KEYS, "image"));
        const Picture* picture = art.findPicture(scope.text(*name));
        if (!picture)
            name->fail("no picture " + inQuotes(scope.text(*name)));
        frame.push_back(imageChild(entry, *picture, placement, context));
    } else if (const Yaml* color = entry.find("quad")) {
        entry.allowKeys(keysOf(CHILD_KEYS, "quad"));
        requireSize(entry, placement);
        frame.push_back(imageChild(entry, art.solid(styles.color(*color, scope)), placement, context));
    } else if (entry.find("box")) {
        frame.push_back(boxChild(entry, placement, context));
    } else if (entry.find("text")) {
        frame.push_back(textChild(entry, placement, context));
    } else {
        entry.fail("a child needs one of: image text use children frames sequence quad box include group");
    }
    // Includes and groups have returned by now, so the last child of the frame is the one just
    // built from this entry.
    if (const Yaml* name = entry.find("name"))
        frame.back().name = scope.text(*name);
}

void LayoutCompiler::include(Frame& frame, const Yaml& entry, const Placement& placement, const Context& context) {
    const Symbol& symbol = symbolNamed(entry.at("include"), context);
    Context outer = context;
    // Set directly instead of through sized(), so that the parameter values still see the user's w
    // and h.
    outer.size = placement.size;
    Context inner = enter(symbol, &entry, keysOf(SPLICED_KEYS, "include"), outer);
    // inner.size may be the symbol's own, so the corner can only be found after enter().
    inner.origin = placement.corner(inner.size.value_or(Size{}));
    try {
        // There is no clip to hold frames or a sequence, so only symbols made of plain children
        // can be included.
        symbol.source.allowKeys(keysOf(SYMBOL_KEYS, "children"));
        addChildren(frame, symbol.source.at("children"), inner);
    } catch (const SourceError& error) {
        throw error.withNote(entry.place(), inQuotes(symbol.name) + " is included here");
    }
}

// Width and height are written as finally shown, while the matrix carries the stretch from the
// natural size. The child keeps a pointer to its entry for the errors of frameObject(), so the
// entry must outlive the frame.
LayoutCompiler::Child LayoutCompiler::imageChild(const Yaml& entry, const Picture& picture, const Placement& placement,
                                                 const Context& context) {
    atlases.add(context.atlas, picture, entry.place());
    const Size natural{picture.width, picture.height};
    const Size size = placement.size.value_or(natural);
    Amf node;
    node.set("_instanceof", "#bitmap").set("bitmapData", picture.name());
    node.set("width", scaled(size, placement).width).set("height", scaled(size, placement).height);
    if (picture.slice)
        node.set("scale9Grid", gridOf(picture));
    placement.applyTo(node, natural, size);
    return {{}, &entry, farCorner(size, placement), std::move(node)};
}

/// A clip around the transparent picture, so that a part of any class can be built from it.
LayoutCompiler::Child LayoutCompiler::boxChild(const Yaml& entry, const Placement& placement, const Context& context) {
    entry.allowKeys(keysOf(CHILD_KEYS, "box"));
    const Size size = requireSize(entry, placement);
    return clipChild(entry, {{{imageChild(entry, art.solid(std::nullopt), filling(size), context)}}, size}, placement);
}

LayoutCompiler::Child LayoutCompiler::textChild(const Yaml& entry, const Placement& placement,
                                                const Context& context) const {
    entry.allowKeys(keysOf(keysOf(CHILD_KEYS, "text value"), Styles::TEXT_KEYS));
    if (const Yaml* scale = entry.find("scale"))
        scale->fail("a text is not scaled; give it another size");
    const Size size = requireSize(entry, placement);
    const Yaml* value = entry.find("value");
    TextStyle style = styles.styleOf(entry, context.scope);
    Amf node;
    node.set("_instanceof", "#text").set("width", size.width).set("height", size.height);
    node.set("text", value ? context.scope.text(*value) : "").set("multiline", style.multiline);
    node.set("defaultTextFormat", std::move(style.format));
    // Natural and shown size are the same here, so the matrix only moves and turns the text.
    placement.applyTo(node, size, size);
    return {{}, &entry, farCorner(size, placement), std::move(node)};
}

LayoutCompiler::Child LayoutCompiler::clipChild(const Yaml& entry, Clip clip, const Placement& placement) {
    // The extent runs from the clip's origin over all frames; whatever lies left of it or above it
    // adds nothing.
    Size extent;
    for (const Frame& frame : clip.frames)
        for (const Child& child : frame)
            extent = {std::max(extent.width, child.farCorner.x), std::max(extent.height, child.farCorner.y)};
    // Two pictures of 40 x 30 in a sequence placed at 80 x 60 give factors of 2. Other clips were
    // already laid out for the given size, so both sizes agree and nothing is stretched.
    const Size natural = clip.size.value_or(extent);
    // Only a sequence ignores the size that it is given, and is stretched to it instead.
    const Size size = placement.size.value_or(natural);

    Amf::Array frames;
    for (Frame& frame : clip.frames)
        frames.push_back(frameObject(std::move(frame), scaled(size, placement)));
    Amf node;
    node.set("_instanceof", "#clip").set("_frames", std::move(frames));
    placement.applyTo(node, natural, size);
    return {{}, &entry, farCorner(size, placement), std::move(node)};
}

// Takes the frame by value because the nodes are moved out of it. Names have to be unique within a
// frame only, so different frames may repeat them.
Amf LayoutCompiler::frameObject(Frame frame, Size size) {
    Amf object;
    object.set("width", size.width).set("height", size.height);
    Amf::Array children;
    for (Child& child : frame) {
        if (!child.name.empty()) {
            if (isAmong(child.name, RESERVED_NAMES) || child.name.starts_with('_'))
                child.source->fail("a child cannot be named " + inQuotes(child.name));
            // The search always succeeds, at the latest at the child itself; an earlier hit means
            // that the name is taken.
            if (const Child& first = *std::ranges::find(frame, child.name, &Child::name); &first != &child)
                throw SourceError::duplicate("the child " + inQuotes(child.name), child.source->place(),
                                             first.source->place());
            child.node.set("name", child.name);
            object.set(child.name, true);
        }
        children.push_back(std::move(child.node));
    }
    object.set("_children", std::move(children));
    return object;
}

} // namespace vx::pack
