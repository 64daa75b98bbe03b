/*
 * Charges the library's allocations to the document whose call is running on this thread. A Scope
 * names that document for the length of a call, and allocate and release find it there to keep its
 * counts. A failure is only counted at first; settle throws once the library has returned.
 */
#include "platform/print2/output/HaruCalls.h"

#include <cstdlib>
#include <functional>
#include <utility>

#include <malloc.h>

namespace tarvik::print2 {
namespace {

thread_local const HaruCalls* active = nullptr;
thread_local HaruCalls::Source source = nullptr;

}  // namespace

HaruCalls::HaruCalls() = default;
HaruCalls::~HaruCalls() = default;

HaruCalls::Scope::Scope(const HaruCalls& calls) : outer(active) {
    active = &calls;
}

HaruCalls::Scope::~Scope() {
    active = outer;
}

void HaruCalls::settle() const {
    if (failures_ != 0) {
        throw std::bad_alloc();
    }
}

void HaruCalls::reserve(std::size_t bytes) const {
    // The library may still point into a reserve that was drawn on, so it is neither replaced nor
    // freed here.
    if (reserveUsed_ != 0) {
        throw std::bad_alloc();
    }
    reserve_.reset();
    reserveSize_ = 0;
    if (bytes != 0) {
        reserve_ = std::make_unique_for_overwrite<std::byte[]>(bytes);
        reserveSize_ = bytes;
    }
}

HaruCalls::Source HaruCalls::takeMemoryFrom(Source other) {
    return std::exchange(source, other);
}

void* HaruCalls::allocate(HPDF_UINT size) {
    void* memory = source != nullptr ? source(size) : std::malloc(size);
    const HaruCalls* calls = active;
    if (calls == nullptr) {
        return memory;
    }
    if (memory != nullptr) {
        calls->held_ += malloc_usable_size(memory);
        return memory;
    }
    // Counted even where the reserve can serve it, so the call still ends in std::bad_alloc.
    ++calls->failures_;
    constexpr std::size_t ALIGNMENT = alignof(std::max_align_t);
    // Keeps the next part aligned for any type: with an alignment of 16, a size of 20 takes 32.
    const std::size_t taken = (size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
    if (calls->reserveSize_ - calls->reserveUsed_ < taken) {
        return nullptr;
    }
    void* part = calls->reserve_.get() + calls->reserveUsed_;
    calls->reserveUsed_ += taken;
    return part;
}

void HaruCalls::release(void* memory) {
    const HaruCalls* calls = active;
    if (calls != nullptr && memory != nullptr) {
        const auto* at = static_cast<const std::byte*>(memory);
        // Parts of the reserve did not come from malloc one by one, so they must not reach free.
        const std::byte* begin = calls->reserve_.get();
        // Compared in the order that the standard gives pointers into different objects.
        if (std::greater_equal<>()(at, begin) && std::less<>()(at, begin + calls->reserveSize_)) {
            return;
        }
        calls->held_ -= malloc_usable_size(memory);
    }
    std::free(memory);
}

}  // namespace tarvik::print2
