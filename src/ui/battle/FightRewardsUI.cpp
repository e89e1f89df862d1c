/*
 * Lets the player collect a round's rewards and completes the round once the last one is in. Setup
 * makes the views; a tap or CollectAll leads to OnSelectReward, which either starts a flight or
 * lands the reward at once. A flight reports twice: to OnRewardArrived, which lands the reward,
 * then to OnRewardCollected, which lowers remainingRewards. At zero, FinishRound closes the screen
 * and completes the round. In OnClose, roundCompleted tells whether FinishRound started the close;
 * if not, closing is set and what is left lands without flights.
 */
#include "ui/battle/FightRewardsUI.h"

#include <string>

#include "assets/AssetBundleManager.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "run/modes/RunModeSystem.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/ItemView.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "ui";

// The run's mode while its battle scene lives; null once the scene is being
// torn down (its systems are destroyed then) or outside a run.
RunModeSystem* RunMode() {
    const BattleMono* battle = BattleMono::Instance();
    if (!battle || battle->IsDestroyed()) return nullptr;
    // A battle mode that is not a RunModeSystem gives null here too; callers test for it and then
    // skip CompleteRound.
    return dynamic_cast<RunModeSystem*>(BattleRuntime::GetOptionalSystem<BattleModeSystem>());
}

}  // namespace

void FightRewardsUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("grid", grid);
    r.Bind("effectParent", effectParent);
}

const std::map<BattleItemType, std::string_view> FightRewardsUI::PointNames = {
    {BattleItemType::Coin, "coin_point"},       {BattleItemType::HP, "hp_point"},
    {BattleItemType::BaseIncome, "coin_point"}, {BattleItemType::Interest, "coin_point"},
    {BattleItemType::Exp, "exp_point"},         {BattleItemType::Equipment, "equipment_point"},
};

// A type absent here is no error: StartFlight returns false and the reward lands without a flight.
// A type listed here needs a point in PointNames too, or its flights are refused with a warning.
const std::map<BattleItemType, std::string_view> FightRewardsUI::EffectNames = {
    {BattleItemType::Coin, "VFX_UI_FlyingItem_Coin"},       {BattleItemType::HP, "VFX_UI_FlyingItem_Hp"},
    {BattleItemType::BaseIncome, "VFX_UI_FlyingItem_Coin"}, {BattleItemType::Interest, "VFX_UI_FlyingItem_Interest"},
    {BattleItemType::Exp, "VFX_UI_FlyingItem_Exp"},         {BattleItemType::Equipment, "VFX_UI_FlyingItem_Equipment"},
};

void FightRewardsUI::OnOpen() {
    UIBase::OnOpen();
    engine::Node* mask = GetNode().Find(MaskPath);
    engine::Button* button = mask ? mask->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Warning(Channel, "The fight rewards screen has no mask button");
        // The views still take taps, so the rewards can be collected one by one.
        return;
    }
    engine::ComponentRef<UIBase> self(this);
    buttons_.Click(button, [self] {
        if (auto* screen = dynamic_cast<FightRewardsUI*>(self.Get())) screen->CollectAll();
    });
}

void FightRewardsUI::Setup(const std::vector<BattleItemEntry>& rewards) {
    engine::Node* parent = grid.Get();
    // The views stand side by side, centred in the grid.
    const float first = -0.5f * ViewSpacing * static_cast<float>(rewards.empty() ? 0 : rewards.size() - 1);
    for (const BattleItemEntry& entry : rewards) {
        engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(ItemViewPath);
        ItemView* view = copy ? copy->GetComponent<ItemView>() : nullptr;
        if (!view || !parent) {
            // The reward is granted already: without a view it only lands.
            engine::Log::Error(Channel, "No reward view for a fight reward; it is counted at once");
            Land(entry);
            continue;
        }
        engine::Node* node = parent->AddChild(std::move(copy), false);
        node->SetLocalScale({1, 1, 1});
        // Three rewards give first = -190 and views at -190, 0 and 190; itemViews has to be empty
        // when Setup starts for this to hold.
        const float x = first + ViewSpacing * static_cast<float>(itemViews.size());
        if (engine::RectTransform* rect = engine::RectTransform::Of(node)) {
            rect->SetAnchoredPosition({x, 0.0f});
        } else {
            node->SetLocalPosition({x, 0.0f, 0.0f});
        }
        view->Setup(entry.type, entry.count, entry.id.value_or(""));
        engine::ComponentRef<UIBase> self(this);
        // The handler keeps its own copy of the entry, since the list passed in may be gone when
        // the tap comes.
        view->onClickEvent = [self, entry](engine::Node* item, const std::shared_ptr<EquipmentItem>&) {
            auto* screen = dynamic_cast<FightRewardsUI*>(self.Get());
            return screen ? screen->OnSelectReward(item, entry) : true;
        };
        itemViews.push_back({node->Handle(), false});
        // Counts only rewards that have a view; those landed above are not waited for.
        ++remainingRewards;
    }
}

void FightRewardsUI::Show(const std::vector<BattleItemEntry>& rewards) {
    if (FightRewardsUI* screen = UIManager::Open<FightRewardsUI>()) screen->Setup(rewards);
}

int FightRewardsUI::ShownRewards() const {
    int n = 0;
    for (const Shown& shown : itemViews) n += shown.collected ? 0 : 1;
    return n;
}

void FightRewardsUI::CollectAll() {
    // By index: a collection may close the screen, whose close collects (and clears) too.
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        if (itemViews[i].collected) continue;
        engine::Node* node = itemViews[i].view.Get();
        ItemView* view = node ? node->GetComponent<ItemView>() : nullptr;
        if (view) {
            view->OnClickItem();
        } else {
            itemViews[i].collected = true;
        }
    }
    itemViews.clear();
}

bool FightRewardsUI::OnSelectReward(engine::Node* view, const BattleItemEntry& entry) {
    Shown* shown = nullptr;
    for (Shown& s : itemViews) {
        if (s.view.Get() == view) shown = &s;
    }
    if (!shown || shown->collected) return true;
    // Marked before anything else, so a second tap or a nested CollectAll passes over this reward.
    shown->collected = true;
    // While closing, nothing flies and FinishRound is not called below, because OnClose completes
    // the round itself.
    const bool flying = !closing && StartFlight(entry, view);
    if (!flying) {
        Land(entry);
        --remainingRewards;
        if (remainingRewards <= 0 && !closing) {
            FinishRound();
            EventCenter::Instance().Publish(EventIds::CoinsGained, entry.count);
        }
    }
    if (view) view->Destroy();
    return true;
}

bool FightRewardsUI::StartFlight(const BattleItemEntry& entry, engine::Node* view) {
    const auto flying = EffectNames.find(entry.type);
    engine::Node* parent = effectParent.Get();
    if (flying == EffectNames.end() || !parent) return false;
    const std::string_view effectName = flying->second;
    const auto landing = PointNames.find(entry.type);
    engine::Node* point = landing != PointNames.end() ? parent->FindChild(landing->second) : nullptr;
    engine::Node::Ptr copy =
        AssetBundleManager::InstantiateAsset(std::string(EffectPathPrefix) + std::string(effectName));
    if (!copy || !point) {
        engine::Log::Warning(Channel, "No flight for " + std::string(effectName) + "; the reward lands at once");
        return false;
    }
    engine::Node* effect = parent->AddChild(std::move(copy), false);
    effect->SetLocalScale({1, 1, 1});
    // Taken now, because OnSelectReward destroys the view soon after this returns.
    if (view) effect->SetPosition(view->Position());
    // An index stays right when flights grows and moves its storage; entries are never removed, so
    // it keeps naming the same flight.
    const std::size_t index = flights.size();
    engine::ComponentRef<UIBase> self(this);
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Tapped at 0 s, a reward lands at 0.2 s and counts as collected at 0.4 s, so the screen stays
    // open for a moment after the last landing.
    sequence.Append(engine::Tweens::Move(*effect, point->Position(), FlightSeconds))
        .AppendCallback([self, index] {
            if (auto* screen = dynamic_cast<FightRewardsUI*>(self.Get())) screen->OnRewardArrived(index);
        })
        .AppendInterval(LandedWaitSeconds)
        .AppendCallback([self] {
            if (auto* screen = dynamic_cast<FightRewardsUI*>(self.Get())) screen->OnRewardCollected();
        });
    sequence.SetTarget(static_cast<const void*>(this)).SetLink(*this);
    flights.push_back({entry, effect->Handle(), sequence, false});
    return true;
}

void FightRewardsUI::OnRewardArrived(std::size_t index) {
    if (index >= flights.size() || flights[index].landed) return;
    Flight& flight = flights[index];
    // Set before anything is published, so that OnClose does not land this reward again if a
    // listener closes the screen.
    flight.landed = true;
    if (engine::Node* effect = flight.effect.Get()) effect->Destroy();
    // Copied, since a listener could start another flight and so move the storage the reference
    // points into.
    const BattleItemEntry entry = flight.entry;
    Land(entry);
    EventCenter::Instance().Publish(EventIds::CoinsGained, entry.count);
}

void FightRewardsUI::OnRewardCollected() {
    if (closing) return;
    --remainingRewards;
    if (remainingRewards <= 0) FinishRound();
}

void FightRewardsUI::FinishRound() {
    if (roundCompleted) return;
    // Set before Close, so that OnClose takes its short branch and leaves completing the round to
    // this method.
    roundCompleted = true;
    RunModeSystem* mode = RunMode();
    Close();
    // The mode was looked up before Close; from here on only that local pointer is used, no member
    // of the screen.
    if (mode) mode->CompleteRound();
}

void FightRewardsUI::Land(const BattleItemEntry& entry) {
    // The key carries an int count, hence the cast; the entry's id is not passed on to listeners.
    EventCenter::Instance().Publish(RewardLanded, entry.type, static_cast<int>(entry.count));
}

void FightRewardsUI::OnClose() {
    UIBase::OnClose();
    if (roundCompleted) {
        CollectAll();
        return;
    }
    // Closed from outside: nothing more flies; every reward still shown or on
    // its way reaches the HUD now, so the shown values end where the run is.
    closing = true;
    // With one reward landed, one flying and one still shown, this lands the shown one and the
    // loop below lands the flying one; the landed flag skips the first, so each is announced once.
    CollectAll();
    for (Flight& flight : flights) {
        flight.sequence.Kill();
        if (engine::Node* effect = flight.effect.Get()) effect->Destroy();
        if (!flight.landed) {
            flight.landed = true;
            Land(flight.entry);
        }
    }
    remainingRewards = 0;
    // Set before CompleteRound, so a later FinishRound call returns at once.
    roundCompleted = true;
    // The battle scene being torn down takes its mode with it: then there is no round left to complete.
    if (RunModeSystem* mode = RunMode()) mode->CompleteRound();
}

// Only stops the flights; landing what was still on its way is the work of OnClose.
void FightRewardsUI::OnDestroy() {
    engine::TweenManager::Shared().KillTarget(static_cast<const void*>(this));
    for (Flight& flight : flights) flight.sequence.Kill();
    UIBase::OnDestroy();
}

}  // namespace quillfen
