// Loaded into the game by LD_PRELOAD for the whole-process benchmarks. It writes to standard
// error, each with the monotonic clock in nanoseconds:
//     probe: first-present NS pid PID   the first frame presented
//     probe: presents N NS              every 60th frame presented
//     probe: tap NS                     a tap pushed
//     probe: play NS                    a sound started
// and, after the first frame, taps the points of PIANO_PROBE_TAPS, "SECONDS:X:Y,..." (seconds
// after the first frame, interface points of the 480 x 320 landscape screen).

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include <AL/al.h>
#include <SDL.h>

namespace {

long long now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Tap {
    double seconds;
    float x, y;
};

std::vector<Tap> tapsFromEnvironment() {
    std::vector<Tap> taps;
    const char* text = std::getenv("PIANO_PROBE_TAPS");
    std::istringstream in(text ? text : "");
    for (std::string item; std::getline(in, item, ',');) {
        Tap tap{};
        if (std::sscanf(item.c_str(), "%lf:%f:%f", &tap.seconds, &tap.x, &tap.y) == 3) taps.push_back(tap);
    }
    return taps;
}

void pushFinger(Uint32 type, const Tap& tap) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = tap.x / 480.0f;
    e.tfinger.y = tap.y / 320.0f;
    SDL_PushEvent(&e);
}

class Probe {
public:
    void presented() {
        const long long t = now();
        if (presents_++ == 0) {
            first_ = t;
            std::fprintf(stderr, "probe: first-present %lld pid %d\n", t, static_cast<int>(getpid()));
        } else if (presents_ % 60 == 0) {
            std::fprintf(stderr, "probe: presents %lld %lld\n", presents_, t);
        }
        tick();
    }
    // Pushes the next touch of the taps once it is due.
    void tick() {
        if (presents_ == 0) return;
        if (down_) {
            pushFinger(SDL_FINGERUP, taps_[next_++]);
            down_ = false;
        } else if (next_ < taps_.size() && now() - first_ >= static_cast<long long>(taps_[next_].seconds * 1e9)) {
            std::fprintf(stderr, "probe: tap %lld\n", now());
            pushFinger(SDL_FINGERDOWN, taps_[next_]);
            down_ = true;
        }
    }
    void played() { std::fprintf(stderr, "probe: play %lld\n", now()); }

private:
    std::vector<Tap> taps_ = tapsFromEnvironment();
    std::size_t next_ = 0;
    bool down_ = false;
    long long presents_ = 0;
    long long first_ = 0;
};

Probe& probe() {
    static Probe p;
    return p;
}

template <class F>
F real(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    present(renderer);
    probe().presented();
}

// The loop waits here between frames, and where nothing changes it presents none.
extern "C" int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static const auto wait = real<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    probe().tick();
    return wait(event, std::min(timeout, 20));
}

extern "C" void alSourcePlay(ALuint source) {
    static const auto play = real<void (*)(ALuint)>("alSourcePlay");
    play(source);
    probe().played();
}
