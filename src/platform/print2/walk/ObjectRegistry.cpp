/*
 * Creates objects by class name through registered allocators, whose keys are the class name with
 * "Allocator" in front.
 */
#include "platform/print2/walk/ObjectRegistry.h"

#include "platform/plugin2/Log.h"
#include "platform/print2/PrintUtil.h"
#include "platform/print2/walk/Conditions.h"

namespace tarvik::print2 {

ObjectRegistry::ObjectRegistry() {
    allocators_["AllocatorBedingung_istWahr"] = std::make_unique<Allocator<Bedingung_istWahr>>();
    allocators_["AllocatorBedingung_istGesetzt"] = std::make_unique<Allocator<Bedingung_istGesetzt>>();
    allocators_["AllocatorBedingung_variablenWert"] = std::make_unique<Allocator<Bedingung_variablenWert>>();
}

// The key has to bring the prefix along. Registering a key again replaces its allocator, even for
// the conditions entered by the constructor.
void ObjectRegistry::registerAllocator(std::string_view key, std::unique_ptr<ObjectAllocator> allocator) {
    allocators_[std::string(key)] = std::move(allocator);
}

std::unique_ptr<BaseObject> ObjectRegistry::createObject(std::string_view className) const {
    const auto entry = allocators_.find(concat("Allocator", className));
    const ObjectAllocator* allocator = entry == allocators_.end() ? nullptr : entry->second.get();
    // An unknown key, a null allocator and an allocator that returns null all end in the same
    // exception.
    std::unique_ptr<BaseObject> object = allocator == nullptr ? nullptr : allocator->createInstance();
    if (!object) {
        throw TemplateError(concat("Die Klasse ", className, " ist nicht registriert"));
    }
    // Initialised before dump, so the log shows the object as the caller gets it.
    allocator->initInstance(*object);
    iface::logDebug(PrintUtil_getLogger(), "Erzeugt: ", object->dump());
    return object;
}

}  // namespace tarvik::print2
