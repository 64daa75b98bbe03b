#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/text/NamensIndex.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
class IMetaFeld;
struct FeldInfo;
}  // namespace vaduravozu_22_0

namespace tarvik::pomu2 {

/// Whether a declaration may deliver a field, or only the enrichments may fill it.
enum class Lieferbar : unsigned char {
    UNGEKLAERT,  ///< not asked, or the record could not tell: ask the metadata
    JA,
    NEIN,
};

/// What the metadata answers for each name of a field with a path, asked once, since the metadata never
/// changes: a declaration names each of its fields by number, and looking each one up again for every
/// request would cost more than reading its value. It answers exactly what the metadata would, and nothing
/// for a name that it has not resolved, which the caller then asks the metadata about.
class FeldVerzeichnis {
public:
    struct Eintrag {
        /// Where the entry stands, from 0 to size() without gaps, for tables that a request keeps by field.
        /// The entries run in the order of their paths.
        std::size_t nummer;
        /// The field's path, under which its values are kept.
        const std::string* pfad;
        /// What `meta().getMetaFeld` answers for the name; never null.
        const vaduravozu_22_0::IMetaFeld* feld;
        /// What `feld->getFeldInfo()` gives, looked up once so that a check of each value needs not read
        /// `feld`.
        const vaduravozu_22_0::FeldInfo* info;
        Lieferbar lieferbar;
        /// Where the entry's path stands among the distinct paths, from 0 without gaps: entries of one path
        /// share it, and it rises with the paths, so that a block can order its columns without comparing
        /// them.
        std::size_t spalte;
    };

    /// `meta` must outlive it. Throws what the metadata throws.
    explicit FeldVerzeichnis(const vaduravozu_22_0::IMetaDatenartVZApp& meta);
    /// Its entries refer into it.
    FeldVerzeichnis(const FeldVerzeichnis&) = delete;
    FeldVerzeichnis& operator=(const FeldVerzeichnis&) = delete;
    ~FeldVerzeichnis() = default;

    const vaduravozu_22_0::IMetaDatenartVZApp& meta() const { return meta_; }
    /// Null for a name that it has not resolved.
    const Eintrag* finde(std::string_view name) const;
    std::size_t size() const { return eintraege_.size(); }
    /// The name that `eintrag`, one of this directory's, was found by.
    const std::string& name(const Eintrag& eintrag) const { return namen_[eintrag.nummer]; }

private:
    struct Aufgeloest;

    const vaduravozu_22_0::IMetaDatenartVZApp& meta_;
    /// Each beside the entry of the same number.
    std::vector<std::string> namen_;
    std::vector<std::string> pfade_;
    std::vector<Eintrag> eintraege_;
    /// The entries by the names above.
    NamensIndex<const Eintrag> index_;
};

}  // namespace tarvik::pomu2
