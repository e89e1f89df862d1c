// What a screen asks of the effect points under it: take the screen's sorting
// order whenever the screen gets one, so particle effects placed on a screen
// draw with it. The battle effects' EffectPoint implements it; the screen base
// finds the implementations among its components.
#pragma once

namespace quillfen {

class IEffectPoint {
public:
    virtual ~IEffectPoint() = default;
    virtual void Refresh(int sortingOrder) = 0;
};

}  // namespace quillfen
