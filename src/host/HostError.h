#pragma once

#include <stdexcept>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::host {

/// A failure for which there is no result code. what() is for people, in UTF-8.
class TARVIK_EXPORT HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarvik::host
