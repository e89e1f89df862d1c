// PlayerStatusUI: the heads-up display of a run during a battle: level and
// experience, hit points, coins and the next round's income, the stage, the
// fight timer, fights won and lost, roles on the board against the population
// cap, and the round's controls (buy experience, shop, start the fight, speed,
// equipment bag, settings, guide, the rewarded-ad offer; in debug builds a long
// press on the debug button opens the battle debug panel).
//
// The battle scene opens it when the scene starts, after the battle mode has
// started, and closes it with the scene. It reads the run through the running
// battle's systems and changes the game only through what its buttons call; the
// round states, the battle mode, the board and the fight rewards screen tell it
// what changed through the event centre. Coins, experience and level are kept as
// shown copies: while the battle mode grants a finished fight's rewards the
// change keys are ignored, and the rewards count in as they fly to the HUD.
//
// Template references: "upGroup", "timeTxt", "waitImg", "waveTxt",
// "startFightBtn", "showADGroup", "expSlider", "levelTxt", "expTxt", "hpSlider",
// "hpTxt", "coinTxt", "incomeTxt" (the coming fight's pay on a win), "incomeIfLostTxt" (a lost fight's,
// shown where it differs), "debugBtn", "honorInfoGroup" (the honor
// panel's node: set up on opening in a run with honors, hidden in any other), "expCostTxt", "equipmentRedPoint", "winNumTxt", "lossNumTxt",
// "chessNumTxt", "speedBtn" (first child: normal speed icon, second: fast), and
// the buttons "addExpBtn", "shopBtn", "equipmentsBtn", "settingBtn", "guideBtn",
// "showRewardAdsBtn". Properties: "usableColor", "disableColor".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/EventCenter.h"
#include "ui/battle/FightRewardsUI.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "services/AdOfferScreen.h"
#include "ui/framework/UIBase.h"
#include "ui/widgets/LongTouchButton.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class BattleData;
class BattleModeSystem;
class BattleWorld;
class RunModeSystem;

class PlayerStatusUI : public UIBase, public AdOfferScreen {
public:
    static constexpr std::string_view ClassName = "PlayerStatusUI";
    // Sent by the fight rewards screen when a reward reaches the HUD: [0] BattleItemType, [1] int count.
    static constexpr EventKey<BattleItemType, int> RewardLandedKey = FightRewardsUI::RewardLanded;

    std::string_view TypeName() const override { return ClassName; }
    // The screen base's fields, then "usableColor" and "disableColor".
    void ReadProperties(const engine::PrefabProperties& properties);
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void Update(float deltaSeconds) override;

    void RefreshAll();
    void RefreshExp();
    void RefreshHp();
    void RefreshCoin();
    void RefreshIncome();
    void RefreshWave();
    void RefreshWinLoss();
    void RefreshBoardCount();
    void RefreshSpeedIcon();
    void ShowADGroup() override;
    // Moves the top edge of `upGroup` `top` units below its anchor: its upper-right corner offset becomes (the x
    // of its lower-left corner offset, -top). Nothing in the game pads the HUD today.
    void SetUpPadding(float top);

    void OnClickAddExpBtn();
    void OnClickShopBtn();
    void OnClickStartFightBtn();
    void OnClickSpeed();
    void OnClickEquipmentsBtn();
    void OnClickSettingBtn();
    void OnClickGuideBtn();
    void OnClickShowRewardAds();

    void OnExpChanged();
    void OnCoinChanged();
    void OnFightTimerTick();
    void OnRoundWaitStarted();
    void OnFightStarted();
    void OnCountdownStarted();
    void OnAdRewardPaid();
    void OnRewardLanded(BattleItemType type, int count);
    void OnSettleStarted();

    // Test seam: the HUD tests check the fight is on and the debug button has its one listener.
    bool IsFighting() const { return isFighting; }
    bool HasDebugListener() const { return debugBtn.Get() && debugBtn->ListenerCount() == 1; }

    // The timer text for a state timer: milliseconds rounded up to whole seconds.
    static std::string TimerText(int milliseconds);

    engine::ComponentRef<engine::RectTransform> upGroup;
    engine::Color usableColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color disableColor{1.0f, 0.3f, 0.3f, 1.0f};
    // The board count over the room ("7/6"), and the question a fight with an empty board asks first.
    static constexpr engine::Color OverRoomColor{1.0f, 0.3f, 0.3f, 1.0f};
    static constexpr std::string_view EmptyBoardKey = "UI_FightEmptyBoard";
    // The question of a fight with no role on the board nor on the bench.
    static constexpr std::string_view NoRolesKey = "UI_FightNoRoles";
    // Under the coming pay when a lost fight would pay otherwise: "+{0} if lost".
    static constexpr std::string_view IncomeIfLostKey = "UI_BattleHud_IncomeIfLost";
    engine::ComponentRef<engine::Text> timeTxt;
    engine::NodeHandle waitImg;
    engine::ComponentRef<engine::Text> waveTxt;
    engine::ComponentRef<engine::Button> startFightBtn;
    engine::NodeHandle showADGroup;
    engine::ComponentRef<engine::Slider> expSlider;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Text> expTxt;
    engine::ComponentRef<engine::Slider> hpSlider;
    engine::ComponentRef<engine::Text> hpTxt;
    engine::ComponentRef<engine::Text> coinTxt;
    engine::ComponentRef<engine::Text> incomeTxt;
    engine::ComponentRef<engine::Text> incomeIfLostTxt;
    engine::ComponentRef<LongTouchButton> debugBtn;
    engine::NodeHandle honorInfoGroup;
    engine::ComponentRef<engine::Text> expCostTxt;
    engine::NodeHandle equipmentRedPoint;
    engine::ComponentRef<engine::Text> winNumTxt;
    engine::ComponentRef<engine::Text> lossNumTxt;
    engine::ComponentRef<engine::Text> chessNumTxt;
    engine::ComponentRef<engine::Button> speedBtn;
    engine::ComponentRef<engine::Button> addExpBtn;
    engine::ComponentRef<engine::Button> shopBtn;
    engine::ComponentRef<engine::Button> equipmentsBtn;
    engine::ComponentRef<engine::Button> settingBtn;
    engine::ComponentRef<engine::Button> guideBtn;
    engine::ComponentRef<engine::Button> showRewardAdsBtn;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;

    void ConnectButtons();
    bool Settling() const;
    void ColourExpPrice(int coins);
    void ShowExpProgress(int level, int exp);
    void OpenDebugPanel();
    void SetupHonorPanel();

    int shownCoin = 0;
    std::optional<engine::Color> chessNumColor_;  // the template's, taken at the first count
    int shownExp = 0;
    int shownLevel = 0;
    bool isFighting = false;
    bool adGroupPending = false;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
