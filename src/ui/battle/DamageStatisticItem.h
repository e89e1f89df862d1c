// DamageStatisticItem: one row of the damage panel: a role's name, its star
// level, a bar measured against the best total and its own total. Totals are
// shown and measured as whole numbers (truncated toward zero). Rows are copies
// of the panel's row template, so the item copies itself with its node.
//
// Template references: "nameTxt", "slider", "fillRect" (the bar's fill, which
// the row hands to the slider so the bar shows the fraction), "valueTxt",
// "starList" (the star images in order).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace quillfen {

class DamageStatisticItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "DamageStatisticItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // The total that fills the bar.
    void SetMax(float max);
    void SetData(const std::string& name, float damage, int stars);
    // The total the row shows, a whole number.
    float CurValue() const { return curValue; }
    // Stores the index; true when the row already held it.
    bool SetIndex(int index);
    // The bar's fraction: an empty bar while the best total is below one whole
    // point (nothing to measure against).
    float Fraction() const;

    engine::ComponentRef<engine::Text> nameTxt;
    engine::ComponentRef<engine::Slider> slider;
    engine::ComponentRef<engine::RectTransform> fillRect;
    engine::ComponentRef<engine::Text> valueTxt;
    std::vector<engine::NodeHandle> starList;

    int rowIndex = 6;

private:
    // Gives the slider its fill, once the row's references point into its own nodes.
    void ConnectFill();
    void ShowFraction();

    float curValue = 0.0f;
    float maxValue = 1.0f;
};

}  // namespace quillfen
