/*
 * Fills an assignment with its sources, its targets, the user's say and the group number, each
 * stored under its own key. All identifiers are replaced by clones before the lists are moved into
 * the entity; after the move, the stored pointers would still lead to the caller's objects.
 */
#include "rules/runtime/transfer/MetaZuordnung.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view META_ZUORDNUNG_SCHLUESSEL[] = {
    KEY_Quelleinheit, KEY_Zieleinheit, KEY_BenutzerEntscheidet, KEY_GruppenIDFuerNaechsteFreie};

}  // namespace

MetaZuordnung::MetaZuordnung(Quelleinheit quellen, Zieleinheit ziele, bool benutzerEntscheidet, long gruppe)
    : metaEntity_(schluesselsatz<META_ZUORDNUNG_SCHLUESSEL>()) {
    ersetzeDurchKlone(quellen);
    for (auto& [felder, wert] : ziele) {
        ersetzeDurchKlone(felder);
    }
    metaEntity_.setWert(KEY_Quelleinheit, std::move(quellen));
    metaEntity_.setWert(KEY_Zieleinheit, std::move(ziele));
    metaEntity_.setWert(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    metaEntity_.setWert(KEY_GruppenIDFuerNaechsteFreie, gruppe);
}

void MetaZuordnung::ersetzeDurchKlone(std::vector<const IIdentifier*>& felder) {
    for (const IIdentifier*& feld : felder) {
        // Growth of klone_ moves the owning pointers but not the clones, so addresses handed out
        // earlier stay valid.
        feld = klone_.emplace_back(feld->clone()).get();
    }
}

}  // namespace vaduravozu_22_0
