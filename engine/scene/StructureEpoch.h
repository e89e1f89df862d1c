// A count that moves whenever the shape of any scene graph changes: a child
// added, removed or moved among its siblings, a component attached or taken
// away. Passes that keep what they found in a tree (the UI layout's list of its
// layout nodes) keep the count with it and look again once it moved. Active
// flags and enabled flags do not move it: such passes read those as they run.
#pragma once

#include <cstdint>

namespace quillfen::engine::StructureEpoch {

std::uint64_t Current();
void Bump();

}  // namespace quillfen::engine::StructureEpoch
