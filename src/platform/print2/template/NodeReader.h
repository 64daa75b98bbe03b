#pragma once

#include "platform/print2/template/Template.h"

namespace tarvik::print2 {

/// The children of `element` as nodes. They may name only what `result` already defines, so no `vorlage` can
/// include itself. Their conditions are added to `result`. Throws TemplateError.
Node readSequence(const Element& element, Template& result);

}  // namespace tarvik::print2
