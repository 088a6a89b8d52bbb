#pragma once

#include "engine/net/HttpTransport.h"

#include <QJsonObject>

namespace vx {

enum class ResponseType {
    Text,
    Json,
    Xml,
    Binary,
    /// The bytes of a font package or the like. These come from the client's own package only.
    Movie,
    Image,
};

/// Whether the variable `v`, the present time in milliseconds, is added so that no cache can answer.
enum class UniqueUrl { No, Yes };

/// One request of the DataLoader. An address that starts with http:// or https:// goes to the network; any other names
/// a file of the Package.
class LoaderOptions {
public:
    /// The member of `params` that is sent as the raw body, in place of all variables.
    static inline const QString BODY_DATA = QStringLiteral("bodyData");

    LoaderOptions(QString url, ResponseType responseType, UniqueUrl unique = UniqueUrl::No);

    /// Each member of `params` becomes a variable: a text as it is, anything else as its JSON text.
    LoaderOptions(QString url, const QJsonObject& params, ResponseType responseType, UniqueUrl unique = UniqueUrl::No,
                  QByteArray requestMethod = "GET", HttpHeaders requestHeaders = {});

    /// A request to one of the operator's endpoints. `DataLoaderResponse::content` opens the reply.
    static LoaderOptions endpoint(const QString& url, const QJsonObject& request);
    static LoaderOptions endpoint(const QString& url);

    const QString& url() const { return url_; }
    ResponseType responseType() const { return responseType_; }
    bool isRemote() const;

    /// The address with its data. It may hold secrets.
    QString fullRequestUrl() const;
    /// The same for log lines and error texts: data that holds a secret is left out.
    QString loggedUrl() const;

    HttpRequest urlRequest() const;

private:
    QString url_;
    ResponseType responseType_;
    QByteArray method;
    HttpHeaders headers;
    QString data;
    bool isRawBody = false;
};

} // namespace vx
