/*
 * Reads, replaces and judges the day, month and year of a date text whose unknown parts are
 * written as zeros. findeBestandteil locates a part in the value with the help of the pattern;
 * getBestandteil and setzeBestandteil work on that place, and the replacing and completing
 * functions build on those two. The check first records which parts are zeros and then runs
 * through a list of rules for the permitted kind of date, where the first match gives the error
 * number.
 */
#include "rules/types/date/TeilbekanntesDatum.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::size_t NPOS = std::string_view::npos;

// The numbers of the formal error texts
constexpr int KEIN_FEHLER = 0;
constexpr int MONAT_00_OBWOHL_NOETIG = 52;
constexpr int MONAT_0_OBWOHL_NOETIG = 53;
constexpr int JAHR_0000_OBWOHL_NOETIG = 54;
constexpr int MONAT_00_VERLANGT_TAG_00 = 55;
constexpr int MONAT_0_UNZULAESSIG = 56;
constexpr int JAHR_0000_VERLANGT_TAG_UND_MONAT_00 = 57;
constexpr int MONAT_0_STATT_GENAU_ODER_00 = 58;
constexpr int TAG_0_STATT_GENAU_ODER_00 = 59;
constexpr int TAG_0_STATT_00 = 60;
constexpr int MONAT_0_STATT_00 = 61;

// A place in the value, not in the pattern. The length is 0 where nothing stands between two
// separators.
struct Stelle {
    std::size_t anfang;
    std::size_t laenge;
};

/// Where the value has the part, if it has it.
std::optional<Stelle> findeBestandteil(const WertMitFormat& datum, const Datumsbestandteil& teil) {
    const std::string_view wert = datum.getWert();
    const std::string_view format = datum.getFormat();
    const std::string trenner = ermittleTrenner(format);
    // Without separators the pattern's positions hold for the value too. In "ddMMyyyy" the year
    // ends at index 7, so "0105" has a month but no year. A letter the pattern lacks gives npos,
    // which fails the same comparison.
    if (trenner.empty()) {
        const std::size_t erster = format.find(teil.buchstabe);
        const std::size_t letzter = format.rfind(teil.buchstabe);
        return letzter < wert.size() ? std::optional(Stelle{erster, letzter - erster + 1}) : std::nullopt;
    }
    std::size_t anfang = 0;
    // Skips as many separators in the value as the pattern has before the part, so the widths may
    // differ: for the month of "1.5.2014" in "dd.MM.yyyy" it skips one and finds "5" at index 2.
    for (std::size_t davor = bestandteilIndex(format, trenner.front(), teil); davor > 0; --davor) {
        const std::size_t position = wert.find(trenner, anfang);
        if (position == NPOS) {
            return std::nullopt;
        }
        anfang = position + 1;
    }
    // The last part has no separator after it; the minimum turns npos into the end of the value.
    return Stelle{anfang, std::min(wert.find(trenner, anfang), wert.size()) - anfang};
}

/// Which parts are written as zeros, and with how many.
struct Nullen {
    // A part that the pattern or the value lacks reads as empty text and so sets no flag.
    explicit Nullen(const WertMitFormat& datum)
        : tag0(getBestandteil(datum, TAG) == "0"),
          tag00(istBestandteilUnbekannt(datum, TAG)),
          monat0(getBestandteil(datum, MONAT) == "0"),
          monat00(istBestandteilUnbekannt(datum, MONAT)),
          jahr0000(istJahrUnbekannt(datum)) {}

    bool tag0;
    bool tag00;
    bool monat0;
    bool monat00;
    bool jahr0000;
};

struct Regel {
    bool trifftZu;
    int fehler;
};

// Order decides: a rule for a combination has to stand before the general rule for one of its
// parts, or it would never be reached.
int ersterFehler(std::initializer_list<Regel> regeln) {
    const auto* regel = std::ranges::find_if(regeln, &Regel::trifftZu);
    return regel != regeln.end() ? regel->fehler : KEIN_FEHLER;
}

// A day of "00" is missing from the list because it is allowed here; "00.00.2014" fails with 52
// for its month.
int pruefeTagOptional(const Nullen& n) {
    return ersterFehler({
        {n.tag0, TAG_0_STATT_GENAU_ODER_00},
        {n.monat0, MONAT_0_OBWOHL_NOETIG},
        {n.monat00, MONAT_00_OBWOHL_NOETIG},
        {n.jahr0000, JAHR_0000_OBWOHL_NOETIG},
    });
}

// The two zeros must go together: "00.00.2014" passes, "15.00.2014" gives 55 and "0.00.2014" gives
// 60, which the more general 59 would hide if it came first.
int pruefeMonatOptional(const Nullen& n) {
    return ersterFehler({
        {n.tag0 && n.monat00, TAG_0_STATT_00},
        {n.tag0, TAG_0_STATT_GENAU_ODER_00},
        {n.monat0 && n.tag00, MONAT_0_STATT_GENAU_ODER_00},
        {n.monat0, MONAT_0_UNZULAESSIG},
        {n.monat00 && !n.tag00, MONAT_00_VERLANGT_TAG_00},
        {n.jahr0000, JAHR_0000_OBWOHL_NOETIG},
    });
}

// An unknown year needs day and month to be zeros as well, so "15.05.0000" gives 57. A single zero
// satisfies that first rule but is caught by a later one: "00.0.0000" gives 61, and "00.0.2014"
// gives 58.
int pruefeJahrOptional(const Nullen& n) {
    const bool ohneTag = n.tag0 || n.tag00;
    const bool ohneMonat = n.monat0 || n.monat00;
    return ersterFehler({
        {n.jahr0000 && !(ohneTag && ohneMonat), JAHR_0000_VERLANGT_TAG_UND_MONAT_00},
        {n.tag0 && ohneMonat, TAG_0_STATT_00},
        {n.tag0, TAG_0_STATT_GENAU_ODER_00},
        {n.monat0 && n.tag00 && n.jahr0000, MONAT_0_STATT_00},
        {n.monat0 && n.tag00, MONAT_0_STATT_GENAU_ODER_00},
        {n.monat0, MONAT_0_UNZULAESSIG},
        {n.monat00 && !n.tag00, MONAT_00_VERLANGT_TAG_00},
    });
}

}  // namespace

std::size_t bestandteilIndex(std::string_view format, char trenner, const Datumsbestandteil& teil) {
    const std::size_t position = format.find(teil.buchstabe);
    if (position == NPOS) {
        throw std::runtime_error(concat("Illegales TeilbekanntesDatum ", format, ", ", teil.buchstabe));
    }
    return countChar(format.substr(0, position), trenner);
}

std::string getBestandteil(const WertMitFormat& datum, const Datumsbestandteil& teil) {
    // Has to come first, since findeBestandteil throws for a part missing from a pattern with
    // separators.
    if (!formatEnthaelt(datum.getFormat(), teil)) {
        return {};
    }
    const std::optional<Stelle> stelle = findeBestandteil(datum, teil);
    return stelle ? datum.getWert().substr(stelle->anfang, stelle->laenge) : std::string();
}

bool setzeBestandteil(WertMitFormat& datum, const Datumsbestandteil& teil, std::string_view text) {
    const std::optional<Stelle> stelle = findeBestandteil(datum, teil);
    if (!stelle) {
        throw std::out_of_range(concat("Dem Datum fehlt der Bestandteil ", teil.buchstabe));
    }
    // Without separators the other parts have to keep their positions.
    const bool festeBreite = ermittleTrenner(datum.getFormat()).empty();
    std::string wert = datum.getWert();
    // With separators the whole piece is exchanged and the value may grow: "1.5.2014" with the day
    // "01" becomes "01.5.2014".
    wert.replace(stelle->anfang, festeBreite ? text.size() : stelle->laenge, text);
    const bool geaendert = wert != datum.getWert();
    datum.setWert(std::move(wert));
    return geaendert;
}

bool istBestandteilUnbekannt(const WertMitFormat& datum, const Datumsbestandteil& teil) {
    return getBestandteil(datum, teil) == teil.unbekannt;
}

bool istJahrUnbekannt(const WertMitFormat& datum) {
    return istBestandteilUnbekannt(datum, JAHR);
}

bool ersetzeUnbekanntenBestandteil(WertMitFormat& datum, const Datumsbestandteil& teil,
                                   std::string_view text) {
    // A part that is known or absent does not reach setzeBestandteil, so its exception for a
    // missing part does not arise here.
    return istBestandteilUnbekannt(datum, teil) && setzeBestandteil(datum, teil, text);
}

std::vector<Datumsbestandteil> ersetzeUnbekannteBestandteile(WertMitFormat& datum) {
    std::vector<Datumsbestandteil> ersetzte;
    for (const Datumsbestandteil& teil : {TAG, MONAT, JAHR}) {
        // 2000 is a leap year, so "29.02.0000" still reads as a date.
        if (ersetzeUnbekanntenBestandteil(datum, teil, teil == JAHR ? "2000" : "01")) {
            ersetzte.push_back(teil);
        }
    }
    return ersetzte;
}

// Undoes ersetzeUnbekannteBestandteile. Only the listed parts become zeros again, so a day that
// was "01" from the start stays.
void stelleUnbekannteBestandteileWiederHer(WertMitFormat& datum,
                                           const std::vector<Datumsbestandteil>& ersetzte) {
    for (const Datumsbestandteil& teil : ersetzte) {
        setzeBestandteil(datum, teil, teil.unbekannt);
    }
}

// The month comes first because the last day depends on it. The day then becomes "01" so that the
// text can be read as a date: with ENDE, "00.02.2016" turns into "01.02.2016" and then
// "29.02.2016".
void ergaenzeTeilbekanntesDatum(WertMitFormat& datum, const ErgaenzungsArt& art) {
    ersetzeUnbekanntenBestandteil(datum, MONAT, art.getMonat());
    if (ersetzeUnbekanntenBestandteil(datum, TAG, "01") && art == ErgaenzungsArt::ENDE) {
        setzeBestandteil(datum, TAG, letzterTagDesMonats(datum));
    }
}

int pruefeTeilbekanntesDatum(const WertMitFormat& datum, TeilBekanntArt art) {
    switch (art) {
        case TeilBekanntArt::BEKANNT: return KEIN_FEHLER;
        case TeilBekanntArt::TAG_OPTIONAL: return pruefeTagOptional(Nullen(datum));
        case TeilBekanntArt::MONAT_OPTIONAL: return pruefeMonatOptional(Nullen(datum));
        case TeilBekanntArt::JAHR_OPTIONAL: return pruefeJahrOptional(Nullen(datum));
    }
    // Reached only by a number cast to the enumeration that is none of its values.
    throw std::runtime_error(concat("Unbekannte Art der Teilbekanntheit: '", static_cast<int>(art)));
}

}  // namespace vaduravozu_22_0
