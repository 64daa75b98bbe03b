#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pomu2/data/FeldVerzeichnis.h"
#include "pomu2/data/POMUErklDaten.h"
#include "pomu2/xml/LeseProtokoll.h"
#include "pomu2/xml/Textpuffer.h"

namespace tarvik::pomu2 {

/// An attribute that should be a number. Converted when it is read, since it may serve many fields.
struct ZahlAttribut {
    Textpuffer text;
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
    Textpuffer nr;
    ZahlAttribut lfdNr;
    ZahlAttribut index;
    ZahlAttribut usb;
    Textpuffer wert;
    Textpuffer alias;
};

/// Puts the fields of one document into its data block, each under the path that its number stands for.
class FeldAblage {
public:
    /// All three must outlive it, and `verzeichnis` also the block.
    FeldAblage(POMUErklDaten& daten, const FeldVerzeichnis& verzeichnis, const LeseProtokoll& protokoll)
        : daten_(daten),
          verzeichnis_(&verzeichnis),
          meta_(verzeichnis.meta()),
          protokoll_(protokoll),
          ziele_(verzeichnis.size()) {}
    /// Without a directory: asks `meta` about each field, and fills the block as the directory of `meta`
    /// would. All three must outlive it.
    FeldAblage(POMUErklDaten& daten, const vaduravozu_22_0::IMetaDatenartVZApp& meta,
               const LeseProtokoll& protokoll)
        : daten_(daten), meta_(meta), protokoll_(protokoll) {}

    /// Refuses the document for an index that is no number and for a field given twice.
    void speichereFeld(const FeldZustand& feld);

private:
    /// Where the values of one field go.
    struct Ziel {
        std::string_view name;
        FeldWerte::Spalte* spalte = nullptr;
    };

    /// The name that a field's values are kept under, and the record that names it.
    struct Benennung {
        std::string_view name;
        const vaduravozu_22_0::IMetaFeld* feld;
    };

    Ziel findeZiel(std::string_view nr);
    Ziel macheZiel(const FeldVerzeichnis::Eintrag& eintrag);
    Benennung benenne(std::string_view nr) const;
    /// A field's entity and its record, which the entity gives.
    struct Eintragung {
        const vaduravozu_22_0::IMetaFeld* metaFeld;
        const vaduravozu_22_0::FeldInfo* info;
    };
    /// `nachPfad`: whether the column is named by the record's path.
    void merkeFeld(FeldWerte::Spalte& spalte, Eintragung feld, Lieferbar lieferbar, bool nachPfad) const;
    void speichereWert(const FeldZustand& feld, int usb);
    void merkeUnlesbarenUsb(const FeldZustand& feld);
    void speichereAlias(const FeldZustand& feld, std::string_view name, int usb);

    POMUErklDaten& daten_;
    /// Null where each field is asked of the metadata.
    const FeldVerzeichnis* verzeichnis_ = nullptr;
    const vaduravozu_22_0::IMetaDatenartVZApp& meta_;
    const LeseProtokoll& protokoll_;

    /// By the number of the field's entry in the directory; made when the field first comes.
    std::vector<Ziel> ziele_;
    /// The entry used last, or null: the rows of a field mostly follow one another.
    const FeldVerzeichnis::Eintrag* zuletzt_ = nullptr;
    std::size_t usbTextLaenge_ = 0;
};

}  // namespace tarvik::pomu2
