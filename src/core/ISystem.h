// What every system is to its container: it learns the container it was
// registered in, and can reach its siblings through it.
#pragma once

namespace quillfen {

class ISystemContainer;

class ISystem {
public:
    virtual ~ISystem() = default;
    // The container this system is registered in; null before registration.
    virtual ISystemContainer* GetContext() const = 0;
    // Called once by the container when it registers the system.
    virtual void SetContext(ISystemContainer* container) = 0;
};

}  // namespace quillfen
