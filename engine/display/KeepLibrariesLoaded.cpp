#include "display/KeepLibrariesLoaded.h"

#include <dlfcn.h>
#include <link.h>

namespace eng {

void keepLoadedLibrariesToTheEnd() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program has an empty name; RTLD_NOLOAD only marks what is already there.
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace eng
