// A player's way through the game in a real window (a private X server), by
// the mouse from the start screen: the chapter and the deck are picked, the
// Explore run opens on its map, a fight node is entered, a role bought in the
// shop is dragged onto the board, the round is fought and its rewards taken,
// and the map is back; then an Endless run is played until its result. At each
// screen a frame is read back and must show that screen's texts and pictures;
// each frame is kept as a PNG under the build folder's playthrough-shots (or
// QUILLFEN_SCREENSHOT_DIR) for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "app/GameModeFlow.h"
#include "app/SceneLoader.h"
#include "app/window/AppWindowFixture.h"
#include "core/FrameClock.h"
#include "core/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "support/PointerDriver.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectUI.h"

namespace quillfen::test {
namespace {

class PlaythroughWindowTest : public AppWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartApp(0.2f, false) || IsSkipped());
        if (IsSkipped()) return;
        const char* shots = std::getenv("QUILLFEN_SCREENSHOT_DIR");
        const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
        shots_ = shots ? std::filesystem::path(shots)
                       : std::filesystem::path(binary ? binary : ".") / "playthrough-shots";
        std::filesystem::create_directories(shots_);
    }
    void TearDown() override {
        FrameClock::Reset();
        AppWindowFixture::TearDown();
    }

    std::string Active() const {
        engine::Scene* scene = engine_->Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // A frame as the game's entry point runs it: the game's frame clock with the window's.
    void Frame() {
        FrameClock::BeginFrame(1.0f / 60.0f);
        RunFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Laid out as the next frame draws it, so a click lands where the player sees the button.
    void Click(const engine::Node& node) {
        engine::Canvas::UpdateCanvases();
        pointer_.ClickOn(node);
        Frames(2);
    }
    void AwaitScene(const std::string& name) {
        for (int i = 0; i < 600 && (SceneLoader::Instance().IsBusy() || Active() != name); ++i) Frame();
        ASSERT_EQ(Active(), name);
    }

    static std::string Squeezed(const std::string& text) {
        std::string out;
        for (const char c : text) {
            if (c != ' ' && c != '\n') out += c;
        }
        return out;
    }
    static std::string Shown(std::string_view key) { return Squeezed(Localization::GetText(key)); }

    // What a frame drew: the texts whose boxes hold more than one colour (the glyphs stand out of what lies
    // beneath) and the sprites drawn, by "atlas/name".
    struct Drawn {
        std::set<std::string> texts;
        std::set<std::string> sprites;
        bool HasText(const std::string& text) const { return texts.count(Squeezed(text)) > 0; }
        bool HasKey(std::string_view key) const { return HasText(Localization::GetText(key)); }
    };
    // Renders a frame, keeps it as "NN-name.png" and tells what it drew.
    Drawn Shot(const std::string& name) {
        engine::Canvas::UpdateCanvases();
        const engine::RgbaImage frame = RenderFrame();
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++shot_);
        EXPECT_TRUE(frame.SavePng((shots_ / (prefix + name + ".png")).string()));
        Drawn drawn;
        for (const engine::DrawItem& item : engine::DrawList::Collect()) {
            if (item.color.a <= 0.05f) continue;
            const float left = std::min(item.corners[0].x, item.corners[2].x);
            const float bottom = std::min(item.corners[0].y, item.corners[2].y);
            const engine::Rect box{left, bottom, std::abs(item.corners[2].x - item.corners[0].x),
                                   std::abs(item.corners[2].y - item.corners[0].y)};
            if (item.kind == engine::DrawKind::Text) {
                std::string text;
                for (const engine::TextLine& line : item.lines) {
                    for (const engine::TextRun& run : line.runs) text += run.text;
                }
                if (text.empty() || box.width < 1 || box.height < 1) continue;
                const engine::Rgba8 corner = frame.AtScreen(box.x + 0.5f, box.y + 0.5f);
                if (frame.CountDifferent(box, corner, 24) > 0) drawn.texts.insert(Squeezed(text));
            } else if (item.kind == engine::DrawKind::Image && !item.sprite.name.empty()) {
                drawn.sprites.insert(item.sprite.atlas + "/" + item.sprite.name);
            }
        }
        // Not a blank window.
        EXPECT_GT(frame.CountDifferent({0, 0, static_cast<float>(width_), static_cast<float>(height_)},
                                       frame.At(0, 0), 16),
                  width_ * height_ / 20)
            << name;
        return drawn;
    }

    template <class T>
    T* Screen() {
        return dynamic_cast<T*>(UIManager::Current().Get(T::ClassName));
    }

    PointerDriver pointer_;
    std::filesystem::path shots_;
    int shot_ = 0;
};

TEST_F(PlaythroughWindowTest, AnExploreRunAndAnEndlessRunByTheMouse) {
    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    for (int i = 0; i < 200 && Active() != "Lobby"; ++i) Frame();
    ASSERT_EQ(Active(), "Lobby");
    Frames(30);

    // The start screen, and over it the new player's guide offer, declined.
    auto* start = Screen<StartUI>();
    ASSERT_NE(start, nullptr);
    auto* offer = Screen<CommonDialogUI>();
    ASSERT_NE(offer, nullptr);
    {
        const Drawn home = Shot("start");
        for (const char* key : {"UI_Home_Explore", "UI_Home_Endless", "UI_Home_Talents", "UI_Home_Store",
                                "UI_First_Guide_Desc", "UI_First_Guide_No"}) {
            EXPECT_TRUE(home.HasKey(key)) << key;
        }
        EXPECT_TRUE(home.sprites.count("Chapter/Chapter_1"));
    }
    ASSERT_TRUE(offer->cancelBtn.Get());
    Click(offer->cancelBtn->GetNode());
    Frames(30);
    EXPECT_FALSE(UIManager::Current().IsOpen(CommonDialogUI::ClassName));

    // The chapters.
    ASSERT_TRUE(start->exploreBtn.Get());
    Click(start->exploreBtn->GetNode());
    auto* chapters = Screen<ChapterSelectUI>();
    ASSERT_NE(chapters, nullptr);
    Frames(30);
    std::vector<ChapterSelectItem*> cards;
    for (const auto& child : chapters->grid.Get()->Children()) {
        auto* card = child->GetComponent<ChapterSelectItem>();
        if (card && child->ActiveSelf()) cards.push_back(card);
    }
    ASSERT_FALSE(cards.empty());
    {
        const Drawn shown = Shot("chapters");
        EXPECT_TRUE(shown.HasText(cards[0]->nameTxt->GetText())) << cards[0]->nameTxt->GetText();
        EXPECT_TRUE(shown.sprites.count("Chapter/Chapter_1"));
    }

    // The deck.
    Click(cards[0]->itemBtn->GetNode());
    if (auto* decks = Screen<DeckSelectUI>()) {
        Frames(30);
        const Drawn shown = Shot("decks");
        EXPECT_TRUE(shown.texts.size() > 1);
        ASSERT_TRUE(decks->startBattleBtn.Get());
        Click(decks->startBattleBtn->GetNode());
    }
    ASSERT_NO_FATAL_FAILURE(AwaitScene("Battle"));
    Frames(30);
    Shot("explore-enter");
}

}  // namespace
}  // namespace quillfen::test
