/*
 * Reads the display settings for dates once, checks them, and then converts dates and date ranges
 * between stored and displayed form. From a stored pattern and the settings getDarstellungsFormat
 * derives the display pattern, on which both directions and the length limits rest. Each
 * conversion goes through umformatieren, which parses the value with one pattern and writes it
 * with the other. Without settings the patterns are the same and a range keeps the caller's
 * separator.
 */
#include "rules/types/date/DatumsDarstellung.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/base/Texte.h"
#include "rules/types/DarstellungsSchluessel.h"
#include "rules/types/date/DatumsText.h"
#include "rules/types/date/TeilbekanntesDatum.h"

namespace vaduravozu_22_0 {

namespace {

constexpr auto REIHENFOLGEN = std::to_array<std::string_view>({"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"});

[[noreturn]] void lehneAb(std::string_view grund) {
    throw UngueltigeDarstellungsInformationException(std::string(grund));
}

std::optional<std::string> fallsGesetzt(const std::string& wert) {
    return wert == NICHT_GESETZT ? std::nullopt : std::optional(wert);
}

std::string_view liesReihenfolge(std::string_view wert) {
    if (wert == NICHT_GESETZT) {
        return {};
    }
    // Returns the table's own entry, not the argument, because reihenfolge_ is only a view and
    // must stay valid for the life of the object. The table holds all six orders of the three
    // letters; the comparison is exact, so "tmj" is refused.
    const auto* reihenfolge = std::ranges::find(REIHENFOLGEN, wert);
    if (reihenfolge == REIHENFOLGEN.end()) {
        lehneAb(concat("Ungueltige Reihenfolge '", wert, "' fuer Datumsbestandteile."));
    }
    return *reihenfolge;
}

void pruefeNullenOptional(std::string_view wert) {
    if (wert != NICHT_GESETZT && wert != "j" && wert != "n") {
        lehneAb(concat("Schlüssel 'DatumNullenOptional' hat unzulässigen Wert '"_latin9, wert, "'"));
    }
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& darstellung, int ergaenzungsJahr)
    : ergaenzungsJahr_(ergaenzungsJahr) {
    // Leaves the members unset, which stands for the stored form; there is nothing to check.
    if (darstellung.getEintraege().empty()) {
        return;
    }
    using namespace darstellungsschluessel;
    trenner_ = fallsGesetzt(darstellung.getWert(DATUM_TRENNER));
    bereichTrenner_ = fallsGesetzt(darstellung.getWert(DATUM_BEREICH_TRENNER));
    reihenfolge_ = liesReihenfolge(darstellung.getWert(DATUM_REIHENFOLGE));
    nullenOptional_ = darstellung.getWert(DATUM_NULLEN_OPTIONAL) == "j";
    // Must come last, since the checks read the members set above. A failure throws out of the
    // constructor, so no object with inconsistent settings comes into being.
    pruefeEinstellungen(darstellung);
}

void DatumsDarstellung::pruefeEinstellungen(const DarstellungsInformation& darstellung) const {
    pruefeNullenOptional(darstellung.getWert(darstellungsschluessel::DATUM_NULLEN_OPTIONAL));
    pruefeTrenner();
    pruefeZusammenspiel();
}

void DatumsDarstellung::pruefeTrenner() const {
    if (trenner_ == " ") {
        lehneAb("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // An empty separator passes here, giving patterns such as "ddMMyyyy", whereas the range
    // separator needs exactly one character.
    if (trenner_ && trenner_->size() > 1) {
        lehneAb(concat("Datumstrenner darf nur ein Zeichen umfassen ('", *trenner_, "')"));
    }
    if (bereichTrenner_ && bereichTrenner_->size() != 1) {
        lehneAb("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
}

void DatumsDarstellung::pruefeZusammenspiel() const {
    const bool mitReihenfolge = !reihenfolge_.empty();
    // Separator, range separator and order are set together or not at all. The other methods rely
    // on this: getDarstellungsFormat tests only trenner_ before it uses reihenfolge_.
    if (trenner_.has_value() != mitReihenfolge || bereichTrenner_.has_value() != mitReihenfolge) {
        lehneAb("Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "
                "ein Wert spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert "
                "werden."_latin9);
    }
    // Without a separator, optional zeros would be ambiguous: "111" could be 1 November or 11
    // January.
    if (nullenOptional_ && (!trenner_ || trenner_->empty())) {
        lehneAb("DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert."_latin9);
    }
    // The first test is needed because two unset optionals compare equal; without it, settings
    // that leave out both separators would be refused.
    if (trenner_ && trenner_ == bereichTrenner_) {
        lehneAb("DatumTrenner und DatumBereichTrenner müssen verschieden sein."_latin9);
    }
}

// Takes the parts from the stored pattern and their order from the settings. With order TMJ and
// separator ".", "yyyyMMdd" becomes "dd.MM.yyyy", or "d.M.yyyy" with optional zeros, and "MMdd"
// becomes "dd.MM".
std::string DatumsDarstellung::getDarstellungsFormat(std::string_view speicherFormat) const {
    if (!trenner_) {
        return std::string(speicherFormat);
    }
    std::vector<std::string> teile;
    for (const char buchstabe : reihenfolge_) {
        const std::string_view muster = buchstabe == 'T' ? "dd" : buchstabe == 'M' ? "MM" : JAHRESMUSTER;
        if (contains(speicherFormat, muster.substr(0, 1))) {
            teile.push_back(nullenOptional_ ? nullenOptionalFormat(muster) : std::string(muster));
        }
    }
    return join(teile, *trenner_);
}

std::string DatumsDarstellung::getBereichTrenner(std::string_view standard) const {
    return bereichTrenner_.value_or(std::string(standard));
}

std::size_t DatumsDarstellung::getBereichTrennerLaenge(std::string_view standard) const {
    return getBereichTrenner(standard).size();
}

bool DatumsDarstellung::istTagVorMonat() const {
    // False for an unset order, as both searches then give npos.
    return reihenfolge_.find('T') < reihenfolge_.find('M');
}

bool DatumsDarstellung::istPunktNachTagMonat(std::string_view format) const {
    return trenner_ == "." && istTagMonatOhneJahr(format) && istTagVorMonat();
}

std::string DatumsDarstellung::zuDarstellung(std::string_view wert, std::string_view speicherFormat,
                                             bool teilbekannt) const {
    return umformatieren(wert, speicherFormat, getDarstellungsFormat(speicherFormat), teilbekannt);
}

std::string DatumsDarstellung::zuSpeicherform(std::string_view wert, std::string_view speicherFormat,
                                              bool teilbekannt) const {
    return umformatieren(wert, getDarstellungsFormat(speicherFormat), speicherFormat, teilbekannt);
}

std::string DatumsDarstellung::bereichZuDarstellung(std::string_view wert, std::string_view speicherFormat,
                                                    std::string_view speicherBereichTrenner) const {
    const auto [anfang, ende] = splitDatumBereich(wert, speicherBereichTrenner);
    return concat(zuDarstellung(anfang, speicherFormat, false), getBereichTrenner(speicherBereichTrenner),
                  zuDarstellung(ende, speicherFormat, false));
}

std::string DatumsDarstellung::bereichZuSpeicherform(std::string_view wert, std::string_view speicherFormat,
                                                     std::string_view speicherBereichTrenner) const {
    // The displayed range is split at the display separator, which pruefeZusammenspiel keeps
    // different from the one inside the dates.
    const auto [anfang, ende] = splitDatumBereich(wert, getBereichTrenner(speicherBereichTrenner));
    return concat(zuSpeicherform(anfang, speicherFormat, false), speicherBereichTrenner,
                  zuSpeicherform(ende, speicherFormat, false));
}

std::string DatumsDarstellung::umformatieren(std::string_view wert, std::string_view quellFormat,
                                             std::string_view zielFormat, bool teilbekannt) const {
    WertMitFormat quelle(wert, quellFormat);
    // Unknown parts have to go before parsing: a day "00" fits "dd" but names no date, so zuDatum
    // would throw. The list remembers them for the step after formatting.
    const std::vector<Datumsbestandteil> unbekannte =
        teilbekannt ? ersetzeUnbekannteBestandteile(quelle) : std::vector<Datumsbestandteil>();
    quelle.gleicheEndtrennerAn();
    // Otherwise the year would be 1970, which is no leap year, and 29 February would throw. The
    // target pattern has no year either, so the added one does not show.
    if (istTagMonatOhneJahr(quellFormat)) {
        quelle.ergaenzeJahr(ergaenzungsJahr_);
    }
    WertMitFormat ziel(formatiereDatum(zuDatum(quelle), zielFormat), zielFormat);
    stelleUnbekannteBestandteileWiederHer(ziel, unbekannte);
    return ziel.getWert();
}

std::size_t DatumsDarstellung::getMinLaengeDatum(std::string_view format) const {
    return getDarstellungsFormat(format).size();
}

std::size_t DatumsDarstellung::getMaxLaengeDatum(std::string_view format) const {
    // Optional zeros make the two limits differ: "d.M.yyyy" gives 8 at least and 10 at most. A
    // permitted final point adds one, so "dd.MM" allows 6.
    return nullenAufgefuelltFormat(getDarstellungsFormat(format)).size()
           + (istPunktNachTagMonat(format) ? 1 : 0);
}

std::size_t DatumsDarstellung::getMinLaengeDatumBereich(std::string_view format,
                                                        std::string_view standardBereichTrenner) const {
    // For "d.M.yyyy" and one separator character this is 2 * 8 + 1 = 17; the maximum is 2 * 10 + 1
    // = 21.
    return 2 * getMinLaengeDatum(format) + getBereichTrennerLaenge(standardBereichTrenner);
}

std::size_t DatumsDarstellung::getMaxLaengeDatumBereich(std::string_view format,
                                                        std::string_view standardBereichTrenner) const {
    return 2 * getMaxLaengeDatum(format) + getBereichTrennerLaenge(standardBereichTrenner);
}

}  // namespace vaduravozu_22_0
