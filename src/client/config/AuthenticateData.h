#pragma once

#include "engine/base/IData.h"

namespace vx {

enum class LoginKind { Member, QRN, Facebook, Guest };

/// One way of logging in, which builds the request for the authentication endpoint. A null text is sent as null.
class AuthenticateData {
public:
    virtual ~AuthenticateData() = default;

    virtual LoginKind kind() const = 0;
    /// The request object. It holds the login's secrets, so it is for the endpoint alone.
    virtual QJsonObject getAutheticateJson() const;

    /// The login's language code. It is not sent.
    QString language;
    QString operatorCode;
    QString accessToken;
};

/// A member's login: by user name and password or, without a user name, by the token that the page handed over.
class CommonAuthenticateData : public AuthenticateData {
public:
    LoginKind kind() const override { return LoginKind::Member; }
    QJsonObject getAutheticateJson() const override;

    std::optional<QString> username;
    QString password;
};

/// A login of the QRN operator: by user name and password or, without a user name, by what its site handed over.
class QRNAuthenticateData final : public CommonAuthenticateData {
public:
    LoginKind kind() const override { return LoginKind::QRN; }
    QJsonObject getAutheticateJson() const override;
    void loadFrom(const Json& startParameters);

    QString user_id;
    QString time = "";
    QString server;
    QString flag;
};

/// A login that the hosting page made with the social network.
class FbAuthenticateData final : public AuthenticateData, public IData {
public:
    LoginKind kind() const override { return LoginKind::Facebook; }
    QJsonObject getAutheticateJson() const override;
    bool loadFrom(const Json& startParameters) override;

    QString email;
    QString first_name;
    QString last_name;
    QString name;
    QString gender;
    QString grantedScopes;
    QString id;
    QString link;
    QString locale;
    int timezone = 0;
};

/// The guest's login, which plays for fun. Its access token is the Deployment's `guestAccessToken`.
class MobileAuthenticateData final : public AuthenticateData {
public:
    LoginKind kind() const override { return LoginKind::Guest; }
    QJsonObject getAutheticateJson() const override;

    /// The proof by which the server accepts guests from this client.
    QString secretKey() const;
};

} // namespace vx
