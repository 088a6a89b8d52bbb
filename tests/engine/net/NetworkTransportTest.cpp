/*
 * Sends real requests through NetworkTransport to servers on the loopback address, over plain TCP
 * and over TLS. Loopback gives a prepared reply to whatever arrives and records the bytes, so a
 * test can check both what went over the wire and what DataLoader made of the answer. Certificates
 * are created with the openssl command during the test and trusted through Qt's default
 * configuration, which applies to the whole process and is put back afterwards.
 */
#include "engine/net/NetworkTransport.h"

#include "engine/net/DataLoader.h"
#include "support/EngineTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>

namespace vx {
namespace {

using namespace testing;

// The length is taken from the body, so cutting bytes off the finished reply makes it shorter than
// it claims.
QByteArray httpReply(const QByteArray& status, const QByteArray& body, const QByteArray& headers = {}) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

/// Gives every request the same reply and keeps what it was sent.
template <typename Server>
struct Loopback {
    // The handlers are connected before listening starts. With no port given, the system picks a
    // free one, which url() then reads back.
    Loopback() {
        QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                received += socket->readAll();
                // A request may come in several pieces; the reply waits until the expected ending
                // is there.
                if (!received.endsWith(endOfRequest))
                    return;
                socket->write(reply);
                // Qt sends what is still in the write buffer before it closes the connection.
                socket->disconnectFromHost();
            });
        });
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    }

    QString url() const {
        // The address is numeric because the certificates are made out to that IP address.
        return (std::is_same_v<Server, QSslServer> ? "https://127.0.0.1:" : "http://127.0.0.1:") +
               QString::number(server.serverPort()) + u'/';
    }

    QByteArray reply = httpReply("200 OK", "{}");
    QByteArray endOfRequest = "\r\n\r\n";
    QByteArray received;
    // Declared last, so it is destroyed first, while the reply and the buffer its handlers use
    // still exist.
    Server server;
};

class Network : public EngineTest {
protected:
    Network() { Runtime::install<HttpTransport, NetworkTransport>(); }
    // Undoes trust(), which would otherwise carry over into later tests of the same process.
    ~Network() override { QSslConfiguration::setDefaultConfiguration(systemTrust); }

    DataLoaderResponse load(const LoaderOptions& options) {
        std::vector<DataLoaderResponse> answers;
        DataLoader::load(options, lifetime, [&](const DataLoaderResponse& response) { answers.push_back(response); });
        // Waits on Qt's real event loop. The deadline is looked at each time an event has been
        // handled, not while the loop is blocked.
        for (const QDeadlineTimer deadline(60s); answers.empty() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more turn gives a surplus answer the chance to show up in the count. Ending the
        // lifetime then cuts off the callback, which refers to a local vector.
        QCoreApplication::processEvents();
        lifetime.end();
        EXPECT_EQ(answers.size(), 1U);
        return answers.at(0);
    }

    /// Gives the server a new self-signed certificate for a subject such as "IP:127.0.0.1".
    static QSslCertificate certify(QSslServer& server, const QString& subject) {
        QProcess openssl;
        // Key and certificate both go to standard output, so a single text holds the two, and each
        // Qt class picks out its own block. The -nodes option leaves the key unencrypted, so no
        // passphrase is needed to read it.
        openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                                  "-subj", "/CN=test", "-addext", "subjectAltName=" + subject, "-keyout", "-"});
        EXPECT_TRUE(openssl.waitForFinished());
        const QByteArray pem = openssl.readAllStandardOutput();

        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(pem));
        configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
        // This is the server's side: it does not ask clients for a certificate. The client's own
        // check is not affected.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        return configuration.localCertificate();
    }

    static void trust(const QSslCertificate& certificate) {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // This replaces the list of authorities, so afterwards the given certificate is the only
        // one accepted.
        configuration.setCaCertificates({certificate});
        QSslConfiguration::setDefaultConfiguration(configuration);
    }

    const QSslConfiguration systemTrust = QSslConfiguration::defaultConfiguration();
    Loopback<QTcpServer> plain;
};

TEST_F(Network, TheRequestGoesOverTheWireAsItWasEncoded) {
    // The data member is JSON inside a string; content() unpacks that inner text.
    plain.reply = httpReply("200 OK", R"({"data":"{\"ok\":1}"})");

    const auto response = load(LoaderOptions::endpoint(plain.url() + "a.mas;jsessionid=A%2F1", {{"p", "+&=% 牛"}}));

    // The %2F in the path must stay as it is, since decoding it would turn it into a separator.
    // The value's own special characters are escaped twice over, by neither JSON nor the
    // transport: each appears encoded exactly once.
    EXPECT_THAT(plain.received.toStdString(),
                StartsWith("GET /a.mas;jsessionid=A%2F1?data=%7B%22p%22%3A%22%2B%26%3D%25%20%E7%89%9B%22%7D&v="));
    EXPECT_EQ(response.content()["ok"].integer(), 1);
}

TEST_F(Network, APostCarriesItsHeadersAndBody) {
    // The ending includes the body; without it the server would reply after the headers and might
    // miss the body.
    plain.endOfRequest = "\r\n\r\nraw";

    load({plain.url(),
          {{"bodyData", "raw"}},
          ResponseType::Text,
          UniqueUrl::No,
          "POST",
          {{"Content-Type", "text/plain"}}});

    EXPECT_THAT(plain.received.toStdString(), AllOf(StartsWith("POST / "), HasSubstr("Content-Type: text/plain\r\n")));
}

TEST_F(Network, FailuresArriveAsErrorsWithoutTheQuery) {
    const auto request = LoaderOptions::endpoint(plain.url(), {{"password", "hush"}});

    plain.reply = httpReply("503 Busy", "try later");
    EXPECT_EQ(load(request).error, "HTTP status 503 try later");

    // Five bytes are promised and three arrive before the connection closes, so this fails despite
    // its status of 200.
    plain.reply = httpReply("200 OK", "12345").chopped(2);
    EXPECT_TRUE(load(request).failed());

    // One byte over the limit is enough to be refused.
    plain.reply = httpReply("200 OK", QByteArray(NetworkTransport::MAX_REPLY_SIZE + 1, '1'));
    EXPECT_EQ(load(request).error, "the reply is too large");

    // With nobody listening the connection itself fails. That error must say something, but must
    // not quote the password from the query.
    plain.server.close();
    EXPECT_THAT(load(request).error.toStdString(), AllOf(Not(IsEmpty()), Not(HasSubstr("hush"))));
}

TEST_F(Network, NothingIsSentToAServerWhoseCertificateDoesNotVerify) {
    Loopback<QSslServer> unknown;
    // The first server has the right address but an unknown issuer; the second is trusted but made
    // out to another name. Each therefore fails for one reason alone.
    certify(unknown.server, "IP:127.0.0.1");
    EXPECT_TRUE(load({unknown.url(), ResponseType::Json}).failed());

    Loopback<QSslServer> misnamed;
    trust(certify(misnamed.server, "DNS:other.example"));
    EXPECT_TRUE(load({misnamed.url(), ResponseType::Json}).failed());

    // The servers record request bytes after the handshake, so empty buffers mean that no request
    // was sent.
    EXPECT_EQ(unknown.received + misnamed.received, "");
}

TEST_F(Network, ATrustedServerIsHeardButCannotRedirectToPlainHttp) {
    Loopback<QSslServer> secure;
    trust(certify(secure.server, "IP:127.0.0.1"));
    EXPECT_EQ(load({secure.url(), ResponseType::Text}).text, "{}");

    // The redirect leads to a working server, so the failure comes from refusing the step to plain
    // HTTP.
    secure.reply = httpReply("302 Found", "", "Location: " + plain.url().toUtf8() + "\r\n");
    EXPECT_TRUE(load({secure.url(), ResponseType::Text}).failed());
    EXPECT_EQ(plain.received, "");
}

TEST_F(Network, ARequestThatIsOpenAtTheEndAnswersNobody) {
    bool answered = false;
    DataLoader::load({plain.url(), ResponseType::Text}, lifetime, [&](const auto&) { answered = true; });

    // No events have run since the request was made, so it is still open here. The turn of the
    // loop afterwards gives a stray answer its chance to arrive.
    Runtime::drop<HttpTransport>();
    QCoreApplication::processEvents();

    EXPECT_FALSE(answered);
}

} // namespace
} // namespace vx
