#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "pomu2/xml/ErklSteuerWriter.h"

namespace tarvik::pomu2 {

class POMUErklDaten;

/// One Vordruck element: a form instance within a sub-area.
struct VordruckSchluessel {
    int usb;
    std::string_view name;
    /// The form's place in the metadata.
    std::size_t position;
    int lfdNr;

    bool operator<(const VordruckSchluessel& other) const {
        return std::tie(usb, position, lfdNr) < std::tie(other.usb, other.position, other.lfdNr);
    }
};

/// One Feld element.
struct FeldEintrag {
    std::string_view format;
    int index;
    std::string_view nr;
    std::string_view wert;
};

using VordruckGruppen = std::map<VordruckSchluessel, std::vector<FeldEintrag>>;

/// The block's values in the order of writing, as views into the arguments.
/// Throws std::runtime_error for a field that the payload dialect cannot express.
VordruckGruppen gruppiereFelder(const POMUErklDaten& daten, const vaduravozu_22_0::IMetaDatenartVZApp& meta,
                                const VordruckNamen& vordruckNamen);

}  // namespace tarvik::pomu2
