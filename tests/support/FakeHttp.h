#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Guard.h"
#include "engine/base/Json.h"
#include "engine/base/Runtime.h"
#include "engine/net/HttpTransport.h"

#include <QUrlQuery>

#include <deque>

namespace vx {

/// Stands in for the network: `FakeHttp& http = FakeHttp::install();`. It records every request. One that matches a
/// route is answered when the clock next moves; any other stays open until the test answers it.
class FakeHttp final : public HttpTransport {
public:
    struct Exchange {
        HttpRequest request;
        Callback<const HttpReply&> onReply;
        Callback<qint64, qint64> onProgress;

        QString variable(const QString& name) const {
            return QUrlQuery(QUrl(request.url)).queryItemValue(name, QUrl::FullyDecoded);
        }

        /// The request object of a call to one of the operator's endpoints.
        QJsonObject data() const { return Json::parse(variable("data").toUtf8()).value_or(Json()).raw().toObject(); }

        /// Answers at once, as an event of its own.
        void answer(const HttpReply& reply) const {
            guarded([&] { onReply.callOnce(reply); });
        }
    };
    using Responder = std::function<HttpReply(const Exchange&)>;

    static FakeHttp& install() { return Runtime::install<HttpTransport, FakeHttp>(); }

    static HttpReply body(const QByteArray& bytes) { return {{}, bytes}; }
    static HttpReply json(const Json& value) { return body(value.serialized()); }
    static HttpReply failure(const QString& error = "Connection refused") { return {error, {}}; }

    /// The reply of one of the operator's endpoints, which wrap their content as a JSON text.
    static HttpReply envelope(const QJsonObject& content) {
        return json(QJsonObject{{"data", QString::fromUtf8(Json(content).serialized())}});
    }

    /// Answers every later request whose address contains the text. The newest route that matches wins.
    void route(const QString& urlPart, Responder responder) { routes.emplace_front(urlPart, std::move(responder)); }
    void route(const QString& urlPart, const HttpReply& reply) {
        route(urlPart, [reply](const Exchange&) { return reply; });
    }
    /// Leaves later requests of that kind open again.
    void hold(const QString& urlPart) { route(urlPart, Responder()); }

    /// The requests so far whose address contains the text, oldest first.
    std::vector<Exchange> requests(const QString& urlPart = {}) const {
        std::vector<Exchange> matching;
        std::ranges::copy_if(exchanges, std::back_inserter(matching),
                             [&](const Exchange& exchange) { return exchange.request.url.contains(urlPart); });
        return matching;
    }

    /// The newest such request. Throws when there is none.
    Exchange last(const QString& urlPart = {}) const {
        const std::vector<Exchange> matching = requests(urlPart);
        if (matching.empty())
            throw Error("no HTTP request to " + urlPart);
        return matching.back();
    }

    void clearRequests() { exchanges.clear(); }

    void send(const HttpRequest& request, Callback<const HttpReply&> onReply,
              Callback<qint64, qint64> onProgress) override {
        const Exchange exchange{request, std::move(onReply), std::move(onProgress)};
        exchanges.push_back(exchange);
        const auto match =
            std::ranges::find_if(routes, [&](const auto& each) { return request.url.contains(each.first); });
        if (match != routes.end() && match->second)
            Clock::Obj().after(lifetime, 0ms,
                               [exchange, respond = match->second] { exchange.answer(respond(exchange)); });
    }

private:
    std::deque<std::pair<QString, Responder>> routes;
    std::vector<Exchange> exchanges;
    Lifetime lifetime;
};

} // namespace vx
