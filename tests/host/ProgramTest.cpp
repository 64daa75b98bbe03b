/*
 * Runs the command-line program as a user would and checks its exit status, its standard output
 * and its standard error. Status 0 stands for success, 1 for a declaration with findings and 2 for
 * other failures; results and paths go to standard output, findings and reasons to standard error.
 * Two helpers rewrite an example in the payload dialect or in Latin-9, so that the same data can
 * be compared across forms of input. The program works in the fixture's folder, and PDFs go into
 * its pdf subfolder, which tests inspect or empty afterwards.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/Beispiele.h"
#include "host/Programm.h"
#include "platform/print2/output/FontFiles.h"
#include "support/Einheiten.h"
#include "support/Schriftschaeden.h"
#include "util/Utf8.h"
#include "util/text/Latin9.h"

namespace tarvik::host {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Derives the payload form from the entry form: fields lose the attribute lfdNr="1", and a
// Vordruck element is put round them, from the end of the Vorsatz to the end of the
// Jahressteuererklaerung. The wrapper's own lfdNr survives, because it goes in after the removal
// and stands in single quotes.
std::string alsPayload(std::string_view xml) {
    const std::string felder = ersetze(xml, " lfdNr=\"1\"", "");
    return ersetze(ersetze(felder, "</Vorsatz>", "</Vorsatz><Vordruck lfdNr='1' name='KAVO'>"),
                   "</Jahressteuererklaerung>", "</Vordruck></Jahressteuererklaerung>");
}

// Changes the declared name and the bytes together, so that the two agree. Text that does not
// convert makes value() throw, which fails the test at once.
std::string alsLatin9(std::string_view xml) {
    return util::fromUtf8(ersetze(xml, "UTF-8", "ISO-8859-15")).value();
}

TEST_F(ProgramTest, PassesTheValidExamplesInSilence) {
    for (const char* name : {"typical.xml", "largest.xml"}) {
        const Lauf lauf = starte("process in.xml", beispiel(name));
        EXPECT_EQ(lauf.status, 0);
        EXPECT_THAT(lauf.out, HasSubstr("<Erfolg/>"));
        // A passed check says nothing on standard error, not even a line of the log.
        EXPECT_EQ(lauf.err, "");
    }
}

TEST_F(ProgramTest, ListsTheFindingsOfTheFaultyExample) {
    const Lauf lauf = starte("process in.xml", beispiel("faulty.xml"));
    EXPECT_EQ(lauf.status, 1);
    // The result on standard output is Latin-9, while the findings on standard error are UTF-8:
    // the same word is matched here with the suffix and below without it.
    EXPECT_THAT(lauf.out, HasSubstr("können"_latin9));
    // ElementsAre fixes the number and the order of the findings as well as their beginnings. The
    // last line ends in a line feed, so the split leaves an empty piece at the end.
    EXPECT_THAT(
        util::split(lauf.err, "\n"),
        ElementsAre(StartsWith("zahlHatUngueltigeZeichen field 6001601 row 1: "),
                    StartsWith("600044 field 6000017 row 1: Bei der Kavo können"),
                    StartsWith("600014 field 6000024 row 1: "), StartsWith("600890 field 6009102 row 1: "),
                    StartsWith("606508 field 6007331 row 2: "), StartsWith("607777 field 6007325 row 1: "),
                    StartsWith("608155 field 6007324 row 2: "), ""));
}

TEST_F(ProgramTest, ShowsEachFindingOfTheHeaderOnceAndThePluginsLogAtAVerboseLevel) {
    const std::string ohneName =
        ersetze(beispiel("typical.xml"), "<AbsName>Tischlerei Müller</AbsName>", "<AbsName></AbsName>");
    const std::string befund = "10100: Der Name des Absenders (AbsName) fehlt.";
    // The plugin's own log line on the same empty name. It is kept apart from the finding, because
    // the two must show under different conditions.
    const std::string protokoll = "[error] FEHLER: \"AbsName\" ist leer";
    // The second value is what may follow the finding at the default level: nothing for process
    // and write, and for print the line that explains the missing PDF.
    const std::pair<std::string_view, std::string> befehle[] = {
        {"process", ""},
        {"write", ""},
        {"print --output-dir pdf",
         "tarvik-host: in.xml: code 610001002: the declaration has findings, so no PDF was written\n"}};
    for (const auto& [befehl, ende] : befehle) {
        const Lauf lauf = starte(concat(befehl, " in.xml"), ohneName);
        EXPECT_EQ(lauf.status, 1) << befehl;
        // An exact comparison proves two things at once: the finding appears a single time, and
        // the log line about it does not appear.
        EXPECT_EQ(lauf.err, concat(befund, "\n", ende)) << befehl;

        const Lauf ausfuehrlich = starte(concat(befehl, " in.xml --log-level info"), ohneName);
        EXPECT_EQ(ausfuehrlich.status, 1) << befehl;
        // At the info level both show, the plugin's log line and the finding.
        EXPECT_THAT(ausfuehrlich.err, AllOf(HasSubstr(concat(protokoll, "\n")), HasSubstr(befund))) << befehl;
    }
    // Where the check ends in no findings, its log is all that explains it.
    const Lauf fremd = starte("process in.xml", ersetze(ohneName, "<Zeitraum>2014<", "<Zeitraum>2013<"));
    // With the year 2013 the check ends in a code and not in findings, so the status is 2. The log
    // line then comes out at the default level, without an option.
    EXPECT_EQ(fremd.status, 2);
    EXPECT_THAT(fremd.err, AllOf(HasSubstr(protokoll), HasSubstr("code 610001044")));
}

TEST_F(ProgramTest, SaysWhereTheInputIsNoDeclarationOrNotInItsEncoding) {
    const std::string_view keine = "; the document holds no Nutzdatenblock, so it is no declaration\n";
    // Builds the ending for input whose bytes do not fit the encoding that its declaration names.
    // The name is repeated as the document spells it, for example utf8.
    const auto benannt = [](std::string_view kodierung) {
        return concat(
            "; it does not decode as the ", kodierung,
            " that its XML declaration names: declare there the encoding in which the file is written\n");
    };
    const std::string_view ohneName =
        "; it names no encoding, so it is read as UTF-8, and does not decode as "
        "UTF-8: declare in its XML declaration the encoding in which the file is "
        "written\n";
    // fromUtf8 converts the bytes but leaves the name UTF-8 in the declaration, so the two
    // contradict each other: the ö of Jörg becomes the single byte F6, which is no valid UTF-8
    // there.
    const std::string latin1 = util::fromUtf8(beispiel("typical.xml")).value();
    // A lone surrogate in an attribute's name, which the parser takes for a missing equal sign.
    const std::string utf16 =
        test::inEinheiten(U"<?xml version='1.0' encoding='UTF-16'?><DatenTeil><Nutzdatenblock a\xD800"
                          U"b='1'/>",
                          2, true, "\xFF\xFE");
    // The last line begins in one of two ways: the reader could not take the input at all, or it
    // read the input and found that the header is not that of this form. A hint on the cause may
    // follow either.
    const std::string_view ungelesen = "code 610301006: the input is not a readable declaration";
    const std::string_view fremd = "code 610001044: the case kind or the tax year is not that of this form";
    const struct {
        std::string_view befehl;
        // Held as std::string, since the UTF-16 case contains zero bytes, at which a C string
        // would end.
        std::string xml;
        std::string letzteZeile;
    } faelle[] = {
        {"process", "<a/>", concat(fremd, keine)},
        {"write", "<DatenTeil/>", concat(fremd, keine)},
        {"print --output-dir pdf", "<a/>", concat(fremd, keine)},
        // Refused by the reader: a Feld outside the field part.
        {"process --dialect payload", "<a><Feld/></a>", concat(ungelesen, keine)},
        {"process", latin1, concat(ungelesen, benannt("UTF-8"))},
        {"write", ersetze(latin1, "UTF-8", "US-ASCII"), concat(ungelesen, benannt("US-ASCII"))},
        {"process", ersetze(latin1, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""),
         concat(ungelesen, ohneName)},
        {"process", utf16,
         concat(ungelesen,
                "; it does not decode as the UTF-16 that its first bytes show: the file is damaged at "
                "that place\n")},
        {"process", "<?xml version='1.0' encoding='UTF-8' standalone='n\xF6'?><a/>",
         concat(ungelesen,
                "; its XML declaration holds a character beyond ASCII, which no XML declaration may "
                "hold\n")},
        {"process", "\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a>J\xC3\xB6rg</a>",
         concat(ungelesen,
                "; its XML declaration names the encoding 'ISO-8859-1', but its first bytes show a "
                "byte-order mark of UTF-8: declare the encoding in which the file is written, or "
                "none\n")},
        // The first bytes, not the name, tell how the declaration is read: a name of UTF-16 or UTF-32 that
        // fixes the byte order contradicts 8-bit bytes, and one that leaves it open reads them as UTF-8.
        {"process", ersetze(beispiel("typical.xml"), "UTF-8", "UTF-16LE"),
         concat(ungelesen,
                "; its XML declaration names the encoding 'UTF-16LE', but its first bytes show bytes of 8 "
                "bits: declare the encoding in which the file is written, or none\n")},
        {"process", "\xEF\xBB\xBF" + ersetze(beispiel("typical.xml"), "UTF-8", "UTF-32BE"),
         concat(ungelesen,
                "; its XML declaration names the encoding 'UTF-32BE', but its first bytes show a byte-order "
                "mark of UTF-8: declare the encoding in which the file is written, or none\n")},
        {"process", ersetze(latin1, "UTF-8", "UTF-16"),
         concat(
             ungelesen,
             "; its XML declaration names the encoding 'UTF-16', but its first bytes show bytes of 8 bits, "
             "so it is read as UTF-8, and does not decode as UTF-8: declare there the encoding in which the "
             "file is written\n")},
        {"process", "\xEF\xBB\xBF" + ersetze(latin1, "UTF-8", "ucs-2"),
         concat(
             ungelesen,
             "; its XML declaration names the encoding 'ucs-2', but its first bytes show a byte-order mark "
             "of UTF-8, so it is read as UTF-8, and does not decode as UTF-8: declare there the encoding in "
             "which the file is written\n")},
        {"write", ersetze(latin1, "UTF-8", "utf8"), concat(ungelesen, benannt("utf8"))},
        // The mismatch at Q comes before the byte.
        {"process",
         "<?xml version='1.0' encoding='US-ASCII'?><abc>x</Qb\xE4"
         "c>",
         concat(ungelesen, "\n")},
        // A block in a namespace is one; the header checks find its values missing.
        {"process", "<d:DatenTeil xmlns:d='u'><d:Nutzdatenblock/></d:DatenTeil>", concat(fremd, "\n")},
        // The parser's first fault is one of the markup, also where it names it at the byte's place.
        {"process", "<a></b>\xFC", concat(ungelesen, "\n")},
        {"process", "<a>&#0;\xFC</a>", concat(ungelesen, "\n")},
    };
    for (const auto& fall : faelle) {
        // Many rows share a command, so a failure is labelled with the beginning of its input.
        // Cutting at 60 keeps whole documents out of the message.
        SCOPED_TRACE(fall.xml.substr(0, 60));
        const Lauf lauf = starte(concat(fall.befehl, " in.xml"), fall.xml);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.out, "");
        // The leading line feed demands that the program's reason stands on a line of its own, as
        // the last one, with at least one other line before it.
        EXPECT_THAT(lauf.err, testing::EndsWith(concat("\ntarvik-host: in.xml: ", fall.letzteZeile)));
    }
    EXPECT_TRUE(fs::is_empty(ordner / "pdf"));
}

TEST_F(ProgramTest, GivesTheSameResultInEveryEncodingDialectAndLogLevel) {
    for (const char* name : {"typical.xml", "largest.xml", "faulty.xml"}) {
        const std::string xml = beispiel(name);
        // The reference run: UTF-8 in the entry dialect, from a file, at the default log level.
        const Lauf erwartet = starte("process in.xml", xml);
        // Each row changes several things at once: log level, dialect, encoding or the white space
        // in the declaration. The data stay the same, so the result must too.
        const std::pair<std::string_view, std::string> varianten[] = {
            {"--log-level debug", xml},
            {"--log-level info --dialect entry", alsLatin9(xml)},
            {"--log-level error --dialect payload", alsPayload(xml)},
            {"--log-level off --dialect payload", alsLatin9(alsPayload(xml))},
            // Any white space may follow "<?xml".
            {"--log-level info", ersetze(alsLatin9(xml), "<?xml ", "<?xml\t")},
            {"--log-level info", ersetze(alsLatin9(xml), "<?xml ", "<?xml\r\n")},
        };
        for (const auto& [optionen, eingabe] : varianten) {
            // The variants arrive on standard input, named by "-", whereas the reference comes
            // from a file, so both ways of reading are compared as well.
            const Lauf lauf = starte(concat("process - ", optionen), eingabe);
            EXPECT_EQ(lauf.status, erwartet.status) << name << optionen;
            // Standard error is left out of the comparison, because it changes with the log level.
            EXPECT_EQ(lauf.out, erwartet.out) << name << optionen;
        }
    }
}

TEST_F(ProgramTest, WritesAndPrintsNothingAfterFindingsUnlessUnchecked) {
    const std::string xml = beispiel("faulty.xml");
    // The second value is how standard error must end. For write that is the end of the last
    // finding, as no line of its own follows; for print it is the line that says what was not
    // written, which also names the payload if one was asked for.
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"write in.xml", "Abgänge).\n"},
        {"print in.xml --output-dir pdf",
         "in.xml: code 610001002: the declaration has findings, so no PDF was "
         "written\n"},
        {"print in.xml --output-dir pdf --payload pdf/p.xml",
         "in.xml: code 610001002: the declaration has findings, so neither the PDF nor the payload was "
         "written\n"},
    };
    for (const auto& [argumente, ende] : faelle) {
        const Lauf lauf = starte(argumente, xml);
        EXPECT_EQ(lauf.status, 1);
        EXPECT_EQ(lauf.out, "");
        EXPECT_THAT(lauf.err, AllOf(HasSubstr("600044"), testing::EndsWith(ende))) << argumente;
    }
    // The refused prints must not leave a file behind, neither a PDF nor the payload.
    EXPECT_TRUE(fs::is_empty(ordner / "pdf"));

    // Without the check, the same faulty data are written and the status is 0. The options stand
    // before the file name here, which the program has to accept too.
    const Lauf lauf = starte("write --no-process --namespace-prefix k in.xml", xml);
    EXPECT_EQ(lauf.status, 0);
    EXPECT_THAT(lauf.out, AllOf(HasSubstr("<k:Feld "), HasSubstr("wert=\"Jörg\""_latin9)));
}

TEST_F(ProgramTest, PrintsAPdfAndShowsItsPath) {
    const Lauf lauf = starte("print in.xml --output-dir pdf --file-name-part Teil");
    ASSERT_EQ(lauf.status, 0) << lauf.err;
    // Standard output holds nothing but the path and a line feed. The path is relative to the
    // folder in which the program ran, so ordner is put in front below.
    EXPECT_THAT(lauf.out, MatchesRegex("pdf/.*Teil.*[.]pdf\n"));
    EXPECT_THAT(readFile(ordner / util::trim(lauf.out)), StartsWith("%PDF"));
    EXPECT_EQ(lauf.err, "");
}

// The typical printout uses the regular and the bold font. A hang would be ended by `timeout`, with a status
// of 137. Without the plugin's log, the program's own line names the file, and what is wrong with it. The
// folder's name holds " (", as the plugin's reason does before the table that it names.
TEST_F(ProgramTest, RefusesADamagedFontAtOnceAndNamesIt) {
    const std::string SCHRIFTEN = "alte (fonts)";
    // The damages whose reason does not depend on the content of a font. For the others the
    // expected text is put together further down.
    const std::pair<std::string_view, std::string_view> GRUENDE[] = {
        {"missing", ": No such file or directory"},
        {"a folder", ": it is not a regular file"},
        {"a FIFO", ": it is not a regular file"},
        {"3 GB, sparse", ": it is larger than 16 MiB"},
    };
    if (const auto grund = test::schriftenFehlen()) {
        GTEST_SKIP() << *grund;
    }
    // This test calls the shell itself and not starte, so it has to lay down the input on its own.
    std::ofstream(ordner / "in.xml") << beispiel("typical.xml");
    for (const test::Schriftschaden& schaden : test::SCHRIFTSCHAEDEN) {
        const fs::path datei = test::legeSchriften(ordner / SCHRIFTEN, schaden);
        // The call goes through system, so that timeout can stand in front of the program: opening
        // a FIFO that has no writer would block for good. The single quotes keep the shell from
        // reading the space and the parentheses of the folder's name as syntax.
        const int status = std::system(concat("cd '", ordner.native(),
                                              "' && timeout -s KILL 60 '" TARVIK_HOST_PROGRAM
                                              "' print in.xml --set 'druck.schriftordner=",
                                              SCHRIFTEN, "' --output-dir pdf --log-level off >out 2>err")
                                           .c_str());
        // The program is the last command of the chain, so the shell's exit status is the one that
        // timeout passes on from it.
        const Lauf lauf{WEXITSTATUS(status), readFile(ordner / "out"), readFile(ordner / "err")};
        // Harmless cases leave a PDF behind. Emptying the folder here gives the next damage a
        // clean start.
        for (const auto& pdf : fs::directory_iterator(ordner / "pdf")) {
            fs::remove(pdf);
        }
        const std::string fall = concat(schaden.was, " in ", datei.filename().native());
        // A damaged italic font must not stop the print, since this printout does not load it. The
        // same holds for damage marked as harmless.
        if (schaden.font == print2::Font::ITALIC || schaden.harmlos) {
            EXPECT_EQ(lauf.status, 0) << fall << ": the printout does not use it\n" << lauf.err;
        } else {
            // Looks the damage up by its name. If it is not in the table, the reason is that the
            // font is unusable, and a table whose checksum is wrong is named in addition.
            const auto* grund =
                std::find_if(std::begin(GRUENDE), std::end(GRUENDE),
                             [&](const auto& eintrag) { return eintrag.first == schaden.was; });
            // A table whose checksum is wrong is named in the line itself, not only in the plugin's log.
            const std::string erwartet =
                grund != std::end(GRUENDE) ? std::string(grund->second)
                : schaden.pruefsumme.empty()
                    ? std::string(": it is no usable TrueType font")
                    : concat(": it is no usable TrueType font: its table ", schaden.pruefsumme,
                             " does not match the checksum in its table directory");
            EXPECT_EQ(lauf.status, 2) << fall;
            // The whole of standard error is compared, so no second line may come. The verb is
            // "read" for a missing file and "use" for one that is there but unfit.
            EXPECT_EQ(lauf.err, concat("tarvik-host: cannot ", schaden.was == "missing" ? "read" : "use",
                                       " the font file ", SCHRIFTEN, '/', datei.filename().native(), erwartet,
                                       ": code 610501005: a font file is missing or unusable\n"))
                << fall;
        }
    }
}

TEST_F(ProgramTest, PrintsTheFinalFormOnlyOfAPassedCheck) {
    // The last value says whether a draft is expected. Leaving out the check gives a draft of the
    // typical example too, although it would pass, and --no-process is what lets the faulty one be
    // printed at all.
    const std::tuple<std::string_view, const char*, bool> faelle[] = {
        {"print in.xml --output-dir pdf", "typical.xml", false},
        {"print in.xml --output-dir pdf --no-process", "typical.xml", true},
        {"print in.xml --output-dir pdf --no-process", "faulty.xml", true},
        {"print in.xml --output-dir pdf --preview", "typical.xml", true},
    };
    for (const auto& [argumente, name, entwurf] : faelle) {
        const Lauf lauf = starte(argumente, beispiel(name));
        ASSERT_EQ(lauf.status, 0) << argumente << lauf.err;
        const fs::path datei = ordner / util::trim(lauf.out);
        EXPECT_EQ(istEntwurf(datei), entwurf) << argumente << name;
        // The faulty example's postcode has four digits.
        EXPECT_EQ(test::pdfText(datei).find(" 8033 ") != std::string::npos,
                  name == std::string_view("faulty.xml"));
        fs::remove(datei);
    }
}

// Each option, and the calls that it acts on: every other call refuses it, with its name.
TEST_F(ProgramTest, TakesAnOptionOnlyWhereItActs) {
    // The strings serve both as calls and as keys of the sets below, so their spelling must agree
    // there to the letter. A call missing from a set counts as one that has to refuse the option.
    constexpr std::string_view AUFRUFE[] = {"process leer.xml",
                                            "write leer.xml",
                                            "write leer.xml --no-process",
                                            "print leer.xml",
                                            "print leer.xml --no-process",
                                            "print leer.xml --payload p.xml",
                                            "select-lists",
                                            "info"};
    // The calls that run the check. Those with --no-process are absent, so options that steer the
    // check must be refused there.
    const std::set<std::string_view> PRUEFEND = {"process leer.xml", "write leer.xml", "print leer.xml",
                                                 "print leer.xml --payload p.xml"};
    // The checking calls without a payload, since --first-page-only does not go with --payload.
    const std::set<std::string_view> OHNE_ABLAGE = {"process leer.xml", "write leer.xml", "print leer.xml"};
    const std::set<std::string_view> DRUCKEND = {"print leer.xml", "print leer.xml --no-process",
                                                 "print leer.xml --payload p.xml"};
    const std::set<std::string_view> LESEND = {"process leer.xml",
                                               "write leer.xml",
                                               "write leer.xml --no-process",
                                               "print leer.xml",
                                               "print leer.xml --no-process",
                                               "print leer.xml --payload p.xml"};
    // For options that act on the check or on the print, it is enough that a call does one of the
    // two: "print leer.xml --no-process" does not check, but it prints.
    std::set<std::string_view> pruefendUndDruckend = PRUEFEND;
    pruefendUndDruckend.insert(DRUCKEND.begin(), DRUCKEND.end());
    // Pairs an option, with a sample value, with the exact set of calls in which it has an effect.
    // A new option needs a row here to be covered by the loops below, the one on the help texts
    // included.
    const std::pair<std::string_view, std::set<std::string_view>> optionen[] = {
        {"--dialect payload", LESEND},
        {"--set finanzamtsdaten.datei=leer.xml", pruefendUndDruckend},
        {"--set validieren.fehler_max=1", PRUEFEND},
        {"--first-page-only", OHNE_ABLAGE},
        {"--allow-test-ids", PRUEFEND},
        {"--vorgang send-NoSig", PRUEFEND},
        {"--authenticated", pruefendUndDruckend},
        {"--manufacturer-id 74931", pruefendUndDruckend},
        {"--test-marker 700000004", pruefendUndDruckend},
        {"--success-details", {"process leer.xml"}},
        {"--namespace-prefix k",
         {"write leer.xml", "write leer.xml --no-process", "print leer.xml --payload p.xml"}},
        {"--no-process", {"write leer.xml", "print leer.xml"}},
        {"--payload p.xml", {"print leer.xml"}},
        {"--output-dir pdf", DRUCKEND},
        {"--preview", {"print leer.xml", "print leer.xml --no-process"}},
        {"--test-case", DRUCKEND},
        {"--transmission-time 20150531101500", DRUCKEND},
        {"--hashcode abc", DRUCKEND},
        {"--footer x", DRUCKEND},
        {"--file-name-part x", DRUCKEND},
        {"--set test.druckvorlage=leer.xml", DRUCKEND},
        {"--set druck.schriftordner=pdf", DRUCKEND},
    };
    // The input is empty, so a call may fail even when it accepts the option. That is why the loop
    // looks at the wording of the message and not at the status alone.
    std::ofstream(ordner / "leer.xml") << "";
    for (const auto& [option, wirkt] : optionen) {
        // Cuts at the first space or equal sign: "--dialect payload" gives "--dialect", and
        // "--preview" stays whole, as substr accepts npos as a length.
        const std::string name(option.substr(0, option.find_first_of(" =")));
        for (const std::string_view aufruf : AUFRUFE) {
            // A call that already contains the option is passed over, since giving it twice would
            // test something else.
            if (aufruf.find(name) != std::string_view::npos) {
                continue;
            }
            const Lauf lauf = starte(concat(aufruf, ' ', option, " --log-level off"));
            // A refusal is worded in one of three ways: the option belongs to another command,
            // acts on something that this call does not do, or conflicts with another option.
            const bool abgelehnt = lauf.err.find(" belongs to ") != std::string::npos
                                   || lauf.err.find(" acts on the ") != std::string::npos
                                   || lauf.err.find(" does not go with ") != std::string::npos;
            // Checks both directions: the option is refused where the set lacks the call, and
            // accepted where the set has it.
            EXPECT_EQ(abgelehnt, wirkt.count(aufruf) == 0) << aufruf << ' ' << option << ": " << lauf.err;
            if (abgelehnt) {
                EXPECT_EQ(lauf.status, 2);
                // A payload and the option that leaves the filing out are both named, the payload first.
                EXPECT_THAT(lauf.err,
                            AllOf(testing::AnyOf(
                                      StartsWith(concat("tarvik-host: ", name)),
                                      StartsWith(concat("tarvik-host: --payload does not go with ", name))),
                                  HasSubstr("(code 610001001: the operation failed; see --help)")));
            }
        }
    }
    // A command's help offers each option and setting that some call of it takes, and no other.
    for (const std::string_view befehl : {"process", "write", "print", "select-lists", "info"}) {
        const std::string hilfe = starte(concat(befehl, " --help")).out;
        bool einstellung = false;
        for (const auto& [option, wirkt] : optionen) {
            // The command is the first word of a call, so "print leer.xml --payload p.xml" counts
            // for print. One call that takes the option is enough for the help to list it.
            const bool genommen = std::any_of(wirkt.begin(), wirkt.end(), [&](std::string_view aufruf) {
                return aufruf.substr(0, aufruf.find(' ')) == befehl;
            });
            const bool gesetzt = option.starts_with("--set ");
            einstellung = einstellung || (gesetzt && genommen);
            // The help lists settings by key and options at the start of a line. From "--set
            // validieren.fehler_max=1" the text after the first 6 characters up to the equal sign
            // is taken, 21 characters, and gives " validieren.fehler_max: "; "--dialect payload"
            // gives a line that starts with "  --dialect ".
            const std::string zeile = gesetzt ? concat(' ', option.substr(6, option.find('=') - 6), ": ")
                                              : concat("\n  ", option.substr(0, option.find(' ')), ' ');
            EXPECT_EQ(hilfe.find(zeile) != std::string::npos, genommen) << befehl << ' ' << option;
        }
        // The option --set itself is to be offered just where at least one setting acts, so a
        // command without settings must not mention it.
        EXPECT_EQ(hilfe.find("\n  --set ") != std::string::npos, einstellung) << befehl;
    }
}

// The dynamic linker names each library that it maps, and says which were loaded at run time. Only printing
// needs the PDF library, nothing needs the network, and every command loads the plugin at run time.
TEST_F(ProgramTest, LoadsOnlyTheLibrariesThatACommandNeeds) {
    // Returns the linker's trace, which the C library writes to standard error, so it arrives in
    // lauf.err.
    const auto geladen = [this](std::string_view argumente) {
        // The child inherits the variable from this process. It is removed right after the run, or
        // later children would fill their standard error with the trace and break exact
        // comparisons.
        setenv("LD_DEBUG", "files", 1);
        const Lauf lauf = starte(argumente);
        unsetenv("LD_DEBUG");
        EXPECT_EQ(lauf.status, 0) << argumente;
        return lauf.err;
    };
    for (const char* argumente : {"info", "process in.xml", "write in.xml"}) {
        const std::string libraries = geladen(argumente);
        // These words mark a library that was loaded by a call at run time. A library linked into
        // the program would be reported as needed by it.
        EXPECT_THAT(libraries, HasSubstr("/" TARVIK_PLUGIN_FILE " [0];  dynamically loaded by")) << argumente;
        // The trace names indirect dependencies too, so a name must not turn up even if another
        // library had pulled it in.
        for (const char* unnoetig : {"libhpdf", "libpng", "libcurl", "libgnutls", "libkrb5", "libldap"}) {
            EXPECT_THAT(libraries, Not(HasSubstr(unnoetig))) << argumente;
        }
    }
    // The part [^\n]* keeps the library's name and the words on one line, so that the words cannot
    // come from the line of another library.
    EXPECT_THAT(geladen("print in.xml --output-dir pdf"),
                MatchesRegex(".*file=libhpdf[^\n]*dynamically loaded.*"));
}

// The folder that the program runs in is the user's, and its files are no libraries.
TEST_F(ProgramTest, LoadsNoLibraryFromTheCurrentFolder) {
    // Plain text under the names of libraries that a loader might look for. If the current folder
    // were searched, loading one of them would fail and so would the run.
    for (const char* name : {"libstdc++.so.6", "libc.so.6", "libtarvikplugin2.so", "libtarvikprint2.so"}) {
        std::ofstream(ordner / name) << "not a library";
    }
    const Lauf lauf = starte("process in.xml");
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.err, "");
}

TEST_F(ProgramTest, PassesOptionsAndSettingsOn) {
    EXPECT_THAT(starte("process in.xml --success-details").out, HasSubstr("<Telenummer>"));
    // The option adds a finding that the typical example does not otherwise have, which shows that
    // it reached the check.
    EXPECT_THAT(starte("process in.xml --authenticated").err, StartsWith("10442: Bei einer"));

    const std::string xml = beispiel("faulty.xml");
    // With the limit at 1 just one finding is left, and it is not one of the seven that the faulty
    // example gives by default. So both the setting and the --vorgang option took effect.
    EXPECT_THAT(
        befundIds(starte("process --set validieren.fehler_max=1 in.xml --vorgang send-NoSig", xml).out),
        ElementsAre("10153"));

    std::ofstream(ordner / "berlin.tsv")
        << "\n11\tBerlin\tBE\t\t2\t3\t4\t11er-Verfahren\t0 0 0 0 0 7 6 5 8 4 3 2";
    // The single row replaces the host's own data. If it were merely added to them, the typical
    // example would still pass.
    EXPECT_THAT(starte("process in.xml --set finanzamtsdaten.datei=berlin.tsv").err, HasSubstr("610001038"));
}

TEST_F(ProgramTest, DescribesThePluginAndItself) {
    EXPECT_THAT(starte("info").out, AllOf(HasSubstr("21, 8, 2, 0"), HasSubstr("  Branch-Information = \n"),
                                          HasSubstr("  datenArt = KAVO\n")));
    const Lauf version = starte("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, testing::MatchesRegex("tarvik-host [0-9]+[.][0-9]+[.][0-9]+\n"));

    // One line for each command, and the options under the command that takes them.
    const Lauf hilfe = starte("--help");
    EXPECT_EQ(hilfe.status, 0);
    // The general help lists the commands and leaves their options to the help of the command,
    // hence the absence of --no-process here and the limit on its length below.
    EXPECT_THAT(hilfe.out, AllOf(HasSubstr("\n  select-lists "), HasSubstr("--version"),
                                 testing::Not(HasSubstr("--no-process"))));
    EXPECT_LT(hilfe.out.size(), 2000U);
    EXPECT_THAT(starte("print --help").out, AllOf(HasSubstr("--no-process"), HasSubstr("--footer")));
    EXPECT_THAT(starte("process --help").out,
                AllOf(HasSubstr("every value's format; no plausibility rule runs"),
                      testing::Not(HasSubstr("--footer"))));
    // A call without a command is a failure, so the list of commands goes to standard error
    // together with the reason.
    const Lauf ohne = starte("");
    EXPECT_EQ(ohne.status, 2);
    EXPECT_THAT(ohne.err, AllOf(HasSubstr("\n  process "), HasSubstr("a command is required (see --help)")));
}

TEST_F(ProgramTest, SaysThatTheFirstPageAloneRunsNoRuleAndDoesNotPrintIt) {
    const Lauf lauf = starte("process in.xml --first-page-only", beispiel("faulty.xml"));
    // Without this notice, a run with few findings could be taken for a passed check of the whole
    // form.
    EXPECT_THAT(lauf.err, HasSubstr("tarvik-host: --first-page-only: no plausibility rule of this form ran"));
    // The comparison run without the option must not mention plausibility, so the notice is tied
    // to the option.
    EXPECT_EQ(starte("process in.xml").err.find("plausibility"), std::string::npos);
    // It checks every value's format all the same.
    EXPECT_THAT(lauf.err, HasSubstr("zahlHatUngueltigeZeichen field 6001601 row 1"));

    const Lauf druck = starte("print in.xml --first-page-only --output-dir pdf");
    // A first-page check is refused for printing before any output: no path is shown and the
    // folder stays empty.
    EXPECT_EQ(druck.status, 2);
    EXPECT_EQ(druck.out, "");
    EXPECT_THAT(druck.err, HasSubstr("--first-page-only: the plugin does not allow printing"));
    EXPECT_TRUE(fs::is_empty(ordner / "pdf"));
}

TEST_F(ProgramTest, PointsAtTheOtherDialectWhereADocumentIsInIt) {
    const std::string xml = beispiel("typical.xml");
    // Each call gets the document in the dialect that it does not expect. The message has to name
    // the dialect in which the document can be read and the option for it.
    const std::pair<std::string, std::string_view> faelle[] = {
        {"process in.xml", "in.xml: code 610301006: the input is not a readable declaration; it reads as the "
                           "payload dialect: use --dialect payload\n"},
        {"process - --dialect payload", "standard input: code 610301006: the input is not a readable "
                                        "declaration; it reads as the entry dialect: use --dialect entry\n"},
    };
    EXPECT_THAT(
        starte(faelle[0].first, alsPayload(xml)).err,
        AllOf(HasSubstr("Feld 6000016 hat kein Attribut lfdNr.\n"), testing::EndsWith(faelle[0].second)));
    // The payload reader ignores the first field, which stands in no Vordruck, and then misses its lfdNr.
    EXPECT_THAT(starte(faelle[1].first + " --log-level info", xml).err,
                AllOf(HasSubstr("Unbekanntes Element Feld in Jahressteuer wird ignoriert\n"),
                      HasSubstr("lfdNr in Feld  nicht numerisch\n"), testing::EndsWith(faelle[1].second)));
    // Markup with a missing end tag reads in neither dialect, so the line must end after the plain
    // reason, without a hint to switch.
    EXPECT_THAT(starte("process in.xml", typischMit("</Nutzdaten>", "")).err,
                testing::EndsWith("in.xml: code 610301006: the input is not a readable declaration\n"));
}

TEST_F(ProgramTest, KeepsControlCharactersOutOfItsLines) {
    // The references stand for a line feed and for a control character beyond ASCII. Each must
    // show as a space in the log, so that a value from the input cannot begin a line of its own.
    const Lauf lauf = starte("process in.xml --log-level info", typischMit("20150531", "1&#10;2&#x9B;3"));
    EXPECT_THAT(lauf.err, HasSubstr("\"1 2 3\""));

    // Nor can the name of a file, in the host's own line.
    const Lauf name = starte("process \"$(printf 'x\\n[error] y\\033[2Jz')\"");
    // The line feed and the escape byte in the name each become one space. The words "[error] y"
    // therefore stay inside the line and cannot pass for an entry of the log.
    EXPECT_THAT(name.err, testing::EndsWith("cannot read x [error] y [2Jz: No such file or directory (code "
                                            "610301006: the input is not a readable declaration)\n"));
}

TEST_F(ProgramTest, ExitsWithTwoAndAReasonForEveryOtherFailure) {
    // Nobody writes to this FIFO, so a plain open for reading would wait for ever. The expected
    // reason shows that the kind of file is looked at first.
    ASSERT_EQ(mkfifo((ordner / "fifo").c_str(), 0600), 0);
    // A link to a device that never ends: the kind of file has to be judged by the target, not by
    // the link.
    fs::create_symlink("/dev/zero", ordner / "null");
    // The ending depends on what failed: a wrong call gives the first code, an input that cannot
    // be read the second.
    constexpr std::string_view ALLGEMEIN = "(code 610001001: the operation failed; see --help)";
    constexpr std::string_view UNLESBAR = "(code 610301006: the input is not a readable declaration)";
    // Some rows sit at a limit: 2147483648 is one more than a 32-bit int holds, and 2014 has no 29
    // February. The rows that name missing.xml with conflicting options expect the conflict as the
    // reason, so options are compared before the input is opened. At the end, the shell's
    // redirections send the output to a full device or close it, so that a failed write is noticed
    // too.
    const std::pair<std::string, std::string> faelle[] = {
        {"check in.xml",
         "unknown command \"check\"; the commands are process, write, print, select-lists, info"},
        {"--frob", concat("unknown option --frob ", ALLGEMEIN)},
        {"-v", concat("unknown option -v ", ALLGEMEIN)},
        {"--footer x print in.xml", concat("--footer: options follow the command ", ALLGEMEIN)},
        {"process in.xml --footer x", concat("--footer belongs to print, not to process ", ALLGEMEIN)},
        {"print in.xml --namespace-prefix k",
         "--namespace-prefix acts on the payload, which print writes only with --payload"},
        {"print in.xml --payload -", "--payload: the path of a file is expected"},
        {"process in.xml --dialect 1", "--dialect"},
        {"process in.xml --set x", "KEY=VALUE"},
        {"process in.xml --set a=b",
         concat("--set a: the host knows only the settings validieren.fehler_max, test.druckvorlage, "
                "finanzamtsdaten.datei and druck.schriftordner ",
                ALLGEMEIN)},
        {"process in.xml --set validieren.fehler_max=-1", "--set validieren.fehler_max: a whole number"},
        {"process in.xml --set validieren.fehler_max=", "--set validieren.fehler_max: a whole number"},
        {"process in.xml --set validieren.fehler_max=2147483648", "a whole number of 0 or more is expected"},
        {"process in.xml --set finanzamtsdaten.datei=fifo", "cannot read fifo: it is not a regular file"},
        {"process in.xml --set finanzamtsdaten.datei=pdf", "cannot read pdf: it is not a regular file"},
        {"print in.xml --set test.druckvorlage=null", "--set test.druckvorlage: cannot read null: it is not"},
        {"print in.xml --set test.druckvorlage=missing", "cannot read missing: No such file"},
        {"print in.xml --transmission-time 20140230250000", "--transmission-time: 14 digits of a real date"},
        {"print in.xml --transmission-time 20140229120000", "--transmission-time: 14 digits of a real date"},
        {"print in.xml --transmission-time 2014022812", "--transmission-time: 14 digits of a real date"},
        {"print in.xml --transmission-time 20141231240000", "--transmission-time: 14 digits of a real date"},
        {"process in.xml --preview", "--preview"},
        {"write in.xml --footer x", "--footer"},
        {"print in.xml --footer Łódź", "--footer"},
        {"write in.xml --namespace-prefix 'a b'", "--namespace-prefix: an XML name without a colon"},
        {"write in.xml --namespace-prefix xmlns",
         "--namespace-prefix: a prefix that does not begin with xml"},
        {"write in.xml --namespace-prefix XmL1", "--namespace-prefix: a prefix that does not begin with xml"},
        {"process missing.xml", concat("cannot read missing.xml: No such file or directory ", UNLESBAR)},
        {"process pdf", "cannot read pdf"},
        {"process /dev/zero", concat("cannot read /dev/zero: it is larger than 64 MiB ", UNLESBAR)},
        {"process - </dev/zero", "cannot read standard input: it is larger than 64 MiB"},
        {"process /dev/null --log-level off", "/dev/null: it is empty (code 610301006: the input"},
        {"process in.xml --set finanzamtsdaten.datei=in.xml", "in.xml, line 2"},
        {"select-lists 6000016", "field 6000016: code 610001008"},
        {"print in.xml --output-dir missing",
         "tarvik-host: cannot write the PDF into missing: No such file or "
         "directory: code 610501004: the PDF file cannot be written\n"},
        {"print in.xml --output-dir in.xml",
         "cannot write the PDF into in.xml: Not a directory: code 610501004"},
        {"print missing.xml --preview --payload p.xml",
         "tarvik-host: --payload does not go with --preview: "},
        {"print missing.xml --no-process --payload p.xml",
         "tarvik-host: --payload does not go with --no-process"},
        {"print missing.xml --payload p.xml --first-page-only",
         "tarvik-host: --payload does not go with --first-page-only"},
        {"print in.xml --output-dir pdf --log-level off --set 'test.druckvorlage=<?xml x'",
         "tarvik-host: the print template in test.druckvorlage: code 610501002"},
        {"print in.xml --set druck.schriftordner=", "--set druck.schriftordner: the path of a folder"},
        {"info --plugin in.xml", "cannot load the plugin"},
        {"info --plugin '" TARVIK_THROWING_PLUGIN "'", "the plugin failed: Störung"},
        {"write in.xml >/dev/full", "cannot write to standard output"},
        {"process in.xml >&-", "cannot write to standard output"},
    };
    for (const auto& [argumente, grund] : faelle) {
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_THAT(lauf.err, HasSubstr(grund)) << argumente;
        // The message on an unknown command is exempt here; the others must carry a code.
        if (!argumente.starts_with("check")) {
            EXPECT_THAT(lauf.err, HasSubstr("code 6")) << argumente;
        }
        // One failure gives exactly one line: neither a log line nor a second message may come
        // with it.
        EXPECT_EQ(std::count(lauf.err.begin(), lauf.err.end(), '\n'), 1) << argumente << lauf.err;
        if (!argumente.starts_with("select-lists")) {
            EXPECT_EQ(lauf.out, "") << argumente;
        }
    }
}

TEST_F(ProgramTest, ExitsWithTwoWhenItsReaderIsGone) {
    int enden[2];
    ASSERT_EQ(pipe(enden), 0);
    // With the reading end closed, a write to the pipe fails with EPIPE or raises SIGPIPE, whose
    // default action ends the process.
    close(enden[0]);
    // The child inherits the writing end under the same number, so the shell can redirect to it.
    // It has to stay open in this process until the run is over.
    const Lauf lauf = starte(concat("process in.xml >&", enden[1]));
    // Status 2 with a reason shows that the program reported the failed write and was not ended by
    // the signal.
    EXPECT_EQ(lauf.status, 2);
    EXPECT_THAT(lauf.err, HasSubstr("Broken pipe"));
    close(enden[1]);
}

TEST_F(ProgramTest, TakesOnlyARealDateAndTimeOfTransmission) {
    // The rows stand at the edges of the calendar. 2000 is a leap year because 400 divides it,
    // 1900 is none because just 100 does; 2016 is one and 2015 is not. The year 0001 is the
    // earliest accepted. Hour 24, minute 60 and second 60 are refused. Of the malformed values,
    // two have the wrong length, while "2014123123595a" and "+2014123123595" have 14 characters of
    // which one is no digit.
    const std::pair<std::string_view, bool> faelle[] = {
        {"20141231235959", true},  {"20160229000000", true},  {"20000229120000", true},
        {"00010101000000", true},  {"00000101000000", false}, {"00001231235959", false},
        {"20141301000000", false}, {"20140001000000", false}, {"20140132000000", false},
        {"20140100000000", false}, {"20140230000000", false}, {"20150229000000", false},
        {"19000229000000", false}, {"20141231240000", false}, {"20141231236000", false},
        {"20141231235960", false}, {"2014123123595", false},  {"201412312359590", false},
        {"2014123123595a", false}, {"+2014123123595", false},
    };
    for (const auto& [zeit, echt] : faelle) {
        const Lauf lauf = starte(concat("print in.xml --output-dir pdf --transmission-time '", zeit, "'"));
        // A real time must lead to a finished print and not merely to an accepted option, so
        // status 0 is expected and not just the absence of the message.
        EXPECT_EQ(lauf.status, echt ? 0 : 2) << zeit;
        if (!echt) {
            EXPECT_THAT(lauf.err, HasSubstr("--transmission-time: 14 digits of a real date and time"))
                << zeit;
        }
    }
}

}  // namespace
}  // namespace tarvik::host
