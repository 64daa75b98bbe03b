#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/base/DarstellungsInformation.h"

namespace vaduravozu_22_0 {

class UngueltigeDarstellungsInformationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How a run shows dates, and the conversion between that form and the stored one.
/// A value that does not fit its pattern converts to 1 January 1970; one that fits but names no date throws
/// std::out_of_range.
class DatumsDarstellung {
public:
    /// Throws UngueltigeDarstellungsInformationException. `ergaenzungsJahr` completes dates without a year.
    DatumsDarstellung(const DarstellungsInformation& darstellung, int ergaenzungsJahr);

    /// Checks DatumNullenOptional of `darstellung`, and this object's separators and order. Throws
    /// UngueltigeDarstellungsInformationException.
    void pruefeEinstellungen(const DarstellungsInformation& darstellung) const;

    std::string getDarstellungsFormat(std::string_view speicherFormat) const;
    std::string getBereichTrenner(std::string_view standard) const;
    std::size_t getBereichTrennerLaenge(std::string_view standard) const;
    bool istTagVorMonat() const;
    /// Whether a displayed date without a year may end with a point, as in "01.02.".
    bool istPunktNachTagMonat(std::string_view format) const;

    /// With `teilbekannt`, unknown parts stay unknown.
    std::string zuDarstellung(std::string_view wert, std::string_view speicherFormat, bool teilbekannt) const;
    std::string zuSpeicherform(std::string_view wert, std::string_view speicherFormat,
                               bool teilbekannt) const;
    std::string bereichZuDarstellung(std::string_view wert, std::string_view speicherFormat,
                                     std::string_view speicherBereichTrenner) const;
    std::string bereichZuSpeicherform(std::string_view wert, std::string_view speicherFormat,
                                      std::string_view speicherBereichTrenner) const;

    /// The lengths of the display form of a stored pattern.
    std::size_t getMinLaengeDatum(std::string_view format) const;
    std::size_t getMaxLaengeDatum(std::string_view format) const;
    std::size_t getMinLaengeDatumBereich(std::string_view format,
                                         std::string_view standardBereichTrenner) const;
    std::size_t getMaxLaengeDatumBereich(std::string_view format,
                                         std::string_view standardBereichTrenner) const;

private:
    void pruefeTrenner() const;
    void pruefeZusammenspiel() const;
    std::string umformatieren(std::string_view wert, std::string_view quellFormat,
                              std::string_view zielFormat, bool teilbekannt) const;

    std::optional<std::string> trenner_;
    std::optional<std::string> bereichTrenner_;
    std::string_view reihenfolge_;  ///< of the letters 'T', 'M' and 'J'; empty for the stored order
    bool nullenOptional_ = false;
    int ergaenzungsJahr_;
};

}  // namespace vaduravozu_22_0
