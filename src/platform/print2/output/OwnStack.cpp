#include "platform/print2/output/OwnStack.h"

#include <exception>
#include <new>
#include <utility>

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

namespace tarvik::print2 {
namespace {

// On this thread, and not on a thread of its own: the C library would give a new thread an arena of memory
// of its own, reserving tens of MiB of address space for it, and where even that is lacking it maps a page
// for each allocation, so that a limited address space would refuse the call long before it ran out.
struct Job {
    const std::function<void()>& call;
    std::exception_ptr thrown;
    ucontext_t caller;
    ucontext_t own;
};

/// The job that the stack switched to last runs, since a function that starts a context takes no pointer.
thread_local Job* running = nullptr;

void start() {
    Job& job = *running;
    // Nothing may leave this stack but by returning, which goes back to the caller's.
    try {
        job.call();
    } catch (...) {
        job.thrown = std::current_exception();
    }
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
    const int switched = ::swapcontext(&job.caller, &job.own);
    running = outer;
    if (switched != 0) {
        throw std::bad_alloc();
    }
    if (job.thrown) {
        std::rethrow_exception(job.thrown);
    }
}

}  // namespace tarvik::print2
