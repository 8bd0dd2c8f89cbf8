#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/ClassRegistry.h"

namespace ui {
namespace {

class NeverLaunched : public ApplicationDelegate {
public:
    void applicationDidFinishLaunching(Application*) override { ADD_FAILURE() << "launched without video"; }
};

// Its own program, so that SDL starts here with a video driver that does not exist.
TEST(UiNoVideo, ApplicationMainEndsAtOnceWithAnErrorStatus) {
    setenv("SDL_VIDEODRIVER", "nonesuch", 1);
    ClassRegistry::add<NeverLaunched>("NeverLaunched");
    char arg0[] = "piano";
    char* argv[] = {arg0, nullptr};
    foundation::LogCapture log;
    EXPECT_EQ(ApplicationMain(1, argv, nullptr, "NeverLaunched"), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no video"), std::string::npos);
}

}  // namespace
}  // namespace ui
