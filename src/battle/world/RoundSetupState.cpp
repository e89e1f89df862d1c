/*
 * Builds the board for a new round in one pass inside Enter, then only counts down. Player cells
 * are settled first, enemy cells are emptied next, and the next wave is spawned into them last.
 * Every placed role gets an order index for its navigator, counted from 1 separately on each side.
 * Missing data or a missing board is logged and leaves roles out, but the round still goes on to
 * the wait state.
 */
#include "battle/world/RoundSetupState.h"

#include <string>

#include "battle/pathing/RoleNavigator.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleProperties.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/IEquipmentActions.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundWaitState.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "RoundSetupState";

// A role without a navigator is left without an index.
void SetOrderIndex(RoleEntity& role, int index) {
    if (RoleNavigator* navigator = role.GetNavigator()) navigator->SetOrderIndex(index);
}

// One wave entry made into a role on its enemy cell; a data error skips the entry.
void SpawnEntry(BattleWorld& world, const MonsterSpawn& entry, const std::vector<IBoardCell*>& enemyCells,
                int orderIndex) {
    // The row key joins role id and star, so role id "7" with star 2 looks up "7_2".
    const std::string rowId = entry.roleId + "_" + std::to_string(entry.star);
    const RoleCfg* cfg = ConfigTables::Get<RoleCfg>(rowId);
    if (!cfg) {
        engine::Log::Error(Channel, "RoleCfg not found with id " + rowId + "; the wave entry is skipped");
        return;
    }
    // The negative test comes before the cast, since -1 as size_t would be a huge index; a null
    // cell counts as missing too.
    if (entry.cellIndex < 0 || static_cast<std::size_t>(entry.cellIndex) >= enemyCells.size() ||
        !enemyCells[static_cast<std::size_t>(entry.cellIndex)]) {
        engine::Log::Error(Channel, "Wave entry " + rowId + " names enemy cell " + std::to_string(entry.cellIndex) +
                                        ", which the board does not have; the entry is skipped");
        return;
    }
    IBoardCell& cell = *enemyCells[static_cast<std::size_t>(entry.cellIndex)];
    const std::shared_ptr<RoleEntity> role = RoleEntity::Create(*cfg, entry.level);
    // The role gets its cell, stat scale and equipment before PlaceRole puts it on the board.
    role->SetGridCell(&cell);
    role->GetProperties().SetStatScale(entry.statScale);
    if (entry.equipmentIds) {
        const ISystemContainer* context = world.GetContext();
        auto* equipment = context ? context->Get<IEquipmentActions>(IEquipmentActions::RegisteredName) : nullptr;
        for (const std::string& id : *entry.equipmentIds) {
            // Empty ids are passed over, and without an equipment system the role spawns bare.
            if (equipment && !id.empty()) equipment->EquipNew(*role, id, -1);
        }
    }
    cell.PlaceRole(role, false);
    SetOrderIndex(*role, orderIndex);
}

}  // namespace

void RoundSetupState::Enter(BattleWorld& world) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundSetupStarted);
    world.SetPhase(BattlePhase::Preparing);
    world.PrepareRound();

    IBoardSystem* board = world.GetBoard();
    BattleModeSystem* mode = world.GetMode();
    if (board) {
        if (mode && mode->IsSimulator()) {
            // Roles left from the last round go before the roster loads, so the loop below numbers
            // only what LoadSimulatorRoles placed.
            for (IBoardCell* cell : board->GetPlayerCells()) {
                if (cell && cell->GetRole()) cell->RemoveRole();
            }
            mode->LoadSimulatorRoles();
        }
        // Counts occupied cells only: with roles on the first and fourth cells, they get 1 and 2.
        int n = 0;
        for (IBoardCell* cell : board->GetPlayerCells()) {
            if (!cell || !cell->GetRole()) continue;
            cell->PlaceAgain();
            ++n;
            // The role is read again because PlaceAgain runs in between and the cell may no longer
            // hold one.
            if (const auto role = cell->GetRole()) SetOrderIndex(*role, n);
        }
        // Must come before the wave is spawned, or it would remove the new enemies.
        for (IBoardCell* cell : board->GetEnemyCells()) {
            if (cell && cell->GetRole()) cell->RemoveRole();
        }
    } else {
        engine::Log::Error(Channel, "No board system: the round is set up without roles");
    }

    // The wave leaves the queue even when there is no board; each entry then fails the cell check
    // or the row lookup and is skipped.
    if (std::optional<MonsterWave> wave = world.DequeueWave()) {
        static const std::vector<IBoardCell*> noCells;
        const std::vector<IBoardCell*>& enemyCells = board ? board->GetEnemyCells() : noCells;
        for (std::size_t i = 0; i < wave->size(); ++i) {
            // The index follows the place in the wave, so a skipped entry leaves a gap: if the
            // first fails, the second still gets 2.
            SpawnEntry(world, (*wave)[i], enemyCells, static_cast<int>(i) + 1);
        }
    } else {
        engine::Log::Warning(Channel, "A round was set up with no wave queued; no enemy is spawned");
    }

    EventCenter::Instance().Publish(RoundEventKeys::IncomeChanged);
    EventCenter::Instance().Publish(RoundEventKeys::WaveChanged);
    world.stateTimerMs = DurationMs;
}

void RoundSetupState::Execute(BattleWorld& world, int ms) {
    world.stateTimerMs -= ms;
    if (world.stateTimerMs <= 0) world.GetStateMachine().ChangeState(&RoundWaitState::Instance());
}

void RoundSetupState::Exit(BattleWorld& /*world*/) {
    EventCenter::Instance().Publish(RoundEventKeys::RoundSetupEnded);
}

}  // namespace quillfen
