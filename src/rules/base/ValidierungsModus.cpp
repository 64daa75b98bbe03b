#include "rules/base/ValidierungsModus.h"

namespace vaduravozu_22_0 {

const ValidierungsModus& ValidierungsModus::standard() {
    static const ValidierungsModus modus;
    return modus;
}

}  // namespace vaduravozu_22_0
