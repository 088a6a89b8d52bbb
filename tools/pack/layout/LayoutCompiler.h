#pragma once

#include "art/AtlasContents.h"
#include "layout/Placement.h"
#include "layout/Styles.h"
#include "layout/SymbolLibrary.h"

namespace vx::pack {

/// Turns layout sources into the client's node trees, and notes which pictures they need in which atlas.
/// Every use of a symbol is written out in full, so parameters and other domains cost the client nothing.
class LayoutCompiler {
public:
    LayoutCompiler(const fs::path& folder, const Yaml& domains, ArtLibrary& art, AtlasContents& atlases);

    /// The content of a domain's layout file.
    Bytes compile(const std::string& domain);

private:
    /// What a child inherits from the entries around it.
    struct Context {
        Scope scope;
        std::string domain;
        std::string atlas;
        std::optional<Size> size;
        Point origin;
        int depth = 0;

        Context sized(std::optional<Size> newSize) const;
        Context withAtlasOf(const Yaml& entry) const;
    };

    struct Child {
        std::string name;
        const Yaml* source;
        Point farCorner;
        Amf node;
    };
    using Frame = std::vector<Child>;

    struct Clip {
        std::vector<Frame> frames;
        std::optional<Size> size;
    };

    Clip instantiate(const Symbol& symbol, const Yaml* user, std::string_view userKeys, const Context& outer);
    Context enter(const Symbol& symbol, const Yaml* user, std::string_view userKeys, const Context& outer) const;
    const Symbol& symbolNamed(const Yaml& name, const Context& context) const;
    Clip clipOf(const Yaml& body, std::string_view ownKeys, const Context& context);
    std::vector<Frame> framesOf(const Yaml& list, const Context& context);
    Clip sequenceOf(const Yaml& name, const Context& context);

    void addChildren(Frame& frame, const Yaml& list, const Context& context);
    void addChild(Frame& frame, const Yaml& entry, const Context& outer);
    void include(Frame& frame, const Yaml& entry, const Placement& placement, const Context& context);
    Child imageChild(const Yaml& entry, const Picture& picture, const Placement& placement, const Context& context);
    Child boxChild(const Yaml& entry, const Placement& placement, const Context& context);
    Child textChild(const Yaml& entry, const Placement& placement, const Context& context) const;
    static Child clipChild(const Yaml& entry, Clip clip, const Placement& placement);
    static Amf frameObject(Frame frame, Size size);

    SymbolLibrary symbols;
    Styles styles;
    ArtLibrary& art;
    AtlasContents& atlases;
};

} // namespace vx::pack
