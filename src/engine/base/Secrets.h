#pragma once

#include <QString>

namespace vx {

/// Keeps passwords, tokens, proofs and session ids out of log lines and error texts.
class Secrets {
public:
    static inline const QString MASK = QStringLiteral("***");

    /// Whether a JSON member or query variable of this name holds a secret.
    static bool isSecretName(const QString& name);

    /// Compiles the patterns of `redact` on another thread, for a run that is going to log from its start.
    static void compileAhead();

    /// Has `redact` hide this value wherever it stands, also where no name gives it away.
    static void remember(const QString& value);

    /// Masks the remembered values and the values of secret names in JSON (also JSON inside a JSON text) and in
    /// addresses.
    static QString redact(QString text);
    /// Only the values of secret names. Unlike `redact`, it may run on any thread.
    static QString redactNamed(QString text);
};

} // namespace vx
