#pragma once

#include <optional>

#include "host/Commands.h"

namespace tarvik::host {

/// Nothing where help was asked for, which is then on standard output. Throws HostError for wrong usage.
std::optional<Invocation> parseCommandLine(int argc, const char* const* argv);

}  // namespace tarvik::host
