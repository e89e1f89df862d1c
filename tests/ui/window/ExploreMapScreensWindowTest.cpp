// The explore map screen and the chapter selection in a real window (a private
// X server), from their shipped templates: the map of a real explore run with
// its header, node icons, names and lines, and the chapter cards. The frame
// read back shows every text and image the screens filled drawn where their
// widgets lie, with the shipped sprites and the real fonts.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleSystemCatalog.h"
#include "config/ChapterCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/SystemContainer.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "explore/RegisterExploreSystems.h"
#include "explore/map/ExploreMapSystem.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreModeSystem.h"
#include "run/modes/RegisterRunModeSystems.h"
#include "run/rewards/RegisterRewardSystems.h"
#include "support/ExploreBattle.h"
#include "support/RunRewardsFixture.h"
#include "support/ScopedBattleCatalog.h"
#include "support/ScopedLobby.h"
#include "support/ScopedRandom.h"
#include "support/ScopedWallClock.h"
#include "support/SdlWindowFixture.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapPrefabTypes.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

using engine::Rect;
using engine::Rgba8;

// A test sets up its world (StartRun or a lobby), calls Open to place and open a screen, then
// Render to store one captured frame in frame_. The Expect helpers read that stored frame and not
// the live window, so anything changed after Render stays unseen until Render runs again.
class ExploreMapScreensWindow : public test::SdlWindowFixture {
protected:
    void SetUp() override {
        if (!OpenWindow(1920, 1080)) return;
        ExploreMapPrefabTypes::Register();
        // Set once the window has opened. When OpenWindow fails, SetUp returns before this, and
        // TearDown then leaves the text rows, the tweens and the save folder alone.
        installed_ = true;
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_);
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        engine::Canvas::UpdateCanvases();
        folder_ = std::filesystem::temp_directory_path() / "quillfen-explore-map-window";
        // The folder name is fixed, so saves left by an earlier run are removed before the save
        // manager starts on it.
        std::filesystem::remove_all(folder_);
        SaveFileManager::Instance().Init(folder_, "device-test");
        // A set time and a generator seeded with 7 keep the run from depending on the moment the
        // test is started.
        wallClock_ = std::make_unique<test::ScopedWallClock>(DateTime::FromTicks(638000000000000000LL));
        random_ = std::make_unique<test::ScopedRandom>(std::make_unique<engine::XorShift128>(7));
    }
    void TearDown() override {
        // The screen goes first, while the battle or lobby it was opened over still exists. Close
        // returns at once when no screen was placed, so it needs no installed_ check.
        Close();
        if (installed_) {
            battle_.reset();
            lobby_.reset();
            random_.reset();
            wallClock_.reset();
            std::error_code ec;
            // The error_code overload reports a failed delete through ec instead of throwing out
            // of the teardown.
            std::filesystem::remove_all(folder_, ec);
            Localization::SetTextRows({});
            engine::TweenManager::Shared().KillAll();
            engine::TweenManager::Uninstall();
        }
        SdlWindowFixture::TearDown();
    }

    // The explore battle's systems from the catalog and the run's start.
    void StartRun() {
        RegisterRunModeSystems();
        RegisterRewardSystems();
        RegisterExploreSystems();
        // Destroys a previous root before the next one is built. Assignment alone would construct
        // the new root while the old one was still alive.
        battle_.reset();
        battle_ = std::make_unique<test::ExploreBattleRoot>(std::make_shared<RecordingBattleScreens>(),
                                                            test::ExploreRunStart("Chapter_1"));
        battle_->Get<BattleModeSystem>()->StartMode();
    }

    // Returns null when the template could not be placed or has no Screen component. In the second
    // case screen_ still holds the placed node, so Close can destroy it. RunCreated comes before
    // OnOpen, and a second Open needs a Close first because screen_ is overwritten.
    template <class Screen>
    Screen* Open(const std::string& path) {
        screen_ = test::PlaceShipped(*canvas_, path);
        auto* screen = screen_ ? screen_->GetComponent<Screen>() : nullptr;
        if (screen) {
            screen->RunCreated();
            screen->OnOpen();
        }
        return screen;
    }
    void Render(const std::string& name) {
        // Twenty frames pass before the capture, giving the opened screen time to settle. With the
        // screenshot variable set, the name "chapters" is saved as explore-map-chapters.png.
        for (int i = 0; i < 20; ++i) RunFrame();
        frame_ = RenderFrame();
        if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) {
            frame_.SavePng(std::string(dir) + "/explore-map-" + name + ".png");
        }
    }
    void Close() {
        if (!screen_) return;
        if (auto* screen = screen_->GetComponent<UIBase>()) screen->OnClose();
        // Destroyed at once rather than at a later frame, since TearDown goes on to reset the
        // battle and lobby directly afterwards.
        screen_->DestroyImmediate();
        screen_ = nullptr;
    }
    static Rect RectOf(const engine::Component& widget) { return test::ScreenRectOf(widget.GetNode()); }
    // A text or image is drawn: enough of its rectangle differs from what lies behind it.
    void ExpectDrawn(const engine::Component* widget, Rgba8 behind, const std::string& what, int atLeast = 60) {
        // A failed ASSERT here leaves this helper but not the test that called it, so the
        // remaining checks still run.
        ASSERT_NE(widget, nullptr) << what;
        EXPECT_TRUE(widget->GetNode().ActiveInHierarchy()) << what;
        // `behind` must be the colour directly under the widget: with a wrong one, even an empty
        // rectangle would count as drawn.
        EXPECT_GE(frame_.CountDifferent(RectOf(*widget), behind, 40), atLeast) << what;
    }
    // The string is compared exactly first, because the pixel count shows that something is drawn
    // but not which text.
    void ExpectText(const engine::ComponentRef<engine::Text>& text, const std::string& shown, Rgba8 behind,
                    const std::string& what) {
        ASSERT_NE(text.Get(), nullptr) << what;
        EXPECT_EQ(text->GetText(), shown) << what;
        ExpectDrawn(text.Get(), behind, what);
    }

    // The map's ground and the header's panel over it, as the template colours them.
    static constexpr Rgba8 kGround{41, 51, 41, 255};
    static constexpr Rgba8 kHeader{27, 31, 36, 255};
    static constexpr Rgba8 kPanel{30, 32, 42, 255};
    static constexpr Rgba8 kCard{51, 56, 77, 255};
    engine::Node* host_ = nullptr;
    engine::Node* canvas_ = nullptr;
    // Not owned: Open sets it to a node under canvas_, and Close destroys that node and clears
    // this.
    engine::Node* screen_ = nullptr;
    bool installed_ = false;
    std::filesystem::path folder_;
    // A plain member, so it outlives battle_, which TearDown resets before the fixture's members
    // are destroyed.
    test::ScopedBattleCatalog catalog_;
    std::unique_ptr<test::ScopedRandom> random_;
    std::unique_ptr<test::ScopedWallClock> wallClock_;
    std::unique_ptr<test::ExploreBattleRoot> battle_;
    std::unique_ptr<test::ScopedLobby> lobby_;
    std::map<std::string, std::string> texts_;
    engine::RgbaImage frame_;
};

TEST_F(ExploreMapScreensWindow, TheMapDrawsItsHeaderNodesNamesAndLines) {
    // A fatal failure inside a called function returns from that function alone; this wrapper ends
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(StartRun());
    auto* screen = Open<ExploreMapUI>("Prefab/UI/ExploreMapUI");
    ASSERT_NE(screen, nullptr);
    Render("map");
    const BattleModeSystem* mode = battle_->Get<BattleModeSystem>();
    ExpectDrawn(screen->incomeTxt.Get(), kHeader, "income");
    ExpectDrawn(screen->interestTxt.Get(), kHeader, "interest rate");
    ExpectDrawn(screen->interestGoleTxt.Get(), kHeader, "interest");
    ExpectText(screen->levelTxt, "1", kHeader, "level");
    ExpectDrawn(screen->expTxt.Get(), kHeader, "experience");
    ExpectDrawn(screen->hpSlider.Get(), kHeader, "hit point bar", 2000);
    // The expected number is read from the run's own stats, so the check follows the starting
    // values instead of repeating them.
    ExpectText(screen->hpTxt, std::to_string(const_cast<BattleModeSystem*>(mode)->GetRunStats().GetHp()), kHeader,
               "hit points");
    ExpectText(screen->coinTxt, std::to_string(const_cast<BattleModeSystem*>(mode)->GetRunStats().GetCoin()), kHeader,
               "coins");
    ExpectDrawn(screen->settingBtn.Get(), kHeader, "settings button", 4000);
    // The first layer can be entered: its icons and names; the lines leave the nodes.
    ASSERT_FALSE(screen->MarkedNodeIds().empty());
    // The assertion above matters because an empty list would let this loop pass without checking
    // a node.
    for (const int index : screen->MarkedNodeIds()) {
        const ExploreMapNodeItem* item = screen->NodeItems().at(index).Get();
        ExpectDrawn(item->iconImg.Get(), kGround, "icon " + std::to_string(index), 4000);
        ExpectDrawn(item->iconName.Get(), kGround, "name " + std::to_string(index));
    }
    int lines = 0;
    for (const auto& [id, edge] : screen->EdgeItems()) {
        const Rect r = RectOf(*edge.Get());
        // Edges cut off by the window or reaching its outer margin are skipped. In the 1920 x 1080
        // window, an edge with y 850 and height 100 ends at 950 and is left out. One remaining
        // edge with more than 100 differing pixels is enough.
        if (r.x > 0 && r.x + r.width < 1900 && r.y > 0 && r.y + r.height < 900) {
            lines += frame_.CountDifferent(r, kGround, 40) > 100 ? 1 : 0;
        }
    }
    EXPECT_GT(lines, 0) << "no line drawn between the nodes";
}

TEST_F(ExploreMapScreensWindow, TheChapterSelectionDrawsEveryCard) {
    lobby_ = std::make_unique<test::ScopedLobby>();
    auto* screen = Open<ChapterSelectUI>("Prefab/UI/ChapterSelectUI");
    ASSERT_NE(screen, nullptr);
    Render("chapters");
    const auto& rows = ConfigTables::GetAll<ChapterCfg>();
    // Must hold before the loop, which uses the same index for the card and its config row; the
    // name check below therefore covers the order too.
    ASSERT_EQ(screen->grid->ChildCount(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* card = screen->grid->Child(i)->GetComponent<ChapterSelectItem>();
        ASSERT_NE(card, nullptr);
        ExpectDrawn(card->iconImg.Get(), kCard, "chapter art " + std::to_string(i), 20000);
        // A locked card is checked for its lock label, and any other state for the name from its
        // row.
        if (card->State() == ChapterState::Locked) {
            ExpectDrawn(card->lockedGroup->FindChild("Label")->GetComponent<engine::Text>(), kCard, "lock");
        } else {
            ExpectText(card->nameTxt, rows[i]->name, kCard, "chapter name " + std::to_string(i));
        }
    }
    ExpectDrawn(screen->closeBtn.Get(), kPanel, "close button", 2000);
}

}  // namespace
}  // namespace quillfen
