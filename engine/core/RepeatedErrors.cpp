/*
 * Keeps one entry per failing key; a new message, Clear and destruction all finish an entry
 * through End, which writes its count.
 */
#include "engine/core/RepeatedErrors.h"

#include "engine/core/Log.h"

namespace quillfen::engine {

RepeatedErrors::~RepeatedErrors() {
    for (const auto& [key, entry] : entries_) End(entry);
}

void RepeatedErrors::Report(const std::string& key, const std::string& message) {
    const auto found = entries_.find(key);
    if (found != entries_.end() && found->second.message == message) {
        ++found->second.repeats;
        return;
    }
    // The old count must be logged before the entry is overwritten below.
    if (found != entries_.end()) End(found->second);
    Log::Error(channel_, message);
    // The first report is not a repeat: three equal reports leave repeats at 2.
    entries_[key] = Entry{message, 0};
}

void RepeatedErrors::Clear(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return;
    End(found->second);
    entries_.erase(found);
}

void RepeatedErrors::End(const Entry& entry) const {
    if (entry.repeats == 0) return;
    Log::Warning(channel_, "the error \"" + entry.message + "\" came " + std::to_string(entry.repeats) +
                                       " more time" + (entry.repeats == 1 ? "" : "s"));
}

}  // namespace quillfen::engine
