#pragma once

#include <cstddef>
#include <functional>

namespace tarvik::print2 {

/// Runs `call` on this thread, but on a stack of `bytes` of its own, which is mapped in full before `call`
/// starts. The stack of a process's first thread grows only as it is used, and where the address space is
/// limited that growth ends the process with a fault; so a call that needs far more stack than its caller
/// has used runs here, where a lack of room is a std::bad_alloc before it starts. `call` must not switch
/// stacks itself. Throws what `call` throws.
void runOnOwnStack(std::size_t bytes, const std::function<void()>& call);

}  // namespace tarvik::print2
