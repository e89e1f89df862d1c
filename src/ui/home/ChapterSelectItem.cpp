/*
 * Fills one chapter entry from its config row and the player's progress, and starts the chapter on
 * a click. Setup reads the state once and picks what is shown: stars, the new mark or the lock.
 * The click handler relies on that stored state, so a change in progress shows only after another
 * Setup. A click on an open chapter goes either straight to LaunchChapter or through the deck
 * selection, which calls it back.
 */
#include "ui/home/ChapterSelectItem.h"

#include "assets/AtlasCache.h"
#include "config/ChapterCfg.h"
#include "config/ChapterInfoCfg.h"
#include "core/BuildFlags.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeServices.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/home/HomeText.h"
#include "ui/shop/CloneRefs.h"

namespace quillfen {
namespace {

void Show(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void ChapterSelectItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("titleGroup", titleGroup);
    r.Bind("nameTxt", nameTxt);
    r.Bind("itemBtn", itemBtn);
    r.Bind("iconImg", iconImg);
    r.Bind("starGroup", starGroup);
    r.BindList("starItems", starItems);
    r.Bind("newTxt", newTxt);
    r.Bind("lockedGroup", lockedGroup);
    r.Bind("unlockTxt", unlockTxt);
}

// Copies only the bound references. The chapter, its state and the button handlers stay behind, so
// each copy needs its own Setup before it reacts to clicks.
std::shared_ptr<engine::Component> ChapterSelectItem::Clone() const {
    auto copy = std::make_shared<ChapterSelectItem>();
    copy->titleGroup = titleGroup;
    copy->nameTxt = nameTxt;
    copy->itemBtn = itemBtn;
    copy->iconImg = iconImg;
    copy->starGroup = starGroup;
    copy->starItems = starItems;
    copy->newTxt = newTxt;
    copy->lockedGroup = lockedGroup;
    copy->unlockTxt = unlockTxt;
    return copy;
}

// After Clone the references still point at the source's objects; each is redirected here through
// the map, star list included. A newly bound reference has to be added in BindReferences, Clone
// and here.
void ChapterSelectItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(titleGroup, map);
    engine::FollowClone(nameTxt, map);
    engine::FollowClone(itemBtn, map);
    engine::FollowClone(iconImg, map);
    engine::FollowClone(starGroup, map);
    for (auto& star : starItems) engine::FollowClone(star, map);
    engine::FollowClone(newTxt, map);
    engine::FollowClone(lockedGroup, map);
    engine::FollowClone(unlockTxt, map);
}

// Keeps a pointer to the chapter, not a copy, so the row must outlive the item's use of it.
// Without an info row the item still works, with an unlock level of 0.
void ChapterSelectItem::Setup(const ChapterCfg& chapter) {
    chapter_ = &chapter;
    info_ = ConfigTables::Get<ChapterInfoCfg>(chapter.id);
    if (!info_) engine::Log::Error(HomeServices::kChannel, "chapter " + chapter.id + " has no ChapterInfoCfg row");
    const auto* progress = LobbySystems::Get<ChapterProgressSystem>();
    state_ = progress ? progress->GetState(chapter.id) : ChapterState::Locked;
    if (engine::Text* t = nameTxt.Get()) t->SetText(Localization::GetText(chapter.name));
    if (engine::Image* icon = iconImg.Get()) {
        icon->SetSprite(AtlasCache::GetSprite(chapter.image) ? engine::SpriteRef::FromPath(chapter.image)
                                                             : engine::SpriteRef{});
    }
    // Clearing first keeps a repeated Setup from stacking click handlers.
    buttons_.Clear();
    buttons_.Click(itemBtn.Get(), [this] { OnClickItem(); });
    // Back to a neutral look first, since an earlier Setup may have left another state's parts
    // visible.
    Show(starGroup.Get(), false);
    if (engine::Text* t = newTxt.Get()) Show(&t->GetNode(), false);
    Show(lockedGroup.Get(), false);
    Show(titleGroup.Get(), true);
    if (engine::Text* t = unlockTxt.Get()) Show(&t->GetNode(), false);

    const int value = static_cast<int>(state_);
    // The range test and the subtraction below need the finished states to be consecutive and in
    // star order. FinishedWith2Star then gives 2, which shows the stars at index 0 and 1 and hides
    // the rest.
    if (state_ >= ChapterState::FinishedWith0Star && state_ <= ChapterState::FinishedWith3Star) {
        Show(starGroup.Get(), true);
        const int stars = value - static_cast<int>(ChapterState::FinishedWith0Star);
        for (std::size_t i = 0; i < starItems.size(); ++i) {
            if (engine::Image* star = starItems[i].Get()) Show(&star->GetNode(), static_cast<int>(i) < stars);
        }
    } else if (state_ == ChapterState::New) {
        if (engine::Text* t = newTxt.Get()) Show(&t->GetNode(), true);
    } else if (state_ == ChapterState::Locked) {
        const auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
        const int unlock = info_ ? info_->unlockLevel : 0;
        // The level text appears only while the level is what is missing: at level 5 with an
        // unlock level of 8 it names 8, at level 8 only the lock shows.
        if (engine::Text* t = unlockTxt.Get(); t && currency && currency->GetLevel() < unlock) {
            t->SetText(HomeText::WithNumber(Localization::GetText("UI_UnlockLevel"), unlock));
            Show(&t->GetNode(), true);
        }
        Show(titleGroup.Get(), false);
        Show(lockedGroup.Get(), true);
    }
}

void ChapterSelectItem::OnClickItem() {
    if (!chapter_) return;
    // In a development build a locked chapter passes this test and can be started.
    if (state_ == ChapterState::Locked && !kDevelopmentBuild) {
        // A chapter opens at its account level after the one before it: the tip names what is still missing.
        const auto* currency = LobbySystems::GetSystem<PlayerCurrencySystem>();
        const int unlock = info_ ? info_->unlockLevel : 0;
        UIManager::ShowTip(currency && currency->GetLevel() < unlock
                               ? HomeText::WithNumber(Localization::GetText("UI_UnlockInfo_Level"), unlock)
                               : Localization::GetText("UI_UnlockInfo"));
        return;
    }
    auto* decks = LobbySystems::GetSystem<DeckSystem>();
    // With exactly one deck there is nothing to choose. No deck system, no decks or several decks
    // all lead to the selection screen, whose callback captures this item, so the item must still
    // exist when it runs.
    if (!decks || decks->GetDecks().size() != 1) {
        if (auto* deckSelect = UIManager::Open<DeckSelectUI>()) deckSelect->Setup([this] { LaunchChapter(); }, GameMode::Explore);
        return;
    }
    // The deck has to be selected for Explore before the launch.
    decks->SelectDeck(decks->GetDecks().front()->deckId, GameMode::Explore);
    LaunchChapter();
}

void ChapterSelectItem::LaunchChapter() {
    if (!chapter_) return;
    const ChapterCfg& chapter = *chapter_;
    // The start comes before the two closes, which use no member, so the item is no longer needed
    // once they begin.
    if (HomeServices* home = HomeServices::InLobby("startExplore")) home->StartExplore(chapter);
    UIManager::Current().Close("ChapterSelectUI");
    UIManager::Current().Close("StartUI");
}

}  // namespace quillfen
