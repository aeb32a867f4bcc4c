#include "plist/PlistReader.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "core/Diagnostics.h"
#include "files/FileUtils.h"
#include "plist/NumberText.h"

namespace eng {
namespace {

// Deeper nesting than this is no editor's output; refusing it keeps a hostile file from
// exhausting the stack.
constexpr int kMaxDepth = 200;

class Converter {
public:
    explicit Converter(std::string_view xml) : xml_(xml) {}

    std::string where(ptrdiff_t offset) const {
        size_t end = offset < 0 ? 0 : std::min(static_cast<size_t>(offset), xml_.size());
        int line = 1, column = 1;
        for (size_t i = 0; i < end; ++i) {
            if (xml_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    // Returns false in every case, so a caller can report and leave in one statement. An error
    // already held is not replaced.
    bool fail(const pugi::xml_node& at, const std::string& what) {
        if (error_.empty()) error_ = where(at.offset_debug()) + ": " + what;
        return false;
    }

    bool number(const pugi::xml_node& node, double& out) {
        std::string text = node.child_value();
        auto value = parseNumber(text);
        if (!value || !std::isfinite(*value))
            return fail(node, "<" + std::string(node.name()) + "> holds '" + text + "', not a number");
        out = *value;
        return true;
    }

    // Fills `out` from one element; depth grows by one for each array or dictionary entered. On
    // failure `out` may hold a half-built container, so it is only usable when this returns true.
    bool convert(const pugi::xml_node& node, PlistValue& out, int depth) {
        if (depth > kMaxDepth)
            return fail(node, "nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        std::string_view name = node.name();
        double d = 0;
        if (name == "dict") return convertDict(node, out, depth);
        if (name == "array") {
            out = PlistValue::array();
            for (auto child : node.children()) {
                // Text and other nodes between the elements are skipped, not treated as errors.
                if (child.type() != pugi::node_element) continue;
                PlistValue item;
                if (!convert(child, item, depth + 1)) return false;
                out.append(std::move(item));
            }
            return true;
        }
        if (name == "string") {
            out = PlistValue::string(node.child_value());
            return true;
        }
        if (name == "real") {
            if (!number(node, d)) return false;
            out = PlistValue::real(d);
            return true;
        }
        if (name == "integer") {
            // Some writers put a fraction in an <integer>; keep the value rather than refuse it. So
            // too for a whole number past 64 bits, which no integer could hold.
            if (!number(node, d)) return false;
            constexpr double kPast64Bits = 9223372036854775808.0;  // 2^63
            // The range is tested before the cast, since casting a double outside int64_t is
            // undefined. -2^63 fits and is allowed, 2^63 does not and is excluded. So "3.0"
            // becomes the integer 3 and "2.5" stays a real.
            const bool whole = d == std::trunc(d) && d >= -kPast64Bits && d < kPast64Bits;
            out = whole ? PlistValue::integer(static_cast<int64_t>(d)) : PlistValue::real(d);
            return true;
        }
        if (name == "true" || name == "false") {
            out = PlistValue::boolean(name == "true");
            return true;
        }
        if (name == "date") {
            out = PlistValue::date(node.child_value());
            return true;
        }
        if (name == "data") {
            out = PlistValue::data(node.child_value());
            return true;
        }
        return fail(node, "unknown element <" + std::string(name) + ">");
    }

    // `key` doubles as the state of the walk: empty means a <key> must come next, set means its
    // value must. A key that appears twice keeps the later value, as set() replaces.
    bool convertDict(const pugi::xml_node& node, PlistValue& out, int depth) {
        out = PlistValue::dict();
        pugi::xml_node key;
        for (auto child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            if (!key) {
                if (std::string_view(child.name()) != "key")
                    return fail(child,
                                "<" + std::string(child.name()) + "> in a <dict> where a <key> belongs");
                key = child;
                continue;
            }
            // For <key>a</key><key>b</key> the error names and locates a, the key left without a
            // value.
            if (std::string_view(child.name()) == "key")
                return fail(key, "key '" + std::string(key.child_value()) + "' has no value");
            PlistValue value;
            if (!convert(child, value, depth + 1)) return false;
            out.set(key.child_value(), std::move(value));
            key = {};
        }
        // Catches a last key with nothing after it, which the loop cannot see.
        if (key) return fail(key, "key '" + std::string(key.child_value()) + "' has no value");
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // A view only: the text must outlive the Converter, as where() counts lines in it.
    std::string_view xml_;
    std::string error_;
};

}  // namespace

std::optional<PlistValue> PlistReader::parse(std::string_view xml, std::string* error) {
    // Returning nullopt from here lets each failure below be a single return, whether or not the
    // caller wants the text.
    auto setError = [error](std::string text) {
        if (error) *error = std::move(text);
        return std::nullopt;
    };
    Converter converter(xml);
    pugi::xml_document doc;
    // load_buffer parses a copy of its own, so `xml` stays unchanged for turning offsets into
    // lines.
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return setError(converter.where(parsed.offset) + ": " + parsed.description());

    pugi::xml_node root = doc.document_element();  // a parsed document always has one
    // The <plist> wrapper is what editors write; a bare value at the top is read the same way.
    pugi::xml_node top = root;
    if (std::string_view(root.name()) == "plist") {
        // Takes the first element inside <plist>; later siblings are ignored.
        top = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
        if (!top) return setError(converter.where(root.offset_debug()) + ": <plist> holds no value");
    }
    PlistValue value;
    if (!converter.convert(top, value, 0)) return setError(converter.error());
    return value;
}

std::optional<PlistValue> PlistReader::load(std::string_view name) {
    auto bytes = FileUtils::instance().readFile(name, kMaxFileBytes);
    if (!bytes) return std::nullopt;  // readFile has reported the missing or oversized file
    std::string error;
    auto value = parse(*bytes, &error);
    if (!value) reportProblem(ProblemKind::BrokenFile, std::string(name) + ": " + error);
    return value;
}

}  // namespace eng
