// The pointer handler on a role's model. While the round is being prepared it
// lets the player drag one of the player's own roles straight off the board onto
// a cell (the source is the cell the role stands on); a tap on any role, of
// either side and in every phase, asks for its details. Never bound to a cell.
// The role model template carries it; building a role's view binds it to the
// role with Setup.
#pragma once

#include <memory>

#include "battle/board/BaseGridHandler.h"
#include "engine/math/Vector.h"

namespace quillfen {

class RoleEntity;

class RoleHandler : public BaseGridHandler {
public:
    static constexpr std::string_view ClassName = "RoleHandler";
    std::string_view TypeName() const override { return ClassName; }
    // A pooled base view's copy starts unbound.
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<RoleHandler>(); }

    // Binds the role, and gives the view the hit box of the role's picture (a drop or a tap on the picture
    // reaches this handler, as on the cell it stands on).
    void Setup(const std::shared_ptr<RoleEntity>& role);
    // The picture's box in the view's space: a role's picture is about RoleSize across and stands up from
    // its foot toward the camera's up, which rises steeply over the board. The box is shallow along the board
    // so it covers little of the cell in front of the role.
    static constexpr engine::Vector3 HitBoxSize{0.82f, 1.1f, 0.5f};
    static constexpr engine::Vector3 HitBoxCenter{0.0f, 0.55f, 0.0f};
    // The bound role, or null before Setup (or once the role is gone).
    std::shared_ptr<RoleEntity> CurRole() const { return curRole.lock(); }

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

private:
    // The view must not keep its role alive.
    std::weak_ptr<RoleEntity> curRole;
};

}  // namespace quillfen
