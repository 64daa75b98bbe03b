#include "host/Commands.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>

#include "host/Befund.h"
#include "host/Display.h"
#include "host/Dokumenthinweis.h"
#include "host/Files.h"
#include "platform/print2/output/FontFiles.h"
#include "util/text/Concat.h"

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
int onDeclaration(std::string_view name, const Call& call) {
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

std::string readDeclaration(const Invocation& invocation) {
    try {
        return invocation.file == "-" ? readStandardInput() : readFile(invocation.file);
    } catch (const HostError& error) {
        throw HostError(concat(error.what(), " (", describeCode(LESEFEHLER), ')'));
    }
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

/// Whether two paths name the same place, where both can be resolved.
bool gleich(const std::filesystem::path& einer, const std::filesystem::path& anderer) {
    std::error_code fehler;
    const std::filesystem::path erster = std::filesystem::weakly_canonical(einer, fehler);
    return !fehler && erster == std::filesystem::weakly_canonical(anderer, fehler) && !fehler;
}

/// Whether writing `payload` would take the place of the file that `file` reads, which a rename into a
/// symlink's place would not.
bool ersetztEingabe(const std::filesystem::path& payload, std::string_view file) {
    std::error_code fehler;
    const std::filesystem::path eingabe = std::filesystem::canonical(file, fehler);
    if (fehler || file == "-") {
        return false;
    }
    const std::filesystem::path ordner = std::filesystem::weakly_canonical(
        payload.parent_path().empty() ? "." : payload.parent_path(), fehler);
    return !fehler && eingabe == ordner / payload.filename();
}

/// The payload and the printout of a filing are made in folders of their own beside their places, and take
/// them together at the end, so that any failure on the way leaves neither. Empty unless --payload is given.
struct Ablage {
    std::optional<Zwischenordner> druck;
    std::optional<Zwischenordner> nutzdaten;
    std::filesystem::path nutzdatenName;

    /// Moves the printout, then the payload, to their places, and answers where the printout is.
    std::vector<std::filesystem::path> lege(const std::vector<std::filesystem::path>& dateien) const {
        std::vector<std::filesystem::path> gelegt;
        hostStep([&] {
            const std::filesystem::path payload = nutzdaten->getZiel() / nutzdatenName;
            // What would keep the payload from its place is seen before the printout takes its own.
            std::error_code ignored;
            const std::filesystem::file_type art = std::filesystem::symlink_status(payload, ignored).type();
            if (art == std::filesystem::file_type::directory) {
                throw HostError(concat("cannot write ", payload.native(), ": it is a folder"));
            }
            // The payload takes the place of what is there: a device or a pipe would be gone, not written to.
            // Where the place cannot be seen, the move says why.
            constexpr std::filesystem::file_type ERSETZBAR[] = {
                std::filesystem::file_type::none, std::filesystem::file_type::not_found,
                std::filesystem::file_type::regular, std::filesystem::file_type::symlink};
            if (std::find(std::begin(ERSETZBAR), std::end(ERSETZBAR), art) == std::end(ERSETZBAR)) {
                throw HostError(concat("cannot write ", payload.native(), ": it is no regular file"));
            }
            try {
                for (const std::filesystem::path& datei : dateien) {
                    if (gleich(druck->getZiel() / datei.filename(), payload)) {
                        throw HostError(concat("cannot write ", payload.native(), ": it is the PDF's path"));
                    }
                    gelegt.push_back(druck->verschiebe(datei.filename()));
                }
                nutzdaten->verschiebe(nutzdatenName);
            } catch (const HostError&) {
                for (const std::filesystem::path& datei : gelegt) {
                    std::filesystem::remove(datei, ignored);
                }
                throw;
            }
        });
        return gelegt;
    }
};

int print(Host& host, Anfrage& anfrage, std::string_view name, const std::filesystem::path& outputDir,
          const Ablage& ablage) {
    print2::Druckauftrag auftrag;
    auftrag.ordner = ablage.druck ? ablage.druck->getPfad() : outputDir;
    const int code = onDeclaration(name, [&] { return host.print(anfrage, auftrag).code; });
    const std::vector<std::filesystem::path> dateien =
        ablage.druck && code == OK ? ablage.lege(auftrag.dateien) : auftrag.dateien;
    for (const std::filesystem::path& datei : dateien) {
        emit(concat(datei.native(), '\n'));
    }
    return code;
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
};

/// Where the PDF cannot be written.
Outcome cannotWritePdf(const Invocation& invocation) {
    const std::filesystem::path ordner = invocation.outputDir.empty() ? "." : invocation.outputDir;
    return {print2::druckfehler::AUSGABE, concat("cannot write the PDF into ", ordner.native()), "", true};
}

Outcome handleDeclaration(Host& host, StreamLogger& logger, const Invocation& invocation) {
    checkFirstPagePrinting(host, invocation);
    // The folders of a filing are made before anything is read, so that a wrong place costs no check.
    Ablage ablage;
    if (!invocation.payload.empty()) {
        if (ersetztEingabe(invocation.payload, invocation.file)) {
            hostStep([&] {
                throw HostError(
                    concat("cannot write ", invocation.payload.native(), ": it is the declaration's path"));
            });
        }
        try {
            ablage.druck.emplace(invocation.outputDir);
        } catch (const HostError&) {
            return cannotWritePdf(invocation);
        }
        hostStep([&] { ablage.nutzdaten.emplace(invocation.payload.parent_path()); });
        ablage.nutzdatenName = invocation.payload.filename();
    }
    const std::string xml = readDeclaration(invocation);
    Anfrage anfrage(xml, invocation.parameter);
    int code = onDeclaration(nameOf(invocation), [&] { return host.read(anfrage, invocation.dialekt).code; });
    if (code == LESEFEHLER) {
        return {code, nameOf(invocation), dialectHint(host, logger, invocation, xml) + documentHint(xml)};
    }
    if (code == OK && !invocation.noProcess) {
        code = process(host, logger, anfrage, invocation);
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
            if (code == OK) {
                code = print(host, anfrage, nameOf(invocation), invocation.outputDir, ablage);
            }
            if (code == print2::druckfehler::DRUCKVORLAGE) {
                return {code, nameOfTemplate(invocation.einstellungen), ""};
            }
            if (code == print2::druckfehler::AUSGABE) {
                return cannotWritePdf(invocation);
            }
            if (code == print2::druckfehler::SCHRIFT) {
                const print2::FontFiles fonts{
                    withDefaults(invocation.einstellungen).find(SCHRIFTORDNER)->second};
                if (const auto missing = fonts.firstMissing()) {
                    return {code, concat("cannot read the font file ", missing->native()), "", true};
                }
            }
        }
    }
    return {code, nameOf(invocation), code == OK || code == BEFUNDE ? "" : documentHint(xml)};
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
