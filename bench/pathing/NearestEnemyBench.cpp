// The nearest-enemy search against Boost.Graph's Dijkstra, on the fight's own board:
// the battlefield graph as the fight builds it (8 x 8 cells, eight neighbours, cost 1
// straight and sqrt 2 diagonal, edges in the board's order) with the fight's starting
// layout (player cell i on node i, enemy cell i on node 63 - i), N roles a side.
//
// Two like-for-like pairs, each timed alternately in the same loop so that the ratio
// sees the same machine load:
//   - EarlyStopVsBoostStoppedByVisitor: every role searches once for its nearest enemy.
//     Ours stops at the first enemy cell it settles and does not enter cells of standing
//     allies. Boost runs its own Dijkstra (the d-ary heap, the colour map and the
//     relaxing visitor that dijkstra_shortest_paths is made of) on a filtered graph that
//     drops the edges into those cells; its visitor stops the search when it examines an
//     enemy cell, without an exception: the queue it runs on reads as empty from then on.
//     Both costs are checked equal.
//   - FullSweepVsBoostSameWork: a lone role on an empty board finds no enemy, so its
//     search settles every cell; Boost runs the whole shortest-path tree from the same
//     cell. One search from each of the 30 player cells; both settle all 64 cells.
// Counters: ours_ns and boost_ns per search, and ratio_ours_to_boost (at or below 1 is the aim),
// all from the steady clock; cpu_ratio_ours_to_boost is the same ratio of the thread's own CPU
// time, which leaves out the time slices of other processes sharing the core (a run on a
// shared pinned core charges a whole slice to whichever side it lands in). The CPU clock is
// read between the two sides, outside both steady-clock spans; each CPU span holds one read
// of it, which weighs on the short searches of 30 a side (towards 1).
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <chrono>
#include <ctime>
#include <limits>
#include <memory>
#include <vector>

#include "battle/board/BattlefieldGraph.h"
#include "battle/pathing/BoardGraphEdge.h"
#include "battle/pathing/NavGraphNode.h"
#include "battle/pathing/NearestEnemySearch.h"

namespace {

using namespace quillfen;
using Board = BattlefieldGraph::BoardGraph;
using Search = NearestEnemySearch<NavGraphNode, BoardGraphEdge>;
using Clock = std::chrono::steady_clock;

// The calling thread's CPU time so far.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Wall and CPU time of each side, summed over the iterations.
struct SideTimes {
    Clock::duration ours{};
    Clock::duration theirs{};
    std::chrono::nanoseconds oursCpu{};
    std::chrono::nanoseconds theirsCpu{};
};

constexpr int kCellsPerSide = 30;
constexpr NavCamp kNoCamp = 0;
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

// The fight's board graph, built by the battlefield graph itself.
std::shared_ptr<Board> FightBoard() {
    auto battlefield = std::make_shared<BattlefieldGraph>();
    battlefield->CreateNodesAndEdges();
    return battlefield->GetBoardGraph();
}

int NodeCount(const Board& board) {
    return board.GetNodeCount();
}

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, float>>;
using BoostVertex = BoostGraph::vertex_descriptor;
using BoostEdge = BoostGraph::edge_descriptor;

// The same edges in the same order (each node's list as the board keeps it).
BoostGraph ToBoost(const Board& board) {
    BoostGraph graph(static_cast<std::size_t>(NodeCount(board)));
    for (const auto& e : board.GetEdges()) {
        boost::add_edge(static_cast<std::size_t>(e->GetFrom()), static_cast<std::size_t>(e->GetTo()), e->GetCost(),
                        graph);
    }
    return graph;
}

// Boost's early stop through its visitor: on examining (settling) a cell held by another
// camp it notes the cell and raises the flag that empties the queue below.
struct StopAtEnemy : boost::default_dijkstra_visitor {
    const std::vector<NavCamp>* campOf = nullptr;
    NavCamp camp = kNoCamp;
    bool* stopped = nullptr;
    BoostVertex* found = nullptr;
    template <class G>
    void examine_vertex(BoostVertex v, const G&) const {
        const NavCamp holder = (*campOf)[v];
        if (holder != kNoCamp && holder != camp) {
            *found = v;
            *stopped = true;
        }
    }
};

// The queue Boost's search runs on, seen as empty once the visitor has stopped the search.
template <class Queue>
struct StoppableQueue {
    using value_type = typename Queue::value_type;
    Queue& queue;
    const bool& stopped;
    bool empty() const { return stopped || queue.empty(); }
    value_type top() const { return queue.top(); }
    void pop() { queue.pop(); }
    void push(const value_type& v) { queue.push(v); }
};

// dijkstra_shortest_paths as Boost puts it together (initialise every vertex, then a
// breadth-first visit over a 4-ary indirect heap with the relaxing visitor), with the
// queue that stops.
template <class Graph>
void BoostDijkstraUntilStopped(const Graph& g, BoostVertex source, std::vector<BoostVertex>& predecessors,
                               std::vector<float>& distances, StopAtEnemy visitor, bool& stopped) {
    using Vertex = BoostVertex;
    const auto index = boost::get(boost::vertex_index, g);
    const auto weight = boost::get(boost::edge_weight, g);
    float* distance = distances.data();
    Vertex* predecessor = predecessors.data();
    const std::size_t n = boost::num_vertices(g);
    std::vector<boost::default_color_type> colors(n, boost::white_color);
    const auto color = boost::make_iterator_property_map(colors.begin(), index);
    for (Vertex v = 0; v < n; ++v) {
        distance[v] = std::numeric_limits<float>::max();
        predecessor[v] = v;
    }
    distance[source] = 0.0f;
    std::vector<std::size_t> indexInHeap(n);
    const auto inHeap = boost::make_iterator_property_map(indexInHeap.begin(), index);
    using Queue = boost::d_ary_heap_indirect<Vertex, 4, decltype(inHeap), float*, std::less<float>>;
    Queue queue(distance, inHeap, std::less<float>());
    boost::detail::dijkstra_bfs_visitor<StopAtEnemy, Queue, decltype(weight), Vertex*, float*, boost::closed_plus<float>,
                                        std::less<float>>
        relax(visitor, queue, weight, predecessor, distance, boost::closed_plus<float>(), std::less<float>(), 0.0f);
    StoppableQueue<Queue> stoppable{queue, stopped};
    boost::breadth_first_visit(g, &source, &source + 1, stoppable, relax, color);
}

// Ours does not enter a cell of a standing ally (the searcher's own cell aside).
struct SkipAllyCells {
    const BoostGraph* graph = nullptr;
    const std::vector<NavCamp>* campOf = nullptr;
    NavCamp camp = kNoCamp;
    BoostVertex searcher = 0;
    bool operator()(const BoostEdge& e) const {
        const BoostVertex t = boost::target(e, *graph);
        return t == searcher || (*campOf)[t] != camp;
    }
};

struct Fight {
    std::shared_ptr<Board> board = FightBoard();
    std::vector<std::shared_ptr<BenchRole>> roles;
    std::vector<int> cells;  // roles[i] stands on cells[i]
    std::vector<NavCamp> campOf;
    BoostGraph boost = ToBoost(*board);
    std::vector<BoostVertex> predecessors = std::vector<BoostVertex>(static_cast<std::size_t>(NodeCount(*board)));
    std::vector<float> distances = std::vector<float>(static_cast<std::size_t>(NodeCount(*board)));

    explicit Fight(int perSide) : campOf(static_cast<std::size_t>(NodeCount(*board)), kNoCamp) {
        const int last = NodeCount(*board) - 1;
        for (int i = 0; i < perSide; ++i) {
            for (auto [cell, camp] : {std::pair{i, kPlayer}, std::pair{last - i, kMonster}}) {
                auto role = std::make_shared<BenchRole>(camp);
                board->GetNode(cell)->SetExtraInfo(role);
                campOf[static_cast<std::size_t>(cell)] = camp;
                roles.push_back(role);
                cells.push_back(cell);
            }
        }
    }

    float OursOne(std::size_t i) const {
        Search search(board, cells[i], roles[i]->GetNavCamp(), roles[i].get(), -1);
        GraphSearchResult r;
        do {
            r = search.Step();
        } while (r == GraphSearchResult::INCOMPLETE);
        return r == GraphSearchResult::FOUND ? search.GetCostToTarget() : -1.0f;
    }

    float BoostOne(std::size_t i) {
        const auto source = static_cast<BoostVertex>(cells[i]);
        const NavCamp camp = roles[i]->GetNavCamp();
        const SkipAllyCells keep{&boost, &campOf, camp, source};
        const boost::filtered_graph<BoostGraph, SkipAllyCells> view(boost, keep);
        bool stopped = false;
        BoostVertex found = 0;
        StopAtEnemy stop;
        stop.campOf = &campOf;
        stop.camp = camp;
        stop.stopped = &stopped;
        stop.found = &found;
        BoostDijkstraUntilStopped(view, source, predecessors, distances, stop, stopped);
        return stopped ? distances[found] : -1.0f;
    }
};

void ReportRatio(benchmark::State& state, const SideTimes& t, double searchesPerIteration) {
    const double searches = static_cast<double>(state.iterations()) * searchesPerIteration;
    state.counters["ours_ns"] = std::chrono::duration<double, std::nano>(t.ours).count() / searches;
    state.counters["boost_ns"] = std::chrono::duration<double, std::nano>(t.theirs).count() / searches;
    state.counters["ratio_ours_to_boost"] =
        t.theirs.count() > 0 ? static_cast<double>(t.ours.count()) / static_cast<double>(t.theirs.count()) : 0.0;
    state.counters["cpu_ratio_ours_to_boost"] =
        t.theirsCpu.count() > 0 ? static_cast<double>(t.oursCpu.count()) / static_cast<double>(t.theirsCpu.count())
                                : 0.0;
}

void BM_EarlyStopVsBoostStoppedByVisitor(benchmark::State& state) {
    Fight fight(static_cast<int>(state.range(0)));
    for (std::size_t i = 0; i < fight.roles.size(); ++i) {
        if (fight.OursOne(i) != fight.BoostOne(i)) {
            state.SkipWithError("the two searches found enemies at different costs");
            return;
        }
    }
    SideTimes times;
    for (auto _ : state) {
        const auto c0 = ThreadCpuTime();
        const auto t0 = Clock::now();
        for (std::size_t i = 0; i < fight.roles.size(); ++i) benchmark::DoNotOptimize(fight.OursOne(i));
        const auto t1 = Clock::now();
        const auto c1 = ThreadCpuTime();
        const auto t1b = Clock::now();
        for (std::size_t i = 0; i < fight.roles.size(); ++i) benchmark::DoNotOptimize(fight.BoostOne(i));
        const auto t2 = Clock::now();
        const auto c2 = ThreadCpuTime();
        times.ours += t1 - t0;
        times.theirs += t2 - t1b;
        times.oursCpu += c1 - c0;
        times.theirsCpu += c2 - c1;
    }
    ReportRatio(state, times, static_cast<double>(fight.roles.size()));
}
BENCHMARK(BM_EarlyStopVsBoostStoppedByVisitor)->ArgName("rolesPerSide")->Arg(5)->Arg(10)->Arg(30);

void BM_FullSweepVsBoostSameWork(benchmark::State& state) {
    const std::shared_ptr<Board> board = FightBoard();
    const BoostGraph boost = ToBoost(*board);
    std::vector<BoostVertex> predecessors(static_cast<std::size_t>(NodeCount(*board)));
    std::vector<float> distances(static_cast<std::size_t>(NodeCount(*board)));
    const auto lone = std::make_shared<BenchRole>(kPlayer);
    SideTimes times;
    for (auto _ : state) {
        const auto c0 = ThreadCpuTime();
        const auto t0 = Clock::now();
        for (int start = 0; start < kCellsPerSide; ++start) {
            board->GetNode(start)->SetExtraInfo(lone);
            Search search(board, start, kPlayer, lone.get(), -1);
            while (search.Step() == GraphSearchResult::INCOMPLETE) {
            }
            board->GetNode(start)->SetExtraInfo(nullptr);
        }
        const auto t1 = Clock::now();
        const auto c1 = ThreadCpuTime();
        const auto t1b = Clock::now();
        for (int start = 0; start < kCellsPerSide; ++start) {
            boost::dijkstra_shortest_paths(boost, static_cast<BoostVertex>(start),
                                           boost::predecessor_map(predecessors.data()).distance_map(distances.data()));
            benchmark::DoNotOptimize(distances.data());
        }
        const auto t2 = Clock::now();
        const auto c2 = ThreadCpuTime();
        times.ours += t1 - t0;
        times.theirs += t2 - t1b;
        times.oursCpu += c1 - c0;
        times.theirsCpu += c2 - c1;
    }
    ReportRatio(state, times, kCellsPerSide);
}
BENCHMARK(BM_FullSweepVsBoostSameWork);

}  // namespace
