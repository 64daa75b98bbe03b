#pragma once

#include <memory>

#include "platform/print2/BaseObject.h"

namespace tarvik::print2 {

/// Makes the objects of one class that a template may name.
class TARVIK_EXPORT ObjectAllocator {
public:
    virtual ~ObjectAllocator() = default;

    virtual std::unique_ptr<BaseObject> createInstance() const = 0;
    /// The engine calls this for each object that it has had created.
    virtual void initInstance(BaseObject& /*instance*/) const {}
};

/// The allocator of a class with a default constructor.
template <typename Class>
class Allocator final : public ObjectAllocator {
public:
    std::unique_ptr<BaseObject> createInstance() const override { return std::make_unique<Class>(); }
};

}  // namespace tarvik::print2
