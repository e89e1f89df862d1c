#include "run/modes/ExploreData.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ModeSave";

template <class T>
bool ReadNumber(const pugi::xml_node& node, T& out) {
    const std::string_view text = node.text().get();
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}
}  // namespace

void ExploreData::WriteXml(pugi::xml_node element) const {
    ModeSaveData::WriteXml(element);
    element.append_child("chapter").text().set(chapter.c_str());
    element.append_child("MapUID").text().set(static_cast<long long>(MapUID));
    element.append_child("curNode").text().set(curNode);
    pugi::xml_node nodes = element.append_child("exploredNodes");
    for (std::int32_t index : exploredNodes) nodes.append_child("int").text().set(index);
    element.append_child("income").text().set(income);
    element.append_child("interest").text().set(interest);
}

bool ExploreData::ReadXml(const pugi::xml_node& element) {
    if (!ModeSaveData::ReadXml(element)) return false;
    chapter = element.child("chapter").text().get();
    // Without its map's identifier, its place or its path the run cannot go on where it was left.
    if (!ReadNumber(element.child("MapUID"), MapUID) || !ReadNumber(element.child("curNode"), curNode)) {
        engine::Log::Warning(Channel, "The saved explore run has no usable map or node");
        return false;
    }
    exploredNodes.clear();
    for (pugi::xml_node node : element.child("exploredNodes").children("int")) {
        std::int32_t index = 0;
        if (!ReadNumber(node, index)) {
            engine::Log::Warning(Channel, "The saved explore path holds a bad node");
            return false;
        }
        exploredNodes.push_back(index);
    }
    std::int32_t value = 0;
    income = ReadNumber(element.child("income"), value) ? std::max(value, 0) : 0;
    value = 0;
    interest = ReadNumber(element.child("interest"), value) ? std::max(value, 0) : 0;
    return true;
}

}  // namespace quillfen
