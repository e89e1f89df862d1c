// KnownTableValues: what table rows may name besides class names (whose lists
// are the skill, buff and talent factories): the numbers of the fate, honor,
// reward, dialog result, trader and battle item kinds, property ids, and the
// buff ids and text keys the code names.
// The data validator checks rows against them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillfen {

class KnownTableValues {
public:
    KnownTableValues() = delete;

    // Whether a number names a value of the kind's enum.
    static bool IsFateEffectType(std::int32_t value);
    static bool IsHonorType(std::int32_t value);
    static bool IsRewardType(std::int32_t value);
    static bool IsDialogResType(std::int32_t value);
    static bool IsTraderType(std::int32_t value);
    static bool IsBattleItemType(std::int32_t value);
    static bool IsPropertyId(std::int32_t value);

    // The seven DamageType names, in number order (Physical 0 ... Magic 6).
    static const std::vector<std::string_view>& DamageTypeNames();
    // Buff ids that the code itself names, and the class each must have
    // (empty when any buff class will do).
    struct CodeBuff {
        std::string_view id;
        std::string_view className;
    };
    static const std::vector<CodeBuff>& CodeBuffIds();
    // Text keys that the code asks for by literal.
    static const std::vector<std::string_view>& CodeTextKeys();
};

}  // namespace quillfen
