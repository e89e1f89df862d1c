// The layout walk: every shipped template that holds a text, in each of the
// four languages at each of the three window sizes, lays its texts out whole.
// No line of a text falls outside its box, no word is split between its letters
// (and no Vietnamese syllable is left alone at the end of a wrapped text, torn
// from the word it ends), no text runs under an icon beside it, and the labels
// of one row are drawn at one size.
//
// Each template is brought to the window as the game brings it: a screen opened
// by the UI manager (its creation step gives it the language's font), the
// battle shop's offer card through the shop's own placing of it, a toast
// through the UI manager's, and any other template (the widgets that code places
// into a screen) under the UI root with the language's font, as that code gives
// it. Time runs, so the parts that fill or set their texts when they start have
// done so, and the canvases lay out at the window's size. The texts that the
// game writes from its text table into a template's empty text (a fate's name on
// the board's fate panels, the explore map's node names) are laid out with each
// text the game may write there.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/role/BattleRuntime.h"
#include "battle/world/IBattleSounds.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/Localization.h"
#include "core/SystemContainer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/LayoutInLanguage.h"
#include "support/LogCapture.h"
#include "support/RecordingBattleSounds.h"
#include "support/ShippedTemplates.h"
#include "ui/framework/ScreenAreas.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/ShopItem.h"

namespace quillfen {
namespace {

// The device's language name that picks each language, so the UI manager gives the screens its font.
const char* SystemName(TextLanguage language) {
    switch (language) {
        case TextLanguage::cn:
            return "ChineseSimplified";
        case TextLanguage::russian:
            return "Russian";
        case TextLanguage::vietnamese:
            return "Vietnamese";
        default:
            return "English";
    }
}

// A text the game fills from its table: under `templatePath`, the text at `node` (from the template's root) takes
// each text whose key starts with `prefix` and ends with `suffix`. Without a prefix, a part the game shows (a
// template leaves it hidden) with the text its template gives.
struct Filled {
    const char* templatePath;
    const char* node;
    const char* prefix;
    const char* suffix;
};
constexpr Filled kFilledByTheGame[] = {
    {"Prefab/UI/PlayerFateUI", "Frame/Item/Name", "Fate_", "_Name"},  // the board's fate panels
    {"Prefab/UI/EnemyFateUI", "Frame/Item/Name", "Fate_", "_Name"},
    {"Prefab/UI/ShopItem", "Fates/FateItemTmpl/Name", "Fate_", "_Name"},  // a shop offer's fates
    // The explore map's node names, one for each kind of node.
    {"Prefab/UI/ExploreMapUI", "Frame/MapView/MapContent/NodeTmpl/Name", "UI_Map_", "Trader"},
    {"Prefab/UI/ExploreMapUI", "Frame/MapView/MapContent/NodeTmpl/Name", "UI_Map_NormalBattle", ""},
    {"Prefab/UI/ExploreMapUI", "Frame/MapView/MapContent/NodeTmpl/Name", "UI_Map_Dialogue", ""},
    // The units screen's upgrade button, shown for a role the player can upgrade.
    {"Prefab/UI/RoleDeckUI", "Frame/SelectGroup/UpgradeBtn", nullptr, nullptr},
    // The trader's offer of coins for an advert, shown where an advert is ready.
    {"Prefab/UI/TraderUI", "Frame/Panel/ShowADGroup", nullptr, nullptr},
};

struct Template {
    std::string path;
    std::string name;
};

class TemplateLayout : public test::LayoutInLanguage {
protected:
    void SetUp() override {
        test::RegisterAllTypes();
        ASSERT_NO_FATAL_FAILURE(StartInLanguage());
        // The UI manager of a game started in the language: the one whose font the screens take.
        ui_.reset();
        localization_in_ = std::make_unique<Localization>(SystemName(Language()));
        ui_ = std::make_unique<UIManager>(*loader_, *audio_, *localization_in_);
        ui_->Init(*host_);
        battle_.Register<IBattleSounds>(std::make_shared<test::RecordingBattleSounds>());
        running_.emplace(battle_);
    }
    void TearDown() override {
        ui_.reset();
        running_.reset();
        LayoutInLanguage::TearDown();
    }

    // Every template file under data/Prefab that holds a text.
    std::vector<Template> Templates() const {
        std::vector<Template> found;
        for (const std::string& path : test::TemplatesWithText(SourceDir() / "data")) {
            found.push_back({path, path.substr(path.rfind('/') + 1)});
        }
        return found;
    }

    // The template brought to the window as the game brings it; null when it cannot be made. `screen` tells
    // whether it is a screen (its root carries one), which the UI manager opens.
    engine::Node* Place(const Template& t, bool& screen) {
        engine::Node::Ptr copy = AssetBundleManager::InstantiateAsset(t.path);
        if (!copy) return nullptr;
        screen = copy->GetComponent<UIBase>() != nullptr;
        if (screen) {
            copy.reset();
            UIBase* opened = ui_->Open(t.name);
            return opened ? &opened->GetNode() : nullptr;
        }
        if (t.path == ShopItem::TemplatePath) {
            ShopItem* item = ShopItem::Create(*ui_->CanvasRoot());
            return item ? &item->GetNode() : nullptr;
        }
        if (t.path == UIManager::kTipPath) {
            TipMessageUI* tip = UIManager::ShowTip(Localization::GetText("UI_TipInfo_Explore"));
            return tip ? &tip->GetNode() : nullptr;
        }
        UIManager::ApplyLanguageFont(*copy);
        return ui_->CanvasRoot()->AddChild(std::move(copy), false);
    }

    void Remove(const Template& t, engine::Node* placed, bool screen) {
        if (screen) {
            ui_->Close(t.name);
        } else {
            placed->DestroyImmediate();
        }
        engine_->AdvanceSeconds(0.3);
    }

    void Settle() {
        engine_->AdvanceSeconds(0.5);
        engine::Canvas::UpdateCanvases();
    }

    // What the walk finds wrong with the texts under `panel` now.
    std::vector<std::string> Checked(const std::string& what, const engine::Node& panel) const {
        std::vector<std::string> faults = test::LayoutCheck::CutTexts(what, panel);
        for (std::string& f : test::LayoutCheck::SplitWords(what, panel)) faults.push_back(std::move(f));
        if (Language() == TextLanguage::vietnamese) {
            for (std::string& f : test::LayoutCheck::LoneSyllables(what, panel)) faults.push_back(std::move(f));
        }
        for (std::string& f : test::LayoutCheck::TextsOnIcons(what, panel)) faults.push_back(std::move(f));
        for (std::string& f : test::LayoutCheck::MixedRowSizes(what, panel)) faults.push_back(std::move(f));
        return faults;
    }

    // The texts the game writes into `placed`'s filled texts, each laid out alone.
    std::vector<std::string> FilledFaults(const Template& t, engine::Node& placed) {
        std::vector<std::string> faults;
        for (const Filled& filled : kFilledByTheGame) {
            if (t.path != filled.templatePath) continue;
            engine::Node* node = placed.Find(filled.node);
            engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
            if (!node || (filled.prefix && !text)) {
                faults.push_back(t.path + ": no text at " + filled.node);
                continue;
            }
            // Shown as the game shows it: the text and the template nodes above it active.
            for (engine::Node* n = node; n && n != &placed; n = n->Parent()) n->SetActive(true);
            if (!filled.prefix) {
                Settle();
                for (std::string& f : Checked(t.name + " (" + filled.node + ")", *node)) faults.push_back(std::move(f));
                continue;
            }
            int keys = 0;
            for (const TextCfg* row : ConfigTables::GetAll<TextCfg>()) {
                const std::string& key = row->id;
                if (!key.starts_with(filled.prefix) || !key.ends_with(filled.suffix)) continue;
                ++keys;
                text->SetText(Localization::GetText(key));
                engine::Canvas::UpdateCanvases();
                for (std::string& f : Checked(t.name + " (" + key + ")", *node)) faults.push_back(std::move(f));
            }
            EXPECT_GT(keys, 0) << filled.prefix << "..." << filled.suffix;
        }
        return faults;
    }

private:
    std::unique_ptr<Localization> localization_in_;
    SystemContainer battle_;
    std::optional<BattleRuntime::Binding> running_;
};

TEST_P(TemplateLayout, EveryTemplateLaysEachTextOutWhole) {
    const std::vector<Template> templates = Templates();
    ASSERT_GT(templates.size(), 60u);
    // Parts that start outside their screen or scene (the battle ground info without a board) say so: not a fault
    // of their texts.
    const test::LogCapture logs;
    std::vector<std::string> faults;
    int texts = 0;
    for (const Template& t : templates) {
#if !QUILLFEN_DEBUG_TOOLS
        // The developer panels' templates have no component types in a release build.
        if (t.name == "BattleDebugUI" || t.name == "DebugUI") continue;
#endif
        bool screen = false;
        engine::Node* placed = Place(t, screen);
        if (!placed) {
            faults.push_back(t.path + ": the template could not be made");
            continue;
        }
        Settle();
        texts += static_cast<int>(placed->GetComponentsInChildren<engine::Text>(true).size());
        for (std::string& f : Checked(t.name, *placed)) faults.push_back(std::move(f));
        for (std::string& f : FilledFaults(t, *placed)) faults.push_back(std::move(f));
        Remove(t, placed, screen);
    }
    EXPECT_GT(texts, 400) << "the walk reached the templates' texts";
    EXPECT_TRUE(faults.empty()) << Described(faults);
}
INSTANTIATE_TEST_SUITE_P(DisplaysAndLanguages, TemplateLayout, test::EverySizeIn(test::kEveryLanguage),
                         test::SizeAndLanguageName);

}  // namespace
}  // namespace quillfen
