/*
 * Assembles the form's complete definition from its header, formats, containers, field tables and
 * the names of its application conditions, and hands it out through one function. Everything is a
 * compile-time constant in an unnamed namespace, so other code reaches it only through that
 * function. The container paths list a parent before its children.
 */
#include "rules/form77/tables/Regelwerk.h"

#include "rules/form77/tables/FeldTabellen.h"

namespace tarvik_77_2014 {
namespace {

using namespace tabellen;

// The year 2014 stands here twice and also in the namespace name, so another year has to change
// all of them together.
constexpr MetaDatenartDefinition KOPF{
    .datenart = "77",
    .langName = "77",
    .vz = 2014,
    .vzFuerDatumsErgaenzung = 2014,
    .anwendung = "tarvik",
    .version = "1.6.6.2.6",
    .vrVersion = "22.0.0_r32720_20150203-1859",
    .vzZahl = true,
    .vzBasiert = true,
    .dezimaltrenner = ',',
    .vrServletname = "CodegeneratorVorversion",
    .vrHostname = TARVIK_VR_HOSTNAME,
    .feldnamenEindeutig = true,
    .teilgenerierung = true,
    .jahressteuer = true,
};

/// The containers without fields are the groups of the plausibility rules.
constexpr MetaContainerDefinition CONTAINER[] = {
    {"/ESt1A", 1},
    {"/ESt1A/Allgemeine_Angaben"},
    {"/KAVO", 1},
    {"/KAVO/Signatur"},
    {"/KAVO/AnlKavo801"},
    {"/KAVO/AnlKavo801/AllgemeineAngaben"},
    {"/KAVO/AnlKavo801/Sachbereich15"},
    {"/KAVO/AnlKavo801/Gewinnermittlung_Betriebseinnahmen"},
    {"/KAVO/AnlKavo801/Gewinnermittlung_Betriebsausgaben"},
    {"/KAVO/AnlKavo801/PruefungUebertraege"},
    {"/KAVO/AnlKavo802"},
    {"/KAVO/AnlKavo803"},
    {"/KAVO/AnlKavo803/Ergaenzende_Angaben"},
    {"/KAVO/AnlKavo803/Zusaetzliche_Angaben"},
    {"/KAVO/AnlEPRZins821"},
    {"/KAVO/AnlEPRZins821/Schuldzinsen"},
    {"/KAVO/AnlKavoAnlV811"},
    {"/KAVO/AnlKavoAnlV811/WirtschaftsgutEinzelaufstellung"},
    {"/KAVO/AnlKavoAnlV811/Pruefung_Summe_angegeben"},
    {"/KAVO/AnlKavoAnlV811/Summenpruefung"},
    {"/KAVO/MitwirkungSteuererklaerung"},
};

constexpr std::string_view APPLIKATIONS_BEDINGUNGS_NAMEN[] = {"SteuerfallIstNeuaufnahme",
                                                              "Bescheid_gewuenscht"};

constexpr RegelwerkDefinition REGELWERK{
    .kopf = KOPF,
    .formate = FORMATE,
    .container = CONTAINER,
    .feldTabellen = FELD_TABELLEN,
    .applikationsBedingungen = APPLIKATIONS_BEDINGUNGS_NAMEN,
};

}  // namespace

const RegelwerkDefinition& getRegelwerkDefinition() {
    // The definition is a constant with static storage, so the reference stays valid for the whole
    // run and may be used even while other static objects are being initialised.
    return REGELWERK;
}

}  // namespace tarvik_77_2014
