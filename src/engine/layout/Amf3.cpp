#include "engine/layout/Amf3.h"

#include "engine/base/Guard.h"

#include <QHashFunctions>
#include <QtEndian>

#include <deque>
#include <numeric>
#include <span>
#include <unordered_map>

namespace vx::amf3 {

namespace {

constexpr int DEEPEST_NESTING = 200;
constexpr qint64 MOST_WEIGHT = 4'000'000;

enum class Marker : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    String,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray
};

[[noreturn]] void fail(const QString& reason) {
    throw Error("AMF 3 data " + reason);
}

template <typename Table>
const auto& referenced(const Table& table, quint32 index) {
    if (index >= table.size())
        fail("refers to something that it has not defined");
    return table[index];
}

/// Runs of keys, which find their shape without being copied.
struct KeysHash {
    using is_transparent = void;
    std::size_t operator()(std::span<const int> keys) const { return qHashRange(keys.begin(), keys.end()); }
};

struct KeysEqual {
    using is_transparent = void;
    bool operator()(std::span<const int> one, std::span<const int> other) const {
        return std::ranges::equal(one, other);
    }
};

/// Makes the value together with its tree. Every text of the data is held once, and objects are filled in from
/// templates of their keys: both spare the costs of `QJsonObject`, which parses a key anew on each insertion and
/// converts a string value into a fresh container before it copies it.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : rest(bytes) { textValues.append(tree.text(EMPTY_TEXT)); }

    DataTree read() {
        const Value root = readValue();
        tree.setRoot(json(root), {.text = root.text, .container = root.container});
        return std::move(tree);
    }

private:
    static constexpr int NONE = DataTree::NONE;
    /// The tree enters the empty string first.
    static constexpr int EMPTY_TEXT = 0;

    /// A value with the numbers in the tree of its text or its container. A text stays a number until it lands in an
    /// object.
    struct Value {
        QJsonValue json;
        int text = NONE;
        int container = NONE;
    };

    struct Traits {
        std::vector<int> sealedMembers;
        bool dynamic = false;
    };

    /// A reference costs as much as what it stands for, so that a small file cannot unfold into a huge or deep one.
    struct Referable {
        Value value;
        qint64 weight = 0;
        int height = 0;
        bool complete = false;
    };

    /// An object of the keys of a run of members, each holding null, and for each of its keys in its order, the member
    /// that holds the value.
    struct Shape {
        QJsonObject object;
        std::vector<std::size_t> sources;
    };

    Value readValue() {
        addWeight(1);
        const auto marker = Marker(readByte());
        switch (marker) {
        case Marker::Undefined:
        case Marker::Null:
            return {QJsonValue::Null};
        case Marker::False:
            return {false};
        case Marker::True:
            return {true};
        case Marker::Integer:
            return {qint32(readU29() << 3) >> 3};
        case Marker::Double:
            return {readDouble()};
        case Marker::String:
            return {.text = readString()};
        case Marker::XmlDocument:
        case Marker::Date:
        case Marker::Array:
        case Marker::Object:
        case Marker::Xml:
        case Marker::ByteArray:
            return readReferable(marker);
        }
        fail(QString("holds the unsupported type %1").arg(int(marker)));
    }

    QJsonValue json(const Value& value) const { return value.text == NONE ? value.json : tree.text(value.text); }

    QByteArrayView readBytes(qsizetype count) {
        if (count > rest.size())
            fail("is truncated");
        return std::exchange(rest, rest.sliced(count)).first(count);
    }

    quint8 readByte() { return quint8(readBytes(1).front()); }
    double readDouble() { return qFromBigEndian<double>(readBytes(sizeof(double)).data()); }

    quint32 readU29() {
        quint32 number = 0;
        for (int i = 0; i < 3; ++i) {
            const quint8 byte = readByte();
            number = number << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return number;
        }
        return number << 8 | readByte();
    }

    /// The number of the text in the tree. The empty string is never entered in the data's table of strings.
    int readString() {
        const quint32 header = readU29();
        int text = EMPTY_TEXT;
        if (!(header & 1)) {
            text = referenced(strings, header >> 1);
        } else if (header >> 1) {
            text = intern(QString::fromUtf8(readBytes(header >> 1)));
            strings.push_back(text);
        }
        addWeight(tree.text(text).size() / 16);
        return text;
    }

    int intern(const QString& string) {
        const int text = tree.intern(string);
        if (text == textValues.size())
            textValues.append(string);
        return text;
    }

    Value readReferable(Marker marker) {
        const quint32 header = readU29();
        if (!(header & 1))
            return recall(referenced(objects, header >> 1));

        const std::size_t index = objects.size();
        objects.emplace_back();
        const qint64 weightBefore = weight;
        const int deepestBefore = std::exchange(deepest, 0);
        reachDepth(++depth);
        Value value = readContent(marker, header >> 1);
        --depth;
        objects[index] = {value, weight - weightBefore, deepest - depth, true};
        reachDepth(deepestBefore);
        return value;
    }

    Value recall(const Referable& earlier) {
        if (!earlier.complete)
            fail("is cyclic");
        addWeight(earlier.weight);
        reachDepth(depth + earlier.height);
        return earlier.value;
    }

    Value readContent(Marker marker, quint32 header) {
        if (marker == Marker::Date)
            return {readDouble()};
        if (marker == Marker::Array)
            return readArray(header);
        if (marker == Marker::Object)
            return readObject(header);
        const QByteArray bytes = readBytes(header).toByteArray();
        addWeight(bytes.size() / 16);
        return {QString::fromUtf8(marker == Marker::ByteArray ? bytes.toBase64() : bytes)};
    }

    Value readArray(quint32 length) {
        const std::size_t first = memberKeys.size();
        readNamedMembers();
        // The elements go straight into the array, so that a long one takes little more room while it is read.
        const std::size_t firstItem = items.size();
        QJsonArray array;
        for (quint32 i = 0; i < length; ++i) {
            const Value item = readValue();
            array.append(json(item));
            items.push_back({.text = item.text, .container = item.container});
        }
        if (memberKeys.size() == first) {
            const int entered = tree.add(array, std::span(items).subspan(firstItem));
            items.resize(firstItem);
            return {std::move(array), NONE, entered};
        }
        for (qsizetype i = 0; i < array.size(); ++i) {
            const DataTree::Member& item = items[firstItem + i];
            addMember(intern(QString::number(i)), {array.at(i), item.text, item.container});
        }
        items.resize(firstItem);
        return takeMembers(first);
    }

    Value readObject(quint32 header) {
        const std::size_t first = memberKeys.size();
        const Traits& own = readTraits(header);
        for (const int name : own.sealedMembers) {
            addWeight(tree.text(name).size() / 16);
            addMember(name, readValue());
        }
        if (own.dynamic)
            readNamedMembers();
        return takeMembers(first);
    }

    const Traits& readTraits(quint32 header) {
        if (!(header & 1))
            return referenced(traits, header >> 1);
        if (header & 2)
            fail("holds an object in a private encoding");
        Traits fresh{.dynamic = (header & 4) != 0};
        readString(); // The class name means nothing here.
        for (quint32 i = 0; i < header >> 3; ++i) {
            addWeight(1);
            fresh.sealedMembers.push_back(readString());
        }
        return traits.emplace_back(std::move(fresh));
    }

    void readNamedMembers() {
        for (int name = readString(); name != EMPTY_TEXT; name = readString())
            addMember(name, readValue());
    }

    /// Members wait on one stack, which those of a nested object have left by the time the next outer one comes.
    void addMember(int name, Value value) {
        memberKeys.push_back(name);
        memberValues.push_back(std::move(value));
    }

    /// The members from `first` on as an object, in which the last of equal keys counts.
    Value takeMembers(std::size_t first) {
        const Shape& shape = shapeOf(std::span(memberKeys).subspan(first));
        QJsonObject object = shape.object;
        auto member = object.begin();
        entries.clear();
        for (const std::size_t source : shape.sources) {
            const Value& value = memberValues[first + source];
            if (value.text == NONE)
                *member++ = value.json;
            else
                *member++ = textValues[value.text]; // copies the string without converting it
            entries.push_back({memberKeys[first + source], value.text, value.container});
        }
        memberKeys.resize(first);
        memberValues.resize(first);
        const int entered = tree.add(object, entries);
        return {std::move(object), NONE, entered};
    }

    const Shape& shapeOf(std::span<const int> keys) {
        if (const auto known = shapes.find(keys); known != shapes.end())
            return known->second;
        // The last member of each key, in the order of the keys, in which each goes in at the end of the object.
        const auto keyOf = [&](std::size_t member) -> const QString& { return tree.text(keys[member]); };
        std::vector<std::size_t> last(keys.size());
        std::iota(last.begin(), last.end(), 0);
        std::ranges::sort(last, [&](std::size_t one, std::size_t other) {
            return keys[one] == keys[other] ? one > other : keyOf(one) < keyOf(other);
        });
        last.erase(std::ranges::unique(last, {}, [&](std::size_t member) { return keys[member]; }).begin(), last.end());
        Shape shape;
        for (const std::size_t member : last)
            shape.object.insert(keyOf(member), QJsonValue::Null);
        for (auto member = shape.object.constBegin(); member != shape.object.constEnd(); ++member)
            shape.sources.push_back(*std::ranges::lower_bound(last, member.key(), {}, keyOf));
        return shapes.emplace(std::vector(keys.begin(), keys.end()), std::move(shape)).first->second;
    }

    void addWeight(qint64 more) {
        weight += more;
        if (weight > MOST_WEIGHT)
            fail("is too large");
    }

    void reachDepth(int reached) {
        deepest = std::max(deepest, reached);
        if (deepest > DEEPEST_NESTING)
            fail("is nested too deeply");
    }

    QByteArrayView rest;
    DataTree tree;
    /// The tree's texts, from which a string is copied into an object. No value may refer to it, or it would be copied.
    QJsonArray textValues;
    /// The data's table of strings, as numbers in the tree.
    std::vector<int> strings;
    std::deque<Traits> traits;
    std::vector<Referable> objects;
    std::vector<int> memberKeys;
    std::vector<Value> memberValues;
    /// The elements of the arrays being read, as their entries in the tree.
    std::vector<DataTree::Member> items;
    std::vector<DataTree::Member> entries;
    std::unordered_map<std::vector<int>, Shape, KeysHash, KeysEqual> shapes;
    qint64 weight = 0;
    int depth = 0;
    int deepest = 0;
};

} // namespace

Json decode(const QByteArray& bytes) {
    return decodeTree(bytes).root();
}

DataTree decodeTree(const QByteArray& bytes) {
    return Reader(bytes).read();
}

} // namespace vx::amf3
