// assetgen: writes the game's default asset pack into a folder, and on request the same pack as
// a zip archive and a contact sheet of its pictures, saying on standard error how many of the
// pack's parts are done. Usage:
//   assetgen --out DIR [--lame PROGRAM] [--zip FILE.zip] [--contact-sheet FILE.png]
// Exit status: 0 done, 1 the pack could not be made (the message says why), 2 bad arguments.
#include <cstdio>
#include <optional>
#include <string>

#include "pack/ContactSheet.h"
#include "pack/Pack.h"
#include "pack/PackArchive.h"
#include "pack/PackPart.h"
#include "sound/Mp3Encoder.h"

namespace {
int usage(const char* why) {
    if (why) std::fprintf(stderr, "assetgen: %s\n", why);
    std::fprintf(why ? stderr : stdout,
                 "usage: assetgen --out DIR [--lame PROGRAM] [--zip FILE.zip] [--contact-sheet FILE.png]\n"
                 "  --out DIR             the folder the pack is written into\n"
                 "  --lame PROGRAM        the MP3 encoder to run (default: lame, found on PATH)\n"
                 "  --zip FILE            also write the pack as one zip archive\n"
                 "  --contact-sheet FILE  also write every picture of the pack onto one PNG\n");
    return why ? 2 : 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> out, sheet, zip;
    std::string lame = "lame";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return usage(nullptr);
        if (i + 1 >= argc) return usage(("option " + arg + " needs a value or is unknown").c_str());
        if (arg == "--out")
            out = argv[++i];
        else if (arg == "--lame")
            lame = argv[++i];
        else if (arg == "--zip")
            zip = argv[++i];
        else if (arg == "--contact-sheet")
            sheet = argv[++i];
        else
            return usage(("unknown option " + arg).c_str());
    }
    if (!out || out->empty()) return usage("--out DIR is required");
    if (zip && zip->empty()) return usage("--zip needs a file name");

    try {
        assetgen::Mp3Encoder encoder(lame);
        assetgen::Pack pack(*out, &encoder);
        assetgen::buildPack(pack, [](size_t done, size_t all, const std::string& part) {
            std::fprintf(stderr, "assetgen: %zu of %zu parts done (%s)\n", done, all, part.c_str());
        });
        if (zip) assetgen::writePackArchive(pack.outDir(), pack.files(), *zip);
        if (sheet) assetgen::writeContactSheet(pack.outDir(), pack.files(), *sheet);
        std::printf("assetgen: %zu files in %s\n", pack.files().size(), out->c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: error: %s\n", e.what());
        return 1;
    }
    return 0;
}
