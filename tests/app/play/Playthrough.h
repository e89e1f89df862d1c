// The whole game as a player meets it, scripted once for every host: from the
// start screen of a new profile, an Explore run (its chapter and deck, fights
// through the shop and the bench, a dialog, a trader, a quit and a resume from
// the save, the map's end and its result, paid into the profile), then an
// Endless run until it is lost, then the lobby between runs (LobbyPlay) and a
// last Endless run's equipment screens and settings. Every step is a tap or a
// drag through the screens with the pointer; the systems behind them are only read, to choose
// the way and to check what the screens claim. Where the host draws frames,
// each screen's frame is looked at for the texts and pictures it shows.
//
// The map and the waves are seeded from the wall clock: the script fixes it
// (one second later on every reading, from the same moment on every start)
// and seeds the shared random, so the same taps play the same run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play/PlaythroughDriver.h"
#include "app/play/PlaythroughHost.h"
#include "app/startup/SavedPlayer.h"
#include "config/ExploreEventTypes.h"
#include "engine/math/Vector.h"
#include "support/ScopedWallClock.h"

namespace quillfen {
class BoardSystem;
class RunResultScreen;
}  // namespace quillfen
namespace quillfen::engine {
class Node;
class Text;
}  // namespace quillfen::engine

namespace quillfen::test {

class Playthrough {
public:
    // Over a game started into the lobby, on a profile the playthrough starts from.
    explicit Playthrough(PlaythroughHost& host);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // The whole playthrough; call under ASSERT_NO_FATAL_FAILURE.
    void PlayThrough();

    // After every fight: a hash of the shared random's state and of every role on either side or fallen.
    const std::vector<std::uint64_t>& FightHashes() const { return fightHashes_; }
    bool Resumed() const { return resumed_; }
    // What the layout check found on the screens at every point the script looks at, each fault with the
    // point's name; empty when every screen could be read and pressed.
    const std::vector<std::string>& LayoutFaults() const { return layoutFaults_; }
    int Helped() const { return helped_; }

    // FNV-1a 64 over the shared random's state and, for every role on either side or fallen, its row,
    // health, logic position and life, bit for bit.
    static std::uint64_t RolesHash();

private:
    void FixClocks(bool fixed);
    std::int64_t NextTicks();
    template <class Pred>
    bool WaitFor(Pred pred, double seconds = 60.0);
    std::string OpenScreens();
    // The layout check over what is drawn now, then the host's look at the frame.
    std::optional<DrawnFrame> Look(const std::string& name);

    void LookAtTheBenchTargets(const std::string& name);
    void LookAtTheMapHeader(const std::string& name, const engine::Node& over);
    void DeclineGuideOffer();
    void PickDeck();
    bool MapShown();
    std::vector<int> PlanPath();
    void EnterNode(int index);
    void QuitAndResume();
    void PlayFight(bool buy = true);
    void BuyAndPlace();
    void LookAtTheFight();
    void DragAlongTheNearRow(BoardSystem& board);
    void PlayDialog();
    void PlayTrader();
    void LookAtMap(const std::string& name, int nextIndex);
    void LookAtEquipmentAndLeave();
    void LeaveResult(RunResultScreen& result, const std::string& name, const engine::Text* more = nullptr);

    PlaythroughHost& host_;
    std::unique_ptr<PlaythroughDriver> driver_;
    std::int64_t ticks_ = 0;
    std::unique_ptr<ScopedWallClock> wallClock_;
    std::vector<ExploreEventTypes> visited_;
    std::vector<std::uint64_t> fightHashes_;
    int fights_ = 0;
    // The UI's display size before the playthrough set it to the engine's screen; given back at the end.
    engine::Vector2 keptScreen_;
    int helped_ = 0;
    // Lost fights whose banner showed the life they cost.
    int livesLostShown_ = 0;
    bool resumed_ = false;
    LobbyValues lobbyBefore_;
    std::vector<std::string> layoutFaults_;
};

}  // namespace quillfen::test
