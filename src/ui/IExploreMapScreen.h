// What a screen of another folder asks of the open explore map screen without including it: whether an explore
// node is under way. An explore run is stored when a node is completed, so leaving during a node undoes what was
// done there; only the map knows when a move it passed on has ended (it is shown again and takes moves).
// `ExploreMapUI` implements it; it is found open under `ScreenNames::ExploreMapUI`.
#pragma once

namespace quillfen {

class IExploreMapScreen {
public:
    virtual ~IExploreMapScreen() = default;
    // From the move the map passed on until the map is shown again after the node: also while the map is hidden
    // behind a fight's shop phase or stays shown beneath a trader or a dialog.
    virtual bool NodeUnderWay() const = 0;
};

}  // namespace quillfen
