/*
 * Works out which instances of repeating fields a rule has to visit and which exist in the data.
 * From the changed fields it derives a mask with one bit for the Usb, one for each further
 * position and the last for the row. That mask sets the partial validation flag and later steers
 * how ranges are narrowed. The existence tests look up the instance numbers stored for each Usb,
 * and those that conclude something from absence answer false during a partial validation.
 */
#include <algorithm>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/identifiers/Indizes.h"
#include "rules/runtime/evaluation/RegelKontext.h"

namespace vaduravozu_22_0 {

namespace {

/// The form instance and the row.
constexpr std::size_t MIN_INDIZES_DER_MASKE = 2;

/// Clears the bit of each position at which the field can repeat and `feld` names one instance.
void loescheFestgelegte(IndexMaske& maske, const IdentifierImpl& feld, const IMetaDataValidierung& meta) {
    const std::vector<int>& indices = feld.getIndices();
    // Index n belongs to bit n + 1, since bit 0 is the Usb. The last index is left out here
    // because it is the row.
    for (std::size_t ebene = 0; ebene + 1 < indices.size(); ++ebene) {
        if (indices[ebene] != BELIEBIG && getMaxIndex(feld.getName(), ebene, meta) > 1) {
            maske.loesche(ebene + 1);
        }
    }
    // The row is cleared through the last bit, not through its index, because the mask is as long
    // as the longest changed field needs. In a mask of four bits, a field with two indices has its
    // row at bit 3, not at bit 2.
    if (getLetzterMaxIndex(feld.getName(), meta) > 1 && getLetzterIndex(feld) != BELIEBIG) {
        maske.loescheLetztes();
    }
    if (feld.getUsb() != BELIEBIG && meta.hatUsb(feld.getName())) {
        maske.loesche(0);
    }
}

}  // namespace

IdentifierImpl RegelKontext::macheIdentifier(const Kombination& k, const FeldSpec& spec) {
    return IdentifierImpl::ausKombination(spec.getName(), spec.instanz(k));
}

std::vector<FeldGruppe> RegelKontext::erzeugeFeldGruppen(const Kombination& k, const GruppenListe& gruppen) {
    std::vector<FeldGruppe> feldGruppen;
    for (const SpecListe& specs : gruppen) {
        feldGruppen.emplace_back(specs, k);
    }
    return feldGruppen;
}

void RegelKontext::begrenzeAufDaten(FeldBereich& bereich, bool nurOffene) const {
    const IndexMaske ohneEinschraenkung;
    // Without nurOffene a freshly built mask replaces maske_, so the partial validation has no
    // influence on the narrowing.
    const IndexMaske& maske = nurOffene ? maske_ : ohneEinschraenkung;
    if (maske.erstesBit()) {
        bereich.begrenzeUsb(validierung_);
    }
    bereich.begrenzeNachMaske(validierung_, maske, 1);
}

IndexBereich RegelKontext::offenerBereich(const Kombination& k, std::size_t ersteOffene) const {
    IndexBereich bereich(k, k, &validierung_.getIndexEbenen());
    const std::size_t zeile = k.letztePosition();
    // The lower bound is capped at the row, so the row is opened in any case. With the row at
    // position 3, ersteOffene 2 opens positions 2 and 3, and ersteOffene 9 opens only 3. Positions
    // before that keep the value from k.
    for (std::size_t position = std::min(ersteOffene, zeile); position <= zeile; ++position) {
        bereich.setzeVon(position, 1);
        bereich.setzeBis(
            position, position == zeile ? validierung_.getMaxZeile() : validierung_.getMaxPosition(position));
    }
    return bereich;
}

IndexMaske RegelKontext::erzeugeStartMaske() const {
    std::size_t indizes = MIN_INDIZES_DER_MASKE;
    for (const IdentifierImpl& feld : validierung_.getGeaenderteFelder()) {
        indizes = std::max(indizes, feld.getIndices().size());
    }
    // One bit more than indices, for the Usb: a longest field with three indices gives four bits,
    // and no changed fields give three.
    return IndexMaske(std::vector<bool>(indizes + 1, true));
}

void RegelKontext::setzeTeilvalidierungsMaske() {
    maske_ = erzeugeStartMaske();
    for (const IdentifierImpl& feld : validierung_.getGeaenderteFelder()) {
        loescheFestgelegte(maske_, feld, getMetaDaten());
    }
    // Must come last, as the flag depends on the bits that the changed fields have left.
    teilvalidierung_ = maske_.gesetzt();
}

Wahrheitswert RegelKontext::existiertElement(std::string_view vordruck, int lfdNr, int usb) const {
    const InstanzenJeUsb* instanzen = validierung_.getInstanzen(vordruck);
    if (instanzen == nullptr) {
        return Wahrheitswert::FALSCH;
    }
    const auto hatInstanz = [lfdNr](const InstanzenJeUsb::value_type& jeUsb) {
        return lfdNr == BELIEBIG || jeUsb.second.contains(lfdNr);
    };
    if (usb == BELIEBIG) {
        return wahrWenn(std::any_of(instanzen->begin(), instanzen->end(), hatInstanz));
    }
    const auto jeUsb = instanzen->find(usb);
    return wahrWenn(jeUsb != instanzen->end() && hatInstanz(*jeUsb));
}

// Not the plain negation of existiertElement: during a partial validation both can be false.
Wahrheitswert RegelKontext::existiertElementNicht(std::string_view vordruck, int lfdNr, int usb) const {
    return wahrMitLeerwertWenn(!istTeilvalidierung() && !gilt(existiertElement(vordruck, lfdNr, usb)));
}

Wahrheitswert RegelKontext::hatLueckenInInstanzen(std::string_view vordruck, int /*lfdNr*/, int usb) const {
    const int vorhandene = validierung_.anzahlInstanzen(vordruck, usb);
    // Compares the count with the highest number: 1, 2, 4 gives 3 against 4, a gap, while 1, 2, 3
    // gives 3 against 3. The count is tested first because the lookup behind it needs an entry for
    // this Usb with at least one number.
    return wahrMitLeerwertWenn(!istTeilvalidierung() && vorhandene > 0
                               && *validierung_.getInstanzen(vordruck)->at(usb).rbegin() != vorhandene);
}

bool RegelKontext::pruefeUsbIndexFelder() const {
    if (!validierung_.getUsbNummerierung().hatUsbIndexFehler()) {
        return true;
    }
    logger_.logRegelNichtAusgewertet(
        regelPfad_, "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
    return false;
}

}  // namespace vaduravozu_22_0
