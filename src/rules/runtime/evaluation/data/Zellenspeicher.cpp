#include "rules/runtime/evaluation/data/Zellenspeicher.h"

#include <algorithm>
#include <memory>
#include <new>
#include <type_traits>

namespace vaduravozu_22_0 {

namespace {

/// What stays untouched costs nothing. glibc keeps free memory up to twice the largest block that it has
/// seen, and hands the rest back to the system. This block outweighs all else that a full declaration needs,
/// so the next run finds its memory mapped; faulting it in again would take nearly as long as the run itself.
constexpr std::size_t ERSTER_BLOCK = 2 * 1024 * 1024;
/// What a declaration with a few hundred values needs for its texts; a larger one takes further blocks.
constexpr std::size_t ERSTER_TEXTBLOCK = 64 * 1024;

static_assert(std::is_trivially_destructible_v<Zelle>, "the arena runs no destructor");

}  // namespace

Zellenspeicher::Zellenspeicher(std::size_t anzahlFelder)
    : zellenArena_(ERSTER_BLOCK), arena_(ERSTER_TEXTBLOCK), spalten_(anzahlFelder) {}

template <typename T>
std::span<T> Zellenspeicher::kopiere(std::span<const T> werte, std::size_t laenge) {
    T* kopie = static_cast<T*>(arena_.allocate(laenge * sizeof(T), alignof(T)));
    std::uninitialized_value_construct(std::uninitialized_copy(werte.begin(), werte.end(), kopie),
                                       kopie + laenge);
    return {kopie, laenge};
}

std::string_view Zellenspeicher::kopiere(std::string_view text) {
    return {kopiere<char>(text, text.size()).data(), text.size()};
}

const Zelle* Zellenspeicher::findeUnterUebrigen(const FeldInfo& feld, const Kombination& kombination) const {
    const auto eintrag = uebrige_.find({feld.nummer, kombination});
    return eintrag == uebrige_.end() ? nullptr : eintrag->second;
}

Zelle*& Zellenspeicher::platzFuer(const FeldInfo& feld, const Kombination& kombination) {
    Spalte& spalte = spalten_.at(static_cast<std::size_t>(feld.nummer));
    spalte.hatZellen = true;
    if (hatSpaltenform(kombination)) {
        const std::span<const int> praefix = kombination.praefix();
        if (spalte.praefix.empty()) {
            spalte.praefix = kopiere<int>(praefix, praefix.size());
        }
        if (indizesGleich(spalte.praefix, praefix)) {
            const auto zeile = static_cast<std::size_t>(kombination.zeile());
            if (zeile > spalte.zeilen.size()) {
                spalte.zeilen = kopiere<Zelle*>(spalte.zeilen, std::max(zeile, 2 * spalte.zeilen.size()));
            }
            return spalte.zeilen[zeile - 1];
        }
    }
    return uebrige_[{feld.nummer, kombination}];
}

Zelle& Zellenspeicher::findeOderErzeuge(const FeldInfo& feld, const Kombination& kombination) {
    Zelle*& platz = platzFuer(feld, kombination);
    if (platz == nullptr) {
        platz = new (zellenArena_.allocate(sizeof(Zelle), alignof(Zelle))) Zelle;
    }
    return *platz;
}

void Zellenspeicher::setzeWert(Zelle& zelle, std::string_view anzeigewert, std::string_view regelwert) {
    zelle.anzeigewert = kopiere(anzeigewert);
    zelle.regelwert = regelwert == anzeigewert ? zelle.anzeigewert : kopiere(regelwert);
    zelle.hatWert = true;
    zelle.vergiss();
}

void Zellenspeicher::forEach(
    const std::function<void(int, const Kombination&, const Zelle&)>& besuche) const {
    for (std::size_t nummer = 0; nummer < spalten_.size(); ++nummer) {
        Kombination kombination(spalten_[nummer].praefix);
        kombination.append(0);
        for (const Zelle* zelle : spalten_[nummer].zeilen) {
            ++kombination[kombination.letztePosition()];
            if (zelle != nullptr) {
                besuche(static_cast<int>(nummer), kombination, *zelle);
            }
        }
    }
    for (const auto& [ort, zelle] : uebrige_) {
        besuche(ort.first, ort.second, *zelle);
    }
}

}  // namespace vaduravozu_22_0
