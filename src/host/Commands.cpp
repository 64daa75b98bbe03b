#include "host/Commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "host/Abbruch.h"
#include "host/Ablage.h"
#include "host/Befund.h"
#include "host/Display.h"
#include "host/Dokumenthinweis.h"
#include "host/Eingaben.h"
#include "host/Files.h"
#include "platform/print2/output/FontFiles.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"
#include "util/text/Latin9.h"
#include "util/xml/DocumentEncoding.h"

namespace tarvik::host {
namespace {

using iface::ergebniscode::ALLGEMEINER_FEHLER;
using iface::ergebniscode::BEFUNDE;
using iface::ergebniscode::LESEFEHLER;
using iface::ergebniscode::OK;

constexpr std::string_view ERSTE_SEITE = "--first-page-only";

/// The name of the declaration in messages.
std::string nameOf(const Invocation& invocation) {
    return invocation.file == "-" ? "standard input" : invocation.file;
}

/// The print template's file, where a setting names one.
std::string nameOfTemplate(const Einstellungen& einstellungen) {
    const auto vorlage = einstellungen.find(DRUCKVORLAGE);
    if (vorlage == einstellungen.end() || vorlage->second.empty()) {
        return "the plugin's print template";
    }
    return vorlage->second.find("<?xml") == std::string::npos
               ? vorlage->second
               : concat("the print template in ", DRUCKVORLAGE);
}

/// Runs a call of the plugin on the declaration `name`, and names it in a failure.
template <typename Call>
auto onDeclaration(std::string_view name, const Call& call) -> decltype(call()) {
    try {
        return call();
    } catch (const HostError& error) {
        throw HostError(concat(name, ": ", error.what()));
    }
}

/// A refusal of the host's own, with the code that stands for it.
[[noreturn]] void refuse(std::string_view subject, std::string_view reason, int code) {
    throw HostError(concat(subject, ": ", reason, " (", describeCode(code), ')'));
}

/// Runs a step of the host's own, such as writing a file, and gives its failure the code that stands for it.
template <typename Step>
void hostStep(const Step& step) {
    try {
        step();
    } catch (const HostError& error) {
        throw HostError(concat(error.what(), " (", describeCode(ALLGEMEINER_FEHLER), ')'));
    }
}

/// Standard output takes the product of a command; where it cannot, nothing else went wrong.
void emit(std::string_view bytes) {
    hostStep([&] { writeStandardOutput(bytes); });
}

/// Why `xml` holds no document, where it holds nothing but white space, in the units that its first bytes
/// announce, behind any byte-order mark; empty where it holds more.
std::string nothingIn(std::string_view xml) {
    using util::xml::Decoding;
    const util::xml::DocumentEncoding encoding = util::xml::encodingOf(xml);
    const Decoding decoding = encoding.declarationDecoding;
    const std::size_t unit = decoding == Decoding::UTF16LE || decoding == Decoding::UTF16BE ? 2
                             : decoding == Decoding::UCS4LE || decoding == Decoding::UCS4BE ? 4
                                                                                            : 1;
    const bool bigEndian = decoding == Decoding::UTF16BE || decoding == Decoding::UCS4BE;
    const std::string_view rest = xml.substr(encoding.bomSize);
    if (rest.size() % unit != 0) {
        return "";
    }
    constexpr std::string_view SPACE = " \t\r\n";
    for (std::size_t at = 0; at < rest.size(); at += unit) {
        std::uint32_t character = 0;
        for (std::size_t i = 0; i < unit; ++i) {
            const std::size_t byte = bigEndian ? at + i : at + unit - 1 - i;
            character = character << 8U | static_cast<unsigned char>(rest[byte]);
        }
        if (character > 0x7F || SPACE.find(static_cast<char>(character)) == std::string_view::npos) {
            return "";
        }
    }
    // The parser skips the mark, so that it would only miss a document at the end.
    const std::string_view marked = unit == 1 ? "UTF-8" : unit == 2 ? "UTF-16" : "UTF-32";
    const std::string mark = encoding.bomSize == 0 ? "" : concat("a byte-order mark of ", marked);
    if (rest.empty()) {
        return mark.empty() ? "it is empty" : concat("it is empty but for ", mark);
    }
    return concat("it holds nothing but white space", mark.empty() ? "" : concat(", after ", mark));
}

/// An input of nothing, or of white space alone, is refused as such: the plugin's reader would only miss a
/// document at its end.
std::string readDeclaration(const Invocation& invocation) {
    std::string xml;
    try {
        xml = invocation.file == "-" ? readStandardInput() : readFile(invocation.file);
    } catch (const HostError& error) {
        throw HostError(concat(error.what(), " (", describeCode(LESEFEHLER), ')'));
    }
    if (const std::string grund = nothingIn(xml); !grund.empty()) {
        refuse(nameOf(invocation), grund, LESEFEHLER);
    }
    return xml;
}

/// The plugin says whether a declaration that only the first page's checks passed may be printed.
void checkFirstPagePrinting(const Host& host, const Invocation& invocation) {
    const bool erlaubt = findProperty(host.getProcessingInfo(), "allowFirstPagePrinting") == "true";
    if (invocation.command == Command::PRINT && invocation.parameter.ersteSeiteValidierung && !erlaubt) {
        refuse(ERSTE_SEITE,
               "the plugin does not allow printing a declaration that only the first page's "
               "checks have passed (allowFirstPagePrinting = false)",
               ALLGEMEINER_FEHLER);
    }
}

/// Where the entry dialect was expected and the payload dialect was given, or the reverse, the reader only
/// misses an attribute. That is the likeliest mistake, so a trial in the other dialect tells it apart.
std::string dialectHint(Host& host, StreamLogger& logger, const Invocation& invocation,
                        std::string_view xml) {
    const Dialekt anderer = invocation.dialekt == Dialekt::ENTRY ? Dialekt::PAYLOAD : Dialekt::ENTRY;
    const LogLevel level = logger.getLevel();
    logger.setLevel(LogLevel::OFF);
    Anfrage versuch(xml, invocation.parameter);
    const int code = host.read(versuch, anderer).code;
    logger.setLevel(level);
    if (code != OK) {
        return "";
    }
    return anderer == Dialekt::PAYLOAD ? "; it reads as the payload dialect: use --dialect payload"
                                       : "; it reads as the entry dialect: use --dialect entry";
}

/// Why the reader refused `xml` for `grund`, as far as the host can tell. The parser's fault stands where it
/// is in either dialect, so only one of the reader's own is worth a trial in the other.
std::string readingHint(Host& host, StreamLogger& logger, const Invocation& invocation, std::string_view xml,
                        std::string_view grund) {
    if (isParserFault(grund)) {
        return decodingHint(xml, grund);
    }
    std::string hinweis = dialectHint(host, logger, invocation, xml);
    return hinweis.empty() ? blockHint(xml) : hinweis;
}

void reportBefunde(std::string_view ergebnisXml) {
    std::string lines;
    for (const Befund& befund : leseBefunde(ergebnisXml)) {
        lines += describeBefund(befund);
        lines += '\n';
    }
    std::cerr << lines;
}

/// The plugin logs each fault of the header as an error and reports it as a finding too. So at the error
/// level, the log of a check that ends in findings is left out, since the findings say all that it says;
/// a more verbose level shows it, and so does any other end.
class HeldBackLog {
public:
    explicit HeldBackLog(StreamLogger& logger) : logger_(logger), stream_(logger.redirect(held_)) {}
    HeldBackLog(const HeldBackLog&) = delete;
    HeldBackLog& operator=(const HeldBackLog&) = delete;
    ~HeldBackLog() {
        logger_.redirect(stream_);
        stream_ << held_.str();
    }

    void endedWithFindings() {
        if (logger_.getLevel() >= LogLevel::ERROR) {
            held_.str("");
        }
    }

private:
    StreamLogger& logger_;
    std::ostringstream held_;
    std::ostream& stream_;
};

int process(Host& host, StreamLogger& logger, Anfrage& anfrage, const Invocation& invocation) {
    int code = OK;
    {
        HeldBackLog log(logger);
        code = onDeclaration(nameOf(invocation), [&] { return host.process(anfrage).code; });
        if (code == BEFUNDE) {
            log.endedWithFindings();
        }
    }
    if (code == BEFUNDE) {
        reportBefunde(anfrage.getErgebnisXml());
    }
    if (invocation.parameter.ersteSeiteValidierung && (code == OK || code == BEFUNDE)) {
        report(concat(ERSTE_SEITE, ": no plausibility rule of this form ran, so ", nameOf(invocation),
                      " may have faults that were not reported"));
    }
    return code;
}

int write(Host& host, Anfrage& anfrage, std::string_view name) {
    const int code = onDeclaration(name, [&] { return host.write(anfrage).code; });
    if (code == OK) {
        emit(anfrage.getAusgabeXml());
    }
    return code;
}

/// What a print answers, and why the engine could not write its file, where it could not.
struct Druck {
    Antwort antwort;
    std::error_code ausgabefehler;
    /// Where a printout could not take its place because a folder is there, that place.
    std::filesystem::path ordnerAmPlatz;
    /// Where standard output could not take the names of the filed files, the line that says what they are.
    std::string ungezeigt;
};

/// Lists the printouts `gelegt` on standard output, and answers, where it cannot, what was filed all the
/// same: those and any payload, each where it is. Empty where the list went out.
std::string zeige(const std::vector<std::filesystem::path>& gelegt, const Ablage& ablage) {
    std::string liste;
    for (const std::filesystem::path& datei : gelegt) {
        liste += concat(datei.native(), '\n');
    }
    try {
        writeStandardOutput(liste);
        return "";
    } catch (const HostError& fehler) {
        std::string was = gelegt.size() == 1 ? "the PDF " : "the PDFs ";
        for (const std::filesystem::path& datei : gelegt) {
            was += concat(&datei == &gelegt.front() ? "" : ", ", datei.native());
        }
        const bool mehrere = gelegt.size() > 1 || ablage.nutzdaten;
        if (ablage.nutzdaten) {
            was += concat(" and the payload ", (ablage.nutzdaten->getZiel() / ablage.nutzdatenName).native());
        }
        return concat(was, mehrere ? " were written; only their names" : " was written; only its name",
                      " could not be shown: ", fehler.what());
    }
}

/// The first place of the printouts `dateien` of `druck` where a folder is, which no printout replaces; empty
/// where there is none.
std::filesystem::path folderInPlaceOf(const std::vector<std::filesystem::path>& dateien,
                                      const Zwischenordner& druck) {
    for (const std::filesystem::path& datei : dateien) {
        const std::filesystem::path platz = druck.getZiel() / datei.filename();
        std::error_code ignored;
        if (std::filesystem::is_directory(std::filesystem::symlink_status(platz, ignored))) {
            return platz;
        }
    }
    return {};
}

/// Prints into the folder `ablage.druck`, and files what it printed.
Druck print(Host& host, Anfrage& anfrage, std::string_view name, const Ablage& ablage) {
    print2::Druckauftrag auftrag;
    auftrag.ordner = ablage.druck->getPfad();
    Antwort antwort = onDeclaration(name, [&] { return host.print(anfrage, auftrag); });
    if (antwort.code == OK) {
        std::vector<std::filesystem::path> gelegt;
        hostStep([&] { gelegt = ablage.lege(auftrag.dateien, auftrag.ausgabefehler); });
        std::filesystem::path ordnerAmPlatz;
        if (auftrag.ausgabefehler) {
            // A printout that cannot take its place is one that could not be written.
            antwort.code = print2::druckfehler::AUSGABE;
        }
        if (auftrag.ausgabefehler == std::errc::is_a_directory) {
            ordnerAmPlatz = folderInPlaceOf(auftrag.dateien, *ablage.druck);
        }
        return {std::move(antwort), auftrag.ausgabefehler, std::move(ordnerAmPlatz), zeige(gelegt, ablage)};
    }
    return {std::move(antwort), auftrag.ausgabefehler, {}, ""};
}

/// Writes the payload into the folder of the filing, where print is to take it along.
int writePayload(Host& host, Anfrage& anfrage, std::string_view name, const Ablage& ablage) {
    const int code = onDeclaration(name, [&] { return host.write(anfrage).code; });
    if (code == OK) {
        hostStep([&] { ablage.nutzdaten->schreibe(ablage.nutzdatenName, anfrage.getAusgabeXml()); });
    }
    return code;
}

/// What failed, for the one line that reports a code.
struct Outcome {
    int code;
    std::string subject;
    std::string hint;
    /// The subject says all that the plugin's log would, which is then left out.
    bool replacesLog = false;
    /// With the code OK: the files are filed, and the subject says what they are, as standard output could
    /// not.
    bool ungezeigt = false;
};

/// Where a name that is too long for the folder `ordner` of the printout made it fail, and the file name part
/// made it so, what the part is at fault for; empty otherwise. The part is named only where the path as a
/// whole would have room for a name of the longest length, so that the name alone is too long.
std::string partTooLong(const Invocation& invocation, std::error_code ursache, const Ablage& ablage,
                        const std::filesystem::path& ordner) {
    const std::string& teil = invocation.parameter.dateinamenteil;
    if (ursache != std::errc::filename_too_long || teil.empty() || !ablage.druck) {
        return "";
    }
    const char* gedruckt = ablage.druck->getPfad().c_str();
    const long nameMax = ::pathconf(gedruckt, _PC_NAME_MAX);
    const long pathMax = ::pathconf(gedruckt, _PC_PATH_MAX);
    const auto pfad = static_cast<long>(ablage.druck->getPfad().native().size());
    if (nameMax <= 0 || pathMax <= 0 || pfad + 1 + nameMax >= pathMax) {
        return "";
    }
    return concat("--file-name-part: its ", teil.size(), " bytes make the PDF's name longer than the ",
                  nameMax, " bytes that the file system of ", ordner.native(), " takes for a name");
}

/// Where the print engine could not write the PDF, or the filing could not put it in its place: an empty
/// ausgabefehler says that its name was at fault. Names what of the user's could not go back when the filing
/// was taken back.
Outcome cannotWritePdf(const Invocation& invocation, const Druck& druck, const Ablage& ablage) {
    const std::filesystem::path ordner = invocation.outputDir.empty() ? "." : invocation.outputDir;
    const std::error_code ursache = druck.ausgabefehler;
    std::string was = druck.ordnerAmPlatz.empty()
                          ? partTooLong(invocation, ursache, ablage, ordner)
                          : concat("cannot write ", druck.ordnerAmPlatz.native(), ": it is a folder");
    if (was.empty()) {
        was = concat("cannot write the PDF into ", ordner.native(), ": ",
                     ursache ? ursache.message() : "the printout has no usable file name");
    }
    return {print2::druckfehler::AUSGABE, std::move(was), ablage.zurueckgelassen(), true};
}

/// Makes the folder of the printout beside its place, and answers why it cannot, as cannotWritePdf would.
std::optional<Outcome> makePrintFolder(Ablage& ablage, const Invocation& invocation) {
    try {
        ablage.druck.emplace(invocation.outputDir, "the PDF");
        return std::nullopt;
    } catch (const HostError& error) {
        return Outcome{print2::druckfehler::AUSGABE, error.what(), "", true};
    }
}

/// Why the system gives none of a font file's bytes, in its words, where it refuses them: the file is
/// missing, or it cannot be reached or read. Nothing where the system would give them.
std::optional<std::string> unreadable(const std::filesystem::path& datei) {
    std::error_code fehler;
    const std::filesystem::file_type art = std::filesystem::status(datei, fehler).type();
    if (fehler) {
        return fehler.message();
    }
    if (art == std::filesystem::file_type::not_found) {
        return "it does not exist";
    }
    if (art == std::filesystem::file_type::regular && ::access(datei.c_str(), R_OK) != 0) {
        return std::generic_category().message(errno);
    }
    return std::nullopt;
}

/// The table whose checksum the print engine found wrong, where its reason `grund` names one right after the
/// font file, whose name ends at `an`: "… (glyf: Prüfsumme falsch)". The name itself may hold " (".
std::string_view mismatchedTable(std::string_view grund, std::size_t an) {
    const std::string endung = util::toUtf8(": Prüfsumme falsch)"_latin9);
    const std::size_t klammer = grund.find(" (", an);
    const std::size_t ende = grund.find(endung, an);
    if (klammer == std::string_view::npos || ende == std::string_view::npos || ende < klammer
        || grund.find('\n', an) < ende) {
        return {};
    }
    return grund.substr(klammer + 2, ende - klammer - 2);
}

/// What is wrong with a font file that the system gives, as the host sees it; `tabelle` is the one whose
/// checksum does not match, if any.
std::string fontProblem(const std::filesystem::path& datei, std::string_view tabelle) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) {
        return "it is not a regular file";
    }
    if (std::filesystem::file_size(datei, fehler) > print2::FONT_FILE_LIMIT) {
        return concat("it is larger than ", print2::FONT_FILE_LIMIT >> 20, " MiB");
    }
    if (!tabelle.empty()) {
        return concat("it is no usable TrueType font: its table ", tabelle,
                      " does not match the checksum in its table directory");
    }
    return "it is no usable TrueType font";
}

/// Names the font file that the print engine's reason `grund` names first: it names each by describe().
std::optional<Outcome> fontFailure(const Invocation& invocation, std::string_view grund) {
    const print2::FontFiles fonts{withDefaults(invocation.einstellungen).find(SCHRIFTORDNER)->second};
    std::optional<std::filesystem::path> datei;
    std::size_t erste = std::string_view::npos;
    std::size_t nachName = std::string_view::npos;
    for (std::size_t font = 0; font < print2::FONT_COUNT; ++font) {
        const std::filesystem::path pfad = fonts.of(static_cast<print2::Font>(font));
        const std::string name = util::toUtf8(print2::describe(pfad));
        if (const std::size_t an = grund.find(name); an < erste) {
            erste = an;
            nachName = an + name.size();
            datei = pfad;
        }
    }
    if (!datei) {
        return std::nullopt;
    }
    // The system's reason says all that the plugin's log would.
    if (const std::optional<std::string> grund = unreadable(*datei)) {
        return Outcome{print2::druckfehler::SCHRIFT,
                       concat("cannot read the font file ", datei->native(), ": ", *grund), "", true};
    }
    // The plugin's log tells more of a damaged font.
    return Outcome{print2::druckfehler::SCHRIFT,
                   concat("cannot use the font file ", datei->native(), ": ",
                          fontProblem(*datei, mismatchedTable(grund, nachName))),
                   ""};
}

Outcome handleDeclaration(Host& host, StreamLogger& logger, const Invocation& invocation) {
    checkFirstPagePrinting(host, invocation);
    Ablage ablage;
    if (invocation.command == Command::PRINT) {
        ablage.eingaben = eingabenVon(invocation);
    }
    // The folders of a filing are made before anything is read, so that a wrong place costs no check.
    if (!invocation.payload.empty()) {
        if (std::optional<Outcome> fehler = makePrintFolder(ablage, invocation)) {
            return std::move(*fehler);
        }
        hostStep([&] { ablage.nutzdaten.emplace(invocation.payload.parent_path()); });
        ablage.nutzdatenName = invocation.payload.filename();
    }
    const std::string xml = readDeclaration(invocation);
    Anfrage anfrage(xml, invocation.parameter);
    Antwort gelesen;
    int code = onDeclaration(nameOf(invocation), [&] {
        gelesen = host.read(anfrage, invocation.dialekt);
        return gelesen.code;
    });
    if (code == LESEFEHLER) {
        return {code, nameOf(invocation), readingHint(host, logger, invocation, xml, gelesen.grund)};
    }
    if (code == OK && !invocation.noProcess) {
        code = process(host, logger, anfrage, invocation);
    }
    if (invocation.command == Command::PRINT && code == BEFUNDE) {
        report(concat(nameOf(invocation), ": ", describeCode(code),
                      ablage.nutzdaten ? ", so neither the PDF nor the payload was written"
                                       : ", so no PDF was written"));
    }
    if (invocation.command == Command::PROCESS) {
        emit(anfrage.getErgebnisXml());
    } else if (code == OK) {
        if (invocation.command == Command::WRITE) {
            code = write(host, anfrage, nameOf(invocation));
        } else {
            if (ablage.nutzdaten) {
                code = writePayload(host, anfrage, nameOf(invocation), ablage);
            }
            Druck druck;
            // A printout alone is made beside its place too, once the check has passed, so that it replaces
            // no input.
            if (code == OK && !ablage.druck) {
                if (std::optional<Outcome> fehler = makePrintFolder(ablage, invocation)) {
                    return std::move(*fehler);
                }
            }
            if (code == OK) {
                druck = print(host, anfrage, nameOf(invocation), ablage);
                code = druck.antwort.code;
            }
            if (code == print2::druckfehler::DRUCKVORLAGE) {
                return {code, nameOfTemplate(invocation.einstellungen), ""};
            }
            if (code == print2::druckfehler::AUSGABE) {
                return cannotWritePdf(invocation, druck, ablage);
            }
            if (code == print2::druckfehler::SCHRIFT) {
                if (std::optional<Outcome> schrift = fontFailure(invocation, druck.antwort.grund)) {
                    return std::move(*schrift);
                }
            }
            if (code == OK && !druck.ungezeigt.empty()) {
                return {OK, std::move(druck.ungezeigt), "", false, true};
            }
        }
    }
    return {code, nameOf(invocation), code == OK || code == BEFUNDE ? "" : blockHint(xml)};
}

int selectLists(const Host& host, std::string_view feld) {
    std::string xml;
    const int code = host.getSelectList(feld, xml);
    emit(xml);
    return code;
}

Outcome dispatch(Host& host, StreamLogger& logger, const Invocation& invocation) {
    switch (invocation.command) {
        case Command::INFO:
            emit(describePlugin(host.getPluginInfo(), host.getProcessingInfo()));
            return {OK, "", ""};
        case Command::SELECT_LISTS:
            return {selectLists(host, invocation.feld),
                    invocation.feld.empty() ? "select lists" : concat("field ", displayLine(invocation.feld)),
                    ""};
        default: return handleDeclaration(host, logger, invocation);
    }
}

}  // namespace

/// The log of a print, held back: where the PDF cannot be written, one line of the host's says so in place of
/// the plugin's.
struct Protokoll {
    std::ostringstream zurueckgehalten;

    /// Writes what was held back, once.
    void abgeben() {
        std::cerr << zurueckgehalten.str();
        zurueckgehalten.str("");
    }
    ~Protokoll() { abgeben(); }
};

ExitStatus runCommand(const Invocation& invocation) {
    Protokoll protokoll;
    StreamLogger logger(invocation.command == Command::PRINT ? protokoll.zurueckgehalten : std::cerr,
                        invocation.logLevel);
    // What a print files is taken back where the program is stopped meanwhile.
    if (invocation.command == Command::PRINT) {
        faengtAbbrueche();
    }
    // A payload in the place of an input, or of a link that no file can replace, is refused before any of
    // them is read.
    if (!invocation.payload.empty()) {
        hostStep([&] {
            pruefeVerweis(invocation.payload);
            pruefePlatz(invocation.payload, eingabenVon(invocation));
        });
    }
    std::unique_ptr<Host> host;
    try {
        host = std::make_unique<Host>(HostOptions{invocation.plugin, invocation.einstellungen,
                                                  invocation.logLevel == LogLevel::OFF ? nullptr : &logger});
    } catch (const HostError& error) {
        // The plugin and the tax-office data are loaded with the host, so their failures are the host's own.
        throw HostError(concat(error.what(), " (", describeCode(ALLGEMEINER_FEHLER), ')'));
    }
    const Outcome outcome = dispatch(*host, logger, invocation);
    // Unloading the plugin would only free memory, and the process ends next.
    static_cast<void>(host.release());
    if (outcome.code == OK && outcome.ungezeigt) {
        protokoll.abgeben();
        report(outcome.subject);
        return ExitStatus::FILED_UNLISTED;
    }
    if (outcome.code == OK) {
        return ExitStatus::SUCCESS;
    }
    if (outcome.code == BEFUNDE) {
        return ExitStatus::FINDINGS;
    }
    if (outcome.replacesLog) {
        protokoll.zurueckgehalten.str("");
    }
    protokoll.abgeben();
    report(concat(outcome.subject, ": ", describeCode(outcome.code), outcome.hint));
    return ExitStatus::FAILURE;
}

void report(std::string_view message) {
    // Names of files and options stand in it as given, in any encoding, so that only the controls of ASCII
    // are blanked: one line cannot be made into two, nor steer the terminal.
    std::string line = concat("tarvik-host: ", message, '\n');
    std::replace_if(
        line.begin(), std::prev(line.end()), [](unsigned char c) { return c < ' ' || c == 0x7F; }, ' ');
    std::cerr << line;
}

}  // namespace tarvik::host
