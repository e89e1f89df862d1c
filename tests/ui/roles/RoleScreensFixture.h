// The deck selection, role growth, role upgrade and new role screens on a
// real lobby: the shipped templates (with the home and shop screens they are
// reached from), every shipped table copied into memory (so a test may change
// one before the lobby is built), the purchase and refusal sounds, the role
// screens installed behind their seams, and a pointer. Texts are "T(<key>)".
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/talents/RegisterTalentKinds.h"
#include "battle/world/WorldPrefabTypes.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/ConfigFixture.h"
#include "support/PointerDriver.h"
#include "support/ScopedLobby.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/roles/LobbyScreenServices.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/shop/ShopPrefabTypes.h"

namespace quillfen::test {

// The layers of a node and every node below it, depth first.
inline std::vector<int> Layers(const engine::Node& node) {
    std::vector<int> out{node.Layer()};
    for (const auto& child : node.Children()) {
        const std::vector<int> below = Layers(*child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

class RoleScreensFixture : public WidgetFixture {
protected:
    void AddScreens() override {
        // The role models' types.
        WorldPrefabTypes::Register();
        HomePrefabTypes::Register();
        ShopPrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
        for (const char* clip : {"Audio/UI_Purchase.wav", "Audio/UI_Refused.wav"}) data_.Write(clip, ReadSource(clip));
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterTalentKinds();
        // After the loader started: it replaces the table store's source.
        tables_ = std::make_unique<ScopedConfigTables>();
        for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "data" / "Config")) {
            if (entry.path().extension() != ".txt") continue;
            tables_->Set(entry.path().stem().string(), ReadSource("Config/" + entry.path().filename().string()));
        }
        AdjustTables();
        lobby_ = std::make_unique<ScopedLobby>(tables_->Source());
        RoleScreenPrefabTypes::Register();
        // The lobby's systems open the game's own screens.
        lobby_->UseScreens(std::make_shared<LobbyScreenServices>());
        pointer_.emplace();
    }
    void TearDown() override {
        ui_->CloseAll();
        lobby_.reset();
        WidgetFixture::TearDown();
        tables_.reset();
    }
    // Changes to the copied tables before the lobby reads them.
    virtual void AdjustTables() {}

    static std::string ReadSource(const std::string& file) {
        std::ifstream in(SourceDir() / "data" / file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void Frame(int frames = 1) {
        engine_->AdvanceFrames(frames);
        engine::Canvas::UpdateCanvases();
    }
    void Tap(const engine::Node& node) {
        engine::Canvas::UpdateCanvases();
        pointer_->ClickOn(node);
    }
    static std::string TextOf(const engine::Text* text) { return text ? text->GetText() : "(none)"; }
    // The sounds played since `from` of them had been played.
    std::vector<std::string> SoundsSince(std::size_t from) const {
        const auto heard = Effects();
        return {heard.begin() + static_cast<std::ptrdiff_t>(std::min(from, heard.size())), heard.end()};
    }

    std::unique_ptr<ScopedConfigTables> tables_;
    std::unique_ptr<ScopedLobby> lobby_;
    std::optional<PointerDriver> pointer_;
};

}  // namespace quillfen::test
