// StartUI: the lobby's home screen. From it the player starts or resumes an
// Explore or Endless run, opens the units, talents, store and contact screens,
// opens the newest card pack, looks at the leaderboard and watches a rewarded
// ad for a free pack. It shows the player's explore stars. A tenth of a second
// after it opens it checks, in turn, the cloud backup after an app update, the
// guide offer to a new player and the review request on a later day.
//
// Made afresh at each opening by the UI manager, destroyed at its close.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/LongTouchButton.h"

namespace quillfen {

class SaveFileManager;

class StartUI : public UIBase {
public:
    // A screen destroyed while open (a scene change, the manager going) stops listening too.
    ~StartUI() override;
    static constexpr std::string_view ClassName = "StartUI";
    static constexpr std::string_view kMusic = "Paranomal_2";
    static constexpr std::string_view kGuideShownKey = "UserGuideShow";
    static constexpr std::string_view kFirstDayKey = "FirstGameDayOfYear";
    static constexpr EventKey<> kGuideDeclinedEvent = EventIds::GuideClosed;
    static constexpr float kCheckDelaySeconds = 0.1f;
    // "FirstGameDayOfYear": no game seen yet / the review request was shown.
    static constexpr std::int32_t kNoFirstDay = -2;
    static constexpr std::int32_t kReviewAsked = -1;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;
    void Update(float deltaSeconds) override;

    void BtnClickContact();
    void OnClickADBtn();
    void BtnClickRank();
    void BtnClickNewPack();
    void OnClickStartExploreMode();
    void OnClickStartEndlessMode();
    void BtnClickUnits();
    void BtnClickTalents();
    void BtnClickStore();
    void BtnClickBackpack();
    void BtnClickCoin();
    void BtnClickGem();
    void BtnClickRune();
    void OnClickExploreHelp();
    void OnClickEndlessHelp();

    void CheckCloudAutoBackup();
    void CheckUserGuide();
    void CheckReviewRequest();

    // Test seam: the start screen tests check the screen waits for an ad.
    bool IsWaitingForAd() const { return waitingForAd_; }

    // Where the saved runs are read (null: the app's save files).
    SaveFileManager* saves = nullptr;

    engine::ComponentRef<engine::Button> contactBtn;
    engine::ComponentRef<engine::Button> newPackBtn;
    engine::NodeHandle adGroup;
    engine::ComponentRef<engine::Button> rankBtn;
    engine::ComponentRef<engine::Button> adBtn;
    engine::ComponentRef<LongTouchButton> playerBtn;
    // A tap on the player's panel: what the account level does.
    engine::ComponentRef<engine::Button> playerInfoBtn;
    engine::ComponentRef<engine::Text> endlessWaveText;
    engine::ComponentRef<engine::Text> exploreStarText;
    // On the Explore card: the saved run's chapter and steps; hidden when no run is saved.
    engine::ComponentRef<engine::Text> exploreRunText;
    // On the Endless card: the saved run's wave, in the place of the card's motto; hidden when no run is saved.
    engine::ComponentRef<engine::Text> endlessRunText;
    engine::ComponentRef<engine::Button> endlessHelp;
    engine::ComponentRef<engine::Button> exploreHelp;
    // The buttons the layout binds to the handlers above.
    engine::ComponentRef<engine::Button> exploreBtn;
    engine::ComponentRef<engine::Button> endlessBtn;
    engine::ComponentRef<engine::Button> unitsBtn;
    engine::ComponentRef<engine::Button> talentsBtn;
    engine::ComponentRef<engine::Button> storeBtn;
    engine::ComponentRef<engine::Button> backpackBtn;
    engine::ComponentRef<engine::Button> coinBtn;
    engine::ComponentRef<engine::Button> gemBtn;
    engine::ComponentRef<engine::Button> runeBtn;

    // Shows the saved Explore run on the Explore card, or hides the line when there is none.
    void RefreshExploreRun();
    // Shows the saved Endless run on the Endless card (the endless button resumes it), or the card's motto.
    void RefreshEndlessRun();

private:
    ButtonBindings buttons_;
    void ShowADGroup();
    void RefreshNewPackButton();
    void OnLobbyAdRewarded();
    void RefreshNewPack();
    void SetAdGroupShown(bool shown);
    void TipOf(std::string_view key, bool sound);
    void StartEndlessAfterDeckSelect();
    void StopListening();
    // Runs the call a tenth of a second from now unless the screen has closed by then.
    void ScheduleCheck(void (StartUI::*check)());

    bool waitingForAd_ = false;
    EventSubscriptions listeners_;
    // Cleared at close: the delayed checks still pending then do nothing.
    std::shared_ptr<bool> open_;
};

}  // namespace quillfen
