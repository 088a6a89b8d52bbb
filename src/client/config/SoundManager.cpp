/*
 * Maps sound numbers to asset names and plays the mp3 data found under them. Play records the
 * channel of each sound it starts in a table held by the Runtime, and Stop uses that record to end
 * the sound. The player's switch is read from the local store at each Play, so a change counts
 * from the next sound on.
 */
#include "client/config/SoundManager.h"

#include "client/config/Assets.h"
#include "client/config/GameSetting.h"
#include "client/config/Language.h"
#include "engine/platform/LocalStore.h"

#include <map>

namespace vx {
namespace {

/// The channel on which each sound was last started.
struct Channels {
    // An entry outlives a sound that ends by itself; it goes when the sound is stopped or started
    // again.
    std::map<SoundManager::Sound, SoundChannel> bySound;
};

// The language is read at each call, so a new choice applies to the next voice.
QString voiced(const QString& call) {
    return QString(Language::langId() == LangId::zh ? "NiuNiuSound/Chinese/" : "NiuNiuSound/English/") + call + "_mp3";
}

} // namespace

SoundManager::Sound SoundManager::niuValueCall(int niuValue) {
    // Relies on the calls being numbered without a gap from 20 to 30: the limit is 30 - 20 = 10,
    // and a value of 7 gives 27.
    const bool isKnown = niuValue >= 0 && niuValue <= SND_NIUNIU_BULL10 - SND_NIUNIU_NOBULL;
    return isKnown ? Sound(SND_NIUNIU_NOBULL + niuValue) : SND_NONE;
}

QString SoundManager::assetName(Sound sound) {
    // The number is part of the name: 27 - 20 = 7 gives "Bull7".
    if (sound >= SND_NIUNIU_BULL1 && sound <= SND_NIUNIU_BULL10)
        return voiced("Bull" + QString::number(sound - SND_NIUNIU_NOBULL));

    // clang-format off
    switch (sound) {
    case SND_MOUSE_CLICK:             return "mouseClick_mp3";
    case SND_WIN_CHIPS_GO_TO_PLAYERS: return "win_chipGoToThePlayer_mp3";
    case SND_COUNTDOWN_STARTING:      return "snd_countdown_start_mp3";
    case SND_THROW_DICE:              return "diceCls_mp3";
    case SND_DISCARD_TILE:            return "playerDiscardTile_mp3";
    case SND_DRAW_A_TILE:             return "draw_pickingUpATile_mp3";
    case SND_CALL:                    return "snd_call_mp3";
    case SND_FOLD:                    return "snd_fold_mp3";
    case SND_RAISE:                   return "snd_raise_mp3";
    case SND_CHECK:                   return "snd_check_mp3";
    case SND_WINNING:                 return "snd_winning_mp3";
    case SND_NIUNIU_LOSE:             return "NiuNiuSound/Lose_mp3";
    case SND_NIUNIU_WINNING:          return "NiuNiuSound/Winning_mp3";
    case SND_NIUNIU_NOBULL:           return voiced("NoBull");
    case SND_NIUNIU_DealerLoseAll:    return voiced("DealerLoseAll");
    case SND_NIUNIU_DealerWinAll:     return voiced("DealerWinAll");
    case SND_NIUNIU_SnatchDealer:     return voiced("SnatchDealer");
    default:                          return {};
    }
    // clang-format on
}

void SoundManager::Play(Sound sound, Milliseconds startTime, int loops) {
    const QString name = assetName(sound);
    const auto mp3 = Assets::Obj().getSound(name);
    // This comes before Stop, so a request that cannot be heard does not cut off the same sound
    // still playing.
    if (!mp3 || !soundOn())
        return;
    // Has to come before the new start: once the new channel is recorded, Stop would end that one
    // and the old channel would be lost.
    Stop(sound);
    Runtime::get<Channels>().bySound[sound] = SoundOutput::Obj().play({name, *mp3}, startTime, loops);
}

void SoundManager::Stop(Sound sound) {
    // extract() removes the entry while handing over its channel, so a second Stop finds nothing
    // and does nothing.
    if (const auto started = Runtime::get<Channels>().bySound.extract(sound))
        SoundOutput::Obj().stop(started.mapped());
}

bool SoundManager::soundOn() {
    const Json stored = LocalStore::Obj().get(StoreKey::MUSIC_ON);
    // With nothing stored yet, the sound is on.
    return !stored.exists() || stored.truthy();
}

void SoundManager::setSoundOn(bool on) {
    LocalStore::Obj().set(StoreKey::MUSIC_ON, on);
}

} // namespace vx
