// What the explore systems ask of the battle's screens, so that an explore run
// plays with no screen code: the dialog of a map node, its result, and the
// trader, each one typed call that opens its screen and sets it up.
// The screens' side implements it beside the battle's and the run's ports and
// the battle scene hands it to the battle root, which registers it in the
// battle container before any system starts; tests register a recording one.
// A caller finds it through the container it lives in; with none registered
// the call is reported as a missing join, by name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

class DialogInfoCfg;
class TraderInfoCfg;
struct DialogResultInfo;

class IExploreScreens : public virtual GameSystem {
public:
    static constexpr std::string_view ClassName = "IExploreScreens";

    // The dialog result's dialog is null when its row is gone, and its result null when the dialog's choice
    // gave none to show (the screen opens empty).
    virtual void ShowDialog(const DialogInfoCfg& dialog, const std::vector<std::string>& options) = 0;
    virtual void ShowDialogResult(const DialogInfoCfg* dialog, const DialogResultInfo* result) = 0;
    virtual void ShowTrader(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) = 0;

    // The screens registered in the container; null (reported as "IExploreScreens.<call>") without any.
    static IExploreScreens* Find(const ISystemContainer* container, std::string_view call) {
        IExploreScreens* screens = container ? container->Get<IExploreScreens>() : nullptr;
        if (!screens) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return screens;
    }
};

}  // namespace quillfen
