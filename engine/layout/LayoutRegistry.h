// What the engine remembers about loaded layouts: for the root of each loaded tree, the file it
// came from and its timeline, and which nodes are stand-ins (the empty root of a layout that
// could not be loaded, the placeholder a required lookup returned). Lookups use it to name the
// layout in their reports and to stay quiet below a stand-in, whose cause was reported already.
// Nodes are held weakly, so a record never keeps a tree alive and dies with its node.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/Node.h"

namespace eng {

class Timeline;

class LayoutRegistry {
public:
    struct Record {
        std::string fileName;
        std::shared_ptr<const Timeline> timeline;
        bool standIn = false;
    };

    static LayoutRegistry& instance();

    void record(const NodePtr& node, Record record);
    // The record of exactly this node, or null.
    const Record* find(const Node& node) const;
    // The record of the nearest recorded node among `node` and its ancestors, or null.
    const Record* findAbove(const Node& node) const;
    // Live records (dead ones are dropped as new ones arrive).
    size_t size() const;

private:
    struct Entry {
        std::weak_ptr<Node> node;
        Record record;
    };
    void pruneDead();

    // Keyed by address; the weak pointer tells a live entry from one whose node died and whose
    // address a new node may now reuse.
    std::unordered_map<const Node*, Entry> entries_;
    size_t pruneAt_ = 64;
};

}  // namespace eng
