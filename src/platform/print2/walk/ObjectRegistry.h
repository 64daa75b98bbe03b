/*
 * Hands out objects by class name, already converted to the base class that the caller expects;
 * createObject does the part that does not depend on the type.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/print2/IPrintEngine.h"
#include "platform/print2/template/Element.h"
#include "util/text/Concat.h"

namespace tarvik::print2 {

/// Knows the engine's own conditions from the start.
class ObjectRegistry final : public IObjectRegistry {
public:
    ObjectRegistry();

    void registerAllocator(std::string_view key, std::unique_ptr<ObjectAllocator> allocator) override;

    /// Throws TemplateError where the class is unknown or no `Base`.
    template <typename Base>
    std::unique_ptr<Base> create(std::string_view className) const {
        std::unique_ptr<BaseObject> object = createObject(className);
        // The object still belongs to the unique_ptr here, so a mismatch destroys it; release must
        // not come before this check.
        if (dynamic_cast<Base*>(object.get()) == nullptr) {
            throw TemplateError(concat("Die Klasse ", className, " passt nicht zu ihrem Element"));
        }
        return std::unique_ptr<Base>(static_cast<Base*>(object.release()));
    }

private:
    std::unique_ptr<BaseObject> createObject(std::string_view className) const;

    // An entry may hold null, which createObject treats like an unknown class.
    std::map<std::string, std::unique_ptr<ObjectAllocator>, std::less<>> allocators_;
};

}  // namespace tarvik::print2
