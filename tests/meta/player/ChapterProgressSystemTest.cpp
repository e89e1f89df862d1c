/*
 * Checks how a chapter's state follows from the player's level, the chapter progress and the
 * results of runs. The chapter system and the player data share one profile, so a test can raise
 * progress or experience in the data and read the new state from the chapters.
 */
#include "meta/player/ChapterProgressSystem.h"
#include "tests/meta/player/LobbyFixture.h"

namespace quillfen {
namespace {

class ChapterProgressSystemTest : public test::LobbyFixture {
protected:
    // The base fixture has initialised the player data and the reference below is bound before
    // this body runs, so Init() comes last.
    ChapterProgressSystemTest() { chapters.Init(); }
    ChapterProgressSystem& chapters = container.Register<ChapterProgressSystem>();
};

TEST_F(ChapterProgressSystemTest, UnlockNeedsBothLevelAndProgress) {
    EXPECT_EQ(chapters.GetState("Chapter_1"), ChapterState::New);
    EXPECT_EQ(chapters.GetState("Chapter_2"), ChapterState::Locked);
    EXPECT_EQ(chapters.GetState("Unknown"), ChapterState::Locked);
    data->SetChapterProgress(2);
    EXPECT_EQ(chapters.GetState("Chapter_2"), ChapterState::New);
    EXPECT_EQ(chapters.GetState("Chapter_3"), ChapterState::Locked);  // level 3 needed
    // 300 experience reaches level 3 in the fixture's table; progress 2 was already met, so the
    // level was the last condition.
    data->AddExp(300);
    EXPECT_EQ(chapters.GetState("Chapter_3"), ChapterState::New);
}

TEST_F(ChapterProgressSystemTest, StartingALosingRunOpensTheNextChapter) {
    chapters.MarkProgressing("Chapter_1");
    EXPECT_EQ(chapters.GetState("Chapter_1"), ChapterState::Progressing);
    chapters.MarkProgressing("Chapter_2");  // locked: nothing
    EXPECT_EQ(chapters.GetState("Chapter_2"), ChapterState::Locked);
    // A lost run still moves progress to 1, which is enough for Chapter_2.
    chapters.RecordChapterResult("Chapter_1", false, -1);
    EXPECT_EQ(chapters.GetState("Chapter_1"), ChapterState::Failed);
    EXPECT_EQ(data->GetProfile().chapterProgress, 1);
    EXPECT_EQ(chapters.GetState("Chapter_2"), ChapterState::New);
}

TEST_F(ChapterProgressSystemTest, ResultsOnlyEverRaiseTheState) {
    // The rows run in order on one chapter, so each expectation builds on the rows before: reward
    // level 2 gives three stars, and the weaker results after it change nothing.
    const struct {
        bool completed;
        std::int32_t rewardLevel;
        ChapterState expected;
    } runs[] = {
        {true, -1, ChapterState::FinishedWith0Star},  {false, -1, ChapterState::FinishedWith0Star},
        {true, 2, ChapterState::FinishedWith3Star},   {true, 0, ChapterState::FinishedWith3Star},
        {false, -1, ChapterState::FinishedWith3Star},
    };
    for (const auto& run : runs) {
        chapters.RecordChapterResult("Chapter_1", run.completed, run.rewardLevel);
        EXPECT_EQ(chapters.GetState("Chapter_1"), run.expected);
    }
    chapters.MarkProgressing("Chapter_1");
    EXPECT_EQ(chapters.GetState("Chapter_1"), ChapterState::FinishedWith3Star);
    // Recording Chapter_1 on a fresh profile sets progress to 1; here 5 must survive the replay.
    data->SetChapterProgress(5);
    chapters.RecordChapterResult("Chapter_1", true, 7);  // out of range: held at three stars
    EXPECT_EQ(data->GetProfile().chapterProgress, 5);
    EXPECT_EQ(chapters.GetState("Chapter_1"), ChapterState::FinishedWith3Star);
}

TEST_F(ChapterProgressSystemTest, StarsAreSummedOverFinishedChapters) {
    EXPECT_EQ(chapters.SumChapterStars(), 0);
    // The total of 6 fits 1 + 2 + 3 stars; the states 0 to 3 below add nothing.
    data->GetProfile().chapterStates = std::vector<std::int32_t>{4, 5, 6};
    EXPECT_EQ(chapters.SumChapterStars(), 6);
    data->GetProfile().chapterStates = std::vector<std::int32_t>{0, 1, 2, 3};
    EXPECT_EQ(chapters.SumChapterStars(), 0);
}

}  // namespace
}  // namespace quillfen
