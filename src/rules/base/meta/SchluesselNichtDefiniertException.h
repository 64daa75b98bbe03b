#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "util/text/Concat.h"

namespace vaduravozu_22_0 {

class IMetaEntity;

/// An entity of the metadata was asked for a key that its kind does not have.
class SchluesselNichtDefiniertException : public std::runtime_error {
public:
    SchluesselNichtDefiniertException(std::string_view unbekannt, const IMetaEntity* gefragt)
        : std::runtime_error(tarvik::concat("Unbekannter Schluessel '", unbekannt,
                                            "' beim Zugriff auf die Metadatenschnittstelle.")),
          schluessel(unbekannt),
          entity(gefragt) {}

    std::string schluessel;
    const IMetaEntity* entity;
};

}  // namespace vaduravozu_22_0
