/*
 * Checks that large files are mapped into memory and shared, that resting a mapping gives its
 * pages back without losing content, and that small or missing files are refused. The resident
 * size in /proc serves as the measure, so the first test needs Linux.
 */
#include "engine/base/MappedFile.h"

#include "support/ScratchFolder.h"

#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace vx {
namespace {

constexpr qsizetype LARGE = 4 << 20;

QByteArray patterned(qsizetype size, char seed) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, which does not divide a page of 4096, so neighbouring
    // pages differ and a misplaced one would show.
    for (qsizetype at = 0; at < size; ++at)
        bytes[at] = char(seed + at % 251);
    return bytes;
}

/// The process's resident pages of files, which the mapped pages are.
double fileMegabytes() {
    QFile status("/proc/self/status");
    // Without this file the result is not a number, and the comparison in the test fails instead
    // of passing by chance.
    if (!status.open(QIODevice::ReadOnly))
        return qQNaN();
    return QRegularExpression(R"(RssFile:\s*(\d+) kB)").match(QString(status.readAll())).captured(1).toDouble() / 1024;
}

/// Takes the place of a file as an installer does, without cutting short the one that a mapping may still show.
void replace(const ScratchFolder& disk, const QString& name, const QByteArray& content) {
    disk.write(name + ".new", content);
    // The old file has to go first, since QFile::rename does not overwrite an existing one.
    QFile::remove(disk.path() + '/' + name);
    QFile::rename(disk.path() + '/' + name + ".new", disk.path() + '/' + name);
}

TEST(MappedFile, ALargeFileIsMappedOnceAndItsPagesComeBackAfterRest) {
    const ScratchFolder disk;
    const QByteArray content = patterned(LARGE, 'a');
    disk.write("atlas.png", content);
    const QString path = disk.path() + "/atlas.png";

    const auto mapped = MappedFile::map(path);
    ASSERT_TRUE(mapped);
    EXPECT_EQ(*mapped, content);
    // The same address means that the second call shares the first mapping.
    EXPECT_EQ(MappedFile::map(path)->constData(), mapped->constData());

    // The comparison above has read every page, so all 4 MB are resident now. The test asks for
    // 3.5 back, which leaves room for other changes in the process.
    const double before = fileMegabytes();
    MappedFile::rest(*mapped);
    EXPECT_GT(before - fileMegabytes(), 3.5);
    // Reading again fetches the pages from the file.
    EXPECT_EQ(*mapped, content);

    // A changed file under the same name gets a new mapping, while the old one goes on showing the
    // old content.
    replace(disk, "atlas.png", patterned(LARGE + 1, 'b'));
    EXPECT_EQ(*MappedFile::map(path), patterned(LARGE + 1, 'b'));
    EXPECT_EQ(*mapped, content);
}

TEST(MappedFile, SmallFilesAndMissingOnesAreLeftToBeRead) {
    const ScratchFolder disk;
    disk.write("small.xml", "<a/>");

    EXPECT_FALSE(MappedFile::map(disk.path() + "/small.xml"));
    EXPECT_FALSE(MappedFile::map(disk.path() + "/missing.png"));
    EXPECT_FALSE(MappedFile::map(disk.path()));
}

TEST(MappedFile, RestLeavesMemoryOfItsOwnAlone) {
    const QByteArray heap = patterned(LARGE, 'c');
    MappedFile::rest(heap);
    // A slice from the middle is tried as well; dropping pages of the heap would leave zeros in
    // place of the pattern.
    MappedFile::rest(QByteArrayView(heap).sliced(4096, 8192));
    EXPECT_EQ(heap, patterned(LARGE, 'c'));
}

} // namespace
} // namespace vx
