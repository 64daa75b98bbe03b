#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "util/text/Concat.h"

namespace tarvik {

/// The bytes of a file in examples/. Throws where it cannot be read.
inline std::string beispiel(std::string_view name) {
    std::ostringstream text;
    if (!(text << std::ifstream(concat(TARVIK_EXAMPLES, '/', name)).rdbuf())) {
        throw std::runtime_error(concat("cannot read the example ", name));
    }
    return text.str();
}

}  // namespace tarvik
