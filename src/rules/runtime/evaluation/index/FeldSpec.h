#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/runtime/evaluation/index/IndexBereich.h"

namespace vaduravozu_22_0 {

/// How a rule names instances of a field: "6007012@-2@1@1-99" is the name, then for each position a number,
/// a range, or "e" or "z" for the value of the rule's current combination.
///
/// Rules keep their specs, parsed once and bound to the metadata. A plain text converts to a spec too, so
/// every primitive also takes text, and then parses it and looks its field up on each call.
///
/// Parsing never fails. Using a position that is unreadable, or not allowed where it stands, throws
/// boost::bad_lexical_cast; a spec without positions, or too long for the combination, std::out_of_range.
class FeldSpec {
    enum class Art { ZAHL, OHNE_USB, NEGATIV, BEREICH, EBENE, ZEILE, UNLESBAR };

public:
    /// One position, as the text of a spec would give it.
    class Position {
    public:
        /// "-2" for KEIN_USB, else the number as it stands.
        static constexpr Position zahl(int wert) {
            return {wert == KEIN_USB ? Art::OHNE_USB : wert < 0 ? Art::NEGATIV : Art::ZAHL, wert, wert};
        }
        /// "von-bis"; `von` is not negative.
        static constexpr Position bereich(int von, int bis) { return {Art::BEREICH, von, bis}; }
        /// "z"
        static constexpr Position zeile() { return {Art::ZEILE, 0, 0}; }

        friend bool operator==(const Position&, const Position&) = default;

    private:
        friend class FeldSpec;
        constexpr Position(Art art, int von, int bis) : art(art), von(von), bis(bis) {}

        Art art = Art::UNLESBAR;
        int von = 0;
        int bis = 0;
    };

    template <std::convertible_to<std::string_view> Text>
    FeldSpec(const Text& text) : FeldSpec(text, nullptr) {}
    /// For runs over `meta` only, which must outlive the spec.
    FeldSpec(std::string_view text, const IMetaDataValidierung& meta) : FeldSpec(text, &meta) {}
    /// The spec that parsing the field's name and these positions against its metadata gives, without the
    /// text. `feld` must be one of the metadata's records, and outlive the spec.
    FeldSpec(const FeldInfo& feld, std::vector<Position> positionen);

    const std::string& getName() const { return name_; }
    /// Null unless the spec is bound to metadata that know its field.
    const FeldInfo* getFeld() const { return feld_; }
    bool hatBereich() const { return hatBereich_; }

    /// The spec as one instance: "z" is the last value of `aktuell`, and no range is allowed.
    Kombination instanz(const Kombination& aktuell) const;
    /// The spec as a range: "z" is the value at the same position. An empty `aktuell` allows no letter, and
    /// "-2" only as the Usb.
    IndexBereich bereich(const Kombination& aktuell) const;
    /// The lower bounds of bereich().
    Kombination untergrenze(const Kombination& aktuell) const { return grenze(aktuell, &Position::von); }

    static bool istE(std::string_view text) { return text == "e"; }
    static bool istZ(std::string_view text) { return text == "z"; }

    friend bool operator==(const FeldSpec&, const FeldSpec&) = default;

private:
    FeldSpec(std::string_view text, const IMetaDataValidierung* meta);
    static Position parsePosition(std::string_view text);
    Kombination grenze(const Kombination& aktuell, int Position::*seite) const;

    const FeldInfo* feld_ = nullptr;
    std::vector<Position> positionen_;
    bool hatBereich_ = false;
    std::string name_;
};

/// Specs in order; as text, separated by ",".
class SpecListe {
public:
    SpecListe() = default;
    template <std::convertible_to<std::string_view> Text>
    SpecListe(const Text& text) : SpecListe(text, nullptr) {}
    SpecListe(std::string_view text, const IMetaDataValidierung& meta) : SpecListe(text, &meta) {}
    SpecListe(const std::vector<std::string>& texte) : specs_(texte.begin(), texte.end()) {}
    explicit SpecListe(std::vector<FeldSpec> specs) : specs_(std::move(specs)) {}

    auto begin() const { return specs_.begin(); }
    auto end() const { return specs_.end(); }
    std::size_t size() const { return specs_.size(); }
    bool empty() const { return specs_.empty(); }
    /// Throws std::out_of_range for the empty list.
    const FeldSpec& front() const { return specs_.at(0); }

private:
    SpecListe(std::string_view text, const IMetaDataValidierung* meta);

    std::vector<FeldSpec> specs_;
};

/// The spec lists of several field groups; as text, separated by ";".
class GruppenListe {
public:
    template <std::convertible_to<std::string_view> Text>
    GruppenListe(const Text& text) : GruppenListe(text, nullptr) {}
    GruppenListe(std::string_view text, const IMetaDataValidierung& meta) : GruppenListe(text, &meta) {}

    auto begin() const { return gruppen_.begin(); }
    auto end() const { return gruppen_.end(); }

private:
    GruppenListe(std::string_view text, const IMetaDataValidierung* meta);

    std::vector<SpecListe> gruppen_;
};

}  // namespace vaduravozu_22_0
