#pragma once
// Measurements on rendered audio (interleaved stereo float), for the tests of the sound engine.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace sound::testing {

// One channel (0 left, 1 right) of an interleaved stereo buffer.
inline std::vector<float> channel(const std::vector<float>& stereo, int which) {
    std::vector<float> out(stereo.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i + static_cast<std::size_t>(which)];
    return out;
}

inline double rms(const std::vector<float>& x) {
    double sum = 0.0;
    for (float v : x) sum += static_cast<double>(v) * v;
    return x.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(x.size()));
}

inline double peak(const std::vector<float>& x) {
    double p = 0.0;
    for (float v : x) p = std::max(p, std::fabs(static_cast<double>(v)));
    return p;
}

// Magnitude of the Hann-windowed spectrum of x at frequency f (Hz), normalised so that a sine of
// amplitude a gives about a / 4.
inline double magnitudeAt(const std::vector<float>& x, double f, double rate) {
    const double pi = std::acos(-1.0);
    const std::size_t n = x.size();
    if (n < 2) return 0.0;
    // Rotating phasors instead of a cos and a sin per sample: the tone's and the window's.
    const double step = 2.0 * pi * f / rate, wstep = 2.0 * pi / static_cast<double>(n - 1);
    const double cr = std::cos(step), ci = -std::sin(step), wr = std::cos(wstep), wi = std::sin(wstep);
    double pr = 1.0, pi_ = 0.0, qr = 1.0, qi = 0.0;  // tone phasor p, window phasor q
    double re = 0.0, im = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = 0.5 - 0.5 * qr;
        re += w * x[i] * pr;
        im += w * x[i] * pi_;
        const double nr = pr * cr - pi_ * ci, ni = pr * ci + pi_ * cr;
        pr = nr, pi_ = ni;
        const double mr = qr * wr - qi * wi, mi = qr * wi + qi * wr;
        qr = mr, qi = mi;
    }
    return std::hypot(re, im) / static_cast<double>(n);
}

// The frequency of the strongest spectral peak between lo and hi (Hz), to within `resolution`.
inline double strongestFrequency(const std::vector<float>& x, double lo, double hi, double rate,
                                 double resolution = 0.1) {
    // A coarse pass, then a fine one around the best coarse bin.
    double best = lo, bestMag = -1.0;
    for (double f = lo; f <= hi; f += 1.0) {
        double m = magnitudeAt(x, f, rate);
        if (m > bestMag) bestMag = m, best = f;
    }
    const double centre = best;
    for (double f = centre - 1.0; f <= centre + 1.0; f += resolution) {
        double m = magnitudeAt(x, f, rate);
        if (m > bestMag) bestMag = m, best = f;
    }
    return best;
}

// How strongly x holds a harmonic tone of fundamental f0: the summed magnitudes of its first
// `harmonics` partials.
inline double harmonicStrength(const std::vector<float>& x, double f0, double rate, int harmonics = 6) {
    double sum = 0.0;
    for (int k = 1; k <= harmonics; ++k) {
        if (k * f0 >= rate / 2) break;
        // Piano partials run slightly sharp: take the best of a small band around each.
        double best = 0.0;
        for (double c = -0.004; c <= 0.0041; c += 0.002)
            best = std::max(best, magnitudeAt(x, k * f0 * (1.0 + c), rate));
        sum += best;
    }
    return sum;
}

inline double midiFrequency(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Whether x holds the tone of MIDI note `note` more than 1.5 times as strongly as the tones a
// semitone above and a semitone below.
inline bool soundsAtNote(const std::vector<float>& x, double note, double rate) {
    const double at = harmonicStrength(x, midiFrequency(note), rate);
    return at > 1.5 * harmonicStrength(x, midiFrequency(note + 1), rate) &&
           at > 1.5 * harmonicStrength(x, midiFrequency(note - 1), rate);
}

}  // namespace sound::testing
