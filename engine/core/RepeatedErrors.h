// A log of errors that come back every frame (a save retried while its file is
// held, a save folder that cannot be made): an error is logged the first time,
// its repeats are only counted, and the count is logged once the error ends (it
// clears, another message takes its place, or the log goes). Keyed by what
// fails (a file, a folder), so two failing files are both told. The save file
// manager and the settings store each own one.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quillfen::engine {

class RepeatedErrors {
public:
    explicit RepeatedErrors(std::string_view channel) : channel_(channel) {}
    ~RepeatedErrors();
    RepeatedErrors(const RepeatedErrors&) = delete;
    RepeatedErrors& operator=(const RepeatedErrors&) = delete;

    // Logs the message as an error unless it is what `key` reported last; counts it then.
    void Report(const std::string& key, const std::string& message);
    // The error of `key` is over: logs how often it came back, when it did.
    void Clear(const std::string& key);

private:
    struct Entry {
        std::string message;
        long repeats = 0;
    };
    void End(const Entry& entry) const;

    std::string channel_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace quillfen::engine
