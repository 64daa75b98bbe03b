#include "platform/print2/output/OwnStack.h"

#include <exception>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARVIK_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TARVIK_ADDRESS_SANITIZER 1
#endif
#ifdef TARVIK_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace tarvik::print2 {
namespace {

/// The address sanitizer must be told of each change of stacks, or it takes the new one for a wild region.
void leaving([[maybe_unused]] void** keep, [[maybe_unused]] const void* bottom,
             [[maybe_unused]] std::size_t size) {
#ifdef TARVIK_ADDRESS_SANITIZER
    __sanitizer_start_switch_fiber(keep, bottom, size);
#endif
}

void arrived([[maybe_unused]] void* kept, [[maybe_unused]] const void** bottom,
             [[maybe_unused]] std::size_t* size) {
#ifdef TARVIK_ADDRESS_SANITIZER
    __sanitizer_finish_switch_fiber(kept, bottom, size);
#endif
}

// On this thread, and not on a thread of its own: the C library would give a new thread an arena of memory
// of its own, reserving tens of MiB of address space for it, and where even that is lacking it maps a page
// for each allocation, so that a limited address space would refuse the call long before it ran out.
struct Job {
    const std::function<void()>& call;
    std::exception_ptr thrown;
    ucontext_t caller;
    ucontext_t own;
    const void* callerBottom = nullptr;
    std::size_t callerSize = 0;
};

/// The job that the stack switched to last runs, since a function that starts a context takes no pointer.
thread_local Job* running = nullptr;

void start() {
    Job& job = *running;
    arrived(nullptr, &job.callerBottom, &job.callerSize);
    // Nothing may leave this stack but by returning, which goes back to the caller's.
    try {
        job.call();
    } catch (...) {
        job.thrown = std::current_exception();
    }
    // This stack ends here, so the sanitizer keeps nothing of it.
    leaving(nullptr, job.callerBottom, job.callerSize);
}

struct Mapping {
    void* at;
    std::size_t size;

    Mapping(void* start, std::size_t length) : at(start), size(length) {}
    Mapping(const Mapping&) = delete;
    Mapping& operator=(const Mapping&) = delete;
    ~Mapping() { ::munmap(at, size); }
};

}  // namespace

void runOnOwnStack(std::size_t bytes, const std::function<void()>& call) {
    // Below the stack, a page that faults where the call takes more than it was given.
    const auto guard = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* memory = ::mmap(nullptr, guard + bytes, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED) {
        throw std::bad_alloc();
    }
    const Mapping mapping{memory, guard + bytes};
    Job job{call, nullptr, {}, {}};
    if (::mprotect(memory, guard, PROT_NONE) != 0 || ::getcontext(&job.own) != 0) {
        throw std::bad_alloc();
    }
    job.own.uc_stack.ss_sp = static_cast<char*>(memory) + guard;
    job.own.uc_stack.ss_size = bytes;
    job.own.uc_link = &job.caller;
    ::makecontext(&job.own, start, 0);
    Job* const outer = std::exchange(running, &job);
    // The call returns to the context saved here, as getcontext returning a second time. Not swapcontext,
    // which the address sanitizer warns of on standard error, annotated or not.
    volatile bool switched = false;
    void* kept = nullptr;
    if (::getcontext(&job.caller) != 0) {
        running = outer;
        throw std::bad_alloc();
    }
    if (!switched) {
        switched = true;
        leaving(&kept, job.own.uc_stack.ss_sp, bytes);
        ::setcontext(&job.own);
    }
    arrived(kept, nullptr, nullptr);
    running = outer;
    if (job.thrown) {
        std::rethrow_exception(job.thrown);
    }
}

}  // namespace tarvik::print2
