/*
 * Stores the values, formal errors and index records of one run and answers the rules' questions
 * about them. Writing goes through a cell per field instance; registering an instance also feeds
 * the statistics and marks the derived index information as stale. That information is rebuilt
 * from the cells on the first question after a change, so it costs nothing in runs that never ask.
 * Reported formal errors wait in a set of their own until they are transferred to the cells, which
 * needs the Usb numbering to be complete.
 */
#include "rules/runtime/evaluation/ValidierungsKontext.h"

#include <algorithm>

#include "rules/base/MetaAbfragen.h"

namespace vaduravozu_22_0 {

namespace {

// Returns a copy, and for a missing key a value-initialised one: null for pointers, 0 for numbers.
template <typename Map, typename Key>
typename Map::mapped_type valueOrDefault(const Map& map, const Key& key) {
    const auto eintrag = map.find(key);
    return eintrag == map.end() ? typename Map::mapped_type{} : eintrag->second;
}

template <typename Key>
void merkeMaximum(std::map<Key, int>& maxima, const Key& key, int wert) {
    // try_emplace leaves an existing entry alone, so the reference is to the old maximum or to the
    // new value. With 3 stored, 2 leaves 3 and 5 replaces it.
    int& maximum = maxima.try_emplace(key, wert).first->second;
    maximum = std::max(maximum, wert);
}

}  // namespace

ValidierungsKontext::ValidierungsKontext(const IMetaDataValidierung& meta)
    : meta_(meta), usbNummerierung_(meta), zellen_(meta.getFelder().size()) {}

const IApplikationsBed* ValidierungsKontext::getApplikationsBedingung(std::string_view name) const {
    return valueOrDefault(bedingungen_, name);
}

const IApplikationsBedAlt* ValidierungsKontext::getApplikationsBedingungAlt(std::string_view name) const {
    return valueOrDefault(bedingungenAlt_, name);
}

void ValidierungsKontext::setzeWert(const FeldInfo& feld, int usb, std::span<const int> indices,
                                    std::string_view anzeigewert, std::string_view regelwert) {
    zellen_.setzeWert(registriere(feld, Kombination(usb, indices)), anzeigewert, regelwert);
}

void ValidierungsKontext::addWert(const IIdentifier& feld, std::string_view anzeigewert,
                                  std::string_view regelwert) {
    Zelle& zelle = zellen_.findeOderErzeuge(meta_.getFeld(feld.getName()), Kombination(feld));
    if (!zelle.hatWert) {
        zellen_.setzeWert(zelle, anzeigewert, regelwert);
    }
}

void ValidierungsKontext::registriereIdentifier(const IIdentifier& feld) {
    registriere(meta_.getFeld(feld.getName()), Kombination(feld));
}

Zelle& ValidierungsKontext::registriere(const FeldInfo& feld, const Kombination& kombination) {
    // Comes before the cell is created, so an instance rejected here with an exception leaves no
    // cell behind.
    statistik_.add(feld, kombination);
    indexInfosAktuell_ = false;
    Zelle& zelle = zellen_.findeOderErzeuge(feld, kombination);
    // Cells made by addWert or for a formal error lack this mark and stay out of the derived index
    // information.
    zelle.registriert = true;
    return zelle;
}

const Zelle* ValidierungsKontext::findeZelle(const IIdentifier& feld) const {
    // The lookup that answers null for an unknown name, where getFeld would throw; reading relies
    // on this.
    const FeldInfo* info = meta_.findeFeld(feld.getName());
    return info == nullptr ? nullptr : findeZelle(*info, Kombination(feld));
}

std::string_view ValidierungsKontext::getWert(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle == nullptr ? std::string_view() : zelle->regelwert();
}

std::string_view ValidierungsKontext::getAnzeigewert(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle == nullptr ? std::string_view() : zelle->anzeigewert();
}

bool ValidierungsKontext::hatWert(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle != nullptr && zelle->hatWert;
}

void ValidierungsKontext::uebernehmeFormalFehlerhafteFelder() {
    for (const IdentifierImpl& feld : formalFehlerhaftGemeldet_) {
        // The data may name the field by its path, the numbering knows it by its unique name.
        const FeldInfo& info = meta_.getFeld(feld.getName());
        const IdentifierImpl eindeutig(info.uniqueName, feld.getIndices(), feld.getUsb());
        const Kombination intern(usbNummerierung_.getInterneUsb(eindeutig), feld.getIndices());
        // Creates the cell if need be, since a faulty field may have no stored value.
        zellen_.findeOderErzeuge(info, intern).formalFehlerhaft = true;
    }
}

bool ValidierungsKontext::isFormalFehlerhaft(const IIdentifier& feld) const {
    const Zelle* zelle = findeZelle(feld);
    return zelle != nullptr && zelle->formalFehlerhaft;
}

int ValidierungsKontext::anzahlInstanzen(std::string_view vordruck, int usb) const {
    const InstanzenJeUsb* instanzen = getInstanzen(vordruck);
    return instanzen != nullptr && instanzen->contains(usb) ? static_cast<int>(instanzen->at(usb).size()) : 0;
}

int ValidierungsKontext::anzahlUsb() const {
    if (!statistik_.isUsbVorhanden()) {
        return 0;
    }
    // Without Usb index fields the highest number counts, so instances under Usb 1 and 3 give 3.
    return hatUsbIndexFelder(meta_) ? static_cast<int>(usbNummerierung_.getExternZuIntern().size())
                                    : statistik_.getMaxUsb();
}

const IndexEbenen& ValidierungsKontext::getIndexEbenen() const {
    leiteIndexInfosAb();
    return indexEbenen_;
}

const FeldIndexInfo& ValidierungsKontext::getFeldIndexInfo(std::string_view name) const {
    leiteIndexInfosAb();
    // Inserts an empty record for an unknown name, so there is something to refer to even then.
    return feldIndexInfos_[std::string(name)];
}

int ValidierungsKontext::getMaxLetzterIndex(std::string_view name, const Kombination& praefix) const {
    return valueOrDefault(getFeldIndexInfo(name).maxLetzterIndex, praefix);
}

void ValidierungsKontext::leiteIndexInfosAb() const {
    // True from the start, so a context without registered instances skips the walk.
    if (indexInfosAktuell_) {
        return;
    }
    // Cells are never removed, so what an earlier pass found stays true.
    const std::span<const FeldInfo> felder = meta_.getFelder();
    zellen_.forEach([&](int nummer, const Kombination& kombination, const Zelle& zelle) {
        if (zelle.registriert) {
            const std::string& name = felder[static_cast<std::size_t>(nummer)].uniqueName;
            FeldIndexInfo& info = feldIndexInfos_[name];
            // For Usb 1 with indices 2 and 5, this records row 5 under (1, 2), and the next line
            // records first index 2 under Usb 1.
            merkeMaximum(info.maxLetzterIndex, Kombination(kombination.praefix()), kombination.zeile());
            merkeMaximum(info.maxErsterIndex, kombination[0], kombination[1]);
            indexEbenen_.add(IdentifierImpl::ausKombination(name, kombination));
        }
    });
    // Set only after the full walk, so one cut short by an exception is repeated; merging the same
    // cells again changes no maximum.
    indexInfosAktuell_ = true;
}

void ValidierungsKontext::registriereRelevantesFeld(const IdentifierImpl& muster) {
    relevanteFelderNachName_[muster.getName()].insert(muster);
}

}  // namespace vaduravozu_22_0
