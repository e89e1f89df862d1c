// CustomCardGroup: lays the bench bar's visible slot cards out as a fanned
// hand: every child on a circular arc, turned to follow it, spread evenly about
// the arc's top. Each child is a bench slot (a KeepGridHandler). The layout runs
// on the frame after the number of children changed, and once more after a drag
// from the board begins or any drag ends; slots that hold a role glide to their
// place (0.1 s while the full list of slots is shown for a drag, else 0.3 s),
// empty ones jump there.
//
// Template properties: "r", "maxAngel", "maxChildAngel", "center" ([x, y]),
// "childSize" ([w, h]); a value left out keeps its start value.
#pragma once

#include <memory>
#include <string_view>

#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace quillfen::engine {
class PrefabProperties;
}

namespace quillfen {

class CustomCardGroup : public engine::Component {
public:
    static constexpr std::string_view ClassName = "CustomCardGroup";
    static constexpr float kShownListSeconds = 0.1f;
    static constexpr float kSeconds = 0.3f;

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;
    void Start() override;
    void Update(float deltaSeconds) override;
    ~CustomCardGroup() override;
    void OnDestroy() override;

    bool IsShowList() const { return listShown_; }
    void HideList();
    void OnDragStarted(bool fromBench, engine::Vector3 from);
    void LayoutChildren(bool animate);

    static std::shared_ptr<engine::Component> FromProperties(const engine::PrefabProperties& properties);

    float r = 500.0f;
    float maxAngel = 60.0f;
    float maxChildAngel = 20.0f;
    engine::Vector2 center{0.0f, -500.0f};
    engine::Vector2 childSize{100.0f, 150.0f};

private:
    bool listShown_ = false;
    int laidOutCount_ = -1;
    EventSubscriptions listeners_;
};

}  // namespace quillfen
