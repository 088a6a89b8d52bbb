#pragma once

#include <QHash>
#include <QJsonValue>

#include <span>
#include <vector>

namespace vx {

/// A decoded value, and beside it each of its objects and arrays as the list of its members in their order there.
/// Keys and texts are numbers in one table of texts. A reader that asks many small objects for a few keys each compares
/// numbers here, where `QJsonObject` would search with slow comparisons of keys, and takes texts without converting
/// them.
class DataTree {
public:
    static constexpr int NONE = -1;

    /// A member of an object, or an element of an array, which has no key.
    struct Member {
        int key = NONE;
        /// Set when the value is a string.
        int text = NONE;
        /// Set when the value is an object or an array.
        int container = NONE;
    };

    DataTree();

    /// The tree of a value that was decoded elsewhere.
    static DataTree of(const QJsonValue& value);

    const QJsonValue& root() const { return rootValue; }
    /// The root as a member without a key.
    const Member& rootMember() const { return rootPlace; }

    /// The number of the text, or `NONE` when the value holds no such key or string.
    int textIndex(const QString& text) const { return textIndexes.value(text, NONE); }
    const QString& text(int index) const { return texts[index]; }

    /// The object or array; undefined for `NONE`.
    QJsonValue value(int container) const;
    std::span<const Member> members(int container) const;
    /// The member of an object under the key, or null.
    const Member* member(int container, int key) const;
    /// The member's value read as `Json::text`; a null `QString` when there is no such member.
    QString textOf(int container, int key) const;
    /// Whether the member is there and is not null.
    bool has(int container, int key) const;
    /// The elements of the member when it is an array; none otherwise.
    std::span<const Member> items(int container, int key) const;

    /// For a decoder, which enters containers only after what they hold.
    int intern(const QString& text);
    int add(QJsonValue container, std::span<const Member> itsMembers);
    void setRoot(QJsonValue value, Member place);

private:
    struct Container {
        QJsonValue value;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    Member place(int key, const QJsonValue& value);
    QJsonValue valueOf(int container, const Member& member) const;

    std::vector<QString> texts;
    QHash<QString, int> textIndexes;
    std::vector<Container> containers;
    std::vector<Member> allMembers;
    QJsonValue rootValue{QJsonValue::Undefined};
    Member rootPlace;
};

} // namespace vx
