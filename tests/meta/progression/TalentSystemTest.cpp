// The talent tree: points and rows, the repairs of a saved tree, the
// switching on and off of the talent objects, and the talent value.
#include <algorithm>
#include <string>
#include <vector>

#include "core/EventCenter.h"
#include "meta/player/TalentRecord.h"
#include "meta/progression/TalentFactory.h"
#include "meta/progression/TalentSystem.h"
#include "tests/meta/progression/ProgressionFixture.h"

namespace quillfen::test {
namespace {

// Points at the switches list of the running fixture and is null between tests, which is why both
// hooks below test it before use.
std::vector<std::string>* talentLog = nullptr;

// A talent kind that only says when it is switched on and off.
class RecordingTalent : public TalentBase {
public:
    // The key for the factory: TalentCfg rows name it in their ninth column, and the fixture
    // unregisters the class by it.
    static constexpr std::string_view ClassName = "RecordingTalent";
    void Activate() override {
        TalentBase::Activate();
        if (talentLog) talentLog->push_back("on " + GetId());
    }
    void Deactivate() override {
        // Logged before the base call, because IsActive() must still tell the state from before
        // the switch. A talent that was never on leaves no "off" entry.
        if (IsActive() && talentLog) talentLog->push_back("off " + GetId());
        TalentBase::Deactivate();
    }
};

// Builds a lobby over a small talent table and records what the tree sends as events and what its
// talents do as switches. The lobby is torn down in this class's destructor, while both lists
// still exist.
class TalentSystemTest : public ProgressionFixture {
protected:
    TalentSystemTest() {
        talentLog = &switches;
        // The class must be registered and both tables set before Start(), which builds the tree
        // from them. Row X fails to find its class at that point.
        TalentFactory::Instance().Register<RecordingTalent>();
        // A and B in row 1, C in row 2, D in row 3; X names no talent class.
        tables.Set("TalentCfg",
                   "A|n|d|x|1|5|5|2.5|RecordingTalent|1||0|i\n"
                   "B|n|d|x|1|5|1|1|RecordingTalent|1||0|i\n"
                   "C|n|d|x|2|5|1|1|RecordingTalent|1||0|i\n"
                   "D|n|d|x|3|5|1|1|RecordingTalent|1||0|i\n"
                   "X|n|d|x|1|5|1|1|NoSuchTalent|1||0|i");
        std::vector<std::string> levels;
        // Rows run "1|100", "2|200" up to "20|2000". The numbers are totals, not steps: 1100
        // experience passes row 11 and gives level 12.
        for (int level = 1; level <= 20; ++level)
            levels.push_back(std::to_string(level) + "|" + std::to_string(level * 100));
        tables.Set("PlayerExpCfg", JoinLines(levels));
        Start();
        // Listening begins after Start(), so events holds nothing from the building of the first
        // tree.
        EventCenter::Instance().AddListener(TalentSystem::TalentChangedEvent, this, &TalentSystemTest::OnChanged);
        EventCenter::Instance().AddListener(TalentSystem::RowsChangedEvent, this, &TalentSystemTest::OnRows);
    }
    // The order matters. The listeners go first, so the teardown of the lobby cannot call into
    // this fixture; then the lobby goes, while its talent class is still registered and talentLog
    // still points at a live list.
    ~TalentSystemTest() override {
        EventCenter::Instance().RemoveListener(TalentSystem::TalentChangedEvent, this, &TalentSystemTest::OnChanged);
        EventCenter::Instance().RemoveListener(TalentSystem::RowsChangedEvent, this, &TalentSystemTest::OnRows);
        lobby.reset();
        TalentFactory::Instance().Unregister(RecordingTalent::ClassName);
        talentLog = nullptr;
    }
    void OnChanged(const std::string& id, std::int32_t level) {
        events.push_back("changed " + id + " " + std::to_string(level));
    }
    void OnRows(std::int32_t from, std::int32_t to) {
        events.push_back("rows " + std::to_string(from) + " " + std::to_string(to));
    }
    TalentSystem& Talents() { return lobby->Talents(); }
    // Account level `level` by experience, which also grants its points.
    void ReachLevel(int level) { lobby->Currency().AddExp((level - 1) * 100); }
    int Points() { return lobby->Currency().GetTalentPoints(); }
    // Reads the level in the profile's record, not in the live talent, so a test can tell that a
    // change reached the data to be saved. A talent without a record gives -1, which differs from
    // 0 for one not learned.
    int SavedLevel(const std::string& id) {
        for (const auto& record : Profile().talentRecords)
            if (record->id == id) return record->level;
        return -1;
    }
    // The saved tree with these levels and points, restored as a cloud save would be.
    void RestoreTree(int accountLevel, int points, const std::vector<std::pair<std::string, int>>& levels) {
        // The profile is changed directly, past the talent system, so a tree that Upgrade() would
        // refuse can be set up. The live talents don't follow until the restore.
        Profile().level = accountLevel;
        Profile().talentPoint = points;
        // Talents not named in the list end at level 0, whatever an earlier case or upgrade left
        // in them.
        for (const auto& record : Profile().talentRecords) record->level = 0;
        for (const auto& [id, level] : levels)
            for (const auto& record : Profile().talentRecords)
                if (record->id == id) record->level = level;
        const std::string text = lobby->Data().GetSaveText();
        // Both logs are cleared after the edit and just before the restore, so they hold only what
        // the restore causes.
        events.clear();
        switches.clear();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(lobby->Data().RestoreFromCloudText(text));
    }

    // Events and switches are separate lists, so the order between an event and a switch isn't
    // recorded.
    std::vector<std::string> events;
    std::vector<std::string> switches;
};

TEST_F(TalentSystemTest, ANewPlayerSpendsItsOnePoint) {
    EXPECT_EQ(Points(), 1);
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 0);
    EXPECT_TRUE(Talents().Upgrade("A"));
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 1);
    EXPECT_EQ(SavedLevel("A"), 1);
    EXPECT_EQ(events, std::vector<std::string>{"changed A 1"});
    EXPECT_EQ(switches, std::vector<std::string>{"on A"});
    EXPECT_FALSE(Talents().Upgrade("B"));  // no point left: nothing spent, nothing sent
    EXPECT_EQ(SavedLevel("B"), 0);
    EXPECT_EQ(events.size(), 1u);
}

// Level 12 gives 12 points. Five spent on A open row 2, five more on B open row 3, and 2 are left.
TEST_F(TalentSystemTest, RowsOpenAsPointsAreSpentAndEachTalentStopsAtItsMaximum) {
    ReachLevel(12);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Talents().Upgrade("A"));
    // The new count of open rows comes first, then the one before.
    EXPECT_EQ(events.back(), "rows 2 1");
    EXPECT_EQ(events[events.size() - 2], "changed A 5");  // the talent first, then the rows
    EXPECT_FALSE(Talents().Upgrade("A"));                 // its maximum: nothing spent
    EXPECT_FALSE(Talents().Upgrade("Nobody"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Talents().Upgrade("B"));
    EXPECT_EQ(events.back(), "rows 3 2");
    EXPECT_EQ(Talents().GetUnlockedRowCount(), 3);
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 10);
    EXPECT_EQ(Points(), 2);
    EXPECT_EQ(switches, (std::vector<std::string>{"on A", "on B"}));  // once each, at the first level

    events.clear();
    Talents().ResetTalents();
    // Only learned talents are reported, and the rows close in one event from 3 to 1 instead of
    // one event for each row.
    EXPECT_EQ(events, (std::vector<std::string>{"changed A 0", "changed B 0", "rows 1 3"}));
    EXPECT_EQ(Points(), 12);
    EXPECT_EQ(SavedLevel("A"), 0);
    events.clear();
    Talents().ResetTalents();  // nothing learned: nothing to send
    EXPECT_TRUE(events.empty());
}

TEST_F(TalentSystemTest, PointsThatDisagreeWithTheLevelAreRepairedAtAnUpgrade) {
    ReachLevel(12);
    Talents().Upgrade("A");
    Talents().Upgrade("A");
    events.clear();
    // 2 + 3 makes 5 where level 12 grants 12, so the next Upgrade() refunds the whole tree instead
    // of spending.
    Profile().talentPoint = 3;  // 2 spent + 3 is not 12
    EXPECT_FALSE(Talents().Upgrade("B"));
    // B is reported too, though it never had a level. No rows event follows, since 2 spent points
    // had opened no further row.
    EXPECT_EQ(events, (std::vector<std::string>{"changed A 0", "changed B 0"}));
    EXPECT_EQ(Points(), 12);
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 0);
    EXPECT_EQ(SavedLevel("A"), 0);
    EXPECT_EQ(switches.back(), "off A");
}

TEST_F(TalentSystemTest, ARestoredTreeIsRepairedWhenItIsBuilt) {
    // The points agree with the level in the first two cases: 8 + 4 is 12 in both. The second
    // fails on its rows alone: C and D give back 2 + 3, so 4 points become 9.
    const struct {
        const char* what;
        int accountLevel;
        int points;
        std::vector<std::pair<std::string, int>> levels;
        int spent;
        int rows;
        int pointsAfter;
        std::vector<int> savedABCD;
    } cases[] = {
        {"a sound tree", 12, 4, {{"A", 5}, {"C", 3}}, 8, 2, 4, {5, 0, 3, 0}},
        // Row 2 needs 5 points below it: rows 2 and 3 are refunded, row 1 stays.
        {"a row opened too early", 12, 4, {{"A", 3}, {"C", 2}, {"D", 3}}, 3, 1, 9, {3, 0, 0, 0}},
        // More levels than the account has points: everything is refunded.
        {"too many levels", 2, 0, {{"A", 3}}, 0, 1, 2, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestoreTree(c.accountLevel, c.points, c.levels);
        EXPECT_EQ(Talents().GetSpentTalentPoints(), c.spent);
        EXPECT_EQ(Talents().GetUnlockedRowCount(), c.rows);
        EXPECT_EQ(Points(), c.pointsAfter);
        EXPECT_EQ((std::vector<int>{SavedLevel("A"), SavedLevel("B"), SavedLevel("C"), SavedLevel("D")}), c.savedABCD);
        EXPECT_EQ(
            Talents().GetLearnedTalents().size(),
            std::size_t(std::count_if(c.savedABCD.begin(), c.savedABCD.end(), [](int level) { return level > 0; })));
    }
}

TEST_F(TalentSystemTest, ARestoreSwitchesEveryOldTalentOffBeforeANewOneGoesOn) {
    ReachLevel(12);
    Talents().Upgrade("A");
    Talents().Upgrade("B");
    // 2 spent + 10 left is 12, so no repair mixes its own switches into the log. C at level 0 must
    // not go on.
    RestoreTree(12, 10, {{"A", 1}, {"C", 0}, {"B", 1}});
    EXPECT_EQ(switches, (std::vector<std::string>{"off A", "off B", "on A", "on B"}));
    const TalentBase* a = Talents().GetTalent("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsActive());
    // The pointer is read again after Destroy(), so this relies on Destroy() switching the talent
    // off without freeing it.
    lobby->container.Get<TalentSystem>()->Destroy();
    EXPECT_FALSE(a->IsActive());
}

TEST_F(TalentSystemTest, ATalentOfNoKnownClassKeepsItsPointsAndDoesNothing) {
    // Logged while the constructor's Start() built the tree.
    EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "talent X has no known talent class"));
    // The entry still gets an object, so callers of GetTalent() find one even for an unknown
    // class.
    const TalentBase* x = Talents().GetTalent("X");
    ASSERT_NE(x, nullptr);
    EXPECT_TRUE(Talents().Upgrade("X"));
    EXPECT_EQ(Talents().GetSpentTalentPoints(), 1);
    Talents().ResetTalents();
    EXPECT_EQ(SavedLevel("X"), 0);
    EXPECT_EQ(Points(), 1);
}

TEST_F(TalentSystemTest, TheValueIsLinearInTheLevel) {
    ReachLevel(12);
    // Row A has 5 and 2.5 in its seventh and eighth columns: level 1 gives 5, and each further
    // level adds 2.5, so level 4 gives 5 + 3 * 2.5 = 12.5.
    const float values[] = {5.0f, 7.5f, 10.0f, 12.5f};
    for (float value : values) {
        Talents().Upgrade("A");
        EXPECT_FLOAT_EQ(Talents().GetTalent("A")->GetValue(), value);
    }
    TalentRecord record;
    record.id = "A";
    record.level = 2;
    RecordingTalent talent;
    talent.Init(record);
    // 2 - 5 would be negative; the level stops at 0.
    talent.LowerLevel(5);
    EXPECT_EQ(talent.GetLevel(), 0);
    talent.RaiseLevel(9);  // not capped here: the tree checks the maximum
    EXPECT_EQ(talent.GetLevel(), 9);
}

}  // namespace
}  // namespace quillfen::test
