#pragma once

#include "rules/base/IVRValidator.h"

namespace tarvik::kavo {

/// The form's rule set, which all services share. Made on first use, and destroyed with the library.
vaduravozu_22_0::IVRValidator& getVRValidator();

}  // namespace tarvik::kavo
