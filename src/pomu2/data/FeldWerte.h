#pragma once

#include <cstddef>
#include <cstdint>
#include <forward_list>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pomu2/data/FeldVerzeichnis.h"
#include "pomu2/data/GeliehenerIdentifier.h"
#include "rules/base/IIdentifier.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
struct FeldInfo;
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
    /// Stays where it is while the position moves.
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

/// One stored value: its position and its text. The text lies in the store's memory.
class FeldWert {
public:
    explicit FeldWert(FeldPosition&& position) : position(std::move(position)) {}

    std::string_view text() const { return text_; }
    /// Compares the texts alone.
    bool hatGleichenText(const FeldWert& other) const { return text_ == other.text_; }

    FeldPosition position;

private:
    friend class FeldWerte;

    std::string_view text_;
    /// Made when it is first asked for; it lives in the store, so the entry may move.
    mutable const GeliehenerIdentifier* identifier_ = nullptr;
};

/// Texts by field instance, kept as one column for each field name, both in the order of the identifiers.
/// The texts, the columns, their names and the identifiers that the store lends stay where they are as long
/// as the whole; entries may move when a value is added, and so may iterators and references to entries
/// become invalid then. Nothing is ever removed.
/// Whatever takes an identifier throws std::invalid_argument for fewer than two indices.
class FeldWerte {
public:
    class Spalte;
    /// Orders columns by name. Two columns of one directory's entries compare by their ranks instead, which
    /// agree with their names.
    struct NachName {
        using is_transparent = void;
        /// What a column is looked for by: its name, and its rank, or 0.
        struct Schluessel {
            std::string_view name;
            std::size_t rang;
        };
        bool operator()(const Spalte* links, const Spalte* rechts) const;
        bool operator()(const Spalte* links, const Schluessel& rechts) const;
        bool operator()(const Schluessel& links, const Spalte* rechts) const;
    };
    using Spalten = std::pmr::set<Spalte*, NachName>;

    /// The texts of one field by position, and the field's record where whoever made the column looked it up,
    /// so that later steps need not look it up by name again. Values that come in the order of their
    /// positions, as nearly all do, are appended to one contiguous run; any other goes into a tree beside it,
    /// so that no order of arrival makes adding slow. Walking merges the two.
    class Spalte {
        struct NachPosition {
            using is_transparent = void;
            bool operator()(const FeldWert& links, const FeldWert& rechts) const {
                return links.position < rechts.position;
            }
            bool operator()(const FeldWert& links, const FeldPosition& rechts) const {
                return links.position < rechts;
            }
            bool operator()(const FeldPosition& links, const FeldWert& rechts) const {
                return links < rechts.position;
            }
        };
        using Baum = std::pmr::set<FeldWert, NachPosition>;

    public:
        /// Walks the entries in the order of their positions.
        class const_iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = FeldWert;
            using difference_type = std::ptrdiff_t;
            using pointer = const FeldWert*;
            using reference = const FeldWert&;

            const_iterator() = default;
            reference operator*() const { return ausReihe() ? *reihe_ : *baum_; }
            pointer operator->() const { return &**this; }
            const_iterator& operator++() {
                if (ausReihe()) {
                    ++reihe_;
                } else {
                    ++baum_;
                }
                return *this;
            }
            const_iterator operator++(int) {
                const_iterator vorher = *this;
                ++*this;
                return vorher;
            }
            bool operator==(const const_iterator& other) const {
                return reihe_ == other.reihe_ && baum_ == other.baum_;
            }

        private:
            friend class Spalte;

            const_iterator(const FeldWert* reihe, const FeldWert* reiheEnde, Baum::const_iterator baum,
                           Baum::const_iterator baumEnde)
                : reihe_(reihe), reiheEnde_(reiheEnde), baum_(baum), baumEnde_(baumEnde) {}
            bool ausReihe() const {
                return baum_ == baumEnde_ || (reihe_ != reiheEnde_ && reihe_->position < baum_->position);
            }

            const FeldWert* reihe_ = nullptr;
            const FeldWert* reiheEnde_ = nullptr;
            Baum::const_iterator baum_;
            Baum::const_iterator baumEnde_;
        };

        /// The column takes its memory from `speicher`, which must outlive it. `name` must outlive it.
        Spalte(const std::string& name, std::size_t rang, std::pmr::memory_resource* speicher)
            : name_(&name), rang_(rang), reihe_(speicher), baum_(speicher) {}
        /// Owns its name.
        Spalte(std::string_view name, std::pmr::memory_resource* speicher)
            : eigenerName_(name), name_(&eigenerName_), besitzt_(true), reihe_(speicher), baum_(speicher) {}
        /// Entries and identifiers refer to it.
        Spalte(const Spalte&) = delete;
        Spalte& operator=(const Spalte&) = delete;
        ~Spalte() = default;

        const std::string& name() const { return *name_; }
        const_iterator begin() const;
        const_iterator end() const;
        /// Starts at `position`, or the first entry after it.
        const_iterator ab(const FeldPosition& position) const;
        /// Null where nothing is stored there.
        const FeldWert* find(const FeldPosition& position) const;
        bool empty() const { return reihe_.empty() && baum_.empty(); }
        std::size_t size() const { return reihe_.size() + baum_.size(); }

        /// Compares the entries, but neither names nor records.
        bool operator==(const Spalte& other) const;

        /// Where set, `feld` is what `quelle->getMetaFeld` gives for the column's name, null for none.
        const vaduravozu_22_0::IMetaDatenartVZApp* quelle = nullptr;
        const vaduravozu_22_0::IMetaFeld* feld = nullptr;
        /// What `feld->getFeldInfo()` gives, where `feld` is set.
        const vaduravozu_22_0::FeldInfo* info = nullptr;
        /// What `feld` says, where whoever made the column knew it already.
        Lieferbar lieferbar = Lieferbar::UNGEKLAERT;
        /// Whether the column is named by `feld`'s path, so that whoever trusts the record needs not compare.
        bool nachPfad = false;

    private:
        friend class FeldWerte;

        /// The entry at `position`, made with an empty text where there was none, and whether it is new.
        std::pair<FeldWert*, bool> platz(FeldPosition&& position);

        static constexpr std::size_t ERSTE_REIHE = 4;
        static constexpr std::size_t WACHSTUM = 4;

        std::string eigenerName_;
        const std::string* name_;
        /// Whether it owns memory outside the store's: its own name, or a position with more indices.
        bool besitzt_ = false;
        /// For a column of a directory's entry, one more than the number of its path; 0 for any other.
        std::size_t rang_ = 0;
        /// Rising positions.
        std::pmr::vector<FeldWert> reihe_;
        /// The entries that came after one of a higher position.
        Baum baum_;
    };

    FeldWerte() = default;
    FeldWerte(const FeldWerte&) = delete;
    FeldWerte& operator=(const FeldWerte&) = delete;
    ~FeldWerte();

    /// Nothing where nothing is stored; otherwise a view that stays valid as long as the whole.
    std::optional<std::string_view> find(const vaduravozu_22_0::IIdentifier& feld) const;
    void set(const vaduravozu_22_0::IIdentifier& feld, std::string_view wert);
    /// False, and nothing changes, where a text is stored already.
    bool add(const vaduravozu_22_0::IIdentifier& feld, std::string_view wert);

    /// The column of that name, made on demand. The caller must add to a new one at once.
    Spalte& spalte(std::string_view name);
    /// The column of the path of `eintrag`, one of `verzeichnis`'s, made on demand; it refers to the
    /// directory's text of the path, so `verzeichnis` must outlive the store. Finding its place compares
    /// no names where the other columns were made from the same directory too. The caller must add to a
    /// new one at once.
    Spalte& spalte(const FeldVerzeichnis& verzeichnis, const FeldVerzeichnis::Eintrag& eintrag);
    /// As the other add, without the search for the name. Takes constant time at the column's end, and
    /// logarithmic time anywhere else.
    bool add(Spalte& spalte, FeldPosition position, std::string_view wert);

    /// In the order of their names. No column is empty.
    const Spalten& getSpalten() const { return spalten_; }
    /// Null where there is no column of that name.
    const Spalte* findeSpalte(std::string_view name) const;
    /// The number of texts in all columns.
    std::size_t size() const;

    /// Compares names and entries.
    bool operator==(const FeldWerte& other) const;

    /// The identifier of an entry of a column, kept as long as the whole.
    const GeliehenerIdentifier& identifier(const Spalte& spalte, const FeldWert& eintrag) const;

private:
    static constexpr std::size_t ERSTER_SPEICHERBLOCK = 32 * 1024;

    static NachName::Schluessel schluessel(const Spalte& spalte);
    static bool istVor(const Spalte& spalte, const NachName::Schluessel& schluessel);
    static bool istNach(const Spalte& spalte, const NachName::Schluessel& schluessel);
    /// The column before which one of that key belongs, and whether it is that one.
    std::pair<Spalten::iterator, bool> stelle(const NachName::Schluessel& schluessel) const;
    template <typename... Angaben>
    Spalte& neueSpalte(Spalten::iterator stelle, Angaben&&... angaben);
    /// A copy of `text` in the store's memory.
    std::string_view behalte(std::string_view text);

    /// Texts, columns and identifiers; all of it is given back at once, and only columns that own memory
    /// elsewhere are destroyed.
    mutable std::pmr::monotonic_buffer_resource speicher_{ERSTER_SPEICHERBLOCK};
    /// The directory whose entries ranked the columns.
    const FeldVerzeichnis* verzeichnis_ = nullptr;
    Spalten spalten_{&speicher_};
    /// The indices that the identifiers refer to: those of two indices by their pair, since few pairs serve
    /// many values, and any other for its one value.
    mutable std::pmr::unordered_map<std::uint64_t, std::vector<int>> paare_{&speicher_};
    mutable std::pmr::forward_list<std::vector<int>> weitere_{&speicher_};
};

}  // namespace tarvik::pomu2
