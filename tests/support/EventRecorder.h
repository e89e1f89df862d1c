// Records what the process-wide event centre publishes, through the same typed
// keys the game uses, so a test reads each argument as its own type.
//
// EventRecorder<Args...> listens under one key for as long as it lives and
// keeps every publication's arguments in order. EventLog listens under several
// keys at once and writes one line per publication, in the order they came,
// into a journal the test reads as a whole ("Spawned", "CoinGained 5"); each
// key's own recorder keeps its typed arguments.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EventCenter.h"

namespace quillfen::test {

// Anything that records one key; lets EventLog hold recorders of different types.
class KeyRecording {
public:
    virtual ~KeyRecording() = default;
    virtual std::string_view Key() const = 0;
    virtual std::size_t Count() const = 0;
    virtual void Clear() = 0;
};

template <class... Args>
class EventRecorder final : public KeyRecording {
public:
    using Call = std::tuple<Args...>;

    // Listens under the key at once. `then` (when given) runs after each
    // publication is recorded, with its arguments.
    explicit EventRecorder(const EventKey<Args...>& key,
                           std::type_identity_t<std::function<void(const Args&...)>> then = {})
        : key_(key.Name()),
          then_(std::move(then)),
          subscription_(EventCenter::Instance().Subscribe(key, this, &EventRecorder::On)) {}
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::string_view Key() const override { return key_; }
    std::size_t Count() const override { return calls.size(); }
    void Clear() override { calls.clear(); }
    bool Empty() const { return calls.empty(); }

    // The arguments of the last publication; throws (failing the test) when there was none.
    const Call& Last() const {
        if (calls.empty()) throw std::out_of_range("nothing was published under " + key_);
        return calls.back();
    }
    // The argument at I of every publication, in order.
    template <std::size_t I = 0>
    std::vector<std::tuple_element_t<I, Call>> Values() const {
        std::vector<std::tuple_element_t<I, Call>> out;
        out.reserve(calls.size());
        for (const Call& call : calls) out.push_back(std::get<I>(call));
        return out;
    }
    // Stops listening; what was recorded stays.
    void Stop() { subscription_.Reset(); }

    std::vector<Call> calls;

private:
    void On(const Args&... args) {
        calls.emplace_back(args...);
        if (then_) then_(args...);
    }

    std::string key_;
    std::function<void(const Args&...)> then_;
    EventSubscription subscription_;
};

class EventLog {
public:
    // The journal is the log's own `entries`, or `into` when given (a test's
    // log that other spies write to as well).
    explicit EventLog(std::vector<std::string>* into = nullptr) : out_(into ? into : &entries) {}
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Listens under the key; each publication writes the line `line` makes of its arguments.
    template <class... Args>
    EventRecorder<Args...>& Add(const EventKey<Args...>& key,
                                std::type_identity_t<std::function<std::string(const Args&...)>> line) {
        std::vector<std::string>* out = out_;
        auto recorder = std::make_unique<EventRecorder<Args...>>(
            key, [out, line = std::move(line)](const Args&... args) { out->push_back(line(args...)); });
        EventRecorder<Args...>& added = *recorder;
        recorders_.push_back(std::move(recorder));
        return added;
    }
    // Listens under the key; each publication writes `name` (the key's string
    // when none is given), followed by " <n>" when the key's first argument is an int.
    template <class... Args>
    EventRecorder<Args...>& Add(const EventKey<Args...>& key, std::string name = {}) {
        if (name.empty()) name = std::string(key.Name());
        return Add(key, [name](const Args&... args) { return Entry(name, args...); });
    }

    // The recorder Add made for the key, with its typed arguments; throws
    // (failing the test) for a key the log was not given.
    template <class... Args>
    const EventRecorder<Args...>& Of(const EventKey<Args...>& key) const {
        for (const auto& recorder : recorders_) {
            if (recorder->Key() != key.Name()) continue;
            if (const auto* typed = dynamic_cast<const EventRecorder<Args...>*>(recorder.get())) return *typed;
        }
        throw std::invalid_argument("the log does not record " + std::string(key.Name()));
    }

    // How many lines of the journal read exactly `entry`.
    int Count(std::string_view entry) const { return static_cast<int>(std::count(out_->begin(), out_->end(), entry)); }
    // How many times the key was published.
    template <class... Args>
    int Count(const EventKey<Args...>& key) const {
        return static_cast<int>(Of(key).Count());
    }
    // Empties the journal and every key's record.
    void Clear() {
        out_->clear();
        for (const auto& recorder : recorders_) recorder->Clear();
    }
    // Stops listening under every key; the journal stays.
    void Stop() { recorders_.clear(); }

    std::vector<std::string> entries;

private:
    template <class... Args>
    static std::string Entry(const std::string& name, const Args&... args) {
        if constexpr (sizeof...(Args) > 0) {
            const auto& first = std::get<0>(std::tie(args...));
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(first)>, int>) {
                return name + " " + std::to_string(first);
            }
        }
        return name;
    }

    std::vector<std::string>* out_;
    std::vector<std::unique_ptr<KeyRecording>> recorders_;
};

}  // namespace quillfen::test
