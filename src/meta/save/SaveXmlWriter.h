// Writes the fields of one save record as child elements of its element, in
// the order the record's Fields lists them: one element per field, a null
// field left out, list items named after their item class ("int", "string" or
// the record's ClassName). Made by the save file codec per record; the records'
// Fields templates call it. Throws SaveFileError when a string could not be
// read back, so a bad value never replaces a good file.
#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "meta/save/SaveFileError.h"
#include "meta/save/SaveXmlText.h"

namespace quillfen {

class SaveXmlWriter {
public:
    explicit SaveXmlWriter(pugi::xml_node element) : element_(element) {}

    void Value(const char* name, std::int32_t value) { Text(name, SaveXmlText::FromInt(value)); }
    void Value(const char* name, std::int64_t value) { Text(name, SaveXmlText::FromInt(value)); }
    void Value(const char* name, float value) { Text(name, SaveXmlText::FromFloat(value)); }
    void Value(const char* name, bool value) { Text(name, SaveXmlText::FromBool(value)); }
    void Value(const char* name, const std::optional<std::string>& value) {
        if (value) Text(name, *value);
    }
    // A string that is never null (an empty one is still written).
    void Value(const char* name, const std::string& value) { Text(name, value); }

    // An enumeration by the name of its value; names[i] is the name of value i.
    template <class E>
    void Enum(const char* name, E value, std::span<const std::string_view> names) {
        const auto index = static_cast<std::size_t>(static_cast<std::underlying_type_t<E>>(value));
        if (index >= names.size())
            throw SaveFileError(SaveFileError::Kind::Format, std::string("no name for the value of ") + name);
        Text(name, std::string(names[index]));
    }

    template <class Item>
    void List(const char* name, const std::optional<std::vector<Item>>& items) {
        if (!items) return;
        pugi::xml_node list = element_.append_child(name);
        for (const Item& item : *items) WriteItem(list, item);
    }
    // A list that is never null (an empty one is still written).
    template <class Item>
    void List(const char* name, const std::vector<Item>& items) {
        pugi::xml_node list = element_.append_child(name);
        for (const Item& item : items) WriteItem(list, item);
    }
    // Arrays are written like lists; they differ only on reading.
    template <class Item>
    void Array(const char* name, const std::optional<std::vector<Item>>& items) {
        List(name, items);
    }

    // A record that writes its own children (the run state of a mode save).
    template <class Record>
    void Nested(const char* name, const Record& record) {
        record.WriteXml(element_.append_child(name));
    }

private:
    void Text(const char* name, const std::string& text) {
        if (!SaveXmlText::IsWritable(text))
            throw SaveFileError(SaveFileError::Kind::Format, std::string("the value of ") + name + " cannot be saved");
        element_.append_child(name).text().set(text.c_str());
    }
    static void WriteItem(pugi::xml_node list, std::int32_t item) { SaveXmlWriter(list).Value("int", item); }
    static void WriteItem(pugi::xml_node list, const std::string& item) { SaveXmlWriter(list).Text("string", item); }
    template <class Record>
    static void WriteItem(pugi::xml_node list, const Record& item) {
        SaveXmlWriter writer(list.append_child(Record::ClassName.data()));
        Record::Fields(item, writer);
    }

    pugi::xml_node element_;
};

}  // namespace quillfen
