#pragma once

#include "engine/platform/SoundOutput.h"

namespace vx {

/// Plays the sound effects. Starting a sound cuts its own previous start short; different sounds overlap.
/// A sound that the edition does not carry, or that is not loaded yet, is silent.
class SoundManager {
public:
    enum Sound : int {
        SND_NONE = 0,
        SND_MOUSE_CLICK = 1,
        SND_WIN_CHIPS_GO_TO_PLAYERS = 2,
        SND_COUNTDOWN_STARTING = 3,

        SND_THROW_DICE = 10,
        SND_DISCARD_TILE = 11,
        SND_DRAW_A_TILE = 12,
        SND_CALL = 13,
        SND_FOLD = 14,
        SND_RAISE = 15,
        SND_CHECK = 16,
        SND_WINNING = 17,

        SND_NIUNIU_NOBULL = 20,
        SND_NIUNIU_BULL1 = 21,
        SND_NIUNIU_BULL2 = 22,
        SND_NIUNIU_BULL3 = 23,
        SND_NIUNIU_BULL4 = 24,
        SND_NIUNIU_BULL5 = 25,
        SND_NIUNIU_BULL6 = 26,
        SND_NIUNIU_BULL7 = 27,
        SND_NIUNIU_BULL8 = 28,
        SND_NIUNIU_BULL9 = 29,
        SND_NIUNIU_BULL10 = 30,
        SND_NIUNIU_LOSE = 31,
        SND_NIUNIU_WINNING = 32,
        SND_NIUNIU_DealerLoseAll = 33,
        SND_NIUNIU_DealerWinAll = 34,
        SND_NIUNIU_SnatchDealer = 35,
    };

    /// The voice that calls out a niu value from 0 to 10; `SND_NONE` for any other number.
    static Sound niuValueCall(int niuValue);

    /// The name under which the Assets hold the sound. Voices speak Chinese to those who read it, else English.
    static QString assetName(Sound sound);

    static void Play(Sound sound, Milliseconds startTime = 0ms, int loops = 1);
    static void Stop(Sound sound);

    /// The player's switch, kept between runs. Turning it off lets what is playing come to its end.
    static bool soundOn();
    static void setSoundOn(bool on);
};

} // namespace vx
