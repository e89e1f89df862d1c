// The game-through tests' host: the game started as the program starts it (headless, into the lobby, no
// handler, opener or layout of a test's own), played through the pointer, with every frame noting which of
// the registered screens is open. Each area's test opens its screens from where the game opens them and
// checks at its end that each was seen; the coverage test holds the areas' lists against the registry.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/play/LobbyPlay.h"
#include "app/play/PlaythroughDriver.h"
#include "support/HeadlessGameHost.h"
#include "ui/framework/UIBase.h"

namespace quillfen::test {

class GameThroughTest : public HeadlessGameHost {
protected:
    // The game started from its logo into the lobby, and the guide offered to a new player answered.
    void SetUp() override;
    // Whether the guide a new player is offered over the start screen stays for the test (else it is declined).
    virtual bool OfferGuide() const { return false; }
    void TearDown() override;

    // Every frame notes the screens open; the waits and the start go in frames of 1/60 s.
    void AdvanceSeconds(double seconds) override;
    void AdvanceFrame(double seconds) override;
    double StartFrameSeconds() const override { return 1.0 / 60.0; }

    // Every screen type the prefab registry holds (the component types that are a screen), sorted: what the
    // UI manager can open by name. The framework's own list of screens leaves some areas' screens out.
    static std::vector<std::string> RegisteredScreens();

    // Notes the registered screens open now (every frame does).
    void Note();
    // The screens of the list not seen open since the start; empty when all were.
    std::vector<std::string> Unseen(const std::vector<std::string>& screens) const;
    const std::set<std::string>& Seen() const { return seen_; }
    // What each screen showed, once settled the first time it was open, that a player would read as a fault.
    const std::vector<std::string>& FirstFaults() const { return firstFaults_; }
    const std::set<std::string>& Audited() const { return audited_; }
    // Empty and raw-key texts (not what a field waits to be typed) and buttons nothing listens to.
    static std::vector<std::string> FaultsOf(engine::Node* root);

    // A tap through the pointer, then frames for what it started.
    void Tap(engine::Button* button, double settleSeconds = 0.3);
    // From the start screen: the explore button, the first chapter's card (and the deck asked for, where the
    // player has more than one), to the run's map.
    void IntoTheFirstChapter();
    // A press held on the node for a second (a long-touch button's hold), then released.
    void Hold(const engine::Node& node);
    // A tap on the modal backdrop beside the open screen's frame (the top left corner).
    void TapBeside(double settleSeconds = 0.5);
    // What a player can see change: the open screens, and every shown node under the screens' canvas by name,
    // with its text and its picture where it has one.
    std::string Sight() const;
    // Every shown button the player can press on the screen that `open` opens (or finds open), pressed one at
    // a time through the pointer, the screen opened again as needed; the screens a press opened are put away
    // before the next. The buttons whose press changed nothing the player can see, by name; the sweep stops
    // where a press leaves the scene. `skip` tells the buttons another test presses (the scene changes).
    using SkipButton = std::function<bool(UIBase& screen, const engine::Button& button)>;
    std::vector<std::string> SweepButtons(const std::function<UIBase*()>& open, const SkipButton& skip = {});
    // A tip with the text is shown over the screens.
    static bool TipShown(const std::string& text);
    // The screen's shown texts: none empty, none a raw text key; and no button it shows that the player can
    // press is left without a listener.
    void ExpectFilled(engine::Node* root, const std::string& name);
    template <class T>
    T* Screen() {
        return driver_->Screen<T>();
    }
    // Frames until the predicate holds (at most `seconds` of game time).
    template <class Pred>
    bool WaitFor(Pred pred, double seconds = 10.0) {
        for (double t = 0; t < seconds; t += 0.034) {
            if (pred()) return true;
            AdvanceFrame(0.034);
        }
        return pred();
    }

    std::unique_ptr<PlaythroughDriver> driver_;
    std::unique_ptr<LobbyPlay> lobby_;

private:
    std::vector<std::string> screens_;
    std::set<std::string> seen_;
    std::vector<std::string> firstFaults_;
    static constexpr int kSettleFrames = 12;
    std::map<std::string, int> openFrames_;
    std::set<std::string> audited_;
};

}  // namespace quillfen::test
