/*
 * Holds a role's skills and its buff list and drives them step by step. A buff that ends stays in
 * the list, marked as removed, until the next Tick drops it, so lookups between the two can still
 * meet it. Clear ends everything at once but hands the buff objects to a second list that the next
 * Tick frees.
 */
#include "battle/role/RoleAbilities.h"

#include <iterator>

#include "battle/role/BuffBase.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/SkillBase.h"
#include "config/BuffCfg.h"
#include "config/RoleCfg.h"

namespace quillfen {

// Keeps a plain pointer, since the role owns this object and a shared one would keep the role
// alive for good.
RoleAbilities::RoleAbilities(const std::shared_ptr<RoleEntity>& owner) : owner_(owner.get()) {
    const RoleCfg& cfg = owner->GetCfg();
    attackSkill_ = SkillBase::Create(owner, cfg.attackSkillId);
    if (cfg.activeSkillId != "0") activeSkill_ = SkillBase::Create(owner, cfg.activeSkillId);
    if (cfg.fateIds) fateIds_.assign(cfg.fateIds->begin(), cfg.fateIds->end());
}

std::vector<BuffBase*> RoleAbilities::GetBuffs() const {
    std::vector<BuffBase*> buffs;
    buffs.reserve(buffs_.size());
    for (const auto& buff : buffs_) buffs.push_back(buff.get());
    return buffs;
}

void RoleAbilities::AddBuff(std::shared_ptr<BuffBase> buff) {
    if (buff) buffs_.push_back(std::move(buff));
}

void RoleAbilities::Tick(int ms) {
    cleared_.clear();
    if (attackSkill_) attackSkill_->Tick(ms);
    if (activeSkill_) activeSkill_->Tick(ms);
    std::size_t i = 0;
    // The size is read again on each pass, so a buff added by a tick runs in this same step, and a
    // Clear from inside a tick ends the loop.
    while (i < buffs_.size()) {
        if (buffs_[i]->IsRemoved()) {
            // The index stays put so that the moved buff gets its turn: with A ended, [A, B, C]
            // becomes [C, B] and C is looked at next. List order is therefore not kept.
            buffs_[i] = std::move(buffs_.back());
            buffs_.pop_back();
            continue;
        }
        // A buff's tick may add buffs to this list; hold this one while it runs.
        const std::shared_ptr<BuffBase> buff = buffs_[i];
        buff->Tick(ms);
        ++i;
    }
}

void RoleAbilities::ResetCooldowns() {
    if (attackSkill_) attackSkill_->ResetCooldown();
    if (activeSkill_) activeSkill_->ResetCooldown();
}

void RoleAbilities::ActivateSpecial() {
    if (activeSkill_) activeSkill_->Activate();
}

void RoleAbilities::Clear() {
    if (attackSkill_) attackSkill_->Deactivate();
    if (activeSkill_) activeSkill_->Deactivate();
    // Indexed, so a buff added by another's removal is removed too.
    for (std::size_t i = 0; i < buffs_.size(); ++i) {
        const std::shared_ptr<BuffBase> buff = buffs_[i];
        buff->Remove(false);
    }
    // Appended, not assigned, so a second Clear before the next Tick does not free the buffs of
    // the first.
    cleared_.insert(cleared_.end(), std::make_move_iterator(buffs_.begin()), std::make_move_iterator(buffs_.end()));
    buffs_.clear();
}

BuffBase* RoleAbilities::FindBuffByClass(std::string_view className) const {
    for (const auto& buff : buffs_) {
        if (buff->GetCfg().className == className) return buff.get();
    }
    return nullptr;
}

BuffBase* RoleAbilities::FindBuffByGroup(std::string_view groupKey) const {
    for (const auto& buff : buffs_) {
        if (buff->GetCfg().group == groupKey) return buff.get();
    }
    return nullptr;
}

BuffBase* RoleAbilities::FindActiveBuffByGroup(std::string_view groupKey) const {
    for (const auto& buff : buffs_) {
        if (!buff->IsRemoved() && buff->GetCfg().group == groupKey) return buff.get();
    }
    return nullptr;
}

bool RoleAbilities::HasBuff(std::string_view buffId) const {
    for (const auto& buff : buffs_) {
        if (buff->GetId() == buffId) return true;
    }
    return false;
}

}  // namespace quillfen
