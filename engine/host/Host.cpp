#include "host/Host.h"

#include <utility>

namespace eng {
namespace {

std::shared_ptr<Host>& installed() {
    static auto* host = new std::shared_ptr<Host>();
    return *host;
}

}  // namespace

void Host::install(std::shared_ptr<Host> host) {
    installed() = std::move(host);
}

Host* Host::current() {
    return installed().get();
}

// Each call holds its own reference, so a host that installs another one (or none) while it
// answers stays alive until its call returns.
void Host::invoke(const std::string& method) {
    if (auto host = installed()) host->call(method);
}

std::string Host::invokeString(const std::string& method) {
    auto host = installed();
    return host ? host->callString(method) : std::string();
}

}  // namespace eng
