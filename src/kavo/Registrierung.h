#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/plugin2/IPluginKontext.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::kavo {

struct LabelUndBranch {
    std::string label;
    std::string branch;
};

/// The rule set's version and origin. Where either is not a text, both say that there is no information.
LabelUndBranch ermittleLabelUndBranchInformation(const vaduravozu_22_0::IVRValidator& validator);

/// Tells the host of the three services and of the exports that make them.
void registriereServices(iface::IPluginKontext& kontext, const vaduravozu_22_0::IVRValidator& validator);

/// The service that knows what may be done with this form.
std::unique_ptr<iface::IProcessingInfoService> erzeugeProcessingInfoService(
    std::unique_ptr<iface::IHostObjekt> objekt);

}  // namespace tarvik::kavo
