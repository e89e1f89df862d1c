// The event centre that decouples systems from screens and from each other.
// Every event has one typed key, EventKey<Args...>: its string and the types
// of the arguments that go with it, declared together. A publisher hands the
// key's arguments to Publish; a listener names a handler whose parameters are
// the key's types (each by value or by const reference). A publisher or a
// listener that disagrees with the key does not compile, and the centre alone
// turns the carried arguments back into the handler's types. A handler is
// kept as the typed callback it names (EventCallback<P...>).
//
// A process-wide manager singleton (EventCenter::Instance()), created on first
// use. A listener is a value its owner holds: Subscribe hands back an
// EventSubscription that removes its handler when it is reset or destroyed,
// so an owner that closes, is destroyed or goes with its game leaves nothing
// behind. Nothing removes listeners on scene changes.
//
// A dispatch calls the handlers under the key in list order and walks the list
// it found; adding or removing under that key while it runs (from a handler,
// also a nested dispatch) replaces the key's list by a copy, so the change
// counts from the next dispatch on. A handler that throws is logged and the
// others still run.
#pragma once

#include <any>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Delegate.h"
#include "core/ManagerSingleton.h"

namespace quillfen {

// The arguments of one publication as the centre carries them between a typed
// publisher and its typed handlers; nothing outside the centre reads them.
using EventArgs = std::vector<std::any>;

// The typed name of one event: its string and its argument types. Declared
// once, where the event is documented, and named by publisher and listeners.
template <class... Args>
class EventKey {
    static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                  "an event's arguments are named as plain value types");

public:
    explicit constexpr EventKey(std::string_view name) : name_(name) {}
    constexpr std::string_view Name() const { return name_; }

private:
    std::string_view name_;
};

namespace event_detail {

// Whether a handler's parameters P... take the key's arguments Args... exactly:
// the same count, each parameter the argument's type by value or by const reference.
template <class ParamList, class ArgList>
struct Matches : std::false_type {};
template <class... P, class... A>
requires(sizeof...(P) == sizeof...(A)) struct Matches<void(P...), void(A...)>
    : std::bool_constant<((std::is_same_v<P, A> || std::is_same_v<P, const A&>) && ...)> {};

}  // namespace event_detail

// A handler with parameters P... listens to a key with arguments Args...
template <class Key, class... P>
inline constexpr bool kListensTo = false;
template <class... Args, class... P>
inline constexpr bool kListensTo<EventKey<Args...>, P...> =
    event_detail::Matches<void(P...), void(Args...)>::value;

// One handler as the centre keeps it: the typed delegate, and how to call it
// with carried arguments. Two are equal when they run the same handler on the
// same receiver.
class EventHandler {
public:
    EventHandler() = default;

    template <class... P>
    static EventHandler Of(const EventCallback<P...>& handler) {
        return Wrap<P...>(handler, &CallTyped<P...>);
    }

    explicit operator bool() const { return call_ != nullptr; }
    bool operator==(const EventHandler& other) const {
        return call_ == other.call_ && equal_ == other.equal_ && equal_(storage_, other.storage_);
    }
    // Calls the handler; the key names the event in what is logged.
    void operator()(std::string_view key, const EventArgs& args) const { call_(storage_, key, args); }

private:
    using Storage = std::array<unsigned char, sizeof(EventCallback<>)>;
    using Call = void (*)(const Storage&, std::string_view, const EventArgs&);
    using Equal = bool (*)(const Storage&, const Storage&);

    template <class... P>
    static EventHandler Wrap(const EventCallback<P...>& handler, Call call) {
        using D = EventCallback<P...>;
        static_assert(sizeof(D) == sizeof(Storage) && std::is_trivially_copyable_v<D>);
        EventHandler wrapped;
        if (!handler) return wrapped;
        std::memcpy(wrapped.storage_.data(), &handler, sizeof(D));
        wrapped.call_ = call;
        wrapped.equal_ = &EqualAs<D>;
        return wrapped;
    }
    template <class D>
    static D Load(const Storage& storage) {
        D handler;
        std::memcpy(&handler, storage.data(), sizeof(D));
        return handler;
    }
    template <class D>
    static bool EqualAs(const Storage& a, const Storage& b) {
        return Load<D>(a) == Load<D>(b);
    }
    template <class... P>
    static void CallTyped(const Storage& storage, std::string_view key, const EventArgs& args) {
        CallUnpacked<P...>(storage, key, args, std::index_sequence_for<P...>{});
    }
    template <class... P, std::size_t... I>
    static void CallUnpacked(const Storage& storage, std::string_view key, const EventArgs& args,
                             std::index_sequence<I...>) {
        if (args.size() != sizeof...(P)) return Mismatch(key, args.size(), sizeof...(P));
        const std::tuple<const std::remove_cvref_t<P>*...> unpacked{
            std::any_cast<std::remove_cvref_t<P>>(&args[I])...};
        if (((std::get<I>(unpacked) == nullptr) || ...)) return Mismatch(key, args.size(), sizeof...(P));
        Load<EventCallback<P...>>(storage)(*std::get<I>(unpacked)...);
    }
    // Two keys of one string with different argument types reach a handler
    // that cannot take what was published: an error, logged, never a silent skip.
    static void Mismatch(std::string_view key, std::size_t carried, std::size_t expected);

    Storage storage_{};
    Call call_ = nullptr;
    Equal equal_ = nullptr;
};

class EventCenter;

// One handler under one key, held by its owner: removed from its event centre
// when the handle is reset, assigned over or destroyed. Move-only.
class [[nodiscard]] EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { Reset(); }

    // Removes the handler (nothing when the handle holds none).
    void Reset();
    // Whether the handle still holds a listener.
    bool Active() const { return static_cast<bool>(handler_); }
    const std::string& Key() const { return key_; }

private:
    friend class EventCenter;
    EventSubscription(EventCenter& centre, std::string key, const EventHandler& handler)
        : centre_(&centre), key_(std::move(key)), handler_(handler) {}

    EventCenter* centre_ = nullptr;
    std::string key_;
    EventHandler handler_;
};

// The listeners of one owner (a screen, an item, a system): added one by one,
// removed together by Clear or when the list goes.
class EventSubscriptions {
public:
    // Listens under the key, with the receiver's handler, for as long as this list keeps it.
    template <class... Args, class Obj, class C, class... P>
    requires std::is_base_of_v<C, Obj> && kListensTo<EventKey<Args...>, P...>
    void Add(const EventKey<Args...>& key, Obj* receiver, void (C::*handler)(P...)) {
        Keep(key.Name(), EventHandler::Of(EventCallback<P...>(receiver, handler)));
    }
    template <class... Args, class... P>
    requires kListensTo<EventKey<Args...>, P...>
    void Add(const EventKey<Args...>& key, void (*handler)(P...)) {
        Keep(key.Name(), EventHandler::Of(EventCallback<P...>(handler)));
    }
    void Clear() { held_.clear(); }
    bool Empty() const { return held_.empty(); }
    std::size_t Size() const { return held_.size(); }

private:
    void Keep(std::string_view key, const EventHandler& handler);
    std::vector<EventSubscription> held_;
};

class EventCenter : public ManagerSingleton<EventCenter> {
public:
    // --- typed keys ---

    // Calls every handler under the key with these arguments.
    template <class... Args>
    void Publish(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
        Dispatch(key.Name(), EventArgs{std::any(std::move(args))...});
    }

    // Listens under the key while the returned handle lives. A handler already
    // under the key (or an empty one, logged) gives an empty handle, so two
    // handles never remove one listener.
    template <class... Args, class Obj, class C, class... P>
    requires std::is_base_of_v<C, Obj> && kListensTo<EventKey<Args...>, P...>
    EventSubscription Subscribe(const EventKey<Args...>& key, Obj* receiver, void (C::*handler)(P...)) {
        return SubscribeHandler(key.Name(), EventHandler::Of(EventCallback<P...>(receiver, handler)));
    }
    template <class... Args, class... P>
    requires kListensTo<EventKey<Args...>, P...>
    EventSubscription Subscribe(const EventKey<Args...>& key, void (*handler)(P...)) {
        return SubscribeHandler(key.Name(), EventHandler::Of(EventCallback<P...>(handler)));
    }

    // Adds and removes a handler by hand, for an owner that pairs the two itself.
    // Adding one already under the key adds nothing; removing one moves the
    // key's last handler into its place. The empty string is a valid key here.
    template <class... Args, class Obj, class C, class... P>
    requires std::is_base_of_v<C, Obj> && kListensTo<EventKey<Args...>, P...>
    void AddListener(const EventKey<Args...>& key, Obj* receiver, void (C::*handler)(P...)) {
        AddHandler(key.Name(), EventHandler::Of(EventCallback<P...>(receiver, handler)));
    }
    template <class... Args, class Obj, class C, class... P>
    requires std::is_base_of_v<C, Obj> && kListensTo<EventKey<Args...>, P...>
    void RemoveListener(const EventKey<Args...>& key, Obj* receiver, void (C::*handler)(P...)) {
        RemoveHandler(key.Name(), EventHandler::Of(EventCallback<P...>(receiver, handler)));
    }

    // How many handlers are under the key (0 for an unknown key).
    template <class... Args>
    std::size_t ListenerCount(const EventKey<Args...>& key) const {
        return ListenerCount(key.Name());
    }
    // The same by the key's string, as ListenedKeys names it.
    std::size_t ListenerCount(std::string_view key) const;
    // Test seam: the screens' lifetime test finds what the game's screens left listening.
    // Every key that has a handler under it now, sorted.
    std::vector<std::string> ListenedKeys() const;

private:
    friend class EventSubscription;
    friend class EventSubscriptions;
    using List = std::vector<EventHandler>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    // Calls every handler under the key with the carried arguments. An empty key is an error (logged).
    void Dispatch(std::string_view key, const EventArgs& args);
    EventSubscription SubscribeHandler(std::string_view key, const EventHandler& handler);
    void AddHandler(std::string_view key, const EventHandler& handler);
    void RemoveHandler(std::string_view key, const EventHandler& handler);

    // The key's list, made writable: copied first when a dispatch holds it.
    List& WritableList(std::shared_ptr<List>& list);

    // A key's list stays once created, also when it becomes empty.
    std::unordered_map<std::string, std::shared_ptr<List>, KeyHash, std::equal_to<>> listeners_;
};

}  // namespace quillfen
