/*
 * Reads a picture's size and texts from its chunks without decoding the pixels, after
 * readPngChunks has checked the file's structure.
 */
#include "engine/display/Png.h"

#include "engine/base/Guard.h"
#include "engine/display/PngChunks.h"

#include <QtEndian>

namespace vx {

namespace {

constexpr std::size_t WORD = 4;
constexpr std::size_t HEADER_LENGTH = 13;
constexpr quint32 MAXIMUM_SIDE = 8192;

QSize sizeFrom(const PngChunk& header) {
    if (header.type != "IHDR" || header.data.size() != HEADER_LENGTH)
        throw Error("the picture has no header");
    const quint32 width = qFromBigEndian<quint32>(header.data.data());
    const quint32 height = qFromBigEndian<quint32>(header.data.data() + WORD);
    // The limits are checked while the values are unsigned, so the casts to int below cannot
    // overflow.
    if (width == 0 || height == 0 || width > MAXIMUM_SIDE || height > MAXIMUM_SIDE)
        throw Error(QString("the picture has the unusable size %1 by %2").arg(width).arg(height));
    return {static_cast<int>(width), static_cast<int>(height)};
}

QByteArray toBytes(std::string_view view) {
    return {view.data(), static_cast<qsizetype>(view.size())};
}

} // namespace

PngInfo inspectPng(const QByteArray& file) {
    const std::vector<PngChunk> chunks = readPngChunks(file);
    // readPngChunks returns at least one chunk or throws, so there is a front to read.
    PngInfo info{.size = sizeFrom(chunks.front())};
    bool hasPixels = false;
    for (const PngChunk& chunk : chunks) {
        hasPixels = hasPixels || chunk.type == "IDAT";
        // A text chunk is a keyword, a zero byte and the text; one without the zero byte is
        // skipped. A keyword of five letters gives keywordEnd 5 and a text from byte 6.
        const std::size_t keywordEnd = chunk.type == "tEXt" ? chunk.data.find('\0') : std::string_view::npos;
        if (keywordEnd != std::string_view::npos)
            info.texts.insert(toBytes(chunk.data.substr(0, keywordEnd)), toBytes(chunk.data.substr(keywordEnd + 1)));
    }
    if (!hasPixels)
        throw Error("the picture has no pixels");
    return info;
}

} // namespace vx
