/*
 * Gives the pack tests a temporary folder with a minimal set of valid sources, and ways to run the
 * tool there and read what it made. A test adds sources with write() or writeArt(), calls pack(),
 * and only then reads files, atlases or layouts from the package. Sources, package and cache lie
 * side by side in that folder.
 */
#pragma once

#include "engine/display/TextureAtlas.h"
#include "engine/layout/Layout.h"
#include "support/EngineTest.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace vx {

// A file that can't be opened marks the test as failed and gives empty bytes; the test itself runs
// on.
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

/// Runs the real tool on a few sources of the test's own, and reads the package as the client does.
class PackTest : public EngineTest {
protected:
    struct Run {
        bool succeeded;
        std::string output;
    };

    PackTest() { resetSources(); }

    void resetSources() {
        QDir(folder.filePath("assets")).removeRecursively();
        write("package.yaml", "{domains: [main], atlases: [main, other], languages: {en: en_US, zh: zh_CN}}");
        write("fonts/fonts.yaml", contentOf(VX_SOURCE_DIR "/assets/fonts/fonts.yaml"));
        write("layouts/styles/base.yaml", "{colors: {red: '#FF0000'}, text: {body: {size: 18, color: red}}}");
        writeArt("base", R"(
            <symbol id="dot" viewBox="0 0 10 10"><rect width="10" height="10" fill="red"/></symbol>
            <symbol id="plate" viewBox="0 0 20 12" data-slice="1 2 3 4">
              <rect width="20" height="12" fill="blue"/><rect width="4" height="12" fill="lime"/>
            </symbol>)");
    }

    // Makes the folders on the way. A failed assertion leaves only this method, not the calling
    // test.
    void write(const QString& path, const QByteArray& content) {
        QFile file(folder.filePath("assets/" + path));
        QDir().mkpath(QFileInfo(file).path());
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(content);
    }

    void writeArt(const QString& subject, const QByteArray& elements) {
        write("art/" + subject + ".svg", "<svg xmlns='http://www.w3.org/2000/svg'>" + elements + "</svg>");
    }

    Run run(const QStringList& arguments) {
        QProcess process;
        // The relative arguments resolve here, and messages therefore name files as "assets/...".
        process.setWorkingDirectory(folder.path());
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Keeps a cache set on the developer's machine from reaching the tool.
        environment.remove("VANTORIX_PACK_CACHE");
        process.setProcessEnvironment(environment);
        process.start(VX_PACK_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForFinished(-1));
        // After a crash the exit code means nothing, so the way of ending is checked separately.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode() == 0, process.readAll().toStdString()};
    }

    Run tryPack() { return run({"build", "assets", "package", "cache"}); }

    /// Gives what the tool printed.
    std::string pack() {
        const Run result = tryPack();
        EXPECT_TRUE(result.succeeded) << result.output;
        return result.output;
    }

    QByteArray packed(const QString& path) { return contentOf(folder.filePath("package/" + path)); }

    TextureAtlasPtr atlas(const QString& name) {
        return TextureAtlas::parse(packed("assets/x2/" + name + ".xml"), packed("assets/x2/" + name + ".png"));
    }

    LayoutPtr symbol(const QString& name) {
        // Reads the package again on each call, so it shows the latest build.
        Layout::setDefinitions("main", packed("assets/main.layout"));
        return Layout::from("main/" + name);
    }

    QTemporaryDir folder;
};

} // namespace vx
