#include "engine/layout/Amf3.h"

#include "engine/base/Guard.h"

#include <QMap>
#include <QStringList>
#include <QtEndian>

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

template <typename T>
const T& referenced(const std::vector<T>& table, quint32 index) {
    if (index >= table.size())
        fail("refers to something that it has not defined");
    return table[index];
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : rest(bytes) {}

    QJsonValue readValue() {
        addWeight(1);
        const auto marker = Marker(readByte());
        switch (marker) {
        case Marker::Undefined:
        case Marker::Null:
            return QJsonValue::Null;
        case Marker::False:
            return false;
        case Marker::True:
            return true;
        case Marker::Integer:
            return qint32(readU29() << 3) >> 3;
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return readString();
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

private:
    struct Traits {
        QStringList sealedMembers;
        bool dynamic = false;
    };

    /// A reference costs as much as what it stands for, so that a small file cannot unfold into a huge or deep one.
    struct Referable {
        QJsonValue value;
        qint64 weight = 0;
        int height = 0;
        bool complete = false;
    };

    /// Members are gathered in key order, because `QJsonObject` is slow to insert anywhere but at its end.
    using Members = QMap<QString, QJsonValue>;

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

    QString readString() {
        const quint32 header = readU29();
        QString text = header & 1 ? QString::fromUtf8(readBytes(header >> 1)) : referenced(strings, header >> 1);
        if (header & 1 && !text.isEmpty())
            strings.push_back(text);
        addWeight(text.size() / 16);
        return text;
    }

    QJsonValue readReferable(Marker marker) {
        const quint32 header = readU29();
        if (!(header & 1))
            return recall(referenced(objects, header >> 1));

        const std::size_t index = objects.size();
        objects.emplace_back();
        const qint64 weightBefore = weight;
        const int deepestBefore = std::exchange(deepest, 0);
        reachDepth(++depth);
        QJsonValue value = readContent(marker, header >> 1);
        --depth;
        objects[index] = {value, weight - weightBefore, deepest - depth, true};
        reachDepth(deepestBefore);
        return value;
    }

    QJsonValue recall(const Referable& earlier) {
        if (!earlier.complete)
            fail("is cyclic");
        addWeight(earlier.weight);
        reachDepth(depth + earlier.height);
        return earlier.value;
    }

    QJsonValue readContent(Marker marker, quint32 header) {
        if (marker == Marker::Date)
            return readDouble();
        if (marker == Marker::Array)
            return readArray(header);
        if (marker == Marker::Object)
            return readObject(header);
        const QByteArray bytes = readBytes(header).toByteArray();
        addWeight(bytes.size() / 16);
        return QString::fromUtf8(marker == Marker::ByteArray ? bytes.toBase64() : bytes);
    }

    QJsonValue readArray(quint32 length) {
        Members named;
        readNamedMembers(named);
        QJsonArray items;
        for (quint32 i = 0; i < length; ++i)
            items.append(readValue());
        if (named.isEmpty())
            return items;
        for (qsizetype i = 0; i < items.size(); ++i)
            named.insert(QString::number(i), items.at(i));
        return toObject(named);
    }

    QJsonObject readObject(quint32 header) {
        const Traits own = readTraits(header);
        Members members;
        for (const QString& name : own.sealedMembers) {
            addWeight(name.size() / 16);
            members.insert(name, readValue());
        }
        if (own.dynamic)
            readNamedMembers(members);
        return toObject(members);
    }

    Traits readTraits(quint32 header) {
        if (!(header & 1))
            return referenced(traits, header >> 1);
        if (header & 2)
            fail("holds an object in a private encoding");
        Traits fresh{.dynamic = (header & 4) != 0};
        readString(); // The class name means nothing here.
        for (quint32 i = 0; i < header >> 3; ++i) {
            addWeight(1);
            fresh.sealedMembers.append(readString());
        }
        return traits.emplace_back(fresh);
    }

    void readNamedMembers(Members& members) {
        for (QString name = readString(); !name.isEmpty(); name = readString())
            members.insert(name, readValue());
    }

    static QJsonObject toObject(const Members& members) {
        QJsonObject object;
        for (auto member = members.begin(); member != members.end(); ++member)
            object.insert(member.key(), member.value());
        return object;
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
    std::vector<QString> strings;
    std::vector<Traits> traits;
    std::vector<Referable> objects;
    qint64 weight = 0;
    int depth = 0;
    int deepest = 0;
};

} // namespace

Json decode(const QByteArray& bytes) {
    return Reader(bytes).readValue();
}

} // namespace vx::amf3
