#include "meta/cloud/CloudData.h"

#include <ctime>
#include <nlohmann/json.hpp>

namespace quillfen {

std::int64_t CloudData::ToSaveTime(DateTime utc) {
    return std::int64_t((std::uint64_t(utc.Ticks()) & TicksMask) | LocalKind);
}

DateTime CloudData::SaveTimeUtc() const {
    return DateTime::FromTicks(std::int64_t(std::uint64_t(saveTime) & TicksMask));
}

DateTime CloudData::lastSaveTime(std::int64_t offsetSeconds) const {
    return DateTime::FromTicks(SaveTimeUtc().Ticks() + offsetSeconds * DateTime::TicksPerSecond);
}

DateTime CloudData::lastSaveTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return lastSaveTime(local.tm_gmtoff);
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
    try {
        const nlohmann::json json = nlohmann::json::parse(bytes);
        if (!json.is_object()) throw std::runtime_error("not a JSON object");
        CloudData out;
        if (json.contains("saveTime")) out.saveTime = json.at("saveTime").get<std::int64_t>();
        if (json.contains("saveName")) out.saveName = json.at("saveName").get<std::string>();
        if (json.contains("deviceName")) out.deviceName = json.at("deviceName").get<std::string>();
        if (json.contains("data")) out.data = json.at("data").get<std::string>();
        return out;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace quillfen
