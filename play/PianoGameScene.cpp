#include "play/PianoGameScene.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "play/GameControlLayer.h"
#include "play/GameScoreLayer.h"
#include "play/NoteSprite.h"
#include "platform/engine/Scene.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/sound/SoundEngine.h"
#include "score/ScoreReader.h"
#include "state/GameState.h"

namespace {

std::int64_t sampleNumber(const std::string& name) {
    std::int64_t number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

// The first name of the list whose sample serves v, with v's distance d above it.
const std::string* findSample(const std::vector<std::string>& list, std::int64_t v, float span, float& d) {
    for (const std::string& name : list) {
        // The difference of two 32-bit integers; taken in 64 bits so that no argument overflows
        // (the ones that would are far outside every span either way).
        d = static_cast<float>(v - sampleNumber(name));
        if (d >= 0.0f && d < span) return &name;
    }
    return nullptr;
}

}  // namespace

std::uint32_t PianoGameScene::getPlayNote_byName(int note, float volume) {
    const std::int64_t v = std::int64_t{note} - 1;
    note_sounds_array_ID1 = kNoteSoundNames1;
    note_sounds_array_ID2 = kNoteSoundNames2;

    float d = 0.0f;
    const std::string* name = findSample(note_sounds_array_ID1, v, 4.0f, d);
    if (!name) name = findSample(note_sounds_array_ID2, v, 2.0f, d);
    if (!name) return 0;

    const float pitch = std::pow(2.0f, d / 12.0f);
    return sound::SoundEngine::shared().playEffect(foundation::StringWithFormat("%@.caf", *name), pitch, 0.0f,
                                                   volume);
}

std::shared_ptr<engine::Scene> PianoGameScene::returnScene(const std::string& name) {
    NUN_FLAG = true;
    pathName = name;
    auto scene = engine::Node::node<engine::Scene>();
    auto score = engine::Node::node<GameScoreLayer>();
    auto keyboard = engine::Node::node<GameControlLayer>();
    foundation::Log("%f", note_base_position);
    auto play = engine::Node::node<PianoGameScene>();
    scene->addChild(play);
    scene->addChild(keyboard);
    scene->addChild(score);
    return scene;
}

bool PianoGameScene::init() {
    if (!Layer::init()) return false;
    genBackground();
    initValue();
    addNotes();
    runEffect();
    schedule([this](float dt) { updateColor(dt); }, 0.1f, "updateColor");
    return true;
}

void PianoGameScene::initValue() {
    GAME_PAUSE_KEYPRESSED = false;
    GAME_PAUSE = false;
    SCORE = 0;
}

namespace {

// The playing channel followed record by record: its octave, and its chords.
struct PlayingChannel {
    std::int32_t octave = 0;
    std::optional<std::int32_t> previousTime;

    // Takes the channel's next note at its running time; true for a later note of a chord.
    bool take(std::int32_t note, std::int32_t runningTime) {
        // The upper C of the octave stays in it.
        if (note < 12 * octave || note > 12 * octave + 12) octave = note / 12;
        const bool chord = previousTime == runningTime;
        previousTime = runningTime;
        return chord;
    }
};

}  // namespace

// One note per record, in score order; a later note of a chord of the playing channel plays by
// itself. A record whose note can't be made is skipped with its count.
void PianoGameScene::addNotes() {
    const ScoreReader score(pathName);
    const std::int32_t count = score.noteNumbers();
    foundation::Log("音符数为：%i", count);
    const std::int32_t tempo = score.temp();

    PlayingChannel playing;
    std::int32_t runningTime = 0;
    bool imageMissing = false;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t note = (*score.notes())[i];
        const std::int32_t channel = (*score.channals())[i];
        const float volume = static_cast<float>((*score.volumes())[i]);
        runningTime += (*score.times())[i];
        const bool autoPlay = channel == channal_play && playing.take(note, runningTime);
        auto sprite = NoteSprite::oneSpriteInitWithImage(notePath, note, channel, volume, runningTime, tempo,
                                                         autoPlay, playing.octave);
        if (!sprite) {
            TOTAL_NOTE_NUMBERS = TOTAL_NOTE_NUMBERS - 1;
            if (!imageMissing) foundation::Log("note image %@ can't be loaded: its notes are skipped", notePath);
            imageMissing = true;
            continue;
        }
        sprite->setScaleY(0.7f);
        sprite->setScaleX(0.7f);
        addChild(sprite);
    }
}
