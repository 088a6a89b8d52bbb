/*
 * Starts the client in a scripted world and takes it through login to the lobby. The constructor
 * sets up the standard answers, start installs the package and runs the client, and logIn works
 * the login screen and then has the server send the opening messages. Failures reported on the way
 * are collected, and advanceUntil adds them to its error when a wait runs out.
 */
#include "support/scenario/ScriptedClient.h"

#include "app/Wiring.h"
#include "client/config/Language.h"
#include "client/widgets/MessageForm.h"
#include "engine/display/Painter.h"
#include "engine/net/Package.h"

#include <QDir>

namespace vx {

ScriptedClient::ScriptedClient(DeviceFacts device) : ScriptedWorld(std::move(device)), StageDriver(clock) {
    failureReported().connect(lifetime, [this](const QString& failure) { failures << failure; });
    // The reply is read when the request comes, so changes to authenticationReply count until
    // then.
    server.http.route("auth.mas", [this](const auto&) { return FakeHttp::envelope(authenticationReply); });
    server.respondTo("joinP2PGame", [this](const Json& request) {
        // The second element of the request is the game code, which the room ids start with: VTRX
        // gives VTRX_room1 to VTRX_room4.
        server.post(ScriptedServer::envelope("roomList", samples::roomList(request[1].text())));
    });
}

void ScriptedClient::start() {
    if (preloader)
        throw Error("the client runs already");
    // A language that is not recognised is stored just as the option has it.
    if (!options.language.isEmpty())
        platform.store.set(StoreKey::LANG, Language::identifyLanguage(options.language).value_or(options.language));
    platform.nativeStage.resize(options.windowSize);
    // The package has to be in place before startClient runs.
    Runtime::install<Package>(VX_PACKAGE_DIR, writeOverlay());

    guarded([this] {
        const QString language = Language::firstOwnLanguage(options.systemLanguages);
        preloader = &startClient(options.pageQuery, options.startParameters, language);
    });
    advance(0ms);
}

QString ScriptedClient::writeOverlay() {
    // Works on a copy of the overlay, in which a non-empty deployment option replaces a
    // deployment.json given as a file.
    auto files = options.overlay;
    if (!options.deployment.isEmpty())
        files["deployment.json"] = Json(options.deployment).serialized();
    if (files.empty())
        return {};

    // The folder is held as a member, so that it stays while the client may read from it.
    overlayFolder.emplace();
    for (const auto& [path, content] : files)
        overlayFolder->write(path, content);
    return overlayFolder->path();
}

void ScriptedClient::logIn(Account account) {
    if (!preloader)
        start();
    // Earlier requests go first, or an old authenticationIn would end the wait below at once.
    server.clearRequests();
    if (account == Account::Guest)
        tap("playForFunButton");
    else
        submitLogin();
    // The request also proves that the socket is open, without which the sends below would throw.
    advanceUntil([this] { return !server.requests("authenticationIn").empty(); });

    server.send("systemConfig", samples::systemConfig(clock.now()));
    server.send("p2pGameList", samples::p2pGameList());
    updatePlayer({{"trialUser", account == Account::Guest}});
    // The clearing follows these frames, so that what the client asks for during them is dropped
    // too.
    clock.advanceFrames(2);
    server.clearRequests();
}

void ScriptedClient::submitLogin(const QString& userName, const QString& password) {
    type("txtUsername", userName);
    type("txtPassword", password);
    tap("loginButton");
}

void ScriptedClient::updatePlayer(const QJsonObject& changes) {
    // The changes stay in playerInfo, and the whole object is sent, not just the changed members.
    playerInfo = samples::with(playerInfo, changes);
    server.send("playerInfo", playerInfo);
}

void ScriptedClient::advanceUntil(const std::function<bool()>& condition, Seconds limit) {
    const auto deadline = clock.elapsed() + limit;
    // The condition is tested before the deadline. One that holds already costs no frame, and one
    // that comes true in the last frame still counts.
    while (!condition()) {
        if (clock.elapsed() >= deadline)
            throw Error("waited in vain. " + failures.join("; ") + "\nThe stage shows:\n" + describeStage());
        clock.advanceFrames();
    }
}

Preloader& ScriptedClient::host() const {
    if (!preloader)
        throw Error("the client has not been started");
    return *preloader;
}

QString ScriptedClient::text(const QString& key) {
    const QString found = Language::Obj().text(key);
    // An empty text counts as missing.
    if (found.isEmpty())
        throw Error("the language has no text " + key);
    return found;
}

QStringList ScriptedClient::dialogs() {
    QStringList messages;
    for (const MessageForm* form : viewsOf<MessageForm>())
        messages << form->descLabel->text();
    return messages;
}

QString ScriptedClient::screenshot(const QString& name) const {
    // The built-in folder is used only when the variable is not set at all.
    const QDir folder(qEnvironmentVariable("VX_SCREENSHOT_DIR", VX_SCREENSHOT_DIR));
    const QString path = folder.absoluteFilePath(name + ".png");
    // Pixels per stage unit: a window 1536 high over a stage of 768 gives 2.
    const double density = double(options.windowSize.height()) / stage().stageHeight();
    // Pictures in the detail that a window of this size would decode them in.
    TexturePage::setScreenDensity(density);
    if (!folder.mkpath(".") || !snapshot(stage(), density).save(path))
        throw Error("cannot write " + path);
    return path;
}

} // namespace vx
