#pragma once

#include <string>

#include "platform/plugin2/Plugin2.h"

/// The print engine. It knows no form: a plugin brings the template, and the classes that this names.
/// All texts are ISO-8859-15 bytes.
namespace tarvik::print2 {

/// Whatever is found by name, and then tested for its kind.
class TARVIK_EXPORT BaseObject {
public:
    virtual ~BaseObject() = default;

    /// Describes the object for the log.
    virtual std::string dump() const;
};

}  // namespace tarvik::print2
