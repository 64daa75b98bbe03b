#pragma once

#include <vector>

#include "host/Ablage.h"
#include "host/Commands.h"

namespace tarvik::host {

/// Every file that `invocation` reads, where it is known before anything is read: the declaration, the print
/// template and the tax-office data where settings name them, the installed tax-office data otherwise, the
/// plugin and the fonts.
std::vector<Eingabe> eingabenVon(const Invocation& invocation);

}  // namespace tarvik::host
