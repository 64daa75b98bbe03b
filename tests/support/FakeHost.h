#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/plugin2/HostObjekte.h"
#include "platform/plugin2/IDefdaten.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"
#include "util/text/Concat.h"

/// The host's side for tests: plain members to set beforehand and to look at afterwards.
namespace tarvik::test {

/// Records every call as "operation: text", whether or not its level is enabled.
struct FakeLogger : iface::ILogger {
    bool debugEnabled = false;
    bool infoEnabled = true;
    bool errorEnabled = true;
    std::vector<std::string> zeilen;

    /// The texts that one operation, such as "error", was given.
    std::vector<std::string> texte(std::string_view operation) const {
        const std::string anfang = concat(operation, ": ");
        std::vector<std::string> treffer;
        for (const std::string& zeile : zeilen) {
            if (zeile.starts_with(anfang)) {
                treffer.push_back(zeile.substr(anfang.size()));
            }
        }
        return treffer;
    }

    void debug(std::string_view text) override { merke("debug", text); }
    void infoMeldung(std::string_view text) override { merke("infoMeldung", text); }
    /// Records "text (nummer) | zusatz (zusatzNummer)", without the pieces that say nothing.
    void info(std::string_view text, int nummer, std::string_view zusatz, int zusatzNummer) override {
        const auto zahl = [](int n) { return n == iface::KEINE_NUMMER ? "" : concat(" (", n, ")"); };
        merke("info", concat(text, zahl(nummer), zusatz.empty() ? "" : " | ", zusatz, zahl(zusatzNummer)));
    }
    void warn(std::string_view text) override { merke("warn", text); }
    void error(std::string_view text) override { merke("error", text); }
    void fatal(std::string_view text) override { merke("fatal", text); }

    bool isDebugEnabled() const override { return debugEnabled; }
    bool isInfoEnabled() const override { return infoEnabled; }
    bool isErrorEnabled() const override { return errorEnabled; }
    bool isFatalEnabled() const override { return errorEnabled; }

    void traceMethodeBeginn(std::string_view name) override { merke("methodeBeginn", name); }
    void traceMethodeEnde(std::string_view name) override { merke("methodeEnde", name); }
    void traceKonstruktorBeginn(std::string_view name) override { merke("konstruktorBeginn", name); }
    void traceKonstruktorEnde(std::string_view name) override { merke("konstruktorEnde", name); }
    void traceDestruktorBeginn(std::string_view name) override { merke("destruktorBeginn", name); }
    void traceDestruktorEnde(std::string_view name) override { merke("destruktorEnde", name); }

private:
    void merke(std::string_view operation, std::string_view text) {
        zeilen.push_back(concat(operation, ": ", text));
    }
};

struct FakeParameter : iface::IVerarbeitungsParameter {
    std::string dateinamenteil, uebermittlungszeitpunkt, herstellerId, testmerker, hashcode, vorgang;
    std::string fusstext, namespacePraefix, empfaengerId, empfaenger;
    bool authentifiziert = false, erfolgsangabenA = false, erfolgsangabenB = false;
    bool vorschau = false, ersteSeiteValidierung = false, testfall = false;

    const std::string& getDateinamenteil() const override { return dateinamenteil; }
    const std::string& getUebermittlungszeitpunkt() const override { return uebermittlungszeitpunkt; }
    const std::string& getHerstellerId() const override { return herstellerId; }
    const std::string& getTestmerker() const override { return testmerker; }
    const std::string& getHashcode() const override { return hashcode; }
    const std::string& getVorgang() const override { return vorgang; }
    const std::string& getFusstext() const override { return fusstext; }
    const std::string& getNamespacePraefix() const override { return namespacePraefix; }
    bool isAuthentifiziert() const override { return authentifiziert; }
    bool isErfolgsangabenA() const override { return erfolgsangabenA; }
    bool isErfolgsangabenB() const override { return erfolgsangabenB; }
    bool isVorschau() const override { return vorschau; }
    bool isErsteSeiteValidierung() const override { return ersteSeiteValidierung; }
    bool isTestfall() const override { return testfall; }
    void setEmpfaengerId(std::string_view art) override { empfaengerId = art; }
    void setEmpfaenger(std::string_view text) override { empfaenger = text; }
};

struct FakeAnfrage : iface::IVerarbeitungsKontext, iface::IVerarbeitungsOptionen {
    std::string eingabeXml, ausgabeXml;
    FakeParameter parameter;
    bool testIdNrErlaubt = false;
    std::unique_ptr<iface::INutzdaten> nutzdaten;
    iface::NutzdatenblockBereich bereich;

    std::string_view getEingabeXml() const override { return eingabeXml; }
    FakeParameter& getParameter() override { return parameter; }
    const iface::IVerarbeitungsOptionen& getOptionen() const override { return *this; }
    bool isTestIdNrErlaubt() const override { return testIdNrErlaubt; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> neu) override { nutzdaten = std::move(neu); }
    void setNutzdatenblockBereich(iface::NutzdatenblockBereich neu) override { bereich = neu; }
    void setAusgabeXml(std::string xml) override { ausgabeXml = std::move(xml); }
};

/// A setting that is missing from its map cannot be read.
struct FakeEinstellungen : iface::IEinstellungen {
    std::map<std::string, std::string, std::less<>> texte{{"test.druckvorlage", ""}};
    std::map<std::string, int, std::less<>> zahlen{{"validieren.fehler_max", 0}};

    int leseText(std::string_view schluessel, std::string& wert) const override {
        return lese(texte, schluessel, wert);
    }
    int leseZahl(std::string_view schluessel, int& wert) const override {
        return lese(zahlen, schluessel, wert);
    }

private:
    static int lese(const auto& werte, std::string_view schluessel, auto& wert) {
        const auto treffer = werte.find(schluessel);
        if (treffer == werte.end()) {
            return 1;
        }
        wert = treffer->second;
        return 0;
    }
};

/// Offers copies of `vorlage` through getFactoryFuncById for as long as it lives.
template <typename Fake>
struct FakeFactory {
    Fake vorlage;
    int erzeugt = 0;

    FakeFactory() {
        iface::setFactoryFunc(Fake::FACTORY_ID, [this] {
            ++erzeugt;
            return std::make_unique<Fake>(vorlage);
        });
    }
    FakeFactory(const FakeFactory&) = delete;
    ~FakeFactory() { iface::setFactoryFunc(Fake::FACTORY_ID, {}); }
};

struct FakeFehlertexte : iface::IFehlertexte {
    std::string getFehlertext(int regelNummer) const override { return concat("Text ", regelNummer); }
};

/// Knows Bavaria, with the one office 9181. Accepts every number of the right length that is not `abgelehnt`.
struct FakeDefdaten : iface::IDefdaten {
    static constexpr int LAND = 91;
    static constexpr int FINANZAMT = 9181;

    std::set<std::string, std::less<>> abgelehnt;
    std::vector<std::string> negativmuster;

    int ermittleDrucksteuernummer(std::string_view nummer, std::string& druckform) const override {
        if (pruefeSteuernummer(nummer) != 0) {
            return 1;
        }
        druckform = concat(nummer.substr(1, 3), '/', nummer.substr(5, 3), '/', nummer.substr(8));
        return 0;
    }
    int getFinanzamtsdaten(std::string_view finanzamt, iface::IFinanzamtsdaten& daten, int) const override {
        if (finanzamt != concat(FINANZAMT)) {
            return 1;
        }
        daten.setName("Musterstadt");
        daten.setText(iface::IFinanzamtsdaten::NAMENSZUSATZ, "Nord");
        daten.setText(iface::IFinanzamtsdaten::ADRESSE_1, "Amtsweg 1");
        daten.setText(iface::IFinanzamtsdaten::ADRESSE_2, "80000");
        daten.setText(iface::IFinanzamtsdaten::ADRESSE_3, "Musterort");
        return 0;
    }
    /// Numbers that begin with 0 are for tests.
    int pruefeIdNr(std::string_view idNr, bool sonderkennung) const override {
        return idNr.size() == 11 && !abgelehnt.contains(idNr) && (sonderkennung || idNr[0] != '0') ? 0 : 1;
    }
    int pruefeSteuernummer(std::string_view nummer) const override {
        return nummer.size() == 13 && !abgelehnt.contains(nummer) ? 0 : 1;
    }
    bool istFinanzamtGueltig(int finanzamt) const override { return finanzamt == FINANZAMT; }
    std::string getLandesempfaenger(int land) const override { return concat("Land ", land); }

    std::optional<iface::SteuernummerFormat> getFormatierung(int land) const override {
        if (land != LAND) {
            return std::nullopt;
        }
        return iface::SteuernummerFormat{3, 3, 1, 4, "", "/", "/", ""};
    }
    std::optional<iface::Pruefziffernverfahren> getPruefziffernverfahren(int land, int, int) const override {
        if (land != LAND) {
            return std::nullopt;
        }
        return iface::Pruefziffernverfahren{
            "11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}, std::vector<int>(12)};
    }
    std::vector<std::string> getNegativmuster(int) const override { return negativmuster; }
    bool getZusatzdaten(std::string_view schluessel) const override { return schluessel == "DE"; }
};

}  // namespace tarvik::test
