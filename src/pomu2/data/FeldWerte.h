#pragma once

#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pomu2/data/FeldVerzeichnis.h"
#include "pomu2/data/GeliehenerIdentifier.h"
#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
}  // namespace vaduravozu_22_0

namespace tarvik::pomu2 {

/// An identifier without its name: where a value stands among those of its field.
/// Ordered as identifiers are. Only an unusual one allocates.
class FeldPosition {
public:
    FeldPosition(int usb, int lfdNr, int zeile) : usb_(usb), ersteIndizes_{lfdNr, zeile} {}
    /// Throws std::invalid_argument for fewer than two indices.
    explicit FeldPosition(const vaduravozu_22_0::IIdentifier& feld);

    int getUsb() const { return usb_; }
    int getErsterIndex() const { return ersteIndizes_[0]; }
    int getZweiterIndex() const { return ersteIndizes_[1]; }
    /// The first two indices: all of them where getWeitereIndizes is empty.
    std::span<const int> getErsteIndizes() const { return ersteIndizes_; }
    /// Whether there are just two indices, and the default IndexLieferung.
    bool istEinfach() const { return !rest_; }
    /// The indices after the second.
    const std::vector<int>& getWeitereIndizes() const { return rest().indices; }
    const std::string& getIndexLieferung() const { return rest().indexLieferung; }

    bool operator==(const FeldPosition& other) const { return !(*this < other) && !(other < *this); }
    bool operator<(const FeldPosition& other) const {
        if (usb_ != other.usb_) {
            return usb_ < other.usb_;
        }
        if (ersteIndizes_[0] != other.ersteIndizes_[0]) {
            return ersteIndizes_[0] < other.ersteIndizes_[0];
        }
        if (ersteIndizes_[1] != other.ersteIndizes_[1]) {
            return ersteIndizes_[1] < other.ersteIndizes_[1];
        }
        return (rest_ || other.rest_) && rest() < other.rest();
    }

private:
    struct Rest {
        std::vector<int> indices;
        std::string indexLieferung;

        bool operator<(const Rest& other) const {
            return indices != other.indices ? indices < other.indices : indexLieferung < other.indexLieferung;
        }
    };

    const Rest& rest() const;

    int usb_;
    int ersteIndizes_[2] = {0, 0};
    std::unique_ptr<const Rest> rest_;
};

/// A stored text, beside the identifier that the block lends for it. Neither copied nor moved, since that
/// identifier refers into the entry.
class FeldText {
public:
    explicit FeldText(std::string_view text) : text(text) {}
    FeldText(const FeldText&) = delete;
    FeldText& operator=(const FeldText&) = delete;
    ~FeldText() = default;

    /// The identifier of this entry, made when it is first asked for and kept as long as the entry.
    /// `name` and `position` must be the column's name and the entry's key.
    const GeliehenerIdentifier& identifier(const std::string& name, const FeldPosition& position) const {
        if (!identifier_) {
            identifier_.emplace(name, position);
        }
        return *identifier_;
    }

    /// Compares the texts alone.
    bool operator==(const FeldText& other) const { return text == other.text; }

    std::string text;

private:
    mutable std::optional<GeliehenerIdentifier> identifier_;
};

/// Texts by field instance, kept as one column for each field name, in the order of the identifiers.
/// Nothing is ever removed or moved, so references and iterators stay valid as long as the whole.
/// Whatever takes an identifier throws std::invalid_argument for fewer than two indices.
class FeldWerte {
public:
    /// The texts of one field by position, and the field's record where whoever made the column looked it up,
    /// so that later steps need not look it up by name again.
    class Spalte : public std::pmr::map<FeldPosition, FeldText> {
    public:
        using Basis = std::pmr::map<FeldPosition, FeldText>;
        using Basis::Basis;

        /// Where set, `feld` is what `quelle->getMetaFeld` gives for the column's name, null for none.
        const vaduravozu_22_0::IMetaDatenartVZApp* quelle = nullptr;
        const vaduravozu_22_0::IMetaFeld* feld = nullptr;
        /// What `feld` says, where whoever made the column knew it already.
        Lieferbar lieferbar = Lieferbar::UNGEKLAERT;
        /// Whether the column is named by `feld`'s path, so that whoever trusts the record needs not compare.
        bool nachPfad = false;
    };
    /// The names are plain strings, since the lent identifiers refer to them.
    using Spalten = std::pmr::map<std::string, Spalte, std::less<>>;

    /// Null where nothing is stored.
    const std::string* find(const vaduravozu_22_0::IIdentifier& feld) const;
    void set(const vaduravozu_22_0::IIdentifier& feld, std::string wert);
    /// False, and nothing changes, where a text is stored already.
    bool add(const vaduravozu_22_0::IIdentifier& feld, std::string_view wert);

    /// The column of that name, made on demand. The caller must add to a new one at once.
    Spalte& spalte(std::string_view name);
    /// As spalte, for a column that likeliest stands just before `danach`: then it takes a comparison or
    /// two, not a search.
    Spalten::iterator spalteVor(Spalten::iterator danach, std::string_view name);
    Spalten::iterator end() { return spalten_.end(); }
    /// As the other add, without the search for the name. Takes constant time at the column's end.
    static bool add(Spalte& spalte, FeldPosition position, std::string_view wert);

    /// No column is empty.
    const Spalten& getSpalten() const { return spalten_; }
    /// The number of texts in all columns.
    std::size_t size() const;

    bool operator==(const FeldWerte& other) const { return spalten_ == other.spalten_; }

    /// The identifier of an entry of a column, kept as long as the whole.
    static const GeliehenerIdentifier& identifier(const Spalten::value_type& spalte,
                                                  const Spalte::value_type& eintrag) {
        return eintrag.second.identifier(spalte.first, eintrag.first);
    }

private:
    static constexpr std::size_t ERSTER_SPEICHERBLOCK = 32 * 1024;

    std::pmr::monotonic_buffer_resource speicher_{ERSTER_SPEICHERBLOCK};
    Spalten spalten_{&speicher_};
};

}  // namespace tarvik::pomu2
