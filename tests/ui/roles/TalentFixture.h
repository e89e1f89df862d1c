// The talent screens on a real lobby: the shipped talent tree and popup
// templates, the reset dialog, the purchase and refusal sounds, a small
// talent table (tier 2 listed first, so the tree must sort) and an account
// level that grants the test's points. Texts are "T(<key>)".
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/talents/RegisterTalentKinds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/player/PlayerProfile.h"
#include "meta/progression/TalentSystem.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLobby.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/roles/RolesPrefabTypes.h"

namespace quillfen::test {

class TalentFixture : public WidgetFixture {
protected:
    void AddScreens() override {
        RolesPrefabTypes::Register();
        for (const char* clip : {"Audio/UI_Purchase.wav", "Audio/UI_Refused.wav"}) {
            std::ifstream in(SourceDir() / "data" / clip, std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            data_.Write(clip, bytes.str());
        }
    }
    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterTalentKinds();
        tables_ = std::make_unique<ScopedConfigTables>();
        // C (tier 2) before A and B (tier 1); D alone in tier 3.
        tables_->Set("TalentCfg",
                     "C|n_C|d_C|x_C|2|5|1|1|BattlePropertyTalent|1||0|Talent/icon_Talent_Armor\n"
                     "A|n_A|d_A|x_A|1|3|5|2.5|BattlePropertyTalent|1||0|Talent/icon_Talent_Attack\n"
                     "B|n_B|d_B|x_B|1|5|1|1|BattlePropertyTalent|1||0|Talent/icon_Talent_Health\n"
                     "E|n_E|d_E|x_E|2|5|1|1|BattlePropertyTalent|1||0|Talent/icon_Talent_Income\n"
                     "D|n_D|d_D|x_D|3|5|1|1|BattlePropertyTalent|1||0|Talent/icon_Talent_Bleed");
        std::string exp;
        for (int level = 1; level <= 30; ++level)
            exp += std::to_string(level) + "|" + std::to_string(level * 100) + "\n";
        tables_->Set("PlayerExpCfg", exp);
        AddTables(*tables_);
        lobby_ = std::make_unique<ScopedLobby>(tables_->Source());
    }
    void TearDown() override {
        ui_->CloseAll();
        lobby_.reset();
        WidgetFixture::TearDown();
        tables_.reset();
    }

    // A test's own tables (in place of the ones above), set before the lobby reads any.
    virtual void AddTables(ScopedConfigTables& /*tables*/) {}
    // The whole text of a shipped table.
    static std::string ShippedTable(const std::string& table) {
        std::ifstream in(SourceDir() / "data" / "Config" / (table + ".txt"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Account level `level` (one talent point per level).
    void ReachLevel(int level) { lobby_->Currency().AddExp((level - 1) * 100); }
    void SetGems(int gems) {
        lobby_->Currency().SpendGems(lobby_->Currency().GetGems());
        lobby_->Currency().AddGems(gems);
    }
    PlayerProfile& Profile() { return lobby_->Data().GetProfile(); }
    TalentSystem& Talents() { return lobby_->Talents(); }
    std::vector<std::string> ProfileOrder() {
        std::vector<std::string> ids;
        for (const auto& record : Profile().talentRecords) ids.push_back(record->id);
        return ids;
    }
    static std::string TextOf(const engine::Node* node) {
        const auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    void Frame() {
        engine_->AdvanceFrames(1);
        engine::Canvas::UpdateCanvases();
    }

    std::unique_ptr<ScopedConfigTables> tables_;
    std::unique_ptr<ScopedLobby> lobby_;
};

}  // namespace quillfen::test
