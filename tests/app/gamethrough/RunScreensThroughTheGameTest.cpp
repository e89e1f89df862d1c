// A run's screens from where a run opens them, in the game started as the program starts it: the scripted
// playthrough of the playthrough tests (an Explore run through its chapters, deck, map, fights, a dialog, a
// trader, a quit and resume and its result; an Endless run until lost and its result; the lobby between runs;
// a last run's equipment screens and the settings back to the lobby), played over the host that notes every
// screen open at every frame and looks at each once it has settled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "app/gamethrough/GameThroughAreas.h"
#include "app/play/Playthrough.h"

namespace quillfen::test {
namespace {

class RunScreensThroughTheGameTest : public GameThroughTest {};

TEST_F(RunScreensThroughTheGameTest, ARunOpensItsHudItsFightsItsMapNodesAndItsResult) {
    Playthrough play(*this);
    ASSERT_NO_FATAL_FAILURE(play.PlayThrough());
    EXPECT_TRUE(play.Resumed());
    EXPECT_EQ(Unseen(kRunScreens), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillfen::test
