// BattleRuntime: what the battle logic reads of the running battle scene, in
// one place: the battle's system container (looked up by interface under a
// system's key), the logic frame counter and the render interpolation factor. Texts come from the game's text table
// (Localization); sounds go to the battle sounds registered in the container
// (IBattleSounds), and with none there the call is reported by name.
//
// The container and the two frame numbers belong to the battle scene root: it
// owns a Binding while its scene runs and writes the frame numbers into it on
// every logic step and rendered frame. A test or tool that stands in for a
// battle scene owns a Binding over its own container the same way. Without one
// a lookup finds no system. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/ISystemContainer.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class BattleRuntime {
public:
    BattleRuntime() = delete;

    // A running battle as its logic sees it: its container and its clock. Made, it is the running battle
    // until it goes (the one made before it is the running battle again). Its owner writes the clock.
    class Binding {
    public:
        explicit Binding(const ISystemContainer& systems);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

        int logicFrameCount = 0;
        // Fraction of the current logic step passed at this rendered frame; may exceed 1.
        float renderUpdateInterpolation = 0.0f;

    private:
        friend class BattleRuntime;
        const ISystemContainer* systems_;
        Binding* previous_;
        std::uint64_t serial_;
    };

    // The running battle's systems; null outside a battle scene. For the reporting helpers
    // (IBattleScreens::Find, IBattleSounds::Find, IModeCoins::Of), which name their own missing join.
    static const ISystemContainer* GetSystems() { return current_ ? current_->systems_ : nullptr; }
    // The one way into the running battle's container: the system registered under `key` (default:
    // T's class name) as T (an interface it implements). A system the caller needs: when there is
    // none (or no battle), it is reported by name as "BattleRuntime.<key>" (engine::MissingHook) and
    // the answer is null, so a press that would do nothing fails the tests' missing-join check.
    template <NamedSystem T>
    static T* GetSystem(ISystemContainer::Name key = std::nullopt) {
        T* system = GetOptionalSystem<T>(key);
        if (!system) ReportMissing(key ? *key : SystemName<T>());
        return system;
    }
    // The same lookup for a system the caller can do without at that point: null, and nothing reported.
    // Battle code uses it (it also runs in fights whose containers hold part of the systems: the fight
    // stage, tools, tests), and so does what a screen only shows (one a run mode leaves out, a screen laid
    // out before a battle runs).
    template <NamedSystem T>
    static T* GetOptionalSystem(ISystemContainer::Name key = std::nullopt) {
        const ISystemContainer* systems = GetSystems();
        return systems ? systems->template Get<T>(key) : nullptr;
    }

    // A number of the running binding's own (never that of another binding made before or after it); 0
    // outside a battle scene. A system found in the running battle may be kept under it: a container
    // never removes a system.
    static std::uint64_t GetBindingSerial() { return current_ ? current_->serial_ : 0; }
    // 0 and 0 outside a battle scene.
    static int GetLogicFrameCount() { return current_ ? current_->logicFrameCount : 0; }
    static float GetRenderUpdateInterpolation() { return current_ ? current_->renderUpdateInterpolation : 0.0f; }

    // The text of the key in the game's text table.
    static std::string GetText(std::string_view key);
    // Plays the effect sound unless it played within the cooldown, through the running battle's sounds.
    static void PlaySoundWithCooldown(std::string_view name, float cooldownSeconds);

private:
    static void ReportMissing(std::string_view key);

    static inline Binding* current_ = nullptr;
    static inline std::uint64_t lastSerial_ = 0;
};

}  // namespace quillfen
