/*
 * Stores and reads a block's field values through werte_, and hands out iterators that refer to
 * that same store. Lookups go by the whole identifier, while dump and hatFelderImVordruck walk the
 * values one after another.
 */
#include "pomu2/data/POMUDaten.h"

#include "pomu2/data/Dump.h"
#include "pomu2/data/FeldNamen.h"
#include "pomu2/data/POMUDatenIterator.h"
#include "util/text/Concat.h"

namespace tarvik::pomu2 {
namespace {

std::string beschreibe(const IIdentifier& feld) {
    std::string indices;
    for (const int index : feld.getIndices()) {
        // The text is still empty only at the first index, so indices 1 and 2 give "1, 2" without
        // a leading comma.
        indices += concat(indices.empty() ? "" : ", ", index);
    }
    return concat(feld.getName(), " (", indices, "), Usb: ", feld.getUsb(),
                  ", Index Lieferung: ", feld.getIndexLieferung());
}

}  // namespace

POMUDaten::POMUDaten(std::string bezeichnerPraefix) : bezeichnerPraefix_(std::move(bezeichnerPraefix)) {}

std::string POMUDaten::getWert(const IIdentifier& feld) const {
    // A missing field and a field with an empty value both give an empty text; hasWert tells them
    // apart.
    return std::string(werte_.find(feld).value_or(std::string_view()));
}

std::string POMUDaten::getFeldBezeichner(const IIdentifier& feld) const {
    return bezeichnerPraefix_ + ermittleElementPfad(feld);
}

std::unique_ptr<vaduravozu_22_0::IDatenIterator> POMUDaten::createIterator() const {
    // The iterator refers to werte_ and does not copy it, so the block must stay alive and gain no
    // values during the walk.
    return std::make_unique<POMUDatenIterator>(werte_);
}

void POMUDaten::setWert(const IIdentifier& feld, std::string wert) {
    werte_.set(feld, wert);
}

std::unique_ptr<iface::IPrintDatenIterator> POMUDaten::createPrintIterator() const {
    return std::make_unique<POMUDatenIterator>(werte_);
}

void POMUDaten::dump(iface::ILogger* logger) const {
    if (logger == nullptr) {
        return;
    }
    dumpZeile(logger, "POMUDaten", concat("Nutzdaten mit ", werte_.size(), " Feldern:"));
    for (POMUDatenIterator wert(werte_); wert.hasNext(); wert.next()) {
        dumpZeile(logger, "POMUDaten", beschreibe(wert.getIdentifier()));
    }
}

bool POMUDaten::operator==(const POMUDaten& other) const {
    // The values come last, so a differing prefix or header ends the comparison before they are
    // walked.
    return bezeichnerPraefix_ == other.bezeichnerPraefix_ && kopf_ == other.kopf_ && werte_ == other.werte_;
}

bool hatFelderImVordruck(const vaduravozu_22_0::IDaten& daten, std::string_view vordruck) {
    for (const auto wert = daten.createIterator(); wert->hasNext(); wert->next()) {
        // Compares the whole first part, so "AB" does not match a path that begins with "ABC".
        // Without a match every value is visited, and an empty block gives false.
        if (ermittleErstenPfadteil(wert->getIdentifier()) == vordruck) {
            return true;
        }
    }
    return false;
}

}  // namespace tarvik::pomu2
