#include "platform/sound/SoundEngine.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/sound/LibraryLogSilencer.h"

namespace sound {

namespace {

// A sound id: the play's serial number (1 to kMaxSerial) above the voice's index (8 bits). The
// serial never reaches 0xFFFFFF, so no id is 0 or kSoundFailure.
constexpr unsigned kVoiceBits = 8;
constexpr std::uint32_t kVoiceMask = (1u << kVoiceBits) - 1;
constexpr std::uint32_t kMaxSerial = (0xFFFFFFFFu >> kVoiceBits) - 1;
static_assert(SoundEngine::kSourceCount <= (1 << kVoiceBits));

// The longest sample we decode (10 minutes at 48 kHz): guards against absurd headers.
constexpr sf_count_t kMaxSamples = sf_count_t{48000} * 600;

// A function-local static is built at its first use, so the slot is ready even for calls made
// during static initialisation.
std::shared_ptr<EffectPlayer>& sharedSlot() {
    static std::shared_ptr<EffectPlayer> player;
    return player;
}

bool hasExtension(ALCdevice* device, const char* name) { return alcIsExtensionPresent(device, name) == ALC_TRUE; }

}  // namespace

EffectPlayer& SoundEngine::shared() {
    auto& player = sharedSlot();
    if (!player) player = std::make_shared<SoundEngine>(Output::Default);
    return *player;
}

// Drops the slot's hold on the earlier player, so a reference taken from shared() before this call
// may no longer be valid.
void SoundEngine::setShared(std::shared_ptr<EffectPlayer> player) { sharedSlot() = std::move(player); }

SoundEngine::SoundEngine(Output output) {
    bool open = false;
    {
        LibraryLogSilencer quiet;
        if (output == Output::Default) open = openDevice();
        if (!open && output != Output::Off) open = openLoopback();
        if (open) setUpVoices();
    }

    if (!open) {
        foundation::Log(output == Output::Off ? "Sound: off" : "Sound: no output device, sound is off");
    } else if (isLoopback()) {
        foundation::Log(output == Output::Default
                            ? "Sound: no output device; playing silent on the loopback device at %d Hz"
                            : "Sound: loopback device at %d Hz",
                        sampleRate_);
    } else {
        foundation::Log("Sound: output device \"%@\" at %d Hz, latency %.1f ms", deviceName_, sampleRate_,
                        outputLatency() * 1000.0);
    }
}

SoundEngine::~SoundEngine() {
    if (context_) {
        makeCurrent();
        // OpenAL refuses to delete a buffer that a source still uses, so every source lets go of
        // its buffer before the buffers are deleted.
        for (Voice& voice : voices_) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.source);
        }
        for (auto& [name, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        // The order matters: the context is released, then destroyed, and its device is closed
        // last.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

// Takes over the open device. On failure the device is already closed, so callers just return
// false; device_ and context_ are set together or not at all.
bool SoundEngine::adopt(ALCdevice* device, const int* attributes) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    context_ = context;
    return true;
}

bool SoundEngine::openDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    // OpenAL Soft's null backend opens where nothing else does: it plays to nowhere, in real
    // time. Such a machine has no device: take the loopback one instead.
    const ALCchar* name = alcGetString(device, ALC_ALL_DEVICES_SPECIFIER);
    if (!name || !std::strcmp(name, "No Output")) {
        alcCloseDevice(device);
        return false;
    }
    const ALCint attributes[] = {ALC_REFRESH, kRefreshHz, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!adopt(device, attributes)) return false;
    deviceName_ = name;
    // No rate was asked for, so the one the device runs at is read back.
    alcGetIntegerv(device_, ALC_FREQUENCY, 1, &sampleRate_);
    return true;
}

bool SoundEngine::openLoopback() {
    // Asked with a null device because the extension is what opens the device in the first place.
    if (!hasExtension(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoopbackDevice =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // Both functions are checked before a device is opened, so there is nothing to close on this
    // path.
    if (!openLoopbackDevice || !render) return false;
    ALCdevice* device = openLoopbackDevice(nullptr);
    if (!device) return false;
    // Linear levels, so that what the tests render is the gain they asked for: no HRTF, no limiter.
    const ALCint attributes[] = {
        ALC_FREQUENCY, kLoopbackRate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_REFRESH, kRefreshHz,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0,
    };
    if (!adopt(device, attributes)) return false;
    // Set once the context exists, because isLoopback() goes by this pointer.
    render_ = render;
    deviceName_ = "loopback";
    sampleRate_ = kLoopbackRate;
    return true;
}

void SoundEngine::setUpVoices() {
    makeCurrent();
    alDistanceModel(AL_NONE);
    // Let gains above 1 through, up to what the mixer allows (AL_SOFT_gain_clamp_ex).
    float maxGain = 1.0f;
    if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex")) maxGain = alGetFloat(AL_GAIN_LIMIT_SOFT);
    // A better resampler than the default linear one for pitched-up samples, where there is one.
    ALint resampler = -1;
    if (alIsExtensionPresent("AL_SOFT_source_resampler")) {
        auto name = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
        ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
        for (ALint i = 0; name && i < count; ++i) {
            const ALchar* text = name(AL_RESAMPLER_NAME_SOFT, i);
            if (text && !std::strcmp(text, "Cubic")) resampler = i;
        }
    }
    alGetError();
    for (int i = 0; i < kSourceCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(source, AL_LOOPING, AL_FALSE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcef(source, AL_MAX_GAIN, maxGain);
        if (resampler >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler);
        voices_.push_back(Voice{source, 0, 0});
    }
    alGetError();
}

bool SoundEngine::makeCurrent() const {
    if (!context_) return false;
    // Another engine may have made its own context current in the meantime, so this is checked at
    // each use.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    return true;
}

double SoundEngine::outputLatency() const {
    if (!device_) return 0.0;
    if (hasExtension(device_, "ALC_SOFT_device_clock")) {
        auto get = reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(device_, "alcGetInteger64vSOFT"));
        if (get) {
            ALCint64SOFT nanoseconds = 0;
            get(device_, ALC_DEVICE_LATENCY_SOFT, 1, &nanoseconds);
            return static_cast<double>(nanoseconds) / 1e9;
        }
    }
    if (isLoopback()) return 0.0;
    // Without the clock extension: about two periods are queued at any time.
    ALCint refresh = 0;
    alcGetIntegerv(device_, ALC_REFRESH, 1, &refresh);
    // Two periods at a refresh of 250 Hz make 2 / 250 = 0.008 seconds; a refresh of 0 gives 0
    // instead of a division by zero.
    return refresh > 0 ? 2.0 / refresh : 0.0;
}

// Returns the cached buffer, or decodes the file to 16-bit samples, folds them to mono and uploads
// them. 0 can stand for failure because OpenAL does not hand it out as a buffer name.
unsigned SoundEngine::loadBuffer(const std::string& file) {
    auto found = buffers_.find(file);
    if (found != buffers_.end()) return found->second;
    if (!makeCurrent()) return 0;

    auto path = foundation::Bundle::mainBundle().pathForResource(file);
    if (!path) return 0;
    SF_INFO info{};
    SNDFILE* sound = sf_open(path->c_str(), SFM_READ, &info);
    if (!sound) return 0;
    std::vector<short> samples;
    sf_count_t frames = 0;
    // Dividing the limit avoids an overflow that multiplying header values could cause. The limit
    // is 28800000 samples, so a stereo file may have 14400000 frames; this also keeps the byte
    // count below within ALsizei.
    if (info.channels > 0 && info.samplerate > 0 && info.frames > 0 && info.frames <= kMaxSamples / info.channels) {
        samples.resize(static_cast<std::size_t>(info.frames * info.channels));
        // The file may yield fewer frames than its header claims; what follows uses the number
        // really read.
        frames = sf_readf_short(sound, samples.data(), info.frames);
    }
    sf_close(sound);
    if (frames <= 0) return 0;

    // Mix down to mono: OpenAL pans mono buffers only.
    const auto count = static_cast<std::size_t>(frames);
    if (info.channels > 1) {
        const auto channels = static_cast<std::size_t>(info.channels);
        // Averages each frame in place: stereo 1000 and 500 become 750. Writing at i is safe
        // because the samples still to be read lie at i * channels or later.
        for (std::size_t i = 0; i < count; ++i) {
            long sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += samples[i * channels + c];
            samples[i] = static_cast<short>(sum / static_cast<long>(channels));
        }
    }

    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // OpenAL copies the samples, so the vector may go when this method returns.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(count * sizeof(short)),
                 info.samplerate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    buffers_.emplace(file, buffer);
    return buffer;
}

void SoundEngine::preloadEffect(const std::string& file) { loadBuffer(file); }

int SoundEngine::takeVoice() {
    // Of the voices that do not sound, the one least recently started or faded, so that ids
    // stay valid as long as they can and a fade is long over when its source is taken again.
    int free = -1, oldestSounding = -1, sounding = 0;
    auto older = [&](int v, int than) { return than < 0 || voices_[v].order < voices_[than].order; };
    for (int v = 0; v < static_cast<int>(voices_.size()); ++v) {
        if (!isSounding(voices_[static_cast<std::size_t>(v)])) {
            if (older(v, free)) free = v;
        } else {
            ++sounding;
            if (older(v, oldestSounding)) oldestSounding = v;
        }
    }
    // With kVoiceCount sounding, the one started longest ago fades out on its own source.
    if (sounding >= kVoiceCount) fadeOut(voices_[static_cast<std::size_t>(oldestSounding)]);
    return free >= 0 ? free : oldestSounding;
}

bool SoundEngine::isSounding(const Voice& voice) const {
    if (voice.id == 0) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

void SoundEngine::fadeOut(Voice& voice) {
    // The mixer moves a playing source to a new gain over its next period.
    alSourcef(voice.source, AL_GAIN, 0.0f);
    voice.id = 0;
    voice.order = ++order_;
}

SoundId SoundEngine::playEffect(const std::string& file, float pitch, float pan, float gain) {
    if (voices_.empty()) return kSoundFailure;
    ALuint buffer = loadBuffer(file);
    if (!buffer) return kSoundFailure;
    makeCurrent();

    if (!(pitch > 0.0f) || !std::isfinite(pitch)) pitch = 1.0f;
    if (!(gain > 0.0f)) gain = 0.0f;  // OpenAL has no negative gain; NaN too plays silent
    pan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);

    const int v = takeVoice();
    Voice& voice = voices_[static_cast<std::size_t>(v)];
    alGetError();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice.source, AL_PITCH, pitch);
    alSourcef(voice.source, AL_GAIN, std::isfinite(gain) ? gain : std::numeric_limits<float>::max());
    // Pan as a direction on the front half circle, 1 unit from the listener.
    alSource3f(voice.source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
    alSourcePlay(voice.source);
    if (alGetError() != AL_NO_ERROR) {
        voice.id = 0;
        return kSoundFailure;
    }
    serial_ = serial_ >= kMaxSerial ? 1 : serial_ + 1;
    voice.id = (serial_ << kVoiceBits) | static_cast<std::uint32_t>(v);
    voice.order = ++order_;
    return voice.id;
}

void SoundEngine::stopEffect(SoundId id) {
    if (id == 0 || id == kSoundFailure) return;
    const std::uint32_t v = id & kVoiceMask;
    if (v >= voices_.size() || voices_[v].id != id || !makeCurrent()) return;
    fadeOut(voices_[v]);
}

bool SoundEngine::isPlaying(SoundId id) const {
    if (id == 0 || id == kSoundFailure) return false;
    const std::uint32_t v = id & kVoiceMask;
    return v < voices_.size() && voices_[v].id == id && makeCurrent() && isSounding(voices_[v]);
}

std::vector<float> SoundEngine::renderSamples(std::size_t frames) {
    if (!isLoopback() || frames == 0) return {};
    std::vector<float> out(frames * 2);
    // Period by period, as a device mixes.
    constexpr auto kPeriod = static_cast<std::size_t>(kLoopbackPeriod);
    for (std::size_t done = 0; done < frames; done += kPeriod) {
        std::size_t n = std::min(kPeriod, frames - done);
        render_(device_, out.data() + done * 2, static_cast<int>(n));
    }
    return out;
}

}  // namespace sound
