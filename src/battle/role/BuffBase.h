// BuffBase: the base of every buff, a timed (or lasting) state on one role.
// It holds the row, the role it is on, its level, its property modifier, its
// remaining time and the effect attached to the role's model; it counts the
// time down and ends the buff when it runs out, shows the row's effects when
// the buff is added and ends the attached effect when it is removed.
//
// Made only through Create, which builds the class named in the row (BuffCfg
// column 6) from the closed BuffFactory; handed to RoleEntity::AddBuff, which
// puts it in the role's buff list (the owner). It keeps its role weakly.
// Concrete classes override OnAdd (calling the base) and OnRemove, and the
// over-time buffs Tick (calling the base).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/role/ClassFactory.h"
#include "battle/role/PropertyId.h"
#include "config/PropertyData.h"

namespace quillfen {

class BuffCfg;
class IEffectHandler;
class RoleEntity;

class BuffBase;
using BuffFactory = ClassFactory<BuffBase>;

class BuffBase {
public:
    // The override of the row's duration that means "use the row".
    static constexpr int UseConfigDuration = -1000;

    virtual ~BuffBase() = default;
    BuffBase(const BuffBase&) = delete;
    BuffBase& operator=(const BuffBase&) = delete;

    // A buff of that row, on no role yet; null with the error "Buff cfg not
    // found with id " + id when the row is missing, or an error naming the
    // class when no buff class has the row's class name.
    static std::shared_ptr<BuffBase> Create(std::string_view id);
    // As above, lasting durationMs when that is above 0.
    static std::shared_ptr<BuffBase> Create(std::string_view id, int durationMs);
    // The registry Create builds from; buff classes join it by name.
    static BuffFactory& Factory();

    // Counts the time down while it is at least 1; at 0 or below the buff is removed (not replaced).
    virtual void Tick(int ms);
    // Binds the buff to the role, starts its time, takes its modifier and level,
    // shows its effects. Overrides call this first.
    virtual void OnAdd(const std::shared_ptr<RoleEntity>& role);
    // Ends the buff: the class's own undo (OnRemove), then the attached effect
    // ends and the buff is marked removed. A buff that has ended already is
    // left as it is, so its undo never runs twice.
    void Remove(bool replaced);

    // Gives the buff a modifier of its own, before it is added.
    void SetPropertyData(PropertyId property, float value);
    // Restarts the remaining time from the override or the row.
    void ResetTimer();

    const BuffCfg& GetCfg() const { return *cfg; }
    std::shared_ptr<RoleEntity> GetOwner() const { return owner.lock(); }
    int GetLevel() const { return level; }
    bool IsRemoved() const { return removed; }
    const std::string& GetId() const { return id; }
    // Test seam: the buff tests read the time left without waiting it out.
    int GetRemainingMs() const { return remainingMs; }

    // The modifier: the buff's own, else the row's (shared by every buff of the row); null when none.
    // Test seam: the talent tests read which modifier a buff carries.
    const PropertyData* GetPropertyData() const { return propertyData; }

protected:
    BuffBase() = default;

    // The class's undo of what its OnAdd did; `replaced` tells whether a buff of
    // the same group takes its place. Runs at most once per add.
    virtual void OnRemove(bool /*replaced*/) {}

    std::string id;
    const BuffCfg* cfg = nullptr;
    std::weak_ptr<RoleEntity> owner;
    int level = 0;
    bool removed = false;
    int durationOverrideMs = UseConfigDuration;
    int remainingMs = 0;
    const PropertyData* propertyData = nullptr;
    std::weak_ptr<IEffectHandler> attachedEffect;

private:
    void ShowEffects(RoleEntity& role);

    std::optional<PropertyData> ownPropertyData_;
};

}  // namespace quillfen
