// Reads the fields of one save record from the child elements of its element,
// matching them by name: an absent element leaves the field as the record's
// constructor set it, unknown elements are skipped, an absent list becomes an
// empty list and an absent array stays null. The text is outside input: a value
// that does not parse, an unknown enumeration name or a list past MaxItems
// throws SaveFileError, so the caller gets a clear error and no half record.
// Made by the save file codec per record; the records' Fields templates call it.
#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "meta/save/SaveFileError.h"
#include "meta/save/SaveXmlText.h"

namespace quillfen {

class SaveXmlReader {
public:
    // No record of the game holds more; a hostile file must not make us allocate without bound.
    static constexpr std::size_t MaxItems = 100000;

    explicit SaveXmlReader(pugi::xml_node element) : element_(element) {}

    void Value(const char* name, std::int32_t& value) { Parse(name, value, SaveXmlText::ToInt32); }
    void Value(const char* name, std::int64_t& value) { Parse(name, value, SaveXmlText::ToInt64); }
    void Value(const char* name, float& value) { Parse(name, value, SaveXmlText::ToFloat); }
    void Value(const char* name, bool& value) { Parse(name, value, SaveXmlText::ToBool); }
    void Value(const char* name, std::optional<std::string>& value) {
        if (const pugi::xml_node child = element_.child(name)) value = ReadText(name, child);
    }
    void Value(const char* name, std::string& value) {
        if (const pugi::xml_node child = element_.child(name)) value = ReadText(name, child);
    }

    template <class E>
    void Enum(const char* name, E& value, std::span<const std::string_view> names) {
        const pugi::xml_node child = element_.child(name);
        if (!child) return;
        const std::string_view text = child.text().get();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == text) {
                value = static_cast<E>(static_cast<std::underlying_type_t<E>>(i));
                return;
            }
        }
        Fail(name, "unknown value name");
    }

    template <class Item>
    void List(const char* name, std::optional<std::vector<Item>>& items) {
        ReadItems(name, items);
        if (!items) items.emplace();
    }
    // A list that is never null: absent, it is empty.
    template <class Item>
    void List(const char* name, std::vector<Item>& items) {
        std::optional<std::vector<Item>> read;
        ReadItems(name, read);
        items = read ? std::move(*read) : std::vector<Item>{};
    }
    template <class Item>
    void Array(const char* name, std::optional<std::vector<Item>>& items) {
        ReadItems(name, items);
    }

    // A record that reads its own children; absent, it keeps its constructor's values.
    template <class Record>
    void Nested(const char* name, Record& record) {
        if (const pugi::xml_node child = element_.child(name)) record.ReadXml(child);
    }

private:
    [[noreturn]] static void Fail(const char* name, const char* why) {
        throw SaveFileError(SaveFileError::Kind::Format, std::string("element ") + name + ": " + why);
    }

    template <class T, class Parser>
    void Parse(const char* name, T& value, Parser parser) {
        const pugi::xml_node child = element_.child(name);
        if (!child) return;
        const std::optional<T> parsed = parser(child.text().get());
        if (!parsed) Fail(name, "not a valid value");
        value = *parsed;
    }

    template <class Item>
    void ReadItems(const char* name, std::optional<std::vector<Item>>& items) {
        const pugi::xml_node list = element_.child(name);
        if (!list) return;
        if (!items) items.emplace();
        const char* itemName = ItemName(static_cast<Item*>(nullptr));
        for (const pugi::xml_node child : list.children(itemName)) {
            if (items->size() >= MaxItems) Fail(name, "too many items");
            items->push_back(ReadItem(child, static_cast<Item*>(nullptr)));
        }
    }

    static const char* ItemName(std::int32_t*) { return "int"; }
    static const char* ItemName(std::string*) { return "string"; }
    template <class Record>
    static const char* ItemName(Record*) {
        return Record::ClassName.data();
    }

    static std::int32_t ReadItem(pugi::xml_node child, std::int32_t*) {
        const std::optional<std::int32_t> parsed = SaveXmlText::ToInt32(child.text().get());
        if (!parsed) Fail("int", "not a valid value");
        return *parsed;
    }
    static std::string ReadItem(pugi::xml_node child, std::string*) { return ReadText("string", child); }

    // An escaped character the writer refuses (such as "&#1;") would load and then fail every later save,
    // so nothing after loading it would reach disk: such characters are dropped here, with a warning.
    static std::string ReadText(const char* name, pugi::xml_node child) {
        const std::string_view text = child.text().get();
        if (SaveXmlText::IsWritable(text)) return std::string(text);
        engine::Log::Warning("SaveFileManager", std::string("the value of ") + name +
                                                    " held characters a save cannot keep; they were dropped");
        return SaveXmlText::Writable(text);
    }
    template <class Record>
    static Record ReadItem(pugi::xml_node child, Record*) {
        Record record{};
        SaveXmlReader reader(child);
        Record::Fields(record, reader);
        return record;
    }

    pugi::xml_node element_;
};

}  // namespace quillfen
