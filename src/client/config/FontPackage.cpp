#include "client/config/FontPackage.h"

#include "engine/base/Json.h"
#include "engine/display/Fonts.h"

#include <QtEndian>

namespace vx {
namespace {

constexpr qsizetype LENGTH_SIZE = sizeof(quint32);
const QString SANS = QStringLiteral("VX-Sans");

} // namespace

std::optional<FontPackage> FontPackage::load(const QByteArray& file) {
    if (file.size() < LENGTH_SIZE)
        return std::nullopt;
    const qint64 headerSize = qFromBigEndian<quint32>(file.constData());
    if (headerSize > file.size() - LENGTH_SIZE)
        return std::nullopt;
    const Json header = Json::parse(file.sliced(LENGTH_SIZE, headerSize)).value_or(Json());
    if (!header["fonts"][SANS].isArray())
        return std::nullopt;

    qsizetype position = LENGTH_SIZE + headerSize;
    for (const Json& face : header["faces"].items()) {
        const int size = face["size"].integer();
        if (size <= 0 || size > file.size() - position || Fonts::load(file.sliced(position, size)).isEmpty())
            return std::nullopt;
        position += size;
    }

    FontPackage package;
    for (const auto& [name, families] : header["fonts"].members())
        package.familiesByName[name] = families.texts();
    return package;
}

FontPackage FontPackage::ofDevice(const QString& hanRegion) {
    FontPackage package;
    package.familiesByName[SANS] = {"Inter", "Noto Sans", "Noto Sans CJK " + hanRegion, "Noto Sans Thai",
                                    "Noto Sans Khmer"};
    return package;
}

void FontPackage::apply() const {
    for (const auto& [name, families] : familiesByName)
        Fonts::Obj().define(name, {families});
    // The device's font, which also serves every name that is not defined, follows the language's order of families.
    Fonts::Obj().define({}, {familiesByName.at(SANS)});
}

} // namespace vx
