#pragma once

#include "client/config/Deployment.h"
#include "client/config/GameSetting.h"
#include "engine/net/Package.h"
#include "support/EngineTest.h"
#include "support/FakePlatform.h"
#include "support/FakePreloader.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"

namespace vx {

/// The shipped configuration files under an overlay of the test's own.
class ConfigTest : public EngineTest {
protected:
    ConfigTest() { Runtime::install<Package>(VX_SOURCE_DIR "/assets/config", overlay.path()); }

    static GameSetting& setting() { return GameSetting::Obj(); }

    /// Runs the steps of start-up on fresh settings, and tells whether they came to their end.
    bool startUp(const QString& pageAddress = "app:/vantorix", const QHash<QString, QString>& parameters = {}) {
        Runtime::drop<GameSetting>();
        host.info = {pageAddress, parameters};
        setting().preloader = &host;

        bool completed = false;
        problem.reset();
        const auto stop = [this](const QString& why) { problem = why; };
        setting().LoadOperatorConfig(
            lifetime,
            [&] {
                setting().LoadAuthConfigAndSettings(
                    lifetime,
                    [&] {
                        setting().CheckHttpDomainOverriden();
                        setting().LoadOperatorSettings(lifetime, [&] { completed = true; }, stop);
                    },
                    stop);
            },
            stop);
        clock.advance(0ms);
        EXPECT_NE(completed, problem.has_value()) << "a start-up must either complete or fail";
        return completed;
    }

    /// A reply of the authentication endpoint, in its envelope.
    static Json reply(const QString& content) { return QJsonObject{{"data", content}}; }

    static void acceptLogin(const QString& content) {
        ASSERT_TRUE(setting().authenticateConfigData.authenticateResponseData.emplace().loadFrom(reply(content)));
    }

    ScratchFolder overlay;
    /// Why the last `startUp` stopped.
    std::optional<QString> problem;
    FakePlatform platform;
    FakePreloader host;
    LogCapture log;
};

} // namespace vx
