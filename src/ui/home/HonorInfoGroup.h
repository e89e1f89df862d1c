// HonorInfoGroup: the honor panel of the battle status screen: an honor
// button with a new-honor mark and a pop-up list with one entry per honor the
// run has gained. It follows the honor system of the running battle; outside
// an Explore run there is none and the list stays empty. A press outside the
// list hides it; a press on the button with no honor in the list tips where
// honors come from instead of opening an empty list. Placed in the status
// screen's layout; nothing drives it.
#pragma once

#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/home/HonorInfoItem.h"

namespace quillfen {

class HonorInfoGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "HonorInfoGroup";
    static constexpr std::string_view NoneKey = "UI_Honor_None";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void Update(float deltaSeconds) override;
    ~HonorInfoGroup() override;
    void OnDestroy() override;

    void Setup();
    void OnHonorBtnClick();

    engine::NodeHandle newAlert;
    engine::ComponentRef<engine::Button> honorBtn;
    engine::NodeHandle honorList;
    engine::NodeHandle honorInfoContent;
    engine::ComponentRef<HonorInfoItem> honorInfoItemTmpl;
    engine::ComponentRef<engine::GraphicRaycaster> graphicRaycaster;

private:
    ButtonBindings buttons_;
    void OnHonorAdded(const std::string& id);
    engine::Routine RebuildHonorList();
    void AddEntry(const std::string& honorId);

    EventSubscriptions listeners_;
    engine::PointerEventData lastPress_;
    std::vector<engine::RaycastResult> hits_;
};

}  // namespace quillfen
