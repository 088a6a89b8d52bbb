/*
 * Reads a document into a tree of elements held by value, with one recursive call per element, and
 * finds attributes and children by name. Syntax errors only stop the reader on the way; parse
 * turns them into an exception at the end.
 */
#include "engine/net/XmlElement.h"

#include "engine/base/Guard.h"
#include "engine/base/Text.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace vx {
namespace {

constexpr int MAX_DEPTH = 64;

XmlElement readElement(QXmlStreamReader& reader, int depth) {
    // The root has depth 1, so 64 levels pass and the 65th throws, which bounds the recursion.
    if (depth > MAX_DEPTH)
        throw Error("the XML is nested too deeply");
    XmlElement element{.name = reader.name().toString()};
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        element.attributes.emplace(attribute.name().toString(), attribute.value().toString());
    // This turns false at the element's own end tag, and also on an error, so every level then
    // returns.
    while (reader.readNextStartElement())
        element.children.push_back(readElement(reader, depth + 1));
    return element;
}

} // namespace

XmlElement XmlElement::parse(const QByteArray& document) {
    QXmlStreamReader reader(document);
    XmlElement root;
    if (reader.readNextStartElement())
        root = readElement(reader, 1);
    // Reading on past the root's end tag lets faults after it be reported too.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        throw Error("malformed XML at " + placeInFile(reader.lineNumber(), reader.columnNumber() + 1) + ": " +
                    reader.errorString());
    return root;
}

QString XmlElement::attribute(const QString& attributeName) const {
    const auto found = attributes.find(attributeName);
    return found == attributes.end() ? QString() : found->second;
}

const XmlElement* XmlElement::child(const QString& childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

} // namespace vx
