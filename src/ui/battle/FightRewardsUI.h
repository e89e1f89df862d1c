// FightRewardsUI: shows what a round has just earned and lets the player
// collect it. The rewards are granted to the run before the screen opens; the
// screen only shows them and animates their arrival: a tap on a reward flies
// its icon effect to the landing point of its kind, where the HUD takes the
// amount into its display (RewardLanded) and a gain sound plays; a tap on the
// mask collects everything still shown. When the last reward has been
// collected the screen closes itself and has the battle mode complete the
// round, exactly once.
//
// Closed from outside (the battle scene being torn down, or any other close),
// the rewards still shown or still flying are marked collected at once,
// without flights, and the round is completed only when a battle mode is still
// there to complete it. Its flights end with it.
//
// Template references: "grid" (parent of the reward views), "effectParent"
// (parent of the flights, with the landing points "coin_point", "hp_point",
// "exp_point", "equipment_point" as children). The mask is the button on the
// child "Frame/mask".
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "run/rewards/BattleItemEntry.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ItemView;

class FightRewardsUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "FightRewardsUI";
    static constexpr std::string_view ItemViewPath = "Prefab/UI/ItemView";
    static constexpr std::string_view EffectPathPrefix = "Prefab/VFX/";
    static constexpr std::string_view MaskPath = "Frame/mask";
    // A reward reached the HUD: [0] its type (BattleItemType), [1] its count (int).
    static constexpr EventKey<BattleItemType, int> RewardLanded{"e15591fead64ff477410d3625b0c9851"};
    static constexpr float FlightSeconds = 0.2f;
    static constexpr float LandedWaitSeconds = 0.2f;
    static constexpr float ViewSpacing = 190.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    // One view per reward, in list order. Called once, right after opening.
    void Setup(const std::vector<BattleItemEntry>& rewards);
    // Opens the screen (or takes the open one) and sets it up: the battle mode's way to show the rewards.
    static void Show(const std::vector<BattleItemEntry>& rewards);

    // Collects every reward still shown, in list order.
    void CollectAll();
    // A tap on the view of a reward; always true, so the view opens no tip of its own.
    bool OnSelectReward(engine::Node* view, const BattleItemEntry& entry);

    // The landing point and the flying effect of each reward type that flies (None and Role do not).
    static const std::map<BattleItemType, std::string_view> PointNames;
    static const std::map<BattleItemType, std::string_view> EffectNames;

    // Test seam: the reward screen tests count the views not yet collected.
    int ShownRewards() const;

    engine::NodeHandle grid;
    engine::NodeHandle effectParent;

private:
    ButtonBindings buttons_;
    struct Shown {
        engine::NodeHandle view;
        bool collected = false;
    };
    struct Flight {
        BattleItemEntry entry;
        engine::NodeHandle effect;
        engine::Tween sequence;
        bool landed = false;
    };

    // Flies the reward from the view; false when there is no effect to fly.
    bool StartFlight(const BattleItemEntry& entry, engine::Node* view);
    void OnRewardArrived(std::size_t flight);
    void OnRewardCollected();
    // Closes the screen, then completes the round (once).
    void FinishRound();
    static void Land(const BattleItemEntry& entry);

    std::vector<Shown> itemViews;
    std::vector<Flight> flights;
    int remainingRewards = 0;
    bool closing = false;
    bool roundCompleted = false;
};

}  // namespace quillfen
