// The lobby's progression systems over small inline tables: a whole lobby
// (tests/support/ScopedLobby) started by Start() once the test has set its
// tables, a UTC clock the test moves, captured logs and helpers that write
// table lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "support/ConfigFixture.h"
#include "support/LogCapture.h"
#include "support/ScopedLobby.h"
#include "support/ScopedWallClock.h"

namespace quillfen::test {

// A RoleCfg line: the id, the role key, the cost tier and the star; every other cell blank.
inline std::string RoleRow(const std::string& id, const std::string& key, int cost, int star) {
    std::vector<std::string> cells(36);
    cells[0] = id;
    cells[5] = key;
    cells[14] = std::to_string(cost);
    cells[15] = std::to_string(star);
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "|" : "") + cells[i];
    return line;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    return text;
}

class ProgressionFixture : public ::testing::Test {
protected:
    ~ProgressionFixture() override { lobby.reset(); }

    void Start() { lobby = std::make_unique<ScopedLobby>(tables.Source()); }
    PlayerProfile& Profile() { return lobby->Data().GetProfile(); }
    std::vector<std::string> Tips() const {
        std::vector<std::string> tips;
        for (const std::string& entry : lobby->log)
            if (entry.rfind("tip ", 0) == 0) tips.push_back(entry.substr(4));
        return tips;
    }

    LogCapture logs;
    ScopedConfigTables tables;
    DateTime now = DateTime::FromCalendar(2026, 3, 3, 12, 0, 0);
    ScopedWallClock wallClock{[this] { return now; }};
    std::unique_ptr<ScopedLobby> lobby;
};

}  // namespace quillfen::test
