// Fuzzes the layout reader. The input is a layout file before its compression, whose checksum would refuse every
// change. The nodes that the file gives must be those that its decoded object gives.

#include "engine/base/Compression.h"
#include "engine/base/Guard.h"
#include "engine/base/Runtime.h"
#include "engine/layout/Amf3.h"
#include "engine/layout/Converter.h"

namespace vx {

namespace {

QString describe(double number) {
    return QString::number(number, 'g', 17) + ' ';
}

void walk(const LayoutPtr& node, int& nodesLeft, QString& description) {
    if (--nodesLeft < 0)
        return;
    description += node->type() + ' ' + QString::number(int(node->kind())) + ' ' + node->name() + ' ';
    for (const double each : {node->width(), node->skewX(), node->alpha()})
        description += describe(each);
    if (const auto grid = node->scale9Grid())
        description += describe(grid->width());
    const QTransform matrix = Converter::getConcatenatedMatrix(*node);
    for (const double each : {matrix.m11(), matrix.m12(), matrix.m21(), matrix.m22(), matrix.dx(), matrix.dy()})
        description += describe(each);
    if (node->kind() == Layout::Kind::Text)
        description += QString::number(Converter::getTextFormat(*node).size);
    description += '\n';
    node->forEachFrame([&] {
        description += QString("frame %1 with %2 children\n").arg(node->currentFrame()).arg(node->numChildren());
        for (const LayoutPtr& child : node->children())
            walk(child, nodesLeft, description);
    });
}

/// The nodes that registering the symbols gives, or the error that it ends in.
QString registered(const std::function<void()>& registerSymbols, const QStringList& linkages) {
    Runtime runtime;
    QString description;
    try {
        registerSymbols();
        int nodesLeft = 5'000;
        for (const QString& linkage : linkages) {
            if (const LayoutPtr symbol = Layout::getDefinitions("fuzz", linkage))
                walk(symbol, nodesLeft, description);
        }
    } catch (const Error& error) {
        description += error.what();
    }
    return description;
}

void read(const QByteArray& input) {
    const Json decoded = amf3::decode(input);
    const QJsonObject symbols = decoded.raw().toObject();
    const QString fromFile = registered([&] { Layout::appendDefinitions("fuzz", zlibDeflate(input)); }, symbols.keys());
    // The nodes of a file come from the reader's own tree of it, and those of an object from a tree made of it.
    if (decoded.isObject() &&
        registered([&] { Layout::appendDefinitions("fuzz", symbols); }, symbols.keys()) != fromFile)
        __builtin_trap();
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
