/*
 * Checks a key-value store kept in a JSON file, as successive and simultaneous runs of the client
 * would use it. Most tests put a file in place, let one FileLocalStore act on it and open a fresh
 * store on the same path, which stands for the next run and sees just what reached the disk.
 * Failures come from a file class that runs out of room, from paths and rights that forbid
 * writing, and from a read-only mount. Two tests start this program again as a child, and
 * environment variables tell it which role to play.
 */
#include "engine/platform/LocalStore.h"

#include "engine/base/Guard.h"
#include "engine/base/Numbers.h"
#include "support/ChildTest.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace vx {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LocalStoreTest : public EngineTest {
protected:
    // A missing file gives "(none)" instead of a failed check, so a comparison with the expected
    // content shows what went wrong.
    QByteArray fileContent() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
    }
    // Opening for writing cuts off the old content, so tests can call this again to damage or
    // restore a file behind the back of a store that has already read it.
    void writeFile(const QByteArray& content) const {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    using Cause = StoreFailure::Cause;

    // Makes one change with a store of its own and gives the cause it was told, or no value if the
    // save succeeded. The handler must be connected before set(), because the failure is told
    // while set() runs.
    std::optional<Cause> causeOfASave(const QString& at, FileLocalStore::Output output = {}) {
        std::optional<StoreFailure> failure;
        FileLocalStore store(at, std::move(output));
        store.saveFailed.connect(lifetime, [&](const StoreFailure& failed) { failure = failed; });
        store.set("lang", "ko");
        return failure ? failure->cause : std::optional<Cause>();
    }

    // Must stay above the path, whose initial value is made from it. The folder "new" does not
    // exist at first, so a store that saves there has to create it.
    QTemporaryDir folder;
    QString path = folder.filePath("new/store.json");
};

/// A file on a disk that has room for so many bytes: past them, a write fails as the system's would.
class FullDiskFile final : public QSaveFile {
public:
    // The room is held by reference, not copied: a test changes its own variable between two saves
    // to free the disk. That variable must outlive the file.
    FullDiskFile(const QString& path, const qint64& room) : QSaveFile(path), room(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override {
        // What still fits, which is negative once the room has been lowered below what was
        // written. With room for 20 bytes, a first write of 50 puts 20 in the file and then fails,
        // like a disk that fills up midway.
        const qint64 fits = std::min(length, room - written);
        if (fits > 0)
            written += QSaveFile::writeData(data, fits);
        if (fits == length)
            return length;
        // Set after the partial write, which could change errno itself. Both the number and the
        // text are given, since the tests expect a cause as well as a reason in words.
        errno = ENOSPC;
        setErrorString("No space left on device");
        return -1;
    }

private:
    const qint64& room;
    qint64 written = 0;
};

TEST_F(LocalStoreTest, EveryChangeIsThereForTheNextRunAndForNobodyElse) {
    FileLocalStore store(path);
    store.set("lang", "th");
    store.set("musicOn", false);
    store.set("currentAuthJson", QJsonObject{{"userName", "玩家"}});
    store.remove("lang");

    // A second store on the same path knows nothing of the first one's memory, so these values can
    // come from the file alone.
    const FileLocalStore nextRun(path);
    EXPECT_TRUE(nextRun.get("lang").isAbsent());
    EXPECT_EQ(nextRun.get("musicOn").raw(), false);
    EXPECT_EQ(nextRun.get("currentAuthJson")["userName"].text(), "玩家");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    // Nothing else may be left in the folder, such as a temporary file from one of the four saves.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files).size(), 1);
}

TEST_F(LocalStoreTest, ADamagedFileIsKeptAsideAndTheStoreBeginsAgain) {
    path = folder.filePath("store.json");
    const QString kept = path + ".damaged";
    // Ends in the middle of a key, as a write that was broken off would leave it.
    const QByteArray cutOff = R"({"currentAuthJson": {"operatorCode": "35", "username": "Mei-Ling"}, "la)";
    // "[1]" and "x" in quotes are valid JSON but not an object with keys, so they count as damage
    // just like text that cannot be parsed.
    for (const QByteArray& damaged : {cutOff, QByteArray("[1]"), QByteArray(R"("x")"), QByteArray("\xff\xfe")}) {
        SCOPED_TRACE(damaged.toStdString());
        writeFile(damaged);

        FileLocalStore store(path);
        EXPECT_TRUE(store.foundDamaged());
        EXPECT_TRUE(store.all().isEmpty());
        store.set("lang", "ko");

        EXPECT_EQ(FileLocalStore(path).all(), (QJsonObject{{"lang", "ko"}}));
        // The file is whole again by now, so the report of damage has to outlive the repair. It
        // ends with damageSeen(), for this store and for later ones.
        EXPECT_TRUE(FileLocalStore(path).foundDamaged()) << "told at each start until the player has seen it";
        store.damageSeen();
        EXPECT_FALSE(store.foundDamaged());
        EXPECT_FALSE(FileLocalStore(path).foundDamaged());
        // Every round uses the same name for the file kept aside, so the second to fourth rounds
        // also check that an earlier one is replaced.
        QFile aside(kept);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damaged) << "only the newest damaged file is kept";
    }
}

TEST_F(LocalStoreTest, AnEmptyFileHoldsNoValuesYet) {
    // Neither is valid JSON, yet a file with nothing but white space has lost no values: it is not
    // reported and not moved aside.
    for (const char* empty : {"", " \n"}) {
        writeFile(empty);
        FileLocalStore store(path);
        EXPECT_FALSE(store.foundDamaged());
        store.set("lang", "th");
        EXPECT_EQ(FileLocalStore(path).get("lang").text(), "th");
        EXPECT_FALSE(QFile::exists(path + ".damaged"));
    }
}

TEST_F(LocalStoreTest, AFileDamagedDuringTheRunIsKeptAsideAndGetsEveryValueOfTheRun) {
    writeFile(R"({"lang": "th", "musicOn": false})");
    FileLocalStore store(path);
    writeFile(R"({"lang": "th", "mus)");

    // The store read both values before the damage. If this save wrote just its own change to the
    // new file, "lang" and "musicOn" would be lost.
    store.set("rememberLogin", true);
    const FileLocalStore nextRun(path);
    EXPECT_EQ(nextRun.get("lang").text(), "th");
    EXPECT_EQ(nextRun.get("musicOn").raw(), false);
    EXPECT_EQ(nextRun.get("rememberLogin").raw(), true);
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), R"({"lang": "th", "mus)");
}

TEST_F(LocalStoreTest, AFileThatIsGoneOrEmptiedDuringTheRunGetsEveryValueOfTheRun) {
    // As another run leaves it that is killed after moving a damaged file aside, or a crash that leaves it empty.
    const std::pair<const char*, std::function<bool()>> ends[] = {
        {"gone", [this] { return QFile::remove(path); }},
        {"empty", [this] { return QFile::resize(path, 0); }},
    };
    // Each round writes the file anew, since the one before has removed or emptied it and then
    // saved to it.
    for (const auto& [end, bringAbout] : ends) {
        SCOPED_TRACE(end);
        writeFile(R"({"lang": "th", "musicOn": false})");
        FileLocalStore store(path);
        ASSERT_TRUE(bringAbout());

        store.set("rememberLogin", true);
        EXPECT_EQ(FileLocalStore(path).all(),
                  (QJsonObject{{"lang", "th"}, {"musicOn", false}, {"rememberLogin", true}}));
    }
}

TEST_F(LocalStoreTest, ARunThatReadTheFileBeforeAnotherBeganItAgainSavesEveryValueItHolds) {
    path = folder.filePath("store.json");
    writeFile(R"({"currentAuthJson": {"username": "Mei-Ling"}, "lang": "th", "rememberLogin": true})");
    FileLocalStore first(path);
    writeFile(R"({"currentAuthJson": {"username": "Mei-Ling"}, "la)");
    // Finds the cut-off file, so its first save begins a new one that holds "zh" and false and
    // lacks the login.
    FileLocalStore second(path);
    ASSERT_TRUE(second.foundDamaged());
    second.set("lang", "zh");
    second.set("rememberLogin", false);

    // The first store still holds what it read before the damage. It finds a file that was begun
    // again in the meantime and writes all its values, so "lang" goes from "zh" back to "th" and
    // "rememberLogin" from false to true.
    first.set("musicOn", false);
    const QJsonObject everyValueOfTheFirst{{"currentAuthJson", QJsonObject{{"username", "Mei-Ling"}}},
                                           {"lang", "th"},
                                           {"rememberLogin", true},
                                           {"musicOn", false}};
    EXPECT_EQ(FileLocalStore(path).all(), everyValueOfTheFirst);
    EXPECT_TRUE(FileLocalStore(path).foundDamaged()) << "the second has yet to tell its player";

    // From then on, each saves only its own changes again.
    second.set("lang", "ko");
    // The first store still remembers "th", but must now write "musicOn" alone. If it saved
    // everything a second time, it would undo the "ko" of the line above.
    first.set("musicOn", true);
    second.damageSeen();
    const FileLocalStore nextRun(path);
    EXPECT_EQ(nextRun.get("lang").text(), "ko");
    EXPECT_EQ(nextRun.get("musicOn").raw(), true);
    EXPECT_EQ(nextRun.get("currentAuthJson")["username"].text(), "Mei-Ling");
    EXPECT_FALSE(nextRun.foundDamaged());
}

TEST_F(LocalStoreTest, ADamagedFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const QByteArray damaged = R"({"lang": "e)";
    writeFile(damaged);
    // Where the damaged file would go, a folder that is not empty stands in the way.
    QDir().mkpath(path + ".damaged/older");
    // Kept as std::string so that the matcher can search the reasons for a part of the text.
    std::vector<std::string> failures;
    FileLocalStore store(path);
    store.saveFailed.connect(lifetime,
                             [&](const StoreFailure& failure) { failures.push_back(failure.reason.toStdString()); });

    EXPECT_TRUE(store.foundDamaged());
    store.set("lang", "ko");
    // The damaged file may be the last trace of the player's values, so the save is given up when
    // no copy of it can be kept.
    EXPECT_EQ(fileContent(), damaged);
    EXPECT_THAT(failures, ElementsAre(HasSubstr("cannot move the damaged file aside")));

    // With the way free, the next save moves the file aside and also writes "ko", which the failed
    // save left in memory. The count of failures stays at one.
    QDir(path + ".damaged").removeRecursively();
    store.set("musicOn", false);
    EXPECT_EQ(FileLocalStore(path).get("lang").text(), "ko");
    EXPECT_EQ(failures.size(), 1);
}

/// Acts as another user for as long as it lives, so that the file's rights hold even for root.
class AsAnotherUser {
public:
    static constexpr uid_t NOBODY = 65534;

    // Changes the effective user alone and does so for root alone, which leaves root able to
    // switch back. An ordinary user stays who he is. If the switch fails it throws, because a test
    // of rights means nothing while root passes them all.
    AsAnotherUser() : before(geteuid()) {
        if (before == 0 && seteuid(NOBODY) != 0)
            throw Error("cannot act as another user");
    }
    // A copy would switch back to root when it ends, while the first object is still meant to be
    // in force.
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
    ~AsAnotherUser() {
        if (before == 0)
            (void)seteuid(0);
    }

private:
    uid_t before;
};

TEST_F(LocalStoreTest, EachFailureIsToldByItsCause) {
    writeFile(R"({"lang": "th"})");
    // With no room at all, the first byte already fails.
    qint64 room = 0;
    EXPECT_EQ(causeOfASave(path, [&room](const QString& path) { return std::make_unique<FullDiskFile>(path, room); }),
              Cause::DiskFull);
    // /dev/null is not a folder, so no file can be made below it, whoever runs the test.
    EXPECT_EQ(causeOfASave("/dev/null/store.json"), Cause::Other);

    // A file that only its owner may write, and that nobody else may read, is never written over.
    QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
    // The folders are opened to everyone, so that the refusal can come from the rights of the file
    // itself and not from a folder that the other user may not enter.
    QFile::setPermissions(QFileInfo(path).path(), QFileDevice::Permissions(0x7777));
    // Without the right to read, even the owner cannot load the file. That makes the test hold for
    // an ordinary user, for whom AsAnotherUser changes nothing.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    const QByteArray before = R"({"lang": "th"})";
    {
        // Ends with the block, because the other user could not change the rights of the file
        // below.
        const AsAnotherUser nobody;
        EXPECT_EQ(causeOfASave(path), Cause::NoPermission);
    }
    // fileContent() needs the right to read back; without it, it would return "(none)".
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(fileContent(), before);
}

TEST_F(LocalStoreTest, ASaveOnAReadOnlyDiskIsToldByItsCause) {
    // Where the test may mount the disk without being an administrator, and nobody else sees it.
    if (ranInNamespaceOfItsOwn(OwnNamespace::Mounts))
        return;
    // Reached where the helper returned false. The mount below makes the folder refuse every
    // write, even one by root, which mere file rights would not do.
    QTemporaryDir readOnly;
    ASSERT_EQ(::mount("tmpfs", readOnly.path().toLocal8Bit(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=64k"), 0)
        << std::strerror(errno);
    EXPECT_EQ(causeOfASave(readOnly.filePath("store.json")), Cause::ReadOnly);
    ::umount2(readOnly.path().toLocal8Bit(), MNT_DETACH);
}

TEST_F(LocalStoreTest, AStoreThatCannotBeWrittenSaysSoAndServesThisRun) {
    LogCapture log;
    FileLocalStore store("/dev/null/store.json");
    store.set("lang", "vi");

    // The value is served from memory although no file could be written.
    EXPECT_EQ(store.get("lang").text(), "vi");
    EXPECT_THAT(log.text(), testing::HasSubstr("/dev/null/store.json"));
}

TEST_F(LocalStoreTest, ASaveThatCannotWriteEverythingLeavesTheOldFileWholeAndSaysWhy) {
    writeFile(R"({"currentAuthJson": {"username": "Mei-Ling"}, "lang": "th"})");
    const QByteArray before = fileContent();
    // Less than the JSON of the two values needs, so the save breaks off after some bytes are
    // already written.
    qint64 room = 20;
    // Captures the test's own variable by reference, so that a later change of the room reaches
    // the files made for later saves.
    FileLocalStore store(path, [&room](const QString& path) { return std::make_unique<FullDiskFile>(path, room); });
    QStringList failures;
    store.saveFailed.connect(lifetime, [&](const StoreFailure& failure) { failures << failure.reason; });
    LogCapture log;

    store.set("lang", "ko");
    // QSaveFile writes to a temporary file and replaces the old one at commit, so a write that
    // breaks off leaves the old file as it was.
    EXPECT_EQ(fileContent(), before);
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{"store.json"});
    EXPECT_EQ(failures, QStringList{"No space left on device"});
    EXPECT_THAT(log.text(), testing::HasSubstr(path.toStdString() + ": No space left on device"));
    EXPECT_EQ(store.get("lang").text(), "ko");

    // Once there is room, the next save takes the change that could not be saved along.
    room = 1'000;
    // Changes another key on purpose: "ko" can reach the file just because the store remembers
    // what it failed to save.
    store.set("musicOn", false);
    const FileLocalStore nextRun(path);
    EXPECT_EQ(nextRun.get("lang").text(), "ko");
    EXPECT_EQ(nextRun.get("musicOn").raw(), false);
    EXPECT_EQ(nextRun.get("currentAuthJson")["username"].text(), "Mei-Ling");
    EXPECT_EQ(failures.size(), 1);
}

/// Runs the test that is running in a process of its own, with these variables, where it plays a run of the client.
/// What it leaves of its own, killed or not, is left in the folder given, which the test removes.
std::unique_ptr<QProcess> startThisTestAgain(const QHash<QString, QString>& variables, const QString& temporary) {
    // Gives the suite and name for the filter below, so the child runs this one test and nothing
    // else.
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    auto run = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : variables.asKeyValueRange())
        environment.insert(name, value);
    // With sharding left on, a child with a single test could find that test assigned to another
    // shard, run nothing and still exit with 0.
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    environment.insert("TMPDIR", temporary);
    run->setProcessEnvironment(environment);
    // The child's errors join its output, so that readAll() in a failed check shows both.
    run->setProcessChannelMode(QProcess::MergedChannels);
    run->start(QCoreApplication::applicationFilePath(),
               {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    // The child may still be running. The caller owns it and has to wait for it, since destroying
    // a QProcess kills its process.
    return run;
}

TEST_F(LocalStoreTest, DamageIsToldAtEachStartUntilSeenThoughARunIsKilledBeforeTheNewFileIsWritten) {
    // The variable is set for the child alone. The parent finds it empty and goes on below.
    if (const QString killed = qEnvironmentVariable("VX_STORE_KILLED"); !killed.isEmpty()) {
        // A run of the client that is killed as it would write the file that takes the damaged one's place. Nothing
        // removes what it made after that.
        FileLocalStore store(killed, [this](const QString&) -> std::unique_ptr<QSaveFile> {
            folder.remove();
            ::raise(SIGKILL);
            return nullptr;
        });
        store.set("lang", "ko");
        // Reached if the store never asked for a file to write. The child then ends normally, and
        // the parent's check for a crash fails.
        return;
    }

    path = folder.filePath("store.json");
    const QByteArray cutOff = R"({"currentAuthJson": {"username": "Mei-Ling"}, "la)";
    writeFile(cutOff);
    const auto run = startThisTestAgain({{"VX_STORE_KILLED", path}}, folder.path());
    ASSERT_TRUE(run->waitForFinished(60'000));
    // Qt reports a process that was ended by a signal as a crash, so this proves that the child
    // got as far as killing itself.
    ASSERT_EQ(run->exitStatus(), QProcess::CrashExit) << run->readAll().toStdString();
    ASSERT_FALSE(QFile::exists(path)) << "killed after the move aside";

    // These two stores neither save nor call damageSeen(), so the first must not use up the report
    // that the second expects.
    for (const char* start : {"the first start after", "a start after one that did not tell the player"}) {
        EXPECT_TRUE(FileLocalStore(path).foundDamaged()) << start;
    }
    FileLocalStore seen(path);
    seen.damageSeen();
    EXPECT_FALSE(seen.foundDamaged());
    EXPECT_FALSE(FileLocalStore(path).foundDamaged());
    // This run set no value, yet store.json has to exist after damageSeen(), and beside it just
    // the file kept aside.
    EXPECT_EQ(QDir(folder.path()).entryList({"store.json*"}, QDir::Files),
              QStringList({"store.json", "store.json.damaged"}));
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), cutOff);
}

TEST_F(LocalStoreTest, RunsThatShareTheFileLoseNothingThatAnyOfThemSaved) {
    constexpr int SAVES = 40;
    const QString writer = qEnvironmentVariable("VX_STORE_WRITER");
    const QString shared = qEnvironmentVariable("VX_STORE_FOLDER");
    if (!writer.isEmpty()) {
        // A run of the client: it reads the file at its start, and then saves its own keys while the others save
        // theirs.
        FileLocalStore store(shared + "/store.json");
        // Made after the store has read the file, to tell the other run that this one is ready.
        QFile(shared + "/ready-" + writer).open(QIODevice::WriteOnly);
        // Neither begins to save until both have read the same first state, or the test could pass
        // with two runs that merely follow each other. The wait ends after 2000 times 5 ms, about
        // 10 seconds.
        for (int wait = 0; QDir(shared).entryList({"ready-*"}).size() < 2 && wait < 2000; ++wait)
            QThread::msleep(5);
        // The keys are a0 to a39 and b0 to b39, so the two runs never set the same one and all 80
        // must survive.
        for (int each = 0; each < SAVES; ++each)
            store.set(writer + numberText(each), each);
        return;
    }

    path = folder.filePath("store.json");
    writeFile(R"({"lang": "th"})");
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString name : {"a", "b"}) {
        runs.push_back(
            startThisTestAgain({{"VX_STORE_WRITER", name}, {"VX_STORE_FOLDER", folder.path()}}, folder.path()));
    }
    for (const auto& run : runs) {
        ASSERT_TRUE(run->waitForFinished(60'000));
        ASSERT_EQ(run->exitCode(), 0) << run->readAll().toStdString();
    }

    const FileLocalStore nextRun(path);
    EXPECT_EQ(nextRun.get("lang").text(), "th");
    QStringList lost;
    for (const QString name : {"a", "b"}) {
        for (int each = 0; each < SAVES; ++each) {
            // A key that is missing gives -1, which matches no number from 0 to 39.
            if (nextRun.get(name + numberText(each)).integer(-1) != each)
                lost << name + numberText(each);
        }
    }
    // Comparing lists instead of counting shows the names of the lost keys when it fails.
    EXPECT_EQ(lost, QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList({"store.json*"}, QDir::Files), QStringList{"store.json"});
}

} // namespace
} // namespace vx
