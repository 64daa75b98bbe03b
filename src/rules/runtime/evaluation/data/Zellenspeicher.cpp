#include "rules/runtime/evaluation/data/Zellenspeicher.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace vaduravozu_22_0 {

namespace {

/// What stays untouched costs nothing. glibc keeps free memory up to twice the largest block that it has
/// seen, and hands the rest back to the system. This block outweighs all else that a full declaration needs,
/// so the next run finds its memory mapped; faulting it in again would take nearly as long as the run itself.
constexpr std::size_t ERSTER_BLOCK = 2 * 1024 * 1024;
/// Rows 2 to 8 of a column, which is all that most tables use.
constexpr std::size_t ERSTE_WEITERE = 7;
/// Past those, a column takes the rows that its field allows at once, if they are not too many.
constexpr std::size_t MAX_SPRUNG = 127;

static_assert(std::is_trivially_destructible_v<Zelle>, "the arena runs no destructor");

std::uint32_t laengeVon(std::string_view text) {
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("Ein Wert ist zu lang.");
    }
    return static_cast<std::uint32_t>(text.size());
}

}  // namespace

RationalNumber Zelle::liesZahl() const {
    const std::string_view text = regelwert();
    if (text.size() > MAX_KURZER_TEXT) {
        return RationalNumber(text);
    }
    // As RationalNumber reads a text of this length: the first '.' or ',' starts the decimals, a '-' anywhere
    // makes the value negative, all else is skipped, and the denominator is 10 to the number of decimals.
    std::int64_t zaehler = 0;
    std::uint8_t stellen = 0;
    bool nachkomma = false;
    bool negativ = false;
    for (const char c : text) {
        if (tarvik::ascii::isDigit(c)) {
            zaehler = zaehler * 10 + (c - '0');
            stellen += nachkomma ? 1 : 0;
        } else if (c == ',' || c == '.') {
            nachkomma = true;
        } else if (c == '-') {
            negativ = true;
        }
    }
    zaehler_ = negativ ? -zaehler : zaehler;
    nachkommastellen_ = stellen;
    return {zaehler_, ZEHNERPOTENZEN[stellen]};
}

Zellenspeicher::Zellenspeicher(std::size_t anzahlFelder)
    : arena_(ERSTER_BLOCK), spaltenJeFeld_(anzahlFelder) {
    // Room for a column of every field, which a declaration may well have, in place of copies as they come.
    spalten_.reserve(anzahlFelder);
}

const Zelle* Zellenspeicher::findeUnterUebrigen(int feldNummer, const Kombination& kombination) const {
    const auto eintrag = uebrige_.find({feldNummer, kombination});
    return eintrag == uebrige_.end() ? nullptr : eintrag->second;
}

Zellenspeicher::Zeilen Zellenspeicher::zeilen(std::size_t feldNummer, std::span<const int> praefix) const {
    Zeilen zeilen;
    const Spalte* spalte = spalteVon(feldNummer);
    if (spalte != nullptr) {
        const bool inSpalte =
            !praefix.empty() && praefix.size() <= Spalte::KURZ && indizesGleich(spalte->praefix(), praefix);
        zeilen.spalte_ = inSpalte ? spalte : nullptr;
        zeilen.speicher_ = this;
        zeilen.feldNummer_ = feldNummer;
        zeilen.praefix_ = praefix;
    }
    return zeilen;
}

const Zelle* Zellenspeicher::findeAnderswo(std::size_t feldNummer, std::span<const int> praefix,
                                           int zeile) const {
    Kombination kombination(praefix);
    kombination.append(zeile);
    return findeUnterUebrigen(static_cast<int>(feldNummer), kombination);
}

Zellenspeicher::Spalte& Zellenspeicher::spalteFuer(const FeldInfo& feld) {
    std::uint32_t& platz = spaltenJeFeld_.at(static_cast<std::size_t>(feld.nummer));
    if (platz == 0) {
        spalten_.emplace_back();
        platz = static_cast<std::uint32_t>(spalten_.size());
    }
    return spalten_[platz - 1];
}

Zelle*& Zellenspeicher::platzFuer(const FeldInfo& feld, const Kombination& kombination) {
    Spalte& spalte = spalteFuer(feld);
    if (hatSpaltenform(kombination)) {
        const std::span<const int> praefix(kombination.begin(), kombination.size() - 1);
        if (spalte.praefixLaenge == 0) {
            std::copy(praefix.begin(), praefix.end(), spalte.kurzerPraefix.begin());
            spalte.praefixLaenge = static_cast<std::uint32_t>(praefix.size());
        }
        if (indizesGleich(spalte.praefix(), praefix)) {
            const auto zeile = static_cast<std::size_t>(kombination.end()[-1]);
            if (zeile == 1) {
                return spalte.erste;
            }
            if (zeile - 2 >= spalte.anzahlWeitere) {
                erweitere(spalte, feld, zeile);
            }
            return spalte.weitere[zeile - 2];
        }
    }
    return uebrige_[{feld.nummer, kombination}];
}

void Zellenspeicher::erweitere(Spalte& spalte, const FeldInfo& feld, std::size_t zeile) {
    // Growing by doubling would leave half of what a full table allocated behind; so after a small start a
    // column takes its field's rows in one step.
    const std::size_t alt = spalte.anzahlWeitere;
    const std::size_t feldZeilen = feld.maxZeile > 1 ? static_cast<std::size_t>(feld.maxZeile) - 1 : 0;
    const std::size_t ziel = alt == 0 ? ERSTE_WEITERE : std::min(feldZeilen, MAX_SPRUNG);
    const std::size_t anzahl =
        std::min(std::max({zeile - 1, 2 * alt, ziel}), static_cast<std::size_t>(MAX_SPALTENZEILE - 1));
    auto** weitere = static_cast<Zelle**>(arena_.allocate(anzahl * sizeof(Zelle*), alignof(Zelle*)));
    std::fill(std::copy_n(spalte.weitere, alt, weitere), weitere + anzahl, nullptr);
    spalte.weitere = weitere;
    spalte.anzahlWeitere = static_cast<std::uint32_t>(anzahl);
}

Zelle& Zellenspeicher::findeOderErzeuge(const FeldInfo& feld, const Kombination& kombination) {
    Zelle*& platz = platzFuer(feld, kombination);
    if (platz == nullptr) {
        platz = new (arena_.allocate(sizeof(Zelle), alignof(Zelle))) Zelle;
    }
    return *platz;
}

void Zellenspeicher::setzeWert(Zelle& zelle, std::string_view anzeigewert, std::string_view regelwert) {
    // Most values need no conversion, and then come as the same view twice.
    const bool gleich = (regelwert.data() == anzeigewert.data() && regelwert.size() == anzeigewert.size())
                        || regelwert == anzeigewert;
    zelle.anzeigeLaenge_ = laengeVon(anzeigewert);
    zelle.regelLaenge_ = laengeVon(regelwert);
    zelle.regelGetrennt_ = !gleich;
    const std::size_t laenge = anzeigewert.size() + (gleich ? 0 : regelwert.size());
    auto* text = static_cast<char*>(arena_.allocate(laenge, 1));
    char* ende = std::copy(anzeigewert.begin(), anzeigewert.end(), text);
    if (!gleich) {
        std::copy(regelwert.begin(), regelwert.end(), ende);
    }
    zelle.text_ = text;
    zelle.nachkommastellen_ = Zelle::UNGELESEN;
    zelle.hatWert = true;
}

void Zellenspeicher::forEach(
    const std::function<void(int, const Kombination&, const Zelle&)>& besuche) const {
    for (std::size_t nummer = 0; nummer < spaltenJeFeld_.size(); ++nummer) {
        const Spalte* spalte = spalteVon(nummer);
        if (spalte == nullptr || spalte->praefixLaenge == 0) {
            continue;
        }
        Kombination kombination(spalte->praefix());
        kombination.append(1);
        if (spalte->erste != nullptr) {
            besuche(static_cast<int>(nummer), kombination, *spalte->erste);
        }
        for (std::size_t i = 0; i < spalte->anzahlWeitere; ++i) {
            ++kombination[kombination.letztePosition()];
            if (const Zelle* zelle = spalte->weitere[i]; zelle != nullptr) {
                besuche(static_cast<int>(nummer), kombination, *zelle);
            }
        }
    }
    for (const auto& [ort, zelle] : uebrige_) {
        besuche(ort.first, ort.second, *zelle);
    }
}

}  // namespace vaduravozu_22_0
