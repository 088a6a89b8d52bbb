/*
 * Looks up names, evaluates expressions and unrolls loops over immutable chains of bindings. with
 * puts a binding in front of the shared chain and find walks from the newest outwards, so an inner
 * name hides an outer one. repeat and roundsOf turn YAML into a list of scopes, one per round,
 * whose texts go through substitute and evaluate. Those two catch ExpressionError and add the
 * place and the full text.
 */
#include "support/Scope.h"

#include "support/Expression.h"

#include <cmath>

namespace vx::pack {

namespace {

// Limits the distance between the ends of a range, so 0..10000 with its 10001 values still passes.
constexpr double LONGEST_RANGE = 10000;

} // namespace

Scope Scope::with(std::string name, Value value) const {
    Scope inner;
    inner.innermost = std::make_shared<const Binding>(Binding{std::move(name), std::move(value), innermost});
    return inner;
}

const Value* Scope::find(std::string_view name) const {
    for (const Binding* binding = innermost.get(); binding; binding = binding->outer.get())
        if (binding->name == name)
            return &binding->value;
    return nullptr;
}

Value Scope::evaluate(std::string_view expression, const Place& place) const {
    try {
        return Expression(expression, *this).whole();
    } catch (const ExpressionError& error) {
        throw SourceError(place, error.what() + (" in " + inQuotes(std::string(expression))));
    }
}

std::string Scope::substitute(std::string_view text, const Place& place) const {
    std::string result;
    std::string_view rest = text;
    try {
        for (std::size_t dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
            result += rest.substr(0, dollar);
            rest.remove_prefix(dollar + 1);
            // A dollar that starts no name or parenthesis stays as it is, as in "$5". "$$" gives
            // one dollar and skips both, so "$$x" becomes "$x" without a lookup.
            if (rest.starts_with('(') || (!rest.empty() && Expression::startsName(rest.front()))) {
                Expression expression(rest, *this);
                result += expression.embedded().text();
                // Goes on behind the expression in the source text, so a dollar inside an inserted
                // value is not substituted again.
                rest = expression.rest();
            } else {
                result += '$';
                rest.remove_prefix(rest.starts_with('$') ? 1 : 0);
            }
        }
    } catch (const ExpressionError& error) {
        throw SourceError(place, error.what() + (" in " + inQuotes(std::string(text))));
    }
    return result += rest;
}

double Scope::number(const Yaml& source) const {
    const Value value = evaluate(source.text(), source.place());
    if (!value.number())
        source.fail(inQuotes(value.text()) + " is not a number");
    return *value.number();
}

std::vector<Scope> Scope::repeat(const Yaml& repetition) const {
    auto rounds = repetition.isList() ? rows(repetition) : combinations(repetition);
    // Bound last, so it hides a variable named index from the repetition itself.
    for (std::size_t i = 0; i < rounds.size(); ++i)
        rounds[i] = rounds[i].with("index", static_cast<double>(i));
    return rounds;
}

std::vector<Scope> Scope::roundsOf(const Yaml& entry) const {
    const Yaml* repetition = entry.find("for");
    auto rounds = repetition ? repeat(*repetition) : std::vector{*this};
    // The condition sees the variables of its round. Rounds are numbered before this filter, so
    // dropping the second of three leaves the indexes 0 and 2.
    if (const Yaml* condition = entry.find("if"))
        std::erase_if(rounds, [&](const Scope& round) { return !round.holds(*condition); });
    return rounds;
}

std::vector<Value> Scope::expand(const Yaml& list) const {
    std::vector<Value> values;
    for (const Yaml& item : list.oneOrMany()) {
        // Substituted before the dots are sought, so "1..$n" works; both ends are then evaluated
        // as expressions.
        const std::string content = text(item);
        const std::size_t dots = content.find("..");
        if (dots == std::string::npos) {
            values.emplace_back(content);
            continue;
        }
        const auto first = evaluate(content.substr(0, dots), item.place()).number();
        const auto last = evaluate(content.substr(dots + 2), item.place()).number();
        if (!first || !last || *last - *first > LONGEST_RANGE)
            item.fail(inQuotes(content) + " is not a usable range");
        // Counts up in steps of one from the first end: 0.5..2 gives 0.5 and 1.5, and 5..2 gives
        // nothing.
        for (int step = 0; *first + step <= *last; ++step)
            values.emplace_back(*first + step);
    }
    return values;
}

std::vector<Scope> Scope::rows(const Yaml& repetition) const {
    std::vector<Scope> rounds;
    for (const Yaml& row : repetition.items()) {
        Scope round = *this;
        // Columns are substituted in this scope, not in round, so one column cannot refer to
        // another of its row.
        for (const Yaml& column : row.members())
            round = round.with(column.key(), Value(text(column)));
        rounds.push_back(round);
    }
    return rounds;
}

std::vector<Scope> Scope::combinations(const Yaml& repetition) const {
    std::vector<Scope> rounds{*this};
    for (const Yaml& variable : repetition.members()) {
        std::vector<Scope> multiplied;
        // Expanding in the scope of the round lets a later variable use earlier ones. Two values
        // times three give six rounds, the last variable changing fastest; an empty list leaves no
        // rounds.
        for (const Scope& round : rounds)
            for (const Value& value : round.expand(variable))
                multiplied.push_back(round.with(variable.key(), value));
        rounds = std::move(multiplied);
    }
    return rounds;
}

} // namespace vx::pack
