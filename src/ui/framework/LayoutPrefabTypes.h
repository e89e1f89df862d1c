// The toolkit's layout groups and clipping mask as template types, one maker
// each for every screen area: properties "spacing", "childAlignment" (an
// anchor name; children centred without it), "childControlWidth/Height",
// "childForceExpandWidth/Height", and for the grid "cellSize" and "columns".
// One registration, so a template lays out the same whichever area's types
// were registered first. The UI framework registers them with its own types.
#pragma once

namespace quillfen {

class LayoutPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
