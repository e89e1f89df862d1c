// The nearest-enemy search on the default 8 x 8 board, every role of both sides
// searching once, against Boost.Graph's Dijkstra from the same start cells on the
// same graph (same edges, same order). Boost computes the whole shortest-path tree
// without occupancy; ours stops at the nearest enemy and reads occupants as it goes.
//
// Board layout (scene data in the game): the player's 30 cells are the first 30
// cells of columns 0-3 taken row by row, the enemy's 30 the first 30 of columns 4-7,
// so every row crosses both sides. N roles per side stand on every (30 / N)-th cell.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <chrono>
#include <memory>
#include <vector>

#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/NavGraphNode.h"
#include "battle/pathing/NearestEnemySearch.h"
#include "battle/pathing/SparseDigraph.h"

namespace {

using namespace quillfen;
using Board = SparseDigraph<NavGraphNode, BoardGraphEdge>;
using Search = NearestEnemySearch<NavGraphNode, BoardGraphEdge>;

constexpr int kWidth = 8;
constexpr int kHeight = 8;
constexpr int kSideCells = 30;
constexpr NavCamp kPlayer = 1;
constexpr NavCamp kMonster = 2;

class BenchRole final : public INavOccupant {
public:
    explicit BenchRole(NavCamp camp) : camp_(camp) {}
    NavCamp GetNavCamp() const override { return camp_; }
    bool IsDead() const override { return false; }
    bool IsMoving() const override { return false; }

private:
    NavCamp camp_;
};

std::shared_ptr<Board> MakeBoard() {
    auto graph = std::make_shared<Board>();
    for (int z = 0; z < kHeight; ++z) {
        for (int x = 0; x < kWidth; ++x) {
            auto node = std::make_shared<NavGraphNode>(engine::Vector3{static_cast<float>(x), 0.0f, static_cast<float>(z)});
            graph->AddNode(node);
            const int n = node->GetIndex();
            if (x >= 1) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - 1, 1.0f));
            if (z >= 1) {
                graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - kWidth, 1.0f));
                if (x >= 1) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - kWidth - 1, 1.4142135f));
            }
            if (z >= 1 && x <= kWidth - 2) graph->AddEdge(std::make_shared<BoardGraphEdge>(n, n - kWidth + 1, 1.4142135f));
        }
    }
    return graph;
}

std::vector<int> SideCells(int firstColumn) {
    std::vector<int> cells;
    for (int z = 0; z < kHeight && static_cast<int>(cells.size()) < kSideCells; ++z) {
        for (int x = firstColumn; x < firstColumn + 4 && static_cast<int>(cells.size()) < kSideCells; ++x) {
            cells.push_back(x + z * kWidth);
        }
    }
    return cells;
}

struct Fight {
    std::shared_ptr<Board> graph = MakeBoard();
    std::vector<std::shared_ptr<BenchRole>> roles;
    std::vector<int> cells;  // roles[i] stands on cells[i]

    explicit Fight(int perSide) {
        const std::vector<int> player = SideCells(0);
        const std::vector<int> enemy = SideCells(4);
        for (int k = 0; k < perSide; ++k) {
            for (auto [side, camp] : {std::pair{&player, kPlayer}, std::pair{&enemy, kMonster}}) {
                const int cell = (*side)[static_cast<std::size_t>(k * kSideCells / perSide)];
                auto role = std::make_shared<BenchRole>(camp);
                graph->GetNode(cell)->SetExtraInfo(role);
                roles.push_back(role);
                cells.push_back(cell);
            }
        }
    }

    // Every role finds its nearest enemy once; returns the steps taken.
    int SearchAll() const {
        int steps = 0;
        for (std::size_t i = 0; i < roles.size(); ++i) {
            Search search(graph, cells[i], roles[i]->GetNavCamp(), roles[i].get(), -1);
            GraphSearchResult r;
            do {
                r = search.Step();
                ++steps;
            } while (r == GraphSearchResult::INCOMPLETE);
            benchmark::DoNotOptimize(search.GetCostToTarget());
        }
        return steps;
    }
};

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;

struct BoostFight {
    BoostGraph graph;
    std::vector<int> sources;
    std::vector<BoostGraph::vertex_descriptor> predecessors;
    std::vector<float> distances;

    explicit BoostFight(const Fight& fight)
        : graph(static_cast<std::size_t>(fight.graph->GetNodeCount())),
          sources(fight.cells),
          predecessors(static_cast<std::size_t>(fight.graph->GetNodeCount())),
          distances(static_cast<std::size_t>(fight.graph->GetNodeCount())) {
        for (const auto& e : fight.graph->GetEdges()) {
            boost::add_edge(static_cast<std::size_t>(e->GetFrom()), static_cast<std::size_t>(e->GetTo()), e->GetCost(), graph);
        }
    }

    void SearchAll() {
        for (int source : sources) {
            boost::dijkstra_shortest_paths(
                graph, static_cast<BoostGraph::vertex_descriptor>(source),
                boost::predecessor_map(predecessors.data()).distance_map(distances.data()));
            benchmark::DoNotOptimize(distances.data());
        }
    }
};

void BM_NearestEnemySearch(benchmark::State& state) {
    const Fight fight(static_cast<int>(state.range(0)));
    int steps = 0;
    for (auto _ : state) steps = fight.SearchAll();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fight.roles.size()));
    state.counters["steps_per_fight"] = steps;
}
BENCHMARK(BM_NearestEnemySearch)->ArgName("rolesPerSide")->Arg(10)->Arg(30);

void BM_BoostDijkstra(benchmark::State& state) {
    const Fight fight(static_cast<int>(state.range(0)));
    BoostFight boostFight(fight);
    for (auto _ : state) boostFight.SearchAll();
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fight.roles.size()));
}
BENCHMARK(BM_BoostDijkstra)->ArgName("rolesPerSide")->Arg(10)->Arg(30);

// Both in one run, alternating, so that the ratio sees the same machine load.
void BM_NearestEnemyVsBoost(benchmark::State& state) {
    const Fight fight(static_cast<int>(state.range(0)));
    BoostFight boostFight(fight);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(fight.SearchAll());
        const auto t1 = Clock::now();
        boostFight.SearchAll();
        const auto t2 = Clock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
    }
    const double searches = static_cast<double>(state.iterations()) * static_cast<double>(fight.roles.size());
    state.counters["ours_ns_per_search"] = std::chrono::duration<double, std::nano>(ours).count() / searches;
    state.counters["boost_ns_per_search"] = std::chrono::duration<double, std::nano>(theirs).count() / searches;
    state.counters["ratio_ours_to_boost"] =
        theirs.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(theirs.count()) : 0.0;
}
BENCHMARK(BM_NearestEnemyVsBoost)->ArgName("rolesPerSide")->Arg(10)->Arg(30);

// Like for like: a lone role on an otherwise empty board finds no enemy, so its
// search settles every cell, as Boost's does. One search from each of the 30 player cells.
void BM_FullSweepVsBoost(benchmark::State& state) {
    const auto graph = MakeBoard();
    const std::vector<int> starts = SideCells(0);
    Fight shape(kSideCells);
    BoostFight boostFight(shape);
    boostFight.sources = starts;
    const auto lone = std::make_shared<BenchRole>(kPlayer);
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration theirs{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int start : starts) {
            graph->GetNode(start)->SetExtraInfo(lone);
            Search search(graph, start, kPlayer, lone.get(), -1);
            while (search.Step() == GraphSearchResult::INCOMPLETE) {
            }
            graph->GetNode(start)->SetExtraInfo(nullptr);
        }
        const auto t1 = Clock::now();
        boostFight.SearchAll();
        const auto t2 = Clock::now();
        ours += t1 - t0;
        theirs += t2 - t1;
    }
    const double searches = static_cast<double>(state.iterations()) * static_cast<double>(starts.size());
    state.counters["ours_ns_per_search"] = std::chrono::duration<double, std::nano>(ours).count() / searches;
    state.counters["boost_ns_per_search"] = std::chrono::duration<double, std::nano>(theirs).count() / searches;
    state.counters["ratio_ours_to_boost"] =
        theirs.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(theirs.count()) : 0.0;
}
BENCHMARK(BM_FullSweepVsBoost);

}  // namespace
