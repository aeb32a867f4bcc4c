// One value of a property list (the XML format editors write for particle emitters and other
// settings): a string, a number, a boolean, a date or data kept as text, an array or a dictionary.
// Dictionaries keep their keys in file order. Readers ask for what they expect and get a
// fallback when the value is absent or of another kind, so one odd entry never stops a reader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { None, String, Real, Integer, Boolean, Date, Data, Array, Dict };
    struct Entry;

    PlistValue() = default;
    static PlistValue string(std::string text);
    static PlistValue real(double value);
    static PlistValue integer(int64_t value);
    static PlistValue boolean(bool value);
    // Dates and base64 data stay as the text of the file.
    static PlistValue date(std::string text);
    static PlistValue data(std::string base64);
    static PlistValue array();
    static PlistValue dict();

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Reals, integers and booleans; a string that holds a number reads as that number
    // (some editors write numbers as strings). Anything else gives the fallback.
    double asNumber(double fallback = 0) const;
    // Text of strings, dates and data; empty for other kinds.
    const std::string& asString() const;

    // Array elements or dictionary entries, in file order.
    size_t size() const;
    const std::vector<Entry>& entries() const { return entries_; }
    const PlistValue& at(size_t index) const;
    // Dictionary lookup by exact key; null when absent or when this is not a dictionary.
    const PlistValue* find(std::string_view key) const;
    double number(std::string_view key, double fallback = 0) const;
    std::string text(std::string_view key, std::string fallback = {}) const;

    // Appends to an array (the key is ignored) or sets a dictionary key, replacing an earlier one.
    void append(PlistValue value);
    void set(std::string key, PlistValue value);

private:
    Type type_ = Type::None;
    std::string text_;
    double number_ = 0;
    std::vector<Entry> entries_;
};

struct PlistValue::Entry {
    std::string key;  // empty for array elements
    PlistValue value;
};

}  // namespace eng
