#include "engine/display/Png.h"

#include "engine/base/Guard.h"

#include <QtEndian>

#include <zlib.h>

namespace vx {

namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t WORD = 4;
constexpr std::size_t HEADER_LENGTH = 13;
constexpr quint32 MAXIMUM_SIDE = 8192;

struct Chunk {
    std::string_view type;
    std::string_view data;
};

quint32 wordAt(std::string_view bytes, std::size_t offset) {
    return qFromBigEndian<quint32>(bytes.data() + offset);
}

/// A chunk is its length, its type, its data, and the checksum of the last two.
Chunk takeChunk(std::string_view& rest) {
    if (rest.size() < 3 * WORD || wordAt(rest, 0) > rest.size() - 3 * WORD)
        throw Error("the picture is cut short");
    const std::string_view summed = rest.substr(WORD, WORD + wordAt(rest, 0));
    if (crc32_z(0, reinterpret_cast<const Bytef*>(summed.data()), summed.size()) != wordAt(rest, WORD + summed.size()))
        throw Error("the picture is damaged");
    rest.remove_prefix(2 * WORD + summed.size());
    return {summed.substr(0, WORD), summed.substr(WORD)};
}

QSize sizeFrom(const Chunk& header) {
    if (header.type != "IHDR" || header.data.size() != HEADER_LENGTH)
        throw Error("the picture has no header");
    const quint32 width = wordAt(header.data, 0);
    const quint32 height = wordAt(header.data, WORD);
    if (width == 0 || height == 0 || width > MAXIMUM_SIDE || height > MAXIMUM_SIDE)
        throw Error(QString("the picture has the unusable size %1 by %2").arg(width).arg(height));
    return {static_cast<int>(width), static_cast<int>(height)};
}

QByteArray toBytes(std::string_view view) {
    return {view.data(), static_cast<qsizetype>(view.size())};
}

} // namespace

PngInfo inspectPng(const QByteArray& file) {
    std::string_view rest(file.constData(), file.size());
    if (!rest.starts_with(SIGNATURE))
        throw Error("the picture is not a PNG file");
    rest.remove_prefix(SIGNATURE.size());

    PngInfo info{.size = sizeFrom(takeChunk(rest))};
    bool hasPixels = false;
    for (Chunk chunk = takeChunk(rest); chunk.type != "IEND"; chunk = takeChunk(rest)) {
        hasPixels = hasPixels || chunk.type == "IDAT";
        const std::size_t keywordEnd = chunk.type == "tEXt" ? chunk.data.find('\0') : std::string_view::npos;
        if (keywordEnd != std::string_view::npos)
            info.texts.insert(toBytes(chunk.data.substr(0, keywordEnd)), toBytes(chunk.data.substr(keywordEnd + 1)));
    }
    if (!hasPixels)
        throw Error("the picture has no pixels");
    return info;
}

} // namespace vx
