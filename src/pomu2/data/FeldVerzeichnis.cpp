#include "pomu2/data/FeldVerzeichnis.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/base/meta/MetaWerte.h"

namespace tarvik::pomu2 {
namespace {

using vaduravozu_22_0::IMetaFeld;

/// As the check of delivered fields decides; where the record cannot tell, that check asks again and
/// reports what it finds then.
Lieferbar lieferbar(const IMetaFeld& feld) {
    try {
        const std::string_view kennzeichen =
            vaduravozu_22_0::metaWert<std::string>(feld, vaduravozu_22_0::KEY_EingefuegtKennzeichen);
        return kennzeichen == "J" || kennzeichen == "P" ? Lieferbar::NEIN : Lieferbar::JA;
    } catch (...) {
        return Lieferbar::UNGEKLAERT;
    }
}

/// The names under which a declaration may deliver each field: its name, and its unique name. They view
/// into `meta`.
std::vector<std::string_view> feldnamen(const vaduravozu_22_0::IMetaDatenartVZApp& meta) {
    std::vector<std::string_view> namen;
    const auto* felder =
        boost::any_cast<vaduravozu_22_0::FelderNachName>(&meta.getWert(vaduravozu_22_0::KEY_Felder));
    if (felder == nullptr) {
        return namen;
    }
    for (const auto& [eindeutig, feld] : *felder) {
        namen.push_back(eindeutig);
        if (feld != nullptr) {
            const auto* name = boost::any_cast<std::string>(&feld->getWert(vaduravozu_22_0::KEY_Name));
            if (name != nullptr && *name != eindeutig) {
                namen.push_back(*name);
            }
        }
    }
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return namen;
}

}  // namespace

/// Views into the metadata, which are cheap to sort.
struct FeldVerzeichnis::Aufgeloest {
    std::string_view name;
    std::string_view pfad;
    const IMetaFeld* feld;
    Lieferbar lieferbar;
};

FeldVerzeichnis::FeldVerzeichnis(const vaduravozu_22_0::IMetaDatenartVZApp& meta) : meta_(meta) {
    std::vector<Aufgeloest> felder;
    for (const std::string_view name : feldnamen(meta)) {
        const IMetaFeld* feld = meta.getMetaFeld(name);
        if (feld == nullptr) {
            continue;
        }
        const auto* pfad = boost::any_cast<std::string>(&feld->getWert(vaduravozu_22_0::KEY_PfadName));
        if (pfad != nullptr) {
            felder.push_back({name, *pfad, feld, lieferbar(*feld)});
        }
    }
    // In the order of the columns that a block keeps, so that a new column can be put beside a neighbour.
    std::sort(felder.begin(), felder.end(), [](const Aufgeloest& links, const Aufgeloest& rechts) {
        return std::tie(links.pfad, links.name) < std::tie(rechts.pfad, rechts.name);
    });
    namen_.reserve(felder.size());
    pfade_.reserve(felder.size());
    eintraege_.reserve(felder.size());
    std::size_t spalte = 0;
    for (const Aufgeloest& feld : felder) {
        if (!pfade_.empty() && pfade_.back() != feld.pfad) {
            ++spalte;
        }
        namen_.emplace_back(feld.name);
        pfade_.emplace_back(feld.pfad);
        eintraege_.push_back(
            {eintraege_.size(), &pfade_.back(), feld.feld, feld.feld->getFeldInfo(), feld.lieferbar, spalte});
    }
    index_.reserve(eintraege_.size());
    for (const Eintrag& eintrag : eintraege_) {
        // A name given twice finds its first entry.
        index_.emplace(namen_[eintrag.nummer], &eintrag);
    }
}

const FeldVerzeichnis::Eintrag* FeldVerzeichnis::finde(std::string_view name) const {
    return index_.find(name);
}

}  // namespace tarvik::pomu2
