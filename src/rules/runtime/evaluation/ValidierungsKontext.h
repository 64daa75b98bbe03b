#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "rules/base/IApplikationsBed.h"
#include "rules/base/identifiers/IndexEbenen.h"
#include "rules/base/identifiers/Relevanz.h"
#include "rules/runtime/evaluation/IApplikationsBedAlt.h"
#include "rules/runtime/evaluation/data/IndexStatistik.h"
#include "rules/runtime/evaluation/data/UsbNummerierung.h"
#include "rules/runtime/evaluation/data/Zellenspeicher.h"

namespace vaduravozu_22_0 {

/// How far the values of one field reach.
struct FeldIndexInfo {
    std::map<Kombination, int> maxLetzterIndex;  ///< by the Usb and all indices but the last
    std::map<int, int> maxErsterIndex;           ///< by the Usb
};

/// All that the rules of one run may know of the declaration. The validation command fills it during the
/// formal check; the rules only read it.
///
/// Identifiers carry internal Usb numbers unless an operation says otherwise. Storing for an unknown field
/// throws FeldInRegelMengeNichtDefiniertException; asking for one answers as for a field without a value.
/// The metadata, the data, the conditions and the caller's identifiers are borrowed for the run.
class ValidierungsKontext {
public:
    explicit ValidierungsKontext(const IMetaDataValidierung& meta);

    const IMetaDataValidierung& getMetaDaten() const { return meta_; }
    UsbNummerierung& getUsbNummerierung() { return usbNummerierung_; }
    const UsbNummerierung& getUsbNummerierung() const { return usbNummerierung_; }

    // ---- What the caller handed in. The getters answer null for what is not set.

    /// False, as it is at first, for a run of the old interface, which uses the operations ending in Alt.
    void setNeueSchnittstelle(bool neu) { neueSchnittstelle_ = neu; }
    bool isNeueSchnittstelle() const { return neueSchnittstelle_; }

    void setDaten(const IDaten& daten) { daten_ = &daten; }
    const IDaten* getDaten() const { return daten_; }
    void setApplikationsBedingungen(const BedingungenNachName& bedingungen) { bedingungen_ = bedingungen; }
    const IApplikationsBed* getApplikationsBedingung(std::string_view name) const;
    void setRelevanteFelder(const IdentifierZeiger& felder) { relevanteFelder_ = felder; }
    const IdentifierZeiger& getRelevanteFelder() const { return relevanteFelder_; }

    void setDatenAlt(const IDatenAlt& daten) { datenAlt_ = &daten; }
    const IDatenAlt* getDatenAlt() const { return datenAlt_; }
    void setApplikationsBedingungenAlt(const AlteBedingungenNachName& alte) { bedingungenAlt_ = alte; }
    const IApplikationsBedAlt* getApplikationsBedingungAlt(std::string_view name) const;
    void setRelevanteFelderAlt(const std::set<FeldSchluessel>& felder) { relevanteFelderAlt_ = felder; }
    const std::set<FeldSchluessel>& getRelevanteFelderAlt() const { return relevanteFelderAlt_; }

    // ---- Values. Texts are copied in, and those handed out live as long as the context.

    /// The fast way in: stores the texts, in place of earlier ones, and registers the instance. The internal
    /// Usb of a field with sub-areas is known only after all data were seen, so store those values last.
    void setzeWert(const FeldInfo& feld, int usb, std::span<const int> indices, std::string_view anzeigewert,
                   std::string_view regelwert);
    /// Keeps earlier texts, and does not register.
    void addWert(const IIdentifier& feld, std::string_view anzeigewert, std::string_view regelwert);
    /// Counts the instance in the index records. Throws std::out_of_range for one without indices.
    void registriereIdentifier(const IIdentifier& feld);

    /// Null where nothing is known of the instance.
    const Zelle* findeZelle(const FeldInfo& feld, const Kombination& kombination) const {
        return zellen_.finde(feld, kombination);
    }
    /// By the field's number, for the instance at `praefix` and `zeile`.
    const Zelle* findeZelle(std::size_t feldNummer, std::span<const int> praefix, int zeile) const {
        return zellen_.finde(feldNummer, praefix, zeile);
    }
    /// The instances of `feld` at `praefix` and a row. Valid until the next value is stored.
    Zellenspeicher::Zeilen findeZeilen(const FeldInfo& feld, std::span<const int> praefix) const {
        return zellen_.zeilen(feld, praefix);
    }
    Zellenspeicher::Zeilen findeZeilen(std::size_t feldNummer, std::span<const int> praefix) const {
        return zellen_.zeilen(feldNummer, praefix);
    }
    /// False where no instance of the field has a value or an error.
    bool hatZellen(const FeldInfo& feld) const { return zellen_.hatZellen(feld); }
    bool hatZellen(std::size_t feldNummer) const { return zellen_.hatZellen(feldNummer); }
    std::string_view getWert(const IIdentifier& feld) const;
    std::string_view getAnzeigewert(const IIdentifier& feld) const;
    bool hatWert(const IIdentifier& feld) const;

    // ---- Formal errors

    /// Takes the field as the data name and number it.
    void addFormalFehlerhaftesFeld(const IIdentifier& feld) { formalFehlerhaftGemeldet_.emplace(feld); }
    const std::set<IdentifierImpl>& getFormalFehlerhafteFelder() const { return formalFehlerhaftGemeldet_; }
    /// Makes the reported errors known to the rules. Call it after all values are stored.
    void uebernehmeFormalFehlerhafteFelder();
    bool isFormalFehlerhaft(const IIdentifier& feld) const;

    // ---- Index records of the registered instances

    /// 0 without any instance.
    int getMaxZeile() const { return statistik_.getMaxZeile(); }
    /// Position 0 is the Usb, which is at least 0. Every index is at least 1; rows do not count.
    int getMaxPosition(std::size_t position) const {
        return position == 0 ? statistik_.getMaxUsb() : getMaxIndexEbene(position - 1);
    }
    int getMaxIndexEbene(std::size_t ebene) const { return statistik_.getMaxIndex(ebene); }
    bool hatVordruck(std::string_view vordruck) const { return getInstanzen(vordruck) != nullptr; }
    const InstanzenJeUsb* getInstanzen(std::string_view name) const { return statistik_.getInstanzen(name); }
    int anzahlInstanzen(std::string_view vordruck, int usb) const;
    int anzahlUsb() const;

    /// Few rule sets ask for these three, so the first question derives them from the cells.
    const IndexEbenen& getIndexEbenen() const;
    const FeldIndexInfo& getFeldIndexInfo(std::string_view name) const;
    /// The field's largest row under a Usb and all other indices; 0 without one.
    int getMaxLetzterIndex(std::string_view name, const Kombination& praefix) const;

    // ---- Partial validation. Fields go by their unique names.

    void setGeaenderteFelder(std::set<IdentifierImpl> felder) { geaenderteFelder_ = std::move(felder); }
    const std::set<IdentifierImpl>& getGeaenderteFelder() const { return geaenderteFelder_; }
    /// Lets the rules read the instances that match `muster`.
    void registriereRelevantesFeld(const IdentifierImpl& muster);
    const RelevanteFelderJeName& getRelevanteFelderNachName() const { return relevanteFelderNachName_; }

    void setFeldInAllenInstanzenRelevant(std::string_view name) { inAllenInstanzenRelevant_.emplace(name); }
    bool isFeldInAllenInstanzenRelevant(std::string_view name) const {
        return inAllenInstanzenRelevant_.contains(name);
    }
    void setAlleInstanzenRelevant() { alleInstanzenRelevant_ = true; }
    bool isAlleInstanzenRelevant() const { return alleInstanzenRelevant_; }
    void addRelevanteInstanz(int usb) { relevanteInstanzen_.insert(usb); }
    const std::set<int>& getRelevanteInstanzen() const { return relevanteInstanzen_; }
    void setInstanzanzahlAbweichend(bool abweichend) { instanzanzahlAbweichend_ = abweichend; }
    bool isInstanzanzahlAbweichend() const { return instanzanzahlAbweichend_; }

private:
    const Zelle* findeZelle(const IIdentifier& feld) const;
    Zelle& registriere(const FeldInfo& feld, const Kombination& kombination);
    void leiteIndexInfosAb() const;

    const IMetaDataValidierung& meta_;
    UsbNummerierung usbNummerierung_;

    bool neueSchnittstelle_ = false;
    const IDaten* daten_ = nullptr;
    BedingungenNachName bedingungen_;
    IdentifierZeiger relevanteFelder_;
    const IDatenAlt* datenAlt_ = nullptr;
    AlteBedingungenNachName bedingungenAlt_;
    std::set<FeldSchluessel> relevanteFelderAlt_;

    Zellenspeicher zellen_;
    std::set<IdentifierImpl> formalFehlerhaftGemeldet_;

    IndexStatistik statistik_;
    mutable bool indexInfosAktuell_ = true;
    mutable IndexEbenen indexEbenen_;
    mutable std::map<std::string, FeldIndexInfo, std::less<>> feldIndexInfos_;

    std::set<IdentifierImpl> geaenderteFelder_;
    RelevanteFelderJeName relevanteFelderNachName_;
    std::set<std::string, std::less<>> inAllenInstanzenRelevant_;
    std::set<int> relevanteInstanzen_;
    bool alleInstanzenRelevant_ = false;
    bool instanzanzahlAbweichend_ = false;
};

/// Whether a pattern given to registriereRelevantesFeld matches the instance.
inline bool istRelevantesFeld(const IIdentifier& feld, const ValidierungsKontext& validierung) {
    return istRelevantesFeld(feld, &validierung.getRelevanteFelderNachName());
}

}  // namespace vaduravozu_22_0
