// The run controller of the simulator, a developer tool that plays fight after
// fight by itself. The player's roster and the enemies come from the
// simulator scene's settings (an entry "0" or "" asks for a random role, drawn
// anew every round); nothing is stored, no deck is used, no income or rewards
// are paid, and the run never ends. Registered under BattleModeSystem when the
// game mode is Simulator.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "run/modes/RunModeSystem.h"

namespace quillfen {

class SimulatorModeSystem : public RunModeSystem {
public:
    static constexpr std::string_view ClassName = "SimulatorModeSystem";

    // The simulator scene's settings: entry i goes to player (enemy) cell i.
    struct Roster {
        std::vector<std::string> playerRoles;
        std::vector<std::string> enemyRoles;
    };
    // The simulator scene installs where its settings are read from.
    static void SetRosterSource(std::function<Roster()> source);
    // And what counts the fights the round wait state starts by itself (the scene's autoWave).
    static void SetAutoStartSink(std::function<void()> sink);

    void StartMode() override;
    MonsterWave BuildEnemyWave() override;
    void OnRoundOver() override;
    void LoadSimulatorRoles() override;

    bool IsSimulator() const override { return true; }
    void CountAutoStart() override;
    int GetAutoWave() const { return autoWave; }

    static constexpr int StartLevel = 10;
    static constexpr int StartPopulation = 12;

private:
    // "0" and "" give the id of a random role row; any other entry is kept.
    static std::string Resolve(const std::string& entry);
    static Roster ReadRoster();

    int autoWave = 0;
};

}  // namespace quillfen
