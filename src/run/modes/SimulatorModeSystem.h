// The run controller of the simulator, a developer tool that plays fight after
// fight by itself. The player's roster and the enemies come from the run
// start the simulator scene builds from its settings (an entry "0" or "" asks for a random role, drawn
// anew every round); nothing is stored, no deck is used, no income or rewards
// are paid, and the run never ends. Registered under BattleModeSystem when the
// game mode is Simulator.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/RunStart.h"
#include "run/modes/RunModeSystem.h"

namespace quillfen {

class SimulatorModeSystem : public RunModeSystem {
public:
    static constexpr std::string_view ClassName = "SimulatorModeSystem";

    // The simulator scene's settings: entry i goes to player (enemy) cell i.
    using Roster = RunStart::Roster;

    void StartMode() override;
    MonsterWave BuildEnemyWave() override;
    void OnRoundOver() override;
    void LoadSimulatorRoles() override;

    bool IsSimulator() const override { return true; }
    void CountAutoStart() override;
    // Test seam: the simulator tests check the wave the automatic start counted to.
    int GetAutoWave() const { return autoWave; }

    static constexpr int StartLevel = 10;
    static constexpr int StartPopulation = 12;

private:
    // "0" and "" give the id of a random role row; any other entry is kept.
    static std::string Resolve(const std::string& entry);
    // The run start's rosters (a start with none: empty rosters, logged).
    Roster ReadRoster() const;

    int autoWave = 0;
};

}  // namespace quillfen
