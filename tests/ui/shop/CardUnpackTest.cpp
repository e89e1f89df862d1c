// The card-pack unpacking screen with the real card-pack system: the box,
// the deal, keeping cards, confirming, the next pack, and the registration
// that lets the card-pack system open the screen.

#include <gtest/gtest.h>

#include <map>

#include "ShopFixture.h"
#include "config/TextCfg.h"
#include "meta/player/CardPackRecord.h"
#include "meta/progression/CardPackSystem.h"
#include "support/GameTexts.h"
#include "support/LayoutCheck.h"
#include "support/ScopedDevicePlatform.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/RoleCfg.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/ShopCardGroup.h"
#include "ui/shop/ShopCardItem.h"
#include "ui/widgets/LongTouchButton.h"

namespace quillfen {
namespace {

// Drives the card-pack screen through a running lobby: a test stores a pack, asks the pack system
// to show it, moves the engine clock past the box and the deal, then taps cards and the confirm
// button. Results are read from both ends, the screen's two rows and the lobby's card counts and
// remaining packs. Time passes only when a test advances the engine, so cards can be tapped only
// after the deal has been played. Uids start afresh for each test, which is why some tests can
// name the first pack's uid outright.
class CardUnpackTest : public test::ShopFixture {
protected:
    // The role growth view a card's info badge opens.
    void AddScreens() override {
        // An override replaces the base step, so it is called here to keep the registrations of
        // the shop fixture.
        test::ShopFixture::AddScreens();
        WorldPrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
    }
    // CardPack_Middle keeps 3 cards, CardPack_Small 2 (the shipped rows).
    std::int64_t AddPack(const std::string& packId, std::vector<std::string> items) {
        auto pack = std::make_shared<CardPackRecord>();
        // Uids count up from 1000 in the order packs are added, so the first pack of a test is
        // 1000 and the second 1001.
        pack->uid = nextUid_++;
        pack->cardPackID = packId;
        pack->packItems = std::move(items);
        lobby_->Packs().AddPack(pack);
        return pack->uid;
    }
    // Goes through the pack system instead of opening the screen by name, so the tests also depend
    // on the lobby being able to open it. Callers that cannot go on without a screen assert the
    // result.
    CardUnpackUI* Open(std::int64_t uid) {
        lobby_->Packs().ShowUnpack(uid);
        return UIManager::Get<CardUnpackUI>();
    }
    // Long enough to cover both the box and the deal when called right after opening. After 1.4
    // seconds alone the pack row is still empty.
    void Deal() { engine_->AdvanceSeconds(1.8); }
    // Lists the cards in the order of the screen's pool, not in the order they stand in the row;
    // the row's own order comes from GetMemberIndicesArray. Tests take this list once after the
    // deal, so pack[3] stays the same card after it has moved to the other row.
    std::vector<ShopCardItem*> Row(const engine::ComponentRef<ShopCardGroup>& row, CardUnpackUI& screen) {
        std::vector<ShopCardItem*> cards;
        for (ShopCardItem* card : screen.CardItems()) {
            if (card->Group() == row.Get()) cards.push_back(card);
        }
        return cards;
    }
    // Every dealt card stands in exactly one row and shows; the rest are hidden and in none.
    void ExpectOneRowPerCard(CardUnpackUI& screen) {
        int inRows = 0;
        for (std::size_t i = 0; i < screen.CardItems().size(); ++i) {
            ShopCardItem* card = screen.CardItems()[i];
            // Dealt cards fill the pool from the front. With 3 dealt out of a pool of 5, cards 0
            // to 2 must be in a row and shown, and cards 3 and 4 hidden and in none.
            const bool dealt = static_cast<int>(i) < screen.DealtCount();
            EXPECT_EQ(card->Group() != nullptr, dealt) << "card " << i;
            EXPECT_EQ(Shown(card), dealt) << "card " << i;
            if (card->Group()) ++inRows;
        }
        EXPECT_EQ(inRows, screen.DealtCount());
        // Counts from the rows' side as well. A card left in its old row's list after a move, or
        // listed in both rows, would raise this sum although each card names just one group.
        EXPECT_EQ(screen.packGroup->Count() + screen.keepGroup->Count(), screen.DealtCount());
    }
    // The card counts of the roles the tests' packs hold.
    std::map<std::string, int> Cards() {
        // Only these five roles are counted, so a test that checks gains must fill its packs from
        // them.
        std::map<std::string, int> cards;
        for (const char* role : {"Archer", "Gumiho", "Wolf", "Bat", "Fairy"}) cards[role] = lobby_->RoleCards(role);
        return cards;
    }
    // Holds only the roles whose count changed, so an empty map means nothing was granted. The
    // argument must come from Cards(), because at() throws for a role that is absent.
    std::map<std::string, int> Gained(const std::map<std::string, int>& before) {
        std::map<std::string, int> gained;
        for (const auto& [role, count] : Cards()) {
            if (count != before.at(role)) gained[role] = count - before.at(role);
        }
        return gained;
    }
    std::int64_t nextUid_ = 1000;
};

TEST_F(CardUnpackTest, DealsAfterTheBoxAndGrantsTheKeptCardsInKeepingOrder) {
    const std::int64_t uid = AddPack("CardPack_Middle", {"Archer", "Gumiho", "Wolf", "Bat", "Fairy"});
    CardUnpackUI* screen = Open(uid);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->confirmBtn->Interactable()) << "nothing to confirm before the deal";
    EXPECT_FALSE(Shown(screen->numKeepTxt.Get()));
    // Stops while the box is still playing: the screen is open but no card has been dealt.
    engine_->AdvanceSeconds(1.4);
    EXPECT_EQ(screen->packGroup->Count(), 0);
    Deal();
    EXPECT_EQ(screen->packGroup->Count(), 5);
    EXPECT_TRUE(screen->confirmBtn->Interactable());
    EXPECT_EQ(TextOf(screen->numKeepTxt), "T(UI_CardPack_remain)");

    std::vector<ShopCardItem*> pack = Row(screen->packGroup, *screen);
    // Three taps fill the keep row of this pack. They are out of pack order on purpose of the
    // check below, which expects the tapping order 3, 1, 4 and not a sorted one.
    Tap(pack[3]);
    Tap(pack[1]);
    Tap(pack[4]);
    EXPECT_EQ(screen->keepGroup->GetMemberIndicesArray(), (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(TextOf(screen->numKeepTxt), "T(UI_CardPack_done)");
    EXPECT_TRUE(Heard("UI_Card_Move"));
    // The fourth tap finds the row full: the card stays where it was, with a tip and the refusal
    // sound.
    Tap(pack[0]);
    EXPECT_EQ(pack[0]->Group(), screen->packGroup.Get()) << "a full keep row refuses";
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T(UI_NoMoreSelect)"}));
    EXPECT_TRUE(Heard("UI_Refused"));

    const std::map<std::string, int> before = Cards();
    Tap(screen->confirmBtn.Get());
    EXPECT_EQ(Gained(before), (std::map<std::string, int>{{"Bat", 1}, {"Fairy", 1}, {"Gumiho", 1}}));
    // -1 stands for no pack left, so the confirm has used up the only one.
    EXPECT_EQ(lobby_->Packs().GetNewestPackUid(), -1);
    engine_->AdvanceSeconds(0.5);
    EXPECT_FALSE(UIManager::IsOpen<CardUnpackUI>()) << "the last pack closes the screen";
}

// The "i" badge of a dealt card: a tap on it opens that role's growth view, as a held press does, and leaves the
// card in its row (the badge is not the card face); a held press opens it once, its release adding nothing.
TEST_F(CardUnpackTest, ATapOnACardsBadgeOpensItsRoleAsAHeldPressDoes) {
    CardUnpackUI* screen = Open(AddPack("CardPack_Middle", {"Archer", "Gumiho", "Wolf", "Bat", "Fairy"}));
    ASSERT_NE(screen, nullptr);
    Deal();
    std::vector<ShopCardItem*> pack = Row(screen->packGroup, *screen);
    ASSERT_EQ(pack.size(), 5u);
    ASSERT_TRUE(pack[1]->infoBtn);

    Tap(pack[1]->infoBtn.Get());
    auto* growth = dynamic_cast<RoleGrowthUI*>(ui_->Get("RoleGrowthUI"));
    ASSERT_NE(growth, nullptr) << "a tap on the badge opens the role";
    ASSERT_NE(growth->Role(), nullptr);
    // The pack item is "Gumiho", while the role row shown by the view has the id "Gumiho_1".
    EXPECT_EQ(growth->Role()->id, "Gumiho_1");
    EXPECT_EQ(pack[1]->Group(), screen->packGroup.Get()) << "the card stays in the pack row";
    EXPECT_EQ(screen->keepGroup->Count(), 0);
    // The first view must be gone before the held press is tried, or the lookup after it could
    // find the old view instead of a new one.
    growth->Close();
    engine_->AdvanceSeconds(0.5);
    ASSERT_FALSE(ui_->IsOpen("RoleGrowthUI"));

    engine::Canvas::UpdateCanvases();
    pointer_->PressOn(*pack[3]->infoBtn->NodePtr());
    // The button is still down here, so the view must come from holding and not from the release.
    engine_->AdvanceSeconds(0.7);
    growth = dynamic_cast<RoleGrowthUI*>(ui_->Get("RoleGrowthUI"));
    ASSERT_NE(growth, nullptr) << "the held press opens the role";
    ASSERT_NE(growth->Role(), nullptr);
    EXPECT_EQ(growth->Role()->id, "Bat_1");
    pointer_->ReleaseOn(*pack[3]->infoBtn->NodePtr());
    engine_->AdvanceSeconds(0.2);
    // The same pointer as before the release shows that letting go neither closed the view nor
    // replaced it.
    EXPECT_EQ(ui_->Get("RoleGrowthUI"), growth) << "the release leaves the one growth view";
    EXPECT_EQ(pack[3]->Group(), screen->packGroup.Get());
}

// A dealt pack, with no card kept and with the row of kept cards full, in the game's own texts in English and in
// the longest languages, at the game's fonts and every window size: nothing is cut, overlaps or leaves the window,
// and every text reads large enough.
TEST_F(CardUnpackTest, ADealtPackReadsWholeInEveryLongLanguage) {
    const test::ScopedGameFonts fonts;
    const auto settle = [this](int width, int height) { SettleAt(width, height); };
    // Faults are gathered over all languages and sizes and reported once at the end, so one bad
    // layout does not hide the others.
    std::vector<std::string> faults;
    for (const TextLanguage language : test::kLongTextLanguages) {
        // The language is set before the screen opens, so that the screen is built with its texts.
        test::UseTextRowsIn<TextCfg>(language);
        const std::string name = test::LanguageName(language);
        SetResolution(1920, 1080);
        CardUnpackUI* screen = Open(AddPack("CardPack_Middle", {"Archer", "ThunderCaller", "GrimReaper", "Bat", "Fairy"}));
        ASSERT_NE(screen, nullptr);
        engine_->AdvanceSeconds(1.4);
        Deal();
        for (std::string& fault : test::LayoutCheck::AtEverySize("pack dealt " + name, screen->GetNode(), settle)) {
            faults.push_back(std::move(fault));
        }
        // The layout check has been changing the window size, so a fixed size is restored before
        // the cards are tapped.
        SetResolution(1920, 1080);
        engine_->AdvanceSeconds(0.5);
        std::vector<ShopCardItem*> pack = Row(screen->packGroup, *screen);
        ASSERT_EQ(pack.size(), 5u);
        // Three cards fill the keep row of a CardPack_Middle, which is the second state to check
        // and also the exact count the confirm below needs.
        for (int i : {0, 2, 4}) Tap(pack[static_cast<std::size_t>(i)]);
        engine_->AdvanceSeconds(0.5);
        for (std::string& fault : test::LayoutCheck::AtEverySize("pack kept " + name, screen->GetNode(), settle)) {
            faults.push_back(std::move(fault));
        }
        // Uses this language's pack up, so no pack is left over when the next language adds its
        // own.
        Tap(screen->confirmBtn.Get());
        engine_->AdvanceSeconds(0.5);
        ui_->CloseAll();
        engine_->AdvanceSeconds(0.5);
    }
    EXPECT_TRUE(faults.empty()) << test::LayoutCheck::Listed(faults);
}

TEST_F(CardUnpackTest, AKeptCardGoesBackAndAWrongCountIsRefused) {
    CardUnpackUI* screen = Open(AddPack("CardPack_Small", {"Archer", "Wolf", "Bat"}));
    Deal();
    std::vector<ShopCardItem*> pack = Row(screen->packGroup, *screen);
    Tap(pack[0]);
    // One card is kept where CardPack_Small asks for two, so the confirm is refused.
    Tap(screen->confirmBtn.Get());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T(Tip_CardPackSelectErr)"}));
    EXPECT_EQ(lobby_->Packs().GetNewestPackUid(), 1000) << "a refused confirm uses nothing up";
    // Tapping a kept card sends it back. It joins the end of the pack row, so 0, 1, 2 becomes 1,
    // 2, 0.
    Tap(pack[0]);
    EXPECT_EQ(screen->packGroup->GetMemberIndicesArray(), (std::vector<int>{1, 2, 0})) << "back at the row's end";
    EXPECT_EQ(screen->keepGroup->Count(), 0);
    ExpectOneRowPerCard(*screen);
}

// Member indices are positions in the pack's item list, not in the pool. With an unknown role at
// position 1, the row reads 0, 2, 3 while the cards used are the pool's first three. When no item
// has a role row, nothing is dealt and keeping zero cards already counts as done.
TEST_F(CardUnpackTest, ItemsWithoutARoleRowAreSkippedAndKeepTheirPositions) {
    struct Case {
        std::vector<std::string> items;
        std::vector<int> dealt;
        std::string text;
    };
    const Case cases[] = {
        {{"Archer", "NoSuchRole", "Wolf", "Archer"}, {0, 2, 3}, "T(UI_CardPack_remain)"},
        {{"NoSuchRole", "AlsoNone"}, {}, "T(UI_CardPack_done)"},
    };
    for (const Case& c : cases) {
        CardUnpackUI* screen = Open(AddPack("CardPack_Small", c.items));
        Deal();
        EXPECT_EQ(screen->packGroup->GetMemberIndicesArray(), c.dealt);
        EXPECT_EQ(TextOf(screen->numKeepTxt), c.text);
        ExpectOneRowPerCard(*screen);
        if (c.dealt.empty()) {
            const std::map<std::string, int> before = Cards();
            Tap(screen->confirmBtn.Get());
            EXPECT_TRUE(Gained(before).empty()) << "an empty pick list only uses the pack up";
        }
    }
}

TEST_F(CardUnpackTest, ConfirmWithPacksLeftDealsTheNewestOnTheSameScreen) {
    AddPack("CardPack_Small", {"Wolf", "Bat", "Archer"});
    // Added second, this pack has uid 1001 and is the newest, leaving 1000 to follow it.
    const std::int64_t first = AddPack("CardPack_Middle", {"Archer", "Archer", "Gumiho", "Wolf", "Fairy"});
    CardUnpackUI* screen = Open(first);
    Deal();
    std::vector<ShopCardItem*> pack = Row(screen->packGroup, *screen);
    // Positions 0 and 1 are both Archer and position 2 is Gumiho, so two picks of one role must
    // add up.
    for (int i : {0, 1, 2}) Tap(pack[static_cast<std::size_t>(i)]);
    const std::map<std::string, int> before = Cards();
    Tap(screen->confirmBtn.Get());
    EXPECT_EQ(Gained(before), (std::map<std::string, int>{{"Archer", 2}, {"Gumiho", 1}}))
        << "the same role twice gives two cards";
    ASSERT_EQ(UIManager::Get<CardUnpackUI>(), screen) << "the screen stays for the next pack";
    EXPECT_EQ(screen->Pack().cardPackID, "CardPack_Small");
    EXPECT_FALSE(screen->confirmBtn->Interactable()) << "the next pack cannot be used up unseen";
    EXPECT_EQ(screen->packGroup->Count() + screen->keepGroup->Count(), 0);
    // Pressed again before the next deal. Pack 1000 must still be there afterwards.
    Tap(screen->confirmBtn.Get());
    EXPECT_EQ(lobby_->Packs().GetNewestPackUid(), 1000);
    Deal();
    EXPECT_EQ(screen->DealtCount(), 3);
    ExpectOneRowPerCard(*screen);
    // The first pack needed five cards and this one only three; the two spare cards stay in the
    // pool, hidden.
    EXPECT_EQ(screen->CardItems().size(), 5u) << "the pool is reused";
}

TEST_F(CardUnpackTest, AReplayedDealStartsFromEmptyRows) {
    if (!CardUnpackUI::kDeveloperReplay) GTEST_SKIP() << "the replay exists only in development builds";
    // Declared before the device, so it outlives it. The tests change it later to press and
    // release the key.
    bool held = false;
    test::ScopedDevicePlatform device(*ui_, test::ScopedDevicePlatform::Holding(DeviceKey::W, held));
    CardUnpackUI* screen = Open(AddPack("CardPack_Middle", {"Archer", "Gumiho", "Wolf", "Bat", "Fairy"}));
    Deal();
    std::vector<ShopCardItem*> pack = Row(screen->packGroup, *screen);
    // Two cards are moved to the keep row first, so the replay has something to clear; afterwards
    // all five must be back in the pack row.
    Tap(pack[0]);
    Tap(pack[1]);
    held = true;
    engine_->AdvanceFrames(3);
    held = false;
    Deal();
    ExpectOneRowPerCard(*screen);
    EXPECT_EQ(screen->packGroup->Count(), 5);
    EXPECT_EQ(screen->keepGroup->Count(), 0);
    EXPECT_EQ(TextOf(screen->numKeepTxt), "T(UI_CardPack_remain)");
}

TEST_F(CardUnpackTest, TheLobbysScreenServicesOpenOneScreenForAPack) {
    const std::int64_t uid = AddPack("CardPack_Small", {"Wolf"});
    lobby_->Packs().ShowUnpack(uid);
    CardUnpackUI* screen = UIManager::Get<CardUnpackUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Pack().uid, uid);
    // Asks for the pack that is already on screen; the open screen must be kept, not replaced.
    lobby_->Packs().ShowUnpack(uid);
    EXPECT_EQ(UIManager::Get<CardUnpackUI>(), screen) << "a second request opens no second screen";
}

}  // namespace
}  // namespace quillfen
