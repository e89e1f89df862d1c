// The units screen over the game's shipped tables and templates: a running UI
// manager with the deck screen types registered (and the start screen's, for
// the path a player takes, and the role growth and upgrade screens with the
// role models, which the units screen opens), texts "T(<key>)", a whole lobby (ScopedLobby),
// the pointer driver and helpers that read what the player sees.
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/talents/RegisterTalentKinds.h"
#include "battle/world/WorldPrefabTypes.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "support/ConfigFixture.h"
#include "support/PointerDriver.h"
#include "support/ScopedLobby.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/roles/DeckScreenPrefabTypes.h"
#include "ui/roles/RoleDeckUI.h"
#include "ui/roles/RoleScreenPrefabTypes.h"
#include "ui/widgets/WidgetFixture.h"

namespace quillfen::test {

class DeckScreenFixture : public WidgetFixture {
protected:
    void AddScreens() override {
        DeckScreenPrefabTypes::Register();
        HomePrefabTypes::Register();
        WorldPrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
        for (const char* clip : {"UI_Refused", "UI_Purchase"}) {
            std::ifstream in(SourceDir() / "data" / "Audio" / (std::string(clip) + ".wav"), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            data_.Write(std::string("Audio/") + clip + ".wav", bytes.str());
        }
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterTalentKinds();
        tables_.emplace(std::make_shared<FolderTextSource>(SourceDir() / "data"));
        lobby_ = std::make_unique<ScopedLobby>();
        pointer_.emplace();
    }
    void TearDown() override {
        ui_->CloseAll();
        engine_->AdvanceFrames(2);
        lobby_.reset();
        WidgetFixture::TearDown();
        tables_.reset();
    }

    RoleDeckUI* OpenUnits() {
        auto* screen = dynamic_cast<RoleDeckUI*>(ui_->Open("RoleDeckUI"));
        EXPECT_NE(screen, nullptr);
        Frame();
        return screen;
    }
    RoleDeckUI* Units() const { return dynamic_cast<RoleDeckUI*>(ui_->Get("RoleDeckUI")); }
    RoleDeckEditGroup& Editor() const { return *Units()->deckEditGroup.Get(); }
    DeckSystem& Decks() { return lobby_->Decks(); }
    void Frame() {
        engine_->AdvanceFrames(1);
        engine::Canvas::UpdateCanvases();
    }
    void Tap(const engine::Component* c) {
        ASSERT_NE(c, nullptr);
        engine::Canvas::UpdateCanvases();
        pointer_->ClickOn(*c->NodePtr());
        Frame();
    }
    void SetGems(int gems) {
        lobby_->Currency().SpendGems(lobby_->Currency().GetGems());
        lobby_->Currency().AddGems(gems);
    }
    // Gives the role cards (a role with a card counts as owned).
    void Own(const std::string& key, int cards = 1) {
        lobby_->Roles().AddRole(key, cards);
        lobby_->log.clear();
    }

    static bool Shown(const engine::Component* c) { return c && c->NodePtr()->ActiveInHierarchy(); }
    static bool Shown(const engine::NodeHandle& n) { return n && n->ActiveInHierarchy(); }
    static std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
        return text ? text->GetText() : "<none>";
    }
    static int CostOf(const std::string& roleId) {
        const RoleCfg* row = ConfigTables::Get<RoleCfg>(roleId);
        return row ? row->cost : 0;
    }
    // The live (not being destroyed, shown) children of a container with the component.
    template <class T>
    static std::vector<T*> Live(const engine::Node* parent, bool shownOnly = true) {
        std::vector<T*> out;
        if (!parent) return out;
        for (const auto& child : parent->Children()) {
            if (child->IsDestroyed() || (shownOnly && !child->ActiveSelf())) continue;
            if (T* c = child->GetComponent<T>()) out.push_back(c);
        }
        return out;
    }
    std::vector<RoleDeckItem*> DeckEntries() const { return Live<RoleDeckItem>(&Editor().deckContent->GetNode()); }
    std::vector<RoleDeckCardItem*> Cards() const { return Live<RoleDeckCardItem>(Editor().deckCardContent.Get()); }
    std::vector<RoleDeckRareItem*> RareRows() const { return Live<RoleDeckRareItem>(Editor().rareContent.Get()); }
    RoleDeckItem* EntryOf(std::int32_t deckId) const {
        for (RoleDeckItem* entry : DeckEntries())
            if (entry->ID() == deckId) return entry;
        return nullptr;
    }
    // Opens the deck by tapping its entry.
    void OpenDeck(std::int32_t deckId) {
        RoleDeckItem* entry = EntryOf(deckId);
        ASSERT_NE(entry, nullptr);
        Tap(entry->clickBtn.Get());
    }
    // The tips shown by the screens and by the deck system.
    std::vector<std::string> Tips() const {
        std::vector<std::string> tips = lobby_->log;
        for (TipMessageUI* tip : ui_->CanvasRoot()->GetComponentsInChildren<TipMessageUI>())
            if (tip->msgTxt) tips.push_back("tip " + tip->msgTxt->GetText());
        return tips;
    }
    int Heard(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : Effects()) n += s.find(sound) != std::string::npos;
        return n;
    }

    std::unique_ptr<ScopedLobby> lobby_;
    std::optional<PointerDriver> pointer_;

private:
    std::optional<ScopedConfigSource> tables_;
};

}  // namespace quillfen::test
