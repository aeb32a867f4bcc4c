// assetgen: writes the game's default asset pack into a folder, and on request a contact sheet
// of its pictures. Usage:
//   assetgen --out DIR [--lame PROGRAM] [--contact-sheet FILE.png]
// Exit status: 0 done, 1 the pack could not be made (the message says why), 2 bad arguments.
#include <cstdio>
#include <optional>
#include <string>

#include "pack/ContactSheet.h"
#include "pack/Pack.h"
#include "pack/PackPart.h"
#include "sound/Mp3Encoder.h"

namespace {
int usage(const char* why) {
    if (why) std::fprintf(stderr, "assetgen: %s\n", why);
    std::fprintf(why ? stderr : stdout,
                 "usage: assetgen --out DIR [--lame PROGRAM] [--contact-sheet FILE.png]\n"
                 "  --out DIR             the folder the pack is written into\n"
                 "  --lame PROGRAM        the MP3 encoder to run (default: lame, found on PATH)\n"
                 "  --contact-sheet FILE  also write every picture of the pack onto one PNG\n");
    return why ? 2 : 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> out, sheet;
    std::string lame = "lame";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(nullptr);
        if (i + 1 >= argc) return usage(("option " + arg + " needs a value or is unknown").c_str());
        if (arg == "--out")
            out = argv[++i];
        else if (arg == "--lame")
            lame = argv[++i];
        else if (arg == "--contact-sheet")
            sheet = argv[++i];
        else
            return usage(("unknown option " + arg).c_str());
    }
    if (!out || out->empty()) return usage("--out DIR is required");

    try {
        assetgen::Mp3Encoder encoder(lame);
        assetgen::Pack pack(*out, &encoder);
        assetgen::buildPack(pack);
        if (sheet) assetgen::writeContactSheet(pack.outDir(), pack.files(), *sheet);
        std::printf("assetgen: %zu files in %s\n", pack.files().size(), out->c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
