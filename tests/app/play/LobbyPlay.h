// The lobby as a player plays it between runs, for the playthroughs and the
// start-up test: the talent tree (a talent learnt with a point the profile
// has), the store (a good the gems pay, its card pack opened and its cards
// kept), the settings (a switch flipped and found kept at the next opening),
// the cloud save (a backup through the local stand-in, its time read back),
// the units screen (a role's growth screen from its info button, a deck
// edited and saved). Every step is a tap through the pointer on a screen the
// game opened from where it opens it; the lobby's systems are only read, to
// check what the screens claim. Where the host draws frames, each screen's
// frame is looked at for its texts and pictures.
#pragma once

#include <string>
#include <vector>

#include "app/play/PlaythroughDriver.h"
#include "app/play/PlaythroughHost.h"

namespace quillfen::engine {
class Node;
}  // namespace quillfen::engine

namespace quillfen::test {

class LobbyPlay {
public:
    LobbyPlay(PlaythroughHost& host, PlaythroughDriver& driver) : host_(host), driver_(driver) {}

    // All the steps below, in order, from the start screen back to it. Call under ASSERT_NO_FATAL_FAILURE.
    void PlayAll();
    void LearnTalent();
    void BuyAndOpenPack();
    void FlipSetting();
    void BackUpToCloud();
    // With `mustRaise`, a role the profile can raise must be on the screen (and is raised).
    void LookAtRoleGrowth(bool mustRaise = false);
    void EditDeck();

    // The shown texts under the node that a player would read as a fault: empty ones and raw text keys
    // ("UI_..."), each as "node name [text]".
    static std::vector<std::string> UnfilledTexts(engine::Node* root);

    // The open screen's texts filled, and (where frames are drawn) its frame kept under `name` showing them and
    // at least `leastSprites` pictures. Call under ASSERT_NO_FATAL_FAILURE.
    void CheckScreen(engine::Node* root, const std::string& name, std::size_t leastSprites = 1);

private:
    // A tap on the modal backdrop beside the screen's frame.
    void TapBeside();
    template <class Pred>
    bool WaitFor(Pred pred, double seconds = 10.0);

    PlaythroughHost& host_;
    PlaythroughDriver& driver_;
};

}  // namespace quillfen::test
