// A particle system as effect handlers and screens see it: a component that
// can start emitting and drop its live particles. Implemented by the
// renderer's particle component.
#pragma once

namespace quillfen {

class IParticleSystem {
public:
    virtual ~IParticleSystem() = default;
    // Drops the live particles, and those of the particle systems nested below when asked.
    virtual void Clear(bool withChildren) = 0;
    // Starts emitting, and the particle systems nested below when asked.
    virtual void Play(bool /*withChildren*/) {}
};

}  // namespace quillfen
