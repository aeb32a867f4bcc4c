/*
 * Takes a picture's width and height from the first 24 bytes of a PNG, once those and the last 12
 * match what a whole file has there. The two entry points, for a path and for bytes in memory,
 * only gather both ends and share one check. The data between is not looked at, so a later decode
 * can still fail.
 */
#include "render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace eng {
namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the header chunk: length 13, "IHDR", width and height (big-endian).
constexpr size_t kHeadBytes = 24;
// The last chunk: length 0, "IEND", its CRC.
constexpr std::array<uint8_t, 12> kEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xae, 0x42, 0x60, 0x82};
// PNG sizes are 31-bit numbers; 0 is not allowed.
constexpr uint32_t kLargestSide = 0x7fffffff;

uint32_t bigEndian(const uint8_t* p) {
    // The bytes 0, 0, 2, 168 give 2 * 256 + 168 = 680. Each is widened first, since shifting a
    // high byte by 24 as an int could overflow.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// `head`: the first 24 bytes, `tail`: the last 12.
std::optional<PngSize> check(const uint8_t* head, const uint8_t* tail) {
    if (std::memcmp(head, kSignature.data(), kSignature.size()) != 0 || bigEndian(head + 8) != 13 ||
        std::memcmp(head + 12, "IHDR", 4) != 0 || std::memcmp(tail, kEnd.data(), kEnd.size()) != 0)
        return std::nullopt;
    const uint32_t w = bigEndian(head + 16), h = bigEndian(head + 20);
    // The upper limit is also the largest int, so the casts below cannot turn negative.
    if (w == 0 || h == 0 || w > kLargestSide || h > kLargestSide) return std::nullopt;
    return PngSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

std::optional<PngSize> readPngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto length = static_cast<std::streamoff>(in.tellg());
    // At least 36 bytes are needed, so the seek to the tail cannot go before the start and the two
    // ends never overlap.
    if (length < static_cast<std::streamoff>(kHeadBytes + kEnd.size())) return std::nullopt;
    std::array<uint8_t, kHeadBytes> head{};
    std::array<uint8_t, kEnd.size()> tail{};
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    in.seekg(length - static_cast<std::streamoff>(tail.size()));
    in.read(reinterpret_cast<char*>(tail.data()), tail.size());
    // A failed seek or short read leaves the stream failed, so one test covers both reads.
    if (!in) return std::nullopt;
    return check(head.data(), tail.data());
}

std::optional<PngSize> pngSizeOf(std::string_view bytes) {
    if (bytes.size() < kHeadBytes + kEnd.size()) return std::nullopt;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    return check(data, data + bytes.size() - kEnd.size());
}

}  // namespace eng
