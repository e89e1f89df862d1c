// Implemented by a component whose fields point at other parts of its prefab
// (a screen's buttons and texts, a view's child nodes). When the prefab is
// instantiated, before the component's Awake, the instantiator calls
// BindReferences with the named references the prefab gives this component;
// the component binds each field it needs by name.
#pragma once

namespace quillfen::engine {

class PrefabReferences;

class PrefabBindable {
public:
    virtual ~PrefabBindable() = default;
    virtual void BindReferences(PrefabReferences& references) = 0;
};

}  // namespace quillfen::engine
