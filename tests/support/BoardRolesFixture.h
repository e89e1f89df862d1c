// The role fixture's roles on a real battle world and board: the role rows of
// a few roles at their stars (next star and cost set on the rows), a battle
// container holding the battle world, the role fixture's views and effects and
// the board system, the board's cell counts (put back after the test), and
// helpers for the cells. The board fixture and the run shop fixture build on
// it; each adds the systems it tests or stands in for, then its mode, and
// calls StartWorld.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/BattleRuntime.h"
#include "battle/role/IEffectSystem.h"
#include "battle/role/IRoleViewSource.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/SystemContainer.h"
#include "support/RoleFixture.h"
#include "support/ScopedValue.h"

namespace quillfen::test {

class BoardRolesFixture : public RoleFixture {
protected:
    static constexpr int kPlayerCells = 5;
    static constexpr int kEnemyCells = 3;

    struct Star {
        const char* id;
        const char* upgrade;
        const char* key;
        int cost;
        int star;
    };
    // Knight (cost 3) and Mage (cost 2) at stars 1 to 3, and Lone, a one-star role of cost 1.
    static std::vector<Star> KnightsAndMages() {
        return {{"Knight_1", "Knight_2", "Knight", 3, 1}, {"Knight_2", "Knight_3", "Knight", 3, 2},
                {"Knight_3", "", "Knight", 3, 3},         {"Mage_1", "Mage_2", "Mage", 2, 1},
                {"Mage_2", "Mage_3", "Mage", 2, 2},       {"Mage_3", "", "Mage", 2, 3},
                {"Lone_1", "Lone_2", "Lone", 1, 1}};
    }

    // Adds the rows, commits the tables (add other rows first) and gives the
    // rows their next stars and costs (the rows are handed out mutable).
    void AddStars(const std::vector<Star>& stars) {
        for (const Star& s : stars) {
            RoleRowBuilder row;
            row.id = s.id;
            row.className = s.key;
            row.star = s.star;
            AddRoleRow(row);
        }
        RoleFixture::MakeRole();  // commits the tables
        for (const Star& s : stars) {
            RoleCfg* row = ConfigTables::Get<RoleCfg>(s.id);
            row->upgradeId = s.upgrade;
            row->cost = s.cost;
        }
    }

    // The battle world, the views and effects and the board, with the cell counts set.
    void BuildBoard() {
        container.Register<BoardCellCounts>(std::make_shared<BoardCellCounts>(kPlayerCells, kEnemyCells));
        world = &container.Register<BattleWorld>();
        container.Register<StandInViewSource>(std::shared_ptr<StandInViewSource>(views, [](auto*) {}),
                                              IRoleViewSource::SystemKey);
        container.Register<StandInEffectSystem>(std::shared_ptr<StandInEffectSystem>(effects, [](auto*) {}),
                                                IEffectSystem::SystemKey);
        board = &container.Register<BoardSystem>();
        container.Register<IBattleSounds>(battleSounds);
    }
    // Once the mode is registered: the world takes the run record and the battle runs on the container.
    void StartWorld(const std::shared_ptr<BattleData>& data) {
        world->Restore(data);
        containerBinding.emplace(container);
    }

    void TearDown() override {
        containerBinding.reset();
        RoleFixture::TearDown();
    }

    GridCell& PlayerCell(int i) { return *board->PlayerGridCells()[static_cast<std::size_t>(i)]; }
    GridCell& EnemyCell(int i) { return *board->EnemyGridCells()[static_cast<std::size_t>(i)]; }
    GridCell& KeepCell(int i) { return *board->KeepGridCells()[static_cast<std::size_t>(i)]; }
    // The id on the cell, "" when empty.
    static std::string IdOn(const GridCell& cell) { return cell.GetRole() ? cell.GetRole()->GetCfg().id : ""; }
    std::shared_ptr<RoleEntity> Role(const std::string& id, int level = 1) {
        return RoleEntity::Create(*ConfigTables::Get<RoleCfg>(id), level);
    }
    // A role on the battlefield on a player cell.
    std::shared_ptr<RoleEntity> Field(int cell, const std::string& id) {
        auto role = Role(id);
        PlayerCell(cell).PlaceRole(role, false);
        return role;
    }

    SystemContainer container;
    // The container as the running battle, from StartWorld to TearDown.
    std::optional<BattleRuntime::Binding> containerBinding;
    BattleWorld* world = nullptr;
    BoardSystem* board = nullptr;

private:
    // The board's cell counts are process-wide; the ones found come back after the test.
};

}  // namespace quillfen::test
