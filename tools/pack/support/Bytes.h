#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::pack {

using Bytes = std::string;

void appendBigEndian(Bytes& out, std::uint64_t value, int byteCount);
std::uint32_t readBigEndian32(std::string_view bytes, std::size_t offset);

/// A zlib stream. Packages are rebuilt far more often than they are shipped, so speed comes before size.
Bytes compress(std::string_view bytes);
Bytes decompress(std::string_view stream, std::size_t originalSize);

/// A zlib stream in pieces that can be inflated apart: before each piece after the first the dictionary is emptied and
/// the stream is brought to a whole byte. `starts` gets where each of those pieces begins in the stream.
Bytes compressInPieces(std::string_view bytes, std::size_t pieceSize, std::vector<std::size_t>& starts);

/// The pieces of a text between any of the separators; empty pieces are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string trimmed(std::string_view text);

} // namespace vx::pack
