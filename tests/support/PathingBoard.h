// Test fixtures for the path searches: a board graph built the way the battle
// builds it (one node per cell, row by row; each cell joined to its left, lower,
// lower-left and lower-right neighbours, with reverses), and a stand-in role that
// can be put on cells with a side, dead and moving flags.
#pragma once

#include <memory>

#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/INavOccupant.h"
#include "battle/pathing/NavGraphNode.h"
#include "battle/pathing/SparseDigraph.h"

namespace quillfen::test {

using BoardGraph = SparseDigraph<NavGraphNode, BoardGraphEdge>;

inline constexpr float kDiagonalCost = 1.4142135f;
inline constexpr NavCamp kPlayer = 1;
inline constexpr NavCamp kMonster = 2;

inline std::shared_ptr<BoardGraph> MakeBoardGraph(int width = 8, int height = 8) {
    auto graph = std::make_shared<BoardGraph>();
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            auto node = std::make_shared<NavGraphNode>(engine::Vector3{static_cast<float>(x), 0.0f, static_cast<float>(z)});
            graph->AddNode(node);
            const int n = node->GetIndex();
            if (x >= 1) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - 1, 1.0f));
            if (z >= 1) {
                graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - width, 1.0f));
                if (x >= 1) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - width - 1, kDiagonalCost));
            }
            if (z >= 1 && x <= width - 2) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - width + 1, kDiagonalCost));
        }
    }
    return graph;
}

class FakeNavRole final : public INavOccupant {
public:
    explicit FakeNavRole(NavCamp camp, bool dead = false, bool moving = false) : camp_(camp), dead_(dead), moving_(moving) {}
    NavCamp GetNavCamp() const override { return camp_; }
    bool IsDead() const override { return dead_; }
    bool IsMoving() const override { return moving_; }
    void SetDead(bool dead) { dead_ = dead; }
    void SetMoving(bool moving) { moving_ = moving; }

private:
    NavCamp camp_;
    bool dead_;
    bool moving_;
};

// Puts a new role of the camp on a cell and returns it (the caller keeps it alive).
inline std::shared_ptr<FakeNavRole> PlaceRole(BoardGraph& graph, int cell, NavCamp camp, bool dead = false, bool moving = false) {
    auto role = std::make_shared<FakeNavRole>(camp, dead, moving);
    graph.GetNode(cell)->SetExtraInfo(role);
    return role;
}

}  // namespace quillfen::test
