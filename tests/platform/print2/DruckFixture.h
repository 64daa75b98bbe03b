/*
 * Gives the print engine's tests a real engine, a fake form block and a folder for the output, so
 * that a test needs little more than a snippet of template. A test fills the block's entries,
 * wraps its snippet with vorlage() and passes the result to drucke(), which returns the engine's
 * code. The files that were written are then listed in the print order and messages are found in
 * the logger.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/print2/PrintEngine.h"
#include "support/FakeHost.h"
#include "support/Pdf.h"

namespace tarvik::print2 {

// One field of the fake block: its path, position and value together. The path also serves as the
// index of delivery.
struct Eintrag : iface::IPrintIdentifier {
    Eintrag(std::string pfad, std::string text, std::vector<int> platz = {1, 1}, int untersachbereich = -2)
        : name(std::move(pfad)), wert(std::move(text)), indices(std::move(platz)), usb(untersachbereich) {}
    virtual ~Eintrag() = default;

    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndices() const override { return indices; }
    int getUsb() const override { return usb; }
    const std::string& getIndexLieferung() const override { return name; }

    std::string name, wert;
    std::vector<int> indices;
    int usb;
};

/// A block of a form without metadata. The display text of code "1" is "eins".
struct FakePrintDaten : iface::IPrintDaten {
    // Stands on the first entry from the start. hasNext() tells whether there is a current entry,
    // so it has to be asked before getIdentifier() and getWert(), which do not check the position.
    struct Iterator : iface::IPrintDatenIterator {
        explicit Iterator(const std::vector<Eintrag>& alle) : eintraege(alle) {}
        bool hasNext() const override { return i < eintraege.size(); }
        void next() override { ++i; }
        const Eintrag& getIdentifier() const override { return eintraege[i]; }
        std::string getWert() const override { return eintraege[i].wert; }

        // A reference and not a copy: the block has to outlive the iterator, and its list must not
        // change during a printout.
        const std::vector<Eintrag>& eintraege;
        std::size_t i = 0;
    };
    using Feld = const iface::IPrintIdentifier&;

    std::vector<Eintrag> eintraege;
    test::FakeParameter parameter;
    test::FakeDefdaten defdaten;

    std::unique_ptr<iface::IPrintDatenIterator> createIterator() const override {
        return std::make_unique<Iterator>(eintraege);
    }
    std::string getOberflaechenwert(std::string_view, std::string_view wert) const override {
        // Any other code is its own display text, so "2" stays "2".
        return std::string(wert == "1" ? "eins" : wert);
    }
    // From here on the answers say that nothing is known about a field: empty texts, -1 for the
    // decimal places and false for the special cases. What is printed therefore follows from the
    // template and the entries.
    std::string getWert(Feld) const override { return {}; }
    std::string getFeldBezeichner(Feld) const override { return {}; }
    std::string getKennzahl(Feld) const override { return {}; }
    std::string getFeldtyp(Feld) const override { return {}; }
    std::string getKennzahl2(Feld) const override { return {}; }
    std::string getSonderdruck(Feld) const override { return {}; }
    std::string getFormat(Feld) const override { return {}; }
    int getNachkommastellen(Feld) const override { return -1; }
    bool isErsteSeiteFeld(Feld) const override { return false; }
    bool istSonderfall(Feld) const override { return false; }
    bool isFeldnamenEindeutig() const override { return true; }
    const iface::IVerarbeitungsParameter& getVerarbeitungsParameter() const override { return parameter; }
    const iface::IDefdaten& getDefdaten() const override { return defdaten; }
    const iface::INutzdatenblock* getNutzdatenblock() const override { return nullptr; }
    bool createIteratorAbFeld(std::string_view, std::shared_ptr<iface::IPrintDatenIterator>&) const override {
        return false;
    }
    bool existiertFeld(std::string_view) const override { return false; }
    bool getPfadName(std::string_view, std::string&) const override { return false; }
};

struct DruckFixture : testing::Test {
    // Declared before the engine, whose initialiser takes its address.
    test::FakeLogger logger;
    test::FakeAnfrage anfrage;
    FakePrintDaten daten;
    test::TempOrdner ordner;
    Druckauftrag auftrag;
    std::unique_ptr<IPrintEngine> engine = createPrintEngine(&logger);
    // Read when vorlage() is called, as is `komponenten`, so a test has to change them before it
    // builds its template.
    std::string dateiname = "a.pdf";
    std::string komponenten;

    DruckFixture() { auftrag.ordner = ordner.pfad; }

    /// A template with the style "s", the definitions `vorher` and the content `inhalt`.
    std::string vorlage(std::string_view inhalt, std::string_view vorher = "") const {
        // The parts are inserted as they are, without escaping, so the caller has to pass valid
        // XML. `vorher` stands ahead of the content, which can then use the styles it defines.
        return concat(
            R"(<tarvikprint><konfiguration name="swhersteller" renderer="FormatTemplateRendererIndexed">)",
            R"(<variable name="benutzeKomponenten" wert=")", komponenten, R"("/></konfiguration>)",
            R"(<variable name="tarvikprint.output.filename" wert=")", dateiname, R"("/>)",
            R"(<seite links="50" rechts="50" oben="60" unten="60"/><stil name="s" groesse="10"/>)", vorher,
            "<inhalt>", inhalt, "</inhalt></tarvikprint>");
    }

    int drucke(std::string_view xml, bool mehrereBloecke = false) {
        // Uses the same print order for every call. A test that prints twice has to clear the list
        // of files or look beyond its first entry.
        return engine->erstellePdf(anfrage, daten, xml, mehrereBloecke, &auftrag);
    }
};

}  // namespace tarvik::print2
