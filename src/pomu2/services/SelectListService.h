#pragma once

#include "platform/plugin2/ILogger.h"
#include "pomu2/services/AuswahlListenWriter.h"
#include "pomu2/services/PluginService.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::pomu2 {

/// Answers the codes of a form's open enumerations. Closed ones have no select list.
class SelectListService final : public PluginService<iface::ISelectListService> {
public:
    /// The validator's metadata and `logger`, which may be null, must outlive the service.
    SelectListService(vaduravozu_22_0::IVRValidator& validator, iface::ILogger* logger,
                      std::unique_ptr<iface::IHostObjekt> objekt);
    ~SelectListService() override;

    int getSelectList(std::string_view feldkennung, std::string& xml) const override;

private:
    int sammleFeld(std::string_view feldkennung, AuswahlListenWriter& listen) const;
    int sammleAlle(AuswahlListenWriter& listen) const;
    void trace(void (iface::ILogger::*operation)(std::string_view), std::string_view name) const noexcept;

    const vaduravozu_22_0::IMetaDatenartVZApp& meta_;
    iface::ILogger* logger_;
};

}  // namespace tarvik::pomu2
