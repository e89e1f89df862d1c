// The battle's screens for tests of the layers below the UI: it keeps every
// screen opened and closed and tip in order, and hands each
// as one line ("open <screen>", "close <screen>", "tip <text>")
// to the optional journal, so a fixture can interleave them
// with its other records. A test of a screen join uses the game's own
// BattleScreenJoins instead.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/world/IBattleScreens.h"

namespace quillfen {

class RecordingBattleScreens final : public IBattleScreens {
public:
    void OpenScreen(std::string_view screenName) override {
        opened.emplace_back(screenName);
        Note("open " + std::string(screenName));
    }
    void CloseScreen(std::string_view screenName) override {
        closed.emplace_back(screenName);
        Note("close " + std::string(screenName));
    }
    void ShowTip(std::string_view text) override {
        tips.emplace_back(text);
        Note("tip " + std::string(text));
    }

    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::vector<std::string> tips;
    std::function<void(const std::string& line)> journal;

private:
    void Note(const std::string& line) {
        if (journal) journal(line);
    }
};

}  // namespace quillfen
