#pragma once

#include "art/Xml.h"
#include "support/Scope.h"

#include <deque>

namespace vx::pack {

struct Insets {
    double top, right, bottom, left;
};

/// A top-level element of an art file, with the values of its round when it is one of a family.
struct Piece {
    std::string id;
    const Xml* element;
    Scope scope;
};

/// A `<symbol>`: a piece that can be rendered on its own. Sizes are in stage pixels.
struct Picture {
    Piece piece;
    double width = 0, height = 0;
    std::optional<Insets> slice;
    bool isFrame = false;
    std::vector<std::string> atlases;
    std::string loosePath;

    const std::string& name() const { return piece.id; }
    const Place& place() const { return piece.element->place; }
};

/// Everything that the art files define, by id. It only reads descriptions; `composeSvg` and `Bitmap` draw them.
class ArtLibrary {
public:
    explicit ArtLibrary(const fs::path& folder);

    const std::map<std::string, Picture>& pictures() const { return pictures_; }
    const Picture* findPicture(const std::string& name) const;
    /// The piece that has the id, or that holds the element which has it.
    const Piece* findPiece(const std::string& id) const;
    const std::vector<const Picture*>* findAnimation(const std::string& name) const;

    /// A tiny picture of one colour, or a transparent one, made on first use.
    const Picture& solid(std::optional<std::uint32_t> color);

private:
    void addFile(Xml root);
    void addElement(const Xml& element);
    void addAnimation(const Piece& piece);
    Picture& addPicture(const Piece& piece);
    void addPiece(const Piece& piece);
    void addInnerIds(const Xml& element, const Piece& owner);
    void claim(const std::string& id, const Place& place, const Piece& owner);

    std::deque<Xml> files;
    std::map<std::string, Piece> pieces;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, std::vector<const Picture*>> animations;
};

/// One scope per round of an element's `data-for`.
std::vector<Scope> roundsOf(const Xml& element, const Scope& scope);
/// The scope with the names of an element's `data-let`; none when its `data-if` does not hold.
std::optional<Scope> scopeInside(const Xml& element, Scope scope);

} // namespace vx::pack
