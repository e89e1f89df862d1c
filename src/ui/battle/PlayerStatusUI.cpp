#include "ui/battle/PlayerStatusUI.h"

#include <algorithm>
#include <string>

#include "assets/AudioManager.h"
#include "battle/board/BoardEventIds.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RunEventKeys.h"
#include "config/BattleItemType.h"
#include "battle/board/BoardSystem.h"
#include "config/GlobalCfg.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/honors/HonorSystem.h"
#include "run/modes/RunModeSystem.h"
#include "services/AdService.h"
#include "ui/equipment/EquipRoleUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HonorInfoGroup.h"

namespace quillfen {

namespace {

// A ratio shown on a bar: 0 over a span of 0 (or less), never NaN.
float Ratio(float value, float span) {
    return span > 0.0f ? value / span : 0.0f;
}

void BindFill(engine::Slider* slider) {
    if (!slider || slider->FillRect()) return;
    for (const auto& child : slider->GetNode().Children()) {
        if (child->Name() == "Fill") slider->SetFillRect(engine::RectTransform::Of(child.get()));
    }
}

void SetText(const engine::ComponentRef<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

void SetSlider(const engine::ComponentRef<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.Get()) s->SetValueWithoutNotify(value);
}

void SetActive(engine::Node* node, bool on) {
    if (node) node->SetActive(on);
}

int Entry(const BattleData* data, int level) {
    if (!data) return 0;
    const auto found = data->ExpLevels.find(level);
    return found == data->ExpLevels.end() ? 0 : found->second;
}

int TopLevel(const BattleData* data) {
    int top = 0;
    if (data) {
        for (const auto& [level, total] : data->ExpLevels) top = std::max(top, level);
    }
    return top;
}

// What the panel shows reads the battle when there is one (the panel may be laid out before a battle
// runs); a press needs it, and says so when it is not there.
BattleModeSystem* Mode() {
    return BattleRuntime::GetOptionalSystem<BattleModeSystem>();
}

BattleWorld* World() {
    return BattleRuntime::GetOptionalSystem<BattleWorld>();
}

BattleData* Data() {
    BattleModeSystem* mode = Mode();
    return mode ? mode->GetBattleData() : nullptr;
}

const RunStats* Stats() {
    BattleModeSystem* mode = Mode();
    return mode ? &mode->GetRunStats() : nullptr;
}

}  // namespace

void PlayerStatusUI::ReadProperties(const engine::PrefabProperties& p) {
    UIBase::ReadProperties(p);
    usableColor = p.GetColor("usableColor", usableColor);
    disableColor = p.GetColor("disableColor", disableColor);
}

void PlayerStatusUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("upGroup", upGroup);
    r.Bind("timeTxt", timeTxt);
    r.Bind("waitImg", waitImg);
    r.Bind("waveTxt", waveTxt);
    r.Bind("startFightBtn", startFightBtn);
    r.Bind("showADGroup", showADGroup);
    r.Bind("expSlider", expSlider);
    r.Bind("levelTxt", levelTxt);
    r.Bind("expTxt", expTxt);
    r.Bind("hpSlider", hpSlider);
    r.Bind("hpTxt", hpTxt);
    r.Bind("coinTxt", coinTxt);
    r.Bind("incomeTxt", incomeTxt);
    r.Bind("incomeIfLostTxt", incomeIfLostTxt);
    r.Bind("debugBtn", debugBtn);
    r.Bind("honorInfoGroup", honorInfoGroup);
    r.Bind("expCostTxt", expCostTxt);
    r.Bind("equipmentRedPoint", equipmentRedPoint);
    r.Bind("winNumTxt", winNumTxt);
    r.Bind("lossNumTxt", lossNumTxt);
    r.Bind("chessNumTxt", chessNumTxt);
    r.Bind("speedBtn", speedBtn);
    r.Bind("addExpBtn", addExpBtn);
    r.Bind("shopBtn", shopBtn);
    r.Bind("equipmentsBtn", equipmentsBtn);
    r.Bind("settingBtn", settingBtn);
    r.Bind("guideBtn", guideBtn);
    r.Bind("showRewardAdsBtn", showRewardAdsBtn);
}

void PlayerStatusUI::ConnectButtons() {
    buttons_.Clear();
    buttons_.Click(addExpBtn.Get(), [this] { OnClickAddExpBtn(); });
    buttons_.Click(shopBtn.Get(), [this] { OnClickShopBtn(); });
    buttons_.Click(startFightBtn.Get(), [this] { OnClickStartFightBtn(); });
    buttons_.Click(speedBtn.Get(), [this] { OnClickSpeed(); });
    buttons_.Click(equipmentsBtn.Get(), [this] { OnClickEquipmentsBtn(); });
    buttons_.Click(settingBtn.Get(), [this] { OnClickSettingBtn(); });
    buttons_.Click(guideBtn.Get(), [this] { OnClickGuideBtn(); });
    buttons_.Click(showRewardAdsBtn.Get(), [this] { OnClickShowRewardAds(); });
}

void PlayerStatusUI::OnOpen() {
    UIBase::OnOpen();
    BindFill(expSlider.Get());
    BindFill(hpSlider.Get());
    ConnectButtons();
    if (engine::Button* b = speedBtn.Get()) b->GetNode().SetActive(true);
    RefreshSpeedIcon();
    isFighting = false;
    listeners_.Add(RunEventKeys::ExpChanged, this, &PlayerStatusUI::OnExpChanged);
    listeners_.Add(RunEventKeys::HpChanged, this, &PlayerStatusUI::RefreshHp);
    listeners_.Add(RunEventKeys::CoinChanged, this, &PlayerStatusUI::OnCoinChanged);
    listeners_.Add(RoundEventKeys::IncomeChanged, this, &PlayerStatusUI::RefreshIncome);
    listeners_.Add(RoundEventKeys::FightClockTick, this, &PlayerStatusUI::OnFightTimerTick);
    listeners_.Add(RoundEventKeys::WaveChanged, this, &PlayerStatusUI::RefreshWave);
    listeners_.Add(RoundEventKeys::RoundWaitStarted, this, &PlayerStatusUI::OnRoundWaitStarted);
    listeners_.Add(RoundEventKeys::FightStarted, this, &PlayerStatusUI::OnFightStarted);
    listeners_.Add(RoundEventKeys::CountdownStarted, this, &PlayerStatusUI::OnCountdownStarted);
    listeners_.Add(EventIds::AdRewarded, this, &PlayerStatusUI::OnAdRewardPaid);
    listeners_.Add(RewardLandedKey, this, &PlayerStatusUI::OnRewardLanded);
    listeners_.Add(RoundEventKeys::RoundOverEnded, this, &PlayerStatusUI::RefreshWinLoss);
    // The fight is decided when its rewards are handed out: the counts read it while the rewards are shown.
    listeners_.Add(RoundEventKeys::RoundOverStarted, this, &PlayerStatusUI::RefreshWinLoss);
    listeners_.Add(RoundEventKeys::RoundOverEnded, this, &PlayerStatusUI::RefreshBoardCount);
    listeners_.Add(BoardEventIds::BoardCountChanged, this, &PlayerStatusUI::RefreshBoardCount);
    listeners_.Add(RoundEventKeys::RoundSettleStarted, this, &PlayerStatusUI::OnSettleStarted);
#if QUILLFEN_DEBUG_TOOLS
    // A developer's control: only debug builds have it.
    buttons_.On(debugBtn.Get(), &LongTouchButton::OnLongTouch, [this] { OpenDebugPanel(); });
#else
    // A release build has no debug panel, so it shows no button for one.
    if (LongTouchButton* button = debugBtn.Get()) button->GetNode().SetActive(false);
#endif
    SetupHonorPanel();
    RefreshAll();
}

void PlayerStatusUI::SetupHonorPanel() {
    engine::Node* node = honorInfoGroup.Get();
    auto* panel = node ? node->GetComponent<HonorInfoGroup>() : nullptr;
    if (!panel) return;
    // Only a run with an honor system gains honors (an Explore run); elsewhere the
    // panel would be a button with nothing behind it, so it is not shown.
    const bool honors = BattleRuntime::GetOptionalSystem<HonorSystem>() != nullptr;
    node->SetActive(honors);
    if (honors) panel->Setup();
}

void PlayerStatusUI::OnClose() {
    UIBase::OnClose();
    listeners_.Clear();
}

void PlayerStatusUI::OpenDebugPanel() {
    UIManager::Current().Open("BattleDebugUI");
}

void PlayerStatusUI::Update(float /*deltaSeconds*/) {
    if (!adGroupPending) return;
    if (engine::Node* group = showADGroup.Get(); group && !group->ActiveInHierarchy()) group->SetActive(true);
    adGroupPending = false;
}

bool PlayerStatusUI::Settling() const {
    const auto* mode = dynamic_cast<const RunModeSystem*>(Mode());
    return mode && mode->IsSettlingRound();
}

void PlayerStatusUI::RefreshAll() {
    SetText(timeTxt, "40");
    RefreshExp();
    RefreshHp();
    RefreshCoin();
    RefreshWave();
    OnRoundWaitStarted();
    ShowADGroup();
    RefreshWinLoss();
    RefreshBoardCount();
}

void PlayerStatusUI::ShowExpProgress(int level, int exp) {
    const BattleData* data = Data();
    const int lo = level >= 1 ? Entry(data, level - 1) : 0;
    const int hi = Entry(data, level);
    SetSlider(expSlider, Ratio(static_cast<float>(exp - lo), static_cast<float>(hi - lo)));
    SetText(expTxt, std::to_string(exp - lo) + "/" + std::to_string(hi - lo));
}

void PlayerStatusUI::RefreshExp() {
    const RunStats* stats = Stats();
    if (!stats) return;
    const int level = stats->GetLevel();
    SetText(levelTxt, "Lv." + std::to_string(level));
    if (level < BattleModeSystem::MaxLevel) {
        ShowExpProgress(level, stats->GetExp());
        shownExp = stats->GetExp();
    } else {
        SetSlider(expSlider, 1.0f);
        SetText(expTxt, "");
    }
    shownLevel = level;
}

void PlayerStatusUI::RefreshHp() {
    const RunStats* stats = Stats();
    if (!stats) return;
    SetSlider(hpSlider,
              Ratio(static_cast<float>(stats->GetHp()), static_cast<float>(stats->GetTempMaxHP() + stats->GetMaxHp())));
    SetText(hpTxt, std::to_string(stats->GetHp()));
}

void PlayerStatusUI::ColourExpPrice(int coins) {
    if (engine::Text* t = expCostTxt.Get()) t->SetColor(coins < GlobalCfg::BuyExpCost ? disableColor : usableColor);
}

void PlayerStatusUI::RefreshCoin() {
    const RunStats* stats = Stats();
    if (!stats) return;
    shownCoin = stats->GetCoin();
    SetText(coinTxt, std::to_string(shownCoin));
    ColourExpPrice(shownCoin);
    RefreshIncome();
}

void PlayerStatusUI::RefreshIncome() {
    BattleModeSystem* mode = Mode();
    if (!mode) return;
    // What the coming fight pays, as the pay will count it: a win's pay by the coins (the fight's aim), and a
    // lost fight's beneath it where it differs (the streak coins and the win coin depend on the outcome).
    const int won = mode->GetComingPay(true).Total();
    const int lost = mode->GetComingPay(false).Total();
    SetText(incomeTxt, "+" + std::to_string(won));
    engine::Text* ifLost = incomeIfLostTxt.Get();
    if (!ifLost) return;
    ifLost->GetNode().SetActive(lost != won);
    if (lost != won) ifLost->SetText(LocalizedText::Format(IncomeIfLostKey, {std::to_string(lost)}));
}

void PlayerStatusUI::RefreshWave() {
    if (auto* mode = dynamic_cast<RunModeSystem*>(Mode())) SetText(waveTxt, std::to_string(mode->GetCurrentStage()));
    // The coming pay counts the wave; at a full purse the pay is no coins and posts no coin change.
    RefreshIncome();
}

void PlayerStatusUI::RefreshWinLoss() {
    const RunStats* stats = Stats();
    if (!stats) return;
    SetText(winNumTxt, std::to_string(stats->GetAllWinCount()));
    SetText(lossNumTxt, std::to_string(stats->GetAllLoseCount()));
}

void PlayerStatusUI::RefreshBoardCount() {
    const BattleWorld* world = World();
    engine::Text* text = chessNumTxt.Get();
    if (!world || !text) return;
    // A level granted with the fight's rewards raises the room before the HUD shows that level: the count
    // keeps the room of the level shown until the experience lands (or the round ends).
    if (Settling()) return;
    // What stands on the board against its room, as the fight's trim will count it: over the room in the
    // warning colour.
    const BattleWorld::BoardRoom board = world->GetBoardRoom();
    if (!chessNumColor_) chessNumColor_ = text->GetColor();
    text->SetText(std::to_string(board.standing) + "/" + std::to_string(board.room));
    text->SetColor(board.standing > board.room ? OverRoomColor : *chessNumColor_);
}

void PlayerStatusUI::RefreshSpeedIcon() {
    engine::Button* button = speedBtn.Get();
    if (!button) return;
    const BattleWorld* world = World();
    const bool fast = world && world->IsSpeeding();
    const auto& icons = button->GetNode().Children();
    if (!icons.empty()) icons[0]->SetActive(!fast);
    if (icons.size() > 1) icons[1]->SetActive(fast);
}

void PlayerStatusUI::ShowADGroup() {
    BattleData* data = Data();
    if (!data || !data->NeedShowAD) return;
    BattleModeSystem* mode = Mode();
    if (mode && mode->IsSimulator()) return;
    AdService& ads = AdService::Instance();
    if (ads.IsRewardedVideoReady()) {
        adGroupPending = true;
    } else {
        // The ad reward system asks again once the video has loaded.
        ads.LoadRewardedVideo();
    }
}

void PlayerStatusUI::SetUpPadding(float top) {
    if (engine::RectTransform* group = upGroup.Get()) group->SetOffsetMax({group->OffsetMin().x, -top});
}

void PlayerStatusUI::OnClickAddExpBtn() {
    if (BattleModeSystem* mode = BattleRuntime::GetSystem<BattleModeSystem>()) mode->BuyExp();
}

void PlayerStatusUI::OnClickShopBtn() {
    // The button shows and hides the shop (hidden, the camera stands closer to the board).
    if (UIManager::Current().IsOpen("ShopUI")) {
        UIManager::Current().Close("ShopUI");
    } else {
        UIManager::Current().Open("ShopUI");
    }
}

void PlayerStatusUI::OnClickStartFightBtn() {
    BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
    if (!world) return;
    // An empty board loses the fight at once, whatever stands on the bench: the player is asked first, and a
    // player who has no role at all yet is told where roles come from.
    const auto* board = BattleRuntime::GetOptionalSystem<BoardSystem>();
    const int benched = board ? board->GetKeepRoleCount() : 0;
    if (world->GetBoardRoom().standing > 0) {
        world->StartBattle();
        return;
    }
    const std::string question = benched > 0 ? LocalizedText::Format(EmptyBoardKey, {std::to_string(benched)})
                                             : Localization::GetText(NoRolesKey);
    if (auto* dialog = UIManager::Open<CommonDialogUI>()) {
        dialog->Setup2ButtonDialog(
            Localization::GetText("UI_Prompt"), question,
            [] {
                if (BattleWorld* current = BattleRuntime::GetOptionalSystem<BattleWorld>()) current->StartBattle();
                return true;
            },
            nullptr);
    }
}

void PlayerStatusUI::OnClickSpeed() {
    BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>();
    if (!world) return;
    std::string_view sound;
    if (world->IsSpeeding()) {
        world->SetSpeeding(false, true);
        UIManager::ShowTip("Speed x1");
        sound = "UI_CommonClose";
    } else {
        world->SetSpeeding(true, isFighting);
        UIManager::ShowTip("Speed x2");
        sound = "UI_CommonOpen";
    }
    AudioManager::Instance().PlaySound(sound);
    RefreshSpeedIcon();
}

void PlayerStatusUI::OnClickEquipmentsBtn() {
    SetActive(equipmentRedPoint.Get(), false);
    UIManager::Current().Open("EquipmentBagUI");
    // The role list is set up anew on every press, even while the bag stays open: no item is offered.
    if (EquipRoleUI* roles = UIManager::Open<EquipRoleUI>()) roles->Setup();
}

void PlayerStatusUI::OnClickSettingBtn() {
    UIManager::Current().Open("SettingUI");
}

void PlayerStatusUI::OnClickGuideBtn() {
    UIManager::Current().Open("GameGuideUI");
}

void PlayerStatusUI::OnClickShowRewardAds() {
    EventCenter::Instance().Publish(EventIds::ShowAdRequested);
}

void PlayerStatusUI::OnExpChanged() {
    if (!Settling()) RefreshExp();
}

void PlayerStatusUI::OnCoinChanged() {
    if (!Settling()) RefreshCoin();
}

std::string PlayerStatusUI::TimerText(int milliseconds) {
    const int ms = std::max(milliseconds, 0);
    return std::to_string((ms + 999) / 1000);
}

void PlayerStatusUI::OnFightTimerTick() {
    if (const BattleWorld* world = World()) SetText(timeTxt, TimerText(world->stateTimerMs));
}

void PlayerStatusUI::OnRoundWaitStarted() {
    if (engine::Button* b = startFightBtn.Get()) b->GetNode().SetActive(true);
    const RunStats* stats = Stats();
    BattleData* data = Data();
    if (stats && data && (stats->GetWave() & 3) == 0) data->NeedShowAD = true;
    ShowADGroup();
    SetActive(waitImg.Get(), true);
    if (engine::Text* t = timeTxt.Get()) t->GetNode().SetActive(false);
    RefreshBoardCount();
    RefreshIncome();
}

void PlayerStatusUI::OnCountdownStarted() {
    if (engine::Button* b = startFightBtn.Get()) b->GetNode().SetActive(false);
}

void PlayerStatusUI::OnFightStarted() {
    SetActive(waitImg.Get(), false);
    if (engine::Text* t = timeTxt.Get()) t->GetNode().SetActive(true);
    RefreshSpeedIcon();
    isFighting = true;
}

void PlayerStatusUI::OnSettleStarted() {
    isFighting = false;
}

void PlayerStatusUI::OnAdRewardPaid() {
    if (BattleData* data = Data()) data->NeedShowAD = false;
    adGroupPending = false;
    SetActive(showADGroup.Get(), false);
}

void PlayerStatusUI::OnRewardLanded(BattleItemType type, int count) {
    switch (type) {
        case BattleItemType::Equipment:
            SetActive(equipmentRedPoint.Get(), true);
            break;
        case BattleItemType::Exp: {
            const BattleData* data = Data();
            const int top = TopLevel(data);
            shownExp += count;
            while (shownLevel < top && shownExp >= Entry(data, shownLevel)) ++shownLevel;
            SetText(levelTxt, "Lv." + std::to_string(shownLevel));
            if (shownLevel >= top) {
                SetSlider(expSlider, 1.0f);
                if (engine::Text* t = expTxt.Get()) t->GetNode().SetActive(false);
            } else {
                ShowExpProgress(shownLevel, shownExp);
            }
            RefreshBoardCount();
            break;
        }
        case BattleItemType::Coin:
            shownCoin = std::min(shownCoin + count, GlobalCfg::MaxCoin);
            SetText(coinTxt, std::to_string(shownCoin));
            ColourExpPrice(shownCoin);
            break;
        default:
            break;
    }
}

}  // namespace quillfen
