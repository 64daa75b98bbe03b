#pragma once

#include "platform/plugin2/ILogger.h"
#include "pomu2/services/PluginService.h"

namespace tarvik::pomu2 {

/// The half of a data-processing service that is the same for every form.
class BaseDataProcessingService : public PluginService<iface::IVelkaDataProcessingService> {
public:
    /// `logger` is borrowed. Both may be null.
    BaseDataProcessingService(iface::ILogger* logger, std::unique_ptr<iface::IHostObjekt> objekt)
        : PluginService(std::move(objekt)), logger_(logger) {}

    iface::ILogger* getLogger() const { return logger_; }
    /// Made on first use, and kept. Null, with an error in the log, for as long as the host gives none.
    const iface::IEinstellungen* getEinstellungen();

private:
    iface::ILogger* logger_;
    std::unique_ptr<iface::IEinstellungen> einstellungen_;
};

}  // namespace tarvik::pomu2
