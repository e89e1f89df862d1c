// What a fight starts from: the run's mode, map, endless row or chapter, the
// player's progress the new-player help reads, the pools of the run's deck and
// the simulator's rosters. Whoever starts a fight builds one (the game mode
// flow for a run, the simulator, the lone fight scene, the balance run, a test)
// and hands it to the battle root in its settings; the root registers it in
// the battle container, where the battle and run systems read it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/world/GameMode.h"
#include "core/GameSystem.h"
#include "core/ISystemContainer.h"

namespace quillfen {

class MapCfg;

struct RunStart {
    // Per cost tier 1 to 5, the role ids in the order they were added, each with its weight.
    using RolePools = std::map<int, std::vector<std::pair<std::string, int>>>;
    // The player's standing that decides whether a run gets the new-player help.
    struct PlayerProgress {
        std::int32_t endlessBestLevel = 0;
        std::int32_t chapterProgress = 0;
    };
    // The two sides the simulator fights with ("0" or empty: a random role).
    struct Roster {
        std::vector<std::string> playerRoles;
        std::vector<std::string> enemyRoles;
    };

    // Which mode's systems the root builds; none: a fight with no run (no mode systems).
    std::optional<GameMode> mode;
    // The run's map row (its board); null: the board's own size.
    const MapCfg* map = nullptr;
    // The endless row of an Endless run and the chapter of an Explore run.
    std::string endlessCfgId;
    std::string chapterId;
    // None: the new-player help stays off.
    std::optional<PlayerProgress> progress;
    // The shop's pools of a deck (the lobby's decks); empty: the pools of a run with no stored deck.
    std::function<RolePools(int deckId)> deckPools;
    // The simulator's rosters; none: empty rosters (logged).
    std::optional<Roster> roster;
    // Told each time the simulator's round wait starts a fight by itself.
    std::function<void()> onAutoStart;
};

// The run start in the battle container, registered by the battle root.
class RunStartSystem : public GameSystem {
public:
    static constexpr std::string_view ClassName = "RunStartSystem";

    explicit RunStartSystem(RunStart value) : value_(std::move(value)) {}
    const RunStart& Value() const { return value_; }
    // For a fixture that starts several runs from one container.
    RunStart& Value() { return value_; }

    // The run start of the container; without one the fight was started with none: reported as
    // "BattleMono.runStart", and an empty start (no mode, no map, no progress) is answered.
    static const RunStart& Of(const ISystemContainer* container);

private:
    RunStart value_;
};

}  // namespace quillfen
