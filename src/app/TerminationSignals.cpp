#include "app/TerminationSignals.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace vx {

namespace {

constexpr std::array SIGNALS{SIGTERM, SIGINT};

// A signal handler may do little more than write to a pipe, and can only reach it through a global.
volatile std::sig_atomic_t writingEnd = -1;

void wakeEventLoop(int) {
    const int errorOfInterruptedCode = errno;
    [[maybe_unused]] const auto written = ::write(writingEnd, "!", 1);
    errno = errorOfInterruptedCode;
}

} // namespace

TerminationSignals::TerminationSignals() {
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    writingEnd = ends[1];
    notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    for (const int signal : SIGNALS)
        std::signal(signal, wakeEventLoop);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier)
        return;
    for (const int signal : SIGNALS)
        std::signal(signal, SIG_DFL);
    notifier.reset();
    for (const int end : ends)
        ::close(end);
}

} // namespace vx
