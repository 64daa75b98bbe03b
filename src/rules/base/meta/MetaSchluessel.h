/*
 * Supplies the texts by which the metadata's entities are asked for their values through getWert
 * and getWertParams. Each constant views a string literal, so it stays valid for the whole run,
 * and being inline it can be included by several source files. The text alone does not settle the
 * type of the answer: the value comes back in a boost::any, and the reader must cast to exactly
 * the type that this kind of entity stores under the key. A key that the entity does not have
 * still compiles and shows up only at run time, as a SchluesselNichtDefiniertException from
 * getWert.
 */
#pragma once

#include <string_view>

/// The keys of the metadata, each named KEY_ and its text. Keys are case-sensitive, and some differ in
/// nothing else: a field has "DezimalTrenner" and the data type "Dezimaltrenner", a form has "MaxUsb" and a
/// container "MaxUSB". Each entity's interface says what its keys hold.
namespace vaduravozu_22_0 {

// Several kinds of entity
inline constexpr std::string_view KEY_Name = "Name";
inline constexpr std::string_view KEY_PfadName = "PfadName";
inline constexpr std::string_view KEY_Vordruck = "Vordruck";
// One text, three types: the data type stores a FelderNachName, a form stores a const
// MetaFeldListe*, and the data type's getWertParams answers a const IMetaFeld* for a name. So
// metaWert<MetaFeldListe> on a form throws boost::bad_any_cast, because the pointer is stored and
// not the list.
inline constexpr std::string_view KEY_Felder = "Felder";
inline constexpr std::string_view KEY_Fehlertext = "Fehlertext";
// A container answers its direct children and the data type its top level, so reaching every
// container takes a recursion from the data type downwards.
inline constexpr std::string_view KEY_ContainerListe = "ContainerListe";
// The stored pointer may itself be null. A non-empty boost::any is therefore no proof that there
// is an index field; test the pointer after the cast.
inline constexpr std::string_view KEY_USBIndexFeld = "USBIndexFeld";
// A field answers a bool, and with a FeldSchluessel as parameter the bool for that one form
// instance. The data type answers a std::set<FeldSchluessel> instead, so the cast depends on which
// entity was asked.
inline constexpr std::string_view KEY_Pflichtfeld = "Pflichtfeld";
inline constexpr std::string_view KEY_VordruckPflichtfeld = "VordruckPflichtfeld";

// A field
inline constexpr std::string_view KEY_UniqueName = "UniqueName";
inline constexpr std::string_view KEY_MaxZeile = "MaxZeile";
inline constexpr std::string_view KEY_PfadeUndMaxIndices = "PfadeUndMaxIndices";
// Answers the whole map by index pair. IMetaFeld::getKZ looks up a single pair and gives an empty
// text where the map has none.
inline constexpr std::string_view KEY_KZ = "KZ";
inline constexpr std::string_view KEY_SB = "SB";
inline constexpr std::string_view KEY_FormatKennzeichen = "FormatKennzeichen";
inline constexpr std::string_view KEY_Sonderdruck = "Sonderdruck";
inline constexpr std::string_view KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
inline constexpr std::string_view KEY_ErsteSeiteFeld = "ErsteSeiteFeld";
inline constexpr std::string_view KEY_VordruckZeilennummer = "VordruckZeilennummer";
inline constexpr std::string_view KEY_DruckText = "DruckText";
// Holds a char, so a cast to std::string throws boost::bad_any_cast although the value is a piece
// of text.
inline constexpr std::string_view KEY_DezimalTrenner = "DezimalTrenner";
inline constexpr std::string_view KEY_InterneNr = "InterneNr";
inline constexpr std::string_view KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
inline constexpr std::string_view KEY_WertZuordnung = "WertZuordnung";
inline constexpr std::string_view KEY_WertTransformation = "WertTransformation";
/// One text with two meanings: getWert answers the field's number, getWertParams checks a value.
inline constexpr std::string_view KEY_ValidierungsNummer = "Validierung";
// Equal in value to the constant above, so no comparison can tell the two apart and a
// SchluesselMenge holds them as one entry. The method called decides the meaning, and both texts
// must change together.
inline constexpr std::string_view KEY_Validierung = "Validierung";

// A field's format
inline constexpr std::string_view KEY_Feldtyp = "Feldtyp";
inline constexpr std::string_view KEY_MinLaenge = "MinLaenge";
inline constexpr std::string_view KEY_MaxLaenge = "MaxLaenge";
inline constexpr std::string_view KEY_Muster = "Muster";
inline constexpr std::string_view KEY_Zeilenumbruch = "Zeilenumbruch";
inline constexpr std::string_view KEY_Vorzeichen = "Vorzeichen";
inline constexpr std::string_view KEY_Vorkommastellen = "Vorkommastellen";
inline constexpr std::string_view KEY_Nachkommastellen = "Nachkommastellen";
inline constexpr std::string_view KEY_MaxNachkommastellen = "MaxNachkommastellen";
inline constexpr std::string_view KEY_NullErlaubt = "NullErlaubt";
inline constexpr std::string_view KEY_FuehrendeNullen = "FuehrendeNullen";
inline constexpr std::string_view KEY_Format = "Format";
inline constexpr std::string_view KEY_TeilBekanntArt = "TeilBekanntArt";
inline constexpr std::string_view KEY_Zusatzpruefung = "Zusatzpruefung";
inline constexpr std::string_view KEY_WertWahr = "WertWahr";
inline constexpr std::string_view KEY_WertFalsch = "WertFalsch";
inline constexpr std::string_view KEY_EnumerationWerte = "EnumerationWerte";
inline constexpr std::string_view KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";

// A rule
inline constexpr std::string_view KEY_Container = "Container";
inline constexpr std::string_view KEY_Fehlercode = "Fehlercode";
inline constexpr std::string_view KEY_Regelart = "Regelart";
inline constexpr std::string_view KEY_Fehlerfeld = "Fehlerfeld";
inline constexpr std::string_view KEY_RefFelder = "RefFelder";
inline constexpr std::string_view KEY_RefVordrucke = "RefVordrucke";
inline constexpr std::string_view KEY_RefIdentifier = "RefIdentifier";
// Goes through getWertParams with a const IIdentifier*, because the answer depends on the concrete
// instance of the Fehlerfeld. RefFelder, by contrast, is fixed for the rule and lists fields
// rather than instances.
inline constexpr std::string_view KEY_ReferenzierteFeldIdentifier = "ReferenzierteFeldIdentifier";

// A form
inline constexpr std::string_view KEY_MaxAnzahl = "MaxAnzahl";
inline constexpr std::string_view KEY_MaxUsb = "MaxUsb";
// Points to the form's rules at any depth. A container's RegelListe holds the list itself, with
// just the rules directly inside.
inline constexpr std::string_view KEY_Regeln = "Regeln";

// A container
inline constexpr std::string_view KEY_RegelListe = "RegelListe";
inline constexpr std::string_view KEY_FelderListe = "FelderListe";
inline constexpr std::string_view KEY_MaxIndex = "MaxIndex";
inline constexpr std::string_view KEY_MaxUSB = "MaxUSB";

// The data type: its header
inline constexpr std::string_view KEY_Datenart = "Datenart";
inline constexpr std::string_view KEY_LangName = "LangName";
inline constexpr std::string_view KEY_VZ = "VZ";
// An int, where VZ is a text that may be empty; take this one for calculating.
inline constexpr std::string_view KEY_VZZahl = "VZZahl";
inline constexpr std::string_view KEY_VZbasiert = "VZbasiert";
inline constexpr std::string_view KEY_VZFuerDatumsErgaenzung = "VZFuerDatumsErgaenzung";
inline constexpr std::string_view KEY_Anwendung = "Anwendung";
inline constexpr std::string_view KEY_AppVersion = "AppVersion";
inline constexpr std::string_view KEY_Version = "Version";
inline constexpr std::string_view KEY_BranchUrsprung = "BranchUrsprung";
inline constexpr std::string_view KEY_VRVersion = "VRVersion";
inline constexpr std::string_view KEY_VRServletname = "VRServletname";
inline constexpr std::string_view KEY_VRHostname = "VRHostname";
inline constexpr std::string_view KEY_Dezimaltrenner = "Dezimaltrenner";
inline constexpr std::string_view KEY_MaxAnzahlUSB = "MaxAnzahlUSB";
inline constexpr std::string_view KEY_Feldnamen_Eindeutig = "Feldnamen_Eindeutig";
inline constexpr std::string_view KEY_MitOberflaeche = "MitOberflaeche";
inline constexpr std::string_view KEY_Teilgenerierung = "Teilgenerierung";
inline constexpr std::string_view KEY_Jahressteuer = "Jahressteuer";

// The data type: its structure
inline constexpr std::string_view KEY_Vordrucke = "Vordrucke";
inline constexpr std::string_view KEY_FeldMap = "FeldMap";
inline constexpr std::string_view KEY_MetaContainer = "MetaContainer";
inline constexpr std::string_view KEY_MetaRegel = "MetaRegel";
inline constexpr std::string_view KEY_MetaFeld = "MetaFeld";
// The constant's name departs from its text here, so a search for one does not find the other.
// Unlike MetaFeld, it takes a field's name but no path.
inline constexpr std::string_view KEY_MetaFeldUnique = "MetaFeldEindeutig";
inline constexpr std::string_view KEY_ApplikationsBedingungen = "ApplikationsBedingungen";
inline constexpr std::string_view KEY_UseUsbIndexFelder = "UseUsbIndexFelder";
inline constexpr std::string_view KEY_UsbIndexFelderNamen = "UsbIndexFelderNamen";

// The data type: mandatory fields
inline constexpr std::string_view KEY_PflichtFelder = "PflichtFelder";
inline constexpr std::string_view KEY_Pflichtmenge = "Pflichtmenge";
// Asks the same question as Pflichtmenge but throws for wrong input, where that one answers an
// empty value. Both still answer an empty value for an empty set or one that spans several
// sub-areas, so check for that before casting to bool.
inline constexpr std::string_view KEY_PflichtmengenPruefung = "PflichtmengenPruefung";
inline constexpr std::string_view KEY_AdditivPflichtfeld = "AdditivPflichtfeld";
inline constexpr std::string_view KEY_AdditivPflichtmenge = "AdditivPflichtmenge";
inline constexpr std::string_view KEY_VordruckPflichtmenge = "VordruckPflichtmenge";

// The data type: value transfer
inline constexpr std::string_view KEY_ZielDatenart = "ZielDatenart";
inline constexpr std::string_view KEY_QuellDatenarten = "QuellDatenarten";
inline constexpr std::string_view KEY_ZuordnungEinfuelldaten = "ZuordnungEinfuelldaten";
inline constexpr std::string_view KEY_ZuordnungBenoetigteZielFelder = "ZuordnungBenoetigteZielFelder";
inline constexpr std::string_view KEY_ZuordnungReferenzierteQuellfelder = "ZuordnungReferenzierteQuellfelder";
inline constexpr std::string_view KEY_EinfuelldatenAusVorjahr = "EinfuelldatenAusVorjahr";
inline constexpr std::string_view KEY_DatenuebernahmeInnerhalbVonVZ = "DatenuebernahmeInnerhalbVonVZ";

// An assignment of the value transfer
inline constexpr std::string_view KEY_Quelleinheit = "Quelleinheit";
// Read it through getZieleinheit, which names the exact stored type. The identifiers inside are
// bare pointers owned by the assignment, so a copy of the list does not keep them alive.
inline constexpr std::string_view KEY_Zieleinheit = "Zieleinheit";
inline constexpr std::string_view KEY_BenutzerEntscheidet = "BenutzerEntscheidet";
inline constexpr std::string_view KEY_GruppenIDFuerNaechsteFreie = "GruppenIDFuerNaechsteFreie";

}  // namespace vaduravozu_22_0
