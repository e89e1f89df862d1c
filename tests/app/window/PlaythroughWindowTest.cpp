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
#include "battle/board/BaseGridHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundWaitState.h"
#include "config/ExploreEventTypes.h"
#include "core/FrameClock.h"
#include "core/Localization.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "explore/map/ExploreMapNode.h"
#include "support/PointerDriver.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/SettingUI.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/shop/ShopItem.h"

namespace quillfen::test {
namespace {

class PlaythroughWindowTest : public AppWindowFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartApp(0.2f, false) || IsSkipped());
        if (IsSkipped()) return;
        const char* shots = std::getenv("QUILLFEN_SCREENSHOT_DIR");
        const char* binary = std::getenv("QUILLFEN_BINARY_DIR");
        shots_ =
            shots ? std::filesystem::path(shots) : std::filesystem::path(binary ? binary : ".") / "playthrough-shots";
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
    // Runs frames until the condition holds, at most `frames` of them.
    template <class Pred>
    bool Until(Pred pred, int frames = 600) {
        for (int i = 0; i < frames && !pred(); ++i) Frame();
        return pred();
    }
    void AwaitScene(const std::string& name) {
        for (int i = 0; i < 600 && (SceneLoader::Instance().IsBusy() || Active() != name); ++i) Frame();
        ASSERT_EQ(Active(), name);
    }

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
        EXPECT_GT(
            frame.CountDifferent({0, 0, static_cast<float>(width_), static_cast<float>(height_)}, frame.At(0, 0), 16),
            width_ * height_ / 20)
            << name;
        return drawn;
    }

    // The explore map screen stays open through a fight, its frame hidden.
    bool MapShown() {
        auto* map = Screen<ExploreMapUI>();
        if (!map || map->NodeItems().empty()) return false;
        const ExploreMapNodeItem* item = map->NodeItems().begin()->second.Get();
        return item && item->GetNode().ActiveInHierarchy();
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
    auto* guideOffer = Screen<CommonDialogUI>();
    ASSERT_NE(guideOffer, nullptr);
    {
        const Drawn home = Shot("start");
        for (const char* key : {"UI_Home_Explore", "UI_Home_Endless", "UI_Home_Talents", "UI_Home_Store",
                                "UI_First_Guide_Desc", "UI_First_Guide_No"}) {
            EXPECT_TRUE(home.HasKey(key)) << key;
        }
        EXPECT_TRUE(home.sprites.count("Chapter/Chapter_1"));
    }
    ASSERT_TRUE(guideOffer->cancelBtn.Get());
    Click(guideOffer->cancelBtn->GetNode());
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

    // The run's map: its header and its first nodes, each named.
    ASSERT_TRUE(Until([&] { return Screen<ExploreMapUI>() != nullptr; }));
    auto* map = Screen<ExploreMapUI>();
    Frames(30);
    ExploreMapNodeItem* fightNode = nullptr;
    for (const auto& [index, ref] : map->NodeItems()) {
        ExploreMapNodeItem* item = ref.Get();
        if (item && item->Node() && item->Node()->GetDepth() == 0 && !item->Node()->IsHidden() &&
            item->Node()->GetEventType() == ExploreEventTypes::Fight) {
            fightNode = item;
            break;
        }
    }
    ASSERT_NE(fightNode, nullptr);
    {
        const Drawn shown = Shot("explore-map");
        EXPECT_TRUE(shown.HasText(fightNode->iconName->GetText()));
        EXPECT_TRUE(shown.HasText(map->coinTxt->GetText()));
        EXPECT_TRUE(shown.HasText(map->hpTxt->GetText()));
        EXPECT_GE(shown.sprites.size(), 3u);
    }

    // The fight node: the round's shop opens on the board.
    Click(fightNode->GetNode());
    BattleWorld* world = BattleMono::GetSystem<BattleWorld>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(Until([&] {
        return world->GetStateMachine().IsInState<RoundWaitState>() && Screen<ShopUI>() != nullptr && !MapShown();
    })) << "no shop after the fight node: wait "
        << world->GetStateMachine().IsInState<RoundWaitState>() << " shop " << (Screen<ShopUI>() != nullptr) << " map "
        << MapShown() << " at " << PointerDriver::CenterOf(fightNode->GetNode()).x << ","
        << PointerDriver::CenterOf(fightNode->GetNode()).y;
    Frames(30);
    auto* shop = Screen<ShopUI>();
    auto* buy = dynamic_cast<ShopItem*>(shop->Slot(0));
    ASSERT_TRUE(buy && buy->GetRoleEntity());
    {
        const Drawn shown = Shot("shop");
        EXPECT_TRUE(shown.HasText(buy->nameTxt->GetText())) << buy->nameTxt->GetText();
        EXPECT_TRUE(shown.HasText(buy->coinTxt->GetText()));
        EXPECT_GE(shown.sprites.size(), 5u);
    }

    // Bought: the role waits on the bench, then is dragged onto the board.
    BoardSystem* board = BattleMono::GetSystem<BoardSystem>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(buy->buyBtn.Get());
    Click(buy->buyBtn->GetNode());
    ASSERT_TRUE(Until([&] { return board->KeepGridCells()[0]->GetRole() != nullptr; }))
        << "the bought role is not on the bench";
    auto* status = Screen<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    Frames(30);
    Shot("bench");
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // A cell the player sees: the topmost thing under the pointer there is the cell itself.
    GridCell* target = nullptr;
    engine::Vector2 at;
    engine::Canvas::UpdateCanvases();
    for (GridCell* cell : board->PlayerGridCells()) {
        const engine::Vector3 p = camera->WorldToScreenPoint(cell->GetHandler()->GetNode().Position());
        engine::PointerEventData probe(engine::Input::kMousePointerId);
        probe.position = {p.x, p.y};
        std::vector<engine::RaycastResult> hits;
        engine::EventSystem::Current()->RaycastAll(probe, hits);
        if (!hits.empty() && hits.front().GetNode() == &cell->GetHandler()->GetNode()) {
            target = cell;
            at = {p.x, p.y};
            break;
        }
    }
    ASSERT_NE(target, nullptr) << "no board cell in sight";
    const engine::Vector2 from = PointerDriver::CenterOf(board->KeepGridCells()[0]->GetHandler()->GetNode());
    pointer_.Press(from);
    for (int i = 1; i <= 6; ++i) {
        pointer_.Move(engine::Vector2::Lerp(from, at, i / 6.0f));
        Frame();
    }
    pointer_.Release(at);
    ASSERT_TRUE(Until([&] { return target->GetRole() != nullptr; })) << "the dragged role is not on the board";
    Frames(30);
    {
        // The bench is empty again and the role stands on the board: its picture is drawn.
        const Drawn shown = Shot("placed");
        EXPECT_EQ(board->KeepGridCells()[0]->GetRole(), nullptr);
        EXPECT_TRUE(shown.HasText(status->coinTxt->GetText()));
        EXPECT_TRUE(shown.HasText(status->hpTxt->GetText()));
    }

    // The fight, then its rewards, taken by a tap, and the map again.
    ASSERT_TRUE(status->startFightBtn.Get());
    Click(status->startFightBtn->GetNode());
    ASSERT_TRUE(Until([&] { return Screen<FightRewardsUI>() != nullptr; }, 6000)) << "no rewards after the fight";
    Frames(30);
    {
        const Drawn shown = Shot("rewards");
        EXPECT_TRUE(shown.HasKey("UI_FightRewards"));
        EXPECT_TRUE(shown.HasKey("UI_TapToCollect"));
        EXPECT_GT(Screen<FightRewardsUI>()->ShownRewards(), 0);
    }
    auto* rewards = Screen<FightRewardsUI>();
    engine::Canvas::UpdateCanvases();
    pointer_.ClickOn(*rewards->GetNode().Find("Frame/mask"));
    ASSERT_TRUE(Until([&] { return MapShown(); }, 600)) << "no map after the rewards";
    Frames(30);
    {
        // Back on the map, the fight node explored and the run's coins shown as the HUD had them.
        const Drawn shown = Shot("explore-map-again");
        EXPECT_TRUE(shown.HasText(map->coinTxt->GetText()));
        EXPECT_EQ(map->coinTxt->GetText(), status->coinTxt->GetText());
    }

    // The map's settings lead back to the lobby; the run stays saved.
    ASSERT_TRUE(map->settingBtn.Get());
    Click(map->settingBtn->GetNode());
    auto* settings = Screen<SettingUI>();
    ASSERT_NE(settings, nullptr);
    Frames(30);
    {
        const Drawn shown = Shot("run-settings");
        EXPECT_TRUE(shown.HasKey("UI_Setting_ReturnLobby"));
    }
    Click(settings->returnLobbyButton->GetNode());
    ASSERT_NO_FATAL_FAILURE(AwaitScene("Lobby"));
    ASSERT_TRUE(Until([&] { return Screen<StartUI>() != nullptr; }));
    Frames(30);
    start = Screen<StartUI>();

    // An Endless run: a round fought with the empty board and lost, then the run given up from its settings,
    // which ends it on its result.
    ASSERT_TRUE(start->endlessBtn.Get());
    Click(start->endlessBtn->GetNode());
    if (auto* decks = Screen<DeckSelectUI>()) Click(decks->startBattleBtn->GetNode());
    ASSERT_NO_FATAL_FAILURE(AwaitScene("Battle"));
    world = BattleMono::GetSystem<BattleWorld>();
    ASSERT_NE(world, nullptr);
    ASSERT_TRUE(Until([&] { return world->GetStateMachine().IsInState<RoundWaitState>() && Screen<ShopUI>(); }));
    status = Screen<PlayerStatusUI>();
    ASSERT_NE(status, nullptr);
    Frames(30);
    {
        const Drawn shown = Shot("endless-shop");
        EXPECT_TRUE(shown.HasText(status->waveTxt->GetText())) << status->waveTxt->GetText();
        EXPECT_TRUE(shown.HasText(status->hpTxt->GetText()));
    }
    const std::string hpBefore = status->hpTxt->GetText();
    Click(status->startFightBtn->GetNode());
    ASSERT_TRUE(Until([&] { return Screen<FightRewardsUI>() != nullptr; }, 6000)) << "no rewards after the fight";
    for (int i = 0; i < 600 && Screen<FightRewardsUI>(); ++i) {
        engine::Canvas::UpdateCanvases();
        if (engine::Node* mask = Screen<FightRewardsUI>()->GetNode().Find("Frame/mask")) pointer_.ClickOn(*mask);
        Frame();
    }
    ASSERT_TRUE(Until([&] { return world->GetStateMachine().IsInState<RoundWaitState>(); }, 3000));
    Frames(30);
    {
        // The lost round cost life.
        const Drawn shown = Shot("endless-lost-round");
        EXPECT_NE(status->hpTxt->GetText(), hpBefore);
        EXPECT_TRUE(shown.HasText(status->hpTxt->GetText()));
    }
    Click(status->settingBtn->GetNode());
    settings = Screen<SettingUI>();
    ASSERT_NE(settings, nullptr);
    Frames(30);
    Click(settings->restartButton->GetNode());
    auto* confirm = Screen<CommonDialogUI>();
    ASSERT_NE(confirm, nullptr);
    Frames(30);
    {
        const Drawn shown = Shot("endless-give-up");
        EXPECT_TRUE(shown.HasKey("UI_EndlessGiveUp"));
    }
    Click(confirm->onBtn->GetNode());
    ASSERT_TRUE(Until([&] { return Screen<EndlessResultUI>() != nullptr; })) << "no result after the give-up";
    auto* result = Screen<EndlessResultUI>();
    Frames(240);  // its timeline plays in
    {
        const Drawn shown = Shot("endless-result");
        EXPECT_TRUE(shown.HasText(result->waveTxt->GetText())) << result->waveTxt->GetText();
        EXPECT_TRUE(shown.HasText(result->gemTxt->GetText())) << result->gemTxt->GetText();
        EXPECT_TRUE(shown.HasText(result->expTxt->GetText())) << result->expTxt->GetText();
    }
    Click(result->backToLobbyBtn->GetNode());
    ASSERT_NO_FATAL_FAILURE(AwaitScene("Lobby"));
    ASSERT_TRUE(Until([&] { return Screen<StartUI>() != nullptr; }));
    Frames(30);
    Shot("lobby-again");
}

}  // namespace
}  // namespace quillfen::test
