/*
 * Gives validation one interface onto data held elsewhere: texts come from the header store,
 * fields from the structure and formats from the field data. Numbers, flags and options are held
 * as copies. Only the character set can be changed through this class.
 */
#pragma once

#include <string>
#include <vector>

#include "rules/base/IMetaDataValidierung.h"
#include "rules/runtime/meta/MetaOptionen.h"
#include "rules/runtime/meta/MetaStruktur.h"

namespace vaduravozu_22_0 {

/// Completes dates without a year where the rule set has no assessment year.
inline constexpr int ERGAENZUNGSJAHR_OHNE_VZ = 2000;

/// The validation view of a MetaDatenartVZApp. Borrows all that it is given, except `kopf` and `optionen`.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    // `kopf` and `optionen` may be temporaries, as they are for a source data type, because only
    // copies of their values are kept. The other arguments must outlive the view.
    MetaDataValidierungIntern(const IMetaEntity& kopfWerte, const MetaDatenartDefinition& kopf,
                              const MetaStruktur& struktur, const ValidatorFeldData& feldData,
                              const boost::gregorian::date& stichtag, const MetaOptionen& optionen);

    // Empty until setZeichensatz has been called.
    const std::vector<bool>& getZeichensatz() const override { return zeichensatz_; }
    void setZeichensatz(const std::vector<bool>& zeichen) override { zeichensatz_ = zeichen; }

    bool ignoriereUnbekannteFelder() const override { return optionen_.ignoriereUnbekannteFelder; }
    const TextListe& getUsbIndexFelderNamen() const override { return usbIndexFelderNamen_; }
    const boost::gregorian::date& getStichtag() const override { return stichtag_; }
    const std::string& getAnwendung() const override { return getText(KEY_Anwendung); }
    const std::string& getDatenart() const override { return getText(KEY_Datenart); }
    bool isVZbasiert() const override { return vzBasiert_; }
    const std::string& getVZ() const override { return getText(KEY_VZ); }
    const std::string& getAppVersion() const override { return getText(KEY_AppVersion); }
    const std::string& getVersion() const override { return getText(KEY_Version); }
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    // With vz 2022 the answer is 2022 if the rule set goes by its vz; otherwise it is 2000,
    // whatever vz holds.
    int getVZFuerDatumsErgaenzung() const override { return vzBasiert_ ? vz_ : ERGAENZUNGSJAHR_OHNE_VZ; }
    bool isVZZahl() const override { return vzZahl_; }
    bool istQuellDatenart() const override { return optionen_.istQuellDatenart; }
    const FormatDefinitionen& getFormatDefinitionen() const override {
        return feldData_.getFeldFormatDefinitionen();
    }

    std::span<const FeldInfo> getFelder() const override { return struktur_.getFeldInfos(); }
    const FeldInfo* findeFeld(std::string_view name) const override { return struktur_.getFeldInfo(name); }

private:
    // Reads the store on each call and returns a reference instead of a copy, so a caller must not
    // hold on to it across a setWert for the same key.
    const std::string& getText(std::string_view schluessel) const {
        return metaWert<std::string>(kopfWerte_, schluessel);
    }

    // Filled before the view is built, as the constructor already reads the index field names from
    // it.
    const IMetaEntity& kopfWerte_;
    const MetaStruktur& struktur_;
    const ValidatorFeldData& feldData_;
    // A reference, so a change to the caller's date shows up here at once.
    const boost::gregorian::date& stichtag_;
    MetaOptionen optionen_;
    // The year as a number for completing dates; getVZ takes its text from the store instead.
    int vz_;
    bool vzBasiert_;
    bool vzZahl_;
    char dezimaltrenner_;
    TextListe usbIndexFelderNamen_;
    std::vector<bool> zeichensatz_;
};

}  // namespace vaduravozu_22_0
