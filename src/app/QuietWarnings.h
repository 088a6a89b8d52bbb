#pragma once

class QMessageLogContext;
class QString;

namespace vx {

/// Whether a message of Qt's only says what this system lacks, which changes nothing for the player: no
/// XDG_RUNTIME_DIR, no sound server, a font without shaping tables for a script.
bool isHarmlessWarning(const QMessageLogContext& context, const QString& message);

/// From now on Qt's harmless warnings stay off the terminal. Every other message still goes to stderr.
void keepHarmlessWarningsQuiet();

} // namespace vx
