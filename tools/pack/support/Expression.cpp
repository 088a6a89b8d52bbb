/*
 * Computes the value of an expression directly from its text, without building a tree. Each level
 * of precedence is a method that calls the next tighter one: or, and, comparisons with not, sums,
 * products, operands. All of them consume rest_ from the front, so a method continues where the
 * last one stopped. rest_ is a view, and the source text must outlive the object. whole demands
 * that nothing is left over, while embedded leaves the remainder to the caller.
 */
#include "support/Expression.h"

#include "support/Scope.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace vx::pack {

namespace {

Value truth(bool holds) {
    return holds ? 1.0 : 0.0;
}

// Compares as numbers only if both sides have one, otherwise as texts, so a number and a word can
// be compared without an error.
bool equal(const Value& left, const Value& right) {
    return left.number() && right.number() ? left.number() == right.number() : left.text() == right.text();
}

// Division by zero gives infinity or no number at all; this turns such an end result into an
// error.
Value finite(Value value) {
    if (value.number() && !std::isfinite(*value.number()))
        throw ExpressionError("the result is not a finite number");
    return value;
}

} // namespace

bool Expression::startsName(char letter) {
    return std::isalpha(static_cast<unsigned char>(letter)) != 0;
}

Value Expression::whole() {
    Value value = disjunction();
    skipBlanks();
    if (!rest_.empty())
        throw ExpressionError("unexpected " + inQuotes(std::string(rest_)));
    return finite(std::move(value));
}

// Reads no further than the name or the closing bracket: "(n + 1) px" leaves " px" with its blank.
// A plain name is only looked up, never called as a function.
Value Expression::embedded() {
    return rest_.starts_with('(') ? finite(operand()) : variable(takeName());
}

Value Expression::disjunction() {
    Value value = conjunction();
    // The right side stands first on purpose: reading and evaluating are one step, so it must be
    // consumed even when the left side already decides. Its mistakes are thus reported in any
    // case. The same holds for and.
    while (takeWord("or"))
        value = truth(conjunction().isTrue() || value.isTrue());
    return value;
}

Value Expression::conjunction() {
    Value value = comparison();
    while (takeWord("and"))
        value = truth(comparison().isTrue() && value.isTrue());
    return value;
}

Value Expression::comparison() {
    // Negates a whole comparison: "not a == b" means "not (a == b)", while "not a and b" negates
    // only a.
    if (takeWord("not"))
        return truth(!comparison().isTrue());
    Value left = sum();
    if (take("=="))
        return truth(equal(left, sum()));
    if (take("!="))
        return truth(!equal(left, sum()));
    // The longer signs must be tried before < and >, which would otherwise match their first
    // character and leave the = behind. A comparison does not chain: after "1 < 2" a second "< 3"
    // is left over and whole rejects it.
    if (take("<="))
        return truth(numberOf(left) <= numberOf(sum()));
    if (take(">="))
        return truth(numberOf(left) >= numberOf(sum()));
    if (take("<"))
        return truth(numberOf(left) < numberOf(sum()));
    if (take(">"))
        return truth(numberOf(left) > numberOf(sum()));
    return left;
}

// The loop groups from the left: 7 - 2 - 1 is (7 - 2) - 1 = 4.
Value Expression::sum() {
    Value value = product();
    for (;;) {
        if (take("+"))
            value = numberOf(value) + numberOf(product());
        else if (take("-"))
            value = numberOf(value) - numberOf(product());
        else
            return value;
    }
}

Value Expression::product() {
    Value value = operand();
    for (;;) {
        if (take("*"))
            value = numberOf(value) * numberOf(operand());
        else if (take("/"))
            value = numberOf(value) / numberOf(operand());
        else if (take("%"))
            value = std::fmod(numberOf(value), numberOf(operand()));
        else
            return value;
    }
}

Value Expression::operand() {
    // A dollar sign is needless here, but it is natural to write one.
    take("$");
    // The minus binds tighter than any operator between two values, and may be repeated.
    if (take("-"))
        return -numberOf(operand());
    if (take("'"))
        return textLiteral();
    if (take("(")) {
        Value value = disjunction();
        expect(")");
        return value;
    }
    const std::string_view name = takeName();
    if (name.empty())
        return numberLiteral();
    // A name directly before a bracket, blanks allowed, is a function; any other is a variable.
    return take("(") ? call(name) : variable(name);
}

Value Expression::call(std::string_view function) {
    std::vector<Value> arguments;
    // An argument is read before looking for the closing bracket, so a call with empty brackets is
    // an error.
    do
        arguments.push_back(disjunction());
    while (take(","));
    expect(")");
    return callFunction(function, arguments);
}

Value Expression::variable(std::string_view name) const {
    // The scope comes first, so a variable named true or false hides the constant.
    if (const Value* value = scope.find(name))
        return *value;
    if (name == "true" || name == "false")
        return truth(name == "true");
    throw ExpressionError("unknown name " + inQuotes(std::string(name)));
}

Value Expression::numberLiteral() {
    double number = 0;
    // The sign was already taken by operand, and letters never get here because they start a name.
    const auto parsed = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (parsed.ec != std::errc())
        throw ExpressionError("expected a value");
    rest_.remove_prefix(static_cast<std::size_t>(parsed.ptr - rest_.data()));
    return number;
}

Value Expression::textLiteral() {
    // The opening quote is already consumed. There is no escape, so a text cannot contain a single
    // quote; blanks inside it are kept.
    const std::size_t end = rest_.find('\'');
    if (end == std::string_view::npos)
        throw ExpressionError("a text is not closed");
    Value value{std::string(rest_.substr(0, end))};
    rest_.remove_prefix(end + 1);
    return value;
}

std::string_view Expression::nextName() const {
    std::size_t length = 0;
    if (!rest_.empty() && startsName(rest_.front()))
        while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length])))
            ++length;
    return rest_.substr(0, length);
}

std::string_view Expression::takeName() {
    const std::string_view name = nextName();
    rest_.remove_prefix(name.size());
    return name;
}

bool Expression::take(std::string_view symbol) {
    skipBlanks();
    if (!rest_.starts_with(symbol))
        return false;
    rest_.remove_prefix(symbol.size());
    return true;
}

bool Expression::takeWord(std::string_view word) {
    skipBlanks();
    // Comparing the complete name keeps a variable such as "order" from being read as "or"
    // followed by "der".
    return nextName() == word && take(word);
}

void Expression::expect(std::string_view symbol) {
    if (!take(symbol))
        throw ExpressionError("expected " + inQuotes(std::string(symbol)));
}

void Expression::skipBlanks() {
    while (!rest_.empty() && std::isspace(static_cast<unsigned char>(rest_.front())))
        rest_.remove_prefix(1);
}

} // namespace vx::pack
