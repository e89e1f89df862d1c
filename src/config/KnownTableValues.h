// KnownClassNames: the class names and kind numbers that table rows may name,
// kept in one place: skill, buff and talent classes, and the numbers of the
// fate, honor, reward, dialog result, trader and battle item kinds. The data
// validator and the row look-ups check rows against these lists; the real
// factories of the battle and meta layers replace them when they exist.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace quillfen {

class KnownClassNames {
public:
    KnownClassNames() = delete;

    static const std::vector<std::string_view>& Skills();
    static const std::vector<std::string_view>& Buffs();
    static const std::vector<std::string_view>& Talents();

    static bool IsSkill(std::string_view name);
    // The ";"-separated parameters a skill class reads, one letter per entry:
    // f a float, i a whole number, s a resource path, b a BuffCfg id, k a
    // SkillCfg id, - an entry that is not read. Empty for an unknown class.
    static std::string_view SkillParamPattern(std::string_view className);
    static bool IsBuff(std::string_view name);
    static bool IsTalent(std::string_view name);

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
