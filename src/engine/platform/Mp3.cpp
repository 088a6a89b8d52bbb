/*
 * Hands the decoding to the audio module; without one, the sound is empty.
 */
#include "engine/platform/Mp3.h"

#include "engine/platform/AudioModule.h"

namespace vx {

Pcm decodeMp3(const QByteArray& mp3) {
    const AudioModule* module = AudioModule::get();
    return module ? module->decodeMp3(mp3) : Pcm{};
}

} // namespace vx
