// The shop screens over the game's shipped tables and templates: a running UI
// manager with the shop types registered, texts "T(<key>)", a whole lobby
// (ScopedLobby) whose screens are the game's own, and a recorded
// browser for the document links.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/FolderTextSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ConfigFixture.h"
#include "support/PointerDriver.h"
#include "support/ScopedDevicePlatform.h"
#include "support/ScopedLobby.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/roles/LobbyScreenServices.h"
#include "ui/shop/ShopPrefabTypes.h"
#include "ui/widgets/WidgetFixture.h"

namespace quillfen::test {

class ShopFixture : public WidgetFixture {
protected:
    void AddScreens() override {
        ShopPrefabTypes::Register();
        // The sounds the shop screens play, so the test hears them.
        for (const char* clip : {"UI_Refused", "UI_Card_Move", "UI_Purchase"}) {
            std::ifstream in(SourceDir() / "data" / "Audio" / (std::string(clip) + ".wav"), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            data_.Write(std::string("Audio/") + clip + ".wav", bytes.str());
        }
    }

    void SetUp() override {
        WidgetFixture::SetUp();
        // After the manager's start, which points the tables at its own bundles.
        tables_.emplace(std::make_shared<FolderTextSource>(SourceDir() / "data"));
        lobby_ = std::make_unique<ScopedLobby>();
        pointer_.emplace();
        lobby_->UseScreens(std::make_shared<LobbyScreenServices>());
        device_.emplace(*ui_, ScopedDevicePlatform::Recording(opened));
    }
    void TearDown() override {
        device_.reset();
        ui_->CloseAll();
        engine_->AdvanceFrames(2);
        lobby_.reset();
        WidgetFixture::TearDown();
        tables_.reset();
    }

    static std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }
    static bool Shown(const engine::Component* c) { return c && c->NodePtr()->ActiveInHierarchy(); }
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        engine::Canvas::UpdateCanvases();
        pointer_->ClickOn(*c->NodePtr());
        // A player's next tap comes after the cards have slid.
        engine_->AdvanceSeconds(0.2);
    }
    // The tips on screen now.
    std::vector<std::string> Tips() const {
        std::vector<std::string> tips;
        for (TipMessageUI* tip : ui_->CanvasRoot()->GetComponentsInChildren<TipMessageUI>()) {
            if (tip->msgTxt) tips.push_back(tip->msgTxt->GetText());
        }
        return tips;
    }
    bool Heard(const std::string& sound) const {
        for (const std::string& s : Effects()) {
            if (s.find(sound) != std::string::npos) return true;
        }
        return false;
    }

    std::unique_ptr<ScopedLobby> lobby_;
    // Made once the engine runs.
    std::optional<PointerDriver> pointer_;
    std::vector<std::string> opened;
    std::optional<ScopedDevicePlatform> device_;

private:
    std::optional<ScopedConfigSource> tables_;
};

}  // namespace quillfen::test
