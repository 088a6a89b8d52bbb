#pragma once

#include "engine/display/Color.h"

#include <QString>

#include <optional>
#include <vector>

namespace vx {

/// A text with stretches that differ from its format.
struct StyledText {
    struct Span {
        int start = 0;
        int length = 0;
        bool bold = false;
        std::optional<Rgb> color;

        bool operator==(const Span&) const = default;
    };

    QString text;
    std::vector<Span> spans{}; ///< In order, without overlaps.
};

/// Reads `<b>`, `<br>`, `<font color='#RRGGBB'>` and character entities. Other tags are dropped, and a "<" that opens
/// no tag is text. A line break at the very end adds no empty line.
StyledText parseMarkup(const QString& markup);

/// Makes a value safe to put into markup.
inline QString escapeMarkup(const QString& value) {
    return value.toHtmlEscaped();
}

} // namespace vx
