#include "pomu2/data/FeldVerzeichnis.h"

#include <algorithm>
#include <map>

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

/// The names under which a declaration may deliver each field: its name, and its unique name.
std::vector<std::string> feldnamen(const vaduravozu_22_0::IMetaDatenartVZApp& meta) {
    std::vector<std::string> namen;
    const auto* felder =
        boost::any_cast<vaduravozu_22_0::FelderNachName>(&meta.getWert(vaduravozu_22_0::KEY_Felder));
    if (felder == nullptr) {
        return namen;
    }
    for (const auto& [eindeutig, feld] : *felder) {
        namen.push_back(eindeutig);
        if (feld != nullptr) {
            if (const auto* name = boost::any_cast<std::string>(&feld->getWert(vaduravozu_22_0::KEY_Name))) {
                namen.push_back(*name);
            }
        }
    }
    std::sort(namen.begin(), namen.end());
    namen.erase(std::unique(namen.begin(), namen.end()), namen.end());
    return namen;
}

}  // namespace

FeldVerzeichnis::FeldVerzeichnis(const vaduravozu_22_0::IMetaDatenartVZApp& meta) : meta_(meta) {
    for (std::string& name : feldnamen(meta)) {
        const IMetaFeld* feld = meta.getMetaFeld(name);
        if (feld == nullptr) {
            continue;
        }
        const auto* pfad = boost::any_cast<std::string>(&feld->getWert(vaduravozu_22_0::KEY_PfadName));
        if (pfad == nullptr) {
            continue;
        }
        eintraege_.push_back({eintraege_.size(), pfad, feld, lieferbar(*feld)});
        namen_.push_back(std::move(name));
    }
}

const FeldVerzeichnis::Eintrag* FeldVerzeichnis::finde(std::string_view name) const {
    const auto stelle =
        std::lower_bound(namen_.begin(), namen_.end(), name,
                         [](const std::string& links, std::string_view rechts) { return links < rechts; });
    if (stelle == namen_.end() || *stelle != name) {
        return nullptr;
    }
    return &eintraege_[static_cast<std::size_t>(stelle - namen_.begin())];
}

}  // namespace tarvik::pomu2
