// One talent of the player's talent tree: its id, level and table row. The
// talent system builds one per talent record, by the class named in the row,
// through the talent factory, and switches it on while it is learned. The
// base does nothing when switched on; the kinds that act in fights (a buff
// at each fight start, a run resource at each mode start) live with the
// battle code and only keep an event-centre listener while active, so a
// learned talent acts in every battle scene that runs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quillfen {

class TalentCfg;
class TalentRecord;

class TalentBase {
public:
    static constexpr std::string_view ClassName = "TalentBase";

    TalentBase() = default;
    virtual ~TalentBase() = default;
    TalentBase(const TalentBase&) = delete;
    TalentBase& operator=(const TalentBase&) = delete;

    // Takes the id and level of the record and the row of that id (null when absent).
    virtual void Init(const TalentRecord& record);
    // Overrides call these first. A deactivation of an inactive talent does nothing.
    virtual void Activate() { active_ = true; }
    virtual void Deactivate() { active_ = false; }

    const std::string& GetId() const { return id_; }
    std::int32_t GetLevel() const { return level_; }
    const TalentCfg* GetCfg() const { return cfg_; }
    // Test seam: the talent tests check which talents are switched on.
    bool IsActive() const { return active_; }

    // Not capped: the caller checks the row's maxLevel.
    void RaiseLevel(std::int32_t levels) { level_ += levels; }
    // Never below 0.
    void LowerLevel(std::int32_t levels);
    // value + valuePerLevel x (level - 1) at the current level, in 32-bit float
    // (a product, then a sum: no fused step); 0 without a row.
    float GetValue() const;

private:
    std::string id_;
    std::int32_t level_ = 0;
    const TalentCfg* cfg_ = nullptr;
    bool active_ = false;
};

}  // namespace quillfen
