#pragma once

#include "support/FakePlatform.h"
#include "support/FakeWebViews.h"
#include "support/ScratchFolder.h"
#include "support/scenario/Samples.h"
#include "support/scenario/ScriptedServer.h"
#include "support/scenario/StageDriver.h"

namespace vx {

class Preloader;

/// How the client is started.
struct ClientOptions {
    /// The stored language: "th" or "th_TH". Empty stores none.
    QString language = "en";
    /// The user's languages as the system lists them, the preferred first.
    QStringList systemLanguages{"en-US", "en"};
    QSize windowSize{1024, 768};
    QString pageQuery{};
    QHash<QString, QString> startParameters{};
    /// Takes the place of these keys of `deployment.json`.
    QJsonObject deployment{};
    /// Files that take the place of the package's, by path.
    std::map<QString, QByteArray> overlay{};
};

enum class Account { Member, Guest };

/// All that stands in for the world outside the client. It is a base class so that it outlasts all else.
struct ScriptedWorld {
    explicit ScriptedWorld(DeviceFacts device) : platform(std::move(device)) {}

    Runtime runtime;
    ManualClock& clock = Runtime::install<Clock, ManualClock>();
    FakePlatform platform;
    FakeWebViews& webViews = FakeWebViews::install();
    ScriptedServer& server = ScriptedServer::install(clock);
};

/// The whole client in this process, on the real package, without a window. It needs a `QGuiApplication` and no test
/// framework, so benchmarks can drive it too. Set the options, the store and the server's script, then `start` or
/// `logIn`.
class ScriptedClient : public ScriptedWorld, public StageDriver {
public:
    explicit ScriptedClient(DeviceFacts device = {});

    ClientOptions options;
    /// What the server answers to an authentication, and then sends as `playerInfo`.
    QJsonObject authenticationReply = samples::authenticationReply();
    QJsonObject playerInfo = samples::playerInfo();
    /// For the driver's own subscriptions.
    Lifetime lifetime;

    /// Runs the start-up as far as it gets without time passing, which is to the login screen.
    void start();
    /// Starts the client unless it runs, logs in through the login screen and waits for the lobby. The server sends the
    /// opening messages and answers `joinP2PGame` with four rooms. The requests up to here are cleared.
    void logIn(Account account = Account::Member);
    /// Fills in the login screen and taps its button, and no more.
    void submitLogin(const QString& userName = samples::USER_NAME, const QString& password = samples::PASSWORD);
    /// Sends `playerInfo` again, with these members changed from now on.
    void updatePlayer(const QJsonObject& changes);

    void advance(Seconds span) { clock.advance(span); }
    /// Moves on frame by frame. Throws when the condition does not come true in time.
    void advanceUntil(const std::function<bool()>& condition, Seconds limit = 10s);

    Preloader& host() const;
    /// The text of a key in the client's language. Throws when there is none.
    static QString text(const QString& key);
    /// The messages of the open alerts and confirmations, the bottom-most first.
    static QStringList dialogs();

    /// What the client has caught and survived since the last call.
    QStringList takeFailures() { return std::exchange(failures, {}); }

    /// Writes what the window would show as `<name>.png` and gives the file's path. The folder is `VX_SCREENSHOT_DIR`,
    /// or else `screenshots` in the build folder.
    QString screenshot(const QString& name) const;

private:
    QString writeOverlay();

    std::optional<ScratchFolder> overlayFolder;
    Preloader* preloader = nullptr;
    QStringList failures;
};

} // namespace vx
