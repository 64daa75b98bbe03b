#pragma once

#include <string_view>

#include "platform/plugin2/IVerarbeitungsKontext.h"
#include "pomu2/data/POMUNutzdatenListe.h"

namespace tarvik::pomu2 {

/// The log line for a request in which bloeckeVon finds no list.
inline constexpr std::string_view FREMDE_NUTZDATEN =
    "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor";

/// The request's blocks, none of them null. Null where it holds nothing or anything else.
inline const POMUNutzdatenListe* bloeckeVon(iface::IVerarbeitungsKontext& anfrage) {
    const auto* liste = dynamic_cast<const POMUNutzdatenListe*>(anfrage.getNutzdaten());
    for (int i = 0; liste != nullptr && i < liste->getAnzahl(); ++i) {
        if (liste->getNutzdatenblock(i) == nullptr) {
            return nullptr;
        }
    }
    return liste;
}

}  // namespace tarvik::pomu2
