#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/print2/output/Haru.h"

namespace tarvik::print2 {

/// The library as one document calls it, with `allocate` and `release` as the document's allocator, which
/// it must have been made with, in `unchecked`.
///
/// Where one of the library's allocations fails during a call, that call throws std::bad_alloc once it has
/// returned, and each later call throws it before it starts: the library goes on past a failed allocation,
/// and may leave a part of the document half made that a later call would follow, so a document that ran
/// out of memory is only freed. The library's own error is no witness of it, since by the time the library
/// reports, a later step may have named the part that is missing instead.
///
/// A call that the library cannot survive a failed allocation in is given a reserve first, from which each
/// allocation that fails is made instead, so that the library never sees it fail.
class HaruCalls {
public:
    HaruCalls();
    ~HaruCalls();
    HaruCalls(const HaruCalls&) = delete;
    HaruCalls& operator=(const HaruCalls&) = delete;

    template <typename Function, typename... Arguments>
    auto operator()(Function HaruFunctions::*function, Arguments... arguments) const {
        if (failures_ != 0) {
            throw std::bad_alloc();
        }
        const Scope scope(*this);
        if constexpr (std::is_void_v<decltype((haru().*function)(arguments...))>) {
            (haru().*function)(arguments...);
            settle();
        } else {
            auto result = (haru().*function)(arguments...);
            settle();
            return result;
        }
    }

    /// Runs `call`, which makes or frees the document or a part of it, on the document's allocator, but
    /// without checking it: freeing is always safe.
    template <typename Call>
    void unchecked(const Call& call) const {
        const Scope scope(*this);
        call();
    }

    /// What the library holds for this document.
    std::size_t held() const { return held_; }
    /// A reserve of `bytes`, or none, from here until the document is freed, in place of an earlier one that
    /// has not been drawn on. Throws std::bad_alloc where it cannot be had.
    void reserve(std::size_t bytes) const;

    static void* allocate(HPDF_UINT size);
    static void release(void* memory);

    /// Where `allocate` takes memory from on the calling thread, as PdfDocument::takeMemoryFrom says.
    using Source = void* (*)(std::size_t size);
    static Source takeMemoryFrom(Source source);

private:
    /// The library calls its allocator without saying for which document, but only within a call on the
    /// caller's thread.
    struct Scope {
        explicit Scope(const HaruCalls& calls);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();
        const HaruCalls* outer;
    };

    void settle() const;

    mutable unsigned failures_ = 0;
    mutable std::size_t held_ = 0;
    mutable std::unique_ptr<std::byte[]> reserve_;
    mutable std::size_t reserveSize_ = 0;
    mutable std::size_t reserveUsed_ = 0;
};

}  // namespace tarvik::print2
