/*
 * Tries KeychainCredentialStore once with a real keyring daemon and once with no bus to reach.
 * Each test starts itself again in a child process with a prepared environment. The parent gets
 * true from ranInChild and returns early, in the first test after looking at the files left
 * behind; the child goes on to use the store.
 */
#include "engine/platform/CredentialStore.h"

#include "support/ChildTest.h"
#include "support/EngineTest.h"
#include "support/EventLoop.h"

#include <QDirIterator>

namespace vx {
namespace {

class CredentialStoreTest : public EngineTest {
protected:
    std::optional<QString> read(const QString& account) {
        // The outer optional says whether an answer came, the inner one whether there was a
        // secret.
        std::optional<std::optional<QString>> answer;
        store.read(account, lifetime, [&](std::optional<QString> secret) { answer = std::move(secret); });
        // The answer must not come from inside the call to read.
        EXPECT_FALSE(answer);
        EXPECT_TRUE(waitUntil([&] { return answer.has_value(); }));
        // A late answer must not reach the local variable after this method returns.
        lifetime.end();
        // A missing answer becomes a text, so it cannot pass for an account without a secret.
        return answer.value_or("no answer");
    }

    static bool isInAnyFile(const QByteArray& text) {
        for (QDirIterator files(qEnvironmentVariable("XDG_DATA_HOME"), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                return true;
        }
        return false;
    }

    KeychainCredentialStore store;
};

TEST_F(CredentialStoreTest, KeepsAPasswordInARealKeyring) {
    // The daemon ends with the bus. It gets an empty home, so that the user's own keyrings are out of its reach.
    if (ranInChild(
            {"dbus-run-session", "--", "sh", "-c",
             R"(printf unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && exec "$@")",
             "sh"},
            {"HOME=" + qEnvironmentVariable("XDG_DATA_HOME"), "XDG_CURRENT_DESKTOP=GNOME"})) {
        // Without this file the next check would pass even if nothing had been stored.
        EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_DATA_HOME") + "/keyrings/login.keyring"));
        EXPECT_FALSE(isInAnyFile("hunter2"));
        return;
    }

    EXPECT_EQ(read("alice"), std::nullopt);
    // No write is waited for, so the read below also shows that requests take effect in the order
    // they were made.
    store.write("alice", "old");
    store.write("alice", "hunter2 密码");
    store.write("bob", "other");
    EXPECT_EQ(read("alice"), "hunter2 密码");

    store.erase("bob");
    EXPECT_EQ(read("bob"), std::nullopt);
    EXPECT_EQ(read("alice"), "hunter2 密码");
    // Answered reads must leave no timeout behind on the clock.
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(CredentialStoreTest, WithoutAKeyringNothingIsKeptAndALateAnswerIsDropped) {
    if (ranInChild({}, {"DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"}))
        return;

    QStringList failures;
    store.writeFailed.connect(lifetime, [&](const QString& reason) { failures << reason; });
    store.write("alice", "hunter2");
    EXPECT_TRUE(waitUntil([&] { return !failures.isEmpty(); })) << "the player is never told";
    EXPECT_EQ(read("alice"), std::nullopt);
    EXPECT_FALSE(isInAnyFile("hunter2"));
    // Exactly one failure with a reason is reported; the read that found nothing added none.
    EXPECT_THAT(failures, testing::ElementsAre(testing::Ne(QString())));

    // Qt's loop does not run before the time is up, so the keyring has had no chance to answer.
    Lifetime waiting;
    int answers = 0;
    store.read("alice", waiting, [&](const std::optional<QString>&) { ++answers; });
    clock.advance(KeychainCredentialStore::PATIENCE);
    EXPECT_EQ(answers, 1);
    // This read runs Qt's loop, so the reply for alice can now arrive, and it must not be counted.
    read("bob");
    EXPECT_EQ(answers, 1);
}

} // namespace
} // namespace vx
