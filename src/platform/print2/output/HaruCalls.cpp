#include "platform/print2/output/HaruCalls.h"

#include <cstdlib>
#include <new>

namespace tarvik::print2 {
namespace {

thread_local unsigned failedAllocations = 0;

}  // namespace

void* HaruCalls::allocate(HPDF_UINT size) {
    void* memory = std::malloc(size);
    failedAllocations += memory == nullptr ? 1 : 0;
    return memory;
}

unsigned HaruCalls::failures() {
    return failedAllocations;
}

void HaruCalls::settle(unsigned before) const {
    if (failedAllocations != before) {
        failed_ = true;
        throw std::bad_alloc();
    }
}

}  // namespace tarvik::print2
