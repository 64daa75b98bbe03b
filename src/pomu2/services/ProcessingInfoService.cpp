#include "pomu2/services/ProcessingInfoService.h"

#include "util/SeparatedStringBuilder.h"

namespace tarvik::pomu2 {
namespace {

constexpr std::string_view IS_BETA_VERSION = "isBetaVersion";

}  // namespace

ProcessingInfoService::ProcessingInfoService(std::unique_ptr<iface::IHostObjekt> objekt)
    : PluginService(std::move(objekt)) {
    eigenschaften_.emplace(IS_BETA_VERSION, "false");
}

void ProcessingInfoService::setInfo(std::string_view key, std::string_view value) {
    if (key != IS_BETA_VERSION) {
        eigenschaften_[std::string(key)] = value;
    }
}

bool ProcessingInfoService::getProcessingInfo(std::string& text) const {
    util::SeparatedStringBuilder builder;
    for (const auto& [key, value] : eigenschaften_) {
        builder.addPair(key, value);
    }
    text = builder.toString();
    return true;
}

}  // namespace tarvik::pomu2
