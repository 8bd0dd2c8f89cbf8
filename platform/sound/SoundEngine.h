#pragma once
// The sound-effect engine on OpenAL Soft and libsndfile.
//
// The shared instance is made at its first use with the default set-up: the default output
// device; where none opens (no sound card, as in CI, or only OpenAL Soft's silent "No Output"
// device), OpenAL Soft's loopback device, which nobody renders, so that the game runs the same
// way, silent. Creating an engine logs one line saying which.
//
// Samples are decoded whole into OpenAL buffers (mixed down to mono, so that pan applies to all
// of them) and kept under the exact name they were asked for. At most kVoiceCount sounds play at
// once; when every voice is busy the one started longest ago is taken. A sound id names a voice
// and the play that started it, so an id whose voice has moved on stops nothing.
//
// A sound that is stopped or taken fades out instead of being cut, which would click: its gain
// goes to 0, which the mixer reaches over its next period (128 frames, about 3 ms), while the new
// sound starts on another source. Of the sources that do not sound, a play takes the one least
// recently started or faded, whose fade is long over.
//
// Gains above 16 play at 16, OpenAL Soft's limit; the game's stay below 2.55.
//
// Latency: the context asks for ALC_REFRESH kRefreshHz; OpenAL Soft 1.19 ignores that attribute
// and takes its period from its configuration instead, so the build puts an alsoft.conf with
// small periods beside every executable (platform/sound/alsoft.conf; OpenAL Soft reads the
// alsoft.conf in the executable's folder after the system and user ones).
//
// Single-threaded, like the game: call it from the main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sound/EffectPlayer.h"

struct ALCdevice_struct;  // OpenAL's ALCdevice and ALCcontext
struct ALCcontext_struct;

namespace sound {

class SoundEngine : public EffectPlayer {
public:
    enum class Output {
        Default,   // the default output device, else the loopback device, else off
        Loopback,  // OpenAL Soft's loopback device, rendered on demand by renderSamples()
        Off,       // no device: every play fails
    };

    static constexpr int kVoiceCount = 32;
    // Sources: the sounding voices, and as many again fading out.
    static constexpr int kSourceCount = 2 * kVoiceCount;
    static constexpr int kLoopbackRate = 44100;
    static constexpr int kLoopbackPeriod = 128;  // frames per mix, the period alsoft.conf sets
    static constexpr int kRefreshHz = 250;

    // The shared instance, made with Output::Default at the first call.
    static EffectPlayer& shared();
    // Puts another player (a test double, or an engine made here) in place of the shared
    // instance; nullptr lets the next shared() make a default engine again.
    static void setShared(std::shared_ptr<EffectPlayer> player);

    explicit SoundEngine(Output output = Output::Default);
    ~SoundEngine() override;
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    void preloadEffect(const std::string& file) override;
    SoundId playEffect(const std::string& file, float pitch, float pan, float gain) override;
    void stopEffect(SoundId id) override;

    bool isEnabled() const { return context_ != nullptr; }
    bool isLoopback() const { return render_ != nullptr; }
    const std::string& deviceName() const { return deviceName_; }
    int sampleRate() const { return sampleRate_; }

    // The output latency in seconds as the device reports it (ALC_SOFT_device_clock), or else as
    // derived from its period. The loopback device reports 0: its latency is whatever the caller
    // of renderSamples() makes it.
    double outputLatency() const;

    bool isLoaded(const std::string& file) const { return buffers_.count(file) != 0; }
    bool isPlaying(SoundId id) const;

    // Loopback only: mixes the next frames and returns them, interleaved stereo float (left,
    // right) at kLoopbackRate. Empty on any other output.
    std::vector<float> renderSamples(std::size_t frames);

private:
    struct Voice {
        unsigned source = 0;
        SoundId id = 0;
        std::uint64_t order = 0;  // when it started sounding or fading, to find the oldest
    };

    bool adopt(ALCdevice_struct* device, const int* attributes);  // makes its context, else closes it
    bool openDevice();
    bool openLoopback();
    void setUpVoices();
    bool makeCurrent() const;
    unsigned loadBuffer(const std::string& file);  // 0 when it cannot be loaded
    int takeVoice();
    bool isSounding(const Voice& voice) const;  // started by a play that still plays
    void fadeOut(Voice& voice);

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    std::string deviceName_;
    int sampleRate_ = 0;
    void (*render_)(ALCdevice_struct*, void*, int) = nullptr;  // the loopback device's, else none

    std::unordered_map<std::string, unsigned> buffers_;
    std::vector<Voice> voices_;
    std::uint32_t serial_ = 0;
    std::uint64_t order_ = 0;
};

}  // namespace sound
