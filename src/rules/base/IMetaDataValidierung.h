#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/base/IIdentifier.h"

namespace boost::gregorian {
class date;
}

namespace vaduravozu_22_0 {

class IFormatDefinition;
class IMetaFeld;

/// For each index level of a field, outermost first: its path element and its largest index.
using PfadeUndMaxIndices = std::vector<std::pair<std::string, long>>;
using FormatDefinitionen = std::map<std::string, const IFormatDefinition*, std::less<>>;

/// All that a validation run needs to know of one field.
/// What the check of every value reads comes first, so that it shares the record's first cache line.
struct FeldInfo {
    /// The levels whose largest indices the record holds itself; a form's fields have two.
    static constexpr std::size_t INLINE_EBENEN = 4;

    int nummer = 0;  ///< position in the rule set's field table, from 0
    int maxZeile = 1;
    int maxUsb = KEIN_USB;
    /// The largest index of each level, as in `ebenen`, so that the check of a value reads no other block.
    /// 0 levels where only `ebenen` is filled: then the two accessors below read `ebenen`.
    std::uint8_t inlineEbenen = 0;
    std::array<int, INLINE_EBENEN> inlineMaxIndices{};
    const IFormatDefinition* format = nullptr;
    /// The same field as metadata entity; null where the rule set keeps none.
    const IMetaFeld* metaFeld = nullptr;
    PfadeUndMaxIndices ebenen;
    std::string pfadName;
    std::string uniqueName;
    std::string vordruckName;

    bool hatUsb() const { return maxUsb != KEIN_USB; }
    std::size_t anzahlEbenen() const { return inlineEbenen != 0 ? inlineEbenen : ebenen.size(); }
    /// Requires `ebene` < anzahlEbenen().
    long maxIndex(std::size_t ebene) const {
        return inlineEbenen != 0 ? inlineMaxIndices[ebene] : ebenen[ebene].second;
    }
    /// Copies the largest indices of `ebenen` into the record, where they fit; call whenever `ebenen`
    /// changes.
    void merkeMaxIndices() {
        inlineEbenen = 0;
        const auto passt = [](const auto& ebene) { return std::in_range<int>(ebene.second); };
        if (ebenen.size() > INLINE_EBENEN || !std::all_of(ebenen.begin(), ebenen.end(), passt)) {
            return;
        }
        for (std::size_t ebene = 0; ebene < ebenen.size(); ++ebene) {
            inlineMaxIndices[ebene] = static_cast<int>(ebenen[ebene].second);
        }
        inlineEbenen = static_cast<std::uint8_t>(ebenen.size());
    }
};

/// The narrow view of a rule set's metadata that validation reads. References live as long as the metadata.
class IMetaDataValidierung {
public:
    virtual ~IMetaDataValidierung() = default;

    /// One flag for each byte value: true where a field may hold it. Empty until set.
    virtual const std::vector<bool>& getZeichensatz() const = 0;
    virtual void setZeichensatz(const std::vector<bool>& zeichen) = 0;

    virtual bool ignoriereUnbekannteFelder() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFelderNamen() const = 0;
    virtual const boost::gregorian::date& getStichtag() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool isVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    /// Throws for a rule set without one, so ask only where isVZbasiert() is false.
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    /// The year that completes a date without one.
    virtual int getVZFuerDatumsErgaenzung() const = 0;
    virtual bool isVZZahl() const = 0;
    virtual bool istQuellDatenart() const = 0;
    virtual const FormatDefinitionen& getFormatDefinitionen() const = 0;

    /// Every field, at the position of its number.
    virtual std::span<const FeldInfo> getFelder() const = 0;
    /// One hash lookup by name, unique name or path; null for an unknown field.
    virtual const FeldInfo* findeFeld(std::string_view name) const = 0;
    /// By the field's number; null outside the table.
    const FeldInfo* findeFeldNachNummer(int nummer) const {
        const std::span<const FeldInfo> felder = getFelder();
        return nummer >= 0 && nummer < std::ssize(felder) ? &felder[static_cast<std::size_t>(nummer)]
                                                          : nullptr;
    }
    /// Whether `feld` is one of this rule set's own records, as a record that came with the data may not be.
    bool istEigenesFeld(const FeldInfo& feld) const { return findeFeldNachNummer(feld.nummer) == &feld; }

    /// As findeFeld, but throws FeldInRegelMengeNichtDefiniertException for an unknown field.
    const FeldInfo& getFeld(std::string_view name) const;
    /// By name, unique name or path, as getFeld.
    const std::string& getUniqueName(std::string_view name) const { return getFeld(name).uniqueName; }

    /// As getFeld, but a path counts as unknown too, and so it does for all below: take a path to
    /// getUniqueName first.
    const FeldInfo& getFeldOhnePfad(std::string_view name) const;
    const std::string& getPfadName(std::string_view name) const { return getFeldOhnePfad(name).pfadName; }
    const std::string& getVordruckName(std::string_view name) const {
        return getFeldOhnePfad(name).vordruckName;
    }
    const PfadeUndMaxIndices& getPfadeUndMaxIndices(std::string_view name) const {
        return getFeldOhnePfad(name).ebenen;
    }
    int getValidierung(std::string_view name) const { return getFeldOhnePfad(name).nummer; }
    int getMaxZeile(std::string_view name) const { return getFeldOhnePfad(name).maxZeile; }
    int getMaxUsb(std::string_view name) const { return getFeldOhnePfad(name).maxUsb; }
    bool hatUsb(std::string_view name) const { return getFeldOhnePfad(name).hatUsb(); }
};

}  // namespace vaduravozu_22_0
