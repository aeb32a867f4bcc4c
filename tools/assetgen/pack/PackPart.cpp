#include "pack/PackPart.h"

#include <algorithm>

#include "pack/Pack.h"

namespace assetgen {

namespace {
// A function-local list, so registrations from any translation unit find it constructed.
std::vector<PackPart>& partList() {
    static std::vector<PackPart> parts;
    return parts;
}
}  // namespace

PartRegistration::PartRegistration(std::string name, void (*build)(Pack& pack)) {
    partList().push_back({std::move(name), build});
}

std::vector<PackPart> registeredParts() {
    std::vector<PackPart> parts = partList();
    std::sort(parts.begin(), parts.end(),
              [](const PackPart& a, const PackPart& b) { return a.name < b.name; });
    auto twin = std::adjacent_find(parts.begin(), parts.end(),
                                   [](const PackPart& a, const PackPart& b) { return a.name == b.name; });
    if (twin != parts.end()) throw PackError("two pack parts are named \"" + twin->name + "\"");
    return parts;
}

void buildPack(Pack& pack, const PartProgress& progress) {
    const std::vector<PackPart> parts = registeredParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        try {
            parts[i].build(pack);
        } catch (const PackError& e) {
            throw PackError("pack part \"" + parts[i].name + "\": " + e.what());
        }
        if (progress) progress(i + 1, parts.size(), parts[i].name);
    }
    pack.finish();
}

}  // namespace assetgen
