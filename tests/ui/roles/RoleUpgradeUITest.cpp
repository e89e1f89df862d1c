// The role upgrade popup over its shipped template and the shipped role
// tables: the level step, the price in its colour, one line per growing
// property, and the upgrade that closes the popup only when the level rose.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/PropertyData.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "support/LogCapture.h"
#include "tests/ui/roles/RoleScreensFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleUpgradePropertyLine.h"
#include "ui/roles/RoleUpgradeUI.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen::test {
namespace {

// Exercises the upgrade popup for one role, from the texts it shows to what a tap on its buttons
// changes. Prepare writes the level, cards and gems into the lobby, and Open then shows the popup
// for that level, so Prepare has to come first. Tests read the popup's texts directly or through
// Lines, and check the outcome in the lobby's role and currency systems. Tests that open the popup
// repeatedly close it after each pass, as the lobby is shared by all passes.
class RoleUpgradeUITest : public RoleScreensFixture {
protected:
    // ThunderCaller at the level with the cards and gems given.
    void Prepare(int level, int cards, int gems) {
        lobby_->SetRoleLevel("ThunderCaller", level);
        RoleLevelRecord& record = *lobby_->Roles().GetRecord("ThunderCaller");
        record.count = cards;
        // Emptying the purse first makes the balance exactly the given gems, whatever an earlier
        // pass left. After a refused upgrade with price + 100 gems, for example, those are all
        // spent before the next amount is added.
        lobby_->Currency().SpendGems(lobby_->Currency().GetGems());
        lobby_->Currency().AddGems(gems);
    }
    RoleUpgradeUI* Open(int level) {
        auto* popup = UIManager::Open<RoleUpgradeUI>();
        EXPECT_NE(popup, nullptr);
        // The first form's row stands for the whole role here: the lines that the tests read still
        // carry texts for all three forms.
        if (popup) popup->Setup(*ConfigTables::Get<RoleCfg>("ThunderCaller_1"), level);
        Frame(3);
        return popup;
    }
    static std::vector<RoleUpgradePropertyLine*> Lines(RoleUpgradeUI& popup) {
        std::vector<RoleUpgradePropertyLine*> lines;
        for (const auto& child : popup.propertyGrid.Get()->Children()) {
            auto* line = child->GetComponent<RoleUpgradePropertyLine>();
            // Hidden lines are left out, so an index into the result counts shown lines only. The
            // pointers belong to the popup and must not be used after it closes.
            if (line && child->ActiveSelf()) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(RoleUpgradeUITest, ShowsTheStepThePriceAndALinePerGrowingPropertyInOrderOfFirstGrowth) {
    const int price = lobby_->Roles().GetUpgradeCost("ThunderCaller", 2);
    // A positive price keeps price - 1 from going below zero in the second pass.
    ASSERT_GT(price, 0);
    // The same popup with just enough gems and with one too few: only the price colour may differ.
    for (const int gems : {price, price - 1}) {
        SCOPED_TRACE(gems);
        Prepare(2, 10, gems);
        // Has to exist before the popup opens, since the message is logged while it is being set
        // up.
        LogCapture logs;
        RoleUpgradeUI* popup = Open(2);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(popup->fromLevelTxt.Get()), "LV.2");
        EXPECT_EQ(TextOf(popup->toLevelTxt.Get()), "LV.3");
        EXPECT_EQ(TextOf(popup->priceTxt.Get()), std::to_string(price));
        EXPECT_EQ(popup->priceTxt->GetColor(), UiFormat::GetAffordColor(gems >= price));
        EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "maxLevel = 3"));
        EXPECT_FALSE(popup->lineTmpl->GetNode().ActiveSelf());
        // Every form grows Attack first, then Health.
        EXPECT_EQ(popup->LineProperties(), (std::vector<PropertyId>{PropertyId::Attack, PropertyId::Health}));
        const auto lines = Lines(*popup);
        // Fatal, because the checks below index into the lines. Index 1 is Health by the order
        // just checked, and index 2 in its text arrays is the third star.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(TextOf(lines[1]->nameTxt.Get()), "T(Name_Property_1)");
        // Health of the third star at level 2 of 10 and 3 of 10: 376 x 0.2 = 75.2 -> 75, x 0.3 = 112.8 -> 113.
        const int health3 = ConfigTables::Get<RoleCfg>("ThunderCaller_3")->health;
        EXPECT_EQ(TextOf(lines[1]->formTxt[2].Get()), std::to_string(health3 + 75));
        EXPECT_EQ(TextOf(lines[1]->toTxt[2].Get()), std::to_string(health3 + 113));
        ui_->CloseAll();
    }
}

TEST_F(RoleUpgradeUITest, PercentageGrowthJoinsTheLineOfThePropertyItScales) {
    // The rows are the table store's own: the test gives the three forms growth of its own.
    auto grow = [](const char* form, std::vector<std::pair<PropertyId, float>> entries) {
        std::vector<PropertyData> growth;
        for (const auto& [property, value] : entries) {
            PropertyData data;
            data.propertyId = static_cast<std::int32_t>(property);
            data.value = value;
            growth.push_back(data);
        }
        // Replaces the form's growth as a whole, so the shipped entries no longer count. It must
        // happen before the popup opens and reads the rows. The tables are loaded afresh in SetUp,
        // so the next test starts from the shipped growth.
        ConfigTables::Get<RoleCfg>(form)->properties = std::move(growth);
    };
    grow("ThunderCaller_1", {{PropertyId::AttackPerc, 10}});  // scales Attack, which never grows flat: no line
    grow("ThunderCaller_2", {{PropertyId::HealthPerc, 10}, {PropertyId::Armor, 5}});
    grow("ThunderCaller_3",
         {{PropertyId::Health, 100}, {PropertyId::AttackSpeedPerc, 10}, {PropertyId::AttackSpeed, 1}});
    // At level 5 of 10 a growth of 1 gives 0.5, exactly on the rounding tie, and a growth of 10
    // gives 5.
    Prepare(5, 10, 1000);
    RoleUpgradeUI* popup = Open(5);
    ASSERT_NE(popup, nullptr);
    // Order follows the forms: the second brings HealthPerc and Armor, the third Health and
    // AttackSpeed. AttackSpeedPerc comes before AttackSpeed in its form but gets no line of its
    // own; its share shows in the AttackSpeed text checked below.
    EXPECT_EQ(popup->LineProperties(), (std::vector<PropertyId>{PropertyId::HealthPerc, PropertyId::Armor,
                                                                PropertyId::Health, PropertyId::AttackSpeed}));
    // The third star's attack interval with its bonus: (base + 1 x 5/10 -> 0 to even) / (1 + 10 x 5/10 -> 5).
    const RoleCfg& third = *ConfigTables::Get<RoleCfg>("ThunderCaller_3");
    const auto lines = Lines(*popup);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(TextOf(lines[3]->formTxt[2].Get()),
              UiFormat::FormatPropertyValue(PropertyId::AttackSpeed, third.attackSpeed, 5.0f));
    // A star without growth of the property shows its bare value at both levels.
    EXPECT_EQ(TextOf(lines[2]->formTxt[0].Get()),
              std::to_string(ConfigTables::Get<RoleCfg>("ThunderCaller_1")->health));
    // The first form was given only AttackPerc, so its Health is the same before and after the
    // step.
    EXPECT_EQ(TextOf(lines[2]->toTxt[0].Get()), TextOf(lines[2]->formTxt[0].Get()));
}

TEST_F(RoleUpgradeUITest, OnlyARealUpgradeSoundsLikeAPurchaseAndClosesThePopup) {
    // Price and card count are read from the tables, so the cases sit exactly on the limits even
    // if the shipped numbers change.
    const int price = lobby_->Roles().GetUpgradeCost("ThunderCaller", 2);
    const int cards = lobby_->Roles().GetUpgradeCardCount("ThunderCaller", 2);
    // The two short cases each miss a single requirement. One card short comes with gems to spare,
    // so only the cards can cause the refusal, and the gem tip must stay away. Past the top level
    // the tip must stay away too, even with 0 gems.
    const struct {
        const char* name;
        int level, cards, gems;
        const char* sound;
        bool tip;  // "Tip_NeedMoreGem"
        bool stillOpen;
        int levelAfter;
    } cases[] = {
        {"gems exactly the price", 2, cards, price, "UI_Purchase", false, false, 3},
        {"one gem short", 2, cards, price - 1, "UI_Refused", true, true, 2},
        {"one card short", 2, cards - 1, price + 100, "UI_Refused", false, true, 2},
        {"past the top level", 11, 99, 0, "UI_Refused", false, true, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Prepare(c.level, c.cards, c.gems);
        RoleUpgradeUI* popup = Open(c.level);
        ASSERT_NE(popup, nullptr);
        // Counted after the popup is open, so sounds made while opening it are not taken for the
        // tap's.
        const std::size_t heard = Effects().size();
        Tap(popup->upgradeBtn->GetNode());
        const auto sounds = SoundsSince(heard);
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), c.sound);
        EXPECT_EQ(Shows("T(Tip_NeedMoreGem)"), c.tip);
        EXPECT_EQ(lobby_->Roles().GetRoleLevel("ThunderCaller"), c.levelAfter);
        // Only a risen level costs gems: the first case goes from price to 0, and the refused ones
        // keep their full amount.
        EXPECT_EQ(lobby_->Currency().GetGems(), c.levelAfter > c.level ? c.gems - price : c.gems);
        engine_->AdvanceSeconds(0.5);
        EXPECT_EQ(UIManager::IsOpen<RoleUpgradeUI>(), c.stillOpen);
        ui_->CloseAll();
        // Without this wait the tip from the gem case could still be showing in the card case,
        // which expects none.
        engine_->AdvanceSeconds(3);  // the tip goes
    }
}

TEST_F(RoleUpgradeUITest, TheCloseButtonLeavesTheLevelAsItWas) {
    // The checks below compare with these same values, so an upgrade started by the close button
    // would show in the level or the gems.
    Prepare(2, 10, 1000);
    RoleUpgradeUI* popup = Open(2);
    ASSERT_NE(popup, nullptr);
    Tap(popup->closeBtn->GetNode());
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(UIManager::IsOpen<RoleUpgradeUI>());
    EXPECT_EQ(lobby_->Roles().GetRoleLevel("ThunderCaller"), 2);
    EXPECT_EQ(lobby_->Currency().GetGems(), 1000);
}

}  // namespace
}  // namespace quillfen::test
