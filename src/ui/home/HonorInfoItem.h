// HonorInfoItem: one honor of the run in the honor panel's list: its
// description as the row writes it and the bonus it adds to the run's end
// rewards (gems, experience or cards).
#pragma once

#include <string>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class HonorCfg;

class HonorInfoItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "HonorInfoItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // An honor without a row shows nothing (logged).
    void Setup(const std::string& honorId);
    const HonorCfg* Row() const { return row_; }

    engine::ComponentRef<engine::Text> desc;
    engine::ComponentRef<engine::Text> reward;

private:
    const HonorCfg* row_ = nullptr;
};

}  // namespace quillfen
