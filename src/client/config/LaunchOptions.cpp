#include "client/config/LaunchOptions.h"

#include "engine/base/Text.h"

#include <QRegularExpression>
#include <QUrl>

namespace vx {
namespace {

QString percentDecode(const QString& text) {
    return QUrl::fromPercentEncoding(text.toUtf8());
}

QJsonObject variablesOf(const QString& query) {
    QJsonObject variables;
    for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts))
        variables[percentDecode(textBefore(pair, "="))] = percentDecode(textAfter(pair, "="));
    return variables;
}

QJsonObject asObject(const QHash<QString, QString>& values) {
    QJsonObject object;
    for (auto entry = values.begin(); entry != values.end(); ++entry)
        object[entry.key()] = entry.value();
    return object;
}

/// The query is cut off first, or a "//" in it could pass for the start of the host.
QString hostOf(const QString& pageAddress) {
    const QString address = textBefore(pageAddress, "?");
    return textBefore(address.contains("//") ? textAfter(address, "//") : address, "/");
}

std::optional<QString> firstPresent(const Json& preferred, const Json& other) {
    const Json& value = preferred.exists() ? preferred : other;
    return value.exists() ? std::optional(value.text()) : std::nullopt;
}

} // namespace

LaunchOptions::LaunchOptions(const QString& pageAddress, const QHash<QString, QString>& startParameters)
    : onTheWeb(pageAddress.startsWith("http://") || pageAddress.startsWith("https://")),
      host(hostOf(pageAddress)),
      query_(variablesOf(textAfter(pageAddress, "?"))),
      parameters_(asObject(startParameters)) {}

bool LaunchOptions::isVerbose() const {
    return query_["p2pVerbose"].number() == 1;
}

bool LaunchOptions::isForTester() const {
    return query_["forTester"].number() == 1;
}

bool LaunchOptions::hidesLoginButton() const {
    return query_["hide"].text() == "true" || query_["hide"].number() == 1;
}

std::optional<QString> LaunchOptions::operatorCode() const {
    return firstPresent(parameters_["op"], query_["op"]);
}

std::optional<QString> LaunchOptions::language() const {
    return firstPresent(query_["lang"], query_["language"]);
}

QString LaunchOptions::accessToken() const {
    return firstPresent(query_["token"], query_["userToken"]).value_or(QString());
}

std::optional<QString> LaunchOptions::requestedDomain() const {
    static const QRegularExpression plainHost(
        QRegularExpression::anchoredPattern(R"([A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*(:[0-9]{1,5})?)"));
    const QString domain = query_["domain"].text();
    return plainHost.match(domain).hasMatch() ? std::optional(domain) : std::nullopt;
}

QString LaunchOptions::pageDomain() const {
    const QStringList parts = host.split(u'.');
    return parts.size() > 2 ? parts.last(2).join(u'.') : host;
}

} // namespace vx
