/*
 * Reads the SVG files into an index of pieces, pictures and animations by id. An element passes
 * through its data-for rounds, then its data-let and data-if, and for an animation through its
 * frames as well; each result is a Piece that pairs the element with the values it was made with.
 * Nothing is expanded in the XML itself: attributes are substituted when they are read. Pieces
 * point into the stored files and animations point into the picture map, so both containers must
 * keep their elements in place. One table of ids covers top-level and inner elements, which is how
 * clashes are found.
 */
#include "art/ArtLibrary.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vx::pack {

namespace {

constexpr double LARGEST_SIDE = 4000;
// Frame 7 of an animation "coin" is the picture "coin0007".
constexpr std::size_t FRAME_DIGITS = 4;

std::string attributeOf(const Piece& piece, std::string_view attribute) {
    return piece.scope.substitute(piece.element->get(attribute), piece.element->place);
}

// With a wrong number of words each value counts as missing, so the error comes in the first round
// and words[i] is never read past the end.
std::array<double, 4> fourNumbers(const Piece& piece, const std::string& attribute) {
    const auto words = split(attributeOf(piece, attribute), " ,");
    std::array<double, 4> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto number = words.size() == numbers.size() ? Value(words[i]).number() : std::nullopt;
        if (!number)
            throw SourceError(piece.element->place, attribute + " needs four numbers");
        numbers[i] = *number;
    }
    return numbers;
}

// The size is the third and fourth number of the viewBox: "0 0 40 20" gives 40 by 20.
Picture describe(const Piece& piece) {
    Picture picture;
    picture.piece = piece;
    const auto box = fourNumbers(piece, "viewBox");
    picture.width = box[2];
    picture.height = box[3];
    if (std::min(box[2], box[3]) < 1 || std::max(box[2], box[3]) > LARGEST_SIDE)
        throw SourceError(picture.place(), "a picture's sides must be from 1 to " + formatNumber(LARGEST_SIDE));
    if (piece.element->find("data-slice")) {
        const auto [top, right, bottom, left] = fourNumbers(piece, "data-slice");
        // The insets must leave something between them: at a width of 40, left 20 and right 20 are
        // refused, while 20 and 19 pass.
        if (std::min({top, right, bottom, left}) < 0 || left + right >= picture.width || top + bottom >= picture.height)
            throw SourceError(picture.place(), "data-slice leaves no middle to stretch");
        picture.slice = Insets{top, right, bottom, left};
    }
    picture.atlases = split(attributeOf(piece, "data-atlas"));
    picture.loosePath = attributeOf(piece, "data-loose");
    return picture;
}

// The pointer stays valid while more is added, because std::map does not move its elements.
template <typename Map>
const typename Map::mapped_type* lookUp(const Map& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

// Without data-for there is one round, the given scope. A value that does not start with a bracket
// is taken as the inside of a YAML map: "size: [1, 2]" is parsed as "{size: [1, 2]}".
std::vector<Scope> roundsOf(const Xml& element, const Scope& scope) {
    const std::string* repetition = element.find("data-for");
    if (!repetition)
        return {scope};
    return scope.repeat(
        Yaml::parse(repetition->starts_with('[') ? *repetition : "{" + *repetition + "}", element.place));
}

std::optional<Scope> scopeInside(const Xml& element, Scope scope) {
    // Definitions take effect from left to right, so a later one can use an earlier name. Only the
    // first colon separates, which leaves further colons to the expression. Empty parts, as after
    // a last semicolon, are skipped.
    for (const std::string& definition : split(element.get("data-let"), ";")) {
        const std::size_t colon = definition.find(':');
        if (colon != std::string::npos)
            scope = scope.with(trimmed(definition.substr(0, colon)),
                               scope.evaluate(definition.substr(colon + 1), element.place));
        else if (!trimmed(definition).empty())
            throw SourceError(element.place, "data-let needs the form \"name: expression; ...\"");
    }
    // Tested after data-let, so the condition can use the names defined there.
    const std::string* condition = element.find("data-if");
    if (condition && !scope.evaluate(*condition, element.place).isTrue())
        return std::nullopt;
    return scope;
}

ArtLibrary::ArtLibrary(const fs::path& folder) {
    for (const auto& file : findFiles(folder, ".svg"))
        addFile(Xml::parse(readFile(file), file.string()));
}

const Picture* ArtLibrary::findPicture(const std::string& name) const {
    return lookUp(pictures_, name);
}

const Piece* ArtLibrary::findPiece(const std::string& id) const {
    return lookUp(pieces, id);
}

const std::vector<const Picture*>* ArtLibrary::findAnimation(const std::string& name) const {
    return lookUp(animations, name);
}

// The name is made from the colour, so a second call finds the first picture: 0xFF gives
// "quad-0000FF". New ones go through addFile like any art file and thus also claim their id.
const Picture& ArtLibrary::solid(std::optional<std::uint32_t> color) {
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "%06X", color.value_or(0));
    const std::string name = color ? std::string("quad-") + hex.data() : "quad-clear";
    if (!findPicture(name)) {
        const std::string fill = color ? std::string("#") + hex.data() : "none";
        addFile(Xml::parse("<svg><symbol id='" + name + "' viewBox='0 0 4 4'><rect width='4' height='4' fill='" + fill +
                               "'/></symbol></svg>",
                           "<built in>"));
    }
    return pictures_.at(name);
}

// Pieces keep pointers to these elements, so files is a deque, whose elements stay put when
// another is appended.
void ArtLibrary::addFile(Xml root) {
    for (const Xml& element : files.emplace_back(std::move(root)).children)
        addElement(element);
}

void ArtLibrary::addElement(const Xml& element) {
    if (element.name == "defs") {
        for (const Xml& child : element.children)
            addElement(child);
        return;
    }
    if (element.name == "title" || element.name == "desc")
        return;
    if (!element.find("id"))
        throw SourceError(element.place, "a top-level element needs an id");
    // In a family the id must differ from round to round, usually by an expression in it, or claim
    // reports a duplicate.
    for (const Scope& round : roundsOf(element, {})) {
        // An animation's data-let and data-if are left to addAnimation, since they may depend on
        // the frame. Its id therefore sees the names of the round but not those of data-let.
        if (element.find("data-frames")) {
            addAnimation({round.substitute(element.get("id"), element.place), &element, round});
        } else if (const auto scope = scopeInside(element, round)) {
            const Piece piece{scope->substitute(element.get("id"), element.place), &element, *scope};
            if (element.name == "symbol")
                addPicture(piece);
            else
                addPiece(piece);
        }
    }
}

void ArtLibrary::addAnimation(const Piece& piece) {
    const Place& place = piece.element->place;
    // A bare count such as 12 becomes "0..(12) - 1", so frames start at 0. The parentheses keep a
    // longer expression together.
    std::string range = attributeOf(piece, "data-frames");
    if (range.find("..") == std::string::npos)
        range = "0..(" + range + ") - 1";
    const auto numbers = piece.scope.expand(Yaml::parse(range, place));
    if (numbers.empty())
        throw SourceError(place, "data-frames names no frame");
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Runs from 0 at the first frame to 1 at the last: five frames get 0, 0.25, 0.5, 0.75 and
        // 1. The lower limit of 1 on the divisor gives a single frame 0.
        const double progress =
            static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(numbers.size() - 1, 1));
        const auto scope = scopeInside(*piece.element, piece.scope.with("frame", numbers[i]).with("t", progress));
        // A frame whose data-if fails is left out, but the others keep their number and progress.
        // If all are left out, the animation has no entry.
        if (!scope)
            continue;
        const std::string name = piece.id + zeroPadded(static_cast<int>(*numbers[i].number()), FRAME_DIGITS);
        Picture& frame = addPicture({name, piece.element, *scope});
        frame.isFrame = true;
        animations[piece.id].push_back(&frame);
    }
}

Picture& ArtLibrary::addPicture(const Piece& piece) {
    // Claiming the id first means that a duplicate throws here, so the emplace below always
    // inserts.
    addPiece(piece);
    return pictures_.emplace(piece.id, describe(piece)).first->second;
}

void ArtLibrary::addPiece(const Piece& piece) {
    claim(piece.id, piece.element->place, piece);
    addInnerIds(*piece.element, piece);
}

void ArtLibrary::addInnerIds(const Xml& element, const Piece& owner) {
    for (const Xml& child : element.children) {
        const std::string id = child.get("id");
        const Piece* holder = findPiece(id);
        // Rounds and frames of one element share its children. The first to come claims an inner
        // id such as "glow", and the later ones leave it there instead of reporting a clash.
        const bool heldBySibling = holder && holder->element == owner.element;
        // An id with an expression is known only inside its own picture.
        if (!id.empty() && id.find('$') == std::string::npos && !heldBySibling)
            claim(id, child.place, owner);
        addInnerIds(child, owner);
    }
}

void ArtLibrary::claim(const std::string& id, const Place& place, const Piece& owner) {
    // The first claim stands. The error gives the place of its top-level element, even when an
    // inner element holds the id.
    const auto [first, isNew] = pieces.emplace(id, owner);
    if (!isNew)
        throw SourceError::duplicate("the id " + inQuotes(id), place, first->second.element->place);
}

} // namespace vx::pack
