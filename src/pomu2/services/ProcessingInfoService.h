#pragma once

#include <map>
#include <string>

#include "pomu2/services/PluginService.h"

namespace tarvik::pomu2 {

/// Tells the host what may be done with a form, as properties in the order of their keys.
class ProcessingInfoService final : public PluginService<iface::IProcessingInfoService> {
public:
    /// Starts with "isBetaVersion" as "false".
    explicit ProcessingInfoService(std::unique_ptr<iface::IHostObjekt> objekt);

    /// Adds or replaces a property; "isBetaVersion" cannot be changed.
    void setInfo(std::string_view key, std::string_view value);
    bool getProcessingInfo(std::string& text) const override;

private:
    std::map<std::string, std::string> eigenschaften_;
};

}  // namespace tarvik::pomu2
