#include "host/CommandLine.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <system_error>

#include <CLI/CLI.hpp>
#include <tarvik/Version.h>

#include "host/Ablage.h"
#include "host/Display.h"
#include "host/Files.h"
#include "host/HostError.h"
#include "platform/print2/PrintEngine.h"
#include "rules/types/date/Kalender.h"
#include "util/NumberText.h"
#include "util/Strings.h"
#include "util/Utf8.h"
#include "util/text/Ascii.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

/// What an option acts on. A command takes the options that act on something that it does, and refuses the
/// others, so that none is taken and does nothing.
enum Wirkung : unsigned {
    /// The reading of the declaration.
    LESEN = 1U,
    /// The check and its verdict: in process, and in write and print unless --no-process leaves it out.
    PRUEFUNG = 2U,
    /// The result document, which process alone shows.
    ERGEBNIS = 4U,
    /// The payload XML: in write, and in print with --payload.
    NUTZDATEN = 8U,
    /// The PDF.
    DRUCK = 16U,
};

template <typename Value>
struct ParameterOption {
    const char* name;
    Value Anfrageparameter::*member;
    const char* help;
    unsigned wirkung;
};

constexpr ParameterOption<bool> FLAGS[] = {
    {"--authenticated", &Anfrageparameter::authentifiziert,
     "The transmission is authenticated, so the signature field must be filled", PRUEFUNG | DRUCK},
    {"--success-details", &Anfrageparameter::erfolgsangaben,
     "Put Telenummer and Ordnungsbegriff into the result's Erfolg", ERGEBNIS},
    {"--preview", &Anfrageparameter::vorschau, "A printout is a draft, and says so", DRUCK},
    {"--first-page-only", &Anfrageparameter::ersteSeiteValidierung,
     "Check the header and every value's format; no plausibility rule runs, so a faulty declaration "
     "may pass. Printing refuses it",
     PRUEFUNG},
    {"--test-case", &Anfrageparameter::testfall, "A printout is marked as a test case", DRUCK},
    {"--allow-test-ids", &Anfrageparameter::testIdNrErlaubt,
     "Accept the identification numbers that are reserved for tests", PRUEFUNG},
};

/// The print template gets the manufacturer's id and the test marker too, whether it prints them or not.
constexpr ParameterOption<std::string> TEXTS[] = {
    {"--vorgang", &Anfrageparameter::vorgang, "The way of sending, such as send-NoSig or send-Auth",
     PRUEFUNG},
    {"--manufacturer-id", &Anfrageparameter::herstellerId, "The id of the sending software's manufacturer",
     PRUEFUNG | DRUCK},
    {"--test-marker", &Anfrageparameter::testmerker, "The marker of a test transmission, such as 700000004",
     PRUEFUNG | DRUCK},
    {"--transmission-time", &Anfrageparameter::uebermittlungszeitpunkt,
     "The time of receipt on a printout, as YYYYMMDDhhmmss", DRUCK},
    {"--hashcode", &Anfrageparameter::hashcode, "The transmission's hash code, for the printout", DRUCK},
    {"--footer", &Anfrageparameter::fusstext, "A text for the foot of the printed pages", DRUCK},
    {"--file-name-part", &Anfrageparameter::dateinamenteil, "Stands in the middle of a printout's file name",
     DRUCK},
    {"--namespace-prefix", &Anfrageparameter::namespacePraefix,
     "The prefix of the elements of the payload XML that is written; print writes one with --payload",
     NUTZDATEN},
};

/// The options of the declaration's commands that are no request parameters.
constexpr std::pair<std::string_view, unsigned> OPTIONS[] = {
    {"--dialect", LESEN},
    {"--no-process", NUTZDATEN | DRUCK},
    {"--output-dir", DRUCK},
    {"--payload", DRUCK},
};

struct Setting {
    std::string_view key;
    unsigned wirkung;
    std::string_view help;
    /// Empty where the help needs to name none.
    std::string_view standard;
};

constexpr Setting SETTINGS[] = {
    {FEHLER_MAX, PRUEFUNG, "the most findings to report", "0: all"},
    {DRUCKVORLAGE, DRUCK, "a print template or the path of its file, in place of the plugin's", ""},
    {FINANZAMTSDATEN, PRUEFUNG | DRUCK, "a tax-office data file, in place of the host's", ""},
    {SCHRIFTORDNER, DRUCK, "the folder of the fonts that a printout embeds", print2::STANDARD_SCHRIFTORDNER},
};

/// What leaves a printout a draft, or its declaration unchecked, so that it is no filing's.
constexpr std::string_view KEIN_ABGABEDRUCK[] = {"--preview", "--no-process", "--first-page-only"};

void checkLatin9(const char* option, std::string_view utf8) {
    if (!util::fromUtf8(utf8)) {
        throw CLI::ValidationError(option, concat("UTF-8 with the characters of ISO-8859-15 is expected; ",
                                                  describeNotLatin9(utf8)));
    }
}

/// CLI11's form of a check: empty for a valid text, or else what is expected.
std::string checkPrefix(const std::string& prefix) {
    const auto mayBegin = [](char c) { return ascii::isLetter(c) || c == '_'; };
    const auto mayFollow = [&](char c) { return mayBegin(c) || ascii::isDigit(c) || c == '-' || c == '.'; };
    const bool name =
        prefix.empty() || (mayBegin(prefix.front()) && std::all_of(prefix.begin(), prefix.end(), mayFollow));
    if (!name) {
        return "an XML name without a colon is expected";
    }
    // Namespaces reserve these prefixes: a document with "xmlns:xmlns" is refused by every reader.
    const bool reserved = util::compareIgnoreCase(std::string_view(prefix).substr(0, 3), "xml") == 0;
    return reserved ? "a prefix that does not begin with xml is expected" : "";
}

std::string checkTime(const std::string& time) {
    constexpr std::size_t DATE_LENGTH = 8;
    const auto below = [&](std::size_t at, int limit) { return util::toInt(time.substr(at, 2)) < limit; };
    // The calendar check takes any four digits for a year, and there is no year 0.
    const bool valid =
        time.empty()
        || (time.size() == DATE_LENGTH + 6 && ascii::allDigits(time) && !time.starts_with("0000")
            && vaduravozu_22_0::istDatumGueltig(time.substr(0, DATE_LENGTH), "yyyyMMdd")
            && below(DATE_LENGTH, 24) && below(DATE_LENGTH + 2, 60) && below(DATE_LENGTH + 4, 60));
    return valid ? "" : "14 digits of a real date and time, YYYYMMDDhhmmss, are expected";
}

/// A request parameter stays UTF-8, since the request converts it; it is checked here all the same, so
/// that the refusal names the option.
CLI::Option* addParameter(CLI::App& command, const char* name, std::string& target, const char* help) {
    return command.add_option_function<std::string>(
        name,
        [name, &target](const std::string& text) {
            checkLatin9(name, text);
            target = text;
        },
        help);
}

template <typename Enum>
CLI::Option* addChoice(CLI::App& command, const char* name, Enum& target,
                       const std::map<std::string, Enum>& choices, const char* help) {
    const auto choose = [&target, choices](const std::string& choice) { target = choices.at(choice); };
    return command.add_option_function<std::string>(name, choose, help)->check(CLI::IsMember(choices));
}

/// The help names the keys that act on a part of `wirkung`; where none does, it leaves the option out.
void addSettings(CLI::App& command, Einstellungen& einstellungen, unsigned wirkung) {
    const auto store = [&einstellungen](const std::vector<std::string>& settings) {
        for (const std::string& setting : settings) {
            const std::size_t equals = setting.find('=');
            if (equals == 0 || equals == std::string::npos) {
                throw CLI::ValidationError("--set", "KEY=VALUE is expected");
            }
            const std::string key = setting.substr(0, equals);
            // As for an option given twice, one value would be lost without a word. The value is checked once
            // the command is known to take the key (see checkSettings), since a check may read a file.
            if (!einstellungen.emplace(key, setting.substr(equals + 1)).second) {
                throw CLI::ValidationError(concat("--set ", key), "the key is given twice; give it once");
            }
        }
    };
    std::string help = "A host setting; may be repeated, once for each key";
    for (const Setting& setting : SETTINGS) {
        if ((setting.wirkung & wirkung) != 0) {
            help += concat('\n', setting.key, ": ", setting.help,
                           setting.standard.empty() ? "" : concat(" (default ", setting.standard, ')'));
        }
    }
    CLI::Option* option = command.add_option_function<std::vector<std::string>>("--set", store, help)
                              ->type_name("KEY=VALUE")
                              ->allow_extra_args(false);
    if (help.find('\n') == std::string::npos) {
        option->group("");
    }
}

/// The options that every command takes.
void addCommonOptions(CLI::App& command, Invocation& invocation, unsigned wirkung) {
    addSettings(command, invocation.einstellungen, wirkung);
    addChoice(command, "--log-level", invocation.logLevel,
              {{"debug", LogLevel::DEBUG},
               {"info", LogLevel::INFO},
               {"error", LogLevel::ERROR},
               {"off", LogLevel::OFF}},
              "How much the plugin logs to standard error (default: error)");
    command
        .add_option("--plugin", invocation.plugin,
                    "The plugin library (default: in ../lib, seen from this program)")
        ->type_name("PATH");
}

std::string checkPayloadPath(const std::string& path) {
    constexpr std::string_view EXPECTED = "the path of a file is expected";
    if (path.empty()) {
        return concat(EXPECTED, ", and an empty one names none");
    }
    if (path == "-") {
        return concat(EXPECTED, ": standard output shows the PDF's");
    }
    const std::optional<std::string> strom = eigenerDeskriptor(path);
    return strom ? concat(EXPECTED, ": ", path, " is ", *strom, " of this program") : "";
}

std::string checkDeclarationPath(const std::string& path) {
    return path.empty()
               ? "the path of a file, or - for standard input, is expected, and an empty one names none"
               : "";
}

/// A field is named by its number alone, which the plugin looks up as it is written.
std::string checkFieldNumber(const std::string& feld) {
    return ascii::allDigits(feld) ? ""
                                  : "the number of a field is expected, in digits alone, such as 6000016";
}

/// What the option `name` of the tables acts on, or nothing for another.
std::optional<unsigned> wirkungOf(std::string_view name) {
    for (const auto& flag : FLAGS) {
        if (flag.name == name) {
            return flag.wirkung;
        }
    }
    for (const auto& text : TEXTS) {
        if (text.name == name) {
            return text.wirkung;
        }
    }
    for (const auto& [option, wirkung] : OPTIONS) {
        if (option == name) {
            return wirkung;
        }
    }
    return std::nullopt;
}

/// An option's long name, which CLI11 would not tell for a hidden one.
std::string nameOf(const CLI::Option& option) {
    return option.get_lnames().empty() ? "" : concat("--", option.get_lnames().front());
}

/// Every command knows every option of the tables, so that one given where it does nothing is refused by its
/// name. The help shows those that may act on a part of `wirkung`.
void addTableOptions(CLI::App& command, Invocation& invocation, unsigned wirkung) {
    std::vector<CLI::Option*> options;
    for (const auto& flag : FLAGS) {
        options.push_back(command.add_flag(flag.name, invocation.parameter.*flag.member, flag.help));
    }
    for (const auto& text : TEXTS) {
        options.push_back(addParameter(command, text.name, invocation.parameter.*text.member, text.help));
    }
    command.get_option("--namespace-prefix")->check(checkPrefix);
    command.get_option("--transmission-time")->check(checkTime);
    options.push_back(addChoice(command, "--dialect", invocation.dialekt,
                                {{"entry", Dialekt::ENTRY}, {"payload", Dialekt::PAYLOAD}},
                                "The XML dialect of FILE (default: entry)"));
    options.push_back(
        command.add_flag("--no-process", invocation.noProcess,
                         "Write or print what was read, unchecked: a printout is then a draft"));
    options.push_back(command
                          .add_option("--output-dir", invocation.outputDir,
                                      "An existing folder for the PDF (default: the current one)")
                          ->type_name("DIR"));
    options.push_back(command
                          .add_option("--payload", invocation.payload,
                                      "Also write the payload XML to PATH, from the same check as the final "
                                      "PDF: both files are written, or neither. Not with --preview, "
                                      "--no-process or --first-page-only")
                          ->type_name("PATH")
                          ->check(checkPayloadPath));
    for (CLI::Option* option : options) {
        if ((*wirkungOf(nameOf(*option)) & wirkung) == 0) {
            option->group("");
        }
    }
}

void addFile(CLI::App& command, Invocation& invocation) {
    command.add_option("FILE", invocation.file, "The declaration, or - for standard input")
        ->required()
        ->check(checkDeclarationPath);
}

struct CommandSpec {
    Command which;
    const char* name;
    const char* help;
    /// What the command does, as the options act on it: those that act on none of it are refused.
    unsigned wirkung;
    /// Those of its own, which follow the common ones.
    void (*addOptions)(CLI::App& command, Invocation& invocation);
};

constexpr CommandSpec COMMANDS[] = {
    {Command::PROCESS, "process", "Check a declaration; the result XML goes to standard output",
     LESEN | PRUEFUNG | ERGEBNIS, addFile},
    {Command::WRITE, "write",
     "Check a declaration and, if it is valid, write its payload XML to standard output",
     LESEN | PRUEFUNG | NUTZDATEN, addFile},
    {Command::PRINT, "print", "Check a declaration and, if it is valid, write a PDF and show its path",
     LESEN | PRUEFUNG | NUTZDATEN | DRUCK, addFile},
    {Command::SELECT_LISTS, "select-lists", "Write the codes of the form's open enumerations as XML", 0,
     [](CLI::App& command, Invocation& invocation) {
         command.add_option("FIELD", invocation.feld, "The number of one field (default: all)")
             ->check(checkFieldNumber);
     }},
    {Command::INFO, "info", "Show the plugin's versions, registrations and processing properties", 0,
     [](CLI::App& /*command*/, Invocation& /*invocation*/) {}},
};

[[noreturn]] void refuseOption(std::string_view reason) {
    throw HostError(
        concat(reason, " (", describeCode(iface::ergebniscode::ALLGEMEINER_FEHLER), "; see --help)"));
}

/// The commands that do a part of `wirkung`, as a sentence names them.
std::string commandsFor(unsigned wirkung) {
    std::vector<std::string_view> names;
    for (const CommandSpec& spec : COMMANDS) {
        if ((spec.wirkung & wirkung) != 0) {
            names.push_back(spec.name);
        }
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += concat(i == 0 ? "" : i + 1 == names.size() ? " and " : ", ", names[i]);
    }
    return text;
}

/// A payload is filed beside the final printout of a whole check, which these options leave out; write is the
/// way to write a payload alone.
void checkFiling(const CLI::App& command, const Invocation& invocation) {
    if (invocation.payload.empty()) {
        return;
    }
    for (const std::string_view name : KEIN_ABGABEDRUCK) {
        if (command.get_option(std::string(name))->count() > 0) {
            refuseOption(concat("--payload does not go with ", name,
                                ": a payload is filed beside the final printout of a declaration that print "
                                "has checked whole; write writes it alone"));
        }
    }
}

/// A folder at the payload's place is refused before anything is read, as the filing would refuse it after
/// the check; "." and a path that ends in a slash name one too. A link there is no folder, but the command
/// refuses one that leads to a folder (pruefeVerweis), so only a folder itself is one here, or the folder
/// that "link/" leads into.
void checkPayloadPlace(const Invocation& invocation) {
    std::error_code ignored;
    if (!invocation.payload.empty()
        && std::filesystem::is_directory(std::filesystem::symlink_status(invocation.payload, ignored))) {
        refuseOption(concat("cannot write ", invocation.payload.native(), ": it is a folder"));
    }
}

/// Each value once the command is known to take its key: a key that belongs to another command is named as
/// such, before its value is read as a file.
void checkSettings(const Invocation& invocation) {
    for (const auto& [key, value] : invocation.einstellungen) {
        if (const std::string reason = checkSetting(key, value); !reason.empty()) {
            refuseOption(concat("--set ", key, ": ", reason));
        }
    }
}

/// Refuses each option, and each key of --set, that acts on nothing that this call does. It reads only what
/// was given, not what the options set, so that it holds where CLI11 has refused a value too: a misplaced
/// option or key is named before anything is checked of its value.
void checkPlacement(const CLI::App& command, const CommandSpec& spec) {
    unsigned wirkung = spec.wirkung;
    if (command.get_option("--no-process")->count() > 0) {
        wirkung &= ~PRUEFUNG;
    }
    if (spec.which == Command::PRINT && command.get_option("--payload")->count() == 0) {
        wirkung &= ~NUTZDATEN;
    }
    const auto check = [&](std::string_view name, unsigned eigene) {
        if ((eigene & wirkung) != 0) {
            return;
        }
        if ((eigene & spec.wirkung) == 0) {
            refuseOption(concat(name, " belongs to ", commandsFor(eigene), ", not to ", spec.name));
        }
        refuseOption(concat(name, (eigene & spec.wirkung & PRUEFUNG) != 0
                                      ? " acts on the check, which --no-process leaves out"
                                      : " acts on the payload, which print writes only with --payload"));
    };
    for (const CLI::Option* option : command.get_options()) {
        const std::string name = nameOf(*option);
        if (const auto eigene = wirkungOf(name); eigene && option->count() > 0) {
            check(name, *eigene);
        }
    }
    for (const std::string& given : command.get_option("--set")->results()) {
        const std::string_view key = std::string_view(given).substr(0, given.find('='));
        for (const Setting& setting : SETTINGS) {
            if (setting.key == key) {
                check(concat("--set ", setting.key), setting.wirkung);
            }
        }
    }
}

/// Whether `option` takes one value, and no more, where it is given: neither a flag, nor a list such as
/// --set, nor FILE.
bool takesOneValue(const CLI::Option& option) {
    return option.nonpositional() && option.get_items_expected_max() == 1;
}

/// An option of one value that is given again would lose a value without a word, as a key of --set given
/// again would: CLI11 is left to take the last, so that this refuses it in the same words.
void checkGivenOnce(const CLI::App& command) {
    for (const CLI::Option* option : command.get_options()) {
        if (takesOneValue(*option) && option->count() > 1) {
            const std::size_t mal = option->count();
            refuseOption(concat(nameOf(*option), ": the option is given ",
                                mal == 2 ? std::string("twice") : concat(mal, " times"), "; give it once"));
        }
    }
}

/// Refuses what this call cannot do as it was given, before anything is read.
void checkCall(const CLI::App& command, const CommandSpec& spec, const Invocation& invocation) {
    checkPlacement(command, spec);
    checkGivenOnce(command);
    checkSettings(invocation);
    checkFiling(command, invocation);
    checkPayloadPlace(invocation);
}

/// Options follow the command, so only the command that the first word names needs its own: the others'
/// would only take time to build.
void addCommands(CLI::App& app, Invocation& invocation, std::string_view firstWord) {
    for (const CommandSpec& spec : COMMANDS) {
        CLI::App& command = *app.add_subcommand(spec.name, spec.help);
        command.callback([&invocation, which = spec.which] { invocation.command = which; });
        if (firstWord == spec.name) {
            addCommonOptions(command, invocation, spec.wirkung);
            spec.addOptions(command, invocation);
            addTableOptions(command, invocation, spec.wirkung);
            for (CLI::Option* option : command.get_options()) {
                if (takesOneValue(*option)) {
                    option->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
                }
            }
        }
    }
}

/// The commands' names, as the program lists them.
std::string commandNames(const CLI::App& app) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands({})) {
        names += concat(names.empty() ? "" : ", ", command->get_name());
    }
    return names;
}

/// Names the commands where the first word is none of them, which CLI11 would only call a missing command.
void checkCommand(const CLI::App& app, int argc, const char* const* argv) {
    if (argc < 2) {
        std::cerr << app.help();
        throw HostError("a command is required (see --help)");
    }
    const std::string_view first = argv[1];
    const std::vector<const CLI::App*> commands = app.get_subcommands({});
    const bool known = std::any_of(commands.begin(), commands.end(),
                                   [&](const CLI::App* command) { return command->get_name() == first; });
    if (!first.starts_with('-') && !known) {
        throw HostError(
            concat("unknown command \"", first, "\"; the commands are ", commandNames(app), " (see --help)"));
    }
    // CLI11 would only miss the command.
    const std::string name(first.substr(0, first.find('=')));
    if (first.starts_with('-') && app.get_option_no_throw(name) == nullptr) {
        CLI::App probe;
        Invocation ignored;
        addCommonOptions(probe, ignored, 0);
        addTableOptions(probe, ignored, 0);
        refuseOption(probe.get_option_no_throw(name) == nullptr
                         ? concat("unknown option ", name)
                         : concat(name, ": options follow the command"));
    }
}

}  // namespace

std::optional<Invocation> parseCommandLine(int argc, const char* const* argv) {
    CLI::App app("Checks, writes and prints income-surplus statements (Kavo 2014). It transmits nothing.",
                 "tarvik-host");
    app.footer("Options follow the command; COMMAND --help lists them.\n"
               "Exit status: 0 for success, 1 for findings, 2 for anything else; 3 where print wrote its\n"
               "files but could not show their names.");
    app.set_version_flag("--version", concat("tarvik-host ", TARVIK_VERSION));
    app.require_subcommand(1);
    Invocation invocation;
    addCommands(app, invocation, argc > 1 ? argv[1] : "");
    checkCommand(app, argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        writeStandardOutput(app.help());
        return std::nullopt;
    } catch (const CLI::CallForVersion&) {
        writeStandardOutput(concat(app.version(), '\n'));
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        for (const CommandSpec& spec : COMMANDS) {
            if (spec.name == std::string_view(argv[1])) {
                checkPlacement(*app.get_subcommand(spec.name), spec);
            }
        }
        refuseOption(error.what());
    }
    for (const CommandSpec& spec : COMMANDS) {
        if (spec.which == invocation.command) {
            checkCall(*app.get_subcommand(spec.name), spec, invocation);
        }
    }
    return invocation;
}

}  // namespace tarvik::host
