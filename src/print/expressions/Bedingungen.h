#pragma once

#include "platform/print2/IPrintEngine.h"

namespace tarvik::print2 {

/// Gives the engine an allocator for each of the nine conditions. Three of them say whom the printout is
/// for and how it was sent; six choose the layout of the field that is being printed.
void registriereBedingungen(IObjectRegistry& registry);

}  // namespace tarvik::print2
