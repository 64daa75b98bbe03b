#pragma once

#include "rules/runtime/meta/MetaDefinitionen.h"

namespace tarvik_77_2014 {

/// The form's header and tables. They hold no rule records: this form's rules are code.
const vaduravozu_22_0::RegelwerkDefinition& getRegelwerkDefinition();

}  // namespace tarvik_77_2014
