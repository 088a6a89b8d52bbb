#pragma once

#include <optional>
#include <string>

namespace vx::pack {

/// The result of an expression. A text that reads as a number is that number too, but keeps its spelling ("007").
class Value {
public:
    Value(double number) : number_(number) {}
    explicit Value(std::string text);

    const std::optional<double>& number() const { return number_; }
    std::string text() const;
    bool isTrue() const { return number_ ? *number_ != 0 : !text_->empty(); }

private:
    std::optional<double> number_;
    std::optional<std::string> text_;
};

/// A number with at most four decimals and no needless zeros.
std::string formatNumber(double number);
std::string zeroPadded(int number, std::size_t digits);

} // namespace vx::pack
