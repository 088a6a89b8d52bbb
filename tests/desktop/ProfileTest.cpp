/*
 * Runs the real client on profiles that cannot be written, are cut off or are shared by two
 * clients, and checks what `VantorixSO.json` holds afterwards. In each test a `ScriptedClient`,
 * the twin, goes the same way inside the test process first. It yields the places to click and, in
 * three of the four tests, pictures that the X server's screen must come to match. The real client
 * then gets the same clicks, and its log, its files and its exit code are checked. The profile
 * lies under `home`, except in the full-disk test, which moves it to a `SmallDisk`.
 */
#include "client/config/GameSetting.h"
#include "desktop/DesktopTest.h"
#include "engine/display/Painter.h"
#include "support/ChildTest.h"
#include "support/EventLoop.h"
#include "support/scenario/ScriptedClient.h"

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vx {
namespace {

using namespace testing;

/// A file system of a few pages, of its own, for as long as it lives.
class SmallDisk {
public:
    // Leaves `problem` empty only when the mount succeeded. The destructor and the test both go by
    // that: with a problem set there is nothing to unmount, and the test is skipped.
    SmallDisk() {
        if (geteuid() != 0)
            problem = "only root may mount a file system here";
        else if (::mount("tmpfs", folder.path().toLocal8Bit(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0700") !=
                 0)
            problem = QString("mounting a tmpfs failed: ") + std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Runs before the member `folder` is destroyed, so the mount is gone when the directory is
        // removed. MNT_DETACH works even while something on the disk is still open.
        if (problem.isEmpty())
            ::umount2(folder.path().toLocal8Bit(), MNT_DETACH);
    }

    QString path() const { return folder.path(); }

    /// Takes up every byte that is left.
    void fill() const {
        QFile filler(folder.filePath("filler"));
        // Unbuffered, so that a write meets the full disk itself and returns less than the chunk's
        // size, which ends the loop below.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw Error("cannot fill the disk");
        // The first pass ends when 4096 bytes no longer go in whole; the second adds single bytes
        // until not even one fits.
        for (const QByteArray& chunk : {QByteArray(4096, 'x'), QByteArray(1, 'x')}) {
            while (filler.write(chunk) == chunk.size()) {
            }
        }
    }

    QString problem;

private:
    QTemporaryDir folder;
};

// A file that cannot be opened gives "(none)", which differs from an empty file in a failure
// message. It is not JSON either, so the tests that poll a profile get an empty value and go on
// waiting.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
}

TEST_F(DesktopTest, OnAFullDiskTheStoredProfileStaysWholeAndThePlayerIsToldOnce) {
    // Where the test may mount the disk without being an administrator, and nobody else sees it.
    if (ranInNamespaceOfItsOwn(OwnNamespace::Mounts))
        return;
    const SmallDisk disk;
    if (!disk.problem.isEmpty())
        GTEST_SKIP() << "This test needs a small tmpfs of its own, and " << disk.problem.toStdString()
                     << ". The same logic is tested with an injected write failure in test_platform.";
    // Must come before `startClient`, because a program gets its environment when it starts.
    environment.insert("XDG_DATA_HOME", disk.path());
    const QString store = disk.path() + "/vantorix/VantorixSO.json";
    QDir().mkpath(QFileInfo(store).path());
    const QByteArray stored = R"({"currentAuthJson": {"operatorCode": "35", "username": "Mei-Ling"}, )"
                              R"("lang": "en", "rememberLogin": true})";
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size());
    // Closing writes out what QFile still buffers. It has to happen before `fill`, or the profile
    // itself would find no room.
    file.close();
    disk.fill();

    ScriptedClient twin;
    twin.platform.store.set(StoreKey::CURRENT_AUTH_JSON, QJsonObject{{"operatorCode", "35"}, {"username", "Mei-Ling"}});
    twin.platform.store.set(StoreKey::REMEMBER_LOGIN, true);
    twin.start();
    const QPointF korean = twin.middleOf("buttonKo");
    const QPointF thai = twin.middleOf("buttonTh");
    // Set only after the start, so that the first save to fail is the one that choosing Korean
    // causes.
    twin.platform.store.failure = DISK_FULL;
    twin.tap("buttonKo");
    twin.advance(1s);
    ASSERT_EQ(twin.dialogs().size(), 1);
    // Taken a second after the tap, with the alert open and the texts already in Korean.
    const QImage toldInKorean = snapshot(twin.stage());
    const QPointF ok = twin.middleOf("Alert/okButton");
    twin.tap("Alert/okButton");
    twin.tap("buttonTh");
    twin.advance(1s);
    const QImage thaiWithoutAlert = snapshot(twin.stage());

    startServer();
    startClient();
    click(korean);
    client->awaitOutput("Cannot write " + store.toUtf8() + ": No space left on device");
    // At 1024 by 768, 0.03 allows about 23,600 of 786,432 pixels to differ clearly.
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), toldInKorean) < 0.03; })) << "no alert on the screen";
    click(ok);
    click(thai);
    // `awaitOutput` searches only behind its last find, so this needs a second failed write. The
    // screen must nevertheless show no second alert.
    client->awaitOutput("Cannot write " + store.toUtf8() + ": No space left on device");
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), thaiWithoutAlert) < 0.03; }))
        << "the alert came again, or the language did not change";

    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
    // The failed saves must neither shorten the old file nor leave a partly written one beside it.
    // The filler does not count here, as it lies in the disk's top folder.
    EXPECT_EQ(contentOf(store), stored);
    EXPECT_EQ(QDir(QFileInfo(store).path()).entryList(QDir::Files), QStringList{"VantorixSO.json"});
}

TEST_F(DesktopTest, ACutOffProfileIsKeptAsideAndThePlayerIsToldOnce) {
    const QString store = home.path() + "/vantorix/VantorixSO.json";
    QDir().mkpath(QFileInfo(store).path());
    // The first 90 bytes end in the middle of a key, after `"musicOn`, so neither that string nor
    // the object is closed.
    const QByteArray cutOff = QByteArray(R"({"currentAuthJson": {"operatorCode": "35", "username": "Mei-Ling"}, )"
                                         R"("lang": "th", "musicOn": false, "rememberLogin": true})")
                                  .left(90);
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(cutOff) == cutOff.size());
    file.close();

    ScriptedClient twin;
    // Set before the start, since the client reports the damage as soon as it opens.
    twin.platform.store.damaged = true;
    twin.start();
    twin.advance(1s);
    ASSERT_EQ(twin.dialogs().size(), 1);
    const QImage toldOfDamage = snapshot(twin.stage());
    const QPointF ok = twin.middleOf("Alert/okButton");
    twin.tap("Alert/okButton");
    const QPointF korean = twin.middleOf("buttonKo");
    twin.tap("buttonKo");
    twin.advance(1s);
    const QImage koreanWithoutAlert = snapshot(twin.stage());

    startServer();
    startClient();
    // Searches the whole output, because the message may precede the first screen, for which
    // `startClient` has already waited.
    EXPECT_TRUE(client->output().contains("The stored values in " + store.toUtf8() + " were damaged"));
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), toldOfDamage) < 0.03; })) << "no alert on the screen";
    click(ok);
    click(korean);
    // The save follows the click at some later moment, so the file is read again until it parses
    // and names Korean.
    ASSERT_TRUE(waitUntil([&] { return Json::parse(contentOf(store)).value_or(Json())["lang"].text() == "ko"; }))
        << contentOf(store).toStdString();
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), koreanWithoutAlert) < 0.03; }))
        << "the alert came again, or the language did not change";

    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
    // The copy set aside must match the damaged file byte for byte, and saving the language must
    // not report the damage again.
    EXPECT_EQ(contentOf(store + ".damaged"), cutOff);
    EXPECT_EQ(client->output().count("were damaged"), 1) << client->output().toStdString();
}

// The file is closed on return, so a client started afterwards reads the whole content.
bool writeTo(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The first client reads a whole profile, then the file is cut and the second client sets it
// aside. When the first now saves a language, the name and the login choice can only come from
// what it still holds in memory.
TEST_F(DesktopTest, AClientWhoseProfileAnotherBeganAgainSavesWhatItRemembers) {
    ScriptedClient twin;
    twin.start();
    const QPointF korean = twin.middleOf("buttonKo");
    const QString store = home.path() + "/vantorix/VantorixSO.json";
    const QByteArray remembered = R"({"currentAuthJson": {"operatorCode": "35", "username": "Mei-Ling"}, )"
                                  R"("lang": "en", "rememberLogin": true})";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).path()) && writeTo(store, remembered));

    startServer();
    Program& first = startClient();
    // Cuts the 104 bytes down to 90, which ends inside the key `"rememberLogin"`, after
    // `"remembe`.
    ASSERT_TRUE(QFile::resize(store, 90));
    Program& second = startSecondClient();
    ASSERT_TRUE(second.output().contains("The stored values in " + store.toUtf8() + " were damaged"));

    bringToFront(first);
    click(korean);
    const auto stored = [&] { return Json::parse(contentOf(store)).value_or(Json()); };
    ASSERT_TRUE(waitUntil([&] { return stored()["lang"].text() == "ko"; })) << contentOf(store).toStdString();
    EXPECT_EQ(stored()["currentAuthJson"]["username"].text(), "Mei-Ling") << contentOf(store).toStdString();
    EXPECT_EQ(stored()["rememberLogin"].serialized(), "true");

    EXPECT_EQ(second.terminate(), 0) << second.output().toStdString();
    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
    EXPECT_EQ(contentOf(store + ".damaged"), remembered.left(90));
}

// Each client saves a different value, and the second saves last with knowledge older than the
// file. Its save must therefore keep the name that the first has written meanwhile.
TEST_F(DesktopTest, TwoClientsOnOneHomeLoseNothingThatEitherSaved) {
    auto twin = std::make_unique<ScriptedClient>();
    twin->start();
    const QPointF userName = twin->middleOf("txtUsername");
    const QPointF rememberMe = twin->middleOf("rememberLoginBtn");
    const QPointF logIn = twin->middleOf("loginButton");
    const QPointF korean = twin->middleOf("buttonKo");
    twin.reset();
    const QString store = home.path() + "/vantorix/VantorixSO.json";
    const auto stored = [&] { return Json::parse(contentOf(store)).value_or(Json()); };

    startServer();
    Program& first = startClient();
    Program& second = startSecondClient();

    // The first logs in and is remembered. Without a keyring, it says that it cannot keep the password.
    bringToFront(first);
    click(rememberMe);
    click(userName);
    type("Mei-Ling");
    pressKey("Return");
    type("p@ss w0rd");
    click(logIn);
    first.awaitOutput(received("playerInfo"));
    // The name must be in the file before the second client saves, or the test would not cover a
    // save over newer content.
    ASSERT_TRUE(waitUntil([&] { return stored()["currentAuthJson"]["username"].text() == "Mei-Ling"; }))
        << contentOf(store).toStdString();

    // The second, which read the file before that login, chooses Korean.
    bringToFront(second);
    click(korean);
    ASSERT_TRUE(waitUntil([&] { return stored()["lang"].text() == "ko"; })) << contentOf(store).toStdString();

    EXPECT_EQ(second.terminate(), 0) << second.output().toStdString();
    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
    // Read again after both have ended, so that a stale write on the way out would show as well.
    EXPECT_EQ(stored()["currentAuthJson"]["username"].text(), "Mei-Ling") << contentOf(store).toStdString();
    EXPECT_EQ(stored()["rememberLogin"].serialized(), "true");
    EXPECT_EQ(stored()["lang"].text(), "ko");

    // The next start speaks Korean and offers the remembered name.
    ScriptedClient nextTwin;
    nextTwin.options.language = "ko";
    // Takes the login from the file that the two clients left, so the expected picture rests on
    // what was really stored.
    nextTwin.platform.store.set(StoreKey::CURRENT_AUTH_JSON, stored()["currentAuthJson"].raw());
    nextTwin.platform.store.set(StoreKey::REMEMBER_LOGIN, true);
    nextTwin.start();
    const QImage nextLoginScreen = snapshot(nextTwin.stage());
    // Not `startClient`, which would ask for English: here the language has to come from the
    // profile.
    launch({"--overlay", overlay.path(), "--size", "1024x768", "--query", "p2pVerbose=1"}).awaitOutput("Screen drawn");
    EXPECT_TRUE(waitUntil([&] { return differenceOf(screen(), nextLoginScreen) < 0.03; }));
    EXPECT_EQ(client->terminate(), 0) << client->output().toStdString();
}

} // namespace
} // namespace vx
