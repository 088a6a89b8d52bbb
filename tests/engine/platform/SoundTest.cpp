/*
 * Plays sounds through a mixer and checks the samples that come out. The first tests call the
 * mixer directly with hand-made samples or a decoded MP3, whose pitch is measured by counting
 * swings. The last two go through the system's sound output in a child process, once without a
 * sound server and once with a private one whose output is recorded.
 */
#include "engine/base/SystemClock.h"
#include "engine/platform/SystemSoundOutput.h"
#include "support/ChildTest.h"
#include "support/EngineTest.h"
#include "support/EventLoop.h"

#include <QFile>
#include <QScopeGuard>

namespace vx {
namespace {

using testing::ElementsAre;

class SoundTest : public EngineTest {
protected:
    /// Half a second of 440 Hz, mono at 22,050 Hz.
    static QByteArray tone() {
        // Needs sox and lame on the machine. The samples go from one to the other through a pipe,
        // and the MP3 comes back in memory.
        QProcess encoder;
        encoder.start("sh", {"-c", "sox -n -r 22050 -c 1 -b 16 -t raw - synth 0.5 sine 440 vol 0.5 |"
                                   "lame --quiet -r -s 22.05 -m m -b 64 - -"});
        encoder.waitForFinished();
        return encoder.readAllStandardOutput();
    }

    /// How often the left side swings from clearly below to clearly above zero.
    static int cyclesIn(std::span<const qint16> samples) {
        int cycles = 0;
        bool isLow = false;
        for (size_t at = 0; at < samples.size(); at += Pcm::CHANNELS) {
            // Samples within 4000 of zero are skipped, so noise around zero is not counted.
            // exchange() stores the new side and returns the old one: -9000, 100, 9000 adds one
            // cycle at the last sample.
            if (std::abs(samples[at]) > 4000)
                cycles += std::exchange(isLow, samples[at] < 0) && !isLow;
        }
        return cycles;
    }

    std::vector<qint16> next(int frames) {
        // Filled with 1 and not 0, so that silence in the result proves the mixer wrote it.
        std::vector<qint16> block(size_t(frames) * Pcm::CHANNELS, 1);
        mixer.render(block);
        return block;
    }

    Mixer mixer;
};

TEST_F(SoundTest, SoundsAddUpWithoutWrappingAndStopOneByOne) {
    const SoundChannel first = mixer.start({Mixer::SAMPLE_RATE, {30000, -30000, 1, 2, 3, 4, 5, 6}}, 0ms, 1);
    mixer.start({Mixer::SAMPLE_RATE, {30000, -30000, 10, 20, 30, 40}}, 0ms, 0);
    // 30000 + 30000 is held at 32767 and the negative sum at -32768; then 1 + 10 and 2 + 20
    // follow.
    EXPECT_THAT(next(2), ElementsAre(32767, -32768, 11, 22));

    mixer.stop(first);
    // The second sound goes on alone from its third frame, and zeros fill the block after its end.
    EXPECT_THAT(next(2), ElementsAre(30, 40, 0, 0));
    EXPECT_TRUE(mixer.isSilent());
}

TEST_F(SoundTest, EachLoopBeginsAtTheStartTime) {
    Pcm sound{Mixer::SAMPLE_RATE, std::vector<qint16>(size_t(Mixer::SAMPLE_RATE) * Pcm::CHANNELS)};
    // One second of silence and then two frames. A loop that went back to the very beginning would
    // put that silence between the repeats.
    sound.samples.insert(sound.samples.end(), {1, 1, 2, 2});
    EXPECT_EQ(mixer.start(sound, 2s, 1), SoundChannel::None);

    mixer.start(sound, 1s, 2);
    EXPECT_THAT(next(5), ElementsAre(1, 1, 2, 2, 1, 1, 2, 2, 0, 0));
}

TEST_F(SoundTest, AnMp3KeepsItsPitchAndLengthAndADamagedOneDoesNoHarm) {
    const QByteArray mp3 = tone();
    mixer.start(decodeMp3(mp3), 0ms, 1);
    next(Mixer::SAMPLE_RATE / 5);
    // A quarter of a second at 440 Hz has 110 cycles. The first fifth is skipped, away from the
    // edge of the sound.
    EXPECT_NEAR(cyclesIn(next(Mixer::SAMPLE_RATE / 4)), 110, 1);
    next(Mixer::SAMPLE_RATE / 5);
    EXPECT_TRUE(mixer.isSilent());

    EXPECT_LT(decodeMp3(mp3.left(mp3.size() / 2)).frameCount(), decodeMp3(mp3).frameCount());
    for (const QByteArray& broken : {QByteArray(), QByteArray(5000, '\xff'), QByteArray("ID3 and no sound")})
        EXPECT_EQ(mixer.start(decodeMp3(broken), 0ms, 1), SoundChannel::None);
}

TEST_F(SoundTest, WithoutADeviceItIsSilentAndLeavesNothingRunning) {
    if (ranInChild({}, {"PULSE_SERVER=unix:/nonexistent"}))
        return;

    SystemSoundOutput output;
    EXPECT_EQ(output.play({"tone", tone()}), SoundChannel::None);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(SoundTest, ReachesARealSoundServerAndThenFallsAsleep) {
    if (ranInChild({}, {"HOME=" + qEnvironmentVariable("XDG_DATA_HOME")}))
        return;

    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/sound";
    QProcess server;
    QProcess recorder;
    // Runs before the two processes are destroyed, even when a check ends the test early, and
    // stops the recorder before the server it listens to.
    const auto stopBoth = qScopeGuard([&] {
        for (QProcess* process : {&recorder, &server}) {
            process->terminate();
            process->waitForFinished();
        }
    });
    server.start("pulseaudio", {"-n", "--use-pid-file=no", "--exit-idle-time=60", "-L", "module-null-sink norewinds=1",
                                "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket});
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(socket); }));
    qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
    recorder.start("parec", {"--device=null.monitor", "--format=s16ne", "--channels=2", "--latency-msec=20"});
    // The recorder must already be receiving, or the beginning of the tone would be missed.
    ASSERT_TRUE(recorder.waitForReadyRead());

    // The server plays in real time, so the output's timers need a clock that really runs.
    const Clock& realClock = Runtime::install<Clock, SystemClock>();
    SystemSoundOutput output;
    EXPECT_FALSE(output.isOpen());
    ASSERT_NE(output.play({"tone", tone()}), SoundChannel::None);
    EXPECT_TRUE(waitUntil([&] { return !output.isOpen(); }));
    EXPECT_EQ(realClock.pendingCount(), 0);

    const QByteArray heard = recorder.readAllStandardOutput();
    std::vector<qint16> samples(size_t(heard.size()) / sizeof(qint16));
    std::memcpy(samples.data(), heard.constData(), std::span(samples).size_bytes());
    // Half a second at 440 Hz gives 220 cycles.
    EXPECT_NEAR(cyclesIn(samples), 220, 20);
}

} // namespace
} // namespace vx
