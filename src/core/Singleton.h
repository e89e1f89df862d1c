// A process-wide single instance of T, created on first use of Instance() and
// kept until the process ends. T needs a public constructor without arguments.
// Manager singletons derive from ManagerSingleton; the states of the state
// machines derive from SingletonState, which is a Singleton of the state class.
#pragma once

namespace quillfen {

template <class T>
class Singleton {
public:
    static T& Instance() {
        // Never destroyed: singletons reach one another (and other statics)
        // from their destructors, and the order of destruction at exit is
        // not theirs to choose.
        static T* instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace quillfen
