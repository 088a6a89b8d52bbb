/*
 * Turns an address and its variables into one HTTP request. The constructor settles the data once,
 * as a raw body or as encoded pairs, and the other methods only read it. A GET without a raw body
 * carries the data in its query, while any other request sends it as the body to the bare address.
 */
#include "engine/net/LoaderOptions.h"

#include "engine/base/Clock.h"
#include "engine/base/Debug.h"
#include "engine/base/Json.h"
#include "engine/base/Secrets.h"
#include "engine/base/Text.h"

namespace vx {
namespace {

QString variableText(const Json& value) {
    return value.isText() ? value.text() : QString::fromUtf8(value.serialized());
}

QString formEncoded(const Json& variables) {
    QStringList pairs;
    for (const auto& [name, value] : variables.members())
        pairs.append(percentEncode(name) + u'=' + percentEncode(variableText(value)));
    return pairs.join(u'&');
}

} // namespace

LoaderOptions::LoaderOptions(QString url, ResponseType responseType, UniqueUrl unique)
    : LoaderOptions(std::move(url), {}, responseType, unique) {}

LoaderOptions::LoaderOptions(QString url, const QJsonObject& params, ResponseType responseType, UniqueUrl unique,
                             QByteArray requestMethod, HttpHeaders requestHeaders)
    : url_(std::move(url)),
      responseType_(responseType),
      method(std::move(requestMethod)),
      headers(std::move(requestHeaders)) {
    // The early return also leaves out `v`, so a raw body is sent unchanged even when a unique
    // address was asked for.
    if (const Json body = params[BODY_DATA]; body.exists()) {
        data = variableText(body);
        isRawBody = true;
        Debug::log(data);
        return;
    }
    QJsonObject variables = params;
    // The time is taken here and not per call, so fullRequestUrl gives the same address for the
    // life of the object. It replaces a `v` among the caller's params.
    if (unique == UniqueUrl::Yes)
        variables["v"] = QString::number(Clock::Obj().epochMs());
    data = formEncoded(variables);
}

LoaderOptions LoaderOptions::endpoint(const QString& url, const QJsonObject& request) {
    return {url, QJsonObject{{"data", request}}, ResponseType::Json, UniqueUrl::Yes};
}

LoaderOptions LoaderOptions::endpoint(const QString& url) {
    return {url, ResponseType::Json, UniqueUrl::Yes};
}

bool LoaderOptions::isRemote() const {
    return url_.startsWith("http://", Qt::CaseInsensitive) || url_.startsWith("https://", Qt::CaseInsensitive);
}

QString LoaderOptions::fullRequestUrl() const {
    // With the data "y=2", "a?x=1" becomes "a?x=1&y=2" and "a" becomes "a?y=2".
    return data.isEmpty() ? url_ : url_ + (url_.contains(u'?') ? u'&' : u'?') + data;
}

QString LoaderOptions::loggedUrl() const {
    const QString query = u'?' + data;
    // If redacting would change the data, all of it is dropped; the outer call then covers what
    // the address itself holds.
    return Secrets::redact(Secrets::redact(query) == query ? fullRequestUrl() : url_);
}

HttpRequest LoaderOptions::urlRequest() const {
    if (method == "GET" && !isRawBody)
        return {fullRequestUrl(), method, headers, {}};
    // A content type among the caller's headers comes later and so takes the place of this one.
    HttpHeaders allHeaders{{"Content-Type", "application/x-www-form-urlencoded"}};
    allHeaders.insert(allHeaders.end(), headers.begin(), headers.end());
    return {url_, method, allHeaders, data.toUtf8()};
}

} // namespace vx
