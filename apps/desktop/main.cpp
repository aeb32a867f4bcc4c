// velkcat: the desktop runner. Everything it does lives in the runner library; this only hands
// over the command line and the folder the build wrote the asset pack into.
#include "Runner.h"

int main(int argc, char** argv) {
    return velkcat::Runner::main(argc, argv, VELK_DEFAULT_ASSETS);
}
