// A filing's two files, the payload and the printout: both take their places or neither, and neither takes
// the place of another file.

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/Programm.h"
#include "platform/print2/output/FontFiles.h"
#include "support/Schriftschaeden.h"

namespace tarvik::host {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Runs the program as ProgramTest does.
struct Filing : ProgramTest {};

TEST_F(Filing, FilesThePayloadAndItsPrintoutFromOneCheck) {
    fs::create_directory(ordner / "ab");
    const Lauf lauf = starte("print in.xml --output-dir pdf --payload ab/nutzdaten.xml --namespace-prefix k");
    ASSERT_EQ(lauf.status, 0) << lauf.err;
    EXPECT_EQ(lauf.out, "pdf/20149181081508155.pdf\n");
    EXPECT_THAT(test::dateienIn(ordner / "pdf"), ElementsAre("20149181081508155.pdf"));
    EXPECT_THAT(test::dateienIn(ordner / "ab"), ElementsAre("nutzdaten.xml"));

    const std::string nutzdaten = readFile(ordner / "ab/nutzdaten.xml");
    EXPECT_THAT(nutzdaten, HasSubstr("<k:Feld "));
    const std::string nummer = util::before(util::fromFirst(nutzdaten, "<k:TeleNummer>").substr(14), "<");
    EXPECT_THAT(nummer, MatchesRegex("[0-9A-Z]{3}"));
    const std::string text = test::pdfText(ordner / "pdf/20149181081508155.pdf");
    EXPECT_THAT(text, HasSubstr(concat(" Telenummer ", nummer, ' ')));
    EXPECT_FALSE(istEntwurf(ordner / "pdf/20149181081508155.pdf"));
}

TEST_F(Filing, WritesBothFilesOfAFilingOrNeither) {
    fs::create_directory(ordner / "ab");
    const std::string PDF = "--output-dir pdf";
    const std::string NUTZDATEN = "--payload ab/nutzdaten.xml";
    const std::tuple<std::string, std::string, std::string> faelle[] = {
        {"--output-dir missing", NUTZDATEN,
         "cannot write the PDF into missing: No such file or directory: code 610501004"},
        {PDF, "--payload missing/nutzdaten.xml",
         "cannot write into missing: No such file or directory (code 610001001"},
        {PDF, "--payload ab/ordner", "cannot write ab/ordner: it is a folder (code 610001001"},
        {PDF, "--payload ab/fifo", "cannot write ab/fifo: it is no regular file (code 610001001"},
        {PDF, "--payload pdf/20149181081508155.pdf",
         "cannot write pdf/20149181081508155.pdf: it is the place of the PDF pdf/20149181081508155.pdf (code "
         "610001001"},
        {PDF, "--payload in.xml", "cannot write in.xml: it is the declaration's path (code 610001001"},
        {PDF, "--payload ab/../in.xml", "it is the declaration's path (code 610001001"},
        {PDF, concat(NUTZDATEN, " --set test.druckvorlage=in.xml"), "code 610501002"},
        {PDF, concat(NUTZDATEN, " --set druck.schriftordner=missing"), "code 610501005"},
        {PDF, concat(NUTZDATEN, " --authenticated"), ""},
    };
    for (const auto& [druck, nutzdaten, grund] : faelle) {
        std::ofstream(ordner / "ab/nutzdaten.xml") << "alt";
        fs::create_directory(ordner / "ab/ordner");
        ::mkfifo((ordner / "ab/fifo").c_str(), 0600);
        const Lauf lauf = starte(concat("print in.xml ", druck, ' ', nutzdaten));
        EXPECT_NE(lauf.status, 0) << nutzdaten;
        EXPECT_THAT(lauf.err, HasSubstr(grund)) << nutzdaten;
        EXPECT_EQ(lauf.out, "") << nutzdaten;
        EXPECT_THAT(test::dateienIn(ordner / "pdf"), ElementsAre()) << nutzdaten;
        EXPECT_THAT(test::dateienIn(ordner / "ab"), ElementsAre("fifo", "nutzdaten.xml", "ordner"))
            << nutzdaten;
        EXPECT_TRUE(fs::is_fifo(ordner / "ab/fifo")) << nutzdaten;
        EXPECT_EQ(readFile(ordner / "ab/nutzdaten.xml"), "alt") << nutzdaten;
        EXPECT_EQ(readFile(ordner / "in.xml"), beispiel("typical.xml")) << nutzdaten;
    }
    // Nor in the place of a declaration that comes through standard input, or that a link there leads to.
    fs::create_symlink("in.xml", ordner / "zur-eingabe.xml");
    for (const char* argumente : {"print - --output-dir pdf --payload in.xml",
                                  "print in.xml --output-dir pdf --payload zur-eingabe.xml"}) {
        const Lauf lauf = starte(argumente);
        EXPECT_THAT(lauf.err, HasSubstr("it is the declaration's path (code 610001001")) << argumente;
        EXPECT_EQ(readFile(ordner / "in.xml"), beispiel("typical.xml")) << argumente;
        EXPECT_TRUE(fs::is_symlink(ordner / "zur-eingabe.xml")) << argumente;
        EXPECT_THAT(test::dateienIn(ordner / "pdf"), ElementsAre()) << argumente;
    }
}

// However the payload's place is spelt, where it is the PDF's, both places stay as they were: empty, or with
// the PDF of an earlier print, also where the payload's place is a hard or symbolic link to it.
TEST_F(Filing, RefusesAPayloadInThePlaceOfThePdf) {
    const std::string PDF = "20149181081508155.pdf";
    fs::create_directory_symlink("pdf", ordner / "zum-pdf");
    const std::string hier = concat("../", ordner.filename().native());
    const std::pair<std::string, std::string> faelle[] = {
        {"", concat("./", PDF)},
        {"", concat("\"$PWD/", PDF, '"')},
        {"--output-dir \"$PWD\"", PDF},
        {"--output-dir pdf", concat("pdf/../pdf/", PDF)},
        {concat("--output-dir ", hier, "/pdf"), concat("pdf/", PDF)},
        {"--output-dir pdf", concat("zum-pdf/", PDF)},
        {"--output-dir zum-pdf", concat(hier, "/pdf/", PDF)},
        {"--output-dir pdf", "verweis.xml"},
    };
    for (const bool frueher : {false, true}) {
        fs::remove(ordner / "hart.xml");
        if (frueher) {
            std::ofstream(ordner / PDF) << "alt";
            std::ofstream(ordner / "pdf" / PDF) << "alt";
            fs::create_hard_link(ordner / "pdf" / PDF, ordner / "hart.xml");
        }
        fs::remove(ordner / "verweis.xml");
        fs::create_symlink(concat("pdf/", PDF), ordner / "verweis.xml");
        for (const auto& [druck, nutzdaten] : faelle) {
            const std::string argumente = concat("print in.xml ", druck, " --payload ", nutzdaten);
            const Lauf lauf = starte(argumente);
            EXPECT_EQ(lauf.status, 2) << argumente;
            EXPECT_THAT(lauf.err, MatchesRegex(concat("tarvik-host: cannot write .*",
                                                      nutzdaten.back() == '"' ? "" : nutzdaten,
                                                      ": it is the place of the PDF .*", PDF,
                                                      " [(]code 610001001: the operation failed[)]\n")))
                << argumente;
            EXPECT_EQ(lauf.out, "") << argumente;
            const std::vector<std::string> alt =
                frueher ? std::vector<std::string>{PDF} : std::vector<std::string>{};
            EXPECT_EQ(test::dateienIn(ordner / "pdf"), alt) << argumente;
            EXPECT_EQ(fs::exists(ordner / PDF), frueher) << argumente;
            for (const fs::path& datei : {ordner / PDF, ordner / "pdf" / PDF}) {
                EXPECT_TRUE(!frueher || readFile(datei) == "alt") << argumente;
            }
            EXPECT_TRUE(fs::is_symlink(ordner / "verweis.xml")) << argumente;
        }
        if (frueher) {
            const Lauf lauf = starte("print in.xml --output-dir pdf --payload hart.xml");
            EXPECT_THAT(lauf.err, HasSubstr("cannot write hart.xml: it is the place of the PDF pdf/"));
            EXPECT_EQ(readFile(ordner / "hart.xml"), "alt");
        }
    }
    for (const auto& eintrag : fs::directory_iterator(ordner)) {
        EXPECT_FALSE(eintrag.path().filename().native().starts_with(".tarvik-")) << eintrag.path();
    }
}

/// Whether a folder of a filing was left in `ordner`.
bool zwischenordnerIn(const fs::path& ordner) {
    const std::vector<std::string> namen = test::dateienIn(ordner);
    return std::any_of(namen.begin(), namen.end(), [](const std::string& name) {
        return std::string_view(name).starts_with(".tarvik-");
    });
}

/// A socket bound at `pfad`, which stays when it is closed.
void legeSocketAn(const fs::path& pfad) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    pfad.native().copy(adresse.sun_path, sizeof adresse.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(socket);
}

// A symbolic link at the payload's place or at the PDF's is replaced, not followed: so one that leads where
// no file can take its place is refused, naming where it leads, and stays as it was. The payload's is refused
// before the declaration is read, the PDF's once its name is known, before anything has moved. The links
// lead where /dev/stdout leads, and no further: no run may write under /dev.
TEST_F(Filing, RefusesALinkThatLeadsWhereNoFileCanTakeItsPlace) {
    const std::string PDF = "pdf/20149181081508155.pdf";
    fs::create_directory(ordner / "ab");
    ::mkfifo((ordner / "ab/fifo").c_str(), 0600);
    legeSocketAn(ordner / "ab/socket");
    // Another process's: this test's own.
    const std::string FREMD = concat("/proc/", ::getpid(), "/fd/0");
    const std::pair<std::string, std::string> verweise[] = {
        {"zum-ordner", "ab"},           {"zum-fifo", "ab/fifo"},
        {"zum-socket", "ab/socket"},    {"zum-geraet", "/dev/null"},
        {"zur-ausgabe", "/dev/stdout"}, {"zum-fehler", "/dev/stderr"},
        {"zu-fd", "/dev/fd/1"},         {"zu-proc", "/proc/self/fd/1"},
        {"zur-kette", "zur-ausgabe"},   {"ab/zurueck", "../zum-ordner"},
        {"zu-fremdem", FREMD},
    };
    for (const auto& [name, ziel] : verweise) {
        fs::create_symlink(ziel, ordner / name);
    }
    const std::pair<std::string, std::string> faelle[] = {
        {"--payload zum-ordner", "cannot write zum-ordner: it is a symbolic link to the folder ab"},
        {"--payload zum-fifo", "cannot write zum-fifo: it is a symbolic link to the FIFO ab/fifo"},
        {"--payload zum-socket", "cannot write zum-socket: it is a symbolic link to the socket ab/socket"},
        {"--payload zum-geraet", "cannot write zum-geraet: it is a symbolic link to the device /dev/null"},
        // Standard output is a regular file here, but no file is at a descriptor's place.
        {"--payload zur-ausgabe",
         "cannot write zur-ausgabe: it is a symbolic link to the descriptor /proc/self/fd/1"},
        {"--payload zum-fehler",
         "cannot write zum-fehler: it is a symbolic link to the descriptor /proc/self/fd/2"},
        {"--payload zu-fd", "cannot write zu-fd: it is a symbolic link to the descriptor /dev/fd/1"},
        {"--payload zu-proc",
         "cannot write zu-proc: it is a symbolic link to the descriptor /proc/self/fd/1"},
        {"--payload zur-kette",
         "cannot write zur-kette: it is a symbolic link to the descriptor /proc/self/fd/1"},
        {"--payload ab/zurueck", "cannot write ab/zurueck: it is a symbolic link to the folder ab/../ab"},
        {"--payload zu-fremdem",
         concat("cannot write zu-fremdem: it is a symbolic link to the descriptor ", FREMD)},
    };
    for (const auto& [argumente, grund] : faelle) {
        // Refused before the declaration, which cannot be read, is read.
        const Lauf lauf = starte(concat("print in.xml --output-dir pdf ", argumente), "<kaputt");
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.err, concat("tarvik-host: ", grund, " (code 610001001: the operation failed)\n"))
            << argumente;
        EXPECT_EQ(lauf.out, "") << argumente;
    }
    // The PDF's place, with a payload or without.
    const std::string NUTZDATEN = "--payload ab/nutzdaten.xml";
    const std::tuple<std::string, std::string, std::vector<std::string>> amPdf[] = {
        // Also where the payload's path leads through it.
        {"../ab",
         concat("cannot write ", PDF, ": it is a symbolic link to the folder pdf/../ab"),
         {"", NUTZDATEN, concat("--payload ", PDF, "/nutzdaten.xml")}},
        {"../zur-ausgabe",
         concat("cannot write ", PDF, ": it is a symbolic link to the descriptor /proc/self/fd/1"),
         {"", NUTZDATEN}},
        {"/dev/null",
         concat("cannot write ", PDF, ": it is a symbolic link to the device /dev/null"),
         {"", NUTZDATEN}},
    };
    for (const auto& [ziel, grund, mitNutzdaten] : amPdf) {
        fs::remove(ordner / PDF);
        fs::create_symlink(ziel, ordner / PDF);
        for (const std::string& nutzdaten : mitNutzdaten) {
            const std::string argumente = concat("print in.xml --output-dir pdf ", nutzdaten);
            const Lauf lauf = starte(argumente);
            EXPECT_EQ(lauf.status, 2) << argumente;
            EXPECT_EQ(lauf.err, concat("tarvik-host: ", grund, " (code 610001001: the operation failed)\n"))
                << argumente;
            EXPECT_EQ(lauf.out, "") << argumente;
            EXPECT_EQ(fs::read_symlink(ordner / PDF), ziel) << argumente;
            EXPECT_THAT(test::dateienIn(ordner / "pdf"), ElementsAre(fs::path(PDF).filename())) << argumente;
        }
    }
    for (const auto& [name, ziel] : verweise) {
        ASSERT_TRUE(fs::is_symlink(ordner / name)) << name;
        EXPECT_EQ(fs::read_symlink(ordner / name), ziel) << name;
    }
    EXPECT_THAT(test::dateienIn(ordner / "ab"), ElementsAre("fifo", "socket", "zurueck"));
    EXPECT_FALSE(zwischenordnerIn(ordner) || zwischenordnerIn(ordner / "pdf")
                 || zwischenordnerIn(ordner / "ab"));
}

// A FIFO or a socket at the PDF's place is refused as at the payload's, with a payload or without, before
// anything has moved: a printout put there would take its place, and it would be gone.
TEST_F(Filing, RefusesAPdfInThePlaceOfWhatIsNoRegularFile) {
    const std::string PDF = "pdf/20149181081508155.pdf";
    fs::create_directory(ordner / "ab");
    std::ofstream(ordner / "ab/nutzdaten.xml") << "alt";
    for (const fs::file_type art : {fs::file_type::fifo, fs::file_type::socket}) {
        fs::remove(ordner / PDF);
        if (art == fs::file_type::fifo) {
            ASSERT_EQ(::mkfifo((ordner / PDF).c_str(), 0600), 0);
        } else {
            legeSocketAn(ordner / PDF);
        }
        for (const char* nutzdaten : {"", "--payload ab/nutzdaten.xml"}) {
            const Lauf lauf = starte(concat("print in.xml --output-dir pdf ", nutzdaten));
            EXPECT_EQ(lauf.status, 2) << nutzdaten;
            EXPECT_EQ(lauf.err, concat("tarvik-host: cannot write ", PDF,
                                       ": it is no regular file (code 610001001: the operation failed)\n"))
                << nutzdaten;
            EXPECT_EQ(lauf.out, "") << nutzdaten;
            EXPECT_EQ(fs::symlink_status(ordner / PDF).type(), art) << nutzdaten;
            EXPECT_EQ(readFile(ordner / "ab/nutzdaten.xml"), "alt") << nutzdaten;
        }
    }
    EXPECT_FALSE(zwischenordnerIn(ordner / "pdf") || zwischenordnerIn(ordner / "ab"));
}

// A link that leads to a regular file, or to nothing, is replaced, and what it leads to stays as it was.
TEST_F(Filing, ReplacesALinkThatLeadsToAFileOrToNothing) {
    const std::string PDF = "pdf/20149181081508155.pdf";
    fs::create_directory(ordner / "ab");
    std::ofstream(ordner / "ab/alt.xml") << "alt";
    std::ofstream(ordner / "ab/alt.pdf") << "alt";
    fs::create_symlink("ab/alt.xml", ordner / "zur-datei");
    fs::create_symlink("ab/fehlt.xml", ordner / "ins-leere");
    fs::create_symlink("../ab/alt.pdf", ordner / PDF);
    for (const char* nutzdaten : {"zur-datei", "ins-leere"}) {
        const Lauf lauf = starte(concat("print in.xml --output-dir pdf --payload ", nutzdaten));
        EXPECT_EQ(lauf.status, 0) << lauf.err;
        EXPECT_EQ(lauf.out, concat(PDF, '\n'));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ordner / nutzdaten))) << nutzdaten;
        EXPECT_THAT(readFile(ordner / nutzdaten), HasSubstr("<Feld ")) << nutzdaten;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(ordner / PDF))) << nutzdaten;
    }
    EXPECT_THAT(test::dateienIn(ordner / "ab"), ElementsAre("alt.pdf", "alt.xml"));
    EXPECT_EQ(readFile(ordner / "ab/alt.xml"), "alt");
    EXPECT_EQ(readFile(ordner / "ab/alt.pdf"), "alt");
}

// Nor in the place of any other file that print reads, where a setting or an option names it: each is refused
// by both names before anything is read, and stays as it was.
TEST_F(Filing, RefusesAPayloadInThePlaceOfAnyFileThatPrintReads) {
    if (const auto grund = test::schriftenFehlen()) {
        GTEST_SKIP() << *grund;
    }
    const print2::FontFiles schriften{ordner / "fonts"};
    fs::create_directory(schriften.folder);
    for (const print2::Font font : {print2::Font::REGULAR, print2::Font::BOLD, print2::Font::ITALIC}) {
        std::ofstream(schriften.of(font), std::ios::binary) << test::liesSchrift(font);
    }
    const std::string AMT =
        "\n91 92\tBayern\tBY\t\t3\t3\t4\t11er-Verfahren\t0 5 4 3 0 2 7 6 5 4 3 2\t\t9181081508155";
    std::ofstream(ordner / "amt.tsv") << AMT;
    std::ofstream(ordner / "vorlage.xml") << "<vorlage/>";
    const fs::path plugin =
        fs::path(TARVIK_HOST_PROGRAM).parent_path().parent_path() / "lib" / TARVIK_PLUGIN_FILE;
    fs::create_symlink(plugin, ordner / "plugin.so");
    const std::string FETT = "fonts/LiberationSans-Bold.ttf";
    const std::pair<std::string, std::string> faelle[] = {
        {"--set finanzamtsdaten.datei=amt.tsv --payload amt.tsv",
         "cannot write amt.tsv: it is the path of the tax-office data amt.tsv"},
        {"--set finanzamtsdaten.datei=amt.tsv --payload pdf/../amt.tsv",
         "cannot write pdf/../amt.tsv: it is the path of the tax-office data amt.tsv"},
        {concat("--set druck.schriftordner=fonts --payload \"$PWD/", FETT, '"'),
         concat(FETT, ": it is the path of the font file ", FETT)},
        {"--plugin plugin.so --payload plugin.so",
         "cannot write plugin.so: it is the path of the plugin plugin.so"},
        {"--set test.druckvorlage=vorlage.xml --payload ./vorlage.xml",
         "cannot write ./vorlage.xml: it is the path of the print template vorlage.xml"},
    };
    for (const auto& [argumente, grund] : faelle) {
        const Lauf lauf = starte(concat("print in.xml --output-dir pdf ", argumente));
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_THAT(lauf.err, HasSubstr(concat(grund, " (code 610001001: the operation failed)\n")))
            << argumente;
        EXPECT_EQ(lauf.out, "") << argumente;
        EXPECT_THAT(test::dateienIn(ordner / "pdf"), ElementsAre()) << argumente;
    }
    EXPECT_EQ(readFile(ordner / "amt.tsv"), AMT);
    EXPECT_EQ(readFile(ordner / "vorlage.xml"), "<vorlage/>");
    EXPECT_EQ(readFile(ordner / FETT), test::liesSchrift(print2::Font::BOLD));
    EXPECT_TRUE(fs::is_symlink(ordner / "plugin.so"));
    EXPECT_FALSE(zwischenordnerIn(ordner) || zwischenordnerIn(schriften.folder));
}

// A printout never takes the place of its declaration, however FILE leads there, with a payload or without:
// the refusal names both, and the declaration stays as it was. Nor is a printer's folder ever left behind.
TEST_F(Filing, RefusesAPdfInThePlaceOfItsDeclaration) {
    const std::string PDF = "20149181081508155.pdf";
    const std::string xml = beispiel("typical.xml");
    std::ofstream(ordner / PDF) << xml;
    std::ofstream(ordner / "pdf" / PDF) << xml;
    fs::create_symlink(concat("pdf/", PDF), ordner / "zum-pdf.xml");
    const std::pair<std::string, std::string> faelle[] = {
        {concat("print ", PDF), PDF},
        {concat("print ./", PDF, " --payload ab.xml"), PDF},
        {"print zum-pdf.xml --output-dir pdf", concat("pdf/", PDF)},
        {concat("print - --output-dir pdf <pdf/", PDF), concat("pdf/", PDF)},
        {concat("print pdf/", PDF, " --output-dir \"$PWD/pdf\""), concat(ordner.native(), "/pdf/", PDF)},
    };
    for (const auto& [argumente, pdf] : faelle) {
        const Lauf lauf = starte(argumente);
        EXPECT_EQ(lauf.status, 2) << argumente;
        EXPECT_EQ(lauf.err, concat("tarvik-host: cannot write ", pdf,
                                   ": it is the declaration's path (code 610001001: the operation failed)\n"))
            << argumente;
        EXPECT_EQ(lauf.out, "") << argumente;
        EXPECT_EQ(readFile(ordner / PDF), xml) << argumente;
        EXPECT_EQ(readFile(ordner / "pdf" / PDF), xml) << argumente;
        EXPECT_TRUE(fs::is_symlink(ordner / "zum-pdf.xml")) << argumente;
        EXPECT_FALSE(fs::exists(ordner / "ab.xml")) << argumente;
    }
    fs::remove(ordner / "pdf" / PDF);
    for (const char* argumente : {"print in.xml --output-dir pdf --set 'test.druckvorlage=<?xml x'",
                                  "print in.xml --output-dir pdf"}) {
        starte(argumente);
        EXPECT_FALSE(zwischenordnerIn(ordner) || zwischenordnerIn(ordner / "pdf")) << argumente;
    }
    EXPECT_THAT(test::dateienIn(ordner / "pdf"), ElementsAre(PDF));
}

// Where standard output cannot take the names of what print filed, the files stay in place, and the one line
// on standard error says what was written and where, with an exit status of its own: a script that took 2
// for nothing filed would file again.
TEST_F(Filing, SaysWhatItFiledWhereStandardOutputCannotTakeTheNames) {
    const std::string PDF = "pdf/20149181081508155.pdf";
    const std::string UNGEZEIGT = "; only its name could not be shown: cannot write to standard output: ";
    const std::tuple<std::string, std::string, bool> faelle[] = {
        {"--payload ab/nutzdaten.xml >/dev/full",
         concat("the PDF ", PDF,
                " and the payload ab/nutzdaten.xml were written; only their names could not "
                "be shown: cannot write to standard output: No space left on device"),
         true},
        {">/dev/full", concat("the PDF ", PDF, " was written", UNGEZEIGT, "No space left on device"), false},
        {">&-", concat("the PDF ", PDF, " was written", UNGEZEIGT, "Bad file descriptor"), false},
    };
    fs::create_directory(ordner / "ab");
    for (const auto& [argumente, meldung, nutzdaten] : faelle) {
        fs::remove(ordner / PDF);
        fs::remove(ordner / "ab/nutzdaten.xml");
        const Lauf lauf = starte(concat("print in.xml --output-dir pdf ", argumente));
        EXPECT_EQ(lauf.status, 3) << argumente;
        EXPECT_EQ(lauf.err, concat("tarvik-host: ", meldung, '\n')) << argumente;
        EXPECT_THAT(test::pdfText(ordner / PDF), HasSubstr(" Telenummer ")) << argumente;
        EXPECT_EQ(fs::exists(ordner / "ab/nutzdaten.xml"), nutzdaten) << argumente;
    }
    EXPECT_FALSE(zwischenordnerIn(ordner) || zwischenordnerIn(ordner / "pdf")
                 || zwischenordnerIn(ordner / "ab"));
}

/// Starts `print FILE --output-dir o --payload o/p.xml` in `ordner`, with the signals at their defaults,
/// and answers its process.
pid_t starteAblage(const fs::path& ordner, const char* datei) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(signal, SIG_DFL);
        }
        if (::chdir(ordner.c_str()) != 0 || ::dup2(::open("out", O_WRONLY | O_CREAT | O_TRUNC, 0600), 1) < 0
            || ::dup2(::open("err", O_WRONLY | O_CREAT | O_TRUNC, 0600), 2) < 0) {
            ::_exit(127);
        }
        ::execl(TARVIK_HOST_PROGRAM, "tarvik-host", "print", datei, "--output-dir", "o", "--payload",
                "o/p.xml", nullptr);
        ::_exit(127);
    }
    return kind;
}

// Stopped by SIGINT, SIGTERM or SIGHUP while it waits for its declaration, with its folders made, print
// removes them, leaves what was there as it was, and ends by that signal.
TEST_F(Filing, RemovesItsFoldersWhereASignalStopsIt) {
    fs::create_directory(ordner / "o");
    std::ofstream(ordner / "o/p.xml") << "alt";
    ASSERT_EQ(::mkfifo((ordner / "fifo").c_str(), 0600), 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const pid_t programm = starteAblage(ordner, "fifo");
        // It opens the FIFO, which no one writes, once both folders are made.
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (test::dateienIn(ordner / "o").size() < 3 && std::chrono::steady_clock::now() < frist) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(test::dateienIn(ordner / "o").size(), 3) << signal;
        ::kill(programm, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(programm, &status, 0), programm);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal << ": " << status;
        EXPECT_THAT(test::dateienIn(ordner / "o"), ElementsAre("p.xml")) << signal;
        EXPECT_EQ(readFile(ordner / "o/p.xml"), "alt") << signal;
        EXPECT_EQ(readFile(ordner / "out"), "") << signal;
    }
}

}  // namespace
}  // namespace tarvik::host
