/*
 * Checks that messages sent through Qt reach stderr with their secrets masked, and that harmless
 * ones appear only when asked for. Each message is written for real and read back from a temporary
 * file that stands in for stderr.
 */
#include "app/QuietWarnings.h"

#include "engine/base/Secrets.h"
#include "support/EngineTest.h"

#include <QMessageLogger>

#include <unistd.h>

#include <cstdio>
#include <thread>

namespace vx {
namespace {

using namespace testing;

class QtMessages : public EngineTest {
protected:
    // The handler is global to the process, so Qt's default is put back before another test runs.
    ~QtMessages() override { qInstallMessageHandler(nullptr); }

    /// What was written to stderr, by this thread or another, while `write` ran.
    static std::string stderrDuring(const std::function<void()>& write) {
        // Text buffered earlier must go to the real stderr, not into the capture.
        std::fflush(stderr);
        FILE* const captured = std::tmpfile();
        const int terminal = dup(STDERR_FILENO);
        // The descriptor itself is redirected, so output from other threads is caught too.
        dup2(fileno(captured), STDERR_FILENO);
        write();
        std::fflush(stderr);
        dup2(terminal, STDERR_FILENO);
        close(terminal);

        // The duplicated descriptor shares its file offset with `captured`, so `ftell` gives the
        // number of bytes written. Reading then has to start from the beginning again.
        std::string text(std::size_t(std::ftell(captured)), '\0');
        std::rewind(captured);
        text.resize(std::fread(text.data(), 1, text.size(), captured));
        std::fclose(captured);
        return text;
    }
};

TEST_F(QtMessages, GoOutWithTheirSecretsMaskedAndOnlyAVerboseRunShowsTheHarmlessOnes) {
    // The message below has no key such as "token=" before this value, so it can be masked only
    // because it was remembered.
    Secrets::remember("kept-in-mind-secret");
    for (const HarmlessWarnings harmless : {HarmlessWarnings::Quiet, HarmlessWarnings::Shown}) {
        routeQtMessages(harmless);
        const std::string written = stderrDuring([] {
            qWarning("Cannot open https://pay.example/cashier?token=6e0f1a2b&amount=5");
            // The web view's console comes through Qt under the category "js".
            QMessageLogger(nullptr, 0, nullptr, "js")
                .warning("Uncaught TypeError at https://pay.example/?sessionToken=c0ffee99");
            qCritical("The keyring said kept-in-mind-secret");
            // Joined at once, so the thread has written before stderr is restored.
            std::thread([] { qWarning("A decoder said password=hunter22"); }).join();
            qWarning("OpenType support missing for \"Noto Sans Thai\", script 32");
        });

        EXPECT_THAT(written,
                    AllOf(HasSubstr("cashier?token=***&amount=5"), HasSubstr("js: Uncaught TypeError"),
                          HasSubstr("sessionToken=***"), HasSubstr("The keyring said ***"), HasSubstr("password=***")));
        EXPECT_THAT(written, Not(AnyOf(HasSubstr("6e0f1a2b"), HasSubstr("c0ffee99"), HasSubstr("kept-in-mind"),
                                       HasSubstr("hunter22"))));
        // The comparison works both ways: the line must be present when shown and absent when
        // quiet. The masking above has to hold in both modes.
        EXPECT_EQ(written.find("OpenType support missing") != std::string::npos, harmless == HarmlessWarnings::Shown);
    }
}

} // namespace
} // namespace vx
