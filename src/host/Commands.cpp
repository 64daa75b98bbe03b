#include "host/Commands.h"

#include <iostream>

#include "host/Befund.h"
#include "host/Display.h"
#include "host/Files.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

using iface::ergebniscode::BEFUNDE;
using iface::ergebniscode::OK;

void reportBefunde(std::string_view ergebnisXml) {
    std::string lines;
    for (const Befund& befund : leseBefunde(ergebnisXml)) {
        lines += describeBefund(befund);
        lines += '\n';
    }
    std::cerr << lines;
}

int process(Host& host, Anfrage& anfrage) {
    const int code = host.process(anfrage).code;
    if (code == BEFUNDE) {
        reportBefunde(anfrage.getErgebnisXml());
    }
    return code;
}

int write(Host& host, Anfrage& anfrage) {
    const int code = host.write(anfrage).code;
    if (code == OK) {
        writeStandardOutput(anfrage.getAusgabeXml());
    }
    return code;
}

int print(Host& host, Anfrage& anfrage, const std::filesystem::path& outputDir) {
    print2::Druckauftrag auftrag;
    auftrag.ordner = outputDir;
    const int code = host.print(anfrage, auftrag).code;
    for (const std::filesystem::path& datei : auftrag.dateien) {
        writeStandardOutput(concat(datei.native(), '\n'));
    }
    return code;
}

int handleDeclaration(Host& host, const Invocation& invocation) {
    const std::string xml = invocation.file == "-" ? readStandardInput() : readFile(invocation.file);
    Anfrage anfrage(xml, invocation.parameter);
    int code = host.read(anfrage, invocation.dialekt).code;
    if (code == OK && !invocation.noProcess) {
        code = process(host, anfrage);
    }
    if (invocation.command == Command::PROCESS) {
        writeStandardOutput(anfrage.getErgebnisXml());
    } else if (code == OK) {
        code = invocation.command == Command::WRITE ? write(host, anfrage)
                                                    : print(host, anfrage, invocation.outputDir);
    }
    return code;
}

int selectLists(const Host& host, std::string_view feld) {
    std::string xml;
    const int code = host.getSelectList(feld, xml);
    writeStandardOutput(xml);
    return code;
}

int dispatch(Host& host, const Invocation& invocation) {
    switch (invocation.command) {
        case Command::INFO:
            writeStandardOutput(describePlugin(host.getPluginInfo(), host.getProcessingInfo()));
            return OK;
        case Command::SELECT_LISTS: return selectLists(host, invocation.feld);
        default: return handleDeclaration(host, invocation);
    }
}

}  // namespace

ExitStatus runCommand(const Invocation& invocation) {
    StreamLogger logger(std::cerr, invocation.logLevel);
    Host host({invocation.plugin, invocation.einstellungen,
               invocation.logLevel == LogLevel::OFF ? nullptr : &logger});
    const int code = dispatch(host, invocation);
    if (code == OK) {
        return ExitStatus::SUCCESS;
    }
    if (code == BEFUNDE) {
        return ExitStatus::FINDINGS;
    }
    report(describeCode(code));
    return ExitStatus::FAILURE;
}

void report(std::string_view message) {
    std::cerr << concat("tarvik-host: ", message, '\n');
}

}  // namespace tarvik::host
