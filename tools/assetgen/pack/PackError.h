// The one error the generator raises: a message naming the asset or input at fault. The
// program prints it and fails, so a broken pack never reaches the build.
#pragma once

#include <stdexcept>

namespace assetgen {

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace assetgen
