#include "rules/runtime/meta/mandatory/MetaLokalePflichtInfo.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "rules/base/Texte.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"

namespace vaduravozu_22_0 {

MetaLokalePflichtInfo::Bereich MetaLokalePflichtInfo::Bereich::parse(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::vector<std::string> teile = split(text, '-');
    const int von = boost::lexical_cast<int>(teile.front());
    return {von, teile.size() > 1 ? boost::lexical_cast<int>(teile[1]) : von};
}

MetaLokalePflichtInfo::MetaLokalePflichtInfo(const MetaDatenartVZApp& meta,
                                             std::vector<FeldMuster> bedingungsFelder,
                                             std::vector<FeldMuster> folgeFelder,
                                             std::string_view bereichErsterIndex,
                                             std::string_view bereichLetzterIndex)
    : meta_(&meta.getMetaDataValidierung()),
      bedingungsFelder_(std::move(bedingungsFelder)),
      folgeFelder_(std::move(folgeFelder)),
      bereichErsterIndex_(Bereich::parse(bereichErsterIndex)),
      bereichLetzterIndex_(Bereich::parse(bereichLetzterIndex)) {
    merkeOffeneEbenen(bedingungsFelder_);
    merkeOffeneEbenen(folgeFelder_);
}

MetaLokalePflichtInfo MetaLokalePflichtInfo::unbedingt(const MetaDatenartVZApp& meta,
                                                       std::vector<FeldMuster> bedingungsFelder,
                                                       std::vector<FeldMuster> folgeFelder,
                                                       std::string_view bereichErsterIndex,
                                                       std::string_view bereichLetzterIndex) {
    MetaLokalePflichtInfo regel(meta, std::move(bedingungsFelder), std::move(folgeFelder), bereichErsterIndex,
                                bereichLetzterIndex);
    regel.unbedingt_ = true;
    return regel;
}

MetaLokalePflichtInfo MetaLokalePflichtInfo::fuerVordruck(const MetaDatenartVZApp& meta,
                                                          std::vector<FeldMuster> folgeFelder,
                                                          std::string_view vordruckName,
                                                          std::string_view bereichErsterIndex) {
    MetaLokalePflichtInfo regel(meta, {}, std::move(folgeFelder), bereichErsterIndex, {});
    regel.vordruckName_ = vordruckName;
    return regel;
}

void MetaLokalePflichtInfo::merkeOffeneEbenen(const std::vector<FeldMuster>& muster) {
    for (const FeldMuster& eines : muster) {
        for (std::size_t ebene = 0; ebene < eines.indizes.size(); ++ebene) {
            if (eines.indizes[ebene] == FeldMuster::OFFEN) {
                offeneEbenen_.insert(ebene);
            }
        }
    }
}

bool MetaLokalePflichtInfo::passtEbene(std::size_t ebene, const IdentifierImpl& feld) const {
    const std::vector<int>& indices = feld.getIndices();
    if (ebene >= indices.size()) {
        return false;
    }
    const int index = indices[ebene];
    if (ebene == 0) {
        return bereichErsterIndex_.enthaelt(index);
    }
    if (ebene == indices.size() - 1) {
        return bereichLetzterIndex_.enthaelt(index);
    }
    // The rule has no range for the levels between. Without the field's own, one stray index would make
    // for billions of combinations.
    const FeldInfo* info = meta_->findeFeld(feld.getName());
    return info != nullptr && ebene < info->ebenen.size() && index >= BELIEBIG
           && index <= info->ebenen[ebene].second;
}

IndexBereich MetaLokalePflichtInfo::erzeugeIndexBereich(const IdentifierMenge& felder) const {
    const std::vector<int> einsen(offeneEbenen_.empty() ? 1 : *offeneEbenen_.rbegin() + 1, 1);
    IndexBereich bereich(einsen, einsen);
    for (const std::size_t ebene : offeneEbenen_) {
        std::set<int> indices;
        for (const IdentifierImpl& feld : felder) {
            if (passtEbene(ebene, feld)) {
                indices.insert(feld.getIndices()[ebene]);
            }
        }
        bereich.setzeVon(ebene, indices.empty() ? UNGESETZT : *indices.begin());
        bereich.setzeBis(ebene, indices.empty() ? UNGESETZT : *indices.rbegin());
    }
    return bereich;
}

std::vector<MetaLokalePflichtInfo::Instanz> MetaLokalePflichtInfo::getInstanzen(const IdentifierMenge& felder,
                                                                                int usb) const {
    std::vector<Instanz> instanzen;
    for (IndexIterator lauf = erzeugeIndexBereich(felder).begin(); lauf.isGueltig(); lauf.weiter()) {
        instanzen.push_back({konkretisiereAlle(bedingungsFelder_, lauf.getAktuell(), usb),
                             konkretisiereAlle(folgeFelder_, lauf.getAktuell(), usb)});
    }
    return instanzen;
}

void MetaLokalePflichtInfo::ergaenzePflichtfelder(const IdentifierMenge& felder, int usb,
                                                  IdentifierMenge& ziel) const {
    for (Instanz& instanz : getInstanzen(felder, usb)) {
        if (deckenAb(instanz.bedingung, felder, *meta_)) {
            ziel.merge(instanz.folge);
        }
    }
}

void MetaLokalePflichtInfo::ergaenzeBedingungsFelderBeiUeberschneidung(const IdentifierMenge& felder, int usb,
                                                                       IdentifierMenge& ziel) const {
    for (Instanz& instanz : getInstanzen(felder, usb)) {
        if (ueberschneidet(instanz.folge, felder, *meta_)) {
            ziel.merge(instanz.bedingung);
        }
    }
}

void MetaLokalePflichtInfo::ergaenzeBedingungsFelderBeiAbdeckung(const IdentifierMenge& felder, int usb,
                                                                 IdentifierMenge& ziel) const {
    for (Instanz& instanz : getInstanzen(felder, usb)) {
        if (deckenAb(felder, instanz.folge, *meta_)) {
            ziel.merge(instanz.bedingung);
        }
    }
}

bool MetaLokalePflichtInfo::vordruckFeldBetroffen(const IdentifierMenge& felder,
                                                  std::string_view vordruckName, int usb) const {
    if (vordruckName != vordruckName_) {
        return false;
    }
    const std::vector<Instanz> instanzen = getInstanzen(felder, usb);
    return std::any_of(instanzen.begin(), instanzen.end(),
                       [&](const Instanz& instanz) { return ueberschneidet(felder, instanz.folge, *meta_); });
}

bool MetaLokalePflichtInfo::folgeFelderAbgedeckt(const IdentifierMenge& felder, int usb) const {
    const std::vector<Instanz> instanzen = getInstanzen(felder, usb);
    return std::any_of(instanzen.begin(), instanzen.end(),
                       [&](const Instanz& instanz) { return deckenAb(felder, instanz.folge, *meta_); });
}

}  // namespace vaduravozu_22_0
