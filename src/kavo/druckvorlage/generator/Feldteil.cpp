#include "kavo/druckvorlage/generator/Feldteil.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "rules/form77/tables/Regelwerk.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"

namespace tarvik::kavo::druckvorlage {
namespace {

using Feld = vaduravozu_22_0::MetaFeldDefinition;
using Felder = std::vector<const Feld*>;

constexpr std::string_view VORDRUCK = "/KAVO/";
/// The format letters of the fields whose value is a code for a text.
constexpr std::string_view CODIERTE_FORMATE = "HJY";

/// The column of the asset register for a label, by the first of these words that the label holds.
constexpr std::pair<std::string_view, std::string_view> SPALTEN[] = {
    {"Bezeichnung", "bezeichnung"},
    {"Anschaffung", "anschaffung"},
    {"Beginn", "beginn"},
    {"Zugänge"_latin9, "zugaenge"},
    {"Sonderabschreibung", "sonderabschreibung"},
    {"AfA", "afa"},
    {"Auflösung"_latin9, "afa"},
    {"Abgänge"_latin9, "abgaenge"},
    {"Ende", "ende"},
};

std::string escaped(std::string_view text) {
    return util::replaceAll(util::replaceAll(util::replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"",
                            "&quot;");
}

/// Nothing for an empty value.
std::string attribut(std::string_view name, std::string_view wert) {
    return wert.empty() ? "" : concat(" ", name, "=\"", escaped(wert), "\"");
}

std::string element(const Feld& feld, std::string_view vorlage, std::string_view weitereAttribute) {
    return concat("<feld", attribut("id", feld.name), attribut("vorlage", vorlage), weitereAttribute, "/>\n");
}

std::string sachbereich(const Feld& feld) {
    return std::empty(feld.kennzahlen) ? "" : attribut("sachbereich", feld.kennzahlen.begin()->sachbereich);
}

std::string spalte(const Feld& feld) {
    for (const auto& [wort, name] : SPALTEN) {
        if (feld.druckText.find(wort) != std::string_view::npos) {
            return attribut("spalte", name);
        }
    }
    throw std::runtime_error(concat("no column fits the label of field ", feld.name));
}

/// The form gives two fields of one line one label and tells them apart by their columns, which a printout
/// of one field to a line does not show; so each says which it is.
constexpr std::pair<std::string_view, std::string_view> SPALTENTITEL[] = {
    {"6003101", "abziehbar"},
    {"6005102", "nicht abziehbar"},
    {"6006902", "Summe"},
    {"6006903", "Korrekturbetrag"},
    {"6005901", "Bildung/Übertragung"_latin9},
    {"6005902", "Auflösung"_latin9},
    {"6005401", "Bildung"},
    {"6005402", "Auflösung"_latin9},
};

/// The table calls a field "Zeile n" where it does not know the form's own words.
std::string beschriftung(const Feld& feld) {
    const bool unbekannt = feld.druckText == concat("Zeile ", feld.vordruckZeilennummer);
    std::string text =
        unbekannt ? concat("Angabe laut ", feld.druckText, " des Vordrucks") : util::trim(feld.druckText);
    for (const auto& [name, spalte] : SPALTENTITEL) {
        if (feld.name == name) {
            text = concat(text, " (", spalte, ")");
        }
    }
    return text;
}

/// By line, and within a line as the table has them.
Felder felderIn(std::string_view container, int erste, int letzte) {
    Felder felder;
    for (int zeile = erste; zeile <= letzte; ++zeile) {
        for (const auto& tabelle : tarvik_77_2014::getRegelwerkDefinition().feldTabellen) {
            for (const Feld& feld : tabelle.felder) {
                if (tabelle.containerPfad.starts_with(concat(VORDRUCK, container))
                    && util::toInt(feld.vordruckZeilennummer) == zeile) {
                    felder.push_back(&feld);
                }
            }
        }
    }
    if (felder.empty()) {
        throw std::runtime_error(concat(container, " has no field in line ", erste));
    }
    return felder;
}

std::string zeilen(const Felder& felder, std::string_view vorlage) {
    std::string xml;
    for (const Feld* feld : felder) {
        const bool freitext = feld->druckText.starts_with("Erläuterungen"_latin9);
        const bool codiert = CODIERTE_FORMATE.find(feld->format.kennzeichen) != std::string_view::npos;
        xml += element(
            *feld, freitext ? "erlaeuterung" : vorlage,
            concat(sachbereich(*feld), attribut("codiert", codiert ? "ja" : ""),
                   attribut("zeile", feld->vordruckZeilennummer), attribut("text", beschriftung(*feld))));
    }
    return xml;
}

/// The Kennzahlen, and below them the amounts. The label may reach to the end of the column `bis`.
std::string summen(const Felder& felder, std::string_view text, std::string_view bis) {
    std::string kennzahlen;
    std::string betraege;
    for (const Feld* feld : felder) {
        kennzahlen += element(*feld, "spaltenkennzahl", spalte(*feld) + sachbereich(*feld));
        betraege += element(*feld, "betrag", spalte(*feld) + sachbereich(*feld));
    }
    return concat("<zeile stil=\"kennzahlen\">\n", kennzahlen, "</zeile>\n<zeile stil=\"tabellensumme\">\n",
                  R"(<zelle spalte="zeile" stil="nummer">)", felder.at(0)->vordruckZeilennummer, "</zelle>\n",
                  R"(<zelle spalte="bezeichnung")", attribut("bis", bis), ">", escaped(text), "</zelle>\n",
                  betraege, "</zeile>\n");
}

std::string tabelle(const Felder& felder, std::string_view text) {
    Felder einzelne;
    Felder gesamt;
    std::partition_copy(felder.begin(), felder.end(), std::back_inserter(einzelne),
                        std::back_inserter(gesamt), [](const Feld* feld) { return feld->maxZeile > 1; });
    if (einzelne.empty()) {
        return summen(gesamt, text, "");
    }
    std::string xml = "<mehrfachangabe>\n<zeile stil=\"posten\" vorlage=\"laufendeNummer\">\n";
    for (const Feld* feld : einzelne) {
        // The rows have no Kennzahl of their own, and lie in the Sachbereich of their totals.
        xml += feld == einzelne.front() ? element(*feld, "wirtschaftsgut",
                                                  concat(spalte(*feld), sachbereich(*gesamt.at(0)),
                                                         attribut("zeile", feld->vordruckZeilennummer)))
                                        : element(*feld, "betrag", spalte(*feld));
    }
    return concat(xml, "</zeile>\n</mehrfachangabe>\n", summen(gesamt, text, ""));
}

std::string uebertraege(const Felder& felder) {
    std::string xml;
    for (const Feld* feld : felder) {
        xml += summen({feld}, beschriftung(*feld), "zugaenge");
    }
    return xml;
}

std::string fuehreAus(const std::string& anweisung) {
    std::istringstream woerter(anweisung);
    std::string name;
    std::string container;
    int erste = 0;
    woerter >> name >> container >> erste;
    int letzte = erste;
    if (name == "zeilen") {
        woerter >> letzte;
    }
    std::string rest;
    std::getline(woerter >> std::ws, rest);

    const Felder felder = felderIn(container, erste, letzte);
    if (name == "zeilen") {
        return zeilen(felder, rest.empty() ? "feld" : rest);
    }
    if (name == "tabelle") {
        return tabelle(felder, rest);
    }
    if (name == "uebertraege") {
        return uebertraege(felder);
    }
    throw std::runtime_error(concat("unknown instruction ", name));
}

void pruefeVollstaendig(std::string_view xml) {
    for (const auto& tabelle : tarvik_77_2014::getRegelwerkDefinition().feldTabellen) {
        const bool erwartet = tabelle.containerPfad.starts_with(VORDRUCK);
        for (const Feld& feld : tabelle.felder) {
            if ((xml.find(attribut("id", feld.name)) != std::string_view::npos) != erwartet) {
                throw std::runtime_error(
                    concat("field ", feld.name, erwartet ? " has no place" : " must not be printed"));
            }
        }
    }
}

}  // namespace

std::string setzeFelderEin(std::string_view rahmen) {
    std::string xml;
    for (const std::string& zeile : util::split(util::trimView(rahmen), "\n")) {
        const std::string_view inhalt = util::trimView(zeile);
        const bool istAnweisung = inhalt.starts_with("<?") && !inhalt.starts_with("<?xml");
        xml += istAnweisung ? fuehreAus(util::trim(inhalt, "<?>")) : zeile + "\n";
    }
    pruefeVollstaendig(xml);
    return xml;
}

}  // namespace tarvik::kavo::druckvorlage
