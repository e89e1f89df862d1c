// The content of the cloud saved game: when and on which device the player
// record was saved, and its save text. Written as compact JSON in UTF-8 with
// the keys saveTime, saveName, deviceName, data in that order. saveTime is the
// platform's 64-bit local date form: universal ticks in bits 0-61 and the kind
// "local" (2) in bits 62-63. The cloud save service writes it; the cloud save
// screen reads it back through CloudSaveService::ParseCloudData.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/DateTime.h"

namespace quillfen {

class CloudData {
public:
    static constexpr std::uint64_t TicksMask = (std::uint64_t(1) << 62) - 1;
    static constexpr std::uint64_t LocalKind = std::uint64_t(2) << 62;

    std::int64_t saveTime = 0;
    std::string saveName;
    std::string deviceName;
    std::string data;

    // The 64-bit local form of a universal time.
    static std::int64_t ToSaveTime(DateTime utc);
    // The universal time of the save.
    DateTime SaveTimeUtc() const;
    // The save's moment in a zone `offsetSeconds` east of universal time.
    DateTime lastSaveTime(std::int64_t offsetSeconds) const;
    // The same in this device's zone (the wall clock's), with the offset of that moment.
    DateTime lastSaveTime() const;

    std::string ToBytes() const;
    // None when the bytes are not such a record (keys matched by name, missing keys keep defaults).
    static std::optional<CloudData> FromBytes(const std::string& bytes, std::string* error = nullptr);
};

}  // namespace quillfen
