#pragma once

#include "support/Value.h"
#include "support/Yaml.h"

#include <memory>

namespace vx::pack {

/// The names that expressions can see. A scope never changes, so copies are cheap and threads may share it.
class Scope {
public:
    Scope with(std::string name, Value value) const;
    const Value* find(std::string_view name) const;

    Value evaluate(std::string_view expression, const Place& place) const;
    /// Replaces each `$name` and `$(expression)` in a text.
    std::string substitute(std::string_view text, const Place& place) const;

    std::string text(const Yaml& source) const { return substitute(source.text(), source.place()); }
    double number(const Yaml& source) const;
    bool holds(const Yaml& source) const { return evaluate(source.text(), source.place()).isTrue(); }

    /// One scope per round of a `for`.
    std::vector<Scope> repeat(const Yaml& repetition) const;
    /// One scope per round of an entry's optional `for` in which its optional `if` holds.
    std::vector<Scope> roundsOf(const Yaml& entry) const;
    /// The values of a list in which "2..5" stands for 2, 3, 4, 5.
    std::vector<Value> expand(const Yaml& list) const;

private:
    struct Binding {
        std::string name;
        Value value;
        std::shared_ptr<const Binding> outer;
    };

    std::vector<Scope> rows(const Yaml& repetition) const;
    std::vector<Scope> combinations(const Yaml& repetition) const;

    std::shared_ptr<const Binding> innermost;
};

} // namespace vx::pack
