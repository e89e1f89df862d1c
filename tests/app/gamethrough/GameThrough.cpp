#include "app/gamethrough/GameThrough.h"

#include <unistd.h>

#include <memory>
#include <string>

#include "app/AppScenes.h"
#include "core/FrameClock.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/home/StartUI.h"

namespace quillfen::test {

void GameThroughTest::Boot() {
    AppScenes::Options options;
    options.logoSeconds = 0.25;
    options.changeSceneDelayAfterAnim = 0.25;
    ASSERT_NO_FATAL_FAILURE(app_.Register(engine_->Scenes(), options));
    // What the program's start adds to the scenes' registration: the game's frame clock on the engine's frames
    // (it drives the delayed calls: the guide offered to a new player, the start screen's checks) and the
    // animators' system.
    engine::AnimationSystem::Install();
    FrameClock::AttachToFrameLoop();
    ASSERT_TRUE(engine_->Scenes().LoadScene("Logo"));
    for (int i = 0; i < 200 && Active() != "Lobby"; ++i) AdvanceFrame(1.0 / 60.0);
    ASSERT_EQ(Active(), "Lobby") << logs_.Errors();
}

void GameThroughTest::Restart() {
    const std::filesystem::path kept =
        std::filesystem::temp_directory_path() / ("quillfen-gamethrough-" + std::to_string(::getpid()));
    std::filesystem::remove_all(kept);
    std::filesystem::copy(DataFolder(), kept, std::filesystem::copy_options::recursive);
    Stop();
    std::destroy_at(&app_);  // what the start-up left process-wide, as at the end of a test
    std::construct_at(&app_);
    engine_ = std::make_unique<HeadlessEngine>();
    std::filesystem::copy(kept, DataFolder(), std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(kept);
    ASSERT_NO_FATAL_FAILURE(Boot());
}

void GameThroughTest::SetUp() {
    engine_ = std::make_unique<HeadlessEngine>();
    ASSERT_NO_FATAL_FAILURE(Boot());
    driver_ = std::make_unique<PlaythroughDriver>(*this);
    lobby_ = std::make_unique<LobbyPlay>(*this, *driver_);
    ASSERT_NE(driver_->Screen<StartUI>(), nullptr) << logs_.Errors();
    // A new player is offered the guide over the start screen, a moment after it opens.
    WaitFor([&] { return driver_->Screen<CommonDialogUI>() != nullptr; }, 2.0);
    if (auto* offer = driver_->Screen<CommonDialogUI>(); offer && !OfferGuide()) {
        ASSERT_NO_FATAL_FAILURE(Tap(offer->cancelBtn.Get(), 0.5));
    }
}

void GameThroughTest::TearDown() {
    std::string faults;
    for (const std::string& fault : firstFaults_) faults += "\n  " + fault;
    EXPECT_TRUE(firstFaults_.empty()) << "what the screens showed when they opened:" << faults;
    lobby_.reset();
    driver_.reset();
    Stop();
}

void GameThroughTest::Stop() {
    engine_.reset();  // its frame tasks go with it
    engine::AnimationSystem::Uninstall();
    FrameClock::Reset();
}

void GameThroughTest::AdvanceSeconds(double seconds) {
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
        const auto made = engine::PrefabRegistry::Create(type, engine::PrefabProperties(none, "screen probe " + type));
        if (dynamic_cast<UIBase*>(made.get())) screens.push_back(type);
    }
    return screens;
}

void GameThroughTest::Note() {
    UIManager& ui = UIManager::Current();
    if (screens_.empty()) screens_ = RegisteredScreens();
    for (const std::string& name : screens_) {
        if (!ui.IsOpen(name)) {
            openFrames_.erase(name);
            continue;
        }
        seen_.insert(name);
        // What the player sees of it once it has settled (its texts are written as it opens and in its first
        // frames), looked at once.
        int& frames = openFrames_[name];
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

void GameThroughTest::Tap(engine::Button* button, double settleSeconds) {
    ASSERT_NO_FATAL_FAILURE(driver_->Tap(button, 0.0));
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

void GameThroughTest::ExpectFilled(engine::Node* root, const std::string& name) {
    ASSERT_NE(root, nullptr) << name;
    driver_->Layout();
    EXPECT_EQ(FaultsOf(root), std::vector<std::string>{}) << name;
}

}  // namespace quillfen::test
