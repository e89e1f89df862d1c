// A callable that knows who it calls: a member handler on a receiver object,
// or a free function. Two delegates are equal when they run the same handler
// on the same receiver, also when each was built anew at its own call site,
// so a listener can be removed with a delegate made on the spot.
//
// The event centre, the message dispatcher and every hook list keep their
// callbacks as delegates. A delegate does not own its receiver: whoever adds
// one removes it again before the receiver goes away.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace quillfen {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    // An empty delegate: calls nothing, and converts to false.
    Delegate() = default;

    // A free (or static member) function.
    Delegate(R (*function)(Args...))  // NOLINT(google-explicit-constructor)
        : invoke_(function ? &InvokeFree : nullptr) {
        Store(function);
    }

    // A member handler on a receiver. The receiver is kept as the class that
    // declares the handler, so a derived pointer and a base pointer to the same
    // object give equal delegates.
    template <class Obj, class C>
    requires std::is_base_of_v<C, Obj> Delegate(Obj* receiver, R (C::*method)(Args...))
        : receiver_(static_cast<const C*>(receiver)),
          invoke_(receiver && method ? &InvokeMember<C, R (C::*)(Args...)> : nullptr) {
        Store(method);
    }

    template <class Obj, class C>
    requires std::is_base_of_v<C, Obj> Delegate(const Obj* receiver, R (C::*method)(Args...) const)
        : receiver_(static_cast<const C*>(receiver)),
          invoke_(receiver && method ? &InvokeConstMember<C, R (C::*)(Args...) const> : nullptr) {
        Store(method);
    }

    R operator()(Args... args) const { return invoke_(receiver_, storage_, std::forward<Args>(args)...); }

    explicit operator bool() const { return invoke_ != nullptr; }

    bool operator==(const Delegate& other) const {
        return receiver_ == other.receiver_ && invoke_ == other.invoke_ && storage_ == other.storage_;
    }

private:
    // Member function pointers are at most two machine words on the compilers we build with.
    using Storage = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoker = R (*)(const void*, const Storage&, Args...);

    template <class P>
    void Store(P pointer) {
        static_assert(sizeof(P) <= sizeof(Storage), "handler pointer does not fit the delegate");
        std::memcpy(storage_.data(), &pointer, sizeof(P));
    }
    template <class P>
    static P Load(const Storage& storage) {
        P pointer;
        std::memcpy(&pointer, storage.data(), sizeof(P));
        return pointer;
    }

    static R InvokeFree(const void*, const Storage& storage, Args... args) {
        return Load<R (*)(Args...)>(storage)(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static R InvokeMember(const void* receiver, const Storage& storage, Args... args) {
        // The receiver was bound as a non-const object; constness was only dropped for storage.
        C* object = const_cast<C*>(static_cast<const C*>(receiver));
        return (object->*Load<M>(storage))(std::forward<Args>(args)...);
    }
    template <class C, class M>
    static R InvokeConstMember(const void* receiver, const Storage& storage, Args... args) {
        return (static_cast<const C*>(receiver)->*Load<M>(storage))(std::forward<Args>(args)...);
    }

    const void* receiver_ = nullptr;
    Invoker invoke_ = nullptr;
    Storage storage_{};
};

// The game's callback with typed arguments: what a listener of an event key
// (EventKey<Args...>) hands the event centre, and what the dispatcher's event
// handlers and the battle's hook lists hold. Comparable like every delegate.
template <class... Args>
using EventCallback = Delegate<void(Args...)>;

}  // namespace quillfen
