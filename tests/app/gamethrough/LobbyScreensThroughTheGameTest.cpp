// The lobby's screens in the game started as the program starts it: the guide offered to a new player,
// every screen the start screen and its currency bar open (the lobby play of the playthroughs, then the
// contact page and the chapters), a second deck bought through its price dialog and picked on the deck
// selection, a role first met in a card pack greeted by the new-role screen, and a debug build's lobby
// panel. Every tap goes through the pointer; each screen's texts are filled and each operation shows in
// the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/gamethrough/GameThrough.h"
#include "app/gamethrough/GameThroughAreas.h"
#include "config/RoleCfg.h"
#include "config/TalentCfg.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/TalentRecord.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/battle/ShopUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "support/LayoutCheck.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/ResourceDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/CloudSaveUI.h"
#include "ui/home/ContactUsUI.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/roles/RoleDeckRoleItem.h"
#include "ui/roles/RoleDeckSelectGroup.h"
#include "ui/roles/RoleDetailSkillItem.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleSkillGroup.h"
#include "ui/roles/TalentItem.h"
#include "ui/roles/TalentMainUI.h"
#include "ui/roles/TalentUpgradeUI.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/HomeShopConfirmUI.h"
#include "ui/shop/HomeShopItem.h"
#include "ui/shop/HomeShopUI.h"
#include "ui/shop/ShopCardGroup.h"
#include "ui/shop/ShopCardItem.h"
#include "ui/widgets/CommonCurrencyBar.h"
#if QUILLFEN_DEBUG_TOOLS
#include "ui/debug/DebugUI.h"
#endif

namespace quillfen::test {
namespace {

class LobbyScreensThroughTheGameTest : public GameThroughTest {
protected:
    bool OfferGuide() const override {
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) ==
               "TheGuideOfferedToANewPlayerOpensTheGuide";
    }

    CommonCurrencyBar* Bar() {
        const auto bars = PlaythroughDriver::Shown<CommonCurrencyBar>(&Screen<StartUI>()->GetNode());
        return bars.empty() ? nullptr : bars.front();
    }
    static PlayerCurrencySystem& Currency() { return *LobbySystems::Get<PlayerCurrencySystem>(); }
    // The settings' gift spot tapped until the one-time gift of gems is offered, and taken.
    void TakeTheGift() {
        ASSERT_NO_FATAL_FAILURE(Tap(Bar()->settingBtn.Get(), 0.5));
        auto* settings = Screen<SettingUI>();
        ASSERT_NE(settings, nullptr);
        for (int tap = 0; tap < SettingUI::kGiftTaps && Screen<SettingUI>(); ++tap) {
            ASSERT_NO_FATAL_FAILURE(Tap(settings->giftSpot.Get(), 0.05));
        }
        auto* gift = Screen<CommonDialogUI>();
        ASSERT_NE(gift, nullptr) << logs_.Errors();
        const int gems = Currency().GetGems();
        ASSERT_NO_FATAL_FAILURE(Tap(gift->onBtn.Get(), 0.5));
        ASSERT_EQ(Currency().GetGems(), gems + SettingUI::kGiftGems);
        if (auto* still = Screen<SettingUI>()) {
            ASSERT_NO_FATAL_FAILURE(Tap(still->closeBtn.Get(), 0.5));
        }
    }
};

// The guide offered to a new player, taken: the guide opens; its close goes back to the start screen.
TEST_F(LobbyScreensThroughTheGameTest, TheGuideOfferedToANewPlayerOpensTheGuide) {
    auto* offer = Screen<CommonDialogUI>();
    ASSERT_NE(offer, nullptr) << "a new player is offered the guide " << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&offer->GetNode(), "guide offer"));
    ASSERT_NO_FATAL_FAILURE(Tap(offer->onBtn.Get(), 0.5));
    auto* guide = Screen<GameGuideUI>();
    ASSERT_NE(guide, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&guide->GetNode(), "guide"));
    ASSERT_NO_FATAL_FAILURE(Tap(guide->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<GameGuideUI>(), nullptr);
    EXPECT_NE(Screen<StartUI>(), nullptr);
}

// The lobby as the playthroughs play it (talents, store and card pack, settings, cloud save, units screen),
// then the contact page (its community link goes to the device's browser, which the headless device only
// logs), the currency bar's guide and the chapters.
TEST_F(LobbyScreensThroughTheGameTest, TheStartScreensButtonsOpenTheLobbysScreens) {
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&Screen<StartUI>()->GetNode(), "start"));
    ASSERT_NO_FATAL_FAILURE(lobby_->PlayAll());

    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->contactBtn.Get(), 0.5));
    auto* contact = Screen<ContactUsUI>();
    ASSERT_NE(contact, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&contact->GetNode(), "contact"));
    ASSERT_NO_FATAL_FAILURE(Tap(contact->fbGoBtn.Get()));
    EXPECT_TRUE(logs_.ContainsAny(std::string(ContactUsUI::CommunityPageUrl())));
    ASSERT_NO_FATAL_FAILURE(Tap(contact->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<ContactUsUI>(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Tap(Bar()->gameGuidBtn.Get(), 0.5));
    auto* guide = Screen<GameGuideUI>();
    ASSERT_NE(guide, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(Tap(guide->closeBtn.Get(), 0.5));

    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->exploreBtn.Get(), 0.5));
    auto* chapters = Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr) << logs_.Errors();
    EXPECT_FALSE(PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get()).empty());
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&chapters->GetNode(), "chapters"));
    ASSERT_NO_FATAL_FAILURE(Tap(chapters->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<ChapterSelectUI>(), nullptr);
    EXPECT_EQ(Unseen(kLobbyScreens), std::vector<std::string>{});
}

// The gift's gems pay a second deck through its price dialog; the endless button then asks which deck, and
// the run starts with the one picked.
TEST_F(LobbyScreensThroughTheGameTest, ASecondDeckIsBoughtAndPickedOnTheDeckSelection) {
    auto* decks = LobbySystems::Get<DeckSystem>();
    ASSERT_NE(decks, nullptr);
    ASSERT_EQ(decks->GetDecks().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(TakeTheGift());
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->unitsBtn.Get(), 0.5));
    auto* units = Screen<RoleDeckUI>();
    ASSERT_NE(units, nullptr);
    ASSERT_NO_FATAL_FAILURE(Tap(units->deckEditGroup->addDeckBtn.Get(), 0.5));
    auto* price = Screen<ResourceDialogUI>();
    ASSERT_NE(price, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&price->GetNode(), "deck price"));
    const int gems = Currency().GetGems();
    ASSERT_NO_FATAL_FAILURE(Tap(price->confirmBtn.Get(), 1.0));
    ASSERT_EQ(decks->GetDecks().size(), 2u) << logs_.Errors();
    EXPECT_LT(Currency().GetGems(), gems);
    ASSERT_NO_FATAL_FAILURE(Tap(units->closeBtn.Get(), 0.5));

    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->endlessBtn.Get(), 0.5));
    auto* select = Screen<DeckSelectUI>();
    ASSERT_NE(select, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&select->GetNode(), "deck selection"));
    const auto entries = PlaythroughDriver::Shown<DeckSelectDeckItem>(select->deckContent.Get());
    ASSERT_EQ(entries.size(), 2u);
    const std::int32_t bought = decks->GetDecks().back()->deckId;
    if (select->SelectedDeckId() >= 0 && select->SelectedDeckId() != bought) {
        for (DeckSelectDeckItem* other : entries) {
            if (other->DeckId() == select->SelectedDeckId()) {
                ASSERT_NO_FATAL_FAILURE(Tap(other->clickDeckBtn.Get()));
            }
        }
    }
    if (select->SelectedDeckId() != bought) {
        for (DeckSelectDeckItem* entry : entries) {
            if (entry->DeckId() == bought) {
                ASSERT_NO_FATAL_FAILURE(Tap(entry->clickDeckBtn.Get()));
            }
        }
    }
    ASSERT_EQ(select->SelectedDeckId(), bought);
    ASSERT_NO_FATAL_FAILURE(Tap(select->startBattleBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ShopUI>(); })) << logs_.Errors();
    EXPECT_EQ(decks->GetEndlessLastDeckId(), bought);
    EXPECT_EQ(Unseen(kDeckScreens), std::vector<std::string>{});
}

// A card pack bought with the gift's gems: a role the player does not own yet, kept from it, is greeted by
// the new-role screen, whose button takes it away; the role is the player's.
TEST_F(LobbyScreensThroughTheGameTest, ARoleFirstKeptFromACardPackBringsUpTheNewRoleScreen) {
    ASSERT_NO_FATAL_FAILURE(TakeTheGift());
    auto* roles = LobbySystems::Get<RoleCollectionSystem>();
    ASSERT_NE(roles, nullptr);
    std::string met;
    for (int pack = 0; pack < 6 && met.empty(); ++pack) {
        ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->storeBtn.Get(), 0.5));
        auto* shop = Screen<HomeShopUI>();
        ASSERT_NE(shop, nullptr) << logs_.Errors();
        HomeShopItem* good = nullptr;
        int dearest = 0;
        for (HomeShopItem* item : PlaythroughDriver::Shown<HomeShopItem>(&shop->GetNode())) {
            const int asked = std::atoi(item->priceTxt->GetText().c_str());
            // The dearest pack the gems pay: its roles are the furthest from a new player's.
            if (asked > 0 && asked <= Currency().GetGems() && (!good || asked > dearest)) {
                good = item;
                dearest = asked;
            }
        }
        ASSERT_NE(good, nullptr) << "no pack the " << Currency().GetGems() << " gems pay";
        ASSERT_NO_FATAL_FAILURE(Tap(good->itemBtn.Get(), 0.5));
        auto* confirm = Screen<HomeShopConfirmUI>();
        ASSERT_NE(confirm, nullptr) << logs_.Errors();
        ASSERT_NO_FATAL_FAILURE(Tap(confirm->confirmBtn.Get(), 0.5));
        if (!Screen<CardUnpackUI>()) {
            if (auto* still = Screen<HomeShopUI>()) {
                ASSERT_NO_FATAL_FAILURE(Tap(still->closeBtn.Get(), 0.5));
            }
            ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->newPackBtn.Get(), 0.5));
        }
        auto* unpack = Screen<CardUnpackUI>();
        ASSERT_NE(unpack, nullptr) << logs_.Errors();
        ASSERT_TRUE(WaitFor([&] { return unpack->confirmBtn->Interactable(); })) << "the cards were never dealt";
        AdvanceSeconds(0.5);
        // The roles not owned yet first, then any, up to the pack's keep.
        int kept = 0;
        for (const bool fresh : {true, false}) {
            for (ShopCardItem* card : unpack->CardItems()) {
                if (kept >= std::min(unpack->DealtCount(), unpack->KeepCount())) break;
                if (!card || !card->GetRoleCfg() || card->Group() != unpack->packGroup.Get()) continue;
                const std::string role = card->GetRoleCfg()->className.str();
                if (fresh != !roles->HasRole(role)) continue;
                if (fresh && met.empty()) met = role;
                ASSERT_NO_FATAL_FAILURE(Tap(card->itemBtn.Get(), 0.4));
                ++kept;
            }
        }
        ASSERT_NO_FATAL_FAILURE(Tap(unpack->confirmBtn.Get(), 1.0));
        if (!met.empty()) break;
        ASSERT_TRUE(WaitFor([&] { return !Screen<CardUnpackUI>(); }, 5.0));
        if (auto* still = Screen<HomeShopUI>()) {
            ASSERT_NO_FATAL_FAILURE(Tap(still->closeBtn.Get(), 0.5));
        }
    }
    ASSERT_FALSE(met.empty()) << "no pack dealt a role the player did not own";
    ASSERT_TRUE(WaitFor([&] { return Screen<GetNewRoleUI>() != nullptr; }, 5.0)) << logs_.Errors();
    EXPECT_TRUE(roles->HasRole(met));
    // One greeting per role met: each button press shows the next, the last closes the screen.
    for (int greeted = 0; greeted < 8 && Screen<GetNewRoleUI>(); ++greeted) {
        auto* greeting = Screen<GetNewRoleUI>();
        ASSERT_NO_FATAL_FAILURE(ExpectFilled(&greeting->GetNode(), "new role"));
        // The lobby draws no models: the model's panel shows the role's picture.
        ASSERT_NE(greeting->Role(), nullptr);
        const engine::Image* portrait = greeting->rolePortrait.Get();
        ASSERT_NE(portrait, nullptr);
        EXPECT_TRUE(portrait->GetNode().ActiveInHierarchy()) << greeting->Role()->id;
        EXPECT_EQ(portrait->Sprite().Path(), greeting->Role()->icon);
        ASSERT_NO_FATAL_FAILURE(Tap(greeting->okBtn.Get(), 1.0));
    }
    EXPECT_EQ(Screen<GetNewRoleUI>(), nullptr);
    EXPECT_EQ(Unseen(kNewRoleScreens), std::vector<std::string>{});
}

// A debug build's start screen: its player button, held, opens the lobby's debug panel, whose buttons add
// gems and account experience to the profile. A release build opens nothing on the hold.
TEST_F(LobbyScreensThroughTheGameTest, ThePlayerButtonHeldOpensTheDebugPanelInADebugBuild) {
    auto* start = Screen<StartUI>();
    ASSERT_NE(start->playerBtn.Get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Hold(start->playerBtn->GetNode()));
#if QUILLFEN_DEBUG_TOOLS
    auto* panel = Screen<DebugUI>();
    ASSERT_NE(panel, nullptr) << logs_.Errors();
    ASSERT_NO_FATAL_FAILURE(ExpectFilled(&panel->GetNode(), "debug panel"));
    const int gems = Currency().GetGems();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->addGemBtn.Get()));
    EXPECT_EQ(Currency().GetGems(), gems + DebugUI::kAddGems);
    const int exp = Currency().GetLevelExpProgress(), level = Currency().GetLevel();
    ASSERT_NO_FATAL_FAILURE(Tap(panel->addExpBtn.Get()));
    EXPECT_TRUE(Currency().GetLevelExpProgress() != exp || Currency().GetLevel() != level);
    ASSERT_NO_FATAL_FAILURE(Tap(panel->closeBtn.Get(), 0.5));
    EXPECT_EQ(Screen<DebugUI>(), nullptr);
    EXPECT_EQ(Unseen(kDebugLobbyScreens), std::vector<std::string>{});
#else
    EXPECT_FALSE(driver_->IsOpen("DebugUI"));
#endif
}

// Every button of the lobby's screens, pressed one at a time on the screen as the start screen opens it:
// each changes something the player sees (a screen opens or closes, a tip, a text, a mark). The start
// screen's mode buttons leave the lobby, and the other tests play them.
TEST_F(LobbyScreensThroughTheGameTest, EveryButtonOfTheLobbysScreensDoesSomething) {
    auto fromBar = [this](engine::ComponentRef<engine::Button> CommonCurrencyBar::*button, std::string_view name) {
        return [this, button, name]() -> UIBase* {
            if (UIBase* open = UIManager::Current().Get(name)) return open;
            CommonCurrencyBar* bar = Screen<StartUI>() ? Bar() : nullptr;
            if (!bar) return nullptr;
            Tap((bar->*button).Get(), 0.5);
            return UIManager::Current().Get(name);
        };
    };
    auto viaStart = [this](engine::ComponentRef<engine::Button> StartUI::*button, std::string_view name) {
        return [this, button, name]() -> UIBase* {
            if (UIBase* open = UIManager::Current().Get(name)) return open;
            auto* start = Screen<StartUI>();
            if (!start) return nullptr;
            Tap((start->*button).Get(), 0.5);
            return UIManager::Current().Get(name);
        };
    };
    std::vector<std::string> dead;
    auto sweep = [&](const std::function<UIBase*()>& open, const SkipButton& skip = {}) {
        for (std::string& name : SweepButtons(open, skip)) dead.push_back(std::move(name));
    };
    // The community link goes to the headless device's browser, which opens no page (the lobby test reads its
    // log line).
    sweep(viaStart(&StartUI::contactBtn, ContactUsUI::ClassName), [](UIBase& screen, const engine::Button& b) {
        return &b == static_cast<ContactUsUI&>(screen).fbGoBtn.Get();
    });
    sweep(fromBar(&CommonCurrencyBar::gameGuidBtn, GameGuideUI::ClassName));
    // The gift spot answers only its eleventh tap (the deck test takes the gift).
    sweep(fromBar(&CommonCurrencyBar::settingBtn, SettingUI::ClassName),
          [](UIBase& screen, const engine::Button& b) { return &b == static_cast<SettingUI&>(screen).giftSpot.Get(); });
    sweep(fromBar(&CommonCurrencyBar::cloudBtn, CloudSaveUI::ClassName));
    sweep(viaStart(&StartUI::talentsBtn, TalentMainUI::ClassName));
    sweep(viaStart(&StartUI::storeBtn, HomeShopUI::ClassName));
    sweep(viaStart(&StartUI::unitsBtn, RoleDeckUI::ClassName));
    // A chapter's card starts the run (the run test plays it).
    sweep(viaStart(&StartUI::exploreBtn, ChapterSelectUI::ClassName), [](UIBase&, const engine::Button& b) {
        return b.GetNode().GetComponentInParent<ChapterSelectItem>() != nullptr;
    });
    // The leaderboard button asks the local stand-in, which has no board to show: the tip says so. The
    // player's panel tells what the account level does.
    sweep([this]() -> UIBase* { return Screen<StartUI>(); },
          [](UIBase& screen, const engine::Button& b) {
              auto& start = static_cast<StartUI&>(screen);
              return &b == start.exploreBtn.Get() || &b == start.endlessBtn.Get();
          });
    EXPECT_EQ(dead, std::vector<std::string>{}) << "buttons whose press changes nothing the player sees";
}

// The talent tree's cells as the player sees them on a profile with points to spend: an open cell shows its
// level over the fill's background, a cell of a closed tier its lock and no background; a talent learnt to
// its top level takes the maximum colour and badge; the points that open the next tier put each of its cells'
// new mark in place of its level, and a tap on such a cell brings the level back.
TEST_F(LobbyScreensThroughTheGameTest, TheTalentTreesCellsShowTheirLockTopLevelAndNewMark) {
    for (int i = 0; i < 100 && Currency().GetTalentPoints() < 5; ++i) Currency().AddExp(500);
    ASSERT_GE(Currency().GetTalentPoints(), 5) << "the experience of a few runs gives the points";
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->talentsBtn.Get(), 0.5));
    auto* tree = Screen<TalentMainUI>();
    ASSERT_NE(tree, nullptr) << logs_.Errors();
    AdvanceSeconds(0.3);
    auto cell = [&](const std::string& id) -> TalentItem* {
        for (TalentItem* item : PlaythroughDriver::Shown<TalentItem>(&tree->GetNode())) {
            if (item->Record() && item->Record()->id == id) return item;
        }
        return nullptr;
    };
    TalentItem* interest = cell("Talent_Interest");  // the first tier, three levels
    TalentItem* attack = cell("Talent_Attack");      // the first tier, five levels
    TalentItem* armor = cell("Talent_Armor");        // the second tier, opened by five points spent
    ASSERT_TRUE(interest && attack && armor) << "the shipped tree's cells";
    ASSERT_TRUE(interest->Cfg() && interest->Cfg()->maxLevel == 3 && armor->Cfg() && armor->Cfg()->tier == 2);
    auto shown = [](const engine::NodeHandle& node) { return node.Get() && node->ActiveSelf(); };
    EXPECT_FALSE(interest->IsLocked());
    EXPECT_TRUE(shown(interest->levelProgressBottom));
    EXPECT_FALSE(shown(interest->lvMax));
    EXPECT_TRUE(interest->levelTxt->GetNode().ActiveSelf());
    EXPECT_EQ(interest->levelTxt->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(armor->IsLocked());
    EXPECT_FALSE(shown(armor->levelProgressBottom));

    // A tap on a cell opens its upgrade popup; each upgrade spends a point.
    auto learn = [&](TalentItem* item, int times) {
        ASSERT_NO_FATAL_FAILURE(Tap(item->GetNode().GetComponent<engine::Button>(), 0.5));
        auto* popup = Screen<TalentUpgradeUI>();
        ASSERT_NE(popup, nullptr) << logs_.Errors();
        for (int i = 0; i < times; ++i) ASSERT_NO_FATAL_FAILURE(Tap(popup->upgradeBtn.Get(), 0.3));
        ASSERT_NO_FATAL_FAILURE(TapBeside());
        ASSERT_EQ(Screen<TalentUpgradeUI>(), nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(learn(interest, 3));
    EXPECT_EQ(interest->levelTxt->GetText(), "3/3");
    EXPECT_EQ(interest->levelTxt->GetColor(), TalentItem::MaxLevelColor);
    EXPECT_EQ(TalentItem::MaxLevelColor, (engine::Color{138.0f / 255, 247.0f / 255, 56.0f / 255, 1}));
    EXPECT_TRUE(shown(interest->lvMax));
    EXPECT_FALSE(shown(armor->newMark));

    ASSERT_NO_FATAL_FAILURE(learn(attack, 2));
    EXPECT_EQ(attack->levelTxt->GetText(), "2/5");
    EXPECT_FALSE(shown(attack->lvMax));
    EXPECT_FALSE(armor->IsLocked()) << "five points spent open the second tier";
    EXPECT_TRUE(shown(armor->levelProgressBottom));
    EXPECT_TRUE(shown(armor->newMark));
    EXPECT_FALSE(armor->levelTxt->GetNode().ActiveSelf()) << "the new mark stands in place of the level";

    ASSERT_NO_FATAL_FAILURE(learn(armor, 0));
    EXPECT_FALSE(shown(armor->newMark));
    EXPECT_TRUE(armor->levelTxt->GetNode().ActiveSelf());
    EXPECT_EQ(armor->levelTxt->GetText(), "0/5");
}

// Units > a role > Details: the skill's tip opens beside the skill's icon and leaves the role's properties (its
// Critical and the others above the skill row) in sight.
TEST_F(LobbyScreensThroughTheGameTest, TheRoleDetailsSkillTipOpensBesideItsIconClearOfTheProperties) {
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->unitsBtn.Get(), 0.5));
    auto* units = Screen<RoleDeckUI>();
    ASSERT_NE(units, nullptr) << logs_.Errors();
    const auto cells = units->ShownRoleItems();
    ASSERT_FALSE(cells.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(cells.front()->iconBtn.Get(), 0.5));
    ASSERT_NO_FATAL_FAILURE(Tap(units->selectGroup->infoBtn.Get(), 0.5));
    auto* growth = Screen<RoleGrowthUI>();
    ASSERT_NE(growth, nullptr) << logs_.Errors();
    RoleDetailSkillItem* skill = growth->skillGroup->skillItem.Get();
    ASSERT_NE(skill, nullptr);
    ASSERT_TRUE(skill->GetNode().ActiveInHierarchy()) << "the role has a skill";
    driver_->Layout();
    driver_->Pointer().ClickOn(skill->GetNode());
    AdvanceSeconds(0.5);
    auto* tip = Screen<SkillDetailUI>();
    ASSERT_NE(tip, nullptr) << logs_.Errors();
    driver_->Layout();
    const engine::Node& box = tip->skillCanvasGroup->GetNode();
    const std::vector<engine::Rect> properties =
        LayoutCheck::TextBoxes(*growth->GetNode().Find("Frame/Properties"));
    ASSERT_FALSE(properties.empty());
    const std::vector<std::string> covered = LayoutCheck::Covering("skill tip", box, properties);
    EXPECT_TRUE(covered.empty()) << LayoutCheck::Listed(covered);
    // Beside its icon: the tip's box begins within a hand's width of the icon's edge.
    const auto rectOf = [](const engine::Node& node) {
        const auto c = engine::RectTransform::Of(&node)->GetWorldCorners();
        return engine::Rect{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::abs(c[2].x - c[0].x),
                            std::abs(c[2].y - c[0].y)};
    };
    const engine::Rect icon = rectOf(skill->GetNode()), drawn = rectOf(box);
    const float gapX = std::max({0.0f, drawn.x - (icon.x + icon.width), icon.x - (drawn.x + drawn.width)});
    const float gapY = std::max({0.0f, drawn.y - (icon.y + icon.height), icon.y - (drawn.y + drawn.height)});
    const float hand = 0.1f * engine::ScreenSize::Height();
    EXPECT_LE(gapX, hand) << "the tip opens away from its icon";
    EXPECT_LE(gapY, hand) << "the tip opens away from its icon";
}

// The player's upload refused for what stands at the local cloud's file (a folder, a link): the dialog says
// what it is and where, and that trying again will not help until it is gone, never "try again later".
TEST_F(LobbyScreensThroughTheGameTest, AnUploadBlockedAtTheCloudFileSaysWhatStandsThereNotTryLater) {
    const std::filesystem::path file = engine::Device::DataDirectory() / "cloud" / "player.data";
    const std::filesystem::path notes = engine::Device::DataDirectory() / "notes.txt";
    std::ofstream(notes) << "the player's notes";
    auto upload = [&]() -> std::string {
        auto* bar = Bar();
        if (!bar) return "no currency bar";
        Tap(bar->cloudBtn.Get(), 0.5);
        auto* cloud = Screen<CloudSaveUI>();
        if (!cloud) return "no cloud screen";
        Tap(cloud->saveBtn.Get(), 0.5);
        if (auto* signIn = Screen<CommonDialogUI>()) {
            Tap(signIn->onBtn.Get(), 0.5);
            Tap(cloud->saveBtn.Get(), 0.5);
        }
        if (cloud->ConfirmKind() != CloudConfirmKind::save) return "no confirm panel";
        AdvanceSeconds(3.2);
        Tap(cloud->yesBtn.Get(), 1.0);
        auto* told = Screen<CommonDialogUI>();
        const std::string text = told && told->contentTxt.Get() ? told->contentTxt->GetText() : "no dialog";
        if (told) Tap(told->onBtn.Get(), 0.5);
        if (auto* still = Screen<CloudSaveUI>()) Tap(still->closeBtn.Get(), 0.5);
        return text;
    };
    struct Case {
        const char* name;
        std::function<void()> lay;
        std::string_view key;
    };
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); },
         CloudSaveUI::kSaveBlockedByFolderKey},
        {"a link", [&] { std::filesystem::create_symlink(notes, file); }, CloudSaveUI::kSaveBlockedByLinkKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::remove_all(file);
        c.lay();
        const std::string told = upload();
        EXPECT_EQ(told, LocalizedText::Format(c.key, {file.string()})) << logs_.Errors();
        EXPECT_NE(told.find("will not help"), std::string::npos) << told;
        EXPECT_EQ(told.find("try again later"), std::string::npos) << told;
        std::filesystem::remove_all(file);
    }
    EXPECT_EQ(upload(), Localization::GetText("UI_CloudSaveSucc")) << logs_.Errors();
    std::ifstream kept(notes);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the player's notes");
    // Each text is there in the game's four languages, with its place for the path.
    for (const char* language : {"ChineseSimplified", "English", "Russian", "Vietnamese"}) {
        const Localization texts(language);
        for (const std::string_view key : {CloudSaveUI::kSaveBlockedByLinkKey, CloudSaveUI::kSaveBlockedByFolderKey,
                                           CloudSaveUI::kSaveBlockedByNotAFileKey}) {
            const std::string text = texts.Text(key);
            EXPECT_EQ(text.find(Localization::kMissingTextPrefix), std::string::npos) << language << " " << key;
            EXPECT_NE(text.find("{0}"), std::string::npos) << language << " " << key;
        }
    }
}

}  // namespace
}  // namespace quillfen::test
