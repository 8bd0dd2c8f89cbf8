// Renders the game's 24 piano samples (DESIGN.md, "Resources") with libfluidsynth.
//
//   piano_samples [--soundfont FILE.sf2] [--out DIR]
//
// Sample N holds MIDI note N + 1 (so that the note-sound player, which plays sample N unshifted
// for note number N + 1, sounds every note at its true pitch), struck at velocity 100 on
// program 0 (Acoustic Grand Piano) of the General MIDI soundfont, held 2.5 s and released,
// 3 s in all, with reverb and chorus off. Each take is mixed down to mono, normalised so that
// every sample has the same peak, -1 dBFS (fluidsynth renders at about -14 dBFS, and its upper
// zones some 8 dB below its middle ones: a common peak keeps neighbouring samples level), faded
// out over its last 30 ms and written as 16-bit PCM CAF at 44.1 kHz, "N.caf". The output is
// deterministic: running the tool again writes the same bytes.

#include <fluidsynth.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "state/GameState.h"

namespace {

constexpr int kRate = 44100;
constexpr int kVelocity = 100;
constexpr double kHoldSeconds = 2.5;
constexpr double kTotalSeconds = 3.0;
constexpr double kFadeSeconds = 0.03;
constexpr double kPeakDbfs = -1.0;

struct Take {
    int sample;
    std::vector<float> mono;
};

void render(fluid_synth_t* synth, std::vector<float>& mono, std::size_t frames) {
    std::vector<float> left(frames), right(frames);
    fluid_synth_write_float(synth, static_cast<int>(frames), left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = 0; i < frames; ++i) mono.push_back(0.5f * (left[i] + right[i]));
}

double peakOf(const std::vector<float>& v) {
    double peak = 0.0;
    for (float x : v) peak = std::max(peak, std::fabs(static_cast<double>(x)));
    return peak;
}

double dbfs(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -999.0; }

int usage() {
    std::fprintf(stderr, "usage: piano_samples [--soundfont FILE.sf2] [--out DIR]\n");
    return 2;
}

// The takes of the samples of the game's two lists, in list order; none when the soundfont
// cannot be loaded.
std::vector<Take> renderTakes(const std::string& soundfont) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.gain", 1.0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    int font = synth ? fluid_synth_sfload(synth, soundfont.c_str(), 1) : FLUID_FAILED;
    if (font == FLUID_FAILED) {
        std::fprintf(stderr, "piano_samples: cannot load the soundfont %s\n", soundfont.c_str());
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return {};
    }
    fluid_synth_set_interp_method(synth, -1, FLUID_INTERP_HIGHEST);
    fluid_synth_program_select(synth, 0, font, 0, 0);

    const auto hold = static_cast<std::size_t>(kHoldSeconds * kRate);
    const auto total = static_cast<std::size_t>(kTotalSeconds * kRate);
    std::vector<Take> takes;
    for (const auto* names : {&kNoteSoundNames1, &kNoteSoundNames2})
        for (const std::string& name : *names) takes.push_back({std::stoi(name), {}});
    for (Take& take : takes) {
        take.mono.reserve(total);
        fluid_synth_noteon(synth, 0, take.sample + 1, kVelocity);
        render(synth, take.mono, hold);
        fluid_synth_noteoff(synth, 0, take.sample + 1);
        render(synth, take.mono, total - hold);
        // Silence every voice and let the synth settle before the next take.
        fluid_synth_all_sounds_off(synth, -1);
        std::vector<float> flush;
        render(synth, flush, 4096);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return takes;
}

// Normalises the take to the common peak, fades its end out and writes it as DIR/N.caf; false,
// with a message, when it cannot.
bool writeTake(const Take& take, const std::string& outDir) {
    const double peak = peakOf(take.mono);
    if (peak <= 0.0) {
        std::fprintf(stderr, "piano_samples: MIDI note %d rendered silence\n", take.sample + 1);
        return false;
    }
    const double scale = std::pow(10.0, kPeakDbfs / 20.0) / peak;
    const auto fade = static_cast<std::size_t>(kFadeSeconds * kRate);
    std::vector<short> pcm(take.mono.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) {
        double x = take.mono[i] * scale;
        std::size_t left = pcm.size() - i;
        if (left <= fade) x *= 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(left - 1) / fade);
        pcm[i] = static_cast<short>(std::lround(std::clamp(x * 32767.0, -32768.0, 32767.0)));
    }
    std::string path = outDir + "/" + std::to_string(take.sample) + ".caf";
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "piano_samples: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    sf_count_t written = sf_writef_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
    sf_close(file);
    if (written != static_cast<sf_count_t>(pcm.size())) {
        std::fprintf(stderr, "piano_samples: short write to %s\n", path.c_str());
        return false;
    }
    std::printf("%s: MIDI note %d, rendered peak %.1f dBFS, gain %+.1f dB\n", path.c_str(), take.sample + 1,
                dbfs(peak), dbfs(scale));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string soundfont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    std::string outDir = ".";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--soundfont") && i + 1 < argc) soundfont = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) outDir = argv[++i];
        else return usage();
    }
    const std::vector<Take> takes = renderTakes(soundfont);
    if (takes.empty()) return 1;
    for (const Take& take : takes)
        if (!writeTake(take, outDir)) return 1;
    return 0;
}
