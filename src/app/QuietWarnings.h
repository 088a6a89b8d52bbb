#pragma once

class QMessageLogContext;
class QString;

namespace vx {

/// Whether a message of Qt's only says what this system lacks, which changes nothing for the player: no
/// XDG_RUNTIME_DIR, no sound server, a font without shaping tables for a script.
bool isHarmlessWarning(const QMessageLogContext& context, const QString& message);

enum class HarmlessWarnings { Quiet, Shown };

/// From now on Qt's messages, the web view's console lines among them, go to stderr through the same mask of secrets as
/// the debug log: a page's address may carry a token. Quiet keeps the harmless warnings off the terminal.
void routeQtMessages(HarmlessWarnings harmless);

} // namespace vx
