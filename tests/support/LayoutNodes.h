/*
 * Builds the JSON of bitmaps, texts, clips and references to symbols, and turns a finished node
 * into `UISettings`. Nodes are plain values: `with` and `placed` return a changed copy, so one
 * node can serve in several places. `settingsOf` comes last and takes the outermost node.
 */
#pragma once

#include "engine/layout/UISettings.h"

#include <QJsonArray>
#include <QJsonObject>

/// Writes layout nodes for tests that need no package.
namespace vx::nodes {

using Node = QJsonObject;

inline Node with(Node node, const QJsonObject& more) {
    // A member of `more` replaces one of the same name in `node`; the others stay.
    for (const auto& [key, value] : Json(more).members())
        node[key] = value.raw();
    return node;
}

inline Node placed(const Node& node, const char* matrix) {
    return with(node, {{"transform", QJsonObject{{"matrix", matrix}}}});
}

inline Node bitmap(const QString& name, const QString& texture = "square") {
    return {{"_instanceof", "#bitmap"}, {"name", name}, {"bitmapData", texture}};
}

inline Node text(const QString& name, const QJsonObject& format = {{"size", 20}}) {
    return {{"_instanceof", "#text"}, {"name", name}, {"width", 100}, {"height", 40}, {"defaultTextFormat", format}};
}

inline Node instanceOf(const QString& linkage, const QString& name) {
    return {{"_instanceof", linkage}, {"name", name}};
}

inline Node clip(const QString& name, const std::vector<std::vector<Node>>& frames) {
    QJsonArray frameList;
    for (const auto& children : frames) {
        QJsonObject frame;
        QJsonArray childList;
        for (const Node& child : children) {
            childList.append(child);
            // Each child goes into its frame twice: as a whole node in `_children`, which keeps
            // the order, and as a key with its name. A frame with the bitmap "a" becomes {"a":
            // true, "_children": [...]}.
            frame[child["name"].toString()] = true;
        }
        frameList.append(with(frame, {{"_children", childList}}));
    }
    return {{"_instanceof", "#clip"}, {"name", name}, {"_frames", frameList}};
}

/// Registers the node as a symbol and gives it an atlas whose textures are all 100 by 40.
inline UISettings settingsOf(const Node& node, const QStringList& textures = {"square"}) {
    // The node's name doubles as its linkage: "box" is registered in the package "test" and read
    // back as "test/box".
    const QString linkage = node["name"].toString();
    Layout::appendDefinitions("test", QJsonObject{{linkage, node}});
    auto atlas = std::make_shared<TextureAtlas>();
    for (const QString& name : textures)
        atlas->add(name, Texture::empty(100, 40));
    return {Layout::from("test/" + linkage), TextureAtlasPtr(atlas)};
}

} // namespace vx::nodes
