// The layout builder: readable C++ that writes the engine's layout files (JSON, design size
// 680 x 1024, y up, origin bottom-left). A Layout is the root node of one file; child makers
// (node, sprite, label, ...) add a child and return it, and setters return the node they set,
// so a tree reads top-down:
//
//     Layout home("kaichang.csb");
//     home.sprite("title", "kaichang/title.png").at(340, 820);
//     auto& cat = home.node("Cat").at(340, 420);
//     cat.sprite("mao", "cat/body1.png").z(1);
//
// Only what is set is written; the loader's defaults stand for the rest. Every picture,
// particle file and font a layout names is listed by references(), so the pack can prove that
// each one exists. Out-of-range values (an opacity of 300, a key after the timeline's end)
// are PackErrors naming the file and the node.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace assetgen {

// One key frame of a node in the layout's timeline.
class Key {
public:
    explicit Key(int frame);
    Key& position(double x, double y);
    Key& scale(double s) { return scale(s, s); }
    Key& scale(double sx, double sy);
    Key& rotation(double degrees);
    Key& opacity(int value);
    Key& visible(bool shown);
    Key& picture(std::string file);

    int frame() const { return frame_; }
    const nlohmann::ordered_json& json() const { return json_; }

private:
    int frame_;
    nlohmann::ordered_json json_;
};

class LayoutNode {
public:
    LayoutNode(std::string type, std::string name);
    virtual ~LayoutNode();
    LayoutNode(const LayoutNode&) = delete;
    LayoutNode& operator=(const LayoutNode&) = delete;

    LayoutNode& at(double x, double y);
    LayoutNode& anchor(double x, double y);
    LayoutNode& size(double w, double h);
    LayoutNode& scale(double s) { return scale(s, s); }
    LayoutNode& scale(double sx, double sy);
    LayoutNode& rotation(double degrees);
    LayoutNode& opacity(int value);
    LayoutNode& visible(bool shown);
    LayoutNode& color(int r, int g, int b);
    LayoutNode& z(int order);
    LayoutNode& tag(int value);
    LayoutNode& flip(bool x, bool y);
    LayoutNode& font(std::string file);
    LayoutNode& fontSize(double size);
    LayoutNode& textColor(int r, int g, int b, int a = 255);
    LayoutNode& percent(double value);
    LayoutNode& key(const Key& key);

    LayoutNode& node(std::string name);
    LayoutNode& sprite(std::string name, std::string picture);
    LayoutNode& label(std::string name, std::string text);
    // A coloured rectangle (its size is its content size).
    LayoutNode& layerColor(std::string name, int r, int g, int b, double w, double h);
    LayoutNode& progressBar(std::string name, std::string picture);
    LayoutNode& particle(std::string name, std::string file);

    const std::string& name() const { return name_; }
    // The most recently added direct child of that name, for later edits; PackError if none.
    LayoutNode& child(const std::string& name);

protected:
    void setFile(std::string file) { file_ = std::move(file); }
    nlohmann::ordered_json toJson(int frames) const;
    void collectReferences(std::vector<std::string>& out) const;

private:
    LayoutNode& add(std::string type, std::string name);
    std::string where() const;

    std::string type_, name_;
    const LayoutNode* parent_ = nullptr;
    std::string file_;  // the layout file the node belongs to, for error messages
    nlohmann::ordered_json props_;
    std::vector<std::string> references_;
    std::vector<Key> keys_;
    std::vector<std::unique_ptr<LayoutNode>> children_;
};

class Layout : public LayoutNode {
public:
    static constexpr double kDesignWidth = 680, kDesignHeight = 1024;

    // The root of the file `fileName`: a plain node named "root" covering the design size.
    explicit Layout(std::string fileName);

    // Gives the layout a timeline of `frames` frames at 60 a second.
    Layout& timeline(int frames);

    const std::string& fileName() const { return fileName_; }
    // The file's text: deterministic, indented JSON.
    std::string document() const;
    // Every asset the layout names, sorted, each once.
    std::vector<std::string> references() const;

private:
    std::string fileName_;
    int frames_ = 0;
};

}  // namespace assetgen
