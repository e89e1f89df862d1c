#include "meta/cloud/CloudData.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <nlohmann/json.hpp>

#include "core/WallClock.h"

namespace quillfen {

std::int64_t CloudData::ToSaveTime(DateTime utc) {
    return std::int64_t((std::uint64_t(utc.Ticks()) & TicksMask) | LocalKind);
}

DateTime CloudData::SaveTimeUtc() const {
    return DateTime::FromTicks(std::int64_t(std::uint64_t(saveTime) & TicksMask));
}

DateTime CloudData::lastSaveTime(std::int64_t offsetSeconds) const {
    // A zone is less than a day from universal time; a larger offset is held there, so the sum cannot overflow.
    constexpr std::int64_t day = 86'400;
    const std::int64_t offset = std::clamp(offsetSeconds, -day, day);
    return DateTime::FromTicks(SaveTimeUtc().Ticks() + offset * DateTime::TicksPerSecond);
}

DateTime CloudData::lastSaveTime() const {
    // The zone's offset at the save's own moment: a save from before a change of summer time shows the hour
    // it was made at.
    return WallClock::Current().ToLocal(SaveTimeUtc());
}

std::string CloudData::ToBytes() const {
    nlohmann::ordered_json json;
    json["saveTime"] = saveTime;
    json["saveName"] = saveName;
    json["deviceName"] = deviceName;
    json["data"] = data;
    // A save text that is not UTF-8 never reaches here (the codec checks it); replace rather than throw anyway.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<CloudData> CloudData::FromBytes(const std::string& bytes, std::string* error) {
    auto refuse = [error](const std::string& why) -> std::optional<CloudData> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The record comes from outside: every field must be of its own type and range, or the record is refused.
    const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded()) return refuse("not JSON");
    if (!json.is_object()) return refuse("not a JSON object");
    CloudData out;
    if (const auto it = json.find("saveTime"); it != json.end()) {
        // A whole number that fits 64 bits; a fraction or a float (1.5, 1e19) is no date.
        if (it->is_number_unsigned()) {
            if (it->get<std::uint64_t>() > std::uint64_t(INT64_MAX)) return refuse("saveTime is out of range");
        } else if (!it->is_number_integer()) {
            return refuse("saveTime is not a whole number");
        }
        out.saveTime = it->get<std::int64_t>();
    }
    for (auto [key, field] : {std::pair{"saveName", &out.saveName}, std::pair{"deviceName", &out.deviceName},
                              std::pair{"data", &out.data}}) {
        const auto it = json.find(key);
        if (it == json.end()) continue;
        if (!it->is_string()) return refuse(std::string(key) + " is not a string");
        *field = it->get<std::string>();
    }
    return out;
}

}  // namespace quillfen
