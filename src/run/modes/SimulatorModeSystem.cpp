#include "run/modes/SimulatorModeSystem.h"

#include <charconv>

#include "battle/world/BattleData.h"
#include "battle/world/BattleWorld.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "run/modes/EndlessData.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "SimulatorMode";
}  // namespace

void SimulatorModeSystem::CountAutoStart() {
    ++autoWave;
    if (const auto& told = RunStartSystem::Of(GetContext()).onAutoStart) told();
}

SimulatorModeSystem::Roster SimulatorModeSystem::ReadRoster() const {
    const std::optional<Roster>& roster = RunStartSystem::Of(GetContext()).roster;
    if (!roster) {
        engine::Log::Warning(Channel, "No simulator settings: empty rosters");
        return {};
    }
    return *roster;
}

std::string SimulatorModeSystem::Resolve(const std::string& entry) {
    if (!entry.empty() && entry != "0") return entry;
    const std::vector<RoleCfg*>& rows = ConfigTables::GetAll<RoleCfg>();
    if (rows.empty()) {
        engine::Log::Warning(Channel, "No role rows to draw a random role from");
        return {};
    }
    const auto index = engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(rows.size()));
    return rows[static_cast<std::size_t>(index)]->id;
}

void SimulatorModeSystem::StartMode() {
    RunModeSystem::StartMode();
    // Only the holder of a fresh run record; never written to disk.
    auto data = std::make_shared<EndlessData>();
    data->BattleData->Level = StartLevel;
    data->BattleData->Population = StartPopulation;
    saveData = data;
    Restore();
    PostModeStarted();
    StartNextRound();
}

MonsterWave SimulatorModeSystem::BuildEnemyWave() {
    const Roster roster = ReadRoster();
    MonsterWave wave;
    for (std::size_t i = 0; i < roster.enemyRoles.size(); ++i) {
        const std::string id = Resolve(roster.enemyRoles[i]);
        const std::size_t cut = id.rfind('_');
        int star = 0;
        bool ok = cut != std::string::npos && cut + 1 < id.size();
        if (ok) {
            const char* first = id.data() + cut + 1;
            const char* last = id.data() + id.size();
            const auto [end, ec] = std::from_chars(first, last, star);
            ok = ec == std::errc{} && end == last;
        }
        if (!ok) {
            // A developer setting: name it and leave the cell empty.
            engine::Log::Warning(Channel, "Enemy entry " + std::to_string(i) + " \"" + id +
                                              "\" is not a role id with its level; skipped");
            continue;
        }
        MonsterSpawn spawn;
        spawn.roleId = id.substr(0, cut);
        spawn.star = star;
        spawn.level = 1;
        spawn.statScale = 1.0f;
        spawn.cellIndex = static_cast<int>(i);
        wave.push_back(std::move(spawn));
    }
    return wave;
}

void SimulatorModeSystem::OnRoundOver() {
    if (BattleWorld* world = GetWorld()) world->EnqueueWave(BuildEnemyWave());
}

void SimulatorModeSystem::LoadSimulatorRoles() {
    if (!saveData) return;
    const Roster roster = ReadRoster();
    std::vector<std::string> resolved;
    resolved.reserve(roster.playerRoles.size());
    for (const std::string& entry : roster.playerRoles) resolved.push_back(Resolve(entry));
    // The record keeps the standard length of a run's roster, so a role the player puts by hand on a
    // later cell during the shop finds its entry; a longer roster is kept as it is (its extra
    // entries have no cell and are skipped when the world loads them).
    if (resolved.size() < BattleData::PlayerRoleSlots) resolved.resize(BattleData::PlayerRoleSlots);
    saveData->BattleData->PlayerRoles = std::move(resolved);
    CallSaveHook(GetWorld(), SaveStep::Load);
}

}  // namespace quillfen
