#pragma once

#include <string>

#include "platform/plugin2/ILogger.h"

namespace tarvik::plugin2::iface {

/// The data of one case.
class INutzdatenblock {
public:
    virtual ~INutzdatenblock() = default;

    virtual const std::string& getNutzdatenTicket() const = 0;
};

/// All that a plugin has read from one input. The host keeps it between the operations, and must delete it
/// before it unloads the plugin.
class INutzdaten {
public:
    virtual ~INutzdaten() = default;

    /// Logs which fields there are, but not their values. `logger` may be null.
    virtual void dump(ILogger* logger) const = 0;
};

}  // namespace tarvik::plugin2::iface
