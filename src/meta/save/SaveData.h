// The base of every saved file: the version it was written with and the rules
// of its type (the current version, the conversions of older texts, whether a
// record of another version is thrown away). The save file manager stamps and
// checks the version; each record type answers for its own rules.
//
// A record lists its saved fields once, in `Fields`, for writing and reading
// alike (base fields first), so the two never drift apart.
#pragma once

#include <cstdint>
#include <string>

namespace quillfen {

class SaveData {
public:
    virtual ~SaveData() = default;

    std::int32_t dataVersion = 0;

    virtual std::int32_t CurVersion() const = 0;
    // Called on a fresh record before the save text is read; may rewrite the text.
    virtual bool HandleOldVersionData(std::string& /*text*/) { return false; }
    // Called on the record just read, before its version is checked.
    virtual bool HandleOldVersionData() { return false; }
    virtual bool DeleteWhileVersionNotCorrect() const = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("dataVersion", self.dataVersion);
    }

    bool operator==(const SaveData&) const = default;

protected:
    SaveData() = default;
    SaveData(const SaveData&) = default;
    SaveData& operator=(const SaveData&) = default;
};

}  // namespace quillfen
