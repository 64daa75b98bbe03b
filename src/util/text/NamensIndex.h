#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace tarvik {

/// Records by name, in one contiguous table of open addressing: a lookup reads one or two slots beside each
/// other, and the key's text only where the hash matches, in place of a bucket, a node and the key that a
/// node-based map visits one after the other. Built at start-up and read-only afterwards.
///
/// The keys are views that must live as long as the index; the records are borrowed.
template <typename T>
class NamensIndex {
public:
    /// Room for `anzahl` names without growing.
    void reserve(std::size_t anzahl) {
        if (2 * anzahl > slots_.size()) {
            baueNeu(std::bit_ceil(2 * anzahl));
        }
    }

    /// False, and the first record stays, where the name is there already.
    bool emplace(std::string_view name, T* eintrag) { return traegeEin(name, eintrag, false); }
    /// In place of an earlier record of that name.
    void setze(std::string_view name, T* eintrag) { traegeEin(name, eintrag, true); }

    /// Null for a name that is not there.
    T* find(std::string_view name) const {
        if (slots_.empty()) {
            return nullptr;
        }
        return slots_[position(name, std::hash<std::string_view>{}(name))].eintrag;
    }

private:
    struct Slot {
        const char* text = nullptr;
        std::uint32_t laenge = 0;
        std::uint32_t pruefwert = 0;  ///< high bits of the hash, so that a mismatch rarely reads the text
        T* eintrag = nullptr;
    };

    static std::uint32_t pruefwertVon(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32U); }

    /// The slot of the name, or the free one where it belongs.
    std::size_t position(std::string_view name, std::size_t hash) const {
        const std::size_t maske = slots_.size() - 1;
        const std::uint32_t pruefwert = pruefwertVon(hash);
        for (std::size_t i = hash & maske;; i = (i + 1) & maske) {
            const Slot& slot = slots_[i];
            if (slot.eintrag == nullptr
                || (slot.pruefwert == pruefwert && slot.laenge == name.size()
                    && std::string_view(slot.text, slot.laenge) == name)) {
                return i;
            }
        }
    }

    /// Keeps the table at most half full, so that every search ends soon on a free slot.
    bool traegeEin(std::string_view name, T* eintrag, bool ersetze) {
        if (2 * (anzahl_ + 1) > slots_.size()) {
            baueNeu(std::max(MINDESTGROESSE, 2 * slots_.size()));
        }
        const std::size_t hash = std::hash<std::string_view>{}(name);
        Slot& slot = slots_[position(name, hash)];
        if (slot.eintrag != nullptr) {
            if (ersetze) {
                slot.eintrag = eintrag;
            }
            return false;
        }
        slot = {name.data(), static_cast<std::uint32_t>(name.size()), pruefwertVon(hash), eintrag};
        ++anzahl_;
        return true;
    }

    void baueNeu(std::size_t groesse) {
        std::vector<Slot> alt(groesse);
        alt.swap(slots_);
        anzahl_ = 0;
        for (const Slot& slot : alt) {
            if (slot.eintrag != nullptr) {
                traegeEin(std::string_view(slot.text, slot.laenge), slot.eintrag, false);
            }
        }
    }

    static constexpr std::size_t MINDESTGROESSE = 16;

    std::vector<Slot> slots_;
    std::size_t anzahl_ = 0;
};

}  // namespace tarvik
