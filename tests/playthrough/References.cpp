#include "References.h"

#include <cstdlib>
#include <string_view>

namespace velk::playthrough {

namespace fs = std::filesystem;

eng::Image halved(const eng::Image& frame) {
    eng::Image out(frame.width() / 2, frame.height() / 2);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const eng::Color4B p = frame.pixel(2 * x + dx, 2 * y + dy);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            auto mean = [](int s) { return static_cast<uint8_t>((s + 2) / 4); };
            out.setPixel(x, y, {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])});
        }
    return out;
}

Difference compare(const eng::Image& reference, const eng::Image& frame) {
    Difference d;
    d.picture = eng::Image(reference.width(), reference.height());
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) {
            const eng::Color4B a = reference.pixel(x, y), b = frame.pixel(x, y);
            const bool changed =
                std::abs(a.r - b.r) > kChannelTolerance || std::abs(a.g - b.g) > kChannelTolerance ||
                std::abs(a.b - b.b) > kChannelTolerance || std::abs(a.a - b.a) > kChannelTolerance;
            d.changed += changed;
            const auto grey = static_cast<uint8_t>(128 + (a.r + a.g + a.b) / 12);
            d.picture.setPixel(x, y,
                               changed ? eng::Color4B{255, 0, 0, 255} : eng::Color4B{grey, grey, grey, 255});
        }
    return d;
}

::testing::AssertionResult matchesReference(const fs::path& outputDir, const fs::path& referenceDir,
                                            const std::string& name) {
    const fs::path framePath = outputDir / (name + ".png"), referencePath = referenceDir / (name + ".png");
    const auto frame = eng::Image::loadPng(framePath);
    if (!frame) return ::testing::AssertionFailure() << framePath << " is not a readable picture";
    const eng::Image half = halved(*frame);
    const char* renew = std::getenv("VELK_RENEW_REFERENCES");
    if (renew && std::string_view(renew) == "1") {
        if (!half.savePng(referencePath))
            return ::testing::AssertionFailure() << "cannot write " << referencePath;
        return ::testing::AssertionSuccess() << "renewed " << referencePath;
    }
    const auto reference = eng::Image::loadPng(referencePath);
    if (!reference)
        return ::testing::AssertionFailure()
               << referencePath << " is missing: renew the references (scripts/renew-references.sh)";
    const fs::path halfPath = outputDir / (name + "-half.png"),
                   differencePath = outputDir / (name + "-difference.png");
    if (reference->width() != half.width() || reference->height() != half.height()) {
        half.savePng(halfPath);
        return ::testing::AssertionFailure()
               << name << ": the frame halved is " << half.width() << " x " << half.height()
               << ", its reference " << reference->width() << " x " << reference->height();
    }
    const Difference d = compare(*reference, half);
    const int allowed = static_cast<int>(kChangedShare * half.width() * half.height());
    if (d.changed <= allowed) return ::testing::AssertionSuccess();
    half.savePng(halfPath);
    d.picture.savePng(differencePath);
    return ::testing::AssertionFailure()
           << name << ": " << d.changed << " pixels changed (at most " << allowed << " may), see "
           << differencePath << " and " << halfPath
           << "; an intended change is renewed with scripts/renew-references.sh";
}

}  // namespace velk::playthrough
