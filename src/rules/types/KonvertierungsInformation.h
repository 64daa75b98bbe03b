#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/base/DarstellungsInformation.h"
#include "rules/types/DarstellungsSchluessel.h"
#include "rules/types/date/DatumsDarstellung.h"

namespace vaduravozu_22_0 {

/// The checked display settings of one run. Built from empty settings it allocates and converts nothing.
class KonvertierungsInformation {
public:
    /// Copies `darstellung`. Throws UngueltigeDarstellungsInformationException.
    KonvertierungsInformation(char dezimalTrenner, const DarstellungsInformation& darstellung,
                              int ergaenzungsJahr);

    /// Nothing is set, so every format converts every value to itself.
    bool istLeer() const { return darstellung_.getEintraege().empty(); }
    /// NICHT_GESETZT where it is not set, as with getWertWahr and getWertFalsch.
    const std::string& getDarstellungsWert(std::string_view schluessel) const {
        return darstellung_.getWert(schluessel);
    }
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    bool isDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    char getDezimalTrennerSpeicherform() const { return dezimalTrennerSpeicherform_; }
    char getDezimalTrennerDarstellung() const { return dezimalTrennerDarstellung_; }
    bool isDarstellungsTrennerKeinPunkt() const { return dezimalTrennerDarstellung_ != '.'; }

    /// These four give the value back where nothing is set; else see DatumsDarstellung.
    std::string datumZuDarstellung(std::string_view wert, std::string_view speicherFormat,
                                   bool teilbekannt) const;
    std::string datumZuSpeicherform(std::string_view wert, std::string_view speicherFormat,
                                    bool teilbekannt) const;
    std::string datumBereichZuDarstellung(std::string_view wert, std::string_view speicherFormat,
                                          std::string_view speicherBereichTrenner) const;
    std::string datumBereichZuSpeicherform(std::string_view wert, std::string_view speicherFormat,
                                           std::string_view speicherBereichTrenner) const;

    std::string getDatumDarstellungsFormat(std::string_view speicherFormat) const {
        return datum_.getDarstellungsFormat(speicherFormat);
    }
    std::string getDatumBereichTrenner(std::string_view speicherBereichTrenner) const {
        return datum_.getBereichTrenner(speicherBereichTrenner);
    }
    bool istPunktNachTagMonat(std::string_view format) const { return datum_.istPunktNachTagMonat(format); }
    std::size_t getMinLaengeDatum(std::string_view format) const { return datum_.getMinLaengeDatum(format); }
    std::size_t getMaxLaengeDatum(std::string_view format) const { return datum_.getMaxLaengeDatum(format); }
    std::size_t getMinLaengeDatumBereich(std::string_view format,
                                         std::string_view speicherBereichTrenner) const {
        return datum_.getMinLaengeDatumBereich(format, speicherBereichTrenner);
    }
    std::size_t getMaxLaengeDatumBereich(std::string_view format,
                                         std::string_view speicherBereichTrenner) const {
        return datum_.getMaxLaengeDatumBereich(format, speicherBereichTrenner);
    }

private:
    void leseEinstellungen();

    DarstellungsInformation darstellung_;
    DatumsDarstellung datum_;
    std::string wertWahr_{NICHT_GESETZT};
    std::string wertFalsch_{NICHT_GESETZT};
    bool konvertiereSteuernummer_ = false;
    bool konvertiereEnumerationen_ = false;
    bool dezimalTrennerGesetzt_ = false;
    char dezimalTrennerSpeicherform_;
    char dezimalTrennerDarstellung_;
};

}  // namespace vaduravozu_22_0
