#pragma once

#include <memory>
#include <string_view>

#include "platform/plugin2/HostObjekte.h"
#include "platform/plugin2/IPrintDaten.h"
#include "platform/print2/ObjectAllocator.h"

namespace tarvik::print2 {

class TARVIK_EXPORT IObjectRegistry {
public:
    virtual ~IObjectRegistry() = default;

    /// `key` is "Allocator" and the name of the class. An earlier allocator of that key is deleted.
    virtual void registerAllocator(std::string_view key, std::unique_ptr<ObjectAllocator> allocator) = 0;
};

/// Keeps the allocators of a plugin, so it must be destroyed before that is unloaded.
class TARVIK_EXPORT IPrintEngine {
public:
    virtual ~IPrintEngine() = default;

    /// Prints one block with the template `druckvorlage`, and answers 0 or the code of what went wrong.
    /// `mehrereBloecke` says that the request has further ones. `druckArgument` comes from the host.
    virtual int erstellePdf(iface::IVerarbeitungsKontext& anfrage, const iface::IPrintDaten& daten,
                            std::string_view druckvorlage, bool mehrereBloecke,
                            iface::IHostObjekt* druckArgument) = 0;
    virtual IObjectRegistry& getObjectRegistry() = 0;
};

}  // namespace tarvik::print2
