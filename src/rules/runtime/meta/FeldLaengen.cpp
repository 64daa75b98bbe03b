#include "rules/runtime/meta/FeldLaengen.h"

#include <algorithm>

#include "rules/base/meta/MetaSchluessel.h"
#include "rules/base/meta/MetaWerte.h"
#include "rules/types/DarstellungsSchluessel.h"
#include "rules/types/FormatDefinitionString.h"
#include "rules/types/KonvertierungsInformation.h"
#include "rules/types/date/FormatDefinitionDatumBereich.h"

namespace vaduravozu_22_0 {
namespace {

const std::string& getText(const IFormatDefinition& format, std::string_view schluessel) {
    return boost::any_cast<const std::string&>(format.getEigenschaft(schluessel));
}

boost::any getLaengeDerWerte(const TextListe& werte, bool kuerzeste) {
    if (werte.empty()) {
        return {};
    }
    const auto [min, max] = std::minmax_element(
        werte.begin(), werte.end(), [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return static_cast<int>((kuerzeste ? min : max)->size());
}

/// Of the display text for yes or no, or of the stored one where the settings name none.
std::size_t getTextLaenge(const std::string& dargestellt, const std::string& gespeichert) {
    return (dargestellt == NICHT_GESETZT ? gespeichert : dargestellt).size();
}

std::size_t getJaNeinLaenge(const IFormatDefinition& format, bool kuerzeste,
                            const KonvertierungsInformation& info) {
    const std::size_t ja = getTextLaenge(info.getWertWahr(), getText(format, KEY_WertWahr));
    if (format.getTyp() == FormatTyp::JA) {
        return ja;
    }
    const std::size_t nein = getTextLaenge(info.getWertFalsch(), getText(format, KEY_WertFalsch));
    return kuerzeste ? std::min(ja, nein) : std::max(ja, nein);
}

std::size_t getDatumLaenge(const FormatDefinitionDatum& format, bool kuerzeste,
                           const KonvertierungsInformation& info) {
    const std::string& muster = format.getDatumFormat();
    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(&format)) {
        return kuerzeste ? info.getMinLaengeDatumBereich(muster, bereich->getBereichTrenner())
                         : info.getMaxLaengeDatumBereich(muster, bereich->getBereichTrenner());
    }
    return kuerzeste ? info.getMinLaengeDatum(muster) : info.getMaxLaengeDatum(muster);
}

}  // namespace

boost::any getLaengeInSpeicherform(const IFormatDefinition& format, std::string_view schluessel) {
    if (format.getTyp() == FormatTyp::STRING) {
        const bool kuerzeste = schluessel == KEY_MinLaenge;
        const std::string& feldtyp = getText(format, KEY_Feldtyp);
        if (feldtyp == "Enumeration") {
            return getLaengeDerWerte(
                boost::any_cast<const TextListe&>(format.getEigenschaft(KEY_EnumerationWerte)), kuerzeste);
        }
        if (feldtyp == "String") {
            const auto& text = dynamic_cast<const FormatDefinitionString&>(format);
            return kuerzeste ? text.getMinLaenge() : text.getMaxLaenge();
        }
    }
    return format.getEigenschaft(schluessel);
}

bool hatLaengeJeDarstellung(const IFormatDefinition& format) {
    const FormatTyp typ = format.getTyp();
    return typ == FormatTyp::DATUM || typ == FormatTyp::DATUM_BEREICH || typ == FormatTyp::JA
           || typ == FormatTyp::JA_NEIN;
}

int getLaengeFuerDarstellung(const IFormatDefinition& format, std::string_view schluessel,
                             const KonvertierungsInformation& info) {
    const bool kuerzeste = schluessel == KEY_MinLaenge;
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(&format);
    return static_cast<int>(datum != nullptr ? getDatumLaenge(*datum, kuerzeste, info)
                                             : getJaNeinLaenge(format, kuerzeste, info));
}

}  // namespace vaduravozu_22_0
