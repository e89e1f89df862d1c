// A pass over a UI tree that writes places but changes no rectangle's size,
// anchors or pivot, and no parent (the canvases' writing of every rectangle's
// place after the layout): while it runs, a rectangle read once is kept, so a
// deep tree's rectangles are not each worked out again from the root for every
// node below them. Only the canvases' pass opens one.
#pragma once

namespace quillfen::engine::RectReadPass {

void Begin();
void End();

}  // namespace quillfen::engine::RectReadPass
