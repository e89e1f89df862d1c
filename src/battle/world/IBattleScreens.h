// What the battle's own systems ask of their screens, so that the battle runs
// with no screen code: the battle root opens and closes its named groups of
// screens (its layers, its HUD, every screen of the battle at its end), the
// round states open and close the shop and the role detail, the board shows
// its refusal tips and a merge, and a role makes its bench card. Each request
// is one typed call; no screen name crosses it, so a request cannot be lost to
// a screen that was not open.
// The layers above the battle own their ports beside this one (the run's
// IRunScreens, the explore's IExploreScreens); the screens' side implements
// them all. The battle scene hands it to the battle root, which registers it
// in the battle container before any system starts; tests register a
// recording one. A caller finds it through the container it lives in; with
// none registered the call is reported as a missing join, by name.
#pragma once
#include <string>
#include <string_view>

#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class RoleEntity;

// The screens' side implements several ports in one object, which the container keeps under each port's name:
// the ports share one system base.
class IBattleScreens : public virtual GameSystem {
public:
    static constexpr std::string_view ClassName = "IBattleScreens";

    // The battle's info and effect layers, opened when the battle root wakes; the HUD (the damage panel,
    // both fate panels, the status bar, the bench bar), opened once its run has started; and every screen of
    // the battle, closed when its scene ends. An open screen stays; closing one that is not open does nothing.
    virtual void OpenBattleLayers() = 0;
    virtual void OpenBattleHud() = 0;
    virtual void CloseBattleScreens() = 0;
    // The battle shop (the open one stays), and its close.
    virtual void OpenShop() = 0;
    virtual void CloseShop() = 0;
    virtual void CloseRoleDetail() = 0;
    // Shows a tip with the text (already looked up in the text table).
    virtual void ShowTip(std::string_view text) = 0;
    // The bench's role card for the role, made under the open bench screen at the position;
    // an empty handle when no bench screen is open to hold it.
    virtual engine::NodeHandle CreateRoleCard(RoleEntity& role, engine::Vector3 position) = 0;
    // A merge shows itself: the merged role flashes (its bench card, or its picture on the board) and a toast
    // names it with its stars.
    virtual void ShowMerged(RoleEntity& merged) = 0;

    // The screens registered in the container; null (reported as "IBattleScreens.<call>") without any.
    static IBattleScreens* Find(const ISystemContainer* container, std::string_view call) {
        IBattleScreens* screens = container ? container->Get<IBattleScreens>() : nullptr;
        if (!screens) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return screens;
    }
};

}  // namespace quillfen
