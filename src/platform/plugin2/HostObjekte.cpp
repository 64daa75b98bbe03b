#include "platform/plugin2/HostObjekte.h"

#include <map>
#include <mutex>
#include <utility>

#include "util/text/ProcessWide.h"

namespace tarvik::plugin2::iface {
namespace {

struct Registry {
    std::mutex mutex;
    std::map<FactoryId, FactoryFunc> creators;
};

Registry& registry() {
    static util::ProcessWide<Registry> instance;
    return *instance;
}

}  // namespace

void setFactoryFunc(FactoryId id, FactoryFunc creator) {
    const std::lock_guard lock(registry().mutex);
    registry().creators[id] = std::move(creator);
}

FactoryFunc getFactoryFuncById(FactoryId id) {
    const std::lock_guard lock(registry().mutex);
    return registry().creators[id];
}

}  // namespace tarvik::plugin2::iface
