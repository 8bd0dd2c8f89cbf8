#pragma once
// A landscape window holding the engine's view, the director drawing into it, the shipped
// bundle, a recording sound engine and a captured log; lists and layouts of a test's own can
// be put in a temporary bundle that starts with the shipped layouts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Director.h"
#include "platform/engine/EngineView.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Window.h"
#include "select/MelodySelectViewController.h"
#include "tests/support/RecordingEffectPlayer.h"
#include "tests/support/TemporaryBundle.h"
#include "tests/support/TestDriver.h"

namespace selecttest {

// A melody entry: path, name, diff and numb, the last two as plist elements.
struct Melody {
    std::string path;
    std::string name;
    std::string diff = "<integer>3</integer>";
    std::string numb = "<integer>27</integer>";
};
// A category entry; num as a plist element.
struct Category {
    std::string name;
    std::string num;
    std::string keyNum;
};

std::string MelodyList(const std::vector<Melody>& melodies);
std::string CategoryList(const std::vector<Category>& categories);
void UseShippedBundle();
// Copies the shipped layouts, the category list and "melody_list_1" into the bundle.
void CopyChooserFiles(const testing_support::TemporaryBundle& bundle);

class ChooserFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static engine::Director* director() { return engine::Director::sharedDirector(); }
    // The bundle of the test's own, made with CopyChooserFiles.
    testing_support::TemporaryBundle& ownBundle();
    // The chooser whose view lies on top of the engine's view, if any.
    MelodySelectViewController* shownChooser() const;
    // Runs a selection scene as the first scene and draws its first frame.
    MelodySelectViewController* launch();
    // The cell shown for a row.
    template <class Cell>
    std::shared_ptr<Cell> cell(const std::shared_ptr<ui::TableView>& table, ui::IndexPath path) const {
        return table ? std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath(path)) : nullptr;
    }
    // The log lines equal to line.
    std::size_t logged(const std::string& line) const;

    ui::TestDriver driver_;
    foundation::LogCapture log_;
    std::shared_ptr<sound::testing::RecordingEffectPlayer> sound_ =
        std::make_shared<sound::testing::RecordingEffectPlayer>();
    std::shared_ptr<ui::Window> window_;
    std::shared_ptr<engine::EngineView> engineView_;
    std::optional<testing_support::TemporaryBundle> bundle_;
};

}  // namespace selecttest
