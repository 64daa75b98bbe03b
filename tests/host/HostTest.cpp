/*
 * Drives the host in-process: a request built from XML passes through read, process, write and
 * print, and the tests check the code, the reason and the text that come back. The request carries
 * the state from call to call: read fills it with data, process leaves a result and write an
 * output text. So read has to come first, and a print is final only after a passed check of the
 * same reading. The fixture tests share the fixture's host, while the tests on lifetime, logging
 * and construction build their own.
 */
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "host/Beispiele.h"
#include "host/Host.h"
#include "host/Installation.h"
#include "host/Meldungen.h"
#include "support/Pdf.h"
#include "support/Sanitizer.h"
#include "util/Utf8.h"
#include "util/text/Latin9.h"

namespace tarvik::host {
namespace {

using namespace iface::ergebniscode;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// GoogleTest constructs the fixture anew for each TEST_F, so the host member is a new one in every
// test.
struct HostTest : testing::Test {
    Host host;

    // A failed read returns its own answer and process is not called. The caller thus sees the
    // first failure, such as LESEFEHLER for a missing end tag, and not the INKONSISTENTER_ZUSTAND
    // that process gives a request without data.
    Antwort verarbeite(Anfrage& anfrage) {
        Antwort antwort = host.read(anfrage);
        return antwort.code == OK ? host.process(anfrage) : antwort;
    }

    // Leaves process out, so the text shows what reading and writing alone make of the data. A
    // failed EXPECT does not end the helper. The result is returned by value because the request
    // that held it dies here.
    std::string ungeprueftGeschrieben(std::string_view xml, Dialekt dialekt) {
        Anfrage anfrage(xml);
        EXPECT_EQ(host.read(anfrage, dialekt).code, OK);
        EXPECT_EQ(host.write(anfrage).code, OK);
        return anfrage.getAusgabeXml();
    }
};

TEST_F(HostTest, GivesEachCodeThatADeclarationCanCause) {
    // A row either changes one place of the typical example or gives a small fragment, so that one
    // cause leads to the code. The code may come from read or from process, since verarbeite hands
    // on whichever answered last.
    const std::pair<std::string, int> faelle[] = {
        {beispiel("typical.xml"), OK},
        {typischMit("vorgang=\"01\"", "vorgang=\"02\""), BEFUNDE},
        {"<DatenTeil/>", FALSCHE_DATENART},
        {"<a><Vorsatz unterfallart='77'><Zeitraum>2014</Zeitraum></Vorsatz></a>", FALSCHE_DATENART},
        {typischMit(">9181<", ">9981<"), UNGUELTIGER_EMPFAENGER},
        {typischMit(">9181<", ">+2801<"), UNGUELTIGER_EMPFAENGER},
        {typischMit(">2014<", ">2015<"), FALSCHE_DATENART},
        {typischMit("</DatenTeil>", ""), LESEFEHLER},
        {mitFeld(beispiel("typical.xml"), "6999999", "1"), UNERWARTETE_ELEMENTE},
        {mitFeld(beispiel("typical.xml"), "0100070", "ABC"), UNERWARTETE_ELEMENTE},
        {typischMit("</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), MEHRERE_NUTZDATEN},
        {typischMit("</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"), SAMMELDATEN_NICHT_ERLAUBT},
    };
    for (const auto& [xml, code] : faelle) {
        Anfrage anfrage(xml);
        const Antwort antwort = verarbeite(anfrage);
        EXPECT_EQ(antwort.code, code);
        // Findings are the outcome of a completed check: with BEFUNDE, as with OK, the request
        // holds a result and the answer has no reason. For the other codes it is the reverse:
        // FALSCHE_DATENART makes this true, so the result must be empty and the reason must not.
        const bool gescheitert = code != OK && code != BEFUNDE;
        EXPECT_EQ(anfrage.getErgebnisXml().empty(), gescheitert) << code;
        // This host has no log, so the reason must come with the answer.
        EXPECT_EQ(antwort.grund.empty(), !gescheitert) << code;
    }
    // For broken markup the code alone is not enough: the reason has to name the element that was
    // left open.
    Anfrage abgebrochen(typischMit("</DatenTeil>", ""));
    EXPECT_THAT(verarbeite(abgebrochen).grund, HasSubstr("DatenTeil"));

    // Letters in place of the date pass the reader and stop the writer, which gives write a
    // failure of its own to report.
    const std::string ohneDatum = typischMit("20150531", "abc");
    Anfrage anfrage(ohneDatum);
    // Nothing has been read yet, so process and write each refuse with a code for the wrong order.
    // After the read below, the same write gets as far as the value and answers SCHREIBFEHLER
    // instead.
    EXPECT_EQ(host.process(anfrage).code, INKONSISTENTER_ZUSTAND);
    EXPECT_EQ(host.write(anfrage).code, ALLGEMEINER_FEHLER);
    ASSERT_EQ(host.read(anfrage).code, OK);
    EXPECT_EQ(host.write(anfrage).code, SCHREIBFEHLER);
}

TEST_F(HostTest, ReadsBackWhatItWrote) {
    // The written text comes without an XML declaration, and its bytes are Latin-9. Without this
    // line in front, the second reading would take them for UTF-8 and fail on the umlauts.
    constexpr std::string_view PROLOG = R"(<?xml version="1.0" encoding="ISO-8859-15"?>)";
    for (const std::string& xml :
         {typischMit("Jörg", "&lt;Jörg&gt; &amp; &quot;€&quot;"), beispiel("largest.xml")}) {
        const std::string geschrieben = ungeprueftGeschrieben(xml, Dialekt::ENTRY);
        // The character \1 is not allowed in XML 1.0, so it occurs just where a field began: two
        // fields give three pieces. Equal counts show that the first pass lost no field, which the
        // comparison below could not tell, as it sets written text against written text.
        EXPECT_EQ(util::split(util::replaceAll(geschrieben, "<Feld ", "\1"), "\1").size(),
                  util::split(util::replaceAll(xml, "<Feld ", "\1"), "\1").size());
        // Written text, read as the payload dialect and written again, must come back byte for
        // byte. EXPECT_TRUE keeps a failure from printing both documents in full.
        EXPECT_TRUE(ungeprueftGeschrieben(concat(PROLOG, geschrieben), Dialekt::PAYLOAD) == geschrieben);
    }
}

TEST_F(HostTest, GivesANewCaseItsSortKey) {
    std::string xml = typischMit("<StNr>9181081508155</StNr>", "");
    xml = ersetze(xml, "ordNrArt=\"S\"", "ordNrArt=\" O\"");
    xml = ersetze(xml, "wert=\"Tischlerei\"", "wert=\"Autohaus Schmidt GmbH\"");
    Anfrage anfrage(xml, {.erfolgsangaben = true});

    ASSERT_EQ(verarbeite(anfrage).code, OK);
    // The tag <Telenummer> is 12 characters long, so substr(12, 3) takes the three characters
    // right after it.
    const std::string nummer = util::fromFirst(anfrage.getErgebnisXml(), "<Telenummer>").substr(12, 3);
    EXPECT_THAT(nummer, ContainsRegex("^[0-9A-Z]{3}$"));
    // The sort key must end in the same three characters as the number above. The '<' behind them
    // proves that nothing follows.
    EXPECT_THAT(anfrage.getErgebnisXml(), HasSubstr(concat("<Ordnungsbegriff>9181YMDT14", nummer, '<')));
    EXPECT_EQ(anfrage.getEmpfaenger(), "BY");
}

TEST_F(HostTest, ChecksAndFormatsTaxNumbersWithItsOwnData) {
    const std::string gut = mitFeld(beispiel("typical.xml"), "6000026", "2613081508153");
    Anfrage anfrage(gut);
    ASSERT_EQ(verarbeite(anfrage).code, OK);
    ASSERT_EQ(host.write(anfrage).code, OK);
    // The 13 digits put into field 6000026 come out in field 6000027, grouped by slashes.
    EXPECT_THAT(anfrage.getAusgabeXml(), HasSubstr(R"(nr="6000027" wert="013/815/08153")"));

    // Just the last digit changes, from 5 to 6, so the number keeps its length and form and fails
    // on its check digit alone.
    const std::string schlecht = typischMit("9181081508155", "9181081508156");
    Anfrage abgelehnt(schlecht);
    ASSERT_EQ(verarbeite(abgelehnt).code, BEFUNDE);
    EXPECT_THAT(befundIds(abgelehnt.getErgebnisXml()), ElementsAre("5"));
    EXPECT_THAT(abgelehnt.getErgebnisXml(), HasSubstr("Prüfziffer"_latin9));
}

TEST_F(HostTest, PrintsTheFinalFormOnlyFromDataThatAWholeCheckHasPassed) {
    const auto lies = [](Host& host, Anfrage& anfrage) { EXPECT_EQ(host.read(anfrage).code, OK); };
    const auto pruefe = [](int code) {
        // Captures the code by value, because the parameter of pruefe is gone by the time a row's
        // step runs.
        return [code](Host& host, Anfrage& anfrage) {
            EXPECT_EQ(host.read(anfrage).code, OK);
            EXPECT_EQ(host.process(anfrage).code, code);
        };
    };
    struct Fall {
        const char* wie;
        std::string xml;
        Anfrageparameter parameter;
        // std::function gives the rows one type for their steps: a plain lambda, the closures from
        // pruefe, and one that calls both of them.
        std::function<void(Host&, Anfrage&)> schritte;
        // No value means that the job asks for no mode, so the request's own settings and its
        // check decide.
        std::optional<print2::Druckmodus> druckmodus;
        bool entwurf;
    };
    const std::string typisch = beispiel("typical.xml");
    // One missing condition is enough for a draft: no check, findings, a failed check, a
    // first-page check, or a preview that the request or the job asks for. Asking for LIVE does
    // not lift this, as the row that is read only shows.
    const Fall faelle[] = {
        {"checked", typisch, {}, pruefe(OK), std::nullopt, false},
        {"checked, the final print asked for", typisch, {}, pruefe(OK), print2::Druckmodus::LIVE, false},
        {"checked, a preview asked for", typisch, {.vorschau = true}, pruefe(OK), std::nullopt, true},
        {"checked, the job asks for a preview", typisch, {}, pruefe(OK), print2::Druckmodus::PREVIEW, true},
        {"read only", typisch, {}, lies, std::nullopt, true},
        {"read only, the final print asked for", typisch, {}, lies, print2::Druckmodus::LIVE, true},
        {"with findings", beispiel("faulty.xml"), {}, pruefe(BEFUNDE), std::nullopt, true},
        {"the check failed",
         typischMit(">9181<", ">9981<"),
         {},
         pruefe(UNGUELTIGER_EMPFAENGER),
         std::nullopt,
         true},
        {"only the first page's checks",
         typisch,
         {.ersteSeiteValidierung = true},
         pruefe(OK),
         std::nullopt,
         true},
        {"read again after the check",
         typisch,
         {},
         [&](Host& host, Anfrage& anfrage) {
             // The second read replaces the data that was checked, so the earlier pass must no
             // longer count.
             pruefe(OK)(host, anfrage);
             lies(host, anfrage);
         },
         std::nullopt,
         true},
    };
    for (const Fall& fall : faelle) {
        Anfrage anfrage(fall.xml, fall.parameter);
        fall.schritte(host, anfrage);
        const test::TempOrdner ordner;
        print2::Druckauftrag auftrag;
        auftrag.ordner = ordner.pfad;
        auftrag.druckmodus = fall.druckmodus;
        // A draft is no error: print answers OK in all rows, and just the file shows which form
        // came out.
        ASSERT_EQ(host.print(anfrage, auftrag).code, OK) << fall.wie;
        ASSERT_EQ(auftrag.dateien.size(), 1U) << fall.wie;
        EXPECT_EQ(istEntwurf(auftrag.dateien[0]), fall.entwurf) << fall.wie;
        // The job is the caller's, and asks the same of the next print.
        EXPECT_EQ(auftrag.druckmodus, fall.druckmodus) << fall.wie;
    }
}

// The plugin takes a print of no known operating mode for one to the tax office, and says so on any data.
TEST_F(HostTest, RefusesAPrintJobOfNoKnownOperatingMode) {
    Anfrage anfrage(beispiel("typical.xml"));
    ASSERT_EQ(host.read(anfrage).code, OK);
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    // A preview of data that has been read is allowed without a check, so the operating mode is
    // the one thing left to refuse.
    auftrag.druckmodus = print2::Druckmodus::PREVIEW;
    auftrag.betriebsmodus = static_cast<print2::Betriebsmodus>(0);
    const Antwort antwort = host.print(anfrage, auftrag);
    EXPECT_EQ(antwort.code, ALLGEMEINER_FEHLER);
    EXPECT_THAT(antwort.grund, HasSubstr("betriebsmodus"));
    // The refusal has to come before any file is created or entered in the job.
    EXPECT_THAT(auftrag.dateien, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad));
}

TEST_F(HostTest, KeepsItsSettingsApartFromThoseOfAnotherHost) {
    Host knapp({.einstellungen = {{"validieren.fehler_max", "2"}}});
    const std::string xml = beispiel("faulty.xml");
    // Both hosts are alive while the same input runs through one and then the other. A setting
    // shared between them would make the counts equal instead of 7 and 2.
    for (const auto& [welcher, anzahl] : {std::pair(&host, 7U), std::pair(&knapp, 2U)}) {
        Anfrage anfrage(xml);
        ASSERT_EQ(welcher->read(anfrage).code, OK);
        ASSERT_EQ(welcher->process(anfrage).code, BEFUNDE);
        EXPECT_EQ(befundIds(anfrage.getErgebnisXml()).size(), anzahl);
    }
}

TEST(HostOrder, RequestsMayOutliveTheirHost) {
    const std::string xml = beispiel("typical.xml");
    const test::TempOrdner ordner;
    print2::Druckauftrag auftrag;
    auftrag.ordner = ordner.pfad;
    // The order matters, since the later steps need the data from read. Round 1 runs read alone,
    // round 4 all the steps.
    const std::vector<std::function<int(Host&, Anfrage&)>> schritte = {
        [](Host& host, Anfrage& anfrage) { return host.read(anfrage).code; },
        [](Host& host, Anfrage& anfrage) { return host.process(anfrage).code; },
        [](Host& host, Anfrage& anfrage) { return host.write(anfrage).code; },
        [&](Host& host, Anfrage& anfrage) { return host.print(anfrage, auftrag).code; },
    };
    // The host is dropped after each of the steps in turn, with several requests that it has worked on.
    for (std::size_t bis = 1; bis <= schritte.size(); ++bis) {
        // Declared outside the host's block, so that the requests are still there when the host is
        // destroyed.
        std::vector<std::unique_ptr<Anfrage>> anfragen;
        {
            Host host;
            for (int i = 0; i < 3; ++i) {
                anfragen.push_back(std::make_unique<Anfrage>(xml));
                for (std::size_t schritt = 0; schritt < bis; ++schritt) {
                    ASSERT_EQ(schritte[schritt](host, *anfragen.back()), OK) << bis << ' ' << schritt;
                }
            }
        }
        // From round 2 on process has run, and its result must still be readable without the host.
        // In round 1 there is no result yet, and bis > 1 exempts it.
        EXPECT_FALSE(anfragen[0]->getErgebnisXml().empty() && bis > 1);
        {
            // A new host, made while the old requests live, takes them on; one goes while it lives.
            Host neuer;
            for (const auto& schritt : schritte) {
                EXPECT_EQ(schritt(neuer, *anfragen[0]), OK) << bis;
            }
            anfragen[1].reset();
        }
        anfragen.clear();
        // With RTLD_NOLOAD dlopen loads nothing and returns null unless the library is already
        // mapped. Null thus proves that the last request gave up its hold on the plugin.
        EXPECT_EQ(dlopen(defaultPluginPath().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << bis;
    }
}

TEST(HostOrder, RequestsKeepEachPluginThatWorkedOnThemLoaded) {
    // A copy of the plugin under another name is loaded beside the first, as another plugin would be.
    const test::TempOrdner ordner;
    const std::filesystem::path kopie = std::filesystem::path(ordner.pfad) / "kopie.so";
    std::filesystem::copy_file(defaultPluginPath(), kopie);
    const std::string xml = beispiel("typical.xml");
    // Held by pointer, so that the first host can be destroyed in the middle of the test while the
    // second lives on.
    auto erster = std::make_unique<Host>();
    Host zweiter({.plugin = kopie});
    Anfrage anfrage(xml);
    ASSERT_EQ(erster->read(anfrage).code, OK);
    EXPECT_EQ(zweiter.write(anfrage).code, OK);
    // The data that the first plugin made must outlive its host, although the second has had the request.
    erster.reset();
    EXPECT_EQ(zweiter.process(anfrage).code, OK);
    // Reading again replaces the data that the first plugin made, so that plugin's code must still
    // be mapped at this point.
    EXPECT_EQ(zweiter.read(anfrage).code, OK);
}

TEST(HostOrder, ARequestKeepsOneShareOfEachPluginFile) {
    Anfrage anfrage(beispiel("typical.xml"));
    const auto hosts = [&](int anzahl) {
        const std::size_t vorher = test::belegterSpeicher();
        for (int i = 0; i < anzahl; ++i) {
            Host host;
            EXPECT_EQ(host.read(anfrage).code, OK);
        }
        // If the memory in use shrank, min turns the difference into 0. A plain subtraction of
        // unsigned values would wrap round to a huge number.
        return test::belegterSpeicher() - std::min(vorher, test::belegterSpeicher());
    };
    // A first round without a measurement takes the allocations that happen just once.
    hosts(10);
    // A share for each Host took a kilobyte each.
    constexpr std::size_t HOSTS = 2000;
    // At a kilobyte for each host, 2000 hosts would add about 2 MB, some thirty times this limit.
    // The second measurement shows that later batches do not grow either.
    EXPECT_LT(hosts(HOSTS), 64 * 1024);
    EXPECT_LT(hosts(HOSTS), 64 * 1024);
}

/// Keeps every line that it is given, at every level, or throws where it is told to.
class Zeilen final : public iface::ILogger {
public:
    std::vector<std::string> zeilen;
    // While this is set, each call that would keep a line throws instead. The queries for the
    // levels still answer.
    bool wirft = false;

    void debug(std::string_view text) override { behalte(text); }
    void infoMeldung(std::string_view text) override { behalte(text); }
    void info(std::string_view text, int /*nummer*/, std::string_view zusatz, int /*zusatzNummer*/) override {
        // Joins the text and its addition into one line and drops the two numbers.
        behalte(concat(text, ": ", zusatz));
    }
    void warn(std::string_view text) override { behalte(text); }
    void error(std::string_view text) override { behalte(text); }
    void fatal(std::string_view text) override { behalte(text); }
    bool isDebugEnabled() const override { return true; }
    bool isInfoEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }
    void traceMethodeBeginn(std::string_view name) override { behalte(name); }
    void traceMethodeEnde(std::string_view name) override { behalte(name); }
    void traceKonstruktorBeginn(std::string_view name) override { behalte(name); }
    void traceKonstruktorEnde(std::string_view name) override { behalte(name); }
    void traceDestruktorBeginn(std::string_view name) override { behalte(name); }
    void traceDestruktorEnde(std::string_view name) override { behalte(name); }

private:
    // Throws before it stores, so zeilen keeps exactly the lines that came before the log broke.
    void behalte(std::string_view text) {
        if (wirft) {
            throw std::runtime_error("the log is gone");
        }
        zeilen.emplace_back(text);
    }
};

TEST(HostLog, GivesTheCallersLogEachLineInUtf8) {
    Zeilen log;
    Host host({.logger = &log});
    const std::string xml = typischMit("20150531", "Ärger");
    Anfrage anfrage(xml);
    ASSERT_EQ(host.read(anfrage).code, OK);
    // The code is of no interest here: the check runs for the log lines that it causes.
    host.process(anfrage);
    EXPECT_THAT(log.zeilen, testing::Contains(HasSubstr("Ärger")));
    for (const std::string& zeile : log.zeilen) {
        // fromUtf8 gives no value for bytes that do not decode, so a line left in Latin-9 would
        // fail here.
        EXPECT_TRUE(util::fromUtf8(zeile)) << zeile;
    }
}

TEST(HostLog, ACheckThatTheCallersLogBreaksLeavesNoEarlierResult) {
    Zeilen log;
    Host host({.logger = &log});
    Anfrage anfrage(beispiel("typical.xml"));
    ASSERT_EQ(host.read(anfrage).code, OK);
    ASSERT_EQ(host.process(anfrage).code, OK);
    // A result has to exist before the log breaks, or the empty result further down would prove
    // nothing.
    ASSERT_THAT(anfrage.getErgebnisXml(), HasSubstr("<Erfolg/>"));
    log.wirft = true;
    // What the logger throws reaches the caller as a HostError, not as the runtime_error that
    // Zeilen threw.
    EXPECT_THROW(host.process(anfrage), HostError);
    EXPECT_EQ(anfrage.getErgebnisXml(), "");
    log.wirft = false;
    // The failure must not spoil the host or the request: after a new read the same two calls
    // succeed again.
    ASSERT_EQ(host.read(anfrage).code, OK);
    ASSERT_EQ(host.process(anfrage).code, OK);
    EXPECT_THAT(anfrage.getErgebnisXml(), HasSubstr("<Erfolg/>"));
}

TEST(HostLog, KeepsAReasonInUtf8AlsoWhereItCutsItShort) {
    Zeilen log;
    Meldungen meldungen(&log);
    // The byte C4 is the Ä of Latin-9 and takes two bytes in UTF-8, numbers 4096 and 4097 of the
    // line.
    const std::string lang = concat(std::string(4095, 'x'), "\xC4rger");
    meldungen.error(lang);
    EXPECT_THAT(log.zeilen, ElementsAre(util::toUtf8(lang)));
    // The log gets the whole line, while the kept reason stops before the Ä. A cut between its two
    // bytes would leave text that is not UTF-8.
    EXPECT_EQ(meldungen.getFehler(), std::string(4095, 'x'));
}

// Inside a template, a T({}) that does not compile, for instance because the braces fit several
// constructors, yields false. The test then fails, and the build does not.
template <typename T>
constexpr bool ausLeerenKlammern = requires {
    T({});
};

TEST(HostOptions, MayBeEmptyBraces) {
    EXPECT_TRUE(ausLeerenKlammern<Host>);
}

}  // namespace
}  // namespace tarvik::host
