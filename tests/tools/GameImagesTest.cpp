// The image maker: the committed images are what it draws, at the sizes the game lays out by,
// with the properties the play scene relies on.

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "GameImages.h"
#include "platform/foundation/Bundle.h"

namespace {

// An image as RGBA bytes, or an empty surface when it can't be loaded.
struct Pixels {
    explicit Pixels(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            // RGBA32 puts the bytes in the order red, green, blue, alpha on any byte order, so
            // index 3 is alpha whatever format the file loaded as.
            surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL_FreeSurface() ignores null, so a failed load needs no check here.
    ~Pixels() { SDL_FreeSurface(surface); }
    // Needs a loaded surface. Rows are pitch bytes apart, which may be more than 4 bytes times the
    // width.
    const std::uint8_t* at(int x, int y) const {
        return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
    }
    SDL_Surface* surface = nullptr;
};

std::string committed(const char* name) {
    return foundation::Bundle::mainBundle().resourcePath() + "/" + name;
}

// Each drawing is saved and loaded again, so that both sides pass through the same 8-bit rounding,
// decoder and conversion. An image added to kGameImages needs an entry in sizes too, as sizes.at()
// throws for an unknown name.
TEST(GameImagesTest, TheCommittedImagesAreWhatTheToolDrawsAtTheirSizes) {
    const std::map<std::string, std::pair<int, int>> sizes{
        {"white_key.png", {60, 160}}, {"black_up.png", {36, 100}}, {"play_bar.png", {480, 20}},
        {"sz.png", {30, 30}},         {"note.png", {40, 24}},      {"noise.png", {512, 256}}};
    // The process id keeps test programs running at the same time from writing to one another's
    // file.
    const auto drawn = std::filesystem::temp_directory_path() / ("drawn_" + std::to_string(getpid()) + ".png");
    for (const auto& image : images::kGameImages) {
        SCOPED_TRACE(image.fileName);
        ASSERT_TRUE(image.draw().savePng(drawn.string()));
        Pixels mine(drawn.string()), shipped(committed(image.fileName));
        ASSERT_NE(shipped.surface, nullptr);
        ASSERT_EQ(mine.surface->w, shipped.surface->w);
        ASSERT_EQ(mine.surface->h, shipped.surface->h);
        for (int y = 0; y < mine.surface->h; ++y) {
            // Comparing row by row leaves out any padding at the row ends, whose bytes are not
            // part of the image.
            ASSERT_EQ(std::memcmp(mine.at(0, y), shipped.at(0, y), 4 * mine.surface->w), 0) << "row " << y;
        }
        EXPECT_EQ(std::make_pair(shipped.surface->w, shipped.surface->h), sizes.at(image.fileName));
    }
    std::filesystem::remove(drawn);
}

TEST(GameImagesTest, TheNoiseIsOpaqueAndWrapsWithoutASeam) {
    Pixels noise(committed("noise.png"));
    ASSERT_NE(noise.surface, nullptr);
    const int w = noise.surface->w;
    int seam = 0, neighbours = 0;
    for (int y = 0; y < noise.surface->h; ++y) {
        for (int x = 0; x < w; ++x) ASSERT_EQ(noise.at(x, y)[3], 255) << x << ", " << y;
        // The step from the last column to the first may be no larger than the largest step
        // between two adjacent columns in the middle, 256 and 257 at the width of 512. One channel
        // is enough, since DrawNoise() paints pure grey.
        seam = std::max(seam, std::abs(noise.at(w - 1, y)[0] - noise.at(0, y)[0]));
        neighbours = std::max(neighbours, std::abs(noise.at(w / 2, y)[0] - noise.at(w / 2 + 1, y)[0]));
    }
    EXPECT_LE(seam, neighbours);
}

TEST(GameImagesTest, TheNoteIsNearWhiteWithSoftEdges) {
    Pixels note(committed("note.png"));
    ASSERT_NE(note.surface, nullptr);
    const std::uint8_t* centre = note.at(20, 12);
    EXPECT_GE(centre[0], 230);
    EXPECT_EQ(centre[3], 255);
    EXPECT_EQ(note.at(0, 0)[3], 0);
    // The centre of pixel (1, 12) is at x = 1.5, right on the left edge of the box in DrawNote().
    // Its coverage is therefore 0.5 and its alpha about 128, while the corner pixel lies beyond
    // the soft ramp.
    const int edge = note.at(1, 12)[3];
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

}  // namespace
