// The battle system that owns every cell of the battle board: the player's and
// the enemy's board cells, the bench cells and the one sell cell. It makes the
// cells when the battle scene wakes, binds each to the scene handler that the
// scene root, the bench bar or the battleground overlay hands it, switches the
// cells' markers in answer to the drag events, and answers the battle's
// questions about the cells. Its role operations add roles to the bench and the
// board, merge three copies into one role of the next star, upgrade, downgrade
// and remove roles; they work through the cells' own placement and removal.
//
// Registered in the battle system container; reached with
// BattleRuntime::GetOptionalSystem<BoardSystem>(). The cells live as long as the board.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/IBoardSystem.h"
#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "engine/math/Vector.h"

namespace quillfen {

class BaseGridHandler;
class GridCell;
class ISystemContainer;
class RoleEntity;
class RoleCfg;

class BoardSystem : public GameSystem, public IBoardSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "BoardSystem";
    // Bench cells; nothing changes their number.
    static constexpr int KeepCellCount = 8;
    // The player and enemy board cell counts of the battle of `battle` (its container): the scene root's two
    // cell groups, set when the scene wakes before any cell is made (BoardCellCounts); 30 each in a battle
    // built without the root. Per battle, so two battles in one process cannot meet.
    static int PlayerCellCount(const ISystemContainer* battle);
    static int EnemyCellCount(const ISystemContainer* battle);

    using CellPredicate = std::function<bool(const GridCell&)>;

    BoardSystem();
    ~BoardSystem() override;

    // Makes every cell, once: player, enemy, bench, then the sell cell.
    void CreateCells() override;
    // Binds the cell handler found on the node to the cell of that kind and index.
    void RegisterCell(CellKind kind, engine::Node& node, int index) override;
    // `keep`, `enemy` and `player` pick by index; any other kind is the sell cell.
    void RegisterCell(CellKind kind, BaseGridHandler& handler, int index);

    void Init() override;
    void Destroy() override;
    void OnCellHoverCleared();
    void OnRoleDragStarted(const std::shared_ptr<RoleEntity>& role);
    void OnRoleDropped();

    // The cells as the battle world and the round states see them (the lists themselves).
    const std::vector<IBoardCell*>& GetPlayerCells() const override { return playerBoardCells; }
    const std::vector<IBoardCell*>& GetEnemyCells() const override { return enemyBoardCells; }
    const std::vector<IBoardCell*>& GetKeepCells() const override { return keepBoardCells; }
    // The same cells with their board operations.
    const std::vector<GridCell*>& PlayerGridCells() const { return playerCells; }
    const std::vector<GridCell*>& KeepGridCells() const { return keepCells; }
    // Test seam: the tests place enemies on a cell without a wave.
    const std::vector<GridCell*>& EnemyGridCells() const { return enemyCells; }
    // Test seam: the board tests drop a role on the sell cell without a drag.
    GridCell* GetSellCell() const { return sellCell.get(); }

    int GetKeepRoleCount() const;
    // Per role base id, the star-1 copies its star-1 and star-2 roles on board and bench amount to.
    std::map<std::string, int> CountPlayerRoles() const;
    // Occupied bench cells then board cells passing the test; `count` of them at random
    // when there are more.
    std::vector<GridCell*> FindCells(int count, const CellPredicate& predicate = {}) const;
    // One occupied bench or board cell passing the test, at random; null when none does.
    GridCell* PickRandomCell(const CellPredicate& predicate = {}) const;

    // --- role operations ---
    // A new role into the first empty bench cell, its card made at `position` (zero: the
    // cell's own place); with the bench full only when it completes a merge of bench copies.
    // A level below 0 is the owned level.
    bool AddRoleToKeep(std::string_view roleId, engine::Vector3 position, int level);
    bool AddRoleToKeep(std::string_view roleId) { return AddRoleToKeep(roleId, {}, -1); }
    bool AddRoleAtOrigin(std::string_view roleId, int level) { return AddRoleToKeep(roleId, {}, level); }
    // A new role onto the first empty board cell, not spawned; with the board full only
    // when it completes a merge of board copies.
    bool AddRoleToBoard(std::string_view roleId);
    bool AddRole(std::string_view roleId);
    // True only when the new role completes a merge (board copies first, then bench).
    bool AddNewRole(std::string_view roleId);
    // Merges while copies are found; the role of the last merge, or null when none happened.
    std::shared_ptr<RoleEntity> MergeCopies(CellKind scope, std::shared_ptr<RoleEntity> role);
    bool FindMergeCopies(CellKind scope, const RoleEntity& role, std::array<GridCell*, 2>& copies) const;
    std::shared_ptr<RoleEntity> MergeRoles(const std::shared_ptr<RoleEntity>& role,
                                           const std::array<GridCell*, 2>& copies);
    bool UpgradeRoleInCell(GridCell* cell);
    bool DowngradeRoleInCell(GridCell* cell);
    // The row of the resulting role, or null when nothing changed.
    const RoleCfg* UpgradeRandomRole();
    const RoleCfg* DowngradeRandomRole();
    // Takes the cell's role off, its equipment back into the bag; no sale.
    void RemoveRoleFromCell(GridCell* cell);
    const RoleCfg* RemoveRandomRole();

private:
    std::shared_ptr<RoleEntity> MakeRole(const RoleCfg& row, int level = -1) const;
    // Replaces the cell's role by a new role of `row`; the role the merge that follows
    // made, else the new role; null when nothing changed.
    std::shared_ptr<RoleEntity> ReplaceRoleInCell(GridCell& cell, const RoleCfg& row);
    std::shared_ptr<RoleEntity> UpgradeIn(GridCell* cell);
    std::shared_ptr<RoleEntity> DowngradeIn(GridCell* cell);
    std::vector<GridCell*> Candidates(const CellPredicate& predicate) const;

    std::vector<std::shared_ptr<GridCell>> ownedCells;
    std::vector<GridCell*> playerCells;
    std::vector<GridCell*> enemyCells;
    std::vector<GridCell*> keepCells;
    std::vector<IBoardCell*> playerBoardCells;
    std::vector<IBoardCell*> enemyBoardCells;
    std::vector<IBoardCell*> keepBoardCells;
    std::shared_ptr<GridCell> sellCell;
    bool cellsCreated = false;
};

}  // namespace quillfen
