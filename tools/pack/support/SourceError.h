#pragma once

#include <stdexcept>
#include <string>

namespace vx::pack {

/// A line of a source file.
struct Place {
    std::string file;
    int line = 1;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// A mistake in the sources, worded like a compiler's error so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const Place& place, const std::string& message)
        : std::runtime_error(place.text() + ": error: " + message) {}

    /// The same error with a second place that helps to understand it.
    SourceError withNote(const Place& place, const std::string& note) const {
        return SourceError(std::string(what()) + "\n" + place.text() + ": note: " + note);
    }

    static SourceError duplicate(const std::string& subject, const Place& second, const Place& first) {
        return SourceError(second, subject + " is defined twice").withNote(first, "first defined here");
    }

private:
    explicit SourceError(const std::string& text) : std::runtime_error(text) {}
};

inline std::string inQuotes(const std::string& name) {
    return "\"" + name + "\"";
}

} // namespace vx::pack
