// Lifecycle interface of a system that runs on the fixed logic step: LogicTick
// with the step in milliseconds (33 in battles), then LateLogicTick once every
// ticker of the same step has run. Driven by the battle root.
#pragma once

namespace quillfen {

class ILogicTickSystem {
public:
    virtual ~ILogicTickSystem() = default;
    virtual void LogicTick(int ms) = 0;
    virtual void LateLogicTick() = 0;
};

}  // namespace quillfen
