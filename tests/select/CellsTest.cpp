// The value properties of the two cells.

#include <gtest/gtest.h>

#include "platform/foundation/Log.h"
#include "platform/ui/Image.h"
#include "select/ClassCell.h"
#include "select/MelodyCell.h"

namespace {

using Strings = std::vector<std::string>;

// A new label per call, so no two outlets of a cell share one.
std::shared_ptr<ui::Label> Label() { return std::make_shared<ui::Label>(); }

// setName logs the value it is about to replace, not the new one, which is why three calls with
// one repeat give two lines, the first with (null).
TEST(MelodyCellValues, StoreAndShowNewValuesOnly) {
    MelodyCell cell("MelodyCellIdentifier");
    cell.setNameLabel(Label());
    cell.setDecLabel(Label());
    cell.setLocLabel(Label());
    foundation::LogCapture log;

    cell.setName("小星星");  // the first: no name stored yet
    cell.setName("小星星");  // equal: nothing
    cell.setName("欢乐颂");
    EXPECT_EQ(log.lines(), (Strings{"name is (null)", "name is 小星星"}));
    EXPECT_EQ(cell.name(), "欢乐颂");
    EXPECT_EQ(cell.nameLabel()->text(), "欢乐颂");

    cell.decLabel()->setText("shown");
    cell.setDec("难度:1");
    // The label is changed behind the cell's back. If the equal value below were written again,
    // "shown" would be lost.
    cell.decLabel()->setText("shown");
    cell.setDec("难度:1");  // equal: the label is not touched
    EXPECT_EQ(cell.decLabel()->text(), "shown");

    cell.setLoc("音符数:9");
    cell.setLoc(std::nullopt);  // nothing clears value and label
    EXPECT_FALSE(cell.loc());
    EXPECT_EQ(cell.locLabel()->text(), "");
    // Leaves just the line of the next call, which names the old value even when the new one is
    // nothing.
    log.clear();
    cell.setName(std::nullopt);
    EXPECT_EQ(log.lines(), (Strings{"name is 欢乐颂"}));
    EXPECT_EQ(cell.nameLabel()->text(), "");
}

TEST(MelodyCellValues, TheImageGoesToTheImageView) {
    MelodyCell cell;
    cell.setImageView(std::make_shared<ui::ImageView>());
    // The surface is handed to ui::Image and not freed here.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    const auto image = std::make_shared<ui::Image>(s);
    cell.setImage(image);
    // Shared pointers compare by address, so this asks for the same image object, not an equal
    // one.
    EXPECT_EQ(cell.imageView()->image(), image);
    cell.setImage(nullptr);
    EXPECT_FALSE(cell.image());
    EXPECT_FALSE(cell.imageView()->image());
}

// className() and classNum() are the labels, while setName and setNum take the texts shown in
// them. Unlike the melody cell, this one logs nothing when its name changes.
TEST(ClassCellValues, StoreAndShowNewValuesOnly) {
    ClassCell cell("ClassCellIdentifier");
    cell.setClassName(Label());
    cell.setClassNum(Label());
    foundation::LogCapture log;
    cell.setName("儿歌");
    cell.setNum("共5首");
    EXPECT_EQ(cell.className()->text(), "儿歌");
    EXPECT_EQ(cell.classNum()->text(), "共5首");
    cell.classNum()->setText("shown");
    cell.setNum("共5首");
    EXPECT_EQ(cell.classNum()->text(), "shown");
    cell.setName(std::nullopt);
    EXPECT_FALSE(cell.name());
    EXPECT_EQ(cell.className()->text(), "");
    EXPECT_TRUE(log.lines().empty());

    // Without its outlets a cell keeps the values and drops the texts.
    ClassCell bare;
    bare.setName("民歌");
    EXPECT_EQ(bare.name(), "民歌");
}

}  // namespace
