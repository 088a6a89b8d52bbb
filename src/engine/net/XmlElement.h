#pragma once

#include <QString>

#include <map>
#include <vector>

namespace vx {

/// An XML element with its attributes and child elements. Our files keep no text between their tags.
struct XmlElement {
    QString name;
    std::map<QString, QString> attributes;
    std::vector<XmlElement> children;

    /// The document's root. Throws when it is malformed or nested too deeply.
    static XmlElement parse(const QByteArray& document);

    /// The attribute's value, or the empty text.
    QString attribute(const QString& attributeName) const;
    /// The first child of that name, or null.
    const XmlElement* child(const QString& childName) const;
};

} // namespace vx
