// DamageStatisticUI: the damage meter of the battle scene. It lists the
// player's roles by the damage they dealt in the current fight (between
// fights: in the fight just played), best first, one DamageStatisticItem row
// per role, at most maxShowCount rows. It hears every damaging hit, folds
// itself when the shop phase begins and clears its totals when a fight's
// countdown begins (unfolding again unless the player folded it). It never
// closes itself and changes no game state.
//
// Folding: the panel is in one of two states, "Open" (the frame shown) or
// "Fade" (the frame hidden, only the open button left); the template picks
// the starting one ("startState"). The frame is as tall as the rows it shows
// (before a fight's first hit it draws nothing). The rows are rebuilt in the frame at most
// every half second of unscaled time, only after a change.
//
// Template references: "damageTmpl" (the row template, under "Frame"),
// "openBtn", "fadeBtn". Property "maxShowCount" (9).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/EventCenter.h"
#include "core/Regulator.h"
#include "engine/ui/Button.h"
#include "ui/battle/DamageStatisticItem.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class RoleEntity;

class DamageStatisticUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "DamageStatisticUI";
    static constexpr std::string_view OpenState = "Open";
    static constexpr std::string_view FadeState = "Fade";
    static constexpr std::string_view OpenSound = "UI_CommonOpen";
    static constexpr std::string_view CloseSound = "UI_CommonClose";
    static constexpr float CloseSoundCooldown = 0.2f;
    static constexpr float RowSpacing = 42.0f;
    // Below the last row, inside the frame.
    static constexpr float FramePadding = 8.0f;
    static constexpr double RefreshCheckSeconds = 0.5;
    static constexpr float RefreshPeriod = 0.3f;

    std::string_view TypeName() const override { return ClassName; }
    void ReadProperties(const engine::PrefabProperties& properties);
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void Update(float deltaSeconds) override;

    void BtnClickOpen();
    void BtnClickFade();
    void AddDamage(const std::shared_ptr<RoleEntity>& attacker, float amount);
    void FoldPanel();
    void ResetStatistics();
    void RefreshItems();

    // Test seam: the statistics tests read the panel's state, whether it wants to open and its rows.
    const std::string& CurrentState() const { return state; }
    bool WantOpen() const { return wantOpen; }
    const std::vector<engine::ComponentRef<DamageStatisticItem>>& Rows() const { return itemList; }

    // The frame's height to the rows it shows (none: nothing drawn); the panel calls it whenever its rows change.
    void FitFrame();

    engine::ComponentRef<DamageStatisticItem> damageTmpl;
    engine::ComponentRef<engine::Button> openBtn;
    engine::ComponentRef<engine::Button> fadeBtn;
    int maxShowCount = 9;

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
    struct Total {
        std::shared_ptr<RoleEntity> role;
        float damage = 0.0f;
    };
    void GoTo(std::string_view next);
    void ShowState();

    std::vector<Total> roleDamages;  // in first-hit order since the last reset
    std::vector<engine::ComponentRef<DamageStatisticItem>> itemList;
    std::optional<Regulator> refreshRegulator;
    std::string startState{OpenState};
    std::string state{OpenState};
    double lastRefreshCheck = 0.0;
    bool wantOpen = true;
    bool isDirty = false;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;

    // Role names by entity id, looked up once per opening.
    static std::unordered_map<int, std::string>& RoleNames();
};

}  // namespace quillfen
