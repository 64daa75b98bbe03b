#include "platform/print2/output/Haru.h"

#include <stdexcept>
#include <string>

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

HaruFunctions load() {
    // The library that the build linked against, by its run-time name.
    void* library = dlopen(TARVIK_HARU_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(concat("Die PDF-Bibliothek fehlt: ", dlerror()));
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
