// Test fixtures for the path searches: a board graph built the way the battle
// builds it (one node per cell, row by row; each cell joined to its left, lower,
// lower-left and lower-right neighbours, with reverses), a stand-in role that can
// be put on cells with a side, dead and moving flags, and stand-ins for the board
// and the path request queue as the planner sees them. The board's local space is
// world space moved by `origin`.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/INavOccupant.h"
#include "battle/pathing/IPathBoard.h"
#include "battle/pathing/IPathOwner.h"
#include "battle/pathing/IPathRequestQueue.h"
#include "battle/pathing/ISteeringBody.h"
#include "battle/pathing/PathPlanner.h"
#include "battle/board/PathRequestQueue.h"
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

class FakePathBoard final : public IPathBoard {
public:
    explicit FakePathBoard(std::shared_ptr<BoardGraph> g, int width = 8, int height = 8)
        : graph(std::move(g)), width_(width), height_(height) {}
    std::shared_ptr<const Graph> GetGraph() const override { return graph; }
    engine::Vector3 ToLocal(engine::Vector3 world) const override { return world - origin; }
    int PositionToIndex(engine::Vector3 local) const override {
        // Halves to even, as the board rounds.
        const int x = std::clamp(static_cast<int>(std::nearbyint(local.x)), 0, width_ - 1);
        const int z = std::clamp(static_cast<int>(std::nearbyint(local.z)), 0, height_ - 1);
        return x + z * width_;
    }
    engine::Vector3 CellToWorld(int cell) const {
        return engine::Vector3{static_cast<float>(cell % width_), 0.0f, static_cast<float>(cell / width_)} + origin;
    }

    std::shared_ptr<BoardGraph> graph;
    engine::Vector3 origin{-3.5f, 0.0f, -3.5f};

private:
    int width_;
    int height_;
};

// A role as the planner, the navigator and the steering see it. It receives its
// answers only while it is in a world.
class FakePathRole final : public IPathOwner, public ISteeringBody {
public:
    explicit FakePathRole(NavCamp camp) : camp_(camp) {}
    NavCamp GetNavCamp() const override { return camp_; }
    bool IsDead() const override { return false; }
    bool IsMoving() const override { return false; }
    std::optional<engine::Vector3> TryGetLogicPosition() const override {
        return hasSceneObject ? std::optional(position) : std::nullopt;
    }
    bool SendPathTelegram(int message) override {
        if (!inWorld) return false;
        telegrams.push_back(message);
        if (onTelegram) onTelegram(message);
        return true;
    }
    engine::Vector3 GetLogicPosition() const override { return position; }
    void SetLogicPosition(engine::Vector3 p) override { position = p; }
    void SetLogicRotation(engine::Quaternion) override {}

    engine::Vector3 position{};
    bool hasSceneObject = true;
    bool inWorld = true;
    std::vector<int> telegrams;
    std::function<void(int)> onTelegram;

private:
    NavCamp camp_;
};

}  // namespace quillfen::test
