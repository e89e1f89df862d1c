// TalentItem: one talent cell of the talent tree: level/maximum with a fill
// over its background, the icon, the maximum-level badge and colour once the
// talent is full, the locked look while the talent's tier is not open, and a
// "new" mark in place of the level when its tier has just opened. It follows
// the talent system's level and tier events until it is destroyed. A tap tells
// the tree (ClickEvent), opens the talent upgrade popup for the talent and
// brings the level back in place of the new mark.
//
// Template references: "levelTxt", "levelFill", "iconImg", "lockObj", "newMark",
// "levelProgressBottom" (the fill's background, shown while unlocked), "lvMax"
// (the maximum-level badge). The Button on its node is bound by Setup.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Color.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class TalentCfg;
class TalentRecord;

class TalentItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "TalentItem";
    // The level text's colour once the talent stands at its maximum level.
    static constexpr engine::Color MaxLevelColor{138.0f / 255.0f, 247.0f / 255.0f, 56.0f / 255.0f, 1.0f};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;
    ~TalentItem() override;
    void OnDestroy() override;

    // The record is the profile's own; a record without a talent row shows nothing.
    void Setup(std::shared_ptr<TalentRecord> talent);
    void OnClick();

    const std::shared_ptr<TalentRecord>& Record() const { return record_; }
    // Test seam: the talent tests read the item's row and whether it shows locked.
    const TalentCfg* Cfg() const { return cfg_; }
    bool IsLocked() const;

    std::function<void(TalentItem&)> ClickEvent;

    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Image> levelFill;
    engine::ComponentRef<engine::Image> iconImg;
    engine::NodeHandle lockObj;
    engine::NodeHandle newMark;
    engine::NodeHandle levelProgressBottom;
    engine::NodeHandle lvMax;

private:
    void ShowLevel(int level);
    void SetUnlocked(bool unlocked);
    // The new mark takes the level text's place while shown.
    void ShowNewMark(bool show);
    void OnTalentLevelChanged(const std::string& id, std::int32_t level);
    void OnTierChanged(std::int32_t now, std::int32_t before);
    void StopListening();

    std::shared_ptr<TalentRecord> record_;
    const TalentCfg* cfg_ = nullptr;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
