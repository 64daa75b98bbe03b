// What the program says where it refuses what it was given: each line names what to change.

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "host/Display.h"
#include "host/Programm.h"

namespace tarvik::host {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// Runs the program as ProgramTest does, beside a few files that it is pointed at.
struct Refusal : ProgramTest {
    Refusal() {
        std::ofstream(ordner / "leer.xml") << "";
        // A state's name with the dash that word processors put in, and one in ISO-8859-1.
        const std::string_view zeile =
            "11\tBerlin – Mitte\tBE\t\t2\t3\t4\t11er-Verfahren\t0 0 0 0 0 7 6 5 8 4 3 2";
        std::ofstream(ordner / "strich.tsv") << "heading\n" << zeile << '\n';
        std::ofstream(ordner / "latin1.tsv") << "heading\n11\tGeb\xFChr\n";
        fs::create_directory(ordner / "ab");
        fs::create_directory_symlink("ab", ordner / "zum-ordner");
        // A folder in the place of the typical declaration's PDF.
        fs::create_directories(ordner / "belegt" / PDF);
        fs::create_directory(ordner / "schleife");
        fs::create_symlink("LiberationSans-Bold.ttf", ordner / "schleife/LiberationSans-Bold.ttf");
    }

    static constexpr std::string_view PDF = "20149181081508155.pdf";
};

constexpr std::string_view ALLGEMEIN = " (code 610001001: the operation failed; see --help)";
constexpr std::string_view UNLESBAR = " (code 610301006: the input is not a readable declaration)";
constexpr std::string_view LATIN9 = "UTF-8 with the characters of ISO-8859-15 is expected; ";
constexpr std::string_view AUSGABE = ": code 610501004: the PDF file cannot be written";
constexpr std::string_view SCHRIFT = ": code 610501005: a font file is missing or unusable";

// Each row: the arguments, which go through the shell, the declaration in in.xml and on standard input, the
// exit status, and all that standard error shows. Every refusal leaves standard output empty.
TEST_F(Refusal, NamesWhatToChange) {
    const std::string typisch = beispiel("typical.xml");
    // The longest name of a file there; the typical PDF's name has 21 bytes beside the part.
    const long nameMax = ::pathconf(ordner.c_str(), _PC_NAME_MAX);
    const auto teil = [&](long bytes) { return std::string(static_cast<std::size_t>(bytes), 'x'); };
    const struct {
        std::string argumente;
        std::string xml;
        int status;
        std::string fehler;
    } faelle[] = {
        // A character that ISO-8859-15 lacks, by its number and itself, counted in characters.
        {"print in.xml --footer 'Kanzlei Weiß – Gebühr'", typisch, 2,
         concat("--footer: ", LATIN9, "character 14, U+2013 \"–\", is not in ISO-8859-15", ALLGEMEIN)},
        {"process in.xml --vorgang 'send-😀'", typisch, 2,
         concat("--vorgang: ", LATIN9, "character 6, U+1F600 \"😀\", is not in ISO-8859-15", ALLGEMEIN)},
        // One that turns the direction of the rest of the line is named by its number alone.
        {"print in.xml --hashcode \"$(printf 'ab\\342\\200\\256c')\"", typisch, 2,
         concat("--hashcode: ", LATIN9, "character 3, U+202E, is not in ISO-8859-15", ALLGEMEIN)},
        // Text that is no UTF-8 at all, by the byte and where it stands.
        {"print in.xml --footer \"$(printf 'Geb\\374hr')\"", typisch, 2,
         concat("--footer: ", LATIN9, "byte 4, 0xFC, begins no UTF-8 character", ALLGEMEIN)},
        {"print in.xml --file-name-part \"$(printf 'ä\\342\\202')\"", typisch, 2,
         concat("--file-name-part: ", LATIN9, "byte 3, 0xE2, begins no UTF-8 character", ALLGEMEIN)},
        {"process in.xml --set finanzamtsdaten.datei=strich.tsv", typisch, 2,
         concat("strich.tsv, line 2: ", LATIN9, "character 11, U+2013 \"–\", is not in ISO-8859-15",
                " (code 610001001: the operation failed)")},
        {"process in.xml --set finanzamtsdaten.datei=latin1.tsv", typisch, 2,
         concat("latin1.tsv, line 2: ", LATIN9, "byte 7, 0xFC, begins no UTF-8 character",
                " (code 610001001: the operation failed)")},
        // An input of nothing, or of white space alone, is named as such, not by where the reader stopped.
        {"process leer.xml", typisch, 2, concat("leer.xml: it is empty", UNLESBAR)},
        {"print - --output-dir pdf", "", 2, concat("standard input: it is empty", UNLESBAR)},
        {"write in.xml", " \r\n\t\n", 2, concat("in.xml: it holds nothing but white space", UNLESBAR)},
        // So does one of a byte-order mark alone, or with white space in the units that it announces.
        {"process in.xml", "\xEF\xBB\xBF", 2,
         concat("in.xml: it is empty but for a byte-order mark of UTF-8", UNLESBAR)},
        {"print - --output-dir pdf", "\xFF\xFE", 2,
         concat("standard input: it is empty but for a byte-order mark of UTF-16", UNLESBAR)},
        {"write in.xml", "\xFE\xFF", 2,
         concat("in.xml: it is empty but for a byte-order mark of UTF-16", UNLESBAR)},
        {"process in.xml", "\xFF\xFE\0\0"s, 2,
         concat("in.xml: it is empty but for a byte-order mark of UTF-32", UNLESBAR)},
        {"process in.xml", "\0\0\xFE\xFF"s, 2,
         concat("in.xml: it is empty but for a byte-order mark of UTF-32", UNLESBAR)},
        {"process in.xml", "\xEF\xBB\xBF \r\n\t", 2,
         concat("in.xml: it holds nothing but white space, after a byte-order mark of UTF-8", UNLESBAR)},
        {"process in.xml", "\xFF\xFE \0\n\0"s, 2,
         concat("in.xml: it holds nothing but white space, after a byte-order mark of UTF-16", UNLESBAR)},
        {"process in.xml", "\xFE\xFF\0\t\0\r"s, 2,
         concat("in.xml: it holds nothing but white space, after a byte-order mark of UTF-16", UNLESBAR)},
        {"process in.xml", "\0\0\xFE\xFF\0\0\0 "s, 2,
         concat("in.xml: it holds nothing but white space, after a byte-order mark of UTF-32", UNLESBAR)},
        // A folder at the payload's place, before the check; "-" and the empty path each have their reason.
        {"print in.xml --payload .", typisch, 2, concat("cannot write .: it is a folder", ALLGEMEIN)},
        {"print in.xml --payload ab/", typisch, 2, concat("cannot write ab/: it is a folder", ALLGEMEIN)},
        {"print in.xml --payload zum-ordner/", typisch, 2,
         concat("cannot write zum-ordner/: it is a folder", ALLGEMEIN)},
        {"print in.xml --payload ''", typisch, 2,
         concat("--payload: the path of a file is expected, and an empty one names none", ALLGEMEIN)},
        {"print in.xml --payload -", typisch, 2,
         concat("--payload: the path of a file is expected: standard output shows the PDF's", ALLGEMEIN)},
        // So are the program's own descriptors, by the names that need no link of the test's to reach them.
        {"print in.xml --payload /proc/self/fd/1", typisch, 2,
         concat(
             "--payload: the path of a file is expected: /proc/self/fd/1 is standard output of this program",
             ALLGEMEIN)},
        {"print in.xml --payload /dev/fd/../fd/7", typisch, 2,
         concat("--payload: the path of a file is expected: /dev/fd/../fd/7 is descriptor 7 of this program",
                ALLGEMEIN)},
        {"process ''", typisch, 2,
         concat("FILE: the path of a file, or - for standard input, is expected, and an empty one names none",
                ALLGEMEIN)},
        // A field is named by its number; one that the plugin does not know has no select list.
        {"select-lists abc", "", 2,
         concat("FIELD: the number of a field is expected, in digits alone, such as 6000016", ALLGEMEIN)},
        {"select-lists 12x", "", 2,
         concat("FIELD: the number of a field is expected, in digits alone, such as 6000016", ALLGEMEIN)},
        {"select-lists -1", "", 2,
         concat("FIELD: the number of a field is expected, in digits alone, such as 6000016", ALLGEMEIN)},
        {"select-lists 99999999999999999999", "", 2,
         "field 99999999999999999999: code 610001008: there is no select list"},
        // A key given twice, as an option given twice, even with the same value.
        {"process in.xml --set validieren.fehler_max=1 --set validieren.fehler_max=3", typisch, 2,
         concat("--set validieren.fehler_max: the key is given twice; give it once", ALLGEMEIN)},
        {"process in.xml --set validieren.fehler_max=1 --set validieren.fehler_max=1", typisch, 2,
         concat("--set validieren.fehler_max: the key is given twice; give it once", ALLGEMEIN)},
        // A folder at the PDF's place is named by the PDF's path, for it is not the folder that is at fault.
        {"print in.xml --output-dir belegt", typisch, 2,
         concat("cannot write belegt/", PDF, ": it is a folder", AUSGABE)},
        {"print in.xml --output-dir belegt/ --payload p.xml", typisch, 2,
         concat("cannot write belegt/", PDF, ": it is a folder", AUSGABE)},
        // A part that makes the PDF's name too long for the file system, by the part's length and the limit.
        {concat("print in.xml --output-dir pdf --file-name-part ", teil(nameMax - 20)), typisch, 2,
         concat("--file-name-part: its ", nameMax - 20, " bytes make the PDF's name longer than the ",
                nameMax, " bytes that the file system of pdf takes for a name", AUSGABE)},
        {concat("print in.xml --file-name-part ", teil(nameMax + 1)), typisch, 2,
         concat("--file-name-part: its ", nameMax + 1, " bytes make the PDF's name longer than the ", nameMax,
                " bytes that the file system of . takes for a name", AUSGABE)},
        {concat("print in.xml --output-dir pdf --file-name-part ", teil(nameMax - 21)), typisch, 0, ""},
        // A font that the system cannot give, with the system's reason.
        {"print in.xml --output-dir pdf --set druck.schriftordner=ab", typisch, 2,
         concat("cannot read the font file ab/LiberationSans-Bold.ttf: No such file or directory", SCHRIFT)},
        {"print in.xml --output-dir pdf --set druck.schriftordner=in.xml", typisch, 2,
         concat("cannot read the font file in.xml/LiberationSans-Bold.ttf: Not a directory", SCHRIFT)},
        {"print in.xml --output-dir pdf --set druck.schriftordner=schleife", typisch, 2,
         concat(
             "cannot read the font file schleife/LiberationSans-Bold.ttf: Too many levels of symbolic links",
             SCHRIFT)},
        // An option given twice, or more often, in the words of a key given twice.
        {"print in.xml --footer a --footer b", typisch, 2,
         concat("--footer: the option is given twice; give it once", ALLGEMEIN)},
        {"print in.xml --output-dir pdf --output-dir=pdf", typisch, 2,
         concat("--output-dir: the option is given twice; give it once", ALLGEMEIN)},
        {"process in.xml --vorgang a --vorgang b --vorgang c", typisch, 2,
         concat("--vorgang: the option is given 3 times; give it once", ALLGEMEIN)},
        {"write in.xml --log-level off --dialect entry --log-level off", typisch, 2,
         concat("--log-level: the option is given twice; give it once", ALLGEMEIN)},
        {"print in.xml --payload p.xml --payload q.xml --plugin x", typisch, 2,
         concat("--payload: the option is given twice; give it once", ALLGEMEIN)},
        // An option or a key that the command does not take is named before its value is checked or read.
        {"process in.xml --set test.druckvorlage=nope", typisch, 2,
         concat("--set test.druckvorlage belongs to print, not to process", ALLGEMEIN)},
        {"select-lists --set finanzamtsdaten.datei=nope", "", 2,
         concat("--set finanzamtsdaten.datei belongs to process, write and print, not to select-lists",
                ALLGEMEIN)},
        {"write in.xml --set druck.schriftordner=", typisch, 2,
         concat("--set druck.schriftordner belongs to print, not to write", ALLGEMEIN)},
        {"process in.xml --transmission-time 2014", typisch, 2,
         concat("--transmission-time belongs to print, not to process", ALLGEMEIN)},
        {"print in.xml --namespace-prefix 'a b'", typisch, 2,
         concat("--namespace-prefix acts on the payload, which print writes only with --payload", ALLGEMEIN)},
        {"print in.xml --no-process --set validieren.fehler_max=x", typisch, 2,
         concat("--set validieren.fehler_max acts on the check, which --no-process leaves out", ALLGEMEIN)},
        // A link there would be replaced, not followed, and no file is what it leads to.
        {"print in.xml --output-dir pdf --payload zum-ordner --set validieren.fehler_max=1 --set "
         "finanzamtsdaten.datei=",
         typisch, 2,
         "cannot write zum-ordner: it is a symbolic link to the folder ab (code 610001001: the operation "
         "failed)"},
    };
    for (const auto& fall : faelle) {
        const Lauf lauf = starte(fall.argumente, fall.xml);
        EXPECT_EQ(lauf.status, fall.status) << fall.argumente;
        EXPECT_EQ(lauf.err, fall.fehler.empty() ? "" : concat("tarvik-host: ", fall.fehler, '\n'))
            << fall.argumente;
        if (fall.status != 0) {
            EXPECT_EQ(lauf.out, "") << fall.argumente;
        }
    }
    EXPECT_TRUE(fs::is_symlink(ordner / "zum-ordner"));
}

TEST(NotLatin9, NamesTheFirstByteThatIsNoUtf8OrElseTheFirstCharacterThatIso885915Lacks) {
    const std::pair<std::string_view, std::string_view> faelle[] = {
        {"", ""},
        {"Müller & Söhne, 5 €, Œuvre, Š", ""},
        {"\t\x7F\u0085", ""},
        // ISO-8859-15 gave the currency sign's byte to the euro.
        {"5 € ¤", "character 5, U+00A4 \"¤\", is not in ISO-8859-15"},
        {"Łódź", "character 1, U+0141 \"Ł\", is not in ISO-8859-15"},
        // Counted in characters, not bytes; a letter with a combining mark is two of them.
        {"Gebu\u0308hr", "character 5, U+0308 \"\u0308\", is not in ISO-8859-15"},
        {"\U0001D11E", "character 1, U+1D11E \"\U0001D11E\", is not in ISO-8859-15"},
        {"ab\u200Bc", "character 3, U+200B, is not in ISO-8859-15"},
        {"\uFEFFx", "character 1, U+FEFF, is not in ISO-8859-15"},
        {"\u2066x", "character 1, U+2066, is not in ISO-8859-15"},
        // A byte is counted in bytes: there are no characters where UTF-8 breaks.
        {"ä\xC3(", "byte 3, 0xC3, begins no UTF-8 character"},
        {"ab\xE2\x80", "byte 3, 0xE2, begins no UTF-8 character"},
        {"\x80", "byte 1, 0x80, begins no UTF-8 character"},
        {"x\xFF", "byte 2, 0xFF, begins no UTF-8 character"},
        // Overlong forms, a surrogate, and a number beyond U+10FFFF are no UTF-8 either.
        {"\xC0\xAF", "byte 1, 0xC0, begins no UTF-8 character"},
        {"\xE0\x80\xAF", "byte 1, 0xE0, begins no UTF-8 character"},
        {"\xF0\x80\x80\xAF", "byte 1, 0xF0, begins no UTF-8 character"},
        {"\xED\xA0\x80", "byte 1, 0xED, begins no UTF-8 character"},
        {"\xF4\x90\x80\x80", "byte 1, 0xF4, begins no UTF-8 character"},
        // The first fault is named, whichever kind it is.
        {"–\xFC", "character 1, U+2013 \"–\", is not in ISO-8859-15"},
        {"\xFC–", "byte 1, 0xFC, begins no UTF-8 character"},
    };
    for (const auto& [text, grund] : faelle) {
        EXPECT_EQ(describeNotLatin9(text), grund) << text;
    }
}

}  // namespace
}  // namespace tarvik::host
