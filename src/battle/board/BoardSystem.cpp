/*
 * Makes and owns the cells of a battle board, ties them to their scene handlers and carries out
 * the operations that add, merge, replace and remove roles. CreateCells must come before
 * RegisterCell, which looks up the cells it made; Init and Destroy bracket the time in which drag
 * events switch the markers. A new role takes the first empty cell or else goes to MergeCopies,
 * which repeats FindMergeCopies and MergeRoles until no pair of copies is left. Upgrades and
 * downgrades pass through ReplaceRoleInCell, which ends in the same merging.
 */
#include "battle/board/BoardSystem.h"

#include <typeinfo>
#include <utility>

#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardFeedback.h"
#include "battle/board/BoardLinks.h"
#include "battle/world/BattleData.h"
#include "battle/board/EnemyBoardSlot.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/board/KeepSlot.h"
#include "battle/board/PlayerBoardSlot.h"
#include "battle/board/SellSlot.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/BoardCellCounts.h"
#include "core/ISystemContainer.h"
#include "battle/world/IBattleScreens.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/IAnalytics.h"
#include "core/RandomUtil.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "Board";

// For ids that must exist: a missing row is logged as an error. Lookups of the next or previous
// star go to ConfigTables directly, since finding none there is a normal answer.
const RoleCfg* FindRow(std::string_view id) {
    const RoleCfg* row = ConfigTables::Get<RoleCfg>(id);
    if (!row) engine::Log::Error(Channel, "RoleCfg not found with id " + std::string(id));
    return row;
}

bool IsPlayerCell(const GridCell* cell) {
    return dynamic_cast<const PlayerBoardSlot*>(cell) != nullptr;
}

bool IsKeepCell(const GridCell* cell) {
    return dynamic_cast<const KeepSlot*>(cell) != nullptr;
}

void SetMarkers(const std::vector<GridCell*>& cells, int node, bool active) {
    for (const GridCell* cell : cells) {
        if (const BaseGridHandler* handler = cell->GetHandler()) {
            if (engine::Node* marker = handler->GetNode(node)) marker->SetActive(active);
        }
    }
}

}  // namespace

BoardSystem::BoardSystem() = default;

int BoardSystem::PlayerCellCount(const ISystemContainer* battle) {
    const BoardCellCounts* counts = battle ? battle->Get<BoardCellCounts>() : nullptr;
    return counts ? counts->playerCells : BoardCellCounts::Default;
}

int BoardSystem::EnemyCellCount(const ISystemContainer* battle) {
    const BoardCellCounts* counts = battle ? battle->Get<BoardCellCounts>() : nullptr;
    return counts ? counts->enemyCells : BoardCellCounts::Default;
}
BoardSystem::~BoardSystem() = default;

void BoardSystem::CreateCells() {
    if (cellsCreated) {
        engine::Log::Error(Channel, "The board's cells are made once per battle scene");
        return;
    }
    cellsCreated = true;
    // The lists hold plain pointers and ownedCells keeps the cells alive. The pointers are taken
    // before the move empties the shared_ptr; the cell itself stays where it is.
    auto add = [this](std::shared_ptr<GridCell> cell, std::vector<GridCell*>& list, std::vector<IBoardCell*>& seen) {
        list.push_back(cell.get());
        seen.push_back(cell.get());
        ownedCells.push_back(std::move(cell));
    };
    const int players = PlayerCellCount(GetContext());
    const int enemies = EnemyCellCount(GetContext());
    for (int i = 0; i < players; ++i) add(std::make_shared<PlayerBoardSlot>(i), playerCells, playerBoardCells);
    for (int i = 0; i < enemies; ++i)
        add(std::make_shared<EnemyBoardSlot>(i), enemyCells, enemyBoardCells);
    for (int i = 0; i < KeepCellCount; ++i) add(std::make_shared<KeepSlot>(i), keepCells, keepBoardCells);
    sellCell = std::make_shared<SellSlot>(0);
}

void BoardSystem::RegisterCell(CellKind kind, engine::Node& node, int index) {
    BaseGridHandler* handler = node.GetComponent<BaseGridHandler>();
    if (!handler) {
        engine::Log::Error(Channel, "Cell node " + node.Path() + " has no cell handler");
        return;
    }
    RegisterCell(kind, *handler, index);
}

void BoardSystem::RegisterCell(CellKind kind, BaseGridHandler& handler, int index) {
    const std::vector<GridCell*>* list = nullptr;
    if (kind == CellKind::keep) list = &keepCells;
    if (kind == CellKind::enemy) list = &enemyCells;
    if (kind == CellKind::player) list = &playerCells;
    // A kind without a list ends up at the sell cell, and its index is ignored. Before CreateCells
    // this is null and is caught below, while the listed kinds already fail the index test against
    // their empty lists.
    GridCell* cell = sellCell.get();
    if (list) {
        // Scene data with more handlers than cells must not reach past the lists.
        if (index < 0 || static_cast<std::size_t>(index) >= list->size()) {
            engine::Log::Error(Channel, "No cell " + std::to_string(index) + " of kind " +
                                            std::to_string(static_cast<int>(kind)) + " to register");
            return;
        }
        cell = (*list)[static_cast<std::size_t>(index)];
    }
    if (!cell) {
        engine::Log::Error(Channel, "Cells are registered before they are made");
        return;
    }
    cell->BindHandler(handler);
}

void BoardSystem::Init() {
    EventCenter& events = EventCenter::Instance();
    events.AddListener(BoardEventIds::CellHoverCleared, this, &BoardSystem::OnCellHoverCleared);
    events.AddListener(BoardEventIds::RoleDragStarted, this, &BoardSystem::OnRoleDragStarted);
    events.AddListener(BoardEventIds::RoleDropped, this, &BoardSystem::OnRoleDropped);
}

// Must mirror Init key for key: the event centre is a shared instance, and a listener left in it
// would still point at this board after its end.
void BoardSystem::Destroy() {
    EventCenter& events = EventCenter::Instance();
    events.RemoveListener(BoardEventIds::CellHoverCleared, this, &BoardSystem::OnCellHoverCleared);
    events.RemoveListener(BoardEventIds::RoleDragStarted, this, &BoardSystem::OnRoleDragStarted);
    events.RemoveListener(BoardEventIds::RoleDropped, this, &BoardSystem::OnRoleDropped);
}

// Player, bench and sell cells lose the hover marker; enemy cells are not touched.
void BoardSystem::OnCellHoverCleared() {
    SetMarkers(playerCells, 0, false);
    SetMarkers(keepCells, 0, false);
    if (sellCell) SetMarkers({sellCell.get()}, 0, false);
}

void BoardSystem::OnRoleDragStarted(const std::shared_ptr<RoleEntity>& /*role*/) {
    SetMarkers(playerCells, 1, true);
}

void BoardSystem::OnRoleDropped() {
    SetMarkers(playerCells, 1, false);
}

int BoardSystem::GetKeepRoleCount() const {
    int count = 0;
    for (const GridCell* cell : keepCells) count += cell->GetRole() ? 1 : 0;
    return count;
}

std::map<std::string, int> BoardSystem::CountPlayerRoles() const {
    std::map<std::string, int> counts;
    for (const auto* list : {&playerCells, &keepCells}) {
        for (const GridCell* cell : *list) {
            if (!cell->GetRole()) continue;
            const RoleCfg& row = cell->GetRole()->GetCfg();
            // A star-2 role stands for three star-1 copies; a top star counts for nothing.
            const int weight = row.level == 1 ? 1 : row.level == 2 ? 3 : 0;
            // Two star-1 roles and one star-2 of a class give 1 + 1 + 3 = 5. A lone star-3 still
            // enters its class in the map, with 0.
            counts[row.className.str()] += weight;
        }
    }
    return counts;
}

// Empty cells are left out before the predicate runs, so a predicate may use the cell's role
// without a null test. An empty predicate accepts each occupied cell.
std::vector<GridCell*> BoardSystem::Candidates(const CellPredicate& predicate) const {
    std::vector<GridCell*> candidates;
    for (const auto* list : {&keepCells, &playerCells}) {
        for (GridCell* cell : *list) {
            if (cell->GetRole() && (!predicate || predicate(*cell))) candidates.push_back(cell);
        }
    }
    return candidates;
}

// With no more candidates than asked for, all come back in list order, bench first. Otherwise they
// are shuffled and cut: 2 out of 5 gives two random cells.
std::vector<GridCell*> BoardSystem::FindCells(int count, const CellPredicate& predicate) const {
    std::vector<GridCell*> candidates = Candidates(predicate);
    if (static_cast<int>(candidates.size()) <= count) return candidates;
    RandomUtil::Shuffle(candidates);
    // A negative count must stop here, as the cast below would turn it into a huge size.
    if (count <= 0) return {};
    candidates.resize(static_cast<std::size_t>(count));
    return candidates;
}

GridCell* BoardSystem::PickRandomCell(const CellPredicate& predicate) const {
    const std::vector<GridCell*> candidates = Candidates(predicate);
    if (candidates.empty()) return nullptr;
    return RandomUtil::PickRandom(candidates);
}

// --- role operations ---

std::shared_ptr<RoleEntity> BoardSystem::MakeRole(const RoleCfg& row, int level) const {
    // A negative level asks for the level the player owns, or 0 without a battle world; other
    // levels are used as given.
    if (level < 0) {
        const BattleWorld* world = BoardLinks::World();
        level = world ? world->GetOwnedRoleLevel(row) : 0;
    }
    return RoleEntity::Create(row, level);
}

bool BoardSystem::AddRoleToKeep(std::string_view roleId, engine::Vector3 position, int level) {
    const RoleCfg* row = FindRow(roleId);
    if (!row) return false;
    std::shared_ptr<RoleEntity> role = MakeRole(*row, level);
    if (!role) return false;
    for (GridCell* cell : keepCells) {
        if (cell->GetRole()) continue;
        // A position within 0.00001 of the origin counts as not given, and the card then starts at
        // the cell's own handler. Without a handler the position stays as it came.
        if (position.SqrMagnitude() < 1e-10f) {
            if (const BaseGridHandler* handler = cell->GetHandler()) position = handler->GetNode().Position();
        }
        role->CreateCard(position, true);  // its bench card, at an interface position
        cell->PlaceRole(std::move(role), true);
        return true;
    }
    // Reached once the bench has no empty cell, and reported before the merge is tried, so a role
    // that then merges is reported too.
    if (IAnalytics* analytics = IAnalytics::In(GetContext(), "BattleAddRole")) analytics->BattleAddRole(roleId);
    return MergeCopies(CellKind::keep, std::move(role)) != nullptr;
}

bool BoardSystem::AddRoleToBoard(std::string_view roleId) {
    const RoleCfg* row = FindRow(roleId);
    if (!row) return false;
    std::shared_ptr<RoleEntity> role = MakeRole(*row);
    if (!role) return false;
    for (GridCell* cell : playerCells) {
        if (cell->GetRole()) continue;
        cell->SetRole(std::move(role));
        // The role has been moved into the cell by now, so the id is taken from the row.
        if (BattleData* data = BoardLinks::Data()) data->SetPlayerRole(cell->GetIndex(), row->id);
        // It stands on its cell from now (it is spawned with the others at the round's setup): the counters
        // count it at once.
        BoardLinks::Post(BoardEventIds::BoardCountChanged);
        return true;
    }
    return MergeCopies(CellKind::player, std::move(role)) != nullptr;
}

// On a full bench a merge there is tried first; a free board cell is used when that fails too.
bool BoardSystem::AddRole(std::string_view roleId) {
    return AddRoleToKeep(roleId) || AddRoleToBoard(roleId);
}

// Does not look for an empty cell: the role gets in by merging with two copies from board or
// bench, or not at all.
bool BoardSystem::AddNewRole(std::string_view roleId) {
    const RoleCfg* row = FindRow(roleId);
    if (!row) return false;
    std::shared_ptr<RoleEntity> role = MakeRole(*row);
    return role && MergeCopies(CellKind::none, std::move(role)) != nullptr;
}

// Merges can chain: a star-1 role with two star-1 copies becomes a star-2, and if two more star-2
// copies are in scope, that one becomes a star-3. The result is the last role made, or null when
// nothing merged, in which case the role was placed nowhere.
std::shared_ptr<RoleEntity> BoardSystem::MergeCopies(CellKind scope, std::shared_ptr<RoleEntity> role) {
    std::shared_ptr<RoleEntity> result;
    std::array<GridCell*, 2> copies{};
    while (role && FindMergeCopies(scope, *role, copies)) {
        role = MergeRoles(role, copies);
        if (role) result = role;
    }
    return result;
}

// A role whose upgradeId names no row cannot merge. The count runs on from the board to the bench,
// so with scope none one copy from each makes a pair. A single copy is cleared again before the
// answer is false.
bool BoardSystem::FindMergeCopies(CellKind scope, const RoleEntity& role, std::array<GridCell*, 2>& copies) const {
    copies = {};
    if (!ConfigTables::Has<RoleCfg>(role.GetCfg().upgradeId)) return false;
    int found = 0;
    auto walk = [&](const std::vector<GridCell*>& cells) {
        for (GridCell* cell : cells) {
            const std::shared_ptr<RoleEntity>& other = cell->GetRole();
            // The role itself must be skipped, because after a first merge it already stands on
            // one of the cells searched.
            if (!other || other.get() == &role || other->GetCfg().id != role.GetCfg().id) continue;
            copies[static_cast<std::size_t>(found++)] = cell;
            if (found == 2) return true;
        }
        return false;
    };
    if ((scope == CellKind::none || scope == CellKind::player) && walk(playerCells)) return true;
    if ((scope == CellKind::none || scope == CellKind::keep) && walk(keepCells)) return true;
    copies = {};
    return false;
}

std::shared_ptr<RoleEntity> BoardSystem::MergeRoles(const std::shared_ptr<RoleEntity>& role,
                                                    const std::array<GridCell*, 2>& copies) {
    const RoleCfg* next = ConfigTables::Get<RoleCfg>(role->GetCfg().upgradeId);
    std::shared_ptr<RoleEntity> merged = next ? MakeRole(*next) : nullptr;
    if (!merged) return nullptr;
    // Held by value so that both roles outlive their removal from the cells; their items and logic
    // poses are still needed below.
    const std::shared_ptr<RoleEntity> first = copies[0]->GetRole();
    const std::shared_ptr<RoleEntity> second = copies[1]->GetRole();
    first->DestroyCard();
    second->DestroyCard();
    if (IBoardEquipment* equipment = BoardLinks::Equipment())
        equipment->CollectWornItems(merged, {first, second, role});
    if (IsPlayerCell(copies[0])) BoardLinks::SpawnEffectAt("Prefab/VFX/VFX_BuildMiss", *first);
    if (IsPlayerCell(copies[1])) BoardLinks::SpawnEffectAt("Prefab/VFX/VFX_BuildMiss", *second);
    role->DestroyCard();

    // The new star lands on the lower of the first copy's cell and the role's own
    // cell when both are of one kind; a role on no cell lands on the first copy's.
    GridCell* target = copies[0];
    if (GridCell* own = GridCell::Of(*role)) {
        if (IsPlayerCell(own)) BoardLinks::SpawnEffectAt("Prefab/VFX/VFX_BuildMiss", *role);
        const GridCell& first = *copies[0];
        // With copies on board cells 3 and 5, a role from board cell 1 pulls the new star to 1,
        // while one from board cell 4 leaves it on 3. The exact types must match, since indexes of
        // different kinds do not compare.
        if (typeid(*own) == typeid(first) && own->GetIndex() < first.GetIndex()) target = own;
        own->RemoveRole();
    }
    // All the cells are emptied before the new role is placed, because the target is one of them
    // and a later removal would take the new role away.
    copies[0]->RemoveRole();
    copies[1]->RemoveRole();
    target->PlaceRole(merged, false);
    if (IsPlayerCell(target)) BoardLinks::SpawnEffectAt("Prefab/VFX/VFX_LevelUp", *merged);
    BoardFeedback::PlaySoundWithCooldown("Battle_LevelUp", 0.2f);
    if (IBattleScreens* screens = IBattleScreens::Find(GetContext(), "ShowMerged")) screens->ShowMerged(*merged);
    return merged;
}

// The cell must hold a role, which both callers check. The replacement is made before anything is
// changed, so a failure leaves the old role and its items in place.
std::shared_ptr<RoleEntity> BoardSystem::ReplaceRoleInCell(GridCell& cell, const RoleCfg& row) {
    const std::shared_ptr<RoleEntity> old = cell.GetRole();
    std::shared_ptr<RoleEntity> replacement = MakeRole(row);
    if (!replacement) return nullptr;
    if (IBoardEquipment* equipment = BoardLinks::Equipment()) equipment->CollectWornItems(replacement, {old});
    if (IsKeepCell(&cell)) old->DestroyCard();
    cell.RemoveRole();
    cell.PlaceRole(replacement, false);
    // The new star may complete a set of three within the cell's own kind. The caller then gets
    // the merged role, which can stand on another cell.
    std::shared_ptr<RoleEntity> merged = MergeCopies(cell.GetKind(), replacement);
    return merged ? merged : replacement;
}

std::shared_ptr<RoleEntity> BoardSystem::UpgradeIn(GridCell* cell) {
    if (!cell || !cell->GetRole()) return nullptr;
    const RoleCfg* next = ConfigTables::Get<RoleCfg>(cell->GetRole()->GetCfg().upgradeId);
    return next ? ReplaceRoleInCell(*cell, *next) : nullptr;
}

std::shared_ptr<RoleEntity> BoardSystem::DowngradeIn(GridCell* cell) {
    if (!cell || !cell->GetRole()) return nullptr;
    const RoleCfg& row = cell->GetRole()->GetCfg();
    // A class "Guard" at level 3 looks up "Guard_2". Level 1 asks for "Guard_0", and without such
    // a row the role stays as it is.
    const RoleCfg* lower = ConfigTables::Get<RoleCfg>(row.className + "_" + std::to_string(row.level - 1));
    return lower ? ReplaceRoleInCell(*cell, *lower) : nullptr;
}

bool BoardSystem::UpgradeRoleInCell(GridCell* cell) {
    return UpgradeIn(cell) != nullptr;
}

bool BoardSystem::DowngradeRoleInCell(GridCell* cell) {
    return DowngradeIn(cell) != nullptr;
}

// The row returned is that of the final role, so after a merge it can be more than one star above
// the role picked. Null means that no role was below level 3 or that the one picked could not be
// upgraded.
const RoleCfg* BoardSystem::UpgradeRandomRole() {
    GridCell* cell = PickRandomCell([](const GridCell& c) { return c.GetRole()->GetCfg().level < 3; });
    const std::shared_ptr<RoleEntity> result = UpgradeIn(cell);
    return result ? &result->GetCfg() : nullptr;
}

const RoleCfg* BoardSystem::DowngradeRandomRole() {
    GridCell* cell = PickRandomCell([](const GridCell& c) { return c.GetRole()->GetCfg().level > 1; });
    const std::shared_ptr<RoleEntity> result = DowngradeIn(cell);
    return result ? &result->GetCfg() : nullptr;
}

void BoardSystem::RemoveRoleFromCell(GridCell* cell) {
    if (!cell || !cell->GetRole()) return;
    // A copy of the pointer, so the role is still there for its card and equipment to be cleared,
    // whatever the cell lets go of.
    const std::shared_ptr<RoleEntity> role = cell->GetRole();
    if (IsKeepCell(cell)) role->DestroyCard();
    if (IBoardEquipment* equipment = BoardLinks::Equipment()) equipment->UnequipAll(role);
    cell->RemoveRole();
}

const RoleCfg* BoardSystem::RemoveRandomRole() {
    GridCell* cell = PickRandomCell();
    if (!cell) return nullptr;
    // The row outlives the role: rows belong to the table store.
    const RoleCfg* row = &cell->GetRole()->GetCfg();
    RemoveRoleFromCell(cell);
    return row;
}

}  // namespace quillfen
