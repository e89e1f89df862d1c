// The equipment screens on their shipped templates in a running UI manager,
// over a real run: the board, the equipment system, the equipment shop and a
// coin-keeping mode controller (RunShopFixture). Texts read "T(<key>)".
// Sounds of the battle's sound path and tips are recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/PointerDriver.h"
#include "support/RunShopFixture.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/equipment/EquipmentPrefabTypes.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {

// The UI side: a started UI manager with the equipment types registered.
class EquipmentUi : public WidgetFixture {
public:
    void Up() {
        EquipmentPrefabTypes::Register();
        WidgetFixture::SetUp();
    }
    void Down() { WidgetFixture::TearDown(); }
    void TestBody() override {}
    UIManager& Ui() { return *ui_; }
    HeadlessEngine& Engine() { return *engine_; }
    void Resize(int width, int height) { SetResolution(width, height); }
    std::map<std::string, std::string>& Texts() { return texts_; }
};

class EquipmentScreens : public RunShopFixture {
protected:
    void SetUp() override {
        // The UI first: starting it points the tables at the built bundles; the run's own inline tables
        // are put back before the run is built.
        ui.Up();
        ConfigTables::SetSource(std::shared_ptr<MemoryTextSource>(std::shared_ptr<void>{}, &tables.Source()));
        RunShopFixture::SetUp();
        if (HasFatalFailure()) return;
        // The battle's sounds keep the names in order.
        battleSounds->onSoundWithCooldown = [this](std::string_view name, float) { played.emplace_back(name); };
    }
    void TearDown() override {
        ui.Ui().CloseAll();
        ui.Engine().AdvanceFrames(1);
        ui.Down();
        RunShopFixture::TearDown();
    }

    template <class T>
    T* Open() {
        T* screen = UIManager::Open<T>();
        EXPECT_NE(screen, nullptr) << T::ClassName;
        engine::Canvas::UpdateCanvases();
        return screen;
    }
    void Frames(int n = 1) {
        ui.Engine().AdvanceFrames(n, 1.0 / 60.0);
        engine::Canvas::UpdateCanvases();
    }
    void Seconds(double s) {
        ui.Engine().AdvanceSeconds(s);
        engine::Canvas::UpdateCanvases();
    }
    static void Click(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->OnClick().Invoke();
    }
    // A press (and release) at a screen point, in a frame of the game.
    void PressAt(engine::Vector2 at) {
        test::PointerDriver pointer;
        engine::Input::PushMouseButton(true, at);
        Frames(1);
        engine::Input::PushMouseButton(false, at);
        Frames(1);
    }
    static std::string TextOf(const engine::ComponentRef<engine::Text>& t) { return t ? t->GetText() : "<none>"; }
    static bool Shown(const engine::Node* node) { return node && node->ActiveSelf(); }
    int Count(const std::string& sound) const {
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    std::map<std::string, std::string>& texts_() { return ui.Texts(); }
    EquipmentUi ui;
    std::vector<std::string> played;
};

}  // namespace quillfen::test
