#pragma once

#include "support/Functions.h"

namespace vx::pack {

class Scope;

/// Evaluates an expression while reading it, by recursive descent. Mistakes throw `ExpressionError`.
class Expression {
public:
    Expression(std::string_view source, const Scope& scope) : rest_(source), scope(scope) {}

    /// The value of the whole source.
    Value whole();
    /// The value of the name or bracket with which the source begins; `rest` is then what follows it.
    Value embedded();
    std::string_view rest() const { return rest_; }

    static bool startsName(char letter);

private:
    Value disjunction();
    Value conjunction();
    Value comparison();
    Value sum();
    Value product();
    Value operand();
    Value call(std::string_view function);
    Value variable(std::string_view name) const;
    Value numberLiteral();
    Value textLiteral();

    std::string_view nextName() const;
    std::string_view takeName();
    bool take(std::string_view symbol);
    bool takeWord(std::string_view word);
    void expect(std::string_view symbol);
    void skipBlanks();

    std::string_view rest_;
    const Scope& scope;
};

} // namespace vx::pack
