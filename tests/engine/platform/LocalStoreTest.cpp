#include "engine/platform/LocalStore.h"

#include "engine/base/Numbers.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace vx {
namespace {

class LocalStoreTest : public EngineTest {
protected:
    QByteArray fileContent() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : "(none)";
    }
    void writeFile(const QByteArray& content) const {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
    QString path = folder.filePath("new/store.json");
};

/// A file on a disk that has room for so many bytes: past them, a write fails as the system's would.
class FullDiskFile final : public QSaveFile {
public:
    FullDiskFile(const QString& path, const qint64& room) : QSaveFile(path), room(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override {
        const qint64 fits = std::min(length, room - written);
        if (fits > 0)
            written += QSaveFile::writeData(data, fits);
        if (fits == length)
            return length;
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

    const FileLocalStore nextRun(path);
    EXPECT_TRUE(nextRun.get("lang").isAbsent());
    EXPECT_EQ(nextRun.get("musicOn").raw(), false);
    EXPECT_EQ(nextRun.get("currentAuthJson")["userName"].text(), "玩家");
    EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files).size(), 1);
}

TEST_F(LocalStoreTest, ACorruptFileCountsAsEmptyAndIsReplaced) {
    path = folder.filePath("store.json");
    for (const char* content : {"", R"({"lang": "e)", "[1]", "\xff\xfe"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        FileLocalStore store(path);
        EXPECT_TRUE(store.all().isEmpty());
        store.set("lang", "ko");
        EXPECT_EQ(FileLocalStore(path).get("lang").text(), "ko");
    }
}

TEST_F(LocalStoreTest, AStoreThatCannotBeWrittenSaysSoAndServesThisRun) {
    LogCapture log;
    FileLocalStore store("/dev/null/store.json");
    store.set("lang", "vi");

    EXPECT_EQ(store.get("lang").text(), "vi");
    EXPECT_THAT(log.text(), testing::HasSubstr("/dev/null/store.json"));
}

TEST_F(LocalStoreTest, ASaveThatCannotWriteEverythingLeavesTheOldFileWholeAndSaysWhy) {
    writeFile(R"({"currentAuthJson": {"username": "Mei-Ling"}, "lang": "th"})");
    const QByteArray before = fileContent();
    qint64 room = 20;
    FileLocalStore store(path, [&room](const QString& path) { return std::make_unique<FullDiskFile>(path, room); });
    QStringList failures;
    store.saveFailed.connect(lifetime, [&](const QString& reason) { failures << reason; });
    LogCapture log;

    store.set("lang", "ko");
    EXPECT_EQ(fileContent(), before);
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files), QStringList{"store.json"});
    EXPECT_EQ(failures, QStringList{"No space left on device"});
    EXPECT_THAT(log.text(), testing::HasSubstr(path.toStdString() + ": No space left on device"));
    EXPECT_EQ(store.get("lang").text(), "ko");

    // Once there is room, the next save takes the change that could not be saved along.
    room = 1'000;
    store.set("musicOn", false);
    const FileLocalStore nextRun(path);
    EXPECT_EQ(nextRun.get("lang").text(), "ko");
    EXPECT_EQ(nextRun.get("musicOn").raw(), false);
    EXPECT_EQ(nextRun.get("currentAuthJson")["username"].text(), "Mei-Ling");
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(LocalStoreTest, RunsThatShareTheFileLoseNothingThatAnyOfThemSaved) {
    constexpr int SAVES = 40;
    const QString writer = qEnvironmentVariable("VX_STORE_WRITER");
    const QString shared = qEnvironmentVariable("VX_STORE_FOLDER");
    if (!writer.isEmpty()) {
        // A run of the client: it reads the file at its start, and then saves its own keys while the others save
        // theirs.
        FileLocalStore store(shared + "/store.json");
        QFile(shared + "/ready-" + writer).open(QIODevice::WriteOnly);
        for (int wait = 0; QDir(shared).entryList({"ready-*"}).size() < 2 && wait < 2000; ++wait)
            QThread::msleep(5);
        for (int each = 0; each < SAVES; ++each)
            store.set(writer + numberText(each), each);
        return;
    }

    path = folder.filePath("store.json");
    writeFile(R"({"lang": "th"})");
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const QString name : {"a", "b"}) {
        auto& run = *runs.emplace_back(std::make_unique<QProcess>());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VX_STORE_WRITER", name);
        environment.insert("VX_STORE_FOLDER", folder.path());
        environment.remove("GTEST_TOTAL_SHARDS");
        environment.remove("GTEST_SHARD_INDEX");
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=LocalStoreTest.RunsThatShareTheFileLoseNothingThatAnyOfThemSaved"});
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
            if (nextRun.get(name + numberText(each)).integer(-1) != each)
                lost << name + numberText(each);
        }
    }
    EXPECT_EQ(lost, QStringList());
    EXPECT_EQ(QDir(folder.path()).entryList({"store.json*"}, QDir::Files), QStringList{"store.json"});
}

} // namespace
} // namespace vx
