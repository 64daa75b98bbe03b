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
        if (spalte.praefixLaenge == 0) {
            merkePraefix(spalte, praefix);
        }
        if (indizesGleich(spalte.praefix(), praefix)) {
            const auto zeile = static_cast<std::size_t>(kombination.zeile());
            if (zeile == 1) {
                return spalte.erste;
            }
            if (zeile - 1 > spalte.weitere.size()) {
                spalte.weitere =
                    kopiere<Zelle*>(spalte.weitere, std::max(zeile - 1, 2 * spalte.weitere.size()));
            }
            return spalte.weitere[zeile - 2];
        }
    }
    return uebrige_[{feld.nummer, kombination}];
}

void Zellenspeicher::merkePraefix(Spalte& spalte, std::span<const int> praefix) {
    if (praefix.size() <= Spalte::KURZ) {
        std::copy(praefix.begin(), praefix.end(), spalte.kurzerPraefix.begin());
    } else {
        spalte.langerPraefix = kopiere<int>(praefix, praefix.size()).data();
    }
    spalte.praefixLaenge = static_cast<std::uint32_t>(praefix.size());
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
    // Most values need no conversion, and then come as the same view twice.
    const bool gleich = (regelwert.data() == anzeigewert.data() && regelwert.size() == anzeigewert.size())
                        || regelwert == anzeigewert;
    zelle.regelwert = gleich ? zelle.anzeigewert : kopiere(regelwert);
    zelle.hatWert = true;
    zelle.vergiss();
}

void Zellenspeicher::forEach(
    const std::function<void(int, const Kombination&, const Zelle&)>& besuche) const {
    for (std::size_t nummer = 0; nummer < spalten_.size(); ++nummer) {
        const Spalte& spalte = spalten_[nummer];
        Kombination kombination(spalte.praefix());
        kombination.append(1);
        if (spalte.erste != nullptr) {
            besuche(static_cast<int>(nummer), kombination, *spalte.erste);
        }
        for (const Zelle* zelle : spalte.weitere) {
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
