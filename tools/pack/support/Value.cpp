/*
 * Converts between texts and numbers: a text that is wholly a finite number becomes one too, and
 * numbers print in fixed notation.
 */
#include "support/Value.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vx::pack {

Value::Value(std::string text) : text_(std::move(text)) {
    double number = 0;
    const char* end = text_->data() + text_->size();
    const auto parsed = std::from_chars(text_->data(), end, number);
    // "12px" stays a text because parsing stops before the end. The parser also accepts "inf" and
    // "nan", which isfinite refuses.
    if (parsed.ec == std::errc() && parsed.ptr == end && std::isfinite(number))
        number_ = number;
    else if (*text_ == "true" || *text_ == "false")
        number_ = *text_ == "true";
}

std::string Value::text() const {
    return text_ ? *text_ : formatNumber(*number_);
}

std::string formatNumber(double number) {
    // Adding zero turns a negative zero into a plain one.
    const double rounded = std::round(number * 1e4) / 1e4 + 0.0;
    // The largest double has 309 digits in fixed notation, so the buffer suffices.
    std::array<char, 512> buffer;
    return {buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed).ptr};
}

std::string zeroPadded(int number, std::size_t digits) {
    const std::string text = std::to_string(number);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

} // namespace vx::pack
