// While one of these lives, the ALSA library keeps its error messages to itself. Opening the
// audio device on a machine without a sound card makes ALSA print a dozen lines of its
// configuration search to standard error before SDL gives up; the engine says what happened in
// one line of its own instead. ALSA is reached at run time (SDL loads it the same way), so
// nothing changes where it is not installed; the default handler is back when this ends.
#pragma once

namespace eng {

class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    void* library_ = nullptr;
};

}  // namespace eng
