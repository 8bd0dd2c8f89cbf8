/*
 * Builds the plist texts that chooser tests put in a bundle, and sets up and takes down the
 * surroundings a chooser runs in. MelodyList and CategoryList turn plain structs into XML, which a
 * test writes into ownBundle() before it calls launch(). SetUp gives the director its view;
 * launch() then runs the selection scene, and shownChooser() finds the controller through the
 * topmost subview. Game state, sound engine, director and screen orientation are shared between
 * tests, so TearDown resets them.
 */
#include "tests/select/ChooserFixture.h"

#include <SDL.h>

#include <algorithm>

#include "platform/foundation/Bundle.h"
#include "platform/sound/SoundEngine.h"
#include "platform/ui/Screen.h"
#include "select/MelodySelectScene.h"
#include "state/GameState.h"

namespace selecttest {

namespace {

// The body goes in as it is, so it must already be well-formed XML.
std::string Plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

std::string Key(const std::string& key) { return "<key>" + key + "</key>"; }
std::string String(const std::string& text) { return "<string>" + text + "</string>"; }

}  // namespace

std::string MelodyList(const std::vector<Melody>& melodies) {
    std::string body;
    for (std::size_t i = 0; i < melodies.size(); ++i) {
        const Melody& m = melodies[i];
        // Keys count from 0 here but from 1 in CategoryList. diff and numb are whole elements, so
        // a test can choose <integer> or <string>.
        body += Key(std::to_string(i)) + "<dict>" + Key("path") + String(m.path) + Key("name") + String(m.name) +
                Key("diff") + m.diff + Key("numb") + m.numb + "</dict>";
    }
    return Plist(body);
}

std::string CategoryList(const std::vector<Category>& categories) {
    std::string body;
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const Category& c = categories[i];
        body += Key(std::to_string(i + 1)) + "<dict>" + Key("name") + String(c.name) + Key("num") + c.num +
                Key("key_num") + String(c.keyNum) + "</dict>";
    }
    return Plist(body);
}

void UseShippedBundle() {
    char* base = SDL_GetBasePath();
    // ASSERT_NE leaves only this function, so a caller runs on after the failure.
    ASSERT_NE(base, nullptr);
    foundation::Bundle::setMainBundlePath(std::string(base) + "resources");
    SDL_free(base);
}

void CopyChooserFiles(const testing_support::TemporaryBundle& bundle) {
    for (const char* name : {"MelodySelectViewController.xml", "MelodyCell.xml", "ClassCell.xml", "class_list.plist",
                             "melody_list_1.plist"})
        bundle.copyFromOriginal(name);
}

void ChooserFixture::SetUp() {
    UseShippedBundle();
    ResetSharedGameState();
    sound::SoundEngine::setShared(sound_);
    ui::Screen::mainScreen().setInterfaceOrientation(ui::InterfaceOrientationLandscapeRight);
    window_ = ui::Window::windowWithFrame(ui::RectMake(0, 0, 480, 320));
    engineView_ = engine::EngineView::viewWithFrame(window_->bounds());
    director()->setOpenGLView(engineView_);
    window_->addSubview(engineView_);
    window_->makeKeyAndVisible();
}

void ChooserFixture::TearDown() {
    // The director ends first, while the window, the engine's view and the test's bundle still
    // exist.
    director()->end();
    bundle_.reset();
    sound::SoundEngine::setShared(nullptr);
    ResetSharedGameState();
    ui::Screen::mainScreen().setInterfaceOrientation(ui::InterfaceOrientationPortrait);
}

testing_support::TemporaryBundle& ChooserFixture::ownBundle() {
    // Made on first use; later calls return the same bundle, so a test's writes add up and replace
    // copied files of the same name.
    if (!bundle_) {
        bundle_.emplace("chooser");
        CopyChooserFiles(*bundle_);
    }
    return *bundle_;
}

MelodySelectViewController* ChooserFixture::shownChooser() const {
    if (engineView_->subviews().empty()) return nullptr;
    // Gives null too when the top view has no controller or one of another type.
    return dynamic_cast<MelodySelectViewController*>(engineView_->subviews().back()->viewController());
}

MelodySelectViewController* ChooserFixture::launch() {
    director()->runWithScene(MelodySelectScene::melodySelectScene());
    driver_.step();
    return shownChooser();
}

std::size_t ChooserFixture::logged(const std::string& line) const {
    // Counts whole lines that are equal, not lines that contain the text.
    return static_cast<std::size_t>(std::count(log_.lines().begin(), log_.lines().end(), line));
}

}  // namespace selecttest
