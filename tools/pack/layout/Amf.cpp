/*
 * Builds trees of values and turns them into AMF 3 bytes. An Encoder visits the root and then the
 * nested values, passing itself by reference, so one string table and one traits flag run through
 * the whole output in writing order. Repeated strings and traits shrink to references that count
 * on that order.
 */
#include "layout/Amf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace vx::pack {

namespace {

// The markers that values begin with.
constexpr char False = 2, True = 3, Integer = 4, Double = 5, String = 6, Array = 9, Object = 10;

constexpr std::size_t NEW_DYNAMIC_TRAITS = 0b1011;
constexpr std::size_t FIRST_TRAITS_AGAIN = 0b01;
constexpr double LARGEST_INTEGER = (1 << 28) - 1;

class Encoder {
public:
    Bytes bytes;

    void operator()(bool flag) { bytes += flag ? True : False; }

    void operator()(double number) {
        // Whole numbers up to 2^28 - 1 fit the positive half of a signed 29-bit integer. Negative
        // numbers, fractions and NaN fail the test and go out as doubles.
        if (number >= 0 && number <= LARGEST_INTEGER && number == std::floor(number)) {
            bytes += Integer;
            writeU29(static_cast<std::size_t>(number));
        } else {
            bytes += Double;
            appendBigEndian(bytes, std::bit_cast<std::uint64_t>(number), 8);
        }
    }

    void operator()(const std::string& text) {
        bytes += String;
        writeText(text);
    }

    void operator()(const Amf::Array& items) {
        bytes += Array;
        writeU29(items.size() << 1 | 1);
        writeText("");
        for (const Amf& item : items)
            std::visit(*this, item.content());
    }

    /// All objects are anonymous and dynamic, so the first one's traits serve the rest.
    void operator()(const Amf::Object& members) {
        bytes += Object;
        writeU29(traitsWritten ? FIRST_TRAITS_AGAIN : NEW_DYNAMIC_TRAITS);
        if (!traitsWritten)
            writeText("");
        traitsWritten = true;
        for (const auto& member : members) {
            writeText(member.key);
            std::visit(*this, member.value.content());
        }
        // An empty name ends the members, so no member may have an empty key.
        writeText("");
    }

private:
    void writeU29(std::size_t value) {
        // The fourth byte, when there is one, carries eight bits instead of seven.
        const int lastBits = value < (1U << 21) ? 7 : 8;
        // 300 becomes 0x82 0x2C: 300 >> 7 is 2, with the continuation bit set, and the low seven
        // bits are 44.
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (value >> shift || lastBits == 8)
                bytes += static_cast<char>(value >> shift | 0x80);
        bytes += static_cast<char>(value & ((1U << lastBits) - 1));
    }

    void writeText(std::string_view text) {
        if (!text.empty()) {
            // The index is taken before the insertion, so the third distinct string gets 2 and its
            // repeats are written as 4. The keys only view the text, so the tree must stay alive
            // and unchanged during encoding.
            const auto [known, isNew] = texts.try_emplace(text, texts.size());
            if (!isNew)
                return writeU29(known->second << 1);
        }
        writeU29(text.size() << 1 | 1);
        bytes += text;
    }

    std::unordered_map<std::string_view, std::size_t> texts;
    bool traitsWritten = false;
};

} // namespace

Amf::Amf() : content_(Object()) {}
Amf::Amf(Array items) : content_(std::move(items)) {}
Amf::Amf(std::string text) : content_(std::move(text)) {}
// Without this overload a literal would choose the bool constructor, a built-in conversion, over
// std::string.
Amf::Amf(const char* text) : content_(std::string(text)) {}
Amf::Amf(double number) : content_(number) {}
Amf::Amf(bool flag) : content_(flag) {}

Amf& Amf::set(std::string_view key, Amf value) {
    auto& members = std::get<Object>(content_);
    const auto found = std::ranges::find(members, key, &Member::key);
    if (found == members.end())
        members.push_back({std::string(key), std::move(value)});
    else
        found->value = std::move(value);
    return *this;
}

Bytes Amf::encode() const {
    Encoder encoder;
    std::visit(encoder, content_);
    return std::move(encoder.bytes);
}

} // namespace vx::pack
