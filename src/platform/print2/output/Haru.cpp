#include "platform/print2/output/Haru.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include <dlfcn.h>

#include "util/text/Concat.h"
#include "util/text/ProcessWide.h"

namespace tarvik::print2 {
namespace {

template <typename Function>
void resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr) {
        throw std::runtime_error(concat("Die PDF-Bibliothek kennt ", name, " nicht"));
    }
}

// How the loader says that it ran out of memory, in its own words or in the system's.
constexpr std::string_view OUT_OF_MEMORY[] = {"Cannot allocate memory", "out of memory", "cannot allocate",
                                              "cannot create shared object descriptor",
                                              "cannot create cache"};

// Set where the loader ran out of memory while it loaded the library. It may leave what it had loaded of the
// library's own dependencies unusable for the process, so that a later load fails for other reasons.
std::atomic<bool> loaderRanOutOfMemory{false};

HaruFunctions load() {
    // The library that the build linked against, by its run-time name.
    void* library = dlopen(TARVIK_HARU_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        const std::string_view why = error == nullptr ? "out of memory" : error;
        if (std::any_of(std::begin(OUT_OF_MEMORY), std::end(OUT_OF_MEMORY),
                        [&](std::string_view words) { return why.find(words) != std::string_view::npos; })) {
            loaderRanOutOfMemory = true;
            throw std::bad_alloc();
        }
        if (loaderRanOutOfMemory) {
            throw std::runtime_error(std::string(HARU_RESTART));
        }
        throw std::runtime_error(concat("Die PDF-Bibliothek fehlt: ", why));
    }
    HaruFunctions haru{};
#define TARVIK_HARU_RESOLVE(name) resolve(library, "HPDF_" #name, haru.name);
    TARVIK_HARU_FUNCTIONS(TARVIK_HARU_RESOLVE)
#undef TARVIK_HARU_RESOLVE
    return haru;
}

}  // namespace

const HaruFunctions& haru() {
    static const util::ProcessWide<HaruFunctions> loaded(load());
    return *loaded;
}

}  // namespace tarvik::print2
