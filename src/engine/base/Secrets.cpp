#include "engine/base/Secrets.h"

#include "engine/base/RunAhead.h"
#include "engine/base/Runtime.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <future>

namespace vx {
namespace {

// Masking a shorter value would also wipe out the numbers and words that happen to equal it.
constexpr qsizetype MIN_REMEMBERED_LENGTH = 8;
constexpr qsizetype MAX_REMEMBERED_COUNT = 64;

const QString SECRET_NAME = QStringLiteral("(?:password|[a-z]{0,16}token|secretKey|flag|jsessionid)");

QRegularExpression patternWithName(const char* pattern) {
    return QRegularExpression(QString::fromLatin1(pattern).replace("NAME", SECRET_NAME),
                              QRegularExpression::CaseInsensitiveOption);
}

/// Each pattern captures what leads up to a secret and goes on over the secret itself.
auto makeSecretPatterns() {
    return std::array{
        // "name":"value"
        patternWithName(R"re(("NAME"\s*:\s*")(?:[^"\\]++|\\.)*+)re"),
        // \"name\":\"value\", which is JSON inside a JSON text.
        patternWithName(R"re((\\"NAME\\"\s*:\s*\\")(?:[^"\\]++|\\\\\\.|\\[^"])*+)re"),
        // "name":12345 in either form.
        patternWithName(R"re(("NAME\\?"\s*:\s*)-?\d++)re"),
        // name=value
        patternWithName(R"re((\bNAME=)[^&?\s"]*+)re"),
        // A query variable that holds percent-encoded JSON with a secret, or an address with one.
        patternWithName(R"re(([?&]\w++=)(?=[^&\s]*?(?:%22NAME%22|(?:%3F|%26)NAME%3D))[^&\s]*+)re"),
    };
}

using SecretPatterns = decltype(makeSecretPatterns());

/// Qt would compile each at its first match.
SecretPatterns compiledSecretPatterns() {
    SecretPatterns patterns = makeSecretPatterns();
    for (const QRegularExpression& pattern : patterns)
        pattern.optimize();
    return patterns;
}

/// Being compiled on another thread, which hands them over through the future and keeps none of them.
std::future<SecretPatterns>& patternsAhead() {
    static std::future<SecretPatterns> patterns;
    return patterns;
}

/// Only for the window's thread.
const SecretPatterns& secretPatterns() {
    static const SecretPatterns patterns = patternsAhead().valid() ? patternsAhead().get() : compiledSecretPatterns();
    return patterns;
}

QString maskNamed(QString text, const SecretPatterns& patterns) {
    for (const QRegularExpression& pattern : patterns)
        text.replace(pattern, "\\1" + Secrets::MASK);
    return text;
}

struct Remembered {
    QStringList values;
};

} // namespace

bool Secrets::isSecretName(const QString& name) {
    static const QRegularExpression pattern = patternWithName("^NAME$");
    return pattern.match(name).hasMatch();
}

void Secrets::compileAhead() {
    if (!patternsAhead().valid())
        patternsAhead() = runAhead(compiledSecretPatterns);
}

void Secrets::remember(const QString& value) {
    if (value.size() < MIN_REMEMBERED_LENGTH)
        return;
    QStringList& values = Runtime::get<Remembered>().values;
    values.removeOne(value);
    if (values.size() == MAX_REMEMBERED_COUNT)
        values.removeFirst();
    values.append(value);
}

QString Secrets::redact(QString text) {
    if (const auto* remembered = Runtime::find<Remembered>()) {
        for (const QString& value : remembered->values)
            text.replace(value, MASK);
    }
    return maskNamed(std::move(text), secretPatterns());
}

QString Secrets::redactNamed(QString text) {
    // Patterns of its own, which no other thread is matching with.
    return maskNamed(std::move(text), makeSecretPatterns());
}

} // namespace vx
