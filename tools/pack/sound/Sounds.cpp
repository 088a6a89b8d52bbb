/*
 * Reads sound descriptions from YAML and turns each into a recipe that can make an MP3 later.
 * Reading resolves expressions and rounds into plain scores, so mistakes in the layers show before
 * any program is started. When a recipe is run, record generates each layer with sox or espeak-ng,
 * mixes them, applies the common effects, sets the level and encodes with lame. Programs exchange
 * sound through files in scratch folders, and Samples does the arithmetic between them.
 */
#include "sound/Sounds.h"

#include "sound/Process.h"
#include "sound/Samples.h"
#include "support/Scope.h"

namespace vx::pack {

namespace {

constexpr double DEFAULT_LEVEL = -20;
/// Encoding raises peaks a little, and several sounds may play at once.
constexpr double PEAK_CEILING = -4;
/// Room for effects that add to the signal, such as reverberation.
constexpr double EFFECTS_CEILING = -15;
constexpr double LATEST_START = 60;

struct Layer {
    Place place;
    /// The options of the speech synthesizer, with the words last; empty for a layer that sox generates.
    Command speech;
    // Follows the output file on the sox command line. For a layer without speech it also
    // generates the sound.
    Command effects;
    double start;
    double gain;
};

struct Score {
    Place place;
    std::vector<Layer> layers;
    Command effects;
    double level;
};

Command operator+(Command first, const Command& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Repeatable noise and no dither keep the bytes the same.
const Command SOX = {"sox", "-R", "-D"};
// Raw files have no header, so sox must be told this format whenever it reads or writes one. It
// has to match the floats and the rate of Samples.
const Command RAW_FORMAT = {"-t", "f32", "-c", "1", "-r", std::to_string(Samples::RATE)};

std::string textOr(const Yaml& map, std::string_view key, const Scope& scope, const std::string& fallback) {
    const Yaml* value = map.find(key);
    return value ? scope.text(*value) : fallback;
}

double numberOr(const Yaml& map, std::string_view key, const Scope& scope, double fallback) {
    const Yaml* value = map.find(key);
    return value ? scope.number(*value) : fallback;
}

// Evaluates one layer for one round. The sox text has two roles: beside say it holds effects for
// the speech, otherwise it must generate the sound itself. So "synth 0.5 sine 440" can stand
// alone, while "synth sine 440" is refused because its second word is not a length. The negated
// comparison also catches a word that is no number.
Layer readLayer(const Yaml& source, const Scope& scope) {
    source.allowKeys("sox say voice speed pitch at gain for if");
    Layer layer{source.place(),
                {},
                split(textOr(source, "sox", scope, "")),
                numberOr(source, "at", scope, 0),
                numberOr(source, "gain", scope, 0)};
    // The -- ends the options, so words that begin with a dash are still spoken.
    if (const Yaml* words = source.find("say"))
        layer.speech = {"-v", textOr(source, "voice", scope, "en-us"),
                        "-s", formatNumber(numberOr(source, "speed", scope, 160)),
                        "-p", formatNumber(numberOr(source, "pitch", scope, 50)),
                        "--", scope.text(*words)};
    // Without a length sox would generate until the disk is full.
    else if (layer.effects.size() < 2 || layer.effects[0] != "synth" || !(Value(layer.effects[1]).number() > 0.0))
        source.fail("a layer needs say, or sox beginning with synth and a length in seconds");
    // mixIn relies on this range: it turns the start into an unsigned index and grows the buffer
    // to reach it.
    if (layer.start < 0 || layer.start > LATEST_START)
        source.fail("at must be from 0 to " + formatNumber(LATEST_START) + " seconds");
    return layer;
}

Score readScore(const Yaml& file, const Scope& scope) {
    Score score{
        file.place(), {}, split(textOr(file, "effects", scope, "")), numberOr(file, "level", scope, DEFAULT_LEVEL)};
    // A layer yields one entry for each round that its scope gives, in order.
    for (const Yaml& source : file.at("layers").items())
        for (const Scope& round : scope.roundsOf(source))
            score.layers.push_back(readLayer(source, round));
    return score;
}

// The format options stand right before the output file because sox applies them to the file that
// follows. Speech at another rate is thus brought to the rate of Samples.
Samples throughSox(const Command& input, const Command& effects, const Place& place) {
    const ScratchFolder scratch;
    run(SOX + input + RAW_FORMAT + Command{scratch.file("out")} + effects, place);
    return Samples(readFile(scratch.file("out")));
}

Samples play(const Layer& layer) {
    if (layer.speech.empty())
        return throughSox({"-r", std::to_string(Samples::RATE), "-n"}, layer.effects, layer.place);
    const ScratchFolder scratch;
    run(Command{"espeak-ng", "-a", "60", "-w", scratch.file("speech.wav")} + layer.speech, layer.place);
    return throughSox({scratch.file("speech.wav")}, layer.effects, layer.place);
}

Bytes record(const Score& score) {
    Samples mix;
    for (const Layer& layer : score.layers)
        mix.mixIn(play(layer), layer.start, layer.gain);
    if (mix.isSilent())
        throw SourceError(score.place, "the sound is silent");
    // Loudness cannot exceed the peak, so with a level of 0 the ceiling decides here: the highest
    // peak lands at -15 decibels before the effects run.
    mix.level(0, EFFECTS_CEILING);

    const ScratchFolder scratch;
    const std::string raw = scratch.file("mix"), wave = scratch.file("mix.wav"), mp3 = scratch.file("mix.mp3");
    writeFile(raw, mix.raw());
    mix = throughSox(RAW_FORMAT + Command{raw}, score.effects, score.place);
    // Effects change the loudness, so the wanted level is set after them. Trimming comes last
    // because its threshold is measured against the final level.
    mix.level(score.level, PEAK_CEILING);
    mix.finish();

    writeFile(raw, mix.raw());
    run(SOX + RAW_FORMAT + Command{raw, "-b", "16", "-e", "signed", wave}, score.place);
    run({"lame", "--quiet", "--noreplaygain", "-b", "96", "--resample", "44.1", wave, mp3}, score.place);
    return readFile(mp3);
}

// The inputs must name whatever shapes the bytes. Places are left out, so moving a description
// does not remake its sound. The ceilings and the encoder options are not among them either:
// changing those calls for a new number in "sound 1". The score is captured by value because the
// recipe outlives it.
Recipe recipeOf(const Score& score) {
    Command inputs = Command{"sound 1", formatNumber(score.level)} + score.effects;
    for (const Layer& layer : score.layers)
        inputs = inputs + Command{"layer", formatNumber(layer.start), formatNumber(layer.gain)} + layer.speech +
                 layer.effects;
    return Recipe(inputs, [score] { return record(score); });
}

} // namespace

std::vector<Sound> readSounds(const fs::path& folder) {
    std::vector<Sound> sounds;
    for (const Yaml& file : Yaml::loadAll(folder)) {
        file.allowKeys("for name layers effects level");
        const fs::path path = fs::path(file.place().file).lexically_relative(folder);
        for (const Scope& scope : Scope().roundsOf(file))
            sounds.push_back({path.parent_path() / textOr(file, "name", scope, path.stem()), file.place(),
                              recipeOf(readScore(file, scope))});
    }
    return sounds;
}

} // namespace vx::pack
