/*
 * Adds to the common block the private Kennnummern and the fields with an unreadable sub-area,
 * both kept apart from the field values.
 */
#include "pomu2/data/POMUErklDaten.h"

#include "pomu2/data/Dump.h"
#include "pomu2/data/FeldNamen.h"
#include "util/text/Concat.h"

namespace tarvik::pomu2 {

std::string POMUErklDaten::getFeldBezeichner(const IIdentifier& feld) const {
    return ermittleFeldBezeichner(feld);
}

void POMUErklDaten::dump(iface::ILogger* logger) const {
    dumpZeile(logger, "POMUErklDaten", "Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    POMUDaten::dump(logger);
}

void POMUErklDaten::addPrivateKennnummer(const IIdentifier& feld, std::string_view kennnummer) {
    // add refuses a second entry, so the first Kennnummer is still there after the throw.
    if (!privateKennnummern_.add(feld, kennnummer)) {
        throw PrivateKennnummerFehler(
            concat("Unter ", feld.getName(), " ist bereits eine private Kennnummer hinterlegt worden"));
    }
}

std::string POMUErklDaten::getPrivateKennnummer(const IIdentifier& feld) const {
    return std::string(privateKennnummern_.find(feld).value_or(std::string_view()));
}

void POMUErklDaten::addNotParsableUntersachbereich(const IIdentifier& feld, std::string_view usbText) {
    // The key is an owning copy, so `feld` may go afterwards. Noting the same field twice keeps
    // both texts.
    notParsableUntersachbereiche_.emplace(POMUIdentifier(feld), usbText);
}

}  // namespace tarvik::pomu2
