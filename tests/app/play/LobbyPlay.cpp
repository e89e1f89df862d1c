/*
 * Plays the lobby the way a player would: each step taps buttons through the driver, lets the host
 * run for a moment, then compares the screen with what the lobby systems hold. PlayAll chains the
 * steps on one profile, and each step opens its screen from the start screen or its currency bar
 * and closes it at the end, so the next one finds its buttons. The steps change that profile:
 * talent points, gems, cards, role levels and decks carry over from one to the next. A failed
 * ASSERT leaves only the function it stands in, so nested calls are wrapped in
 * ASSERT_NO_FATAL_FAILURE to stop the caller too.
 */
#include "app/play/LobbyPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/player/TalentRecord.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/player/DeckRecord.h"
#include "config/RoleCfg.h"
#include "config/RoleUpgradeCfg.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/home/CloudSaveUI.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/RoleDeckCardItem.h"
#include "ui/roles/RoleDeckEditGroup.h"
#include "ui/roles/RoleDeckItem.h"
#include "ui/roles/RoleDeckRoleItem.h"
#include "ui/roles/RoleDeckSelectGroup.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/roles/RoleGrowthUI.h"
#include "ui/roles/RoleUpgradeUI.h"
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
#include "ui/widgets/SliderButton.h"

namespace quillfen::test {

namespace {

// Gives -1 when there is no currency system, so that a missing system differs from a profile with
// zero gems. The store step then finds no good to buy, because a price must be above zero and no
// more than this number.
int Gems() {
    const auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    return currency ? currency->GetGems() : -1;
}

// A role without a record counts as zero cards, so the gain from a pack can be measured even for a
// role the profile had no record of.
int CardsOf(const std::string& roleKey) {
    const auto* roles = LobbySystems::Get<RoleCollectionSystem>();
    const auto record = roles ? roles->GetRecord(roleKey) : nullptr;
    return record ? record->count : 0;
}

// Takes the first shown bar under the start screen, or null when there is none, so callers have to
// check the result before tapping its buttons.
CommonCurrencyBar* CurrencyBar(PlaythroughDriver& driver) {
    auto* start = driver.Screen<StartUI>();
    const auto bars = PlaythroughDriver::Shown<CommonCurrencyBar>(start ? &start->GetNode() : nullptr);
    return bars.empty() ? nullptr : bars.front();
}

// The text drawn whole, or its beginning where its box cuts it short (the deck editor's card names are cut to
// the box's width).
bool DrawnAtLeastInPart(const DrawnFrame& shown, const std::string& text) {
    if (shown.HasText(text)) return true;
    const std::string whole = DrawnFrame::Squeezed(text);
    return std::any_of(shown.texts.begin(), shown.texts.end(), [&](const std::string& drawn) {
        // Asking rfind to look at position 0 alone makes this a starts-with test. For a whole text
        // "Gladiator", a drawn "Glad" passes, "diator" fails because it is not the beginning, and
        // "Gl" fails because fewer than three characters would match too many other texts.
        return drawn.size() >= 3 && whole.rfind(drawn, 0) == 0;
    });
}

}  // namespace

// Returns the offending texts instead of a yes or no, so a comparison with an empty list prints
// the node and the words at fault.
std::vector<std::string> LobbyPlay::UnfilledTexts(engine::Node* root) {
    std::vector<std::string> found;
    for (const engine::Text* text : PlaythroughDriver::Shown<engine::Text>(root)) {
        const std::string& shown = text->GetText();
        // A text counts as unfilled when it is empty or contains "UI_" anywhere: a node named
        // Title that shows "UI_Start" is listed as "Title [UI_Start]". A lone blank is not empty
        // and passes here.
        if (shown.empty() || shown.find("UI_") != std::string::npos) {
            found.push_back(text->GetNode().Name() + " [" + shown + "]");
        }
    }
    return found;
}

// Runs the game frame by frame until the condition holds or the game time is used up. The template
// is defined in this source file, so only code here can instantiate it with its own lambdas.
template <class Pred>
bool LobbyPlay::WaitFor(Pred pred, double seconds) {
    const double frame = host_.WaitFrameSeconds();
    // The condition is tested before each frame, so one that already holds costs no game time. The
    // frame length must be above zero, or the time would not advance towards the limit.
    for (double t = 0; t < seconds; t += frame) {
        if (pred()) return true;
        host_.AdvanceFrame(frame);
    }
    // One more test after the loop catches a condition that the last frame brought about. With
    // frames of 0.5 and a limit of 5.0, that is ten tests inside the loop and an eleventh here.
    return pred();
}

// Checks a screen twice: first the texts its nodes hold, then whether those texts were really
// drawn in the frame. The sprite number is a lower bound, so extra pictures do no harm.
void LobbyPlay::CheckScreen(engine::Node* root, const std::string& name, std::size_t leastSprites) {
    ASSERT_NE(root, nullptr) << name;
    // Laid out before anything is measured, since the text centres and clip rectangles read below
    // depend on where the nodes stand.
    driver_.Layout();
    EXPECT_EQ(UnfilledTexts(root), std::vector<std::string>{}) << name;
    // The host may give no frame to look at. In that case the drawn texts and sprites go
    // unchecked, and only the unfilled texts can fail the screen.
    if (const auto shown = host_.Look(name)) {
        for (const engine::Text* text : PlaythroughDriver::Shown<engine::Text>(root)) {
            // A line with no glyph of its own (a lone blank) draws nothing to see.
            if (text->GetText().find_first_not_of(" \n") == std::string::npos) continue;
            // A line scrolled out of its list's view is not drawn.
            const engine::Vector2 at = PointerDriver::CenterOf(text->GetNode());
            const auto clip = engine::Graphic::ClipRectAt(text->GetNode());
            // Only the centre of the text decides. A line half cut by the edge of its list must
            // still be drawn as long as its centre is inside, and a text without a clip rectangle
            // is always checked.
            if (clip && !clip->Contains(at)) continue;
            EXPECT_TRUE(DrawnAtLeastInPart(*shown, text->GetText()))
                << name << ": " << text->GetNode().Name() << " [" << text->GetText() << "]";
        }
        EXPECT_GE(shown->sprites.size(), leastSprites) << name;
    }
}

// Clicks a fixed point near the corner of the screen instead of a node, to dismiss a popup that
// has no button tapped for it. The caller checks that the popup really went.
void LobbyPlay::TapBeside() {
    driver_.Layout();
    driver_.Pointer().Click({4.0f, 4.0f});
    host_.AdvanceSeconds(0.5);
}

// The talent tree: the first open talent short of its top level learnt with one of the profile's points; the
// cell, the popup and the points line show it, and the profile holds it.
void LobbyPlay::LearnTalent() {
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_NE(currency, nullptr);
    // Read before anything is spent, because the later checks expect exactly one point less than
    // this number.
    const int points = currency->GetTalentPoints();
    ASSERT_GT(points, 0) << "the profile has no talent point to spend";
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(driver_.Screen<StartUI>()->talentsBtn.Get(), 0.5));
    auto* tree = driver_.Screen<TalentMainUI>();
    ASSERT_NE(tree, nullptr) << host_.Errors();
    host_.AdvanceSeconds(0.3);  // the connectors come on the next frame
    EXPECT_EQ(tree->availableText->GetText(), std::to_string(points));
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&tree->GetNode(), "talents", 3));
    TalentItem* cell = nullptr;
    for (TalentItem* item : PlaythroughDriver::Shown<TalentItem>(&tree->GetNode())) {
        // Only an unlocked talent at level 0 will do, because the checks below expect level 1
        // after a single tap. A talent already at level 1 would end at 2 and fail them.
        if (item->Record() && !item->IsLocked() && item->Record()->level == 0) {
            cell = item;
            break;
        }
    }
    ASSERT_NE(cell, nullptr) << "no open talent to learn";
    // Kept across the upgrade so that the level is read from the profile's record and not only
    // from the texts on screen.
    const auto record = cell->Record();
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cell->GetNode(), 0.5));
    auto* popup = driver_.Screen<TalentUpgradeUI>();
    ASSERT_NE(popup, nullptr) << host_.Errors();
    const std::string before = popup->levelText->GetText();
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&popup->GetNode(), "talent-upgrade", 2));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(popup->upgradeBtn.Get(), 0.5));
    EXPECT_EQ(record->level, 1) << host_.Errors();
    EXPECT_EQ(currency->GetTalentPoints(), points - 1);
    EXPECT_NE(popup->levelText->GetText(), before);
    // The first two characters must be the level and the slash. "1/3" passes, while "10/15" gives
    // "10" and fails, so a longer number starting with 1 is not mistaken for level 1.
    EXPECT_EQ(popup->levelText->GetText().substr(0, 2), "1/") << popup->levelText->GetText();
    ASSERT_NO_FATAL_FAILURE(TapBeside());
    EXPECT_FALSE(driver_.IsOpen(TalentUpgradeUI::ClassName));
    // Read once the popup is gone, to show that the tree beneath has followed the change without
    // being opened again.
    EXPECT_EQ(tree->availableText->GetText(), std::to_string(points - 1));
    EXPECT_EQ(cell->levelTxt->GetText().substr(0, 2), "1/") << cell->levelTxt->GetText();
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(tree->returnBtn.Get(), 0.5));
    EXPECT_FALSE(driver_.IsOpen(TalentMainUI::ClassName));
}

// The store: the cheapest card pack, paid with gems, then opened from the start screen's new-pack button; the
// cards the pack keeps join the collection.
void LobbyPlay::BuyAndOpenPack() {
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(driver_.Screen<StartUI>()->storeBtn.Get(), 0.5));
    auto* shop = driver_.Screen<HomeShopUI>();
    ASSERT_NE(shop, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&shop->GetNode(), "store", 4));
    // The purse before the purchase, used both to choose a good the profile can pay for and to
    // check afterwards that exactly the price was taken.
    const int gems = Gems();
    HomeShopItem* good = nullptr;
    int price = 0;
    for (HomeShopItem* item : PlaythroughDriver::Shown<HomeShopItem>(&shop->GetNode())) {
        // atoi gives 0 for a label that does not start with a number, so goods marked with words
        // drop out below.
        const int asked = std::atoi(item->priceTxt->GetText().c_str());
        // Keeps the cheapest good within the purse, and the first of two at the same price. With
        // 100 gems and prices 120, 80 and 50 in that order, 120 is passed over, 80 is taken, and
        // 50 then replaces it.
        if (asked > 0 && asked <= gems && (!good || asked < price)) {
            good = item;
            price = asked;
        }
    }
    ASSERT_NE(good, nullptr) << "no good the " << gems << " gems pay";
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(good->itemBtn.Get(), 0.5));
    auto* confirm = driver_.Screen<HomeShopConfirmUI>();
    ASSERT_NE(confirm, nullptr) << host_.Errors();
    EXPECT_EQ(confirm->priceTxt->GetText(), good->priceTxt->GetText());
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&confirm->GetNode(), "store-confirm", 2));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(confirm->confirmBtn.Get(), 0.5));
    EXPECT_EQ(Gems(), gems - price) << host_.Errors();
    // A bought pack opens at once; else the start screen's new-pack button opens it.
    if (!driver_.Screen<CardUnpackUI>()) {
        // The shop may have closed itself after the purchase, so its close button is tapped only
        // while the screen is still open.
        if (driver_.Screen<HomeShopUI>()) {
            ASSERT_NO_FATAL_FAILURE(driver_.Tap(shop->closeBtn.Get(), 0.5));
        }
        auto* start = driver_.Screen<StartUI>();
        ASSERT_NE(start, nullptr);
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(start->newPackBtn.Get(), 0.5));
    }
    auto* unpack = driver_.Screen<CardUnpackUI>();
    ASSERT_NE(unpack, nullptr) << host_.Errors();
    // The confirm button becoming usable is taken as the sign that the cards are dealt. Counting
    // them earlier could find only part of the pack.
    ASSERT_TRUE(WaitFor([&] { return unpack->confirmBtn->Interactable(); }, 10.0)) << "the cards were never dealt";
    host_.AdvanceSeconds(0.5);
    ASSERT_GT(unpack->DealtCount(), 0);
    // A small pack can hold fewer cards than may be kept: 5 dealt with 3 to keep gives 3 picks,
    // while 2 dealt with 3 to keep gives 2.
    const int keep = std::min(unpack->DealtCount(), unpack->KeepCount());
    std::vector<std::string> kept;
    for (ShopCardItem* card : unpack->CardItems()) {
        if (static_cast<int>(kept.size()) >= keep) break;
        // Skips empty slots, cards without a role, and cards that do not lie in the pack's own
        // group, so that a tap picks a new card and does not touch one lying elsewhere.
        if (!card || !card->GetRoleCfg() || card->Group() != unpack->packGroup.Get()) continue;
        // The role is noted before the tap, and a role picked twice is noted twice, which the
        // count of gains below relies on.
        kept.push_back(card->GetRoleCfg()->className.str());
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(card->itemBtn.Get(), 0.4));
    }
    ASSERT_EQ(static_cast<int>(kept.size()), keep);
    EXPECT_EQ(unpack->keepGroup->Count(), keep);
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&unpack->GetNode(), "card-pack", 3));
    std::map<std::string, int> before;
    // Counted after the picks and before the confirm, so the difference is what confirming the
    // pack adds.
    for (const std::string& role : kept) before[role] = CardsOf(role);
    std::map<std::string, int> gained;
    // Picks are summed by role because a pack may hold the same role more than once. Keeping
    // Archer, Archer and Gladiator gives 2 and 1, and Archer must then grow by 2 in a single
    // check.
    for (const std::string& role : kept) ++gained[role];
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(unpack->confirmBtn.Get(), 1.0));
    for (const auto& [role, count] : gained) {
        EXPECT_EQ(CardsOf(role), before[role] + count) << role;
    }
    // The unpack screen may take a while to close after the confirm, and the start screen is
    // needed next, so this waits for it instead of trusting a fixed pause.
    ASSERT_TRUE(WaitFor([&] { return !driver_.IsOpen(CardUnpackUI::ClassName); }, 5.0)) << "the last pack stays open";
    if (auto* still = driver_.Screen<HomeShopUI>()) {
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(still->closeBtn.Get(), 0.5));
    }
    ASSERT_NE(driver_.Screen<StartUI>(), nullptr);
    // The bar is optional here: when one is shown, its gem text must match the profile after the
    // purchase.
    if (auto* bar = CurrencyBar(driver_)) {
        EXPECT_EQ(bar->gemCountTxt->GetText(), std::to_string(Gems()));
    }
}

// The settings from the currency bar: the music switch flipped, the screen closed and opened again, the switch
// as it was left; then flipped back.
void LobbyPlay::FlipSetting() {
    CommonCurrencyBar* bar = CurrencyBar(driver_);
    ASSERT_NE(bar, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(bar->settingBtn.Get(), 0.5));
    auto* settings = driver_.Screen<SettingUI>();
    ASSERT_NE(settings, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&settings->GetNode(), "settings", 3));
    // The starting position is remembered, not assumed, so the step works whether the profile has
    // music on or off.
    const bool was = settings->musicSliderButton->IsOn();
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(settings->musicSliderButton->GetNode(), 0.6));
    EXPECT_EQ(settings->musicSliderButton->IsOn(), !was);
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(settings->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_.IsOpen(SettingUI::ClassName));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(bar->settingBtn.Get(), 0.5));
    // Fetched again after reopening, because the pointer from before the close need not be the
    // screen that is open now.
    settings = driver_.Screen<SettingUI>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->musicSliderButton->IsOn(), !was) << "the switch was not kept";
    host_.Look("settings-kept");
    // Puts the switch back, so the profile leaves this step with the setting it came with.
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(settings->musicSliderButton->GetNode(), 0.6));
    EXPECT_EQ(settings->musicSliderButton->IsOn(), was);
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(settings->closeBtn.Get(), 0.5));
}

// The cloud save from the currency bar: a backup through the local stand-in (its confirm unlocks after its
// countdown), then a restore asked for and cancelled: its confirm shows the backup's save time.
void LobbyPlay::BackUpToCloud() {
    CommonCurrencyBar* bar = CurrencyBar(driver_);
    ASSERT_NE(bar, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(bar->cloudBtn.Get(), 0.5));
    auto* cloud = driver_.Screen<CloudSaveUI>();
    ASSERT_NE(cloud, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&cloud->GetNode(), "cloud-save", 2));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cloud->saveBtn.Get(), 0.5));
    // The local stand-in asks to sign in first.
    if (auto* signIn = driver_.Screen<CommonDialogUI>()) {
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(signIn->onBtn.Get(), 0.5));
        // The first tap on save led only to the sign-in question, so save has to be tapped again
        // once that is answered.
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(cloud->saveBtn.Get(), 0.5));
    }
    // Makes sure the open question is the one about saving before yes is tapped, since the same
    // screen also asks about restoring.
    ASSERT_EQ(cloud->ConfirmKind(), CloudConfirmKind::save) << host_.Errors();
    ASSERT_TRUE(WaitFor([&] { return cloud->yesBtn->Interactable(); }, 5.0)) << "the confirm never unlocked";
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cloud->yesBtn.Get(), 0.5));
    // The result arrives as a dialog at some later frame, so it is waited for before it is read.
    ASSERT_TRUE(WaitFor([&] { return driver_.Screen<CommonDialogUI>() != nullptr; }, 5.0)) << host_.Errors();
    auto* told = driver_.Screen<CommonDialogUI>();
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&told->GetNode(), "cloud-saved", 1));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(told->onBtn.Get(), 0.5));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cloud->readBtn.Get(), 0.5));
    ASSERT_TRUE(WaitFor([&] { return cloud->ConfirmKind() == CloudConfirmKind::read; }, 5.0)) << host_.Errors();
    // Has to hold before the next lines, which dereference the optional record.
    ASSERT_TRUE(cloud->CloudRecord().has_value());
    EXPECT_EQ(cloud->cloudDataSaveTime->GetText(), CloudSaveUI::SaveTimeLine(*cloud->CloudRecord()));
    // The line above compares two texts made from the same record and would also match for a time
    // of zero, so the time itself is checked here.
    EXPECT_NE(cloud->CloudRecord()->saveTime, 0);
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&cloud->GetNode(), "cloud-restore-confirm", 2));
    // Cancelled on purpose: the restore is only looked at, and the profile goes on as it is.
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cloud->cancelBtn.Get(), 0.5));
    EXPECT_EQ(cloud->ConfirmKind(), CloudConfirmKind::none);
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cloud->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_.IsOpen(CloudSaveUI::ClassName));
}

// The units screen: a role the profile can raise, its panel, its info button opening the role growth screen, then
// its upgrade popup raising it one level for gems.
void LobbyPlay::LookAtRoleGrowth(bool mustRaise) {
    // With mustRaise set, a profile that can raise no role fails the step. Without it, the first
    // card's panel and growth screen are still checked and the upgrade is left out.
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(driver_.Screen<StartUI>()->unitsBtn.Get(), 0.5));
    auto* units = driver_.Screen<RoleDeckUI>();
    ASSERT_NE(units, nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&units->GetNode(), "units", 5));
    const auto cells = units->ShownRoleItems();
    ASSERT_FALSE(cells.empty());
    // A role the profile can raise now (in the playthrough, the card pack bought above brought its cards), else
    // the first one.
    auto* roles = LobbySystems::Get<RoleCollectionSystem>();
    auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
    ASSERT_NE(roles, nullptr);
    ASSERT_NE(currency, nullptr);
    RoleDeckRoleItem* raisable = nullptr;
    for (RoleDeckRoleItem* item : cells) {
        const RoleUpgradeCfg* up = item->GetUpgradeCfg();
        // The cell may show a role without upgrade data or one the profile does not own; neither
        // can be raised.
        if (!up || !roles->HasRole(up->id)) continue;
        const auto record = roles->GetRecord(up->id);
        // Tested before the card count and the cost are looked up, since both are asked for the
        // record's current level.
        if (!record || roles->IsLevelOutOfRange(up->id, record->level)) continue;
        // Cards and gems must both suffice. If the level asks for 5 cards, a role with 5 goes on
        // to the gem test, while one with 4 is passed over however many gems there are.
        if (record->count >= roles->GetUpgradeCardCount(up->id, record->level) &&
            currency->HasEnoughGems(roles->GetUpgradeCost(up->id, record->level))) {
            raisable = item;
            break;
        }
    }
    if (mustRaise) {
        ASSERT_NE(raisable, nullptr) << "no role the profile can raise";
    }
    RoleDeckRoleItem* cell = raisable ? raisable : cells.front();
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(cell->iconBtn.Get(), 0.5));
    RoleDeckSelectGroup* panel = units->selectGroup.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetNode().ActiveInHierarchy());
    // Ties the panel to the card just tapped, so the checks that follow cannot pass on a panel
    // left showing another role.
    ASSERT_EQ(panel->GetRoleCfg(), cell->GetRoleCfg());
    EXPECT_EQ(UnfilledTexts(&panel->GetNode()), std::vector<std::string>{});
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(panel->infoBtn.Get(), 0.5));
    auto* growth = driver_.Screen<RoleGrowthUI>();
    ASSERT_NE(growth, nullptr) << host_.Errors();
    EXPECT_EQ(growth->Role(), cell->GetRoleCfg());
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&growth->GetNode(), "role-growth", 3));
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(growth->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_.IsOpen(RoleGrowthUI::ClassName));
    // The panel offers the upgrade; the popup shows the step and the price, and its button raises the role.
    EXPECT_EQ(panel->UpgradeShown(), raisable != nullptr);
    if (raisable) {
        const std::string key = cell->GetUpgradeCfg()->id;
        const auto record = roles->GetRecord(key);
        ASSERT_NE(record, nullptr);
        // Level, gems and price are copied as numbers before the tap, because the upgrade changes
        // them. From level 1 with 500 gems and a price of 100, the popup must read LV.1 and LV.2,
        // and afterwards the profile must hold level 2 and 400 gems.
        const std::int32_t level = record->level;
        const std::int32_t gems = currency->GetGems();
        const std::int32_t price = roles->GetUpgradeCost(key, level);
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(panel->upgradeBtn.Get(), 0.5));
        auto* popup = driver_.Screen<RoleUpgradeUI>();
        ASSERT_NE(popup, nullptr) << host_.Errors();
        ASSERT_NO_FATAL_FAILURE(CheckScreen(&popup->GetNode(), "role-upgrade", 2));
        ASSERT_NE(popup->fromLevelTxt.Get(), nullptr);
        ASSERT_NE(popup->toLevelTxt.Get(), nullptr);
        ASSERT_NE(popup->priceTxt.Get(), nullptr);
        EXPECT_EQ(popup->fromLevelTxt.Get()->GetText(), "LV." + std::to_string(level));
        EXPECT_EQ(popup->toLevelTxt.Get()->GetText(), "LV." + std::to_string(level + 1));
        EXPECT_EQ(popup->priceTxt.Get()->GetText(), std::to_string(price));
        EXPECT_FALSE(popup->LineProperties().empty());
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(popup->upgradeBtn.Get(), 0.5));
        // The popup closing is part of the result: if it is still open after the tap, the host's
        // errors are printed with the failure.
        EXPECT_FALSE(driver_.IsOpen(RoleUpgradeUI::ClassName)) << host_.Errors();
        EXPECT_EQ(roles->GetRecord(key)->level, level + 1);
        EXPECT_EQ(currency->GetGems(), gems - price);
    }
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(units->closeBtn.Get(), 0.5));
}

// The units screen's deck panel: the first deck opened for editing, a role taken out (of a cost that the deck
// holds more of than it must), the deck saved; the profile holds the smaller deck.
void LobbyPlay::EditDeck() {
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(driver_.Screen<StartUI>()->unitsBtn.Get(), 0.5));
    auto* units = driver_.Screen<RoleDeckUI>();
    ASSERT_NE(units, nullptr) << host_.Errors();
    RoleDeckEditGroup* editor = units->deckEditGroup.Get();
    ASSERT_NE(editor, nullptr);
    auto* decks = LobbySystems::Get<DeckSystem>();
    ASSERT_NE(decks, nullptr);
    const auto entries = PlaythroughDriver::Shown<RoleDeckItem>(&editor->GetNode());
    ASSERT_FALSE(entries.empty());
    RoleDeckItem* entry = entries.front();
    const auto deck = decks->FindDeck(entry->ID());
    ASSERT_NE(deck, nullptr);
    // A copy of the ids, so that the sizes compared below still mean the deck as it was before the
    // edit.
    const std::vector<std::string> before = deck->ids;
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(entry->clickBtn.Get(), 0.5));
    ASSERT_TRUE(editor->IsDeckEdit()) << host_.Errors();
    const auto cards = PlaythroughDriver::Shown<RoleDeckCardItem>(&editor->GetNode());
    // The editor must show one card for every id in the deck, or removing one could not be judged
    // by the count.
    ASSERT_EQ(cards.size(), before.size());
    ASSERT_NO_FATAL_FAILURE(CheckScreen(&units->GetNode(), "deck-edit", 5));
    // A role taken out of a cost tier that holds more than the least a deck must.
    RoleDeckCardItem* out = nullptr;
    for (RoleDeckCardItem* card : cards) {
        // A card without a config, or one whose id belongs to no tier, gives no value and is
        // passed over.
        const auto tier = card->Config() ? DeckSystem::TierOf(card->Config()->id) : std::nullopt;
        if (!tier) continue;
        // Tiers count from 1 and the arrays from 0, so tier 3 is read at index 2.
        const std::size_t at = static_cast<std::size_t>(*tier - 1);
        // Strictly more than required, so the deck still meets its minimum after losing one card.
        // A tier that holds 3 and needs 2 may give one up; a tier that holds 2 and needs 2 may
        // not.
        if (decks->GetTierCounts()[at] > decks->GetRequiredTierCounts()[at]) {
            out = card;
            break;
        }
    }
    ASSERT_NE(out, nullptr) << "no tier holds more than the least";
    // Copied now, because the tap takes this card out of the editor and the id is still needed for
    // the checks after it.
    const std::string outId = out->Config()->id;
    RoleDeckRoleItem* cell = nullptr;
    for (RoleDeckRoleItem* item : units->ShownRoleItems()) {
        // The role's cell in the list is found before the removal, so the same cell can be seen
        // changing from in the deck to out of it.
        if (item->DeckId() == outId) cell = item;
    }
    ASSERT_NE(cell, nullptr) << outId;
    EXPECT_TRUE(cell->InDeck());
    const std::string countBefore = editor->deckCardNum->GetText();
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(out->clickBtn.Get(), 0.5));
    EXPECT_FALSE(decks->ContainsRole(outId));
    EXPECT_FALSE(cell->InDeck()) << "the role's cell still shows it in the deck";
    EXPECT_NE(editor->deckCardNum->GetText(), countBefore);
    EXPECT_EQ(PlaythroughDriver::Shown<RoleDeckCardItem>(&editor->GetNode()).size(), before.size() - 1);
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(editor->saveDeckBtn.Get(), 0.5));
    // Saving may bring up a dialog; when it does, it is confirmed so that it does not stand in
    // front of the next taps.
    if (auto* dialog = driver_.Screen<CommonDialogUI>()) {
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(dialog->onBtn.Get(), 0.5));
    }
    // Looked up again by its id, so the check reads the deck the system holds after the save and
    // not the pointer taken before the edit.
    const auto saved = decks->FindDeck(entry->ID());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(std::count(saved->ids.begin(), saved->ids.end(), outId), 0) << host_.Errors();
    EXPECT_EQ(saved->ids.size(), before.size() - 1);
    // The editor may still be in edit mode after the save, and is then left through its own return
    // button before the screen is closed.
    if (editor->IsDeckEdit()) {
        ASSERT_NO_FATAL_FAILURE(driver_.Tap(editor->deckReturnBtn.Get(), 0.5));
    }
    ASSERT_NO_FATAL_FAILURE(driver_.Tap(units->closeBtn.Get(), 0.5));
    EXPECT_FALSE(driver_.IsOpen(RoleDeckUI::ClassName));
}

// Buying the pack comes before the role growth step, which is called with true and so fails unless
// some role has the cards and gems for a level. A fatal failure ends the run at once, since a
// screen left open would hide the buttons the next step taps, while a failed EXPECT lets the run
// go on.
void LobbyPlay::PlayAll() {
    ASSERT_NE(driver_.Screen<StartUI>(), nullptr) << host_.Errors();
    ASSERT_NO_FATAL_FAILURE(LearnTalent());
    ASSERT_NO_FATAL_FAILURE(BuyAndOpenPack());
    ASSERT_NO_FATAL_FAILURE(FlipSetting());
    ASSERT_NO_FATAL_FAILURE(BackUpToCloud());
    ASSERT_NO_FATAL_FAILURE(LookAtRoleGrowth(true));
    ASSERT_NO_FATAL_FAILURE(EditDeck());
    // The run must end where it began, which shows that the last step also found its way back.
    ASSERT_NE(driver_.Screen<StartUI>(), nullptr) << host_.Errors();
}

}  // namespace quillfen::test
