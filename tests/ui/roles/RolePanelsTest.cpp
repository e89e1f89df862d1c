// The role panels on the shipped tables: the property panel's growth rule
// (a table of forms, levels and the texts they show), the upgrade line's walk
// over star forms, the skill panel's entries and taps, the fate row's pips and
// counts, and the result panels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "battle/role/PropertyId.h"
#include "battle/world/BattleModeSystem.h"
#include "config/FateCfg.h"
#include "config/RoleCfg.h"
#include "config/SkillCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/FolderTextSource.h"
#include "core/LocalizedText.h"
#include "explore/dialog/DialogResultInfo.h"
#include "support/ConfigFixture.h"
#include "support/PointerDriver.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/battle/BattleInfoPanelPrefabTypes.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/FateDetailItem.h"
#include "ui/explore/ResultBaseGroup.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleDetailSkillItem.h"
#include "ui/roles/RolePropretyGroup.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/RolesPrefabTypes.h"
#include "ui/widgets/GrayMaterial.h"

namespace quillfen {
namespace {

// Builds the JSON of a leaf node with one Text component. Both strings are pasted in unescaped, so
// a quote or backslash in either would break the template. The default "-" marks a text the code
// under test has not written yet, which lets a test tell an untouched text from a filled one.
std::string TextNode(const std::string& name, const std::string& text = "-") {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "RectTransform"}, {"type": "Text", "properties": {"text": ")" + text +
           R"("}}]})";
}

// These serve as the child node names in PropertyPanel and as lookup paths in the property test.
// That test pairs them by index with its list of base texts, so the order here and there must stay
// the same.
constexpr const char* kPropertyNames[] = {"Health",  "Attack",      "Armor", "Dodge",
                                          "CritDmg", "AttackSpeed", "Range", "Crit"};

// Makes one text node per entry of kPropertyNames and joins them with commas. The reference block
// spells the same names out by hand, so renaming a property means changing both places.
std::string PropertyPanel() {
    std::string children;
    for (const char* name : kPropertyNames) children += (children.empty() ? "" : ", ") + TextNode(name);
    return R"({"name": "Panel", "components": [{"type": "RectTransform"}, {"type": "RolePropretyGroup", "references": {
      "healthTxt": "Health", "attackTxt": "Attack", "armorTxt": "Armor", "dodgeTxt": "Dodge", "criticalDmgTxt": "CritDmg",
      "attackSpeedTxt": "AttackSpeed", "attackRangeTxt": "Range", "criticalTxt": "Crit"}}], "children": [)" +
           children + "]}";
}

// `path`: the entry as its template's root references it ("." for a root of its own).
std::string SkillEntry(const std::string& name, int x, bool withName, const std::string& path = "") {
    // The entry's icon reference points at the entry node itself, which carries the Image and the
    // Button. With withName a child text is added and referenced as name/Name; without it the
    // nameTxt reference is left out altogether, which gives an entry that shows an icon only.
    return R"({"name": ")" + name + R"(", "components": [)" +
           R"({"type": "RectTransform", "properties": {"sizeDelta": [80, 80], "anchoredPosition": [)" +
           std::to_string(x) + R"(, 0]}})" +
           R"(, {"type": "Image"}, {"type": "Button"}, {"type": "RoleDetailSkillItem", "references": {"iconImg": ")" +
           (path.empty() ? name : path) + R"(")" +
           (withName ? R"(, "nameTxt": ")" + name + R"(/Name")" : std::string()) + "}}]" +
           (withName ? R"(, "children": [)" + TextNode("Name") + "]" : std::string()) + "}";
}

// Fixture for panels built from inline templates but fed with the shipped tables. Tests place a
// JSON node, call the panel's Setup with a table row or an altered copy of one, and read the
// results back through TextOf.
class RolePanels : public test::WidgetFixture {
protected:
    void SetUp() override {
        // The templates name their components by type string, so the types are registered before a
        // test places any of them.
        RolesPrefabTypes::Register();
        BattleInfoPanelPrefabTypes::Register();  // the shared skill tooltip
        WidgetFixture::SetUp();
        // After the loader started: it replaces the table store's source.
        tables_.emplace(std::make_shared<FolderTextSource>(SourceDir() / "data"));
        pointer_.emplace();
    }
    void TearDown() override {
        WidgetFixture::TearDown();
        // Released after the base teardown, so the shipped tables are still in place while the
        // widgets are taken down.
        tables_.reset();
    }
    // A missing node and a node without a Text both give "(none)", which differs from the "-"
    // placeholder. A wrong path therefore shows up as a failed comparison and not as a null
    // access.
    static std::string TextOf(const engine::Node* node, const std::string& path) {
        const engine::Node* found = node->Find(path);
        const auto* text = found ? found->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    // A ThunderCaller form (its growth row's maximum level is 10) with the given growth.
    static RoleCfg Form(std::vector<PropertyData> growth) {
        // Works on a copy, so the shared table row stays as it is. The id and the growth row still
        // come from the shipped form, while the numbers below are fixed so that the expected texts
        // don't move with the shipped values.
        RoleCfg cfg = *ConfigTables::Get<RoleCfg>("ThunderCaller_1");
        cfg.health = 100;
        cfg.attack = 20;
        cfg.armor = 5;
        cfg.dodge = 5;
        cfg.criticalDamage = 0.5f;
        cfg.attackSpeed = 1.0f;
        cfg.attackRange = 2.5f;
        cfg.critical = 10;
        if (growth.empty()) {
            // An empty argument leaves the form with no growth list at all, which is not the same
            // as a list without entries. This is how the "no growth entries" case reaches the
            // panel.
            cfg.properties.reset();
        } else {
            cfg.properties = std::move(growth);
        }
        return cfg;
    }
    static PropertyData Grow(PropertyId property, float amount) {
        PropertyData data;
        data.propertyId = static_cast<std::int32_t>(property);
        data.value = amount;
        return data;
    }

    std::optional<test::ScopedConfigSource> tables_;
    std::optional<test::PointerDriver> pointer_;
};

// Growth counts as amount times level over the maximum level of 10, summed per property, rounded,
// then added to the base value. Percent bonuses follow the same rule and then multiply the base,
// or divide it in the case of attack speed.
TEST_F(RolePanels, ThePropertyPanelAddsTheLevelsGrowthToTheFormsBaseValues) {
    engine::Node* node = Place(PropertyPanel());
    auto* panel = node->GetComponent<RolePropretyGroup>();
    // Texts at no growth, in the order of kPropertyNames. Critical damage is stored as the extra
    // share, so 0.5 reads as 150%.
    const std::vector<std::string> base = {"100", "20", "5", "5%", "150%", "1.00s", "2.5m", "10%"};
    // Halves round to the even neighbour: Health growth 5 gives 0.5 at level 1 and adds 0, but 1.5
    // at level 3 and adds 2. Two Attack entries of 3 at level 5 make 6 * 0.5 = 3, so 23; rounding
    // each 1.5 on its own would give 24. An attack speed bonus of 1 at level 10 gives 1.00 / 2 =
    // 0.50s, and armor 5 - 100 stops at 0.
    const struct {
        const char* name;
        std::vector<PropertyData> growth;
        int level;
        const char* text;  // the changed one
        std::string expected;
    } cases[] = {
        {"not owned", {Grow(PropertyId::Health, 120)}, 0, "Health", "100"},
        {"no growth entries", {}, 7, "Health", "100"},
        {"a tenth at level 1", {Grow(PropertyId::Health, 120)}, 1, "Health", "112"},
        {"all at the top", {Grow(PropertyId::Health, 120)}, 10, "Health", "220"},
        {"0.5 to even", {Grow(PropertyId::Health, 5)}, 1, "Health", "100"},
        {"1.5 to even", {Grow(PropertyId::Health, 5)}, 3, "Health", "102"},
        {"2.5 to even", {Grow(PropertyId::Health, 5)}, 5, "Health", "102"},
        {"3.5 to even", {Grow(PropertyId::Health, 5)}, 7, "Health", "104"},
        {"summed before rounding", {Grow(PropertyId::Attack, 3), Grow(PropertyId::Attack, 3)}, 5, "Attack", "23"},
        {"half a bonus is none", {Grow(PropertyId::AttackPerc, 1)}, 5, "Attack", "20"},
        {"a whole bonus doubles", {Grow(PropertyId::AttackPerc, 1)}, 10, "Attack", "40"},
        {"speed bonus halves", {Grow(PropertyId::AttackSpeedPerc, 1)}, 10, "AttackSpeed", "0.50s"},
        {"armor below 0", {Grow(PropertyId::Armor, -100)}, 10, "Armor", "0"},
        {"power regen bonus shows nowhere", {Grow(PropertyId::PowerRegPerc, 9)}, 10, "Health", "100"},
        {"move speed shows nowhere", {Grow(PropertyId::MoveSpeed, 9)}, 10, "Health", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RoleCfg form = Form(c.growth);
        panel->Setup(form, c.level);
        // Each case checks all eight texts, not only the changed one, so growth that lands on the
        // wrong property fails. The panel is reused between cases, so a text left over from the
        // case before fails as well.
        for (std::size_t i = 0; i < base.size(); ++i) {
            const std::string name = kPropertyNames[i];
            EXPECT_EQ(TextOf(node, name), name == c.text ? c.expected : base[i]) << name;
        }
    }
    // Another star form: its own base values, growth and growth row.
    const RoleCfg* other = ConfigTables::Get<RoleCfg>("ThunderCaller_3");
    panel->Setup(*other, 0);
    // Level 0 adds no growth, so the text is the bare health of the row whatever its growth
    // entries are.
    EXPECT_EQ(TextOf(node, "Health"), std::to_string(other->health));
}

// The line takes one flat and one percent amount per star. The F texts show each star's value at
// the given level and the T texts the value one level higher.
TEST_F(RolePanels, TheUpgradeLineWalksTheStarFormsFromTheGivenOne) {
    engine::Node* node =
        Place(R"({"name": "Line", "components": [{"type": "RectTransform"},
      {"type": "RoleUpgradePropertyLine", "references": {"nameTxt": "Name", "formTxt": ["F1", "F2", "F3"],
       "toTxt": ["T1", "T2", "T3"]}}], "children": [)" +
              TextNode("Name") + ", " + TextNode("F1") + ", " + TextNode("F2") + ", " + TextNode("F3") + ", " +
              TextNode("T1") + ", " + TextNode("T2") + ", " + TextNode("T3") + "]}");
    auto* line = node->GetComponent<RoleUpgradePropertyLine>();
    const int health2 = ConfigTables::Get<RoleCfg>("ThunderCaller_2")->health;
    const int health3 = ConfigTables::Get<RoleCfg>("ThunderCaller_3")->health;
    // Indexed by star, not by distance from the starting form. The 999 belongs to the first star,
    // which the walk skips, so an index that is off by one would show up as a huge number.
    const float flat[] = {999, 5, 120};
    const float percent[] = {0, 0, 0};
    // From the second star at level 4 of 10: 5 grows 2 now and 2 next (2.5 to even), 120 grows 48 and 60.
    line->Setup(*ConfigTables::Get<RoleCfg>("ThunderCaller_2"), 4, PropertyId::Health, flat, percent);
    EXPECT_EQ(TextOf(node, "Name"), "T(Name_Property_1)");
    // The first star lies before the starting form, so its two texts keep the placeholder from the
    // template.
    EXPECT_EQ(TextOf(node, "F1"), "-");
    EXPECT_EQ(TextOf(node, "T1"), "-");
    EXPECT_EQ(TextOf(node, "F2"), std::to_string(health2 + 2));
    EXPECT_EQ(TextOf(node, "T2"), std::to_string(health2 + 2));
    // At level 4 of 10 the third star gets 120 * 0.4 = 48, and at level 5 it gets 120 * 0.5 = 60.
    EXPECT_EQ(TextOf(node, "F3"), std::to_string(health3 + 48));
    EXPECT_EQ(TextOf(node, "T3"), std::to_string(health3 + 60));

    // A bonus of one half or less is none: Attack shows its bare value; a whole one doubles it.
    const int attack3 = ConfigTables::Get<RoleCfg>("ThunderCaller_3")->attack;
    const float noFlat[] = {0, 0, 0};
    const float bonus[] = {0, 0, 1};
    line->Setup(*ConfigTables::Get<RoleCfg>("ThunderCaller_3"), 9, PropertyId::Attack, noFlat, bonus);
    EXPECT_EQ(TextOf(node, "F3"), std::to_string(attack3 * 2));  // 0.9 rounds to 1
    // The same line is set up again one step lower on purpose: the doubled value from the call
    // before must be overwritten. Now the bonus is 0.4 for the current level and 0.5 for the next,
    // and both round to 0.
    line->Setup(*ConfigTables::Get<RoleCfg>("ThunderCaller_3"), 4, PropertyId::Attack, noFlat, bonus);
    EXPECT_EQ(TextOf(node, "F3"), std::to_string(attack3));
    EXPECT_EQ(TextOf(node, "T3"), std::to_string(attack3));  // 0.5 rounds to 0
}

TEST_F(RolePanels, TheSkillPanelShowsTheSkillAndTheFatesItHasEntriesFor) {
    engine::Node* node = Place(R"({"name": "Skills", "components": [{"type": "RectTransform"},
      {"type": "RoleSkillGroup", "references": {"skillItem": "Skill", "fateItems": ["Fate1", "Fate2", "Fate3"],
       "skillDetailPoint": "Anchor"}}], "children": [)" +
                               SkillEntry("Skill", -300, false) + ", " + SkillEntry("Fate1", -100, true) + ", " +
                               SkillEntry("Fate2", 100, false) + ", " + SkillEntry("Fate3", 300, true) + R"(,
      {"name": "Anchor", "components": [)" +
                               Rect(10, 10, 0, 200) + "]}]}");
    auto* panel = node->GetComponent<RoleSkillGroup>();
    const RoleCfg* role = ConfigTables::Get<RoleCfg>("ThunderCaller_2");
    // The checks below count on exactly two fates: two entries are filled and the third has to
    // hide. Should the shipped row change, the test stops here with a clear cause.
    ASSERT_TRUE(role->fateIds && role->fateIds->size() == 2u);
    panel->Setup(*role);
    const SkillCfg* skill = ConfigTables::Get<SkillCfg>(role->activeSkillId);
    const FateCfg* human = ConfigTables::Get<FateCfg>("Fate_Human");
    EXPECT_TRUE(node->Find("Skill")->ActiveSelf());
    EXPECT_EQ(node->Find("Skill")->GetComponent<engine::Image>()->Sprite().Path(), skill->icon);
    EXPECT_TRUE(node->Find("Fate1")->ActiveSelf());
    EXPECT_EQ(TextOf(node, "Fate1/Name"), "T(" + human->name + ")");
    EXPECT_TRUE(node->Find("Fate2")->ActiveSelf());  // no name text: the icon only
    EXPECT_FALSE(node->Find("Fate3")->ActiveSelf());

    // More fates than entries: the first ones in list order.
    RoleCfg many = *role;
    // Four ids for three entries: the fourth is dropped, and the repeated ids are not merged, so
    // the third entry shows Fate_Mage again. The second entry holds Fate_Human, which the tap on
    // Fate2 further down relies on.
    many.fateIds = std::vector<std::string>{"Fate_Mage", "Fate_Human", "Fate_Mage", "Fate_Human"};
    panel->Setup(many);
    EXPECT_TRUE(node->Find("Fate3")->ActiveSelf());
    EXPECT_EQ(TextOf(node, "Fate1/Name"), "T(" + ConfigTables::Get<FateCfg>("Fate_Mage")->name + ")");

    // Taps open the shared tooltip with the entry's row, its box placed at once at the panel's anchor.
    const engine::Vector3 anchor = node->Find("Anchor")->Position();
    // Puts the name and the rounded position into one string, so a single comparison covers both
    // the row and the place. A tooltip that isn't there, or lacks one of the two parts, gives
    // "(none)".
    auto tipShown = [] {
        const SkillDetailUI* tip = UIManager::Get<SkillDetailUI>();
        if (!tip || !tip->skillNameTxt || !tip->skillCanvasGroup) return std::string("(none)");
        const engine::Vector3 at = tip->skillCanvasGroup->GetNode().Position();
        return tip->skillNameTxt->GetText() + " at " + std::to_string(std::lround(at.x)) + "," +
               std::to_string(std::lround(at.y));
    };
    const std::string atAnchor =
        " at " + std::to_string(std::lround(anchor.x)) + "," + std::to_string(std::lround(anchor.y));
    pointer_->ClickOn(*node->Find("Skill"));
    EXPECT_EQ(tipShown(), "T(" + skill->name + ")" + atAnchor);
    // The player closes the tip, which lies over the panel, before the next tap.
    UIManager::Close<SkillDetailUI>();
    engine_->AdvanceSeconds(0.5);
    pointer_->ClickOn(*node->Find("Fate2"));
    // Fate2 has no name text of its own, yet the tooltip names the fate, because the name comes
    // from the row and not from the entry's label.
    EXPECT_EQ(tipShown(), "T(" + human->name + ")" + atAnchor);
    const std::vector<std::string> heard = Effects();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "UI_CommonOpen"), 2);
    UIManager::Close<SkillDetailUI>();

    // A form without an active skill hides its entry; an entry never set up opens nothing.
    RoleCfg none = *role;
    // The id "0" stands for no active skill.
    none.activeSkillId = "0";
    panel->Setup(none);
    EXPECT_FALSE(node->Find("Skill")->ActiveSelf());
    // The entry is the root of its own template here, so its icon reference has to be "." in place
    // of a child name. The handler is called directly, without a pointer tap.
    engine::Node* lone = Place(SkillEntry("Lone", 0, false, "."));
    lone->GetComponent<RoleDetailSkillItem>()->OnClickItem();
    EXPECT_EQ(UIManager::Get<SkillDetailUI>(), nullptr);
    EXPECT_EQ(Effects().size(), heard.size() + 1) << "the tap's sound alone";
}

// The row shows one pip per step of the fate and fills those reached. The count text sets the
// members against the next step's need, and a tap sends an event that carries the fate and a
// position.
TEST_F(RolePanels, TheFateRowShowsPipsAndTheNextStepsNeed) {
    engine::Node* node = Place(R"({"name": "Fate", "components": [)" + Rect(300, 80, 0, -100) + R"(, {"type": "Image"},
      {"type": "Button"}, {"type": "FateDetailItem", "references": {"icon": "Icon", "countTxt": "Count", "nameTxt": "Name",
       "levelList": ["P1", "P2", "P3", "P4"], "levelListFull": ["F1", "F2", "F3", "F4"]}}],
     "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}, )" +
                               TextNode("Count") + ", " + TextNode("Name") +
                               R"(, {"name": "P1"}, {"name": "P2"}, {"name": "P3"}, {"name": "P4"},
      {"name": "F1"}, {"name": "F2"}, {"name": "F3"}, {"name": "F4"}]})");
    auto* row = node->GetComponent<FateDetailItem>();
    std::vector<std::pair<const FateCfg*, float>> asked;
    // Records what the event carries. It holds a pointer to the test's vector, so both must
    // outlive the registration.
    struct Listener {
        std::vector<std::pair<const FateCfg*, float>>* asked;
        void On(const TipRow& row, engine::Vector3 at, bool /*fit*/) {
            asked->emplace_back(std::get<const FateCfg*>(row), at.y);
        }
    } listener{&asked};
    EventCenter::Instance().AddListener(FateDetailItem::ShowTipEvent, &listener, &Listener::On);
    // The event goes out even without a fate, with a null row. It becomes the first record in the
    // list, ahead of the real tap.
    row->OnClickFate();  // before any Setup: an empty row

    const FateCfg* fate = ConfigTables::Get<FateCfg>("Fate_Human");  // steps of 2, 4 and 6 members
    auto shown = [&](const char* prefix) {
        int n = 0;
        for (int i = 1; i <= 4; ++i) n += node->Find(prefix + std::to_string(i))->ActiveSelf();
        return n;
    };
    // The level is the index of the last step reached, with -1 for none, so level + 1 pips are
    // filled. With steps of 2, 4 and 6, five members at level 1 read 5/6. Past the last step the
    // need stays at 6, so seven members read 7/6. Only a row with no step reached is gray.
    const struct {
        int count, level, filled;
        const char* text;
        bool gray;
    } cases[] = {{1, -1, 0, "1/2", true},
                 {2, 0, 1, "2/4", false},
                 {5, 1, 2, "5/6", false},
                 {6, 2, 3, "6/6", false},
                 {7, 2, 3, "7/6", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        row->Setup(*fate, c.count, c.level);
        // The fate has three steps, so the fourth pip of the template stays hidden.
        EXPECT_EQ(shown("P"), 3);
        EXPECT_EQ(shown("F"), c.filled);
        EXPECT_EQ(TextOf(node, "Count"), c.text);
        EXPECT_EQ(GrayMaterial::IsGray(*row->icon.Get()), c.gray);
    }
    EXPECT_EQ(TextOf(node, "Name"), "T(" + fate->name + ")");
    EXPECT_EQ(row->icon->Sprite().Path(), fate->icon);
    pointer_->ClickOn(*node);
    // Removed before the assertion below: a failed ASSERT returns from the test at once and would
    // leave the event center with a pointer to a listener on a dead stack frame.
    EventCenter::Instance().RemoveListener(FateDetailItem::ShowTipEvent, &listener, &Listener::On);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, nullptr);
    EXPECT_EQ(asked[1].first, fate);
    EXPECT_EQ(asked[1].second, node->Position().y);  // at the row itself
    EXPECT_TRUE(Effects().empty());                  // the row plays no sound
}

// A battle mode whose interest rate and round pay are set by the test, so the panel's texts can be
// checked without playing a round. The run's other numbers go in through its RunStats.
class FixedMode : public BattleModeSystem {
public:
    float rate = 0;
    float GetInterestRate() override { return rate; }
    RoundPay GetRoundPay() override { return pay; }
    RoundPay pay{.base = 7};
};

TEST_F(RolePanels, TheStatisticsPanelShowsTheRunAndScalesOpenAndShut) {
    engine::Node* node =
        Place(R"({"name": "Stats", "transform": {"scale": [0, 0, 0]}, "components": [{"type": "RectTransform"},
      {"type": "ResultStatisticsGroup", "references": {"hpTxt": "Hp", "levelTxt": "Level", "coinTxt": "Coin",
       "incomeTxt": "Income", "interestTxt": "Interest", "incomePartsTxt": "Parts"}}], "children": [)" +
              TextNode("Hp") + ", " + TextNode("Level") + ", " + TextNode("Coin") + ", " + TextNode("Income") + ", " +
              TextNode("Interest") + ", " + TextNode("Parts") + "]}");
    auto* panel = node->GetComponent<ResultStatisticsGroup>();
    FixedMode mode;
    RunStats& stats = mode.GetRunStats();
    stats.SetHp(7);
    stats.SetMaxHp(10);
    // The maximum shown is the permanent and the temporary part together: 10 + 3 gives "7/13".
    stats.SetTempMaxHP(3);
    stats.SetLevel(4);
    stats.SetGold(23);
    // These two add up to 7 and stay put for the whole test, while the incomes expected further
    // down vary with the round pay. The income text must therefore follow GetRoundPay and not
    // these stats.
    stats.SetBaseIncome(5);
    stats.SetTempBattleBaseIncome(2);
    // Percentages round half to even: 12.5 becomes 12 and 37.5 becomes 38. Both rates are exact in
    // binary, so they are true ties and not values slightly off the half.
    const struct {
        float rate;
        const char* text;
    } rates[] = {{0.125f, "12%"}, {0.375f, "38%"}, {0.0f, "0%"}, {0.1f, "10%"}};
    for (const auto& r : rates) {
        mode.rate = r.rate;
        panel->Setup(mode);
        EXPECT_EQ(TextOf(node, "Interest"), r.text) << r.rate;
    }
    EXPECT_EQ(TextOf(node, "Hp"), "7/13");
    EXPECT_EQ(TextOf(node, "Level"), "4");
    EXPECT_EQ(TextOf(node, "Coin"), "23");
    // The income is the round's pay; its parts stand beneath: the base always and what the run and the wave give
    // where they pay, then on a line of its own what the fight's outcome gave and what the coin cap kept back.
    const auto part = [](std::string_view key, int coins) { return LocalizedText::Format(key, {std::to_string(coins)}); };
    using G = ResultStatisticsGroup;
    // The income is the sum of the parts less what was kept: 2 + 3 + 1 - 4 = 2 in the capped case.
    // A part of zero is left out, except the base, which shows even as 0. The second line opens
    // with the sign of its first part, so it starts with a minus when only the kept coins stand
    // there.
    const struct {
        RoundPay pay;
        std::string income;
        std::string parts;
    } pays[] = {
        {{.base = 7}, "7", part(G::BaseKey, 7)},
        {{.base = 0, .wave = 3, .interest = 2, .streak = 1, .win = 1}, "7",
         part(G::BaseKey, 0) + " + " + part(G::WaveKey, 3) + " + " + part(G::InterestKey, 2) + "\n+ " +
             part(G::StreakKey, 1) + " + " + part(G::WinKey, 1)},
        {{.base = 1, .streak = 2}, "3", part(G::BaseKey, 1) + "\n+ " + part(G::StreakKey, 2)},
        // At the coin cap what the purse cannot take comes off.
        {{.base = 2, .wave = 3, .win = 1, .kept = 4}, "2",
         part(G::BaseKey, 2) + " + " + part(G::WaveKey, 3) + "\n+ " + part(G::WinKey, 1) + " - " + part(G::KeptKey, 4)},
        {{.base = 2, .kept = 1}, "1", part(G::BaseKey, 2) + "\n- " + part(G::KeptKey, 1)},
    };
    for (const auto& p : pays) {
        SCOPED_TRACE(p.parts);
        mode.pay = p.pay;
        panel->Setup(mode);
        EXPECT_EQ(TextOf(node, "Income"), p.income);
        EXPECT_EQ(TextOf(node, "Parts"), p.parts);
    }
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(node->LocalScale().x, 0.0f);  // Setup leaves the scale

    panel->Show();
    // The flag changes at once while the scale follows over time, so the scale is checked only
    // after the engine has advanced.
    EXPECT_TRUE(panel->IsShown());
    engine_->AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 1.0f);
    // Two presses in quick succession: the panel ends shut.
    panel->Hide();
    panel->Show();
    // No frame passes between these calls. The last one decides, and the opening motion started
    // just before must not carry on and leave the panel open.
    panel->Hide();
    EXPECT_FALSE(panel->IsShown());
    engine_->AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(node->LocalScale().x, 0.0f);

    // Outside a battle the texts stay.
    panel->Setup();
    EXPECT_EQ(TextOf(node, "Hp"), "7/13");
}

// The base group is created on its own, with no node or template behind it, so its default Setup
// has to work without either. By default it counts as handled and returns no finish arguments.
TEST_F(RolePanels, AResultGroupThatOverridesNothingIsReadyAndAsksForNothing) {
    ResultBaseGroup group;
    const DialogResultInfo result(DialogResTypes::None, "text", false);
    group.Setup(result);
    EXPECT_TRUE(group.IsResultGroupHandled());
    EXPECT_FALSE(group.GetFinishArgs().has_value());
}

}  // namespace
}  // namespace quillfen
