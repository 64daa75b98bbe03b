#pragma once

#include "rules/base/IDefdatenSteuernummer.h"
#include "rules/types/verifiers/Ziffern.h"

namespace vaduravozu_22_0 {

/// Whether the last of a tax number's 13 digits is its check digit; false under an unknown method.
/// Throws std::runtime_error where the method lacks its twelve factors or summands.
bool stimmtPruefziffer(Ziffern steuernummer, const IPruefziffernverfahrenDefinition& verfahren);

}  // namespace vaduravozu_22_0
