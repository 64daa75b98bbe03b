#pragma once

#include <string_view>

#include "util/xml/XmlParser.h"

namespace tarvik::util::xml {

/// The kind of the fault that Xerces reports by `code` in the message domain `domain`. Its scanner's errors
/// and its exceptions are numbered apart, each in a domain of its own.
XmlFault faultOf(unsigned int code, std::u16string_view domain);

/// Whether `words` are what the parser says of a fault that faultOf counts as UNDECODABLE: a unit that one of
/// its decoders or its scanner could not decode, or an encoding named against the bytes.
bool namesUndecodable(std::string_view words);

/// Whether that fault is one of the input's end as such: it ended unexpectedly, or with elements still open.
bool endsInput(unsigned int code, std::u16string_view domain);

}  // namespace tarvik::util::xml
