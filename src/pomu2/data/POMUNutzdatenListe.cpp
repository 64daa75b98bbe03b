/*
 * Logs a heading with the number of blocks, then each block under its number, counted from 1.
 */
#include "pomu2/data/POMUNutzdatenListe.h"

#include "pomu2/data/Dump.h"
#include "util/text/Concat.h"

namespace tarvik::pomu2 {

void POMUNutzdatenListe::dump(iface::ILogger* logger) const {
    constexpr std::string_view KLASSE = "POMUNutzdatenListe";
    dumpZeile(logger, KLASSE, concat("Nutzdatenliste mit ", bloecke_.size(), " Nutzdatensaetzen:"));
    int nummer = 0;
    for (const std::shared_ptr<POMUDaten>& block : bloecke_) {
        dumpZeile(logger, KLASSE, concat(" - ", ++nummer, ". Nutzdatensatz:"));
        // A null block still gets its numbered line, so the numbering matches the positions.
        if (block) {
            block->dump(logger);
        }
    }
}

}  // namespace tarvik::pomu2
