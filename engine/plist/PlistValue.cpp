#include "plist/PlistValue.h"

#include "plist/NumberText.h"

namespace eng {
PlistValue PlistValue::string(std::string text) {
    PlistValue v;
    v.type_ = Type::String;
    v.text_ = std::move(text);
    return v;
}

PlistValue PlistValue::real(double value) {
    PlistValue v;
    v.type_ = Type::Real;
    v.number_ = value;
    return v;
}

PlistValue PlistValue::integer(int64_t value) {
    PlistValue v;
    v.type_ = Type::Integer;
    // Held as a double, so whole numbers are exact only up to 2^53 in size.
    v.number_ = static_cast<double>(value);
    return v;
}

PlistValue PlistValue::boolean(bool value) {
    PlistValue v;
    v.type_ = Type::Boolean;
    v.number_ = value ? 1 : 0;
    return v;
}

PlistValue PlistValue::date(std::string text) {
    PlistValue v = string(std::move(text));
    v.type_ = Type::Date;
    return v;
}

PlistValue PlistValue::data(std::string base64) {
    PlistValue v = string(std::move(base64));
    v.type_ = Type::Data;
    return v;
}

PlistValue PlistValue::array() {
    PlistValue v;
    v.type_ = Type::Array;
    return v;
}

PlistValue PlistValue::dict() {
    PlistValue v;
    v.type_ = Type::Dict;
    return v;
}

double PlistValue::asNumber(double fallback) const {
    switch (type_) {
        case Type::Real:
        case Type::Integer:
        case Type::Boolean:
            return number_;
        case Type::String:
            return parseNumber(text_).value_or(fallback);
        default:
            return fallback;
    }
}

const std::string& PlistValue::asString() const {
    static const std::string kEmpty;
    return (type_ == Type::String || type_ == Type::Date || type_ == Type::Data) ? text_ : kEmpty;
}

size_t PlistValue::size() const {
    return entries_.size();
}

const PlistValue& PlistValue::at(size_t index) const {
    // Shared and static so that a reference can be returned for a bad index; its type is None, so
    // at(9).asNumber(1) on a short array gives 1.
    static const PlistValue kNone;
    return index < entries_.size() ? entries_[index].value : kNone;
}

// Searches linearly. The pointer leads into entries_, so adding a key may invalidate it.
const PlistValue* PlistValue::find(std::string_view key) const {
    if (type_ != Type::Dict) return nullptr;
    for (auto& e : entries_)
        if (e.key == key) return &e.value;
    return nullptr;
}

double PlistValue::number(std::string_view key, double fallback) const {
    const PlistValue* v = find(key);
    return v ? v->asNumber(fallback) : fallback;
}

std::string PlistValue::text(std::string_view key, std::string fallback) const {
    const PlistValue* v = find(key);
    // An empty string counts as absent here, and so does a number, whose asString() is empty.
    return v && !v->asString().empty() ? v->asString() : fallback;
}

void PlistValue::append(PlistValue value) {
    // On anything but an array the value is dropped silently.
    if (type_ == Type::Array) entries_.push_back({{}, std::move(value)});
}

void PlistValue::set(std::string key, PlistValue value) {
    if (type_ != Type::Dict) return;
    for (auto& e : entries_)
        if (e.key == key) {
            // A replaced value keeps the key's first position: setting a, b, then a again leaves
            // the order a, b.
            e.value = std::move(value);
            return;
        }
    entries_.push_back({std::move(key), std::move(value)});
}

}  // namespace eng
