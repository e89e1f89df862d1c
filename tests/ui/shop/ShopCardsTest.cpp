// The unpacking screen's card row and card: centred layout, moves between
// rows, emptying, joining order, rarity frames and single-bound buttons.

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/RoleCfg.h"
#include "engine/prefab/Prefab.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/shop/ShopCardGroup.h"
#include "ui/shop/ShopCardItem.h"
#include "ui/widgets/LongTouchButton.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

// Places rows and cards from inline JSON templates, drives them through Insert, Remove, RemoveAll
// and Setup, and reads back the state of their nodes. A card starts outside any row; Insert makes
// it a child of the row, so its local x is then measured from the row. Cards take time to slide to
// their slots, so positions are compared only after Settle. The frame test depends on the shipped
// role tables that the base fixture loads.
class ShopCardsTest : public test::ShopFixture {
protected:
    // The cards' info button opens the role growth screen, with the role models it shows.
    void AddScreens() override {
        test::ShopFixture::AddScreens();
        WorldPrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
    }
    // The base set-up comes first because it brings up the UI that Place builds in.
    void SetUp() override {
        test::ShopFixture::SetUp();
        rowA = MakeRow("RowA");
        rowB = MakeRow("RowB");
    }
    ShopCardGroup* MakeRow(const std::string& name) {
        engine::Node* node = Place(R"({"name": ")" + name + R"(", "components": [)" + Rect(1600, 200) +
                                   R"(, {"type": "ShopCardGroup", "properties": {"cardSapce": 100}}]})");
        return node ? node->GetComponent<ShopCardGroup>() : nullptr;
    }
    // Builds the node tree, then calls Setup, as the template carries no index or role. The info
    // button has a raycast image of its own, so a press on it can be told from a tap on the card
    // face. Returns null if the card could not be placed.
    ShopCardItem* MakeCard(int index, const std::string& role = "Archer") {
        engine::Node* node = Place(
            R"({"name": "Card", "components": [)" + Rect(80, 100) +
            R"(, {"type": "Image", "properties": {"raycastTarget": true}}, {"type": "Button"},
               {"type": "ShopCardItem", "references": {"itemBtn": ".", "frameImg": "Frame", "iconImg": "Icon", "infoBtn": "Info"}}],
             "children": [{"name": "Frame", "components": [)" +
            Rect(80, 100) + R"(, {"type": "Image"}]},
                          {"name": "Icon", "components": [)" +
            Rect(60, 60) + R"(, {"type": "Image"}]},
                          {"name": "Info", "components": [)" +
            Rect(20, 20, 30, -40) +
            R"(, {"type": "Image", "properties": {"raycastTarget": true}}, {"type": "LongTouchButton", "properties": {"longTouchTime": 0.5}}]}]})");
        ShopCardItem* card = node ? node->GetComponent<ShopCardItem>() : nullptr;
        if (card) card->Setup(index, role);
        return card;
    }
    void Settle() { engine_->AdvanceSeconds(0.3); }
    static float X(const ShopCardItem* card) { return card->NodePtr()->LocalPosition().x; }

    ShopCardGroup* rowA = nullptr;
    ShopCardGroup* rowB = nullptr;
};

TEST_F(ShopCardsTest, RowCentresItsCardsOneSpacingApart) {
    // Slot i of n lies at (i - (n - 1) / 2) * 100, so four cards give -150, -50, 50 and 150. One
    // row grows through all the lists, so earlier cards must shift too: the first goes 0, -50,
    // -100, -150.
    const std::vector<std::vector<float>> expected = {{0}, {-50, 50}, {-100, 0, 100}, {-150, -50, 50, 150}};
    std::vector<ShopCardItem*> cards;
    for (const auto& slots : expected) {
        cards.push_back(MakeCard(static_cast<int>(cards.size())));
        rowA->Insert(*cards.back());
        Settle();
        ASSERT_EQ(rowA->Count(), static_cast<int>(slots.size()));
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NEAR(X(cards[i]), slots[i], 0.01f) << slots.size() << " cards, card " << i;
            EXPECT_EQ(cards[i]->Group(), rowA);
            EXPECT_EQ(cards[i]->NodePtr()->Parent(), rowA->NodePtr());
        }
    }
}

TEST_F(ShopCardsTest, CardMovesBetweenRowsAndRowsCloseTheirGaps) {
    ShopCardItem* a = MakeCard(4);
    ShopCardItem* b = MakeCard(0);
    ShopCardItem* c = MakeCard(2);
    for (ShopCardItem* card : {a, b, c}) rowA->Insert(*card);
    Settle();
    // The middle card of three, so about 0; its neighbours at -100 and 100 must then close in to
    // -50 and 50.
    const float leftBehind = X(b);
    rowA->Remove(*b);
    Settle();
    EXPECT_NEAR(X(a), -50, 0.01f);
    EXPECT_NEAR(X(c), 50, 0.01f);
    EXPECT_NEAR(X(b), leftBehind, 0.01f) << "a removed card stays where it was";
    EXPECT_EQ(b->Group(), nullptr);
    EXPECT_TRUE(Shown(b));

    rowA->Remove(*b);  // not in the row: nothing
    EXPECT_EQ(rowA->Count(), 2);
    rowB->Insert(*b);
    Settle();
    EXPECT_EQ(b->Group(), rowB);
    EXPECT_NEAR(X(b), 0, 0.01f);
    rowA->Insert(*MakeCard(7));
    // Indices come in joining order, not sorted, and the removed card's 0 is gone. The list does
    // not wait for the slide, so no Settle is needed.
    EXPECT_EQ(rowA->GetMemberIndicesArray(), (std::vector<int>{4, 2, 7}));
}

TEST_F(ShopCardsTest, RemoveAllHidesEveryCardAndEmptiesTheRow) {
    rowA->RemoveAll();
    EXPECT_EQ(rowA->Count(), 0);
    ShopCardItem* a = MakeCard(1);
    ShopCardItem* b = MakeCard(2);
    rowA->Insert(*a);
    rowA->Insert(*b);
    rowA->RemoveAll();
    EXPECT_EQ(rowA->Count(), 0);
    EXPECT_TRUE(rowA->GetMemberIndicesArray().empty());
    // Unlike Remove, which leaves its card shown, RemoveAll hides the cards. Their nodes stay
    // children of the row although they no longer belong to its group.
    for (ShopCardItem* card : {a, b}) {
        EXPECT_FALSE(Shown(card));
        EXPECT_EQ(card->Group(), nullptr);
        EXPECT_EQ(card->NodePtr()->Parent(), rowA->NodePtr());
    }
}

TEST_F(ShopCardsTest, FrameFollowsTheBaseRowsCost) {
    const std::pair<const char*, int> roles[] = {
        {"Archer", 1}, {"Gladiator", 2}, {"DwarfWarrior", 3}, {"Gumiho", 4}, {"ThunderCaller", 5}};
    for (const auto& [role, cost] : roles) {
        ShopCardItem* card = MakeCard(0, role);
        ASSERT_NE(card->GetRoleCfg(), nullptr) << role;
        // Setup takes the bare role name and finds the row with _1 added.
        EXPECT_EQ(card->GetRoleCfg()->id, std::string(role) + "_1");
        EXPECT_EQ(card->GetRoleCfg()->cost, cost) << role;
        // Cost 1 has its frame image switched off; from cost 2 up the sprite is chosen by cost.
        EXPECT_EQ(card->frameImg->Enabled(), cost >= 2) << role;
        if (cost >= 2) {
            EXPECT_EQ(card->frameImg->Sprite().Path(), UiFormat::CardFramePath(cost)) << role;
        }
        EXPECT_EQ(card->iconImg->Sprite().Path(), card->GetRoleCfg()->icon) << role;
    }
}

TEST_F(ShopCardsTest, ASecondSetupLeavesOneTapActionAndOneLongPress) {
    ShopCardItem* card = MakeCard(3, "Archer");
    // If this second call added its listeners to those of the first, one tap would count twice.
    card->Setup(5, "Gumiho");
    int taps = 0;
    card->onClickAction = [&](ShopCardItem& c) {
        ++taps;
        EXPECT_EQ(c.Index(), 5);
    };
    Tap(card);
    EXPECT_EQ(taps, 1);
    pointer_->PressOn(*card->infoBtn->NodePtr());
    // Longer than the template's 0.5 s, so the long press fires before the release.
    engine_->AdvanceSeconds(0.7);
    pointer_->ReleaseOn(*card->infoBtn->NodePtr());
    auto* growth = dynamic_cast<RoleGrowthUI*>(ui_->Get("RoleGrowthUI"));
    ASSERT_NE(growth, nullptr);
    ASSERT_NE(growth->Role(), nullptr);
    EXPECT_EQ(growth->Role()->id, "Gumiho_1");
    EXPECT_EQ(taps, 1) << "the info button is not the card face";
}

}  // namespace
}  // namespace quillfen
