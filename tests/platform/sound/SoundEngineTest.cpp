// The sound-effect engine on OpenAL Soft's loopback device, with the game's real samples.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "tests/support/AudioAnalysis.h"
#include "tests/support/TemporaryBundle.h"
#include "tests/support/LoopbackRender.h"
#include "tests/support/RecordingEffectPlayer.h"
#include "tests/support/SampleFiles.h"

namespace fs = std::filesystem;
using sound::kSoundFailure;
using sound::SoundEngine;
using sound::SoundId;
using namespace sound::testing;

namespace {

// Every test gets a new loopback engine. Its sounds move on only as renderSamples is called, so
// time here is the number of frames asked for, not the clock.
class SoundEngineTest : public ::testing::Test {
protected:
    SoundEngine engine{SoundEngine::Output::Loopback};
};

// A bundle of its own in a temporary folder, for files that come and go.
class TemporaryBundleTest : public SoundEngineTest {
protected:
    void copySample(const std::string& sample, const std::string& as) { bundle_.copyFromOriginal(sample, as); }
    // Made after the engine in the base class and gone before it, so samples have to be looked up
    // at preload or play, not when the engine is built.
    testing_support::TemporaryBundle bundle_{"sound-test"};
    // Must stay below bundle_: members are initialised in the order of declaration, and this one
    // calls root() on it.
    const fs::path& root_ = bundle_.root();
};

// The largest change from one frame to the next in the left channel.
double largestStep(const std::vector<float>& stereo) {
    // The samples are interleaved, so the left channel sits at the even indexes and its previous
    // frame two places back. Left values 0.1, 0.4, 0.3 give 0.3. With fewer than two frames the
    // result is 0.
    double step = 0.0;
    for (std::size_t i = 2; i < stereo.size(); i += 2)
        step = std::max(step, std::fabs(static_cast<double>(stereo[i]) - stereo[i - 2]));
    return step;
}

// Plays 36.caf into its sustain and on to a frame near its peak, then ends it by `cut`: the
// frames around the cut must step by no more than the sound's own frames do.
template <typename Cut>
void expectFadeOut(SoundEngine& engine, Cut cut) {
    SoundId id = engine.playEffect("36.caf", 1.0f, 0.0f, 1.0f);
    // A failed ASSERT returns from this helper only; the calling test goes on with its next
    // statement.
    ASSERT_NE(id, kSoundFailure);
    engine.renderSamples(frames(0.1));
    // A stretch without any cut, whose largest step is the limit for the frames around the cut.
    const std::vector<float> sustain = engine.renderSamples(frames(0.2));
    const double own = largestStep(sustain);
    // The last 2048 floats are 1024 stereo frames, so the mark follows the loudness just before
    // the cut and not an earlier, louder stretch.
    const double high = 0.8 * peak(channel(std::vector<float>(sustain.end() - 2048, sustain.end()), 0));
    std::vector<float> around = engine.renderSamples(8);
    // Goes on 8 frames at a time until the newest left sample, at size() - 2, is at the mark; the
    // limit is 1000 rounds, or 8000 frames. Each round replaces the buffer, so it ends up holding
    // just the 8 frames before the cut.
    for (int i = 0; i < 1000 && std::fabs(around[around.size() - 2]) < high; ++i) around = engine.renderSamples(8);
    ASSERT_GE(std::fabs(around[around.size() - 2]), high);
    ASSERT_GT(high, 2.0 * own);  // so that a cut to 0 would show
    // Nothing may be rendered between the loop and this call, or the wave would have moved away
    // from its peak.
    cut(id);
    // Joined to the frames from before the cut, so that the step across the seam is measured too.
    for (float v : engine.renderSamples(frames(0.05))) around.push_back(v);
    EXPECT_FALSE(engine.isPlaying(id));
    EXPECT_LE(largestStep(around), own);
    // Silent within a few milliseconds.
    EXPECT_EQ(peak(std::vector<float>(around.end() - 2 * frames(0.04), around.end())), 0.0);
}

}  // namespace

TEST(SoundEngineSetUp, LoopbackEngineIsOnAndLogsOneLine) {
    // Has to exist before the engine, which writes its line while being constructed.
    foundation::LogCapture log;
    SoundEngine engine(SoundEngine::Output::Loopback);
    EXPECT_TRUE(engine.isEnabled());
    EXPECT_TRUE(engine.isLoopback());
    EXPECT_EQ(engine.sampleRate(), 44100);
    EXPECT_EQ(engine.outputLatency(), 0.0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("loopback"), std::string::npos) << log.lines()[0];
}

TEST(SoundEngineSetUp, DefaultSetUpFallsBackToTheLoopbackDeviceWithoutASoundCard) {
    // The tests run with ALSOFT_DRIVERS=null: the only device is OpenAL Soft's "No Output".
    foundation::LogCapture log;
    SoundEngine engine;
    EXPECT_TRUE(engine.isEnabled());
    EXPECT_TRUE(engine.isLoopback());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no output device"), std::string::npos) << log.lines()[0];
    // Falling back doesn't switch the engine off: plays still succeed, though nothing is heard.
    EXPECT_NE(engine.playEffect("36.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
}

// Each case in a fresh process (a death test's child, run anew), so that OpenAL Soft picks its
// backends again: ALSA, which on a machine without a sound card writes lines of its own.
TEST(SoundEngineSetUp, TheSoundLibrariesOwnLinesShowOnlyWhenAskedFor) {
    // The flag is global to the test program, so its old value is kept and put back at the end for
    // the tests that follow.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto start = [](bool libraryLog) {
        // The last argument replaces a value that is already set, here the null driver the tests
        // run with. This happens in the child, so the parent's environment stays as it was.
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        if (libraryLog) setenv("PIANO_SOUND_LOG", "1", 1);
        { SoundEngine engine; }
        // std::exit doesn't destroy local objects, so the inner braces above end the engine first
        // and its shutdown is covered as well.
        std::exit(0);
    };
    // Anchored at both ends: the child's whole error output must be the engine's single line.
    EXPECT_EXIT(start(false), ::testing::ExitedWithCode(0), "^Sound: [^\n]*\n$");
    // Two outcomes pass: without a sound card ALSA's lines come before the engine's, and with one
    // the engine names its output device.
    EXPECT_EXIT(start(true), ::testing::ExitedWithCode(0), "ALSA lib.*\nSound: no output device|^Sound: output device");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(SoundEngineSetUp, SharedInstanceIsMadeAtFirstUseAndCanBeReplaced) {
    // Drops an instance that an earlier test in the same process may have left, so that the first
    // use falls inside the log capture.
    SoundEngine::setShared(nullptr);
    {
        foundation::LogCapture log;
        sound::EffectPlayer& first = SoundEngine::shared();
        EXPECT_EQ(&first, &SoundEngine::shared());
        // shared() has been called twice by now; a second engine would have logged a second line.
        EXPECT_EQ(log.lines().size(), 1u);
        auto* engine = dynamic_cast<SoundEngine*>(&first);
        ASSERT_NE(engine, nullptr);
        EXPECT_TRUE(engine->isEnabled());
    }
    auto recorder = std::make_shared<RecordingEffectPlayer>();
    SoundEngine::setShared(recorder);
    EXPECT_EQ(&SoundEngine::shared(), recorder.get());
    SoundEngine::shared().preloadEffect("36.caf");
    EXPECT_EQ(recorder->preloads, std::vector<std::string>{"36.caf"});
    SoundEngine::setShared(nullptr);
    // The test still owns the recorder, so its address can't have been reused and a different
    // address does mean a different player.
    EXPECT_NE(&SoundEngine::shared(), recorder.get());
    // The comparison above has just made a real engine; this drops it, so later tests start
    // without one.
    SoundEngine::setShared(nullptr);
}

TEST(SoundEngineSetUp, AnEngineThatIsOffFailsEveryPlay) {
    foundation::LogCapture log;
    SoundEngine engine(SoundEngine::Output::Off);
    EXPECT_FALSE(engine.isEnabled());
    ASSERT_EQ(log.lines().size(), 1u);
    engine.preloadEffect("36.caf");
    EXPECT_FALSE(engine.isLoaded("36.caf"));
    EXPECT_EQ(engine.playEffect("36.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
    // Callers may pass on the result of a failed play unchecked, so stopping it has to do nothing,
    // here and on an engine that is on.
    engine.stopEffect(kSoundFailure);
    engine.stopEffect(0);
    // An engine that is off gives no frames at all, rather than 256 silent ones.
    EXPECT_TRUE(engine.renderSamples(256).empty());
}

TEST_F(SoundEngineTest, PreloadsAll24SamplesUnderTheirNames) {
    for (const std::string file : kSampleFiles) {
        engine.preloadEffect(file);
        EXPECT_TRUE(engine.isLoaded(file)) << file;
    }
    // Names are compared whole, extension included.
    EXPECT_FALSE(engine.isLoaded("36"));
    EXPECT_FALSE(engine.isLoaded("035.caf"));
}

TEST_F(SoundEngineTest, EverySampleSoundsMidiNoteOneAboveItsNumber) {
    for (const std::string name : kSampleFiles) {
        SoundId id = engine.playEffect(name, 1.0f, 0.0f, 1.0f);
        ASSERT_NE(id, kSoundFailure) << name;
        // Moves past the onset, so the analysed half second holds the settled tone.
        engine.renderSamples(frames(0.05));
        // Stopped after rendering, so that this note doesn't sound into the next sample's
        // analysis.
        auto left = channel(renderThenStop(engine, id, 0.5), 0);
        // std::stoi stops at the dot: "36.caf" gives 36, and the note expected is MIDI 37.
        EXPECT_TRUE(soundsAtNote(left, std::stoi(name) + 1, kRate)) << name;
    }
}

TEST_F(SoundEngineTest, PlaysOnceNotLooped) {
    SoundId id = engine.playEffect("84.caf", 1.0f, 0.0f, 1.0f);
    ASSERT_NE(id, kSoundFailure);
    EXPECT_TRUE(engine.isPlaying(id));
    EXPECT_GT(rms(engine.renderSamples(frames(0.2))), 0.01);
    // With the 0.2 s above this makes 3.2 s, past the end of the sample; a looped sound would
    // still be playing.
    engine.renderSamples(frames(3.0));  // each sample lasts 3 s
    EXPECT_FALSE(engine.isPlaying(id));
    EXPECT_EQ(peak(engine.renderSamples(frames(0.5))), 0.0);
}

TEST_F(SoundEngineTest, StoppingByIdSilencesTheSound) {
    SoundId id = engine.playEffect("64.caf", 1.0f, 0.0f, 1.0f);
    ASSERT_NE(id, kSoundFailure);
    EXPECT_GT(rms(engine.renderSamples(frames(0.2))), 0.01);
    engine.stopEffect(id);
    // The id stops counting as playing at once, before the fade-out has been rendered.
    EXPECT_FALSE(engine.isPlaying(id));
    engine.renderSamples(1024);  // the mixer may fade the last frames out
    EXPECT_EQ(peak(engine.renderSamples(frames(0.2))), 0.0);
    engine.stopEffect(id);  // again: nothing left to stop
}

TEST_F(SoundEngineTest, StoppingOrTakingAVoiceFadesItOutWithoutAClick) {
    expectFadeOut(engine, [&](SoundId id) { engine.stopEffect(id); });
    // Gain 0 keeps the new sounds out of the mix, so the frames after the cut hold only the tail
    // of the voice that was taken. The sound under test is the oldest one playing, which is why
    // the last play takes its voice.
    expectFadeOut(engine, [&](SoundId) {
        // Every other voice busy but silent, then one more play: it takes the sounding voice.
        for (int i = 1; i < SoundEngine::kVoiceCount; ++i) engine.playEffect("36.caf", 1.0f, 0.0f, 0.0f);
        EXPECT_NE(engine.playEffect("36.caf", 1.0f, 0.0f, 0.0f), kSoundFailure);
    });
}

TEST_F(SoundEngineTest, StoppingNothingIsHarmless) {
    SoundId id = engine.playEffect("64.caf", 1.0f, 0.0f, 1.0f);
    ASSERT_NE(id, kSoundFailure);
    // id + 1 and id ^ 0x100 are near misses of the live id: an engine that compared only part of
    // an id could take one of them for it and stop the sound.
    for (SoundId other : {SoundId{0}, kSoundFailure, id + 1, id ^ 0x100u, SoundId{12345}}) engine.stopEffect(other);
    EXPECT_TRUE(engine.isPlaying(id));
    EXPECT_GT(rms(engine.renderSamples(frames(0.1))), 0.01);
}

TEST_F(SoundEngineTest, SoundIdsAreNeverZeroNorTheFailureResultNorRepeated) {
    std::set<SoundId> ids;
    // Nothing is rendered between the plays, so once the voices are used up each play takes one
    // over. Its id must be new all the same.
    for (int i = 0; i < 1000; ++i) {
        SoundId id = engine.playEffect("36.caf", 1.0f, 0.0f, 0.0f);
        ASSERT_NE(id, 0u);
        ASSERT_NE(id, kSoundFailure);
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(id).second);
    }
}

TEST_F(SoundEngineTest, WithEveryVoiceBusyTheNextPlayStillSoundsAndTakesTheOldest) {
    // Nothing is rendered meanwhile, so every sound started here is still playing.
    std::vector<SoundId> busy;
    for (int i = 0; i < SoundEngine::kVoiceCount; ++i) {
        busy.push_back(engine.playEffect("36.caf", 1.0f, 0.0f, 0.0f));
        ASSERT_NE(busy.back(), kSoundFailure);
    }
    for (SoundId id : busy) EXPECT_TRUE(engine.isPlaying(id));

    SoundId next = engine.playEffect("64.caf", 1.0f, 0.0f, 1.0f);
    ASSERT_NE(next, kSoundFailure);
    EXPECT_TRUE(engine.isPlaying(next));
    EXPECT_FALSE(engine.isPlaying(busy.front()));  // the oldest gave its voice up
    // Starts at 1 because entry 0 is the one that gave way; just one voice may be taken for one
    // play.
    for (std::size_t i = 1; i < busy.size(); ++i) EXPECT_TRUE(engine.isPlaying(busy[i]));

    // The voice behind this id now plays next. An id that named only the voice would stop the new
    // sound here.
    engine.stopEffect(busy.front());  // stale: stops nothing
    EXPECT_TRUE(engine.isPlaying(next));
    // The other sounds have gain 0, so what is heard can come only from next.
    EXPECT_GT(rms(engine.renderSamples(frames(0.2))), 0.01);
}

TEST_F(SoundEngineTest, PanPlacesTheSoundBetweenLeftAndRight) {
    // Gives the loudness of the left and right channels. Each sound is stopped after its 0.3 s, so
    // the measurements don't overlap.
    auto levels = [&](float pan) {
        auto mix = renderThenStop(engine, engine.playEffect("64.caf", 1.0f, pan, 1.0f), 0.3);
        return std::pair{rms(channel(mix, 0)), rms(channel(mix, 1))};
    };
    auto [cl, cr] = levels(0.0f);
    EXPECT_NEAR(cl / cr, 1.0, 0.001);
    auto [ll, lr] = levels(-1.0f);
    EXPECT_GT(ll, 10.0 * lr);
    auto [rl, rr] = levels(1.0f);
    EXPECT_GT(rr, 10.0 * rl);
    // Half right has to lie between centre and full right: the right channel leads by more than
    // 1.2 to 1, yet stays below its level at pan 1.
    auto [hl, hr] = levels(0.5f);
    EXPECT_GT(hr, 1.2 * hl);
    EXPECT_LT(hr, rr);
}

TEST_F(SoundEngineTest, GainIsAppliedAsGivenAboveOneToo) {
    auto level = [&](float gain) {
        SoundId id = engine.playEffect("64.caf", 1.0f, 0.0f, gain);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // double.
        EXPECT_NE(id, kSoundFailure);
        return rms(channel(renderThenStop(engine, id, 0.3), 0));
    };
    // The other levels are divided by this one, so the sample's own loudness drops out. An engine
    // that capped gain at 1 would give a ratio of 1 instead of 2 on the next line.
    const double one = level(1.0f);
    EXPECT_NEAR(level(2.0f) / one, 2.0, 0.01);
    EXPECT_NEAR(level(0.25f) / one, 0.25, 0.005);
    EXPECT_EQ(level(0.0f), 0.0);
}

TEST_F(SoundEngineTest, PitchFactorMultipliesThePlaybackRate) {
    SoundId id = engine.playEffect("64.caf", 2.0f, 0.0f, 1.0f);  // MIDI 65 an octave up: MIDI 77
    ASSERT_NE(id, kSoundFailure);
    engine.renderSamples(frames(0.05));
    auto left = channel(engine.renderSamples(frames(0.5)), 0);
    const double f0 = midiFrequency(77);
    // Compares with the pitch a semitone lower, f0 divided by 2^(1/12): about 698 Hz against 659
    // Hz in standard tuning. The right pitch must be more than twice as strong.
    EXPECT_GT(harmonicStrength(left, f0, kRate), 2.0 * harmonicStrength(left, f0 / std::pow(2.0, 1.0 / 12), kRate));
    // A sample pitched up runs out sooner: 3 s at twice the rate.
    engine.renderSamples(frames(1.5));
    // 0.05 + 0.5 + 1.5 = 2.05 s have been rendered, and at double rate the sample lasts 1.5 s. At
    // its normal rate it would still be playing.
    EXPECT_FALSE(engine.isPlaying(id));
}

TEST_F(TemporaryBundleTest, AMissingFileFailsSilentlyAndIsTriedAgain) {
    foundation::LogCapture log;
    engine.preloadEffect("late.caf");
    EXPECT_FALSE(engine.isLoaded("late.caf"));
    SoundId failed = engine.playEffect("late.caf", 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(failed, kSoundFailure);
    engine.stopEffect(failed);  // harmless
    EXPECT_TRUE(log.lines().empty());

    // The file appears under the name that has failed twice; a remembered failure would make the
    // next play fail too.
    copySample("36.caf", "late.caf");
    SoundId id = engine.playEffect("late.caf", 1.0f, 0.0f, 1.0f);
    EXPECT_NE(id, kSoundFailure);
    EXPECT_TRUE(engine.isLoaded("late.caf"));
    EXPECT_GT(rms(engine.renderSamples(frames(0.1))), 0.01);
}

TEST_F(TemporaryBundleTest, AnUndecodableFileFailsAndIsTriedAgain) {
    std::ofstream(root_ / "bad.caf") << "not a sound file at all";
    engine.preloadEffect("bad.caf");
    EXPECT_FALSE(engine.isLoaded("bad.caf"));
    EXPECT_EQ(engine.playEffect("bad.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
    // The same name now holds a real sample, so the earlier decoding failure must not have been
    // kept either.
    copySample("40.caf", "bad.caf");
    EXPECT_NE(engine.playEffect("bad.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
}

TEST_F(TemporaryBundleTest, NamesAreExactAndStayInsideTheBundle) {
    copySample("36.caf", "36.caf");
    EXPECT_EQ(engine.playEffect("36", 1.0f, 0.0f, 1.0f), kSoundFailure);
    // As a path this would reach the file that was just copied, but the name isn't the exact one,
    // so it is refused.
    EXPECT_EQ(engine.playEffect("./36.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
    EXPECT_EQ(engine.playEffect("../36.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
    EXPECT_EQ(engine.playEffect("", 1.0f, 0.0f, 1.0f), kSoundFailure);
    EXPECT_NE(engine.playEffect("36.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
}

TEST_F(TemporaryBundleTest, APreloadedSampleIsPlayedWithoutReadingTheFileAgain) {
    copySample("36.caf", "kept.caf");
    engine.preloadEffect("kept.caf");
    ASSERT_TRUE(engine.isLoaded("kept.caf"));
    // With the file gone, the play below can work only from what the preload kept in memory.
    fs::remove(root_ / "kept.caf");
    SoundId id = engine.playEffect("kept.caf", 1.0f, 0.0f, 1.0f);
    EXPECT_NE(id, kSoundFailure);
    EXPECT_GT(rms(engine.renderSamples(frames(0.1))), 0.01);
}

TEST_F(TemporaryBundleTest, AStereoFileIsMixedDownSoThatItPans) {
    // 0.5 s of a 440 Hz tone, in the left channel only.
    SF_INFO info{};
    // For writing, libsndfile needs rate, channels and format filled in before sf_open.
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // 22050 frames of two interleaved samples, all zero. The loop fills the even indexes only,
    // which leaves the right channel silent.
    std::vector<short> tone(2 * 22050, 0);
    for (std::size_t i = 0; i < 22050; ++i)
        tone[2 * i] = static_cast<short>(16000.0 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / 44100.0));
    SNDFILE* file = sf_open((root_ / "stereo.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    // The count is in frames, not in single samples, so it is 22050 although tone holds 44100
    // values.
    sf_writef_short(file, tone.data(), 22050);
    // Closing completes the file, so it has to come before the engine reads it.
    sf_close(file);

    // Panned fully right while the tone is in the left channel. OpenAL doesn't position a buffer
    // of two channels, so without the mix-down to mono the tone would stay on the left.
    SoundId id = engine.playEffect("stereo.wav", 1.0f, 1.0f, 1.0f);
    ASSERT_NE(id, kSoundFailure);
    auto mix = engine.renderSamples(frames(0.3));
    EXPECT_GT(rms(channel(mix, 1)), 10.0 * rms(channel(mix, 0)));
    // A ratio alone could also hold between two nearly silent channels; this asks for a tone that
    // can be heard.
    EXPECT_GT(rms(channel(mix, 1)), 0.05);
}

TEST(SoundEngineSetUp, TwoEnginesKeepToThemselves) {
    // Held by pointer so that it can be destroyed while b is still in use.
    auto a = std::make_unique<SoundEngine>(SoundEngine::Output::Loopback);
    SoundEngine b(SoundEngine::Output::Loopback);
    SoundId onA = a->playEffect("64.caf", 1.0f, 0.0f, 1.0f);
    SoundId onB = b.playEffect("36.caf", 1.0f, 0.0f, 1.0f);
    ASSERT_NE(onA, kSoundFailure);
    ASSERT_NE(onB, kSoundFailure);
    EXPECT_TRUE(a->isLoaded("64.caf"));
    EXPECT_FALSE(a->isLoaded("36.caf"));
    EXPECT_TRUE(a->isPlaying(onA));
    EXPECT_TRUE(b.isPlaying(onB));
    a->stopEffect(onA);
    EXPECT_TRUE(b.isPlaying(onB));
    // Nothing of this sound was rendered before the stop, so there is no tail to fade and even the
    // first frames are exactly 0.
    EXPECT_EQ(peak(a->renderSamples(frames(0.1))), 0.0);
    a.reset();
    EXPECT_TRUE(b.isPlaying(onB));
    EXPECT_GT(rms(b.renderSamples(frames(0.1))), 0.01);
    // 40.caf is new to b, so this play also has to load a sample after the other engine has shut
    // down.
    EXPECT_NE(b.playEffect("40.caf", 1.0f, 0.0f, 1.0f), kSoundFailure);
}
