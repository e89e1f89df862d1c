// What the battle scene root and the round flow ask of the board system. The
// board registers itself under the name "BoardSystem" and implements this, so
// the world reaches it with BattleRuntime::GetOptionalSystem<IBoardSystem>(IBoardSystem::RegisteredName).
#pragma once
#include <string_view>
#include <vector>

#include "battle/world/CellKind.h"
#include "battle/world/IBoardCell.h"

namespace quillfen {

namespace engine {
class Node;
}
class IBoardCell;

class IBoardSystem {
public:
    static constexpr std::string_view ClassName = "IBoardSystem";
    static constexpr std::string_view RegisteredName = "BoardSystem";

    virtual ~IBoardSystem() = default;
    // Makes the cells of every kind from the battle's cell counts (once, when the scene wakes).
    virtual void CreateCells() = 0;
    // Binds the cell handler found on `node` to the cell of that kind and index.
    virtual void RegisterCell(CellKind kind, engine::Node& node, int index) = 0;
    // The cells in index order; the lists live as long as the board.
    virtual const std::vector<IBoardCell*>& GetPlayerCells() const = 0;
    virtual const std::vector<IBoardCell*>& GetEnemyCells() const = 0;
    virtual const std::vector<IBoardCell*>& GetKeepCells() const = 0;
};

}  // namespace quillfen
