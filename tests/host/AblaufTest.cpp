// A request that goes through the operations again, whose read fails after an earlier one, or that moves,
// answers as a fresh request that went the short way does.

#include <cstdint>
#include <memory>

#include <gmock/gmock.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "support/OhneZufall.h"
#include "support/Pdf.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;

struct Erklaerung {
    const char* name;
    std::string xml;
    Dialekt dialekt;
    Anfrageparameter parameter;
};

std::vector<Erklaerung> erklaerungen() {
    return {
        {"typical", beispiel("typical.xml"), Dialekt::ENTRY, {}},
        {"faulty", beispiel("faulty.xml"), Dialekt::ENTRY, {}},
        {"largest", beispiel("largest.xml"), Dialekt::ENTRY, {}},
        {"payload", beispiel("typical-payload.xml"), Dialekt::PAYLOAD, {}},
        {"tab in the ticket", tabImTicket(), Dialekt::ENTRY, {}},
        {"first page only", beispiel("typical.xml"), Dialekt::ENTRY, {.ersteSeiteValidierung = true}},
    };
}

/// Which request takes the steps after the first ones: the same, the one that it then moves into, or the one
/// that it moved from. The other is gone before them.
enum class Danach { DIESELBE, NEUE, ALTE };

/// All that the getters of `anfrage` show, without what a run draws at random. The block shows where it lies
/// in the declaration: a view into another request's copy lies outside, and is not read.
std::string zustand(Anfrage& anfrage) {
    const std::string_view xml = anfrage.getEingabeXml();
    const std::string_view block = anfrage.getNutzdatenblockBereich();
    const auto anfang = reinterpret_cast<std::uintptr_t>(xml.data());
    const auto von = reinterpret_cast<std::uintptr_t>(block.data());
    const std::string lage = block.data() == nullptr ? "none"
                             : von >= anfang && von + block.size() <= anfang + xml.size()
                                 ? concat(von - anfang, ' ', block)
                                 : "outside the declaration";
    const iface::IVerarbeitungsParameter& p = anfrage.getParameter();
    const std::string texte = concat(p.getDateinamenteil(), '|', p.getUebermittlungszeitpunkt(), '|',
                                     p.getHerstellerId(), '|', p.getTestmerker(), '|', p.getHashcode(), '|',
                                     p.getVorgang(), '|', p.getFusstext(), '|', p.getNamespacePraefix());
    const bool schalter[] = {p.isAuthentifiziert(),
                             p.isErfolgsangabenA(),
                             p.isErfolgsangabenB(),
                             p.isVorschau(),
                             p.isErsteSeiteValidierung(),
                             p.isTestfall(),
                             anfrage.getOptionen().isTestIdNrErlaubt(),
                             anfrage.getNutzdaten() != nullptr};
    std::string bits;
    for (const bool an : schalter) {
        bits += an ? '1' : '0';
    }
    return test::ohneZufall(concat("input ", xml, "\nblock ", lage, "\nparameters ", texte, ' ', bits,
                                   "\nrecipient ", anfrage.getEmpfaengerId(), ' ', anfrage.getEmpfaenger(),
                                   "\nresult ", anfrage.getErgebnisXml(), "\npayload ",
                                   anfrage.getAusgabeXml(), '\n'));
}

/// Runs the steps `vorher` and then `danach`, given as letters: r reads in the declaration's dialect, e and n
/// in the entry and the payload dialect, p processes, w writes, d prints, and g does nothing. Answers what
/// each step of `danach` answered and left, and what the getters showed after it, without what a run draws at
/// random.
std::string ablauf(Host& host, const Erklaerung& erklaerung, std::string_view vorher, std::string_view danach,
                   Danach wer = Danach::DIESELBE) {
    auto erste = std::make_unique<Anfrage>(erklaerung.xml, erklaerung.parameter);
    std::unique_ptr<Anfrage> zweite;
    std::string protokoll;
    const std::string schritte = concat(vorher, danach);
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        if (wer != Danach::DIESELBE && i == vorher.size()) {
            zweite = std::make_unique<Anfrage>(std::move(*erste));
            (wer == Danach::NEUE ? erste : zweite).reset();
        }
        Anfrage& anfrage = erste ? *erste : *zweite;
        const char schritt = schritte[i];
        Antwort antwort;
        std::string stand;
        if (schritt == 'p') {
            antwort = host.process(anfrage);
        } else if (schritt == 'w') {
            antwort = host.write(anfrage);
        } else if (schritt == 'd') {
            const test::TempOrdner ordner;
            print2::Druckauftrag auftrag;
            auftrag.ordner = ordner.pfad;
            antwort = host.print(anfrage, auftrag);
            for (const std::string& datei : ordner.dateien()) {
                stand += concat(datei, '\n', test::ohneZufall(test::pdfText(ordner.pfad / datei)), '\n');
            }
        } else if (schritt != 'g') {
            const Dialekt dialekt = schritt == 'e'   ? Dialekt::ENTRY
                                    : schritt == 'n' ? Dialekt::PAYLOAD
                                                     : erklaerung.dialekt;
            antwort = host.read(anfrage, dialekt);
        }
        if (i >= vorher.size()) {
            protokoll +=
                concat(schritt, ' ', antwort.code, ' ', antwort.grund, '\n', stand, zustand(anfrage), '\n');
        }
    }
    return protokoll;
}

// A check adds fields to the data, which a second check took for the declaration's own.
TEST(Ablauf, ASecondCheckAnswersAsTheFirstDid) {
    Host host;
    for (const Erklaerung& erklaerung : erklaerungen()) {
        const std::string einmal = ablauf(host, erklaerung, "r", "pwd");
        // After any of these, a check, a write and a print answer as after the first check.
        for (const std::string_view vorher : {"rp", "rpw", "rpd", "rpp"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, vorher, "pwd") == einmal)
                << erklaerung.name << ' ' << vorher;
        }
    }
    // The final form, as a second check leaves a result too.
    EXPECT_THAT(ablauf(host, erklaerungen()[0], "rpp", "d"), testing::Not(testing::HasSubstr("_Preview")));
}

// The reader hands nothing over where it fails, so what an earlier read left stayed in the request.
TEST(Ablauf, AFailedReadLeavesNothingOfAnEarlierOne) {
    Host host;
    const Erklaerung typisch = erklaerungen()[0];
    const Erklaerung nutzdaten = erklaerungen()[3];
    // Each declaration reads in one dialect alone; the steps before read it in that one first.
    const std::pair<const Erklaerung&, char> faelle[] = {{typisch, 'n'}, {nutzdaten, 'e'}};
    for (const auto& [erklaerung, scheitert] : faelle) {
        const std::string nurGescheitert = ablauf(host, erklaerung, std::string(1, scheitert), "pwd");
        EXPECT_THAT(nurGescheitert,
                    testing::AllOf(testing::StartsWith("p 610001017 "), testing::HasSubstr("\nw 610001001 "),
                                   testing::HasSubstr("\nd 610001001 ")));
        for (const std::string_view vorher : {"r", "rp", "rpwd"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, concat(vorher, scheitert), "pwd") == nurGescheitert)
                << erklaerung.name << ' ' << vorher;
        }
    }
}

// The plugin's data and the block look into the request's copy of the declaration, which must stay where it
// is when the request moves, however short it is. A string holds a short one in itself, and where that moved
// with the string, the block of "<a/>", empty but in the declaration, would lie outside it; the examples'
// blocks are read after the move. No declaration short enough for a string to hold in itself has a block
// that is not empty.
TEST(Ablauf, AMovedRequestAnswersAsTheOneItCameFrom) {
    Host host;
    std::vector<Erklaerung> faelle = erklaerungen();
    faelle.push_back({"short", "<a/>", Dialekt::ENTRY, {}});
    faelle.push_back({"short block", "<Nutzdatenblock/>", Dialekt::ENTRY, {}});
    for (const Erklaerung& erklaerung : faelle) {
        for (const std::string_view vorher : {"r", "rp", "rpw"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, vorher, "gpwd", Danach::NEUE)
                        == ablauf(host, erklaerung, vorher, "gpwd"))
                << erklaerung.name << ' ' << vorher;
        }
    }
}

// What a request moved from holds is gone, as is what it was made with: it answers as a new request of
// nothing does, and no operation reads what went to the other.
TEST(Ablauf, ARequestMovedFromAnswersAsANewOneOfNothing) {
    Host host;
    const std::string neu = ablauf(host, {"nothing", "", Dialekt::ENTRY, {}}, "", "gpwdenpwd");
    std::vector<Erklaerung> faelle = erklaerungen();
    faelle.push_back({"with parameters",
                      beispiel("typical.xml"),
                      Dialekt::ENTRY,
                      {.dateinamenteil = "Teil",
                       .fusstext = "Fuß",
                       .authentifiziert = true,
                       .erfolgsangaben = true,
                       .vorschau = true,
                       .testfall = true,
                       .testIdNrErlaubt = true}});
    for (const Erklaerung& erklaerung : faelle) {
        for (const std::string_view vorher : {"", "r", "rp", "rpwd"}) {
            EXPECT_TRUE(ablauf(host, erklaerung, vorher, "gpwdenpwd", Danach::ALTE) == neu)
                << erklaerung.name << ' ' << vorher;
        }
    }
}

}  // namespace
}  // namespace tarvik::host
