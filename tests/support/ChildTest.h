#pragma once

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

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

/// For a test that needs a world of its own, such as a session bus or an X server. The first call runs the current test
/// again in a child process, behind a wrapper command and with further variables, takes over its verdict and gives
/// true. In the child it gives false:
///
///     if (ranInChild({"dbus-run-session", "--"}))
///         return;
inline bool ranInChild(const QStringList& wrapper, const QStringList& variables = {}) {
    if (inChildTest())
        return false;

    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("env", childTestCommand(variables + wrapper));
    const bool finished = child.waitForFinished(240'000);
    const QByteArray output = child.readAll();
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                output.contains("[  PASSED  ] 1 test"))
        << output.toStdString();
    return true;
}

} // namespace vx
