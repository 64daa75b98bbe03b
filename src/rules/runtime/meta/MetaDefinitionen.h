#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "rules/base/IIdentifier.h"
#include "rules/types/FormatParameter.h"

/// The records in which a rule set describes itself. They are meant for constexpr tables; the metadata
/// copies what it keeps, except for the format records.
namespace vaduravozu_22_0 {

/// As a container's maxIndex: the container is no index level.
inline constexpr int OHNE_MAX_INDEX = 0;
/// As the highest number of a sub-area (Usb): there are no sub-areas.
inline constexpr int OHNE_MAX_USB = -1;
/// In a list of form instances: all of them.
inline constexpr unsigned long JEDE_INSTANZ = 0;
/// As an index or Usb of a field that a rule refers to: the one that the rule's Fehlerfeld has there.
inline constexpr int WIE_FEHLERFELD = -1;

struct MetaDatenartDefinition {
    std::string_view datenart;
    std::string_view langName = {};
    int vz = 0;  ///< the assessment year; 0 for none
    int vzFuerDatumsErgaenzung = 0;
    std::string_view appVersion = {};
    std::string_view anwendung = {};
    std::string_view version = {};
    std::string_view branchUrsprung = {};
    std::string_view vrVersion = {};
    bool vzZahl = false;
    bool vzBasiert = false;  ///< the rule set goes by its vz, not by its appVersion
    char dezimaltrenner = ',';
    int maxAnzahlUsb = OHNE_MAX_USB;
    std::string_view vrServletname = {};
    std::string_view vrHostname = {};
    bool feldnamenEindeutig = false;
    bool teilgenerierung = false;
    bool mitOberflaeche = false;
    bool jahressteuer = false;
};

/// A container at the top level is a form, and maxIndex is the number of its instances.
struct MetaContainerDefinition {
    std::string_view pfadName;
    int maxIndex = OHNE_MAX_INDEX;
    int maxUsb = OHNE_MAX_USB;
    std::string_view usbIndexFeld = {};  ///< of a form: the path of the field that numbers its sub-areas
};

struct KennzahlDefinition {
    // Plain pointers, because g++ 12 cannot put string_views into a constant initializer_list.
    const char* sachbereich;
    const char* kennzahl;
    unsigned long index1 = 1;
    unsigned long index2 = 1;
};

/// Where a field must be filled. The lists hold running numbers of form instances, or JEDE_INSTANZ.
struct PflichtDefinition {
    bool immer = false;  ///< in the declaration as a whole
    std::initializer_list<unsigned long> pflichtfeld = {};
    std::initializer_list<unsigned long> vordruckPflichtfeld = {};
};

inline constexpr PflichtDefinition KANN{};
inline constexpr PflichtDefinition MUSS{true, {JEDE_INSTANZ}, {JEDE_INSTANZ}};

struct MetaFeldFormat {
    char kennzeichen;  ///< the letter that classes the format; 0 or a blank for none
    FormatTabellenEintrag record;
};

struct MetaFeldDefinition {
    int nummer;             ///< counts from 0 through all field tables of the rule set
    std::string_view name;  ///< the last element of the field's path
    std::string_view vordruckZeilennummer;
    int maxZeile;
    PflichtDefinition pflicht;
    MetaFeldFormat format;
    std::initializer_list<KennzahlDefinition> kennzahlen = {};
    std::string_view druckText = {};
    std::string_view eingefuegtKennzeichen = {};
    std::string_view sonderdruck = {};
    bool ersteSeiteFeld = false;
    std::string_view uniqueName = {};  ///< only where another container has a field of the same name

    constexpr std::string_view getUniqueName() const { return uniqueName.empty() ? name : uniqueName; }
};

/// Fields that lie directly in one container.
struct MetaFeldTabelle {
    std::string_view containerPfad;
    std::span<const MetaFeldDefinition> felder;
};

struct RefFelderDefinition {
    std::string_view gruppe;
    std::initializer_list<int> feldNummern;
};

struct RefIdentifierDefinition {
    int feldNummer;
    std::initializer_list<int> indices;
    int usb = KEIN_USB;
};

struct MetaRegelDefinition {
    std::string_view name;
    std::string_view pfadName;
    std::string_view fehlercode;
    std::string_view fehlertext;
    std::string_view regelart;
    std::string_view fehlerfeld;  ///< the name or path of the field on which a finding is reported
    std::span<const RefFelderDefinition> refFelder = {};
    std::span<const RefIdentifierDefinition> refIdentifier = {};
};

/// All tables of one rule set.
struct RegelwerkDefinition {
    MetaDatenartDefinition kopf;
    std::span<const FormatTabellenEintrag> formate = {};
    std::span<const MetaContainerDefinition> container = {};  ///< parents before their children
    std::span<const MetaFeldTabelle> feldTabellen = {};
    std::span<const MetaRegelDefinition> regeln = {};
    std::span<const std::string_view> applikationsBedingungen = {};
    std::span<const std::string_view> usbIndexFelderNamen = {};
};

/// A data type whose values are transferred into another one. It has fields, but neither forms nor rules.
struct QuellDatenartDefinition {
    /// Of this only datenart, langName, vz, appVersion, version, branchUrsprung, vzBasiert and dezimaltrenner
    /// count.
    MetaDatenartDefinition kopf;
    std::span<const MetaFeldTabelle> feldTabellen = {};
    IdentifierZeiger referenzierteQuellfelder = {};  ///< these must outlive the metadata
};

}  // namespace vaduravozu_22_0
