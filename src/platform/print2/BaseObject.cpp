#include "platform/print2/BaseObject.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

namespace tarvik::print2 {

std::string BaseObject::dump() const {
    return boost::core::demangle(typeid(*this).name());
}

}  // namespace tarvik::print2
