// Fuzzes the layout reader. The input is a layout file before its compression, whose checksum would refuse every
// change.

#include "engine/base/Compression.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Amf3.h"
#include "engine/layout/Converter.h"

namespace vx {

namespace {

void walk(const LayoutPtr& node, int& nodesLeft) {
    if (--nodesLeft < 0)
        return;
    node->width();
    node->skewX();
    node->alpha();
    node->scale9Grid();
    Converter::getConcatenatedMatrix(*node);
    if (node->kind() == Layout::Kind::Text)
        Converter::getTextFormat(*node);
    node->forEachFrame([&] {
        for (const LayoutPtr& child : node->children())
            walk(child, nodesLeft);
    });
}

void read(const QByteArray& input) {
    Runtime runtime;
    const QStringList linkages = amf3::decode(input).raw().toObject().keys();
    Layout::appendDefinitions("fuzz", zlibDeflate(input));
    int nodesLeft = 5'000;
    for (const QString& linkage : linkages) {
        if (const LayoutPtr symbol = Layout::getDefinitions("fuzz", linkage))
            walk(symbol, nodesLeft);
    }
}

} // namespace

} // namespace vx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        vx::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const vx::Error&) {
        return 0; // This is how a damaged file is refused.
    }
    return 0;
}
