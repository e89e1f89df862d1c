// Refreshes a shape from the logic transform it follows, for the shapes'
// getters and tests. The logic transform belongs to the role layer; this is
// the one place that needs its full type, so the shapes compile on their own.
#pragma once

namespace quillfen {

class VCollisionShape;

class ShapeHandleSync {
public:
    // VCollisionShape::SyncFromHandle on the shape: placed again when it is
    // dirty and follows a transform, otherwise untouched.
    static void Sync(VCollisionShape& shape);
};

}  // namespace quillfen
