#pragma once

#include <new>
#include <type_traits>

#include "platform/print2/output/Haru.h"

namespace tarvik::print2 {

/// The library as one document calls it. Where one of the library's allocations fails during a call, that
/// call throws std::bad_alloc once it has returned, and each later call throws it before it starts: the
/// library goes on past a failed allocation, and may leave a part of the document half made that a later
/// call would follow, so a document that ran out of memory is only freed. The library's own error is no
/// witness, since by the time it reports, a later step may have named the part that is missing instead.
/// The document must have been made with `allocate`.
class HaruCalls {
public:
    template <typename Function, typename... Arguments>
    auto operator()(Function HaruFunctions::*function, Arguments... arguments) const {
        if (failed_) {
            throw std::bad_alloc();
        }
        const unsigned before = failures();
        if constexpr (std::is_void_v<decltype((haru().*function)(arguments...))>) {
            (haru().*function)(arguments...);
            settle(before);
        } else {
            auto result = (haru().*function)(arguments...);
            settle(before);
            return result;
        }
    }

    /// The allocator to give the library: std::malloc, which notes each failure on the calling thread.
    static void* allocate(HPDF_UINT size);

private:
    /// The library's allocations that have failed on this thread. The library calls its allocator without
    /// saying for which document, but each call runs on its caller's thread.
    static unsigned failures();
    void settle(unsigned before) const;

    mutable bool failed_ = false;
};

}  // namespace tarvik::print2
