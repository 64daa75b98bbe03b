#pragma once

#include <string_view>

#include <xercesc/sax/InputSource.hpp>

#include "util/xml/CharacterFault.h"

namespace tarvik::util::xml {

/// A document in memory as the parser reads it, in place, as Xerces' own source of a buffer does; each piece
/// that the parser copies out of it is searched by `search`, where there is one, right after the copy.
class CheckedInput final : public xercesc::InputSource {
public:
    /// `xml` and `search` must outlive the parse. `name` stands for the document in messages.
    CheckedInput(std::string_view xml, const char* name, UndecodableSearch* search);

    xercesc::BinInputStream* makeStream() const override;

private:
    std::string_view xml_;
    UndecodableSearch* search_;
};

}  // namespace tarvik::util::xml
