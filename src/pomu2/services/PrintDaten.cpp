#include "pomu2/services/PrintDaten.h"

#include <algorithm>
#include <stdexcept>

#include "platform/plugin2/Log.h"
#include "pomu2/data/FeldNamen.h"
#include "pomu2/data/POMUDatenIterator.h"
#include "rules/base/meta/IMetaDatenartVZApp.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/base/meta/IMetaVordruck.h"
#include "util/text/Latin9.h"
#include "util/text/ProcessWide.h"

namespace tarvik::pomu2 {
namespace {

namespace rules = vaduravozu_22_0;

/// Every instance of these forms has the Kennzahlen of the first.
constexpr std::string_view GLEICHE_KENNZAHLEN[] = {"L", "Forstwirt", "GewSt1D_B", "ORG", "Zinsschr", "OT"};

constexpr int KEINE_NACHKOMMASTELLEN = -1;

/// Null for a property without a value.
template <typename T>
const T* wertFallsGesetzt(const rules::IMetaFeld& feld, std::string_view schluessel) {
    const boost::any& wert = feld.getWert(schluessel);
    return wert.empty() ? nullptr : &boost::any_cast<const T&>(wert);
}

}  // namespace

const POMUDaten& PrintDaten::block() const {
    if (block_ != nullptr) {
        return *block_;
    }
    static const util::ProcessWide<POMUDaten> leer("");
    return *leer;
}

const rules::IMetaFeld* PrintDaten::findeMetaFeld(std::string_view name) const {
    const rules::IMetaFeld* feld = validator_.getMetaDaten().getMetaFeld(name);
    if (feld == nullptr) {
        iface::logWarnung(logger_, "Meta-Informationen zum Feld ", name, " nicht gefunden");
    }
    return feld;
}

template <typename T>
T PrintDaten::eigenschaft(const IPrintIdentifier& feld, std::string_view schluessel) const {
    const rules::IMetaFeld* metaFeld = findeMetaFeld(feld.getName());
    return metaFeld == nullptr ? T() : rules::metaWert<T>(*metaFeld, schluessel);
}

POMUIdentifier PrintDaten::ersteZeile(std::string_view feldName) const {
    const auto ebenen = isFeldnamenEindeutig() ? 2 : std::count(feldName.begin(), feldName.end(), '/');
    return {std::string(feldName), std::vector<int>(static_cast<std::size_t>(ebenen), 1)};
}

std::string PrintDaten::getWert(const IPrintIdentifier& feld) const {
    const auto* identifier = dynamic_cast<const IIdentifier*>(&feld);
    return identifier == nullptr ? std::string() : block().getWert(*identifier);
}

std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator() const {
    return block().createPrintIterator();
}

std::string PrintDaten::getFeldBezeichner(const IPrintIdentifier& feld) const {
    const auto* identifier = dynamic_cast<const IIdentifier*>(&feld);
    return identifier == nullptr ? std::string() : block().getFeldBezeichner(*identifier);
}

std::string PrintDaten::getKennzahl(const IPrintIdentifier& feld) const {
    const rules::IMetaFeld* metaFeld = findeMetaFeld(feld.getName());
    if (metaFeld == nullptr) {
        return {};
    }
    const auto* vordruck = rules::metaWert<const rules::IMetaVordruck*>(*metaFeld, rules::KEY_Vordruck);
    const bool wieErster =
        vordruck != nullptr
        && std::ranges::count(GLEICHE_KENNZAHLEN, std::string_view(vordruck->getName())) > 0;
    const std::vector<int>& indices = pruefeIndizes(feld.getIndices());
    return metaFeld->getKZ(static_cast<unsigned long>(wieErster ? 1 : indices.front()),
                           static_cast<unsigned long>(indices.back()));
}

std::string PrintDaten::getFeldtyp(const IPrintIdentifier& feld) const {
    return eigenschaft<std::string>(feld, rules::KEY_Feldtyp);
}

std::string PrintDaten::getOberflaechenwert(std::string_view feldName, std::string_view wert) const {
    const rules::IMetaFeld* feld = findeMetaFeld(feldName);
    if (feld == nullptr) {
        return std::string(wert);
    }
    const auto* codes = wertFallsGesetzt<rules::TextListe>(*feld, rules::KEY_EnumerationWerte);
    const auto* texte = wertFallsGesetzt<rules::TextListe>(*feld, rules::KEY_EnumerationOberflaechenwerte);
    if (codes == nullptr || texte == nullptr) {
        return std::string(wert);
    }
    if (codes->size() != texte->size()) {
        iface::logWarnung(logger_, "Oberflaechenwerte sind inkonsistent für Feld "_latin9, feldName);
        return std::string(wert);
    }
    const auto code = std::find(codes->begin(), codes->end(), wert);
    return code == codes->end() ? std::string(wert) : *(texte->begin() + (code - codes->begin()));
}

std::string PrintDaten::getSonderdruck(const IPrintIdentifier& feld) const {
    return eigenschaft<std::string>(feld, rules::KEY_Sonderdruck);
}

std::string PrintDaten::getFormat(const IPrintIdentifier& feld) const {
    const rules::IMetaFeld* metaFeld = findeMetaFeld(feld.getName());
    if (metaFeld == nullptr) {
        return {};
    }
    const auto* format = wertFallsGesetzt<std::string>(*metaFeld, rules::KEY_Format);
    return format == nullptr ? std::string() : *format;
}

int PrintDaten::getNachkommastellen(const IPrintIdentifier& feld) const {
    const rules::IMetaFeld* metaFeld = findeMetaFeld(feld.getName());
    if (metaFeld == nullptr) {
        return 0;
    }
    const int* stellen = wertFallsGesetzt<int>(*metaFeld, rules::KEY_Nachkommastellen);
    return stellen == nullptr ? KEINE_NACHKOMMASTELLEN : *stellen;
}

bool PrintDaten::isErsteSeiteFeld(const IPrintIdentifier& feld) const {
    return eigenschaft<bool>(feld, rules::KEY_ErsteSeiteFeld);
}

bool PrintDaten::isFeldnamenEindeutig() const {
    return rules::metaWert<bool>(validator_.getMetaDaten(), rules::KEY_Feldnamen_Eindeutig);
}

bool PrintDaten::createIteratorAbFeld(std::string_view feldName,
                                      std::shared_ptr<iface::IPrintDatenIterator>& iterator) const {
    const POMUIdentifier feld = ersteZeile(feldName);
    if (!block().hasWert(feld)) {
        return false;
    }
    iterator = std::make_shared<POMUDatenIterator>(block().getWerte(), feld);
    return true;
}

bool PrintDaten::existiertFeld(std::string_view feldName) const {
    return block().hasWert(ersteZeile(feldName));
}

bool PrintDaten::getPfadName(std::string_view feldName, std::string& pfadName) const {
    if (!isFeldnamenEindeutig()) {
        return false;
    }
    try {
        pfadName = ermittlePfadName(feldName, validator_.getMetaDaten());
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace tarvik::pomu2
