/*
 * Turns button clicks, two switches and a typed command into changes to the running battle, asking
 * BattleRuntime for the system it needs at each use and keeping no pointer to one. OnOpen wires
 * the controls and the fight listener; closing and destroying both drop that listener. The
 * switches act when turned on during a fight and are read again as state when a fight begins. A
 * command is trimmed, merged and split into words; the first word picks a config row, and the
 * row's kind decides which system gets the item.
 */
#include "ui/debug/BattleDebugUI.h"

#include <charconv>
#include <memory>
#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/role/DamageInfo.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "battle/world/RoundFightState.h"
#include "config/DebugItemCfg.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/equipment/EquipmentSystem.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

namespace {

// The row kinds ExecuteCommand acts on; a row of another kind ends the command without a toast.
constexpr int kKindRole = 1;
constexpr int kKindEquipment = 2;

// The byte length of the white-space character at `at` (ASCII and the Unicode
// spaces in UTF-8), 0 when there is none.
std::size_t SpaceLength(std::string_view text, std::size_t at) {
    // Where char is signed, a byte such as 0xC2 would read as a negative number and match none of
    // the constants below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(at);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    const std::size_t left = text.size() - at;
    // U+0085 and U+00A0 take two bytes, so they are tested before the three-byte limit: a no-break
    // space ending the text has only two bytes left.
    if (c == 0xC2 && left >= 2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0)) return 2;
    if (left < 3) return 0;
    const unsigned char b1 = byte(at + 1);
    const unsigned char b2 = byte(at + 2);
    if (c == 0xE1 && b1 == 0x9A && b2 == 0x80) return 3;  // U+1680
    // Covers U+2000 to U+200A, then U+2028, U+2029 and U+202F.
    if (c == 0xE2 && b1 == 0x80 && (b2 <= 0x8A || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF)) return 3;
    if (c == 0xE2 && b1 == 0x81 && b2 == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && b1 == 0x80 && b2 == 0x80) return 3;  // U+3000
    return 0;
}

// Gives a view into the caller's text, empty when all of it is white space. The end is found by
// walking forward, since SpaceLength recognises a space from its first byte only. For "  ab c "
// begin is 2 and contentEnd 6, giving "ab c".
std::string_view TrimSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t n = SpaceLength(text, begin);
        if (n == 0) break;
        begin += n;
    }
    std::size_t end = begin;
    std::size_t contentEnd = begin;
    while (end < text.size()) {
        const std::size_t n = SpaceLength(text, end);
        // Stepping one byte through a longer character is harmless: its continuation bytes (0x80
        // to 0xBF) match no first byte SpaceLength looks for.
        end += n == 0 ? 1 : n;
        if (n == 0) contentEnd = end;
    }
    return text.substr(begin, contentEnd - begin);
}

// Cuts at the plain space only, so the text must have been through MergeSpace; two spaces in a row
// would give an empty word. The result has at least one word, even for an empty text, and its
// views live only as long as the text.
std::vector<std::string_view> SplitAtSpaces(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t cut = text.find(' ', start);
        words.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) return words;
        start = cut + 1;
    }
}

void Toast(std::string_view text) {
    UIManager::ShowTip(text);
}

void KillAll(const IBattleWorld::RoleList& roles) {
    // The walk covers the roles of the list as it was when it began.
    const IBattleWorld::RoleList walk = roles;
    // The copied pointers also keep each role alive through the walk, even if a hit takes it out
    // of the world's list.
    for (const std::shared_ptr<RoleEntity>& role : walk) {
        if (!role) continue;
        auto hit = std::make_shared<DamageInfo>(nullptr);
        hit->amount = BattleDebugUI::kKillDamage;
        hit->targetDead = true;
        role->TakeDamage(hit);
    }
}

}  // namespace

void BattleDebugUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("closeBtn", closeBtn);
    r.Bind("addExpBtn", addExpBtn);
    r.Bind("addCoinBtn", addCoinBtn);
    r.Bind("quickWinBtn", quickWinBtn);
    r.Bind("quickLoseBtn", quickLoseBtn);
    r.Bind("commandField", commandField);
    r.Bind("confirmBtn", confirmBtn);
    r.Bind("commandTxt", commandTxt);
    r.Bind("commandHint", commandHint);
}

void BattleDebugUI::OnOpen() {
    UIBase::OnOpen();
    if (engine::InputField* field = commandField.Get()) {
        field->SetTextComponent(commandTxt.Get());
        field->SetPlaceholder(commandHint.Get());
    }
    buttons_.Click(closeBtn.Get(), [this] { Close(); });
    buttons_.Click(addExpBtn.Get(), [this] { OnClickAddExp(); });
    buttons_.Click(addCoinBtn.Get(), [this] { OnClickAddCoin(); });
    // A switch holds one action: these replace whatever it had.
    if (SliderButton* s = quickWinBtn.Get()) s->onValueChanged = [this](bool on) { OnValueChangeQuickWin(on); };
    if (SliderButton* s = quickLoseBtn.Get()) s->onValueChanged = [this](bool on) { OnValueChangeQuickLose(on); };
    buttons_.Click(confirmBtn.Get(), [this] { OnClickConfirm(); });
    listeners_.Add(RoundEventKeys::FightEntered, this, &BattleDebugUI::ObserverEnterFight);
}

void BattleDebugUI::OnClose() {
    UIBase::OnClose();
    StopListening();
}

void BattleDebugUI::OnDestroy() {
    StopListening();
}

// Called from both OnClose and OnDestroy; whichever comes second finds the list empty and returns.
void BattleDebugUI::StopListening() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void BattleDebugUI::OnClickAddExp() {
    if (BattleModeSystem* mode = BattleRuntime::GetSystem<BattleModeSystem>()) (void)mode->TryAddExp(kAddExp);
}

void BattleDebugUI::OnClickAddCoin() {
    if (BattleModeSystem* mode = BattleRuntime::GetSystem<BattleModeSystem>()) mode->GainCoin(kAddCoin);
}

void BattleDebugUI::KillMonsterRoles() {
    if (BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>()) KillAll(world->GetMonsterRoles());
}

void BattleDebugUI::KillPlayerRoles() {
    if (BattleWorld* world = BattleRuntime::GetSystem<BattleWorld>()) KillAll(world->GetPlayerRoles());
}

namespace {
// False without a world too. A switch turned on then just stays on until ObserverEnterFight reads
// it.
bool Fighting() {
    BattleWorld* world = BattleRuntime::GetOptionalSystem<BattleWorld>();
    return world && world->GetStateMachine().IsInState<RoundFightState>();
}
}  // namespace

void BattleDebugUI::OnValueChangeQuickWin(bool on) {
    // Each handler turns the other switch off, so this return also ends the exchange there if
    // SetIsOn(false) reports back through onValueChanged.
    if (!on) return;
    if (Fighting()) KillMonsterRoles();
    if (SliderButton* other = quickLoseBtn.Get(); other && other->IsOn()) other->SetIsOn(false);
}

void BattleDebugUI::OnValueChangeQuickLose(bool on) {
    if (!on) return;
    if (Fighting()) KillPlayerRoles();
    if (SliderButton* other = quickWinBtn.Get(); other && other->IsOn()) other->SetIsOn(false);
}

void BattleDebugUI::OnClickConfirm() {
    ExecuteCommand();
}

void BattleDebugUI::ObserverEnterFight() {
    // Quick win is asked first, so one fight start never kills both sides.
    if (const SliderButton* win = quickWinBtn.Get(); win && win->IsOn()) {
        KillMonsterRoles();
    } else if (const SliderButton* lose = quickLoseBtn.Get(); lose && lose->IsOn()) {
        KillPlayerRoles();
    }
}

// A tab next to a U+3000 becomes one space. A run at either end leaves a space as well, which is
// why ExecuteCommand trims first.
std::string BattleDebugUI::MergeSpace(std::string_view text) {
    std::string merged;
    merged.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t n = SpaceLength(text, at);
        if (n == 0) {
            merged.push_back(text[at++]);
            continue;
        }
        while (n != 0) {
            at += n;
            // SpaceLength reads the byte at its position unchecked, so the end of the text is
            // tested before each call.
            n = at < text.size() ? SpaceLength(text, at) : 0;
        }
        merged.push_back(' ');
    }
    return merged;
}

// std::from_chars takes a leading minus but no plus, so a plus is removed by hand. "+5" gives 5
// and "-12" gives -12, while "+-5" fails because the minus is then checked as a digit.
std::optional<int> BattleDebugUI::ParseNumber(std::string_view word) {
    std::string_view text = word;
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    const std::string_view digits = !text.empty() && text.front() == '-' && !plus ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    int value = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    // With the digits already checked, this catches values outside int, such as 2147483648 for a
    // 32-bit int.
    if (ec != std::errc{} || end != last) return std::nullopt;
    return value;
}

void BattleDebugUI::ExecuteCommand() {
    const engine::InputField* field = commandField.Get();
    // The words below are views into this string, so it must outlive them. A missing field counts
    // as an empty text.
    const std::string text = MergeSpace(TrimSpace(field ? std::string_view(field->GetText()) : std::string_view{}));
    const std::vector<std::string_view> words = SplitAtSpaces(text);
    const DebugItemCfg* row = ConfigTables::Get<DebugItemCfg>(std::string(words[0]));
    if (!row) {
        Toast(kIdError);
        return;
    }
    // Reads words[index] without a bounds check, so each branch tests the word count first. A bad
    // word is logged and ends the command without a toast.
    const auto number = [&](std::size_t index) {
        const std::optional<int> value = ParseNumber(words[index]);
        if (!value) {
            engine::Log::Error(kChannel,
                               "the command's word \"" + std::string(words[index]) + "\" is not a 32-bit integer");
        }
        return value;
    };
    if (row->kind == kKindEquipment) {
        if (words.size() < 2) {
            Toast(kEquipmentArgsError);
            return;
        }
        std::optional<int> level = number(1);
        if (!level) return;
        // Out of range falls back to 1, not to the nearest bound: level 7 gives an id ending in
        // "_1", level 3 one ending in "_3".
        if (*level < 1 || *level > 4) level = 1;
        EquipmentSystem* bag = BattleRuntime::GetSystem<EquipmentSystem>();
        const std::string id = row->itemKey + "_" + std::to_string(*level);
        if (!bag) {
            engine::Log::Error(kChannel, "no equipment system to add " + id + " to");
            return;
        }
        if (bag->AddToBag(id)) {
            Toast(kEquipmentAdded);
        } else {
            engine::Log::Error(kChannel, "the equipment " + id + " was not added");
        }
        return;
    }
    if (row->kind == kKindRole) {
        if (words.size() < 3) {
            Toast(kRoleArgsError);
            return;
        }
        const std::optional<int> level = number(1);
        if (!level) return;
        std::optional<int> star = number(2);
        if (!star) return;
        // For a role the star, not the level, goes into the id. The words 12 and 2 give an id
        // ending in "_2" and a level of 12, which is passed on without a range check here.
        if (*star < 1 || *star > 3) star = 1;
        BoardSystem* board = BattleRuntime::GetSystem<BoardSystem>();
        const std::string id = row->itemKey + "_" + std::to_string(*star);
        if (!board) {
            engine::Log::Error(kChannel, "no board to add " + id + " to");
            return;
        }
        // A full bench (or a role without its row) refuses the card: say so, never the success text.
        Toast(board->AddRoleAtOrigin(id, *level) ? kRoleAdded : kRoleRefused);
    }
}

}  // namespace quillfen
