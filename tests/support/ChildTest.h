#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <optional>

namespace vx {

/// Whether this is the run of a test again in a child process.
inline bool inChildTest() {
    return qEnvironmentVariableIsSet("VX_CHILD_TEST");
}

/// The arguments of `env` that run the current test again in a child process, behind the wrapper command and
/// variables that come first in them.
inline QStringList childTestCommand(const QStringList& variablesAndWrapper = {}) {
    const auto& test = *testing::UnitTest::GetInstance()->current_test_info();
    return QStringList{"-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX", "VX_CHILD_TEST=1"} + variablesAndWrapper +
           QStringList{QCoreApplication::applicationFilePath(),
                       QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())};
}

/// Skips the current test from within a function that the test body returns after.
inline void skipTest(const QString& reason) {
    [&] { GTEST_SKIP() << reason.toStdString(); }();
}

/// For a test that needs a world of its own, such as a session bus or an X server. The first call runs the current test
/// again in a child process, behind a wrapper command and with further variables, takes over its verdict, a skip too,
/// and gives true. In the child it gives false:
///
///     if (ranInChild({"dbus-run-session", "--"}))
///         return;
inline bool ranInChild(const QStringList& wrapper, const QStringList& variables = {}) {
    if (inChildTest())
        return false;

    // What the child leaves in its temporary folder, also when it is killed, goes with this one.
    const QTemporaryDir temporary;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("env", childTestCommand(QStringList{"TMPDIR=" + temporary.path()} + variables + wrapper));
    const bool finished = child.waitForFinished(240'000);
    const QByteArray output = child.readAll();
    const bool succeeded = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (succeeded && output.contains("[  SKIPPED ] 1 test")) {
        // Google Test writes the reason after the word.
        const QString told = QString::fromUtf8(output);
        skipTest(told.section("Skipped\n", 1).section("\n[  SKIPPED ]", 0, 0).trimmed());
        return true;
    }
    EXPECT_TRUE(succeeded && output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    return true;
}

/// What the wrapper command says when the system refuses it what it asks for, or nothing when it runs a program.
inline std::optional<QString> refusalOf(const QStringList& wrapper) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(wrapper.first(), wrapper.sliced(1) + QStringList{"true"});
    if (!probe.waitForFinished())
        return wrapper.first() + ": " + probe.errorString();
    if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
        return std::nullopt;
    return QString::fromLocal8Bit(probe.readAll()).trimmed();
}

/// What a test may have of its own, as root of a user namespace of its own, where no administrator has to let it.
enum class OwnNamespace {
    /// Users alone, where a limit of a user's processes counts only those in it.
    Users,
    /// Mounts, where it may mount a file system that the rest of the system never sees.
    Mounts,
    /// A network with only the loopback device, up, where it may also cut its own programs' connections.
    Network,
};

/// The wrapper command that runs a program in such namespaces.
inline QStringList inNamespaceOfItsOwn(OwnNamespace kind) {
    const QStringList asRoot{"unshare", "--user", "--map-root-user"};
    switch (kind) {
    case OwnNamespace::Users:
        return asRoot;
    case OwnNamespace::Mounts:
        return asRoot + QStringList{"--mount"};
    case OwnNamespace::Network:
        return asRoot + QStringList{"--net", "sh", "-c", R"(ip link set lo up && exec "$0" "$@")"};
    }
    return {};
}

/// Like `ranInChild`, with the child in such namespaces. Where the system refuses them, the test is skipped and says
/// why, and this gives true as well.
inline bool ranInNamespaceOfItsOwn(OwnNamespace kind) {
    if (inChildTest())
        return false;
    const QStringList wrapper = inNamespaceOfItsOwn(kind);
    if (const auto refusal = refusalOf(wrapper)) {
        skipTest("This test needs namespaces of its own, which the system refuses: " + *refusal);
        return true;
    }
    return ranInChild(wrapper);
}

} // namespace vx
