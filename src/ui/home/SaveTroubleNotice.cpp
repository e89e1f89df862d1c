/*
 * Tells the player, in one dialog, about trouble with the save files and the settings file.
 * ScheduleFor waits a moment and checks that the screen is still open; ShowPending then gathers
 * the notices, has Describe turn them into text and queues the dialog. A notice about an owner
 * elsewhere gets a second button that takes the data folder over, and a failed takeover queues a
 * further dialog.
 */
#include "ui/home/SaveTroubleNotice.h"

#include <algorithm>
#include <string_view>

#include "core/DelayedCallScheduler.h"
#include "core/Localization.h"
#include "engine/device/DataFolderLock.h"
#include "engine/runtime/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "meta/save/SaveFileManager.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"

namespace quillfen {
namespace {

// After the start screen's own first checks (the guide, the review request), which share the one
// common dialog; while a dialog is open, the notice waits its turn rather than write over it.
constexpr float kDelaySeconds = 0.25f;

// Replaces each {0} with the first path and each {1} with the second. The search goes on behind
// the inserted value, so a path that contains the mark being replaced is not expanded again and
// the loop ends.
std::string Fill(std::string format, const std::filesystem::path& first, const std::filesystem::path& second) {
    const auto put = [&format](std::string_view mark, const std::string& value) {
        for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + value.size()))
            format.replace(at, mark.size(), value);
    };
    put("{0}", first.string());
    put("{1}", second.string());
    return format;
}

// The switch has no default, so a compiler can warn when a new kind lacks a text. The return after
// it covers a value outside the listed kinds.
std::string_view KeyOf(SaveNotice::Kind kind) {
    switch (kind) {
        case SaveNotice::Kind::SetAside:
            return "UI_SaveTrouble_SetAside";
        case SaveNotice::Kind::Held:
            return "UI_SaveTrouble_Held";
        case SaveNotice::Kind::Unreachable:
            return "UI_SaveTrouble_Unreachable";
        case SaveNotice::Kind::DeviceIdHeld:
            return "UI_SaveTrouble_DeviceIdHeld";
        case SaveNotice::Kind::NotSavedDiskFull:
            return "UI_SaveTrouble_NotSavedDiskFull";
        case SaveNotice::Kind::NotSavedReadOnly:
            return "UI_SaveTrouble_NotSavedReadOnly";
        case SaveNotice::Kind::NotSavedSizeLimit:
            return "UI_SaveTrouble_NotSavedSizeLimit";
        case SaveNotice::Kind::NotSaved:
            return "UI_SaveTrouble_NotSaved";
        case SaveNotice::Kind::OtherGame:
            return "UI_SaveTrouble_OtherGame";
        case SaveNotice::Kind::NoLock:
            return "UI_SaveTrouble_NoLock";
        case SaveNotice::Kind::OwnerElsewhere:
            return "UI_SaveTrouble_OwnerElsewhere";
    }
    return "UI_SaveTrouble_Held";
}

}  // namespace

void SaveTroubleNotice::ScheduleFor(std::weak_ptr<bool> screenOpen) {
    DelayedCallScheduler::Instance().Schedule(kDelaySeconds, [screenOpen] {
        // The weak pointer lets the screen go away during the delay: once it is gone, or its flag
        // is false, nothing is shown and the notices are not taken from the save manager.
        const std::shared_ptr<bool> open = screenOpen.lock();
        if (!open || !*open) return;
        ShowPending();
    });
}

// One paragraph per trouble, with a blank line between them and none at the start: two save
// notices and a held settings file give three paragraphs. No trouble gives an empty string, which
// ShowPending takes as nothing to show. Settings may be null and are then left out.
std::string SaveTroubleNotice::Describe(const std::vector<SaveNotice>& saves, const engine::SettingsStore* settings) {
    std::string text;
    const auto add = [&text](const std::string& paragraph) {
        if (!text.empty()) text += "\n\n";
        text += paragraph;
    };
    for (const SaveNotice& notice : saves) add(Fill(Localization::GetText(KeyOf(notice.kind)), notice.file, notice.keptAs));
    // Held goes before set aside, so the settings file adds at most one paragraph. A held file has
    // no second path to name, so its own path fills both marks.
    if (settings && settings->IsHeld()) {
        add(Fill(Localization::GetText("UI_SaveTrouble_SettingsHeld"), settings->Path(), settings->Path()));
    } else if (settings && !settings->SetAsideTo().empty()) {
        add(Fill(Localization::GetText("UI_SaveTrouble_SettingsSetAside"), settings->Path(), settings->SetAsideTo()));
    }
    return text;
}

// Returns true once a dialog has been queued, which can be before the player sees it, and false if
// there was nothing to tell.
bool SaveTroubleNotice::ShowPending() {
    engine::Engine* running = engine::Engine::TryCurrent();
    engine::SettingsStore* settings = running ? &running->Settings() : nullptr;
    // Dropping the pointer leaves settings trouble that was already told out of the text; save
    // notices are still shown. The same happens without a running engine.
    if (settings && settings->TroubleTold()) settings = nullptr;
    const std::vector<SaveNotice> saves = SaveFileManager::Instance().TakeNotices();
    const std::string text = Describe(saves, settings);
    if (text.empty()) return false;
    if (settings) settings->MarkTroubleTold();
    const auto elsewhere = std::find_if(saves.begin(), saves.end(), [](const SaveNotice& notice) {
        return notice.kind == SaveNotice::Kind::OwnerElsewhere;
    });
    // In turn: a dialog the player has not answered yet (a first-start question) is never written over,
    // and this notice is never written over by one that comes after it.
    if (elsewhere == saves.end()) {
        // The text is captured by value because the dialog may be set up after this function has
        // returned.
        CommonDialogUI::ShowInTurn([text](CommonDialogUI& dialog) {
            dialog.Setup1ButtonDialog(Localization::GetText("UI_SaveTrouble_Title"), text, [] { return true; });
        });
        return true;
    }
    // The way out of another machine's owner file: the player's word that no other copy runs.
    const SaveNotice owner = *elsewhere;
    CommonDialogUI::ShowInTurn([text, owner](CommonDialogUI& dialog) {
        dialog.Setup2ButtonDialog(
            Localization::GetText("UI_SaveTrouble_Title"), text, Localization::GetText("UI_SaveTrouble_UseThisFolder"),
            Localization::GetText("UI_Close"),
            [owner] {
                std::string why;
                if (!engine::DataFolderLock::TakeOverFromAnotherMachine(owner.file, why)) {
                    // The paths go in the other way round from Describe: here {0} is keptAs and
                    // {1} is the file.
                    const std::string kept = Fill(Localization::GetText("UI_SaveTrouble_OwnerElsewhereKept"),
                                                  owner.keptAs, owner.file);
                    CommonDialogUI::ShowInTurn([kept](CommonDialogUI& next) {
                        next.Setup1ButtonDialog(Localization::GetText("UI_SaveTrouble_Title"), kept, [] { return true; });
                    });
                }
                return true;
            },
            [] { return true; });
    });
    return true;
}

}  // namespace quillfen
