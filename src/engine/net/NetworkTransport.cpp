/*
 * Carries requests over one QNetworkAccessManager, made on the first send, and turns the signals
 * of each reply into the caller's callbacks. The answer normally comes from the finished signal,
 * but a reply that grows too large is answered early and then aborted.
 */
#include "engine/net/NetworkTransport.h"

#include "engine/base/Guard.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace vx {
namespace {

constexpr int SILENCE_LIMIT_MS = 30'000;

QNetworkRequest toNetworkRequest(const HttpRequest& request) {
    QNetworkRequest networkRequest{QUrl(request.url)};
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The limit is on time without any transfer, not on the whole request: a slow download that
    // keeps moving may take longer than 30 seconds.
    networkRequest.setTransferTimeout(SILENCE_LIMIT_MS);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);
    return networkRequest;
}

QString failureOf(const QNetworkReply& reply) {
    constexpr int FIRST_ERROR_STATUS = 400;
    if (reply.error() == QNetworkReply::NoError)
        return {};
    // Qt's own text for an error status quotes the address, and with it whatever secret the query holds.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 gives "HTTP status 404". Without a response the attribute is missing and reads as 0,
    // so Qt's own text is used.
    return status >= FIRST_ERROR_STATUS ? "HTTP status " + QString::number(status) : reply.errorString();
}

} // namespace

NetworkTransport::NetworkTransport() = default;

NetworkTransport::~NetworkTransport() {
    if (!network)
        return;
    // Destroying the manager aborts its open requests, which must not answer into a client that is being taken down.
    for (QNetworkReply* reply : network->findChildren<QNetworkReply*>())
        reply->disconnect(network.get());
}

void NetworkTransport::send(const HttpRequest& request, Callback<const HttpReply&> onReply,
                            Callback<qint64, qint64> onProgress) {
    if (!network)
        network = std::make_unique<QNetworkAccessManager>();
    const QNetworkRequest networkRequest = toNetworkRequest(request);
    QNetworkReply* reply = request.method == "GET" && request.body.isEmpty()
                               ? network->get(networkRequest)
                               : network->sendCustomRequest(networkRequest, request.method, request.body);

    QObject::connect(reply, &QNetworkReply::readyRead, network.get(), [reply, onReply] {
        // Nothing is read before the reply finishes, so the bytes available are all that have
        // arrived so far. Exactly the maximum still passes.
        if (reply->bytesAvailable() <= MAX_REPLY_SIZE)
            return;
        // This must come before the abort, which emits finished itself: the handler below would
        // otherwise answer first, with the text of a cancelled request.
        guarded([&] { onReply.callOnce({"the reply is too large", {}}); });
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, network.get(),
                     [onProgress](qint64 received, qint64 total) { guarded([&] { onProgress(received, total); }); });
    QObject::connect(reply, &QNetworkReply::finished, network.get(), [reply, onReply] {
        reply->deleteLater();
        // An aborted reply is already closed and has nothing to read. An error status still passes
        // on its body along with the error.
        guarded([&] { onReply.callOnce({failureOf(*reply), reply->isOpen() ? reply->readAll() : QByteArray()}); });
    });
}

} // namespace vx
