#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "rules/base/ErgaenzungsArt.h"
#include "rules/base/Uhr.h"

namespace vaduravozu_22_0 {

/// A date text with its pattern. The completions change both.
class WertMitFormat {
public:
    WertMitFormat(std::string_view wert, std::string_view format) : wert_(wert), format_(format) {}

    const std::string& getWert() const { return wert_; }
    const std::string& getFormat() const { return format_; }
    void setWert(std::string wert) { wert_ = std::move(wert); }

    /// Appends the year where the pattern has none.
    void ergaenzeJahr(int jahr);
    /// Puts the first or last month and day in front where the pattern has none.
    /// Throws std::out_of_range where the last day of an impossible month is needed.
    void ergaenzeMonatUndTag(const ErgaenzungsArt& art);
    /// Afterwards value and pattern both end with the separator, or neither does.
    void gleicheEndtrennerAn();

private:
    std::string wert_;
    std::string format_;
};

/// "28" to "31". Throws as zuDatum does.
std::string letzterTagDesMonats(const WertMitFormat& datum);

/// Completes the year and reads the date: KEIN_DATUM for an impossible one, but 1 January 1970 for a text
/// that does not fit its pattern.
Tageszahl parseDatum(WertMitFormat& datum, int jahr);
/// As parseDatum, but completes month and day too, which may throw.
Tageszahl parseDatumErgaenzt(WertMitFormat& datum, const ErgaenzungsArt& art, int jahr);

struct DatumBereichTeile {
    std::string anfang;
    std::string ende;
};

/// Cuts a range, or its pattern, at the first `trenner`. Where that does not occur both parts are the whole
/// text; where it is empty they are the two halves.
DatumBereichTeile splitDatumBereich(std::string_view text, std::string_view trenner);

}  // namespace vaduravozu_22_0
