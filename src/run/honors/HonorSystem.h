// HonorSystem: the honors of one Explore run: the ids gained so far, in gain
// order (an id may come twice), and one effect handler per gained honor. Each
// honor makes the enemies stronger (equipment each round, a buff at each fight
// start, or one more enemy on every fight node) and pays a bonus when the run
// is won.
//
// A battle system registered last in Explore mode. The explore controller
// restores it for a new run, loads it for a stored one (after the map has been
// rebuilt) and saves it; the AddHonor dialog result gains an honor; the honor
// panel lists GetHonors. The system owns its handlers and releases them in its
// destroy hook.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "run/honors/HonorEffectBase.h"

namespace quillfen {

class BattleData;

class HonorSystem : public GameSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "HonorSystem";
    // Dispatched after a gained honor's handler has been applied: [std::string honorId].
    static constexpr EventKey<std::string> HonorAdded{"c69b479bebd81f7725b0ed761c50b0bd"};

    HonorSystem() = default;
    // Releases the handlers, so none is left listening once the system is gone.
    ~HonorSystem() override { Destroy(); }
    HonorSystem(const HonorSystem&) = delete;
    HonorSystem& operator=(const HonorSystem&) = delete;

    // The live list of gained ids (later gains show through it); null before
    // Restore or Load.
    std::vector<std::string>* GetHonors() { return honorIds ? &*honorIds : nullptr; }
    // Test seam: the honour tests count the handlers a restore made.
    const std::vector<std::unique_ptr<HonorEffectBase>>* GetEffects() const { return effects ? &*effects : nullptr; }

    void AddHonor(const std::string& honorId);
    // Makes and applies the handler of the honor's row. An id without a row, or
    // a row of an unknown type, makes none (logged); the id stays gained.
    void ApplyHonor(const std::string& honorId);

    // A new run: no honors.
    void Restore(BattleData& save);
    // A stored run: every saved honor again, in gain order, without the honor-added event.
    void Load(BattleData& save);
    void Save(BattleData& save) const;

    void Destroy() override;

private:
    std::optional<std::vector<std::string>> honorIds;
    std::optional<std::vector<std::unique_ptr<HonorEffectBase>>> effects;
};

}  // namespace quillfen
