/*
 * Checks how JSON values turn into numbers, integers, texts and truth, and how missing members
 * behave. It also covers finding a value's line and column in its source, rounding amounts to
 * cents, and indexed lookup, which must agree with the plain one.
 */
#include "engine/base/Json.h"

#include "engine/base/JsonPlace.h"
#include "support/EngineTest.h"

namespace vx {
namespace {

TEST(Json, CoercesEveryKindOfValue) {
    // Each row gives a source and its four readings. Integers are cut towards zero and wrap at 32
    // bits: 4294967301 is 2^32 + 5 and gives 5. What has no finite 32-bit sense gives 0. Any text
    // that is not empty is true, even "0", and an object inside an array joins as an empty text.
    const struct {
        const char* source;
        const char* number;
        int integer;
        const char* text;
        bool truthy;
    } cases[] = {
        {"null", "0", 0, "", false},
        {"true", "1", 1, "true", true},
        {"-2.9", "-2.9", -2, "-2.9", true},
        {"4294967301", "4294967301", 5, "4294967301", true},
        {"1e300", "1e+300", 0, "1e+300", true},
        {R"(" 12.5 ")", "12.5", 12, " 12.5 ", true},
        {R"("0")", "0", 0, "0", true},
        {R"("007.50")", "7.5", 7, "007.50", true},
        {R"("2147483648")", "2147483648", -2147483648, "2147483648", true},
        {R"("-.5")", "-0.5", 0, "-.5", true},
        {R"("0x1F")", "31", 31, "0x1F", true},
        {R"("")", "0", 0, "", false},
        {R"("12 apples")", "NaN", 0, "12 apples", true},
        {R"([1,"a"])", "NaN", 0, "1,a", true},
        {R"({"a":"b"})", "NaN", 0, "", true},
        {R"([{"a":"b"},"c"])", "NaN", 0, ",c", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.source);
        const Json value = Json::parse(each.source).value();
        EXPECT_EQ(numberText(value.number()), each.number);
        EXPECT_EQ(value.integer(), each.integer);
        EXPECT_EQ(value.text(), each.text);
        EXPECT_EQ(value.truthy(), each.truthy);
    }
}

TEST(Json, WhatIsNotThereIsAbsent) {
    const Json data = Json::parse(R"({"list":[1],"none":null})").value();
    // A missing key, an index past either end, a key on an array and an index on an object all end
    // in the same absent value, which can itself be indexed further. Unlike null, it reads as not
    // a number and its text is null.
    for (const Json& value : {data["other"], data["list"][1], data["list"][-1], data["list"]["key"], data[0][0]}) {
        EXPECT_TRUE(value.isAbsent());
        EXPECT_TRUE(std::isnan(value.number()));
        EXPECT_TRUE(value.text().isNull());
        EXPECT_EQ(value.integer(-1), -1);
    }
    // The member is there but null, and that is refused like a missing one.
    EXPECT_THAT([&] { data.required("none", "TableListOut"); },
                testing::ThrowsMessage<std::exception>("message TableListOut must have none"));
}

TEST(Json, RefusesMalformedText) {
    // The long row of brackets must fail by a limit on depth and not exhaust the stack.
    for (const QByteArray& text : QByteArrayList{"", "1,2", "{", "<html>", QByteArray(100'000, '[')})
        EXPECT_FALSE(Json::parse(text));
}

TEST(Json, FindsWhereAValueBeginsInItsText) {
    const QByteArray text = "{\"a\": \"x[\\\"}\", \"b\": {\"c\": [1, {\"d\": 2}]},\n"
                            "  \"\u00e9\": [true, \"\u00e9,]\", 3], \"b\": {\"c\": [4]}}";
    ASSERT_EQ(Json::parse(text).value()["b"]["c"][0].integer(), 4);
    const std::pair<std::vector<JsonStep>, QString> cases[] = {
        {{}, "line 1, column 1"},
        {{"a"}, "line 1, column 7"},
        {{"\u00e9", 1}, "line 2, column 15"},
        {{"\u00e9", 2}, "line 2, column 22"},
        {{"b", "c", 0}, "line 2, column 38"},
        {{"\u00e9", 3}, ""},
        {{"a", 0}, ""},
        {{"d"}, ""},
    };
    for (const auto& [path, place] : cases)
        EXPECT_EQ(placeOfJsonValue(text, path), place) << place.toStdString();
}

TEST(Cents, RoundsAsTheDecimalWasWritten) {
    // Every count must survive the way through a double: 0.29 * 100 is slightly below 29, and
    // plain rounding down would lose a cent.
    for (qint64 count = 0; count < 100'000; ++count) {
        const double amount = Cents(count).amount();
        ASSERT_EQ(Cents::roundedUp(amount).count(), count);
        ASSERT_EQ(Cents::roundedDown(amount).count(), count);
    }
    // The tiny excess of this sum over 0.3 must not cost a cent, while the real one of 40.201 does
    // round up.
    EXPECT_EQ(Cents::roundedUp(0.1 + 0.2).count(), 30);
    EXPECT_EQ(Cents::roundedUp(40.201).count(), 4021);
    // The double lies just under 1.005, yet the result follows the written decimal.
    EXPECT_EQ(Cents::nearest(1.005).count(), 101);
    EXPECT_EQ(Cents::nearest(NOT_A_NUMBER).count(), 0);
    EXPECT_GT(Cents::nearest(1e300), Cents::nearest(1e12));
}

TEST(Json, AnIndexedValueGivesTheSameMembers) {
    for (const char* text : {R"({"b": 1, "ab": null, "aa": [2], "é": 3, "": 4})", "{}", "[1]", "7"}) {
        const Json plain = Json::parse(text).value();
        // Beside the real keys this asks for a prefix, a longer key, another case and the empty
        // key, where a search in sorted keys could go wrong.
        for (const char* key : {"b", "ab", "aa", "a", "abc", "B", ""})
            EXPECT_EQ(Json::indexed(plain)[key], plain[key]) << text << ' ' << key;
    }
}

} // namespace
} // namespace vx
