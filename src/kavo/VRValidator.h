#pragma once

#include "pomu2/data/FeldVerzeichnis.h"
#include "rules/base/IVRValidator.h"

namespace tarvik::kavo {

/// The form's rule set, which all services share. Made on first use, and destroyed with the library.
vaduravozu_22_0::IVRValidator& getVRValidator();

/// The directory of the rule set's metadata, which all services share: the blocks that they read refer to
/// it, and a host may keep a block after the service that read it is gone. Made on first use, and destroyed
/// with the library.
const pomu2::FeldVerzeichnis& getFeldVerzeichnis();

}  // namespace tarvik::kavo
