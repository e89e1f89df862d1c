/*
 * Runs the started game frame by frame and records what its screens do, so a test can play through
 * the pointer and judge the result afterwards. Time passes through AdvanceFrame, which steps the
 * engine and then calls Note, so waits, taps and sweeps all feed the same record. Note keeps the
 * names seen open and, once an opened screen has settled, stores the faults found on it, which
 * TearDown reports. SweepButtons stands on top of this: it compares the text made by Sight before
 * and after a press to find buttons that change nothing.
 */
#include "app/gamethrough/GameThrough.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectUI.h"

namespace quillfen::test {

// driver_ and lobby_ exist only once StartFromLogo has returned, so AdvanceFrame and Note must
// work without them.
void GameThroughTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(StartFromLogo());
    driver_ = std::make_unique<PlaythroughDriver>(*this);
    lobby_ = std::make_unique<LobbyPlay>(*this, *driver_);
    ASSERT_NE(driver_->Screen<StartUI>(), nullptr) << logs_.Errors();
    // A new player is offered the guide over the start screen, a moment after it opens.
    WaitFor([&] { return driver_->Screen<CommonDialogUI>() != nullptr; }, 2.0);
    // The wait's result is not checked: with no offer after two seconds, setup simply goes on.
    if (auto* offer = driver_->Screen<CommonDialogUI>(); offer && !OfferGuide()) {
        ASSERT_NO_FATAL_FAILURE(Tap(offer->cancelBtn.Get(), 0.5));
    }
}

void GameThroughTest::TearDown() {
    std::string faults;
    for (const std::string& fault : firstFaults_) faults += "\n  " + fault;
    EXPECT_TRUE(firstFaults_.empty()) << "what the screens showed when they opened:" << faults;
    // lobby_ was built on *driver_, so it goes first, and both go before the host is torn down.
    lobby_.reset();
    driver_.reset();
    HeadlessGameHost::TearDown();
}

void GameThroughTest::AdvanceSeconds(double seconds) {
    // The last frame takes the remainder: 0.04 s runs two frames of 1/60 s and one of about 0.0067
    // s. The 1e-9 margin keeps rounding residue from adding an almost empty frame, and zero
    // seconds runs none.
    for (double left = seconds; left > 1e-9; left -= 1.0 / 60.0) AdvanceFrame(left < 1.0 / 60.0 ? left : 1.0 / 60.0);
}

void GameThroughTest::AdvanceFrame(double seconds) {
    engine_->AdvanceFrames(1, seconds);
    Note();
}

std::vector<std::string> GameThroughTest::RegisteredScreens() {
    std::vector<std::string> screens;
    const nlohmann::json none = nlohmann::json::object();
    for (const std::string& type : engine::PrefabRegistry::RegisteredTypes()) {
        // Whether a type is a screen is known only from an instance, so each one is built with
        // empty properties, cast, and dropped at the end of the pass.
        const auto made = engine::PrefabRegistry::Create(type, engine::PrefabProperties(none, "screen probe " + type));
        if (dynamic_cast<UIBase*>(made.get())) screens.push_back(type);
    }
    return screens;
}

void GameThroughTest::Note() {
    UIManager& ui = UIManager::Current();
    // The list is filled by the first Note; before that, Sight and SweepButtons would find no
    // screen names to go through.
    if (screens_.empty()) screens_ = RegisteredScreens();
    for (const std::string& name : screens_) {
        if (!ui.IsOpen(name)) {
            // Closing drops the count, so a reopened screen settles from the beginning again.
            openFrames_.erase(name);
            continue;
        }
        seen_.insert(name);
        // What the player sees of it once it has settled (its texts are written as it opens and in its first
        // frames), looked at once.
        int& frames = openFrames_[name];
        // The test is for equality, so an opening gets a single look, at its twelfth Note. One
        // closed sooner, or inactive at that moment, stays out of audited_ and is tried again at a
        // later opening.
        if (++frames != kSettleFrames || audited_.count(name)) continue;
        if (UIBase* screen = ui.Get(name); screen && screen->GetNode().ActiveInHierarchy()) {
            audited_.insert(name);
            engine::Canvas::UpdateCanvases();
            for (std::string& fault : FaultsOf(&screen->GetNode())) firstFaults_.push_back(name + ": " + fault);
        }
    }
}

std::vector<std::string> GameThroughTest::Unseen(const std::vector<std::string>& screens) const {
    std::vector<std::string> unseen;
    for (const std::string& name : screens) {
        if (!seen_.count(name)) unseen.push_back(name);
    }
    return unseen;
}

// Call it with the start screen open. On success the run's map is open in the Battle scene and has
// had half a second to settle.
void GameThroughTest::IntoTheFirstChapter() {
    ASSERT_NO_FATAL_FAILURE(Tap(Screen<StartUI>()->exploreBtn.Get(), 0.5));
    auto* chapters = Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr) << logs_.Errors();
    const auto cards = PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get());
    ASSERT_FALSE(cards.empty());
    ASSERT_NO_FATAL_FAILURE(Tap(cards.front()->itemBtn.Get(), 0.5));
    if (auto* decks = Screen<DeckSelectUI>()) {
        ASSERT_NO_FATAL_FAILURE(Tap(decks->startBattleBtn.Get(), 0.5));
    }
    ASSERT_TRUE(WaitFor([&] { return Active() == "Battle" && Screen<ExploreMapUI>(); })) << logs_.Errors();
    AdvanceSeconds(0.5);
}

void GameThroughTest::Tap(engine::Button* button, double settleSeconds) {
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(button, 0.0));
    // Noted before any frame runs, so a screen that the press opens and the next frame closes
    // still counts as seen.
    Note();
    AdvanceSeconds(settleSeconds);
}

void GameThroughTest::Hold(const engine::Node& node) {
    driver_->Layout();
    driver_->Pointer().PressOn(node);
    AdvanceSeconds(1.0);
    driver_->Pointer().ReleaseOn(node);
    AdvanceSeconds(0.5);
}

void GameThroughTest::TapBeside(double settleSeconds) {
    driver_->Layout();
    driver_->Pointer().Click({4.0f, 4.0f});
    Note();
    AdvanceSeconds(settleSeconds);
}

namespace {

// Writes the tree depth first; a node reading 2/5 becomes "levelTxt[2/5];". An inactive node
// leaves out its whole subtree. Position, size and colour are not written, so a change in those
// alone goes unnoticed.
void DescribeShown(const engine::Node& node, std::string& out) {
    if (!node.ActiveInHierarchy()) return;
    out += node.Name();
    if (const auto* text = node.GetComponent<engine::Text>()) out += "[" + text->GetText() + "]";
    if (const auto* image = node.GetComponent<engine::Image>()) out += "{" + image->Sprite().Path() + "}";
    out += ';';
    for (const auto& child : node.Children()) DescribeShown(*child, out);
}

}  // namespace

std::string GameThroughTest::Sight() const {
    std::string out;
    UIManager& ui = UIManager::Current();
    for (const std::string& name : screens_) {
        if (ui.IsOpen(name)) out += "<" + name + ">";
    }
    if (engine::Node* canvas = ui.CanvasRoot()) DescribeShown(*canvas, out);
    return out;
}

// The button list is gathered anew on each pass, because a press may close the screen and leave
// old pointers dangling. The index counts through that fresh list: with three buttons, passes 0 to
// 2 press and the fourth ends the sweep. This relies on the presses leaving the order of the
// buttons as it was.
std::vector<std::string> GameThroughTest::SweepButtons(const std::function<UIBase*()>& open, const SkipButton& skip) {
    std::vector<std::string> dead;
    UIManager& ui = UIManager::Current();
    std::string sweptName;
    const std::string scene = Active();
    std::set<std::string> openAtStart;
    for (const std::string& other : screens_) {
        if (ui.IsOpen(other)) openAtStart.insert(other);
    }
    for (std::size_t index = 0;; ++index) {
        // Read before open() runs, so a screen just opened or reopened gets time to settle, while
        // one still open does not wait.
        const bool wasOpen = !sweptName.empty() && ui.IsOpen(sweptName);
        UIBase* screen = open();
        // A fatal assertion needs a void function, so this one records the failure and breaks out
        // by hand.
        EXPECT_NE(screen, nullptr) << "the screen to sweep did not open " << logs_.Errors();
        if (!screen) break;
        sweptName = screen->ScreenName();
        if (!wasOpen) AdvanceSeconds(0.3);
        driver_->Layout();
        std::vector<engine::Button*> buttons;
        for (engine::Button* button : PlaythroughDriver::Shown<engine::Button>(&screen->GetNode())) {
            if (!button->Interactable()) continue;
            if (skip && skip(*screen, *button)) continue;
            buttons.push_back(button);
        }
        if (index >= buttons.size()) break;
        engine::Button* button = buttons[index];
        // Copied now, since the press may destroy the button.
        const std::string name = button->GetNode().Name();
        std::set<std::string> openBefore;
        for (const std::string& other : screens_) {
            if (ui.IsOpen(other)) openBefore.insert(other);
        }
        const std::string before = Sight();
        driver_->Tap(button->GetNode(), 0.0);
        Note();
        AdvanceSeconds(0.4);
        // Compared before anything is closed below, or the clean-up would hide what the press
        // opened.
        if (Sight() == before) dead.push_back(sweptName + "." + name);
        // What the press waits on (an advert's reward) comes before the next press.
        if (ui.IsOpen("WaittingUI")) {
            WaitFor([&] { return !ui.IsOpen("WaittingUI"); });
            AdvanceSeconds(0.3);
        }
        if (Active() != scene) {
            ADD_FAILURE() << sweptName << "." << name << " left the " << scene << " scene; the sweep stops there";
            break;
        }
        // What the press opened, put away (its own test plays it).
        bool closed = false;
        for (const std::string& other : screens_) {
            if (ui.IsOpen(other) && !openBefore.count(other)) {
                ui.Close(other);
                closed = true;
            }
        }
        if (closed) AdvanceSeconds(0.25);
    }
    // The swept screen put away too, unless it was open before the sweep.
    for (const std::string& other : screens_) {
        if (ui.IsOpen(other) && !openAtStart.count(other)) ui.Close(other);
    }
    AdvanceSeconds(0.3);
    return dead;
}

// Matches the whole text exactly, so pass it as the game displays it.
bool GameThroughTest::TipShown(const std::string& text) {
    for (TipMessageUI* tip : PlaythroughDriver::Shown<TipMessageUI>(UIManager::Current().CanvasRoot())) {
        if (tip->msgTxt && tip->msgTxt->GetText() == text) return true;
    }
    return false;
}

std::vector<std::string> GameThroughTest::FaultsOf(engine::Node* root) {
    std::vector<std::string> faults = LobbyPlay::UnfilledTexts(root);
    // What the player types into a field is empty until they type (its placeholder says what to type).
    for (const engine::InputField* field : PlaythroughDriver::Shown<engine::InputField>(root)) {
        if (const engine::Text* typed = field->TextComponent(); typed && typed->GetText().empty()) {
            // The string has to equal the entry UnfilledTexts makes, or the empty field stays
            // listed as a fault.
            std::erase(faults, typed->GetNode().Name() + " []");
        }
    }
    // A button the player can press that nothing listens to does nothing.
    for (engine::Button* button : PlaythroughDriver::Shown<engine::Button>(root)) {
        if (button->Interactable() && button->OnClick().Count() == 0) {
            faults.push_back(button->GetNode().Name() + " (a button nothing listens to)");
        }
    }
    return faults;
}

// Only a null root is fatal; faults are compared with an empty list, so a failure prints them and
// the test continues.
void GameThroughTest::ExpectFilled(engine::Node* root, const std::string& name) {
    ASSERT_NE(root, nullptr) << name;
    driver_->Layout();
    EXPECT_EQ(FaultsOf(root), std::vector<std::string>{}) << name;
}

}  // namespace quillfen::test
