/*
 * Passes the call on to the shape, which decides itself whether to recompute.
 */
#include "battle/fx/collision/ShapeHandleSync.h"

#include "battle/role/LogicTransformLerp.h"
#include "core/VCollisionShape.h"

namespace quillfen {

void ShapeHandleSync::Sync(VCollisionShape& shape) {
    shape.SyncFromHandle();
}

}  // namespace quillfen
