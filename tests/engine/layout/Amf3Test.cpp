#include "engine/layout/Amf3.h"

#include "support/EngineTest.h"

namespace vx {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

QString decoded(const QByteArray& hex) {
    return QString::fromUtf8(amf3::decode(QByteArray::fromHex(hex)).serialized());
}

TEST(Amf3, ReadsBytesWrittenByHand) {
    const std::pair<const char*, const char*> cases[] = {
        {"01", "null"},
        {"03 ff", "true"},
        {"04 7f", "127"},
        {"04 81 00", "128"},
        {"04 80 c0 80 00", "2097152"},
        {"04 ff ff ff ff", "-1"},
        {"05 3ff8000000000000", "1.5"},
        {"06 07 e7899b", R"("牛")"},
        // The empty string is never entered in the table, so reference 0 is "a".
        {"09 07 01  06 01  06 03 61  06 00", R"(["","a","a"])"},
        // The array is object 0, so reference 1 is the object in it.
        {"09 05 01  0a 0b 01 03 78 04 01 01  0a 02", R"([{"x":1},{"x":1}])"},
        // The second object takes its sealed member's name from the first one's traits.
        {"09 05 01  0a 13 03 50 03 78 04 01  0a 01 04 02", R"([{"x":1},{"x":2}])"},
        {"09 03 03 6b 03 01 02", R"({"0":false,"k":true})"},
        // Keys out of order, the second object's from the table of strings, and "a" twice, where the last counts.
        {"09 05 01  0a 0b 01 03 62 04 01 03 61 04 02 01  0a 01 00 04 03 02 04 04 02 04 05 01",
         R"([{"a":2,"b":1},{"a":5,"b":3}])"},
    };
    for (const auto& [hex, json] : cases)
        EXPECT_EQ(decoded(hex), json) << hex;
}

/// Each array holds the one before it twice.
QByteArray doublingArrays(int count) {
    QByteArray hex = "09" + QByteArray(1, char(2 * (count + 1) + 1)).toHex() + "01 09 01 01";
    for (int i = 1; i <= count; ++i)
        hex += "09 05 01" + ("09" + QByteArray(1, char(2 * i)).toHex()).repeated(2);
    return hex;
}

TEST(Amf3, RefusesDamagedAndHostileBytes) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"", "truncated"},
        {"06 ff ff ff ff 61", "truncated"},
        {"09 ff ff ff ff 01 03", "truncated"},
        {"06 02", "has not defined"},
        {"0a 05", "has not defined"},
        {"09 03 01 09 00", "cyclic"},
        {"0a 07 01", "private encoding"},
        {"11 01", "unsupported type 17"},
        {QByteArray("09 03 01").repeated(10'000), "nested too deeply"},
        {doublingArrays(40), "too large"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { decoded(each.first); }, ThrowsMessage<std::exception>(HasSubstr(each.second)));
}

} // namespace
} // namespace vx
