// Times the loaded plugin, without a log, against what the product's own parse alone needs for the same
// document. An operation that answers any code but OK (or BEFUNDE, where findings are meant) ends the
// program with a failure.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <benchmark/benchmark.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

#include "Declarations.h"
#include "host/Host.h"
#include "util/text/Concat.h"
#include "util/xml/Xerces.h"
#include "util/xml/XmlParser.h"

namespace tarvik::bench {
namespace {

using host::Anfrage;
using host::Host;

class TemporaryFolder {
public:
    TemporaryFolder() {
        if (mkdtemp(path_.data()) == nullptr) {
            throw std::runtime_error(concat("cannot create ", path_));
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX";
};

void requireOk(std::string_view operation, int code, int alsoAllowed = iface::ergebniscode::OK) {
    if (code != iface::ergebniscode::OK && code != alsoAllowed) {
        throw std::runtime_error(concat(operation, " answered ", code));
    }
}

void readAndProcess(Host& host, Anfrage& anfrage) {
    requireOk("read", host.read(anfrage).code);
    requireOk("process", host.process(anfrage).code);
}

/// Takes every event and does nothing with it.
class EmptyHandler final : public util::xml::XmlHandler {
public:
    void setLocator(const util::xml::XmlLocator& /*locator*/) override {}
    void startElement(std::u16string_view /*localName*/, util::xml::XmlAttributes /*attributes*/) override {}
    void endElement(std::u16string_view /*localName*/) override {}
    void characters(std::u16string_view /*text*/) override {}
};

/// The floor: the product's parse, with its scanner, features and input source, into an empty handler. Like
/// the product, it keeps its parser from one document to the next.
void parseOnly(benchmark::State& state, Host& /*host*/, const std::string& xml) {
    EmptyHandler handler;
    for ([[maybe_unused]] auto iteration : state) {
        util::xml::parseXml(xml, "input", handler);
    }
}

/// As parseOnly, with a new parser for each document.
void parseNew(benchmark::State& state, Host& /*host*/, const std::string& xml) {
    EmptyHandler handler;
    for ([[maybe_unused]] auto iteration : state) {
        util::xml::XmlReader reader;
        reader.parse(xml, "input", handler);
    }
}

/// Xerces' default SAX2 reader, with its own scanner and namespaces on: not what the product parses with.
void parseDefault(benchmark::State& state, Host& /*host*/, const std::string& xml) {
    util::xml::initializeXerces();
    for ([[maybe_unused]] auto iteration : state) {
        xercesc::DefaultHandler handler;
        const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
        parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
        parser->setFeature(xercesc::XMLUni::fgXercesSchema, false);
        parser->setContentHandler(&handler);
        parser->setErrorHandler(&handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "input");
        source.setCopyBufToStream(false);
        parser->parse(source);
    }
}

void readProcess(benchmark::State& state, Host& host, const std::string& xml) {
    for ([[maybe_unused]] auto iteration : state) {
        Anfrage anfrage(xml);
        readAndProcess(host, anfrage);
    }
}

/// As readProcess, for a declaration whose check reports findings.
void readProcessFaulty(benchmark::State& state, Host& host, const std::string& xml) {
    for ([[maybe_unused]] auto iteration : state) {
        Anfrage anfrage(xml);
        requireOk("read", host.read(anfrage).code);
        requireOk("process", host.process(anfrage).code, iface::ergebniscode::BEFUNDE);
    }
}

void write(benchmark::State& state, Host& host, const std::string& xml) {
    Anfrage anfrage(xml);
    readAndProcess(host, anfrage);
    for ([[maybe_unused]] auto iteration : state) {
        requireOk("write", host.write(anfrage).code);
    }
}

void print(benchmark::State& state, Host& host, const std::string& xml) {
    const TemporaryFolder folder;
    Anfrage anfrage(xml);
    readAndProcess(host, anfrage);
    for ([[maybe_unused]] auto iteration : state) {
        print2::Druckauftrag auftrag;
        auftrag.ordner = folder.path();
        requireOk("print", host.print(anfrage, auftrag).code);
    }
}

using Operation = void (*)(benchmark::State&, Host&, const std::string&);

void add(const std::string& name, Operation operation, Host& host, const std::string& xml) {
    const auto run = [operation, &host, xml](benchmark::State& state) {
        operation(state, host, xml);
        state.counters["per_value"] = {
            static_cast<double>(countValues(xml)),
            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Unit(benchmark::kMicrosecond);
}

void addAll(Host& host) {
    for (const std::string_view name : {"typical", "largest"}) {
        const std::string xml = readExample(name);
        add(concat("parse_only/", name), parseOnly, host, xml);
        add(concat("parse_new/", name), parseNew, host, xml);
        add(concat("parse_default/", name), parseDefault, host, xml);
        add(concat("read_process/", name), readProcess, host, xml);
        add(concat("write/", name), write, host, xml);
        add(concat("print/", name), print, host, xml);
    }
    // The time for each value must not grow with the rows, nor with the findings. The largest declaration
    // has 99 rows.
    const std::string largest = readExample("largest");
    for (const int rows : {10, 30, 60}) {
        add(concat("read_process/rows:", rows), readProcess, host, limitRows(largest, rows));
    }
    for (const int rows : {99, 1000}) {
        add(concat("read_process/faulty_rows:", rows), readProcessFaulty, host, faultyRows(largest, rows));
    }
}

}  // namespace
}  // namespace tarvik::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    try {
        tarvik::host::Host host;
        tarvik::bench::addAll(host);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "tarvik-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
