#include "engine/platform/LocalStore.h"

#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QTemporaryDir>

namespace vx {
namespace {

class LocalStoreTest : public EngineTest {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("new/store.json");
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

} // namespace
} // namespace vx
