// The home screens over their shipped templates: a running UI manager with
// the home types and the deck selection screen registered, texts "T(<key>)"
// for every key, a whole lobby, run saves in a folder of the test's own, a
// fixed UTC clock, the app's scene flow recorded (the home services in the
// lobby's container), and the delayed calls driven by hand.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/ChapterCfg.h"
#include "core/DateTime.h"
#include "core/DelayedCallScheduler.h"
#include "core/Localization.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "meta/save/SaveFileCodec.h"
#include "meta/save/SaveFileManager.h"
#include "support/AssetTestFolder.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/PointerDriver.h"
#include "support/ScopedFrameClock.h"
#include "support/ScopedLobby.h"
#include "support/ScopedWallClock.h"
#include "support/UiFrameworkFixture.h"
#include "ui/home/HomePrefabTypes.h"
#include "support/RecordingHomeServices.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomeServices.h"
#include "ui/roles/DeckSelectDeckItem.h"
#include "ui/roles/DeckSelectUI.h"
#include "ui/roles/RoleScreenPrefabTypes.h"

namespace quillfen::test {

class HomeFixture : public UiFrameworkFixture {
protected:
    void SetUp() override {
        HomePrefabTypes::Register();
        RoleScreenPrefabTypes::Register();
        // A screen of another area the home screens open by name.
        AddScreen("ChapterSelectUI");
        Start();
        pointer_ = std::make_unique<PointerDriver>();
        UseKeyTexts();
        // After the UI manager's start, whose loader is the table source until then.
        tables_ = std::make_unique<ScopedConfigTables>();
        tables_->Set("ChapterCfg",
                     "C1|Chapter_1_Name|d|Chapter/Chapter_1|M1|5|2|1|1|1|2|1|10|2|0.05|0|1|0|2||1|1|TG1|2|1|DG1|W1\n"
                     "C2|Chapter_2_Name|d|Chapter/Chapter_2|M1|5|2|1|1|1|2|1|10|2|0.05|0|1|0|2||1|1|TG1|2|1|DG1|W1\n");
        tables_->Set("ChapterInfoCfg", "C1|0|1|||||\nC2|1|50|||||");
        AddTables(*tables_);
        home_->journal = [this](const std::string& line) { started_.push_back(line); };
        BuildLobby();
        saves_ = std::make_unique<SaveFileManager>(SaveFileCodec("01234567890123456789012345678901"));
        saves_->Init(folder_.Path("runs"), "device");
    }
    void TearDown() override {
        // Calls still pending belong to screens of this test.
        while (DelayedCallScheduler::Instance().PendingCount() > 0) RunDelayed(10.0f);
        lobby_.reset();
        tables_.reset();
        UiFrameworkFixture::TearDown();
    }

    // A new lobby over the test's tables (the old one withdraws as it goes), with the recorded scene flow.
    void BuildLobby() {
        lobby_.reset();
        lobby_ = std::make_unique<ScopedLobby>(tables_->Source());
        lobby_->container.Register<HomeServices>(home_);
    }

    // The deck selection screen a home screen opened, or null.
    static DeckSelectUI* DeckSelect() { return UIManager::Get<DeckSelectUI>(); }
    // Starts the run from the open deck selection as the player does: on the
    // marked deck, or on the first one when none is marked.
    void StartFromDeckSelect() {
        DeckSelectUI* screen = DeckSelect();
        ASSERT_NE(screen, nullptr);
        if (screen->SelectedDeckId() < 0) {
            engine::Node* content = screen->deckContent.Get();
            ASSERT_NE(content, nullptr);
            for (const auto& child : content->Children()) {
                if (auto* item = child->GetComponent<DeckSelectDeckItem>(); item && child->ActiveSelf()) {
                    screen->OnDeckItemClicked(*child, *item);
                    break;
                }
            }
        }
        screen->OnClickStartBattle();
    }

    // A test's own tables, set before the lobby reads any.
    virtual void AddTables(ScopedConfigTables& /*tables*/) {}
    // The lines of a shipped table whose id starts with the prefix.
    static std::string ShippedRows(const std::string& table, const std::string& idPrefix) {
        std::ifstream in(SourceDir() / "data" / "Config" / (table + ".txt"));
        std::string line, rows;
        while (std::getline(in, line)) {
            if (line.rfind(idPrefix, 0) == 0) rows += (rows.empty() ? "" : "\n") + line;
        }
        return rows;
    }

    static std::string Id(const ChapterCfg& chapter) { return chapter.id; }

    // Game time for the delayed calls: a frame of that length, then the next
    // frame, on which a call whose time is up runs.
    void RunDelayed(float seconds) {
        clock_.Frame(seconds);
        DelayedCallScheduler::Instance().Tick();
        clock_.Frame(0.0f);
        DelayedCallScheduler::Instance().Tick();
    }
    engine::SettingsStore& Settings() { return engine::Engine::Current().Settings(); }

    std::unique_ptr<ScopedConfigTables> tables_;
    AssetTestFolder folder_;
    std::unique_ptr<ScopedLobby> lobby_;
    std::unique_ptr<SaveFileManager> saves_;
    ScopedFrameClock clock_;
    std::unique_ptr<PointerDriver> pointer_;
    LogCapture logs_;
    DateTime now_ = DateTime::FromCalendar(2026, 3, 10, 12);
    ScopedWallClock wallClock_{[this] { return now_; }};
    std::vector<std::string> started_;
    // The app's scene flow: its calls land in started_.
    std::shared_ptr<RecordingHomeServices> home_ = std::make_shared<RecordingHomeServices>();
};

}  // namespace quillfen::test
