// The analytics for tests: it keeps every event as one line ("<event> <value>",
// e.g. "BattleAddRole Knight_1", "ExploreProgress C1_2", "UpgradeRole Pup_3")
// in order and hands each to the optional journal, so a fixture can interleave
// them with its other records. Registered in a test's container as the app
// registers the game's.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/IAnalytics.h"

namespace quillfen {

class RecordingAnalytics final : public IAnalytics {
public:
    void ExploreProgress(std::string_view chapterId, int stage) override {
        Note("ExploreProgress", std::string(chapterId) + "_" + std::to_string(stage));
    }
    void ExploreComplete(std::string_view chapterId) override { Note("ExploreComplete", std::string(chapterId)); }
    void EndlessProgress(int level) override { Note("EndlessProgress", std::to_string(level)); }
    void BattleAddRole(std::string_view roleId) override {
        addedRoles.emplace_back(roleId);
        Note("BattleAddRole", std::string(roleId));
    }
    void BattleTrader(std::string_view itemId) override { Note("BattleTrader", std::string(itemId)); }
    void HomeShopBuy(std::string_view shopItemId) override { Note("HomeShopBuy", std::string(shopItemId)); }
    void UpgradeRole(std::string_view roleId, int level) override {
        Note("UpgradeRole", std::string(roleId) + "_" + std::to_string(level));
    }

    // Every event in order, and the roles of the full-bench events.
    std::vector<std::string> events;
    std::vector<std::string> addedRoles;
    std::function<void(const std::string& line)> journal;

private:
    void Note(std::string_view event, const std::string& value) {
        events.push_back(std::string(event) + " " + value);
        if (journal) journal(events.back());
    }
};

}  // namespace quillfen
