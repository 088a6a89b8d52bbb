/*
 * Turns an XML description and its PNG into textures found by name, all cut from one shared page.
 * Each region and frame is checked before it enters the table, and a failed check throws, so the
 * caller never gets half an atlas. Lookups by prefix go through one sorted list of names.
 */
#include "engine/display/TextureAtlas.h"

#include "engine/base/Guard.h"

#include <QXmlStreamReader>

namespace vx {

namespace {

// Throws when the attribute is missing or not a whole number. Reading a short keeps values within
// -32768 to 32767, so adding position and size in a QRect cannot overflow.
int pixels(const QXmlStreamAttributes& attributes, const char* name) {
    bool isNumber = false;
    const int value = attributes.value(name).toShort(&isNumber);
    if (!isNumber)
        throw Error(QString("the texture \"%1\" has no usable %2").arg(attributes.value("name"), QString(name)));
    return value;
}

TexturePtr readTexture(const QXmlStreamAttributes& at, const std::shared_ptr<const TexturePage>& page, double scale) {
    const QRect region(pixels(at, "x"), pixels(at, "y"), pixels(at, "width"), pixels(at, "height"));
    // On a page 100 pixels wide, x 60 with width 40 just fits, while x 61 throws.
    if (region.isEmpty() || !QRect(QPoint(), page->size()).contains(region))
        throw Error(QString("the texture \"%1\" lies outside its picture").arg(at.value("name")));

    QRect frame;
    if (at.hasAttribute("frameWidth")) {
        frame = {pixels(at, "frameX"), pixels(at, "frameY"), pixels(at, "frameWidth"), pixels(at, "frameHeight")};
        if (frame.isEmpty())
            throw Error(QString("the texture \"%1\" has an empty frame").arg(at.value("name")));
    }
    return std::make_shared<Texture>(page, region, frame, scale);
}

} // namespace

TextureAtlasPtr TextureAtlas::parse(const QByteArray& xml, QByteArray png, double scale, QByteArray halved) {
    const auto page = std::make_shared<const TexturePage>(std::move(png), scale, std::move(halved));
    const auto atlas = std::make_shared<TextureAtlas>();

    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"TextureAtlas")
        throw Error("the file is not an atlas description");
    while (reader.readNextStartElement()) {
        if (reader.name() == u"SubTexture") {
            const QXmlStreamAttributes attributes = reader.attributes();
            atlas->add(attributes.value("name").toString(), readTexture(attributes, page, scale));
        }
        // Moves past the element's end tag, at which the next readNextStartElement would otherwise
        // return false and end the loop early.
        reader.skipCurrentElement();
    }
    // The loop ends alike at the closing tag and at broken XML; this tells them apart.
    if (reader.hasError())
        throw Error("the atlas description is damaged: " + reader.errorString());
    return atlas;
}

// Reads no further than the root tag, and answers damaged XML with an empty name instead of an
// Error.
QString TextureAtlas::halvedPictureOf(const QByteArray& xml) {
    QXmlStreamReader reader(xml);
    if (!reader.readNextStartElement() || reader.name() != u"TextureAtlas")
        return {};
    const QString file = reader.attributes().value("halvedImagePath").toString();
    return file.contains(u'/') || file.contains(u'\\') ? QString() : file;
}

QStringList TextureAtlas::getNames(const QString& prefix) const {
    QStringList names = textures.keys();
    names.removeIf([&](const QString& name) { return !name.startsWith(prefix); });
    // The hash gives no order. Sorting goes by character, so "walk10" comes before "walk2".
    names.sort(Qt::CaseInsensitive);
    return names;
}

Textures TextureAtlas::getTextures(const QString& prefix) const {
    Textures found;
    for (const QString& name : getNames(prefix))
        found.push_back(textures.value(name));
    return found;
}

} // namespace vx
