#include "util/text/ProcessWide.h"

#include <atomic>

namespace tarvik::util {
namespace {

std::atomic<bool> unloading{false};

// The loader runs a library's own destructor functions before the handler that destroys its static objects
// where the library is unloaded; where the process ends, it destroys the static objects of every library
// first, and runs these functions last.
__attribute__((destructor)) void markUnloading() {
    unloading.store(true, std::memory_order_relaxed);
}

}  // namespace

bool libraryUnloading() {
    return unloading.load(std::memory_order_relaxed);
}

}  // namespace tarvik::util
