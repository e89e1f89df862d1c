// A singleton manager started and stopped by the app's persistent root object
// (GameBase), which passes itself as host: the node under which a manager may
// keep scene objects of its own across scene loads. Both hooks do nothing here;
// a manager overrides what it needs.
#pragma once

#include "core/Singleton.h"
#include "engine/scene/Node.h"

namespace quillfen {

template <class T>
class ManagerSingleton : public Singleton<T> {
public:
    virtual ~ManagerSingleton() = default;
    virtual void Init(engine::Node& /*host*/) {}
    virtual void Release(engine::Node& /*host*/) {}
};

}  // namespace quillfen
