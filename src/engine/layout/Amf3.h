#pragma once

#include "engine/base/Json.h"
#include "engine/layout/DataTree.h"

namespace vx::amf3 {

/// Decodes the AMF 3 value at the start of the bytes; what follows it is not read.
///
/// Dates become their milliseconds, XML its text, and a byte array its Base64 text. An array with named members becomes
/// an object. Throws when the bytes are truncated, cyclic, nested too deeply, expand to too many values, or hold a kind
/// that layouts have no use for.
Json decode(const QByteArray& bytes);
/// The same value with its tree.
DataTree decodeTree(const QByteArray& bytes);

} // namespace vx::amf3
