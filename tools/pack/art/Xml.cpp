/*
 * Turns XML text into a plain tree by way of libxml2, and such a tree back into text. `Xml::parse`
 * copies the parser's document into `Xml` values through the recursive `convert`, so nothing in
 * the result depends on the parser's memory. `writeXml` takes the reverse path with `startTag` and
 * `escapeXml`.
 */
#include "art/Xml.h"

#include "support/Bytes.h"

#include <libxml/parser.h>

#include <memory>

namespace vx::pack {

namespace {

std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Xml convert(const xmlNode& node, const std::string& file) {
    Xml xml;
    xml.place = {file, static_cast<int>(xmlGetLineNo(&node))};
    if (node.type != XML_ELEMENT_NODE) {
        xml.text = textOf(node.content);
        return xml;
    }
    xml.name = textOf(node.name);
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next)
        xml.attributes[textOf(attribute->name)] = attribute->children ? textOf(attribute->children->content) : "";
    // Blank text between elements is dropped as indentation. A comment is skipped too, but parts
    // the text around it into two runs.
    for (const xmlNode* child = node.children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE || (child->type == XML_TEXT_NODE && !xmlIsBlankNode(child)))
            xml.children.push_back(convert(*child, file));
    return xml;
}

} // namespace

Xml Xml::parse(const std::string& source, const std::string& file) {
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
    // Later errors only follow from the first, and the parser itself remembers just the last.
    std::vector<SourceError> errors;
    std::pair context{&errors, &file};
    // `auto*` fits the handler to the library's callback type whether or not that type declares
    // the error as const.
    xmlSetStructuredErrorFunc(&context, [](void* data, auto* error) {
        const auto& [list, name] = *static_cast<decltype(context)*>(data);
        list->emplace_back(Place{*name, error->line}, trimmed(error->message));
    });
    // `XML_PARSE_NOCDATA` turns CDATA sections into text nodes, which `convert` would otherwise
    // skip.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), source.data(), static_cast<int>(source.size()), file.c_str(), "UTF-8",
                          XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_BIG_LINES),
        xmlFreeDoc);
    // The handler points to local variables, so it must be removed before this function ends.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!document)
        throw errors.empty() ? SourceError({file, 1}, "this is not XML") : errors.front();
    return convert(*xmlDocGetRootElement(document.get()), file);
}

// Unlike `get`, this tells a missing attribute from an empty one. The pointer leads into the map
// and is valid only as long as the entry exists.
const std::string* Xml::find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string Xml::get(std::string_view attribute) const {
    const std::string* value = find(attribute);
    return value ? *value : "";
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // Apostrophes stay as they are, so an escaped value belongs in double quotes, as in
        // `startTag`. Text that is already escaped would be escaped again: "&lt;" becomes
        // "&amp;lt;".
        switch (letter) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += letter;
        }
    }
    return escaped;
}

std::string startTag(const std::string& name, const decltype(Xml::attributes)& attributes) {
    std::string tag = "<" + name;
    // The map is sorted, so the attributes come out by name and equal elements give equal text,
    // which matters where the text is a cache key.
    for (const auto& [attribute, value] : attributes)
        tag += " " + attribute + "=\"" + escapeXml(value) + "\"";
    return tag + ">";
}

std::string writeXml(const Xml& element) {
    if (element.name.empty())
        return escapeXml(element.text);
    std::string xml = startTag(element.name, element.attributes);
    for (const Xml& child : element.children)
        xml += writeXml(child);
    return xml + "</" + element.name + ">";
}

} // namespace vx::pack
