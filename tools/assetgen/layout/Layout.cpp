/*
 * Builds a layout as a tree of nodes and turns it into the JSON text the engine loads. Setters
 * store a value in the node's JSON and return the same node for chaining, while node(), sprite()
 * and the like return the new child. A value that is wrong in itself throws at the call; keys are
 * checked against the timeline only in document(), so timeline() may come before or after them.
 * Asset names are noted as they are set, and references() gathers them from the whole tree.
 */
#include "layout/Layout.h"

#include <algorithm>
#include <set>

#include "pack/PackError.h"

namespace assetgen {

namespace {
nlohmann::ordered_json pair(double a, double b) {
    return nlohmann::ordered_json::array({a, b});
}

// Indented JSON with arrays of plain values (positions, sizes, colours) kept on one line, so a
// layout file reads like the tree it describes.
void write(const nlohmann::ordered_json& j, int depth, std::string& out) {
    // The depth is that of the closing bracket, and entries sit one tab deeper. The opening
    // bracket gets no indent because the caller has already written the start of its line.
    const std::string pad(static_cast<size_t>(depth + 1), '\t'), closePad(static_cast<size_t>(depth), '\t');
    // An empty object skips this branch and comes out as {} from the plain dump at the end.
    if (j.is_object() && !j.empty()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& [key, value] : j.items()) {
            // Dumping the key as a JSON string adds the quotes and escapes whatever needs it.
            out += pad + nlohmann::ordered_json(key).dump() + ": ";
            write(value, depth + 1, out);
            // Counting up inside the comparison puts a comma after each entry but the last, since
            // JSON allows no trailing comma.
            out += ++i < j.size() ? ",\n" : "\n";
        }
        out += closePad + "}";
    } else if (j.is_array() &&
               std::any_of(j.begin(), j.end(), [](const auto& e) { return e.is_structured(); })) {
        // One nested object or array is enough to spread the list over several lines, as happens
        // with "keys" and "children".
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out += pad;
            write(j[i], depth + 1, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += closePad + "]";
    } else if (j.is_array()) {
        out += "[";
        for (size_t i = 0; i < j.size(); ++i) out += (i ? ", " : "") + j[i].dump();
        out += "]";
    } else {
        out += j.dump();
    }
}

// Returns the value so that it can be checked within an assignment; `where` only serves the error
// message.
int checkedOpacity(int value, const std::string& where) {
    if (value < 0 || value > 255)
        throw PackError(where + ": opacity " + std::to_string(value) + " is outside 0..255");
    return value;
}
}  // namespace

// The frame is kept twice: as a number for sorting and range checks, and in the JSON for output.
Key::Key(int frame) : frame_(frame), json_{{"frame", frame}} {}
Key& Key::position(double x, double y) {
    // The comma operator makes the assignment first and then yields *this, which is what gets
    // returned. The other setters use the same form.
    return json_["position"] = pair(x, y), *this;
}
Key& Key::scale(double sx, double sy) {
    return json_["scale"] = pair(sx, sy), *this;
}
Key& Key::rotation(double degrees) {
    return json_["rotation"] = degrees, *this;
}
Key& Key::opacity(int value) {
    return json_["opacity"] = checkedOpacity(value, "a key frame"), *this;
}
Key& Key::visible(bool shown) {
    return json_["visible"] = shown, *this;
}
Key& Key::picture(std::string file) {
    // A key does not know its node, so the picture is recorded as a reference only when
    // LayoutNode::key() takes the key in.
    return json_["picture"] = std::move(file), *this;
}

LayoutNode::LayoutNode(std::string type, std::string name) : type_(std::move(type)), name_(std::move(name)) {
    // The JSON type keeps insertion order, so setting these first puts type and name at the head
    // of each node in the file.
    props_["type"] = type_;
    props_["name"] = name_;
}

LayoutNode::~LayoutNode() = default;

std::string LayoutNode::where() const {
    // Climbs to the root and puts each parent's name in front, which gives a path such as
    // root/deep/n.
    std::string path = name_;
    for (const LayoutNode* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return "layout \"" + file_ + "\", node " + path;
}

LayoutNode& LayoutNode::at(double x, double y) {
    return props_["position"] = pair(x, y), *this;
}
LayoutNode& LayoutNode::anchor(double x, double y) {
    return props_["anchor"] = pair(x, y), *this;
}
LayoutNode& LayoutNode::size(double w, double h) {
    if (w < 0 || h < 0) throw PackError(where() + ": negative size");
    return props_["size"] = pair(w, h), *this;
}
LayoutNode& LayoutNode::scale(double sx, double sy) {
    return props_["scale"] = pair(sx, sy), *this;
}
LayoutNode& LayoutNode::rotation(double degrees) {
    return props_["rotation"] = degrees, *this;
}
LayoutNode& LayoutNode::opacity(int value) {
    return props_["opacity"] = checkedOpacity(value, where()), *this;
}
LayoutNode& LayoutNode::visible(bool shown) {
    return props_["visible"] = shown, *this;
}
LayoutNode& LayoutNode::color(int r, int g, int b) {
    return props_["color"] = {r, g, b}, *this;
}
LayoutNode& LayoutNode::z(int order) {
    return props_["z"] = order, *this;
}
LayoutNode& LayoutNode::tag(int value) {
    return props_["tag"] = value, *this;
}
LayoutNode& LayoutNode::flip(bool x, bool y) {
    return props_["flip"] = {x, y}, *this;
}
LayoutNode& LayoutNode::font(std::string file) {
    // The name is copied into the references before the next line moves it away; the other order
    // would record a moved-from string. The sprite, progress bar and particle methods depend on
    // the same order.
    references_.push_back(file);
    return props_["font"] = std::move(file), *this;
}
LayoutNode& LayoutNode::fontSize(double size) {
    return props_["fontSize"] = size, *this;
}
LayoutNode& LayoutNode::textColor(int r, int g, int b, int a) {
    return props_["textColor"] = {r, g, b, a}, *this;
}
LayoutNode& LayoutNode::percent(double value) {
    return props_["percent"] = value, *this;
}

LayoutNode& LayoutNode::key(const Key& key) {
    if (key.frame() < 0)
        throw PackError(where() + ": key frame " + std::to_string(key.frame()) + " is negative");
    // Finds the first key at or after the new frame. Inserting there keeps keys_ in rising order,
    // so adding 30 and then 0 stores 0, 30.
    auto later =
        std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) { return k.frame() >= key.frame(); });
    // Only the key found can share the frame, because all those before it are earlier.
    if (later != keys_.end() && later->frame() == key.frame())
        throw PackError(where() + ": two keys at frame " + std::to_string(key.frame()));
    // Done after the checks, so a refused key leaves no reference behind.
    if (key.json().contains("picture")) references_.push_back(key.json()["picture"].get<std::string>());
    keys_.insert(later, key);
    return *this;
}

LayoutNode& LayoutNode::add(std::string type, std::string name) {
    // Each child is allocated on its own, so references handed to callers and the parent_ pointers
    // stay good when the vector grows.
    children_.push_back(std::make_unique<LayoutNode>(std::move(type), std::move(name)));
    LayoutNode& child = *children_.back();
    child.parent_ = this;
    // The file name is copied when the child is made, so a parent must have its own before it gets
    // children.
    child.file_ = file_;
    return child;
}

LayoutNode& LayoutNode::node(std::string name) {
    return add("node", std::move(name));
}

LayoutNode& LayoutNode::sprite(std::string name, std::string picture) {
    LayoutNode& s = add("sprite", std::move(name));
    s.references_.push_back(picture);
    s.props_["picture"] = std::move(picture);
    return s;
}

LayoutNode& LayoutNode::label(std::string name, std::string text) {
    LayoutNode& l = add("label", std::move(name));
    l.props_["text"] = std::move(text);
    return l;
}

LayoutNode& LayoutNode::layerColor(std::string name, int r, int g, int b, double w, double h) {
    return add("layerColor", std::move(name)).color(r, g, b).size(w, h);
}

LayoutNode& LayoutNode::progressBar(std::string name, std::string picture) {
    LayoutNode& p = add("progressBar", std::move(name));
    p.references_.push_back(picture);
    p.props_["picture"] = std::move(picture);
    return p;
}

LayoutNode& LayoutNode::particle(std::string name, std::string file) {
    LayoutNode& p = add("particle", std::move(name));
    p.references_.push_back(file);
    p.props_["particle"] = std::move(file);
    return p;
}

LayoutNode& LayoutNode::child(const std::string& name) {
    // Searches direct children from the newest back, so of two with the same name the one added
    // last is returned.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->name_ == name) return **it;
    throw PackError(where() + ": no child named \"" + name + "\"");
}

nlohmann::ordered_json LayoutNode::toJson(int frames) const {
    // Works on a copy, so the node is unchanged and document() can be called again. Keys and
    // children follow the plain properties.
    nlohmann::ordered_json json = props_;
    if (!keys_.empty()) {
        // A frame count of 0 means that timeline() was never called, since it refuses anything
        // below 1.
        if (frames <= 0) throw PackError(where() + ": has key frames but the layout has no timeline");
        // The keys are sorted, so checking the last one covers them all. A key on the final frame
        // is allowed: with 20 frames, 20 passes and 21 throws.
        if (keys_.back().frame() > frames)
            throw PackError(where() + ": key frame " + std::to_string(keys_.back().frame()) +
                            " is after the timeline's end (" + std::to_string(frames) + ")");
        auto& keys = json["keys"] = nlohmann::ordered_json::array();
        for (const Key& k : keys_) keys.push_back(k.json());
    }
    if (!children_.empty()) {
        auto& children = json["children"] = nlohmann::ordered_json::array();
        for (const auto& c : children_) children.push_back(c->toJson(frames));
    }
    return json;
}

void LayoutNode::collectReferences(std::vector<std::string>& out) const {
    // Own names come first, then each child's subtree; repeats are left in for references() to
    // remove.
    out.insert(out.end(), references_.begin(), references_.end());
    for (const auto& c : children_) c->collectReferences(out);
}

Layout::Layout(std::string fileName) : LayoutNode("node", "root"), fileName_(std::move(fileName)) {
    // Has to come before size() and before any child is added, so that error messages and children
    // carry the file name.
    setFile(fileName_);
    // The root starts at the design size; a later size() call replaces it.
    size(kDesignWidth, kDesignHeight);
}

Layout& Layout::timeline(int frames) {
    if (frames <= 0) throw PackError("layout \"" + fileName_ + "\": a timeline needs at least one frame");
    frames_ = frames;
    return *this;
}

std::string Layout::document() const {
    nlohmann::ordered_json file;
    file["format"] = "velk-layout";
    file["version"] = 1;
    file["designSize"] = {kDesignWidth, kDesignHeight};
    // The inner pair starts with a string, so this becomes an object, {"frames": 60} for 60
    // frames, whereas the two numbers above become an array. Without a timeline the entry is left
    // out.
    if (frames_ > 0) file["timeline"] = {{"frames", frames_}};
    // The checks on keys run here, before any text is produced, so a PackError leaves no
    // half-written document.
    file["root"] = toJson(frames_);
    std::string out;
    write(file, 0, out);
    return out + "\n";
}

std::vector<std::string> Layout::references() const {
    std::vector<std::string> all;
    collectReferences(all);
    // The set drops repeats and sorts the names, so the result does not depend on the order in
    // which nodes were added.
    std::set<std::string> unique(all.begin(), all.end());
    return {unique.begin(), unique.end()};
}

}  // namespace assetgen
