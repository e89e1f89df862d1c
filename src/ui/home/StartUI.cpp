/*
 * Sets up the lobby's home screen: its buttons, the saved run lines on the two mode cards, the ad
 * group and the newest pack button. Opening creates a shared flag that the delayed checks hold
 * weakly; closing or destroying the screen clears it, so a late check does nothing. Saved runs are
 * loaded afresh both for display and at the tap, and the start handlers choose the deck before
 * they start a run. The guide offer and the review request wait their turn for the common dialog
 * and keep their progress in the settings store, so they are not repeated at each opening.
 */
#include "ui/home/StartUI.h"

#include <string>

#include "assets/AudioManager.h"
#include "battle/world/BattleData.h"
#include "config/ChapterCfg.h"
#include "core/ConfigTables.h"
#include "core/DelayedCallScheduler.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "run/modes/EndlessData.h"
#include "run/modes/ExploreData.h"
#include "run/modes/ModeSaves.h"
#include "services/AdService.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/GameGuideUI.h"
#include "ui/home/HomeServices.h"
#include "ui/home/HomeText.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/home/SaveTroubleNotice.h"

namespace quillfen {
namespace {

constexpr std::string_view kOpenSound = "UI_CommonOpen";

engine::SettingsStore& Settings() {
    return engine::Engine::Current().Settings();
}

// True for an empty text as well as for one of blanks only: "" and " \t" are blank, " a" is not.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// The guide offer's answer; it may come after the start screen has closed, so it keeps nothing of it.
void GuideAnswered(bool accepted) {
    // Written before the answer is looked at, so accepting, declining and closing the dialog all
    // end the offer for later openings.
    Settings().SetInt(StartUI::kGuideShownKey, 1);
    if (!accepted) {
        EventCenter::Instance().Publish(StartUI::kGuideDeclinedEvent);
        return;
    }
    if (GameGuideUI* guide = UIManager::Open<GameGuideUI>()) guide->OpenByNewUser = true;
}

// Shared by the three ways into an Endless run. The deck must be selected before this call;
// without a home service it does nothing.
void StartEndless() {
    if (HomeServices* home = HomeServices::InLobby("startEndless")) home->StartEndless();
}

}  // namespace

void StartUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("contactBtn", contactBtn);
    r.Bind("newPackBtn", newPackBtn);
    r.Bind("adGroup", adGroup);
    r.Bind("rankBtn", rankBtn);
    r.Bind("adBtn", adBtn);
    r.Bind("playerBtn", playerBtn);
    r.Bind("playerInfoBtn", playerInfoBtn);
    r.Bind("endlessWaveText", endlessWaveText);
    // The one optional entry: a layout may lack it. RefreshEndlessRun then finds no text, returns
    // early and leaves the motto as the layout has it.
    if (r.Has("endlessRunText")) r.Bind("endlessRunText", endlessRunText);
    r.Bind("exploreStarText", exploreStarText);
    r.Bind("exploreRunText", exploreRunText);
    r.Bind("endlessHelp", endlessHelp);
    r.Bind("exploreHelp", exploreHelp);
    r.Bind("exploreBtn", exploreBtn);
    r.Bind("endlessBtn", endlessBtn);
    r.Bind("unitsBtn", unitsBtn);
    r.Bind("talentsBtn", talentsBtn);
    r.Bind("storeBtn", storeBtn);
    r.Bind("backpackBtn", backpackBtn);
    r.Bind("coinBtn", coinBtn);
    r.Bind("gemBtn", gemBtn);
    r.Bind("runeBtn", runeBtn);
}

void StartUI::OnOpen() {
    UIBase::OnOpen();
    // Must come before the ScheduleCheck and ScheduleFor calls below, which take weak references
    // to it. A new flag for each opening keeps a check from an earlier opening tied to the old
    // one.
    open_ = std::make_shared<bool>(true);
    AudioManager::Instance().PlayMusic(kMusic, false);
    buttons_.Click(contactBtn.Get(), [this] { BtnClickContact(); });
    buttons_.Click(adBtn.Get(), [this] { OnClickADBtn(); });
    buttons_.Click(rankBtn.Get(), [this] { BtnClickRank(); });
    // Captures nothing of the screen; without the currency system the tip shows level 0.
    buttons_.Click(playerInfoBtn.Get(), [] {
        const auto* currency = LobbySystems::Get<PlayerCurrencySystem>();
        UIManager::ShowTip(HomeText::WithNumber(Localization::GetText("UI_Home_PlayerTip"), currency ? currency->GetLevel() : 0));
    });
    buttons_.Click(exploreBtn.Get(), [this] { OnClickStartExploreMode(); });
    buttons_.Click(endlessBtn.Get(), [this] { OnClickStartEndlessMode(); });
    buttons_.Click(unitsBtn.Get(), [this] { BtnClickUnits(); });
    buttons_.Click(talentsBtn.Get(), [this] { BtnClickTalents(); });
    buttons_.Click(storeBtn.Get(), [this] { BtnClickStore(); });
    buttons_.Click(backpackBtn.Get(), [this] { BtnClickBackpack(); });
    buttons_.Click(coinBtn.Get(), [this] { BtnClickCoin(); });
    buttons_.Click(gemBtn.Get(), [this] { BtnClickGem(); });
    buttons_.Click(runeBtn.Get(), [this] { BtnClickRune(); });
    buttons_.Click(exploreHelp.Get(), [this] { OnClickExploreHelp(); });
    buttons_.Click(endlessHelp.Get(), [this] { OnClickEndlessHelp(); });

    ShowADGroup();
    RefreshNewPack();
    buttons_.Click(newPackBtn.Get(), [this] { BtnClickNewPack(); });

    // Packs can come and go while the screen is open, so the button follows these events and not
    // only the state at opening.
    listeners_.Add(PlayerDataSystem::CardPackAddedEvent, this, &StartUI::RefreshNewPackButton);
    listeners_.Add(PlayerDataSystem::CardPackRemovedEvent, this, &StartUI::RefreshNewPackButton);
    listeners_.Add(EventIds::AdRewarded, this, &StartUI::OnLobbyAdRewarded);

#if QUILLFEN_DEBUG_TOOLS
    // Debug builds only: a long press on the player panel opens the debug panel.
    buttons_.On(playerBtn.Get(), &LongTouchButton::OnLongTouch, [] { UIManager::Current().Open("DebugUI"); });
#endif

    RefreshExploreRun();
    RefreshEndlessRun();
    if (engine::Text* stars = exploreStarText.Get()) {
        const auto* chapters = LobbySystems::Get<ChapterProgressSystem>();
        stars->SetText(std::to_string(chapters ? chapters->SumChapterStars() : 0));
    }

    ScheduleCheck(&StartUI::CheckCloudAutoBackup);
    ScheduleCheck(&StartUI::CheckUserGuide);
    ScheduleCheck(&StartUI::CheckReviewRequest);
    SaveTroubleNotice::ScheduleFor(open_);
}

void StartUI::OnClose() {
    UIBase::OnClose();
    // The object may outlive its close for a while, so the weak reference alone would still lock;
    // the cleared flag is what stops the pending checks.
    if (open_) *open_ = false;
    StopListening();
}

void StartUI::OnDestroy() {
    // Destroyed without its close (the UI manager shutting down): no listener may outlive it.
    if (open_) *open_ = false;
    StopListening();
}

StartUI::~StartUI() { StopListening(); }

void StartUI::StopListening() {
    // Close, destruction by the manager and the destructor all come through here, so whichever
    // runs later finds the list empty and returns.
    if (listeners_.Empty()) return;
    listeners_.Clear();
    listeners_.Clear();
}

void StartUI::ScheduleCheck(void (StartUI::*check)()) {
    std::weak_ptr<bool> open = open_;
    DelayedCallScheduler::Instance().Schedule(kCheckDelaySeconds, [this, open, check] {
        // The flag is tested before the screen is touched. If the screen is destroyed, its flag
        // has gone with it and lock gives null; if it is only closed, the flag reads false.
        // Calling through the captured pointer without this test could reach a destroyed screen.
        const std::shared_ptr<bool> still = open.lock();
        if (still && *still) (this->*check)();
    });
}

void StartUI::Update(float /*deltaSeconds*/) {
    // The ad service is asked only while the screen waits for a video. Once one is ready the group
    // appears and the asking stops.
    if (waitingForAd_ && AdService::Instance().IsRewardedVideoReady()) {
        SetAdGroupShown(true);
        waitingForAd_ = false;
    }
}

void StartUI::SetAdGroupShown(bool shown) {
    if (engine::Node* group = adGroup.Get()) group->SetActive(shown);
}

void StartUI::ShowADGroup() {
    auto* packs = LobbySystems::Get<CardPackSystem>();
    if (!packs || !packs->CanWatchLobbyAd()) {
        SetAdGroupShown(false);
        return;
    }
    if (AdService::Instance().IsRewardedVideoReady()) {
        SetAdGroupShown(true);
        return;
    }
    // No video is ready yet: the group stays hidden, a load is requested, and Update shows the
    // group when the video has arrived.
    SetAdGroupShown(false);
    AdService::Instance().LoadRewardedVideo();
    waitingForAd_ = true;
}

void StartUI::RefreshNewPack() {
    const auto* packs = LobbySystems::Get<CardPackSystem>();
    if (engine::Button* button = newPackBtn.Get()) {
        // A uid of 0 or more means there is a pack to open; a negative one, or no pack system,
        // hides the button.
        button->GetNode().SetActive(packs && packs->GetNewestPackUid() >= 0);
    }
}

void StartUI::RefreshNewPackButton() {
    RefreshNewPack();
}

void StartUI::OnLobbyAdRewarded() {
    // The count is raised and the pack granted first, so ShowADGroup then decides with both
    // already done whether another ad may be offered.
    if (auto* data = LobbySystems::GetSystem<PlayerDataSystem>()) {
        data->SetLobbyAdWatchCount(data->GetProfile().WatchLobbyADTimes + 1);
    }
    if (auto* packs = LobbySystems::GetSystem<CardPackSystem>()) packs->GrantMiddlePack();
    ShowADGroup();
}

void StartUI::BtnClickContact() {
    UIManager::Current().Open("ContactUsUI");
}

void StartUI::OnClickADBtn() {
    AdService::Instance().ShowRewardedAd();
}

void StartUI::BtnClickRank() {
    CloudSaveService::Instance().ShowLeaderboard();
    AudioManager::Instance().PlaySound(kOpenSound);
}

void StartUI::BtnClickNewPack() {
    // The newest pack is looked up again at the tap, not remembered from the last refresh.
    if (auto* packs = LobbySystems::GetSystem<CardPackSystem>()) packs->ShowUnpack(packs->GetNewestPackUid());
}

void StartUI::RefreshExploreRun() {
    engine::Text* line = exploreRunText.Get();
    if (!line) return;
    const std::shared_ptr<ExploreData> saved = ModeSaves(saves).Load<ExploreData>();
    // Only a run the explore button would resume counts; one on a vanished chapter starts anew.
    const ChapterCfg* chapter =
        saved && !IsBlank(saved->chapter) ? ConfigTables::Get<ChapterCfg>(saved->chapter) : nullptr;
    // Hides the whole line for no save, a blank chapter name or a chapter missing from the tables.
    // Past the return below, both chapter and saved are set, as a chapter is only looked up from a
    // save.
    line->GetNode().SetActive(chapter != nullptr);
    if (!chapter) return;
    std::string text = Localization::GetText("UI_Home_ExploreRun");
    // Replaces the first occurrence of a mark and leaves a text without it unchanged. With "{0}:
    // {1}", a chapter called Marsh and 4 explored nodes, the line reads "Marsh: 4".
    const auto put = [&text](std::string_view mark, const std::string& value) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    };
    put("{0}", Localization::GetText(chapter->name));
    put("{1}", std::to_string(saved->exploredNodes.size()));
    line->SetText(text);
}

void StartUI::RefreshEndlessRun() {
    engine::Text* line = endlessRunText.Get();
    if (!line) return;
    // What the endless button does with it: a saved run resumes, whatever its deck.
    const std::shared_ptr<EndlessData> saved = ModeSaves(saves).Load<EndlessData>();
    line->GetNode().SetActive(saved != nullptr);
    // Motto and run line share one place on the card, so exactly one of the two is switched on.
    if (engine::Text* motto = endlessWaveText.Get()) motto->GetNode().SetActive(saved == nullptr);
    if (!saved) return;
    // A save without battle data is still a run to resume and is shown as wave 0.
    const int wave = saved->BattleData ? saved->BattleData->Wave : 0;
    line->SetText(LocalizedText::Format("UI_Home_EndlessRun", {std::to_string(wave)}));
}

void StartUI::OnClickStartExploreMode() {
    const std::shared_ptr<ExploreData> saved = ModeSaves(saves).Load<ExploreData>();
    const ChapterCfg* chapter = nullptr;
    if (saved && !IsBlank(saved->chapter)) {
        chapter = ConfigTables::Get<ChapterCfg>(saved->chapter);
        // A run saved on a chapter the tables no longer hold cannot resume: the player chooses again.
        if (!chapter) {
            engine::Log::Error(HomeServices::kChannel,
                               "the saved Explore run names no chapter row " + saved->chapter + "; choosing anew");
        }
    }
    // Without a chapter to resume, the chapter selection opens and this handler leaves the start
    // screen open. The screen closes here only when a saved run is resumed.
    if (!chapter) {
        UIManager::Current().Open("ChapterSelectUI");
    } else {
        auto* decks = LobbySystems::GetSystem<DeckSystem>();
        // A negative DeckId names no deck, so the current selection is left as it is. Otherwise
        // the saved run's deck is selected before the run starts.
        if (decks && saved->DeckId >= 0) decks->SelectDeck(saved->DeckId, GameMode::Explore);
        if (HomeServices* home = HomeServices::InLobby("startExplore")) home->StartExplore(*chapter);
        Close();
    }
    AudioManager::Instance().PlaySound(kOpenSound);
}

void StartUI::OnClickStartEndlessMode() {
    const std::shared_ptr<EndlessData> saved = ModeSaves(saves).Load<EndlessData>();
    auto* decks = LobbySystems::GetSystem<DeckSystem>();
    if (saved) {
        if (decks) decks->SelectDeck(saved->DeckId, GameMode::Endless);
        StartEndless();
        Close();
    } else if (decks && decks->GetDecks().size() == 1) {
        decks->SelectDeck(decks->GetDecks().front()->deckId, GameMode::Endless);
        StartEndless();
        Close();
    } else {
        if (auto* deckSelect = UIManager::Open<DeckSelectUI>()) {
            // The start screen is not closed on this path yet; StartEndlessAfterDeckSelect starts
            // the run and closes it when the selection screen calls back.
            deckSelect->Setup([this] { StartEndlessAfterDeckSelect(); }, GameMode::Endless);
        }
    }
    AudioManager::Instance().PlaySound(kOpenSound);
}

void StartUI::StartEndlessAfterDeckSelect() {
    StartEndless();
    Close();
}

void StartUI::BtnClickUnits() {
    UIManager::Current().Open("RoleDeckUI");
}

void StartUI::BtnClickTalents() {
    UIManager::Current().Open("TalentMainUI");
    AudioManager::Instance().PlaySound(kOpenSound);
}

void StartUI::BtnClickStore() {
    UIManager::Current().Open("HomeShopUI");
}

// The flag separates the two uses: the locked buttons give the tip with a sound, the help buttons
// show it silently.
void StartUI::TipOf(std::string_view key, bool sound) {
    UIManager::ShowTip(Localization::GetText(key));
    if (sound) AudioManager::Instance().PlaySound(kOpenSound);
}

void StartUI::BtnClickBackpack() {
    TipOf("UI_Lock_Backpack", true);
}
void StartUI::BtnClickCoin() {
    TipOf("UI_Lock_Coin", true);
}
void StartUI::BtnClickGem() {
    TipOf("UI_Lock_Gem", true);
}
void StartUI::BtnClickRune() {
    TipOf("UI_Lock_Rune", true);
}
void StartUI::OnClickExploreHelp() {
    TipOf("UI_TipInfo_Explore", false);
}
void StartUI::OnClickEndlessHelp() {
    TipOf("UI_TipInfo_Endless", false);
}

void StartUI::CheckCloudAutoBackup() {
    CloudSaveService::Instance().CheckAutoBackupAfterUpdate();
}

void StartUI::CheckUserGuide() {
    // The flag is written by GuideAnswered and not when the offer is shown, so an offer left
    // unanswered is made again at a later opening.
    if (Settings().GetInt(kGuideShownKey, 0) != 0) return;
    // In turn: a notice already shown (the save notice) is read first, never written over.
    CommonDialogUI::ShowInTurn([](CommonDialogUI& dialog) {
        dialog.Setup2ButtonDialog(
            Localization::GetText("UI_First_Guide_Title"), Localization::GetText("UI_First_Guide_Desc"),
            Localization::GetText("UI_First_Guide_OK"), Localization::GetText("UI_First_Guide_No"),
            [] {
                GuideAnswered(true);
                return true;
            },
            [] {
                GuideAnswered(false);
                return true;
            });
        // Closing the dialog with its close button counts as declining. Without this the flag
        // would stay unset and the event for a declined guide would not be published.
        dialog.closeBtnCallback = [] { GuideAnswered(false); };
    });
}

void StartUI::CheckReviewRequest() {
    // One setting holds three states. A first opening on day 40 finds -2 and stores 40; another on
    // day 40 does nothing; one on day 41 asks and stores -1, after which this check returns at
    // once.
    const std::int32_t first = Settings().GetInt(kFirstDayKey, kNoFirstDay);
    if (first == kReviewAsked) return;
    const int today = WallClock::Current().GetUtcNow().DayOfYear();
    if (first == kNoFirstDay) {
        Settings().SetInt(kFirstDayKey, today);
        return;
    }
    // Tests for a different day, not a greater one, so a first day of 365 followed by day 1 of the
    // new year also counts as later. The days are in UTC, so the change need not fall at the
    // player's midnight.
    if (first == today) return;
    CommonDialogUI::ShowInTurn([](CommonDialogUI& dialog) {
        dialog.Setup1ButtonDialog("", Localization::GetMultilineText("UI_ReviewRequset"), [] {
            CloudSaveService::Instance().OpenAppPage();
            return true;
        });
    });
    // Stored without waiting for the dialog's answer, so the request is made once whether or not
    // the player goes to the app page.
    Settings().SetInt(kFirstDayKey, kReviewAsked);
}

}  // namespace quillfen
