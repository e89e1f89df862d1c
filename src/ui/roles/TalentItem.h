// TalentItem: one talent cell of the talent tree: level/maximum with a fill,
// the icon, the locked look while the talent's tier is not open, and a "new"
// mark when its tier has just opened. It follows the talent system's level
// and tier events until it is destroyed. A tap tells the tree (ClickEvent),
// opens the talent upgrade popup for the talent and hides the new mark.
//
// Template references: "levelTxt", "levelFill", "iconImg", "lockObj", "newMark".
// The Button on its node is bound by Setup.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace quillfen {

class TalentCfg;
class TalentRecord;

class TalentItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "TalentItem";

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
    const TalentCfg* Cfg() const { return cfg_; }
    bool IsLocked() const;

    std::function<void(TalentItem&)> ClickEvent;

    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Image> levelFill;
    engine::ComponentRef<engine::Image> iconImg;
    engine::NodeHandle lockObj;
    engine::NodeHandle newMark;

private:
    void ShowLevel(int level);
    void ShowLocked(bool locked);
    void OnTalentLevelChanged(const EventArgs& args);
    void OnUnlockedTiersChanged(const EventArgs& args);
    void StopListening();

    std::shared_ptr<TalentRecord> record_;
    const TalentCfg* cfg_ = nullptr;
    bool buttonBound_ = false;
    bool listening_ = false;
};

}  // namespace quillfen
