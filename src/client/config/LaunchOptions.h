#pragma once

#include "engine/base/Json.h"

#include <QHash>

namespace vx {

/// How the host started the client.
struct LoaderInfo {
    /// The client's own address. Outside a web page its query is the page query: "app:/vantorix?op=1&lang=th".
    QString url;
    /// The start parameters.
    QHash<QString, QString> parameters;
    /// The host's own language: the one to start in when neither the page nor a stored choice names one.
    QString language = "en";
};

/// Reads the page's address and the start parameters. Both come from outside, so nothing here is trusted yet.
class LaunchOptions {
public:
    LaunchOptions() = default;
    LaunchOptions(const QString& pageAddress, const QHash<QString, QString>& startParameters);

    /// The variables of the page query and the start parameters, each as an object of texts.
    const Json& query() const { return query_; }
    const Json& parameters() const { return parameters_; }

    bool isVerbose() const;
    bool isForTester() const;
    bool hidesLoginButton() const;

    /// The operator code that the host or the page asks for.
    std::optional<QString> operatorCode() const;
    /// The language that the page asks for, as it is written there.
    std::optional<QString> language() const;
    /// The access token that the page hands over, or the empty text.
    QString accessToken() const;

    /// The page query's `domain`, provided that it is a plain host with an optional port.
    std::optional<QString> requestedDomain() const;
    /// The last two parts of the page's host.
    QString pageDomain() const;
    /// Whether the page's address is one on the web, so that `pageDomain` is a real site.
    bool isOnTheWeb() const { return onTheWeb; }

private:
    bool onTheWeb = false;
    QString host;
    Json query_;
    Json parameters_;
};

} // namespace vx
