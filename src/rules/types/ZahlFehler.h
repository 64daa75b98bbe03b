#pragma once

#include <optional>
#include <string>

#include "rules/types/FormatParameter.h"
#include "rules/types/IFormatDefinition.h"

namespace vaduravozu_22_0 {

/// The most digits of a number whose format sets no maximal length.
inline constexpr int MAX_STELLIGKEIT = 15;

enum class ZahlFehler {
    UNGUELTIGE_ZEICHEN,
    ZU_LANG,
    MIT_VORZEICHEN,
    MIT_PLUS,
    IST_NULL,
    FUEHRENDE_NULLEN,
    HAT_DEZIMAL_TRENNER,
    OHNE_DEZIMAL_TRENNER,
    ZUVIELE_VORKOMMASTELLEN,
    FALSCHE_ANZAHL_NACHKOMMASTELLEN,
    NULL_ENTHAELT_VORZEICHEN,
    ZU_KURZ,
    ZU_KLEIN,
    ZU_GROSS,
    STELLIGKEIT_ZU_LANG,
};

/// A ZahlFehler or none, as a check answers that stops at its first finding. It reads as a
/// std::optional<ZahlFehler> but is one word: g++ writes an optional's value and flag apart and then loads
/// them as one, which stalls the processor once for every number checked.
class ZahlBefund {
public:
    constexpr ZahlBefund(std::nullopt_t /*keiner*/) {}
    constexpr ZahlBefund(ZahlFehler fehler) : fehler_(static_cast<int>(fehler)) {}

    constexpr explicit operator bool() const { return fehler_ != KEINER; }
    /// Requires a finding.
    constexpr ZahlFehler operator*() const { return static_cast<ZahlFehler>(fehler_); }

private:
    static constexpr int KEINER = -1;

    int fehler_ = KEINER;
};

/// The zeros behind the separator in the format's way to write 0; none where it has a maximum of decimals.
std::string nachkommaNullen(const FormatParameterZahl& format);

/// The finished message, in the words that suit the format: plain number or amount, with or without a sign.
std::string zahlFehlertext(ZahlFehler fehler, const FormatParameterZahl& format, const PruefKontext& kontext);
/// Reports zahlFehlertext under the error's key.
Pruefergebnis meldeZahlFehler(ZahlFehler fehler, const FormatParameterZahl& format,
                              const PruefKontext& kontext);

}  // namespace vaduravozu_22_0
