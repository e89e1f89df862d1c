// What the battle asks of its screens, so that the battle, the run and the
// explore systems run with no screen code: screens opened and closed by their
// type name and the board's refusal tips. The battle scene implements it (the UI
// manager's tips) and hands it to the battle root, which
// registers it in the battle container before any system; tests register a
// recording one. A caller finds it through the container it lives in; with
// none registered the call is reported as a missing join, by name.
#pragma once
#include <string>
#include <string_view>

#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"

namespace quillfen {

class IBattleScreens : public GameSystem {
public:
    static constexpr std::string_view ClassName = "IBattleScreens";

    // Opens the screen of that type name (the open one stays); closing one that is not open does nothing.
    virtual void OpenScreen(std::string_view screenName) = 0;
    virtual void CloseScreen(std::string_view screenName) = 0;
    // Shows a tip with the text (already looked up in the text table).
    virtual void ShowTip(std::string_view text) = 0;

    // The screens registered in the container; null (reported as "IBattleScreens.<call>") without any.
    static IBattleScreens* Find(const ISystemContainer* container, std::string_view call) {
        IBattleScreens* screens = container ? container->Get<IBattleScreens>() : nullptr;
        if (!screens) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return screens;
    }
    static void RequestOpen(const ISystemContainer* container, std::string_view screenName) {
        if (IBattleScreens* screens = Find(container, "OpenScreen")) screens->OpenScreen(screenName);
    }
    static void RequestClose(const ISystemContainer* container, std::string_view screenName) {
        if (IBattleScreens* screens = Find(container, "CloseScreen")) screens->CloseScreen(screenName);
    }
};

}  // namespace quillfen
