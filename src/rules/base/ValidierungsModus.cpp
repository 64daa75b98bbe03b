#include "rules/base/ValidierungsModus.h"

#include "util/text/ProcessWide.h"

namespace vaduravozu_22_0 {

const ValidierungsModus& ValidierungsModus::standard() {
    static const tarvik::util::ProcessWide<ValidierungsModus> modus;
    return *modus;
}

namespace {

// Builds the default options while the library loads, so that a process which runs for days keeps them
// dated its first day, whenever it first asks for them.
[[maybe_unused]] const ValidierungsModus& beimLaden = ValidierungsModus::standard();

}  // namespace

}  // namespace vaduravozu_22_0
