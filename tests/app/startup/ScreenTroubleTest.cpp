// Bundles damaged while the game runs: a screen that cannot be made is told to the player, with the way back
// to the lobby, and the run save stays as it was, so the run goes on once the files are whole. When even the
// lobby cannot open, the notice says so and its button ends the game with the reason. Played through the
// game's own start over a copy of the shipped bundles, the bundles cut short between two starts, the notice
// read from the screen and its button pressed through the pointer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/play/PlaythroughDriver.h"
#include "core/EventCenter.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/assets/BundleNaming.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/save/SaveFileManager.h"
#include "run/modes/ExploreData.h"
#include "support/FolderContents.h"
#include "support/HeadlessGameHost.h"
#include "support/ShippedBundlesFolder.h"
#include "ui/explore/ChapterSelectUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChapterSelectItem.h"
#include "ui/home/StartUI.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"

namespace quillfen::test {
namespace {

namespace fs = std::filesystem;

// What the battle of an Explore run opens first: its layers, its HUD, the map and the ground info.
const std::vector<std::string> kBattleTemplates = {
    "Prefab/UI/BattleInfoUI", "Prefab/UI/BattleEffectUI",  "Prefab/UI/DamageStatisticUI", "Prefab/UI/PlayerFateUI",
    "Prefab/UI/EnemyFateUI",  "Prefab/UI/PlayerStatusUI",  "Prefab/UI/KeepGridsUI",       "Prefab/UI/ShopUI",
    "Prefab/UI/ExploreMapUI", "Prefab/UI/BattleGroundInfo"};

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ScreenTroubleTest : public HeadlessGameHost {
protected:
    void SetUp() override {
        fs::path shipped;
        ASSERT_NO_FATAL_FAILURE(FindShippedBundles(shipped));
        shipped_ = shipped;
        bundles_ = fs::temp_directory_path() / ("quillfen-screen-trouble-" + std::to_string(::getpid()));
        fs::remove_all(bundles_);
        fs::copy(shipped_, bundles_, fs::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(StartFromLogo());
        driver_ = std::make_unique<PlaythroughDriver>(*this);
    }
    void TearDown() override {
        driver_.reset();
        HeadlessGameHost::TearDown();
        fs::remove_all(bundles_);
    }
    fs::path BundleFolder() const override { return bundles_; }
    void Configure(AppScenes::Options& options) override {
        options.root.platform = DevicePlatform({}, {}, [this](const std::string& reason) { quitReason_ = reason; });
    }

    template <class Pred>
    bool WaitFor(Pred pred, double seconds = 10.0) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (pred()) return true;
            AdvanceFrame(1.0 / 60.0);
        }
        return pred();
    }
    // The start screen, the guide a new player is offered over it declined.
    void AtTheStartScreen() {
        ASSERT_TRUE(WaitFor([&] { return driver_->Screen<StartUI>() != nullptr; })) << Errors();
        AdvanceSeconds(0.5);
        if (auto* offer = driver_->Screen<CommonDialogUI>()) {
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(offer->cancelBtn.Get(), 0.5));
        }
        ASSERT_EQ(driver_->Screen<CommonDialogUI>(), nullptr);
    }
    bool MapShown() {
        ExploreMapUI* map = driver_->Screen<ExploreMapUI>();
        return map && map->TakesMoves() && map->GetNode().ActiveInHierarchy() && ActiveScene() == "Battle";
    }
    // An Explore run begun on the first chapter and the game quit on its map: the run save is on the disk.
    void BeginARunAndQuit() {
        ASSERT_NO_FATAL_FAILURE(AtTheStartScreen());
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->exploreBtn.Get()));
        auto* chapters = driver_->Screen<ChapterSelectUI>();
        ASSERT_NE(chapters, nullptr) << Errors();
        AdvanceSeconds(0.5);
        const auto cards = PlaythroughDriver::Shown<ChapterSelectItem>(chapters->grid.Get());
        ASSERT_FALSE(cards.empty());
        ASSERT_NO_FATAL_FAILURE(driver_->Tap(cards.front()->itemBtn.Get()));
        if (auto* decks = driver_->Screen<DeckSelectUI>()) {
            AdvanceSeconds(0.5);
            const auto entries = PlaythroughDriver::Shown<DeckSelectDeckItem>(decks->deckContent.Get());
            ASSERT_FALSE(entries.empty());
            if (decks->SelectedDeckId() < 0) {
                ASSERT_NO_FATAL_FAILURE(driver_->Tap(entries.front()->clickDeckBtn.Get()));
            }
            ASSERT_NO_FATAL_FAILURE(driver_->Tap(decks->startBattleBtn.Get()));
        }
        ASSERT_TRUE(WaitFor([&] { return MapShown(); })) << Errors();
        AdvanceSeconds(0.5);
        ASSERT_TRUE(fs::exists(SaveFileManager::Instance().PathOf<ExploreData>()));
        driver_.reset();
        ASSERT_NO_FATAL_FAILURE(Relaunch());
        driver_ = std::make_unique<PlaythroughDriver>(*this);
        ASSERT_NO_FATAL_FAILURE(AtTheStartScreen());
        // The data folder of the new start: the run save the quit left.
        runSave_ = SaveFileManager::Instance().PathOf<ExploreData>();
        ASSERT_TRUE(fs::exists(runSave_)) << runSave_;
    }
    // Cuts the bundles of the templates short, as a damaged install or a disk error leaves them.
    void Damage(const std::vector<std::string>& templates) {
        for (const std::string& path : templates) {
            const fs::path file = bundles_ / engine::BundleNaming::BundleNameOfPath(path);
            ASSERT_TRUE(fs::exists(file)) << file;
            fs::resize_file(file, fs::file_size(file) / 3);
        }
    }
    void Mend() {
        for (const auto& entry : fs::directory_iterator(shipped_)) {
            fs::copy_file(entry.path(), bundles_ / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    std::string FileOf(const std::string& path) const {
        return (bundles_ / engine::BundleNaming::BundleNameOfPath(path)).lexically_normal().string();
    }

    // The notice as the player sees it: the shown node over the screens, its texts and its button.
    struct Notice {
        std::string title;
        std::string message;
        std::string button;
        engine::Button* press = nullptr;
    };
    static std::optional<Notice> Shown() {
        engine::Node* canvas = UIManager::Current().CanvasRoot();
        engine::Node* node = canvas ? canvas->FindChild("ScreenTroubleNotice") : nullptr;
        if (!node || !node->ActiveInHierarchy()) return std::nullopt;
        Notice notice;
        for (engine::Text* text : PlaythroughDriver::Shown<engine::Text>(node)) {
            const std::string& name = text->GetNode().Name();
            if (name == "Title") notice.title = text->GetText();
            if (name == "Message") notice.message = text->GetText();
            if (name == "Label") notice.button = text->GetText();
        }
        const auto buttons = PlaythroughDriver::Shown<engine::Button>(node);
        if (buttons.size() == 1) notice.press = buttons.front();
        return notice;
    }
    // The notice's message names one of the damaged files.
    bool NamesADamagedFile(const std::string& message, std::string_view key,
                           const std::vector<std::string>& templates) const {
        for (const std::string& path : templates) {
            if (message == LocalizedText::Format(key, {FileOf(path)})) return true;
        }
        return false;
    }

    fs::path shipped_;
    fs::path bundles_;
    fs::path runSave_;
    std::string quitReason_;
    std::unique_ptr<PlaythroughDriver> driver_;
};

// The listener is the game's own: its start from the logo made it (this fixture makes none), so a screen that
// cannot be made is told in the game as it is here.
TEST_F(ScreenTroubleTest, TheGamesOwnStartListensForScreensThatCannotBeMade) {
    EXPECT_EQ(EventCenter::Instance().ListenerCount(UIManager::ScreenUnmade), 1u);
}

TEST_F(ScreenTroubleTest, ABattleWhoseScreensCannotOpenIsToldAndTheWayBackKeepsTheRun) {
    ASSERT_NO_FATAL_FAILURE(BeginARunAndQuit());
    const std::string saved = Bytes(runSave_);
    ASSERT_FALSE(saved.empty());
    ASSERT_NO_FATAL_FAILURE(Damage(kBattleTemplates));

    // Continue: the run's battle, whose screens cannot be made.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->exploreBtn.Get()));
    ASSERT_TRUE(WaitFor([&] { return ActiveScene() == "Battle" && Shown(); }))
        << "no notice on the bare board, in " << ActiveScene() << ":\n"
        << Errors();
    AdvanceSeconds(0.5);
    const std::optional<Notice> notice = Shown();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, Localization::GetText("UI_ScreenTrouble_Title"));
    EXPECT_TRUE(NamesADamagedFile(notice->message, "UI_ScreenTrouble_Back", kBattleTemplates)) << notice->message;
    EXPECT_EQ(notice->button, Localization::GetText("UI_Setting_ReturnLobby"));
    ASSERT_NE(notice->press, nullptr);
    EXPECT_EQ(Bytes(runSave_), saved);

    // Its button, through the pointer: back to the lobby's start screen, the notice gone, the run save as it was.
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(notice->press, 0.1));
    ASSERT_TRUE(WaitFor([&] { return ActiveScene() == "Lobby" && driver_->Screen<StartUI>() && !Shown(); }))
        << Errors();
    EXPECT_EQ(Bytes(runSave_), saved);
    EXPECT_TRUE(quitReason_.empty());

    // The files whole again: Continue opens the run on its map.
    Mend();
    AdvanceSeconds(0.5);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->exploreBtn.Get()));
    EXPECT_TRUE(WaitFor([&] { return MapShown(); })) << Errors();
    EXPECT_FALSE(Shown());
}

// A lobby screen that cannot open (here the chapter choice, before any run): the notice says what holds in the
// lobby (the player's progress kept, the screen opening again once the files are whole), never a run or a round;
// its button, through the pointer, leads back to the lobby's start screen with the saves as they were.
TEST_F(ScreenTroubleTest, ALobbyScreenThatCannotOpenIsToldWithoutARun) {
    ASSERT_NO_FATAL_FAILURE(AtTheStartScreen());
    AdvanceSeconds(1.0);  // what the start saves, saved
    const fs::path saves = SaveFileManager::Instance().SaveDirectory();
    const auto savedBefore = FilesUnder(saves);
    ASSERT_NO_FATAL_FAILURE(Damage({"Prefab/UI/ChapterSelectUI"}));

    ASSERT_NO_FATAL_FAILURE(driver_->Tap(driver_->Screen<StartUI>()->exploreBtn.Get()));
    ASSERT_TRUE(WaitFor([&] { return Shown().has_value(); })) << Errors();
    AdvanceSeconds(0.5);
    const std::optional<Notice> notice = Shown();
    ASSERT_TRUE(notice);
    EXPECT_EQ(ActiveScene(), "Lobby");
    EXPECT_EQ(notice->title, Localization::GetText("UI_ScreenTrouble_Title"));
    EXPECT_EQ(notice->message,
              LocalizedText::Format("UI_ScreenTrouble_LobbyBack", {FileOf("Prefab/UI/ChapterSelectUI")}));
    EXPECT_EQ(notice->message.find("run"), std::string::npos) << notice->message;
    EXPECT_EQ(notice->message.find("round"), std::string::npos) << notice->message;
    EXPECT_EQ(notice->button, Localization::GetText("UI_Setting_ReturnLobby"));
    ASSERT_NE(notice->press, nullptr);

    ASSERT_NO_FATAL_FAILURE(driver_->Tap(notice->press, 0.1));
    ASSERT_TRUE(WaitFor([&] { return ActiveScene() == "Lobby" && driver_->Screen<StartUI>() && !Shown(); }))
        << Errors();
    EXPECT_TRUE(quitReason_.empty());
    EXPECT_EQ(FilesUnder(saves), savedBefore);
}

// The home screen's bundle stays open once the lobby has shown it, so it is the next start that finds it
// damaged: there is no lobby to go back to.
TEST_F(ScreenTroubleTest, WhenTheLobbyCannotOpenTheGameEndsSayingWhy) {
    ASSERT_NO_FATAL_FAILURE(BeginARunAndQuit());
    ASSERT_NO_FATAL_FAILURE(Damage({"Prefab/UI/StartUI"}));
    driver_.reset();
    ASSERT_NO_FATAL_FAILURE(Relaunch());
    driver_ = std::make_unique<PlaythroughDriver>(*this);
    runSave_ = SaveFileManager::Instance().PathOf<ExploreData>();
    const std::string saved = Bytes(runSave_);
    ASSERT_FALSE(saved.empty());

    ASSERT_TRUE(WaitFor([&] { return Shown().has_value(); })) << Errors();
    AdvanceSeconds(0.5);
    EXPECT_EQ(driver_->Screen<StartUI>(), nullptr);
    const std::optional<Notice> notice = Shown();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, Localization::GetText("UI_ScreenTrouble_Title"));
    EXPECT_EQ(notice->message, LocalizedText::Format("UI_ScreenTrouble_NoLobby", {FileOf("Prefab/UI/StartUI")}));
    EXPECT_EQ(notice->button, Localization::GetText("UI_ScreenTrouble_Quit"));
    EXPECT_TRUE(quitReason_.empty());
    ASSERT_NE(notice->press, nullptr);
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(notice->press, 0.1));
    EXPECT_NE(quitReason_.find(FileOf("Prefab/UI/StartUI")), std::string::npos) << quitReason_;
    EXPECT_NE(quitReason_.find("the lobby cannot open"), std::string::npos) << quitReason_;
    EXPECT_EQ(Bytes(runSave_), saved);
}

}  // namespace
}  // namespace quillfen::test
