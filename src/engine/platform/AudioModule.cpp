#include "engine/platform/AudioModule.h"

#include "engine/base/Guard.h"
#include "engine/base/RunAhead.h"

#include <QCoreApplication>
#include <QLibrary>

#include <thread>

namespace vx {

namespace {

/// Beside the program in the build, and in the library folder of an installation, with the same relative path.
QString modulePath() {
    return QCoreApplication::applicationDirPath() + "/../lib/vantorix/libvantorix-audio.so";
}

struct Loaded {
    const AudioModule* module = nullptr;
    QString error;
};

/// Loaded once, by whichever thread asks first; the module stays for the life of the process.
const Loaded& loaded(const QString& path) {
    static const Loaded result = [&] {
        QLibrary library(path);
        using Entry = const AudioModule* (*)();
        const auto entry = library.load() ? reinterpret_cast<Entry>(library.resolve("vxAudioModule")) : nullptr;
        return entry ? Loaded{entry(), {}} : Loaded{nullptr, library.errorString()};
    }();
    return result;
}

} // namespace

const AudioModule* AudioModule::get() {
    const Loaded& result = loaded(modulePath());
    static bool isReported = false;
    if (!result.module && !std::exchange(isReported, true))
        reportFailure("No sound: " + result.error);
    return result.module;
}

void AudioModule::loadAhead() {
    static const std::future<void> loading = runAhead([path = modulePath()] { loaded(path); });
}

} // namespace vx
