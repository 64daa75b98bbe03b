// The reader asks the metadata about each field, or finds it in their directory; both answer alike.

#include <gmock/gmock.h>

#include "platform/plugin2/Ergebniscode.h"
#include "pomu2/data/POMUDatenIterator.h"
#include "pomu2/xml/LeseFixture.h"

namespace tarvik::pomu2 {
namespace {

using testing::ElementsAre;

// Turns a pointer into text, so that comparing lines compares the identity of the records: an
// equal copy at another address counts as a difference.
std::string adresse(const void* zeiger) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(zeiger));
}

/// What a block holds, the records that come with each value included.
std::vector<std::string> inhalt(const POMUErklDaten& daten) {
    // The first line is there even for a block without values, which keeps an empty block apart
    // from a request that got no block at all.
    std::vector<std::string> zeilen{
        concat(daten.getStNr(), '|', daten.getZeitraum(), '|', daten.getVersion())};
    for (POMUDatenIterator wert(daten.getWerte()); wert.hasNext(); wert.next()) {
        const IIdentifier& feld = wert.getIdentifier();
        std::string indizes;
        for (const int index : feld.getIndices()) {
            // Each index is followed by a comma, which also divides the last one from the sub-area
            // written right after it: 2 and 3 become "2,3,".
            indizes += concat(index, ',');
        }
        zeilen.push_back(concat(feld.getName(), ' ', indizes, feld.getUsb(), ' ', feld.getIndexLieferung(),
                                ' ', wert.getWert(), ' ', daten.getPrivateKennnummer(feld), ' ',
                                adresse(wert.getMetaFeld()), ' ', adresse(wert.getFeldInfo()), ' ',
                                adresse(wert.getMetaFeldDesPfads())));
    }
    // Fields whose sub-area could not be parsed are asked for separately, since they are listed
    // apart from the values. Their private number is compared as well.
    for (const auto& [feld, usb] : daten.getNotParsableUntersachbereiche()) {
        zeilen.push_back(concat(feld.getName(), " Usb ", usb, ' ', daten.getPrivateKennnummer(feld)));
    }
    return zeilen;
}

// Reads the same document by two routes, through the prepared directory or through the bare
// metadata, and puts what came of it into an Antwort. Two answers can then be compared part by
// part.
struct ReaderMitMetadaten : LeseFixture {
    // Code, log and contents are copies, so they outlast the next read, which clears the request
    // and the log. The bereich is only a view and is compared by where it points.
    struct Antwort {
        int code;
        std::vector<std::string> protokoll;
        std::vector<std::string> inhalt;
        std::string_view bereich;
    };

    /// Read through the directory, or else through the metadata alone.
    Antwort liesAnfrage(Dialekt dialekt, const std::string& xml, bool mitVerzeichnis) {
        anfrage.eingabeXml = xml;
        anfrage.nutzdaten.reset();
        // Without this, a document refused before the bereich is set would show the value of the
        // read before it.
        anfrage.bereich = {};
        logger.zeilen.clear();
        ErklaerungssteuerReader reader;
        const bool nds = dialekt == Dialekt::NDS;
        const int code =
            mitVerzeichnis
                ? (nds ? reader.readNds(anfrage, felder, &logger) : reader.readEds(anfrage, felder, &logger))
                : (nds ? reader.readNds(anfrage, &meta, &logger) : reader.readEds(anfrage, &meta, &logger));
        // A refused document may leave no block behind, and daten would then dereference null; an
        // empty list stands for that case.
        return {code, logger.zeilen, anfrage.nutzdaten ? inhalt(daten()) : std::vector<std::string>(),
                anfrage.bereich};
    }

    // Fills a block directly, without a request, so there is no bereich to report. The block is
    // local and its contents are turned into text before it goes. What a refused document leaves
    // in it is compared too. The two overloads differ in form: one takes a reference and the
    // dialect, the other a pointer and a flag that is true for NDS.
    Antwort liesBlock(Dialekt dialekt, const std::string& xml, bool mitVerzeichnis) {
        logger.zeilen.clear();
        POMUErklDaten block;
        ErklaerungssteuerReader reader;
        const int code = mitVerzeichnis
                             ? reader.readErklXmlDaten(block, dialekt, xml, felder, &logger)
                             : reader.readErklXmlDaten(&block, dialekt == Dialekt::NDS, xml, &meta, &logger);
        return {code, logger.zeilen, inhalt(block), {}};
    }
};

TEST_F(ReaderMitMetadaten, AnswersAsTheDirectoryDoes) {
    // Used both inside and outside a sub-area within one document, and twice in a row with the
    // same indices, which is one of the refused cases.
    const std::string feld = "<Feld nr='0100070' lfdNr='1' index='1' wert='x'/>";
    // Refusals belong here as much as good documents, because the two routes must also agree on
    // the code, on the messages and on what was stored up to then.
    const std::pair<Dialekt, std::string> faelle[] = {
        {Dialekt::EDS, beispiel("typical.xml")},
        {Dialekt::EDS, beispiel("faulty.xml")},
        {Dialekt::EDS, beispiel("largest.xml")},
        {Dialekt::NDS, beispiel("typical-payload.xml")},
        // Sub-areas that are no numbers, aliases, unknown fields, and a field named by its path.
        {Dialekt::EDS,
         erklaerung("<Usb nr='3'><Feld nr='0100070' lfdNr='2' index='3' wert='' alias='K'/></Usb>" + feld
                    + "<Usb nr='b'>" + feld + "</Usb><Usb nr='a'><Feld nr='9' lfdNr='1' index='1' wert='' "
                    + "alias='L'/></Usb><Feld nr='9' lfdNr='1' index='2' wert=''/>"
                    + "<Feld nr='/ESt1A/Allgemeine_Angaben/0100070' lfdNr='5' index='1' wert='p'/>"
                    + "<Feld nr='6000027' lfdNr='1' index='2' wert='y'/>")},
        {Dialekt::NDS,
         erklaerung(
             "<Vordruck lfdNr='1' name=''><Feld nr='6000016' index='1' wert='x'/>"
             "<Feld nr='0100070' index='1' wert='x'/><Feld nr='6000027' index='1' wert='x'/>"
             "<Feld nr='6000027' index='2' wert='x'/><Feld nr='4711' index='1' wert='x'/></Vordruck>")},
        // Refused documents.
        {Dialekt::EDS, erklaerung(feld + feld)},
        {Dialekt::EDS,
         erklaerung("<Feld nr='0100070' lfdNr='1' index='1' wert='' alias='K'/>"
                    "<Usb nr='-2'><Feld nr='0100070' lfdNr='1' index='1' wert='' alias='K'/></Usb>")},
        {Dialekt::EDS, erklaerung("<Feld nr='0100070' lfdNr='a' index='1' wert=''/>")},
        {Dialekt::NDS, erklaerung("") + erklaerung("")},
        {Dialekt::EDS, "<Nutzdatenblock>"},
    };
    for (const auto& [dialekt, xml] : faelle) {
        // The directory's answer is the yardstick: the test does not say what is right for a
        // document, only that both routes say the same. The document is printed on failure to tell
        // which case it was.
        const Antwort erwartet = liesAnfrage(dialekt, xml, true);
        const Antwort antwort = liesAnfrage(dialekt, xml, false);
        EXPECT_EQ(antwort.code, erwartet.code) << xml;
        EXPECT_EQ(antwort.protokoll, erwartet.protokoll) << xml;
        EXPECT_EQ(antwort.inhalt, erwartet.inhalt) << xml;
        // EXPECT_EQ on character pointers compares addresses, not text. With the size, this
        // demands that both routes hand out a view of the very same characters.
        EXPECT_EQ(antwort.bereich.data(), erwartet.bereich.data()) << xml;
        EXPECT_EQ(antwort.bereich.size(), erwartet.bereich.size()) << xml;

        // The same documents go through the direct entry as well, with a fresh block for each
        // read.
        const Antwort block = liesBlock(dialekt, xml, false);
        const Antwort blockErwartet = liesBlock(dialekt, xml, true);
        EXPECT_EQ(block.code, blockErwartet.code) << xml;
        EXPECT_EQ(block.protokoll, blockErwartet.protokoll) << xml;
        EXPECT_EQ(block.inhalt, blockErwartet.inhalt) << xml;
    }
}

TEST_F(ReaderMitMetadaten, RefusesToReadWithoutMetadataOrBlock) {
    anfrage.eingabeXml = beispiel("typical.xml");
    ErklaerungssteuerReader reader;
    // A null pointer selects the overload that takes metadata, as the directory is passed by
    // reference.
    EXPECT_EQ(reader.readEds(anfrage, nullptr, &logger), iface::ergebniscode::LESEFEHLER);
    EXPECT_EQ(reader.readNds(anfrage, nullptr, &logger), iface::ergebniscode::LESEFEHLER);
    // The refusal comes before a block is created, although the document itself is one that the
    // other test reads.
    EXPECT_EQ(anfrage.nutzdaten, nullptr);
    POMUErklDaten block;
    EXPECT_EQ(reader.readErklXmlDaten(&block, false, anfrage.eingabeXml, nullptr, &logger),
              iface::ergebniscode::LESEFEHLER);
    // Here the metadata are present and the block is missing, so the message must be the other
    // one.
    EXPECT_EQ(reader.readErklXmlDaten(nullptr, false, anfrage.eingabeXml, &meta, &logger),
              iface::ergebniscode::LESEFEHLER);
    EXPECT_EQ(block.getWerte().size(), 0U);
    // The log is not cleared between the calls, so it holds one error for each of the four
    // refusals, in the order of the calls.
    EXPECT_THAT(logger.texte("error"), ElementsAre("FEHLER: XML Reader: Es sind keine Metadaten angegeben",
                                                   "FEHLER: XML Reader: Es sind keine Metadaten angegeben",
                                                   "FEHLER: XML Reader: Es sind keine Metadaten angegeben",
                                                   "FEHLER: XML Reader: Es ist kein Datenblock angegeben"));
}

}  // namespace
}  // namespace tarvik::pomu2
