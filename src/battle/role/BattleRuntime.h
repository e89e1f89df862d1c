// BattleRuntime: what the battle logic reads of the running battle scene, in
// one place: the battle's system container (looked up by interface under a
// system's key), the logic frame counter and the render interpolation factor.
// Texts and sounds go to Localization and the AudioManager unless a test
// installs its own lookup or player.
//
// The battle scene root sets the container and writes the two frame numbers
// on every logic step and rendered frame. Without them a lookup finds no
// system, so the logic also runs in tests and tools. Main thread only; the
// values are process-wide.
#pragma once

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

    using TextLookup = std::function<std::string(std::string_view key)>;
    using SoundPlayer = std::function<void(std::string_view name, float cooldownSeconds)>;

    // The running battle's systems; null outside a battle scene.
    static void SetSystems(const ISystemContainer* systems) { systems_ = systems; }
    static const ISystemContainer* GetSystems() { return systems_; }
    // The system registered under `key` as T (an interface it implements), or null.
    template <NamedSystem T>
    static T* GetSystem(std::string_view key) {
        return systems_ ? systems_->template Get<T>(key) : nullptr;
    }

    static int GetLogicFrameCount() { return logicFrameCount_; }
    static void SetLogicFrameCount(int count) { logicFrameCount_ = count; }
    // Fraction of the current logic step passed at this rendered frame; may exceed 1.
    static float GetRenderUpdateInterpolation() { return renderUpdateInterpolation_; }
    static void SetRenderUpdateInterpolation(float t) { renderUpdateInterpolation_ = t; }

    // Replaces Localization (null: back to it).
    static void SetTextLookup(TextLookup lookup) { textLookup_ = std::move(lookup); }
    static std::string GetText(std::string_view key);
    // Replaces the AudioManager (null: back to it).
    static void SetSoundPlayer(SoundPlayer player) { soundPlayer_ = std::move(player); }
    // Plays the effect sound unless it played within the cooldown.
    static void PlaySoundWithCooldown(std::string_view name, float cooldownSeconds);

    // Back to no battle: no systems, frame 0, factor 0, the real texts and sounds.
    static void Reset();

    // Every value above, as one copy. A test fixture or tool that stands in for
    // a battle scene saves it before it installs its own and restores it after,
    // so whatever ran before finds its battle as it left it.
    struct Saved {
        const ISystemContainer* systems = nullptr;
        int logicFrameCount = 0;
        float renderUpdateInterpolation = 0.0f;
        TextLookup textLookup;
        SoundPlayer soundPlayer;
    };
    static Saved Save();
    static void Restore(Saved saved);

private:
    static inline const ISystemContainer* systems_ = nullptr;
    static inline int logicFrameCount_ = 0;
    static inline float renderUpdateInterpolation_ = 0.0f;
    static inline TextLookup textLookup_;
    static inline SoundPlayer soundPlayer_;
};

}  // namespace quillfen
