/*
 * Flattens a JSON value into three tables: texts, containers and members. Members refer to texts
 * and containers by index, and each container owns one contiguous run of the member table. The
 * tree is filled either by walking a finished value from the top, or by a decoder that calls
 * intern, add and setRoot from the bottom up. Strings are read straight from the text table, while
 * numbers, booleans and nulls are fetched from the stored JSON value by position.
 */
#include "engine/layout/DataTree.h"

#include "engine/base/Json.h"

namespace vx {

DataTree::DataTree() {
    intern(QStringLiteral(""));
}

DataTree DataTree::of(const QJsonValue& value) {
    DataTree tree;
    // A root that is neither object nor array adds no container, so the loop below doesn't run.
    tree.setRoot(value, tree.place(NONE, value));
    // Containers are entered as they are met, and each in turn lists its members, which enters the ones below it.
    for (std::size_t next = 0; next < tree.containers.size(); ++next) {
        // This is a copy because place can grow the container table and move its entries. For
        // {"a":[1,2],"b":"x"}, container 0 gets members 0 and 1, and the array, container 1, gets
        // members 2 and 3.
        const QJsonValue container = tree.containers[next].value;
        const std::size_t first = tree.allMembers.size();
        if (container.isObject()) {
            const QJsonObject object = container.toObject();
            for (auto member = object.begin(); member != object.end(); ++member)
                tree.allMembers.push_back(tree.place(tree.intern(member.key()), member.value()));
        } else {
            for (const QJsonValue item : container.toArray())
                tree.allMembers.push_back(tree.place(NONE, item));
        }
        tree.containers[next].first = first;
        tree.containers[next].count = tree.allMembers.size() - first;
    }
    return tree;
}

QJsonValue DataTree::value(int container) const {
    return container == NONE ? QJsonValue(QJsonValue::Undefined) : containers[container].value;
}

// The span points into the member table, so it is valid only until more members are added.
std::span<const DataTree::Member> DataTree::members(int container) const {
    if (container == NONE)
        return {};
    return std::span(allMembers).subspan(containers[container].first, containers[container].count);
}

const DataTree::Member* DataTree::member(int container, int key) const {
    // textIndex gives NONE for a text the tree doesn't hold, so asking for an unknown key ends
    // here without a search.
    if (key == NONE || container == NONE || !containers[container].value.isObject())
        return nullptr;
    const auto all = members(container);
    const auto found = std::ranges::find(all, key, &Member::key);
    return found == all.end() ? nullptr : &*found;
}

QString DataTree::textOf(int container, int key) const {
    const Member* found = member(container, key);
    if (!found)
        return {};
    return found->text == NONE ? Json(valueOf(container, *found)).text() : texts[found->text];
}

bool DataTree::has(int container, int key) const {
    const Member* found = member(container, key);
    // A text or container index already proves that there is a value; only the other kinds need
    // the slower lookup.
    return found && (found->text != NONE || found->container != NONE || Json(valueOf(container, *found)).exists());
}

std::span<const DataTree::Member> DataTree::items(int container, int key) const {
    const Member* found = member(container, key);
    return found && found->container != NONE && containers[found->container].value.isArray()
               ? members(found->container)
               : std::span<const Member>();
}

int DataTree::intern(const QString& text) {
    if (const auto known = textIndexes.constFind(text); known != textIndexes.constEnd())
        return known.value();
    // The size before the push is the index the new text will get.
    textIndexes.insert(text, int(texts.size()));
    texts.push_back(text);
    return int(texts.size()) - 1;
}

int DataTree::add(QJsonValue container, std::span<const Member> itsMembers) {
    // The start is taken before the members are appended. They must come in the order of the JSON
    // object, since valueOf finds values by position, and must not be a span of this tree's own
    // member table.
    containers.push_back({std::move(container), allMembers.size(), itsMembers.size()});
    allMembers.insert(allMembers.end(), itsMembers.begin(), itsMembers.end());
    return int(containers.size()) - 1;
}

void DataTree::setRoot(QJsonValue value, Member place) {
    rootValue = std::move(value);
    rootPlace = place;
}

DataTree::Member DataTree::place(int key, const QJsonValue& value) {
    // Numbers, booleans and null leave both indexes at NONE.
    Member member{.key = key};
    if (value.isString()) {
        member.text = intern(value.toString());
    } else if (value.isObject() || value.isArray()) {
        member.container = int(containers.size());
        containers.push_back({value});
    }
    return member;
}

QJsonValue DataTree::valueOf(int container, const Member& member) const {
    const QJsonObject object = containers[container].value.toObject();
    // The member's distance from the start of its run is its position in the object, so it must be
    // a reference into the member table and not a copy.
    return (object.constBegin() + (&member - members(container).data())).value();
}

} // namespace vx
