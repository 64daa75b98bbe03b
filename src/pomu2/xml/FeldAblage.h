#pragma once

#include <memory_resource>
#include <optional>
#include <string>
#include <unordered_map>

#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/xml/LeseProtokoll.h"

namespace vaduravozu_22_0 {
class IMetaDatenartVZApp;
}

namespace tarvik::pomu2 {

/// An attribute that should be a number. Converted when it is read, since it may serve many fields.
struct ZahlAttribut {
    std::string text;
    /// Nothing unless the text is a sign at most and digits, and fits.
    std::optional<int> zahl;

    void lies(std::u16string_view wert, const LeseProtokoll& protokoll);
    void clear() {
        text.clear();
        zahl.reset();
    }
};

/// What has been read about the current Feld, from its own attributes and from those of other elements.
struct FeldZustand {
    std::string nr;
    ZahlAttribut lfdNr;
    ZahlAttribut index;
    ZahlAttribut usb;
    std::string wert;
    std::string alias;
};

/// Puts the fields of one document into its data block, each under the path that its number stands for.
class FeldAblage {
public:
    /// All three must outlive it.
    FeldAblage(POMUErklDaten& daten, const vaduravozu_22_0::IMetaDatenartVZApp& meta,
               const LeseProtokoll& protokoll)
        : daten_(daten), meta_(meta), protokoll_(protokoll) {}

    /// Refuses the document for an index that is no number and for a field given twice.
    void speichereFeld(const FeldZustand& feld);

private:
    static constexpr std::size_t ERSTER_SPEICHERBLOCK = 16 * 1024;

    /// Where the values of one field go.
    struct Ziel {
        const std::string* name;
        FeldWerte::Spalte* spalte;
    };

    /// The name that a field's values are kept under, and the record that names it.
    struct Benennung {
        const std::string& name;
        const vaduravozu_22_0::IMetaFeld* feld;
    };

    Ziel findeZiel(const std::string& nr);
    Benennung benenne(const std::string& nr) const;
    void merkeFeld(FeldWerte::Spalte& spalte, const vaduravozu_22_0::IMetaFeld* metaFeld) const;
    void speichereWert(const FeldZustand& feld, int usb);
    void merkeUnlesbarenUsb(const FeldZustand& feld);
    void speichereAlias(const FeldZustand& feld, const std::string& name, int usb);

    POMUErklDaten& daten_;
    const vaduravozu_22_0::IMetaDatenartVZApp& meta_;
    const LeseProtokoll& protokoll_;

    std::pmr::monotonic_buffer_resource speicher_{ERSTER_SPEICHERBLOCK};
    /// By number. Holds only fields that the form knows, so the input cannot flood it.
    std::pmr::unordered_map<std::string, Ziel> bekannte_{&speicher_};
    /// The entry used last, or null: the rows of a field mostly follow one another.
    const std::pair<const std::string, Ziel>* zuletzt_ = nullptr;
    std::size_t usbTextLaenge_ = 0;
};

}  // namespace tarvik::pomu2
