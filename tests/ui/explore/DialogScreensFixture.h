// The explore dialog screens on their shipped templates with the real explore
// dialog system: the shipped tables with the test's dialogs laid over them, a
// stand-in run mode that records resource changes and completed rounds, the
// run's honors, a recording equipment bag (all in an explore battle root woken
// as the battle scene wakes it, where the screens find them), the screens
// registered as the app registers them, and an equipment tip that notes what
// it was opened for.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ScreenPorts.h"
#include "config/DialogResultCfg.h"
#include "core/ConfigTables.h"
#include "core/SystemContainer.h"
#include "engine/ui/Text.h"
#include "explore/ExploreFixture.h"
#include "explore/dialog/DialogResultInfo.h"
#include "explore/dialog/ExploreDialogSystem.h"
#include "run/honors/HonorSystem.h"
#include "battle/world/ModeSaveData.h"
#include "run/modes/RunModeSystem.h"
#include "support/ExploreBattle.h"
#include "support/PointerDriver.h"
#include "support/RunRewardsFixture.h"
#include "support/ScopedRandom.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/battle/BattleScreenJoins.h"
#include "ui/explore/DialogResultUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/ExploreDialogScreens.h"
#include "ui/explore/ResultBaseGroup.h"
#include "ui/widgets/IEquipmentTip.h"

namespace quillfen::test {

class DialogTestMode final : public RunModeSystem {
public:
    void ChangeResource(RunResource kind, float value) override { changes.emplace_back(kind, value); }
    void CompleteRound() override { ++completed; }
    std::vector<std::pair<RunResource, float>> changes;
    int completed = 0;
};

class NotedEquipmentTip : public UIBase, public IEquipmentTip {
public:
    std::string_view TypeName() const override { return IEquipmentTip::ScreenName; }
    void Setup(const EquipmentCfg& cfg, engine::Vector3 /*worldPosition*/) override { shown.push_back(cfg.id); }
    std::vector<std::string> shown;
};

// The game's screen joins; of the screens they open and close only the dialogs' reach the UI manager.
class DialogScreenJoins final : public BattleScreenJoins {
public:
    UIBase* OpenClass(std::string_view screenName) override {
        return Ours(screenName) ? BattleScreenJoins::OpenClass(screenName) : nullptr;
    }
    void CloseClass(std::string_view screenName) override {
        if (Ours(screenName)) BattleScreenJoins::CloseClass(screenName);
    }
    static bool Ours(std::string_view screen) {
        return screen == DialogUI::ClassName || screen == DialogResultUI::ClassName;
    }
};

class DialogScreensFixture : public WidgetFixture {
protected:
    void AddScreens() override {
        if (!engine::PrefabRegistry::IsRegistered("NotedEquipmentTip")) {
            engine::PrefabRegistry::Register("NotedEquipmentTip", [](const engine::PrefabProperties& p) {
                auto tip = std::make_shared<NotedEquipmentTip>();
                tip->ReadProperties(p);
                return tip;
            });
        }
        testScreens_.insert("EquipmentTipUI.prefab.json");
        data_.Write("Prefab/UI/EquipmentTipUI.prefab.json",
                    R"({"format": 1, "root": {"name": "EquipmentTipUI", "components": [{"type": "RectTransform"},
                        {"type": "NotedEquipmentTip", "properties": {"UIStack": "StackTop"}}]}})");
    }

    void SetUp() override {
        ExploreDialogScreens::Register();
        WidgetFixture::SetUp();
        if (HasFatalFailure()) return;
        // The engine is new: the pointer's input task goes into its frame.
        pointer = std::make_unique<PointerDriver>();
        tables_ = std::make_shared<OverlayTextSource>(SourceDir() / "data");
        ConfigTables::SetSource(tables_);
        SetTable("DialogInfoCfg",
                 "DCoin|D_Name|D_Desc|C3,Gone,C3,E2|0||G\n"
                 "DEquip|D_Name|D_Desc|E2|0||G\n"
                 "DNone|D_Name|D_Desc|N0,N6,N25,N200,N202|0||G\n"
                 "DHonor|D_Name|D_Desc|H1|0||G");
        SetTable("DialogResultCfg",
                 "C3|1|C3_D|C3_O|3|\n"
                 "E2|201|E2_D|E2_O|3,3,2|Sword_1,Shield_1\n"
                 "N0|0|N_D|N0_O||\n"
                 "N6|6|N_D|N6_O||\n"
                 "N25|25|N_D|N25_O||\n"
                 "N200|200|N_D|N200_O||\n"
                 "N202|202|N_D|N202_O||\n"
                 "H1|31|H1_D|H1_O||Honor_Arms");
        random_ = std::make_unique<ScopedRandom>(std::make_unique<engine::XorShift128>(7));
        // The explore battle's root with the dialog system, the run's honors, a stand-in run mode and bag,
        // and the battle's screens as the battle scene gives them (of the screens opened by name, the dialogs').
        BattleSystemCatalog::Snapshot entries;
        entries["ExploreModeSystem"] = [](ISystemContainer& container, std::string_view name) {
            container.Register<BattleModeSystem>(std::make_shared<DialogTestMode>(), name);
        };
        entries["ExploreDialogSystem"] = [](ISystemContainer& container, std::string_view name) {
            container.Register<ExploreDialogSystem>(name);
        };
        entries["HonorSystem"] = [](ISystemContainer& container, std::string_view name) {
            container.Register<HonorSystem>(name);
        };
        entries["EquipmentSystem"] = [](ISystemContainer& container, std::string_view name) {
            container.Register<FakeRunEquipment>(std::make_shared<FakeRunEquipment>(), name);
        };
        battle = std::make_unique<ExploreBattleRoot>(std::move(entries), std::make_shared<DialogScreenJoins>());
        mode = dynamic_cast<DialogTestMode*>(battle->Get<BattleModeSystem>());
        dialogs = battle->Get<ExploreDialogSystem>();
        honors = battle->Get<HonorSystem>();
        bag = battle->Systems().Get<FakeRunEquipment>("EquipmentSystem");
        ASSERT_TRUE(mode && dialogs && honors && bag);
        BattleData save;
        honors->Restore(save);
    }
    void TearDown() override {
        battle.reset();
        random_.reset();
        ConfigTables::SetSource(nullptr);
        WidgetFixture::TearDown();
    }

    void SetTable(const std::string& table, const std::string& text) { tables_->texts["Config/" + table] = text; }
    // Drops the test's own rows of a table, so the shipped ones are read (before the table's first use).
    void UseShippedTable(const std::string& table) {
        tables_->texts.erase("Config/" + table);
        ConfigTables::Clear();
    }
    // Puts the test's tables back after a loader's start-up took the tables over.
    void UseTestTables() { ConfigTables::SetSource(tables_); }

    // Lets fades and layout run as the next frames would.
    void Settle() {
        engine_->AdvanceSeconds(0.3);
        engine::Canvas::UpdateCanvases();
    }
    DialogUI* Dialog() const { return dynamic_cast<DialogUI*>(ui_->Get(DialogUI::ClassName)); }
    DialogResultUI* Result() const { return dynamic_cast<DialogResultUI*>(ui_->Get(DialogResultUI::ClassName)); }

    // Opens the result screen for a record made by the test, as the dialog system would.
    template <class G>
    G* ShowResult(const DialogResultInfo& info) {
        DialogResultUI* screen = dynamic_cast<DialogResultUI*>(ui_->Open(DialogResultUI::ClassName));
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        screen->Setup(nullptr, info);
        Settle();
        G* group = dynamic_cast<G*>(screen->ResultGroup());
        EXPECT_NE(group, nullptr);
        return group;
    }

    static std::string TextOf(const engine::ComponentRef<engine::Text>& text) {
        return text.Get() ? text->GetText() : std::string("<none>");
    }
    static bool Shown(const engine::Component* c) { return c && c->GetNode().ActiveInHierarchy(); }
    // Whether any active text under the node reads exactly s.
    static bool ShowsText(const engine::Node& node, const std::string& s) {
        for (const engine::Text* t : node.GetComponentsInChildren<engine::Text>()) {
            if (t->GetText() == s) return true;
        }
        return false;
    }
    bool TipShows(const std::string& s) const { return ShowsText(*ui_->CanvasRoot(), s); }

    std::unique_ptr<ExploreBattleRoot> battle;
    DialogTestMode* mode = nullptr;
    ExploreDialogSystem* dialogs = nullptr;
    HonorSystem* honors = nullptr;
    FakeRunEquipment* bag = nullptr;
    std::unique_ptr<PointerDriver> pointer;

private:
    std::shared_ptr<OverlayTextSource> tables_;
    std::unique_ptr<ScopedRandom> random_;
};

}  // namespace quillfen::test
