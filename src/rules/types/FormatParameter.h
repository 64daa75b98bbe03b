#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "rules/types/date/TeilBekanntArt.h"

/// The records in which a rule set describes its formats. They are static data: a definition borrows their
/// texts, and a record's address is its format's identity.
namespace vaduravozu_22_0 {

/// Stands for a length or a number of digits that a record does not restrict.
inline constexpr int UNBEGRENZT = -1;

struct FormatParameterZahl {
    bool vorzeichen = false;  ///< a minus sign is allowed
    bool nullErlaubt = false;
    bool fuehrendeNullen = false;
    int vorkommastellen = UNBEGRENZT;   ///< at most
    int nachkommastellen = UNBEGRENZT;  ///< exactly; at least, where there is a maximum too
    int maxNachkommastellen = UNBEGRENZT;
    int minLaenge = UNBEGRENZT;      ///< checked
    int textMinLaenge = UNBEGRENZT;  ///< only reported, as the property "MinLaenge"
    int maxLaenge = UNBEGRENZT;      ///< checked
    int textMaxLaenge = UNBEGRENZT;  ///< only reported, as the property "MaxLaenge"
    bool geldbetrag = false;
    std::string_view minWert = {};  ///< such as "-0.50"; empty for none
    std::string_view maxWert = {};
};

struct FormatParameterString {
    int minLaenge = UNBEGRENZT;
    int maxLaenge = UNBEGRENZT;
    int metaMinLaenge = UNBEGRENZT;  ///< only reported by the metadata
    int metaMaxLaenge = UNBEGRENZT;
    std::string_view muster = {};      ///< a regular expression for the whole value; empty for none
    std::string_view fehlertext = {};  ///< for a value that breaks it; may hold "$Feld$" and "$Feld.Wert$"
    bool zeilenumbruch = false;        ///< line breaks are allowed
};

struct FormatParameterDatum {
    std::string_view format;  ///< such as "dd.MM.yyyy"
    bool pruefeAb1900 = false;
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::BEKANNT;
};

struct FormatParameterDatumBereich {
    std::string_view format;  ///< of each of the two dates
    bool pruefeAb1900 = false;
    std::string_view bereichTrenner = {};
};

struct FormatParameterJa {
    std::string_view wertWahr;
};

struct FormatParameterJaNein {
    std::string_view wertWahr;
    std::string_view wertFalsch;
};

struct FormatParameterVordefiniert {
    int minLaenge = UNBEGRENZT;
    int maxLaenge = UNBEGRENZT;
    std::string_view typName;
};

/// A list of which the value must be one.
struct FormatParameterEnumeration {
    std::string_view fehlertext;
    std::span<const std::string_view> werte;
    std::span<const std::string_view> oberflaechenwerte = {};  ///< the display text of each value, or empty
};

/// A list that only proposes values.
struct FormatParameterOffeneEnumeration {
    std::string_view maxLaenge;  ///< a decimal number
    std::span<const std::string_view> werte;
};

/// The address of a record of any kind; `&RECORD` converts to it.
using FormatTabellenEintrag =
    std::variant<const FormatParameterZahl*, const FormatParameterString*, const FormatParameterDatum*,
                 const FormatParameterDatumBereich*, const FormatParameterJa*, const FormatParameterJaNein*,
                 const FormatParameterVordefiniert*, const FormatParameterEnumeration*,
                 const FormatParameterOffeneEnumeration*>;

}  // namespace vaduravozu_22_0
