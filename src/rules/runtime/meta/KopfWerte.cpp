#include "rules/runtime/meta/KopfWerte.h"

#include <stdexcept>

#include "util/text/Latin9.h"

namespace vaduravozu_22_0 {
namespace {

constexpr std::string_view META_DATENART_SCHLUESSEL[] = {
    // Header
    KEY_Dezimaltrenner, KEY_Datenart, KEY_LangName, KEY_VZ, KEY_AppVersion, KEY_VZZahl,
    KEY_VZFuerDatumsErgaenzung, KEY_Anwendung, KEY_Version, KEY_VRVersion, KEY_BranchUrsprung, KEY_VZbasiert,
    KEY_MaxAnzahlUSB, KEY_VRServletname, KEY_VRHostname, KEY_Feldnamen_Eindeutig, KEY_MitOberflaeche,
    KEY_Teilgenerierung, KEY_Jahressteuer,
    // Structure
    KEY_Vordrucke, KEY_Felder, KEY_FeldMap, KEY_MetaContainer, KEY_ContainerListe,
    KEY_ApplikationsBedingungen, KEY_MetaFeld, KEY_MetaRegel, KEY_UseUsbIndexFelder, KEY_UsbIndexFelderNamen,
    // Mandatory fields
    KEY_AdditivPflichtfeld, KEY_AdditivPflichtmenge, KEY_VordruckPflichtfeld, KEY_VordruckPflichtmenge,
    KEY_Pflichtfeld, KEY_PflichtFelder, KEY_Pflichtmenge, KEY_PflichtmengenPruefung,
    // Value transfer
    KEY_ZuordnungReferenzierteQuellfelder, KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten,
    KEY_ZuordnungBenoetigteZielFelder, KEY_EinfuelldatenAusVorjahr, KEY_DatenuebernahmeInnerhalbVonVZ};

using Kopf = MetaDatenartDefinition;

template <auto Feld>
boost::any alsText(const Kopf& kopf) {
    return std::string(kopf.*Feld);
}

template <auto Feld>
boost::any alsWert(const Kopf& kopf) {
    return kopf.*Feld;
}

/// Where a source data type takes a property from.
enum class BeiQuelle { EIGENER_KOPF, ZIEL, FALSCH, LEER };

struct Property {
    std::string_view schluessel;
    BeiQuelle beiQuelle;
    boost::any (*lies)(const Kopf&);
};

constexpr Property PROPERTIES[] = {
    {KEY_Datenart, BeiQuelle::EIGENER_KOPF, alsText<&Kopf::datenart>},
    {KEY_LangName, BeiQuelle::EIGENER_KOPF, alsText<&Kopf::langName>},
    {KEY_Version, BeiQuelle::EIGENER_KOPF, alsText<&Kopf::version>},
    {KEY_BranchUrsprung, BeiQuelle::EIGENER_KOPF, alsText<&Kopf::branchUrsprung>},
    {KEY_VZbasiert, BeiQuelle::EIGENER_KOPF, alsWert<&Kopf::vzBasiert>},
    {KEY_Dezimaltrenner, BeiQuelle::EIGENER_KOPF, alsWert<&Kopf::dezimaltrenner>},
    {KEY_VZ, BeiQuelle::EIGENER_KOPF,
     [](const Kopf& kopf) { return kopf.vz == 0 ? boost::any() : std::to_string(kopf.vz); }},
    {KEY_AppVersion, BeiQuelle::EIGENER_KOPF,
     [](const Kopf& kopf) { return kopf.appVersion.empty() ? boost::any() : std::string(kopf.appVersion); }},
    {KEY_Anwendung, BeiQuelle::ZIEL, alsText<&Kopf::anwendung>},
    {KEY_VRVersion, BeiQuelle::ZIEL, alsText<&Kopf::vrVersion>},
    {KEY_VRServletname, BeiQuelle::ZIEL, alsText<&Kopf::vrServletname>},
    {KEY_VRHostname, BeiQuelle::ZIEL, alsText<&Kopf::vrHostname>},
    {KEY_Feldnamen_Eindeutig, BeiQuelle::FALSCH, alsWert<&Kopf::feldnamenEindeutig>},
    {KEY_MitOberflaeche, BeiQuelle::FALSCH, alsWert<&Kopf::mitOberflaeche>},
    {KEY_Teilgenerierung, BeiQuelle::FALSCH, alsWert<&Kopf::teilgenerierung>},
    {KEY_Jahressteuer, BeiQuelle::FALSCH, alsWert<&Kopf::jahressteuer>},
    {KEY_VZZahl, BeiQuelle::LEER, alsWert<&Kopf::vzZahl>},
    {KEY_MaxAnzahlUSB, BeiQuelle::LEER,
     [](const Kopf& kopf) { return longOderLeer(kopf.maxAnzahlUsb, OHNE_MAX_USB); }},
};

}  // namespace

MetaEntity erzeugeKopfWerte(const RegelwerkDefinition& definition) {
    MetaEntity werte(schluesselsatz<META_DATENART_SCHLUESSEL>());
    for (const Property& property : PROPERTIES) {
        werte.setWert(property.schluessel, property.lies(definition.kopf));
    }
    // The property of this name is a flag, but the key holds the year.
    werte.setWert(KEY_VZZahl, definition.kopf.vz);
    werte.setWert(KEY_VZFuerDatumsErgaenzung, definition.kopf.vzFuerDatumsErgaenzung);

    TextMenge bedingungen;
    for (const std::string_view name : definition.applikationsBedingungen) {
        bedingungen.emplace(name);
    }
    werte.setWert(KEY_ApplikationsBedingungen, std::move(bedingungen));
    werte.setWert(KEY_UsbIndexFelderNamen,
                  TextListe(definition.usbIndexFelderNamen.begin(), definition.usbIndexFelderNamen.end()));
    return werte;
}

MetaEntity erzeugeKopfWerte(const QuellDatenartDefinition& definition, const IMetaEntity& ziel) {
    MetaEntity werte(schluesselsatz<META_DATENART_SCHLUESSEL>());
    for (const auto& [schluessel, beiQuelle, lies] : PROPERTIES) {
        switch (beiQuelle) {
            case BeiQuelle::EIGENER_KOPF: werte.setWert(schluessel, lies(definition.kopf)); break;
            case BeiQuelle::ZIEL: werte.setWert(schluessel, ziel.getWert(schluessel)); break;
            case BeiQuelle::FALSCH: werte.setWert(schluessel, false); break;
            case BeiQuelle::LEER: break;
        }
    }
    werte.setWert(KEY_ZuordnungReferenzierteQuellfelder, definition.referenzierteQuellfelder);
    return werte;
}

SchluesselMenge getGelisteteSchluessel(const MetaOptionen& optionen) {
    SchluesselMenge gelistet(std::begin(META_DATENART_SCHLUESSEL), std::end(META_DATENART_SCHLUESSEL));
    if (optionen.istQuellDatenart) {
        return gelistet;
    }
    const auto entferne = [&gelistet](std::string_view schluessel) {
        gelistet.erase(std::string(schluessel));
    };
    entferne(KEY_ZuordnungReferenzierteQuellfelder);
    entferne(KEY_ZuordnungBenoetigteZielFelder);
    if (!optionen.mitZuordnungsSchluesseln) {
        entferne(KEY_QuellDatenarten);
        entferne(KEY_ZielDatenart);
        entferne(KEY_ZuordnungEinfuelldaten);
    }
    return gelistet;
}

boost::any getProperty(const MetaDatenartDefinition& kopf, std::string_view schluessel) {
    for (const Property& property : PROPERTIES) {
        if (property.schluessel == schluessel) {
            return property.lies(kopf);
        }
    }
    throw std::runtime_error(std::string("Der Schlüssel wird nicht unterstützt!"_latin9));
}

}  // namespace vaduravozu_22_0
