#pragma once

#include "platform/print2/IPrintEngine.h"

namespace tarvik::kavo {

/// Gives the engine a new allocator for each of the twelve classes that this form's template names.
void registriereDruckklassen(print2::IObjectRegistry& registry);

}  // namespace tarvik::kavo
