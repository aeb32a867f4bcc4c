/*
 * Produces MP3 bytes by way of two scratch files and a child process. encode levels the sound and
 * writes the WAV, starts the encoder, waits for it, then reads the MP3 into memory before the
 * Scratch guard deletes both files.
 */
#include "sound/Mp3Encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "pack/PackError.h"
#include "sound/Loudness.h"
#include "sound/Sound.h"

extern char** environ;

namespace assetgen {

namespace {
// Removes the scratch files however encoding ends.
struct Scratch {
    std::filesystem::path wav, mp3;
    // The error_code overloads do not throw, and a missing file is no error, so this can run while
    // a PackError unwinds.
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove(wav, ec);
        std::filesystem::remove(mp3, ec);
    }
};
}  // namespace

Mp3Encoder::Mp3Encoder(std::string program, int kbps) : program_(std::move(program)), kbps_(kbps) {}

std::string Mp3Encoder::encode(const Sound& sound, const std::filesystem::path& scratch) const {
    Scratch files{std::filesystem::path(scratch).concat(".wav"),
                  std::filesystem::path(scratch).concat(".mp3")};
    {
        // The enclosing block closes the stream, flushing the WAV before the child process opens
        // it.
        std::ofstream out(files.wav, std::ios::binary | std::ios::trunc);
        const std::string wav = loudness::levelled(sound).wav();
        out.write(wav.data(), static_cast<std::streamsize>(wav.size()));
        if (!out) throw PackError("cannot write the scratch file " + files.wav.string());
    }

    std::vector<std::string> args{program_,
                                  "--quiet",
                                  "--noreplaygain",
                                  "-m",
                                  "m",
                                  "--cbr",
                                  "-b",
                                  std::to_string(kbps_),
                                  files.wav.string(),
                                  files.mp3.string()};
    std::vector<char*> argv;
    // These pointers reach into args, which must stay unchanged until the spawn call returns.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (int failed = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv.data(), environ))
        throw PackError("cannot run the MP3 encoder \"" + program_ +
                        "\" (Debian package lame): " + std::strerror(failed));
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so wait again.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // An encoder killed by a signal counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw PackError("the MP3 encoder \"" + program_ + "\" failed on " + files.wav.string());

    std::ifstream in(files.mp3, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (bytes.str().empty()) throw PackError("the MP3 encoder wrote nothing to " + files.mp3.string());
    return bytes.str();
}

}  // namespace assetgen
