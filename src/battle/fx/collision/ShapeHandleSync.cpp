#include "battle/fx/collision/ShapeHandleSync.h"

#include "core/VCollisionShape.h"

#if __has_include("battle/role/LogicTransformLerp.h")
#include "battle/role/LogicTransformLerp.h"
#define QUILLFEN_HAS_LOGIC_TRANSFORM 1
#endif

namespace quillfen {

void ShapeHandleSync::Sync(VCollisionShape& shape) {
#ifdef QUILLFEN_HAS_LOGIC_TRANSFORM
    shape.SyncFromHandle();
#else
    // No logic transform type exists yet, so no shape can follow one.
    (void)shape;
#endif
}

}  // namespace quillfen
