/*
 * Turns the JSON text of an animation controller into a shared object that callers can only read.
 * Parse hands each entry of the state list to ParseState, which passes the entry's events on to
 * ParseEvent; both fill an out parameter and return false when the entry must be dropped. Bad
 * values are dropped or replaced by defaults where possible, and only text that is not an object
 * or holds no valid state gives no controller. The default state is resolved by name, so it is
 * read after the states.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace quillfen::engine {
namespace {

using Json = nlohmann::json;

void Warn(std::string_view source, const std::string& message) {
    Log::Warning("anim", std::string(source) + ": " + message);
}

// An absent key counts as success and leaves out untouched, so the caller's starting value serves
// as the default. False means the key is there but holds no finite number. Callers that require
// the key test contains first.
bool ReadNumber(const Json& object, const char* key, double& out) {
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    out = it->get<double>();
    return true;
}

bool ParseEvent(const Json& j, const AnimationStateData& state, std::string_view where, AnimationEvent& out) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        Warn(where, "an event without a name is left out");
        return false;
    }
    out.name = j["name"].get<std::string>();
    if (!j.contains("time") || !ReadNumber(j, "time", out.time)) {
        Warn(where, "event \"" + out.name + "\" has no valid time; left out");
        return false;
    }
    // This needs state.length, which is why ParseState reads the length before the events. With a
    // length of 0.8, a time of 1.2 becomes 0.8 and a time of -0.1 becomes 0.
    if (out.time < 0.0 || out.time > state.length) {
        Warn(where, "event \"" + out.name + "\" lies outside the clip; moved to its nearest end");
        out.time = std::clamp(out.time, 0.0, state.length);
    }
    // The payload fields are optional: one that is missing or of the wrong type keeps its default
    // from AnimationEvent, without a warning.
    if (const auto s = j.find("string"); s != j.end() && s->is_string()) out.stringParameter = s->get<std::string>();
    if (const auto i = j.find("int"); i != j.end() && i->is_number_integer()) out.intParameter = i->get<int>();
    double f = 0.0;
    if (ReadNumber(j, "float", f)) out.floatParameter = static_cast<float>(f);
    return true;
}

bool ParseState(const Json& j, std::string_view source, AnimationStateData& out) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
        Warn(source, "a state without a name is left out");
        return false;
    }
    out.name = j["name"].get<std::string>();
    const std::string where = std::string(source) + " state \"" + out.name + "\"";
    if (!j.contains("length") || !ReadNumber(j, "length", out.length) || out.length <= 0.0) {
        Warn(where, "needs a length in seconds above 0; left out");
        return false;
    }
    if (const auto loop = j.find("loop"); loop != j.end()) {
        if (loop->is_boolean()) {
            out.loop = loop->get<bool>();
        } else {
            Warn(where, "loop must be true or false; not looping");
        }
    }
    double speed = 1.0;
    // A negative number has already overwritten speed when this test fails, so the reset to 1 is
    // needed. Zero is accepted.
    if (!ReadNumber(j, "speed", speed) || speed < 0.0) {
        Warn(where, "speed must be a number >= 0; using 1");
        speed = 1.0;
    }
    out.speed = static_cast<float>(speed);
    if (const auto events = j.find("events"); events != j.end()) {
        if (!events->is_array()) {
            Warn(where, "events must be a list; none taken");
        } else {
            for (const Json& e : *events) {
                AnimationEvent event;
                if (ParseEvent(e, out, where, event)) out.events.push_back(std::move(event));
            }
        }
    }
    // A stable sort keeps events with equal times in written order: 0.5, 0.2, 0.5 becomes 0.2, the
    // first 0.5, the second 0.5.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json, std::string_view source) {
    // With the last argument false, a syntax error gives a discarded value instead of an
    // exception.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Warn(source, "not a JSON object; no controller");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->source_ = std::string(source);
    if (const auto states = root.find("states"); states != root.end() && states->is_array()) {
        for (const Json& s : *states) {
            AnimationStateData state;
            if (!ParseState(s, source, state)) continue;
            // The check comes after ParseState, so an invalid entry does not reserve its name for
            // a later valid one.
            if (controller->FindState(state.name)) {
                Warn(source, "state \"" + state.name + "\" is written twice; the first is kept");
                continue;
            }
            controller->states_.push_back(std::move(state));
        }
    }
    // DefaultState indexes states_ without a check, so a controller must not leave here with an
    // empty list.
    if (controller->states_.empty()) {
        Warn(source, "has no valid state; no controller");
        return nullptr;
    }
    if (const auto def = root.find("defaultState"); def != root.end()) {
        const AnimationStateData* state = def->is_string() ? controller->FindState(def->get<std::string>()) : nullptr;
        if (state) {
            // The pointer's distance from the start of the vector is the index, so the second
            // state gives 1. No state is added after this point, so the index stays right.
            controller->defaultState_ = static_cast<std::size_t>(state - controller->states_.data());
        } else {
            Warn(source, "defaultState names no state; the first state plays first");
        }
    }
    if (const auto params = root.find("parameters"); params != root.end()) {
        if (!params->is_object()) {
            Warn(source, "parameters must be an object of names and numbers; none taken");
        } else {
            for (const auto& [name, value] : params->items()) {
                if (value.is_number() && std::isfinite(value.get<double>())) {
                    controller->parameters_[name] = value.get<float>();
                } else {
                    Warn(source, "parameter \"" + name + "\" needs a number; left out");
                }
            }
        }
    }
    return controller;
}

// Names match exactly, case included. The pointer leads into states_, so it is valid only as long
// as the controller lives.
const AnimationStateData* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace quillfen::engine
