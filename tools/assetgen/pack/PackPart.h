// Pack parts: each group of content (the shared pictures, the sounds, one scene's layouts and
// pictures) is one function that adds its files to the pack, registered from its own source
// file under parts/ by a namespace-scope PartRegistration. Adding a scene's content is adding
// one file there; nothing else is edited. Parts run in name order, so the order never depends
// on how the linker arranged static initialisation.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

class Pack;

struct PackPart {
    std::string name;
    void (*build)(Pack& pack);
};

class PartRegistration {
public:
    PartRegistration(std::string name, void (*build)(Pack& pack));
};

// Every registered part, sorted by name; throws PackError when two parts share a name.
std::vector<PackPart> registeredParts();
// Called after each part with the parts done so far, their number and the part's name.
using PartProgress = std::function<void(size_t done, size_t all, const std::string& part)>;
// Runs every registered part into the pack, then finishes it.
void buildPack(Pack& pack, const PartProgress& progress = {});

}  // namespace assetgen
