/*
 * Uses HarfBuzz to load a font, shape text, write glyph outlines as path data and cut the font
 * down to some characters. The constructor makes the font that the other methods share. shape
 * yields glyph numbers with positions, and outline draws such a glyph at a given point; both scale
 * font units by size over units per em. subset does not cut at once: it returns a Recipe with its
 * inputs and a function that cuts, after which renamed rebuilds the file with new names and
 * weight.
 */
#include "text/Face.h"

#include "support/Value.h"

#include <hb-ot.h>
#include <hb-subset.h>

#include <algorithm>
#include <array>
#include <map>

namespace vx::pack {

namespace {

// Takes over a reference that the caller owns and releases it with Destroy. A borrowed pointer,
// such as the one from hb_font_get_face, must not be passed here.
template <auto Destroy, typename T>
std::shared_ptr<T> own(T* object) {
    return {object, Destroy};
}

constexpr hb_tag_t NAME_TAG = HB_TAG('n', 'a', 'm', 'e');
constexpr hb_tag_t METRICS_TAG = HB_TAG('O', 'S', '/', '2');
constexpr hb_tag_t HEAD_TAG = HB_TAG('h', 'e', 'a', 'd');

// Consumes the reference: the bytes are copied before the blob is released.
Bytes bytesOf(hb_blob_t* reference) {
    const auto blob = own<hb_blob_destroy>(reference);
    unsigned size = 0;
    const char* data = hb_blob_get_data(blob.get(), &size);
    return size ? Bytes(data, size) : Bytes();
}

std::u16string nameOf(hb_face_t* face, hb_ot_name_id_t id) {
    std::array<std::uint16_t, 2048> units{};
    auto size = static_cast<unsigned>(units.size());
    // size goes in as the room and comes back as the length written. A missing name gives an empty
    // text, and one beyond 2047 units is cut, as HarfBuzz keeps room for a terminator.
    hb_ot_name_get_utf16(face, id, HB_LANGUAGE_INVALID, &size, units.data());
    return {units.begin(), units.begin() + size};
}

/// A name table with the new family, and with the source's copyright and licence.
Bytes nameTable(hb_face_t* source, const std::string& family, Weight weight) {
    // The family must be ASCII, since each byte becomes one UTF-16 unit.
    const std::u16string familyName(family.begin(), family.end());
    const std::u16string style = weight == Weight::Bold ? u"Bold" : u"Regular";
    std::u16string compact = familyName + u"-" + style;
    // PostScript names may not contain spaces: "My Font" in bold becomes "MyFont-Bold".
    std::erase(compact, u' ');
    // The format wants records sorted by platform, encoding, language and name id. The first three
    // are the same throughout, so the order of the map is enough.
    std::map<hb_ot_name_id_t, std::u16string> names = {{HB_OT_NAME_ID_FONT_FAMILY, familyName},
                                                       {HB_OT_NAME_ID_FONT_SUBFAMILY, style},
                                                       {HB_OT_NAME_ID_UNIQUE_ID, compact},
                                                       {HB_OT_NAME_ID_FULL_NAME, familyName + u" " + style},
                                                       {HB_OT_NAME_ID_POSTSCRIPT_NAME, compact}};
    for (const hb_ot_name_id_t id : {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_LICENSE, HB_OT_NAME_ID_LICENSE_URL})
        names[id] = nameOf(source, id);

    constexpr std::size_t HEADER_SIZE = 6, RECORD_SIZE = 12, WINDOWS = 3, UNICODE = 1, ENGLISH = 0x409;
    Bytes table, texts;
    // The header holds the version, the number of records and where the texts start: with eight
    // names, 6 + 12 * 8 = 102.
    for (const std::size_t field : {std::size_t{0}, names.size(), HEADER_SIZE + RECORD_SIZE * names.size()})
        appendBigEndian(table, field, 2);
    for (const auto& [id, text] : names) {
        // The length is in bytes, hence twice the units. The offset counts from the start of the
        // texts, so it must be taken before this text is appended.
        for (const std::size_t field : {WINDOWS, UNICODE, ENGLISH, std::size_t{id}, 2 * text.size(), texts.size()})
            appendBigEndian(table, field, 2);
        for (const char16_t unit : text)
            appendBigEndian(texts, unit, 2);
    }
    return table + texts;
}

void setWord(Bytes& table, std::size_t offset, unsigned value) {
    // at throws if the table is too short, instead of writing past its end.
    table.at(offset) = static_cast<char>(value >> 8);
    table.at(offset + 1) = static_cast<char>(value);
}

/// Makes the face its family's plain regular or bold, whatever it was (a medium, a semibold).
void declareWeight(hb_tag_t tag, Bytes& table, Weight weight) {
    constexpr std::size_t WEIGHT_CLASS = 4, SELECTION = 62, MAC_STYLE = 44;
    constexpr unsigned BOLD_BIT = 0x20, REGULAR_BIT = 0x40, STYLE_BITS = 0x61;
    const bool bold = weight == Weight::Bold;
    if (tag == METRICS_TAG) {
        setWord(table, WEIGHT_CLASS, bold ? 700 : 400);
        // The selection word is the upper half of the four bytes read. Its italic, bold and
        // regular bits are cleared and the others kept: 0xC0 made bold becomes 0x80 | 0x20 = 0xA0.
        setWord(table, SELECTION,
                (readBigEndian32(table, SELECTION) >> 16 & ~STYLE_BITS) | (bold ? BOLD_BIT : REGULAR_BIT));
    } else if (tag == HEAD_TAG) {
        // Replaces the whole word, so an italic mark goes as well.
        setWord(table, MAC_STYLE, bold ? 1 : 0);
    }
}

/// The subset's file, as a member of the new family.
Bytes renamed(hb_face_t* subset, const Bytes& names, Weight weight) {
    // A face that is still being built cannot list its tables, so it is read back from its own bytes.
    const auto blob = own<hb_blob_destroy>(hb_face_reference_blob(subset));
    const auto face = own<hb_face_destroy>(hb_face_create(blob.get(), 0));
    std::array<hb_tag_t, 64> tags{};
    auto count = static_cast<unsigned>(tags.size());
    // count goes in as the room and comes back as the number of tags written, which bounds the
    // loop below.
    hb_face_get_table_tags(face.get(), 0, &count, tags.data());

    const auto builder = own<hb_face_destroy>(hb_face_builder_create());
    for (const hb_tag_t tag : std::span(tags.data(), count)) {
        Bytes table = tag == NAME_TAG ? names : bytesOf(hb_face_reference_table(face.get(), tag));
        declareWeight(tag, table, weight);
        // The bytes must be duplicated: table ends with this round, but the builder reads its
        // blobs when the file is put together after the loop.
        const auto copy = own<hb_blob_destroy>(hb_blob_create(table.data(), static_cast<unsigned>(table.size()),
                                                              HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr));
        hb_face_builder_add_table(builder.get(), tag, copy.get());
    }
    return bytesOf(hb_face_reference_blob(builder.get()));
}

/// Writes an outline as path data, from the font's units with y up to pixels with y down.
struct PathWriter {
    std::string data;
    // x and y are where the origin of the glyph lands, in pixels.
    double scale, x, y;

    void add(char command, std::initializer_list<float> coordinates) {
        data += command;
        for (std::size_t i = 0; i < coordinates.size(); ++i) {
            const double coordinate = coordinates.begin()[i] * scale;
            // Even positions are x and odd ones y, which is subtracted to flip the axis. With
            // scale 0.02 and y 100, a height of 500 units lands at 90.
            data += (i ? " " : "") + formatNumber(i % 2 ? y - coordinate : x + coordinate);
        }
    }

    static PathWriter& of(void* data) { return *static_cast<PathWriter*>(data); }
};

// Maps the outline callbacks of HarfBuzz to path commands. They go through a C interface and so
// cannot capture; they reach their PathWriter through the data pointer that outline hands over.
std::shared_ptr<hb_draw_funcs_t> pathFunctions() {
    const auto functions = own<hb_draw_funcs_destroy>(hb_draw_funcs_create());
    hb_draw_funcs_set_move_to_func(
        functions.get(),
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
            PathWriter::of(data).add('M', {x, y});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        functions.get(),
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float x, float y, void*) {
            PathWriter::of(data).add('L', {x, y});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(
        functions.get(),
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
            PathWriter::of(data).add('Q', {cx, cy, x, y});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        functions.get(),
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x, float y,
           void*) { PathWriter::of(data).add('C', {c1x, c1y, c2x, c2y, x, y}); },
        nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(
        functions.get(),
        [](hb_draw_funcs_t*, void* data, hb_draw_state_t*, void*) { PathWriter::of(data).add('Z', {}); }, nullptr,
        nullptr);
    return functions;
}

} // namespace

Face::Face(const Yaml& path, unsigned index) : Face(path.text(), index, path.place()) {}

Face::Face(const std::string& file, unsigned index, const Place& place) : place(place) {
    const auto blob = own<hb_blob_destroy>(hb_blob_create_from_file(file.c_str()));
    // An unreadable file gives an empty blob with no faces, so this one test catches both that and
    // an index beyond the last face.
    if (index >= hb_face_count(blob.get()))
        throw SourceError(place, "cannot read the font " + file + "; is its package installed?");
    const auto face = own<hb_face_destroy>(hb_face_create(blob.get(), index));
    // The font holds its own reference to the face, so the local one may go.
    font = own<hb_font_destroy>(hb_font_create(face.get()));
}

bool Face::has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font.get(), character, &glyph);
}

std::vector<PlacedGlyph> Face::shape(std::u32string_view run, const std::string& language, double size) const {
    const auto buffer = own<hb_buffer_destroy>(hb_buffer_create());
    const auto length = static_cast<int>(run.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(run.data()), length, 0, length);
    // Takes script and direction from the characters. It would also fill in the language of the
    // process locale, which the next call replaces; both must come before shaping.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language.c_str(), -1));
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The font keeps its default scale, so positions are in font units: at size 20 with 1000 units
    // per em, an advance of 500 is 10 pixels.
    const double scale = size / hb_face_get_upem(hb_font_get_face(font.get()));
    std::vector<PlacedGlyph> glyphs;
    double pen = 0;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph number, and cluster the index in run that the
        // glyph came from. Offsets shift this glyph alone, while the advance moves the pen for
        // those that follow.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, pen + positions[i].x_offset * scale,
                          -positions[i].y_offset * scale, positions[i].x_advance * scale});
        pen += glyphs.back().advance;
    }
    return glyphs;
}

std::string Face::outline(unsigned glyph, double size, double x, double y) const {
    PathWriter writer{{}, size / hb_face_get_upem(hb_font_get_face(font.get())), x, y};
    hb_font_get_glyph_shape(font.get(), glyph, pathFunctions().get(), &writer);
    return writer.data;
}

Recipe Face::subset(const std::set<char32_t>& characters, const std::string& family, Weight weight) const {
    hb_face_t* face = hb_font_get_face(font.get());
    Bytes wanted;
    // Three bytes hold any code point up to U+10FFFF. The set is sorted, so equal sets give equal
    // bytes.
    for (const char32_t character : characters)
        appendBigEndian(wanted, character, 3);
    const Bytes names = nameTable(face, family, weight);
    // The head table holds the font's checksum and date, which spares hashing twenty megabytes in every build.
    const std::vector<std::string> inputs{"face 1",
                                          hb_version_string(),
                                          bytesOf(hb_face_reference_table(face, HEAD_TAG)),
                                          std::to_string(hb_face_get_index(face)),
                                          names,
                                          wanted};
    // face is a bare pointer that lives as long as the font; the copy in self shares the font and
    // so keeps it valid after this Face is gone.
    return Recipe(inputs, [self = *this, face, characters, names, weight] {
        const auto input = own<hb_subset_input_destroy>(hb_subset_input_create_or_fail());
        for (const char32_t character : characters)
            hb_set_add(hb_subset_input_unicode_set(input.get()), character);
        // Drops hinting and flattens CFF subroutines, but keeps the drawing of the glyph for
        // missing characters, which would otherwise be emptied.
        hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_NO_HINTING | HB_SUBSET_FLAGS_DESUBROUTINIZE |
                                                   HB_SUBSET_FLAGS_NOTDEF_OUTLINE);
        const auto subset = own<hb_face_destroy>(hb_subset_or_fail(face, input.get()));
        if (!subset)
            throw SourceError(self.place, "the font cannot be cut down");
        return renamed(subset.get(), names, weight);
    });
}

} // namespace vx::pack
