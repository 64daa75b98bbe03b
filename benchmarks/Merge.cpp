// Times the merge of a result buffer of 1 MB whose open elements bind many prefixes: it must stay within
// the second that the reference promises for any buffer of that size.

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "pomu2/xml/ErgebnisXml.h"
#include "pomu2/xml/Namensraeume.h"
#include "util/text/Concat.h"

namespace tarvik::bench {
namespace {

constexpr std::size_t GROESSE = 1'000'000;

std::string deklarationen(int anzahl) {
    std::string text;
    for (int i = 0; i < anzahl; ++i) {
        text += concat(" xmlns:p", i, "=\"urn:p", i, '"');
    }
    return text;
}

/// `kind` again and again within `anfang` and `ende`, up to the size of the buffer.
std::string puffer(const std::string& anfang, std::string_view kind, const std::string& ende) {
    std::string text = anfang;
    while (text.size() + kind.size() + ende.size() <= GROESSE) {
        text += kind;
    }
    return text + ende;
}

std::string wurzel(std::string_view attribute) {
    return concat("<TarvikBearbeiteVorgang xmlns=\"", pomu2::ERGEBNIS_NAMESPACE, '"', attribute, '>');
}

/// Four nested elements that bind 8,000 prefixes each, and in them elements without a prefix.
std::string geschachtelt() {
    std::string anfang = wurzel("");
    for (int i = 0; i < 4; ++i) {
        anfang += concat("<a", deklarationen(8'000), '>');
    }
    return puffer(anfang, "<b/>", "</a></a></a></a></TarvikBearbeiteVorgang>");
}

/// A root that binds 9,999 prefixes, and children that use the last of them.
std::string letzterPraefix() {
    return puffer(wurzel(deklarationen(9'999)), "<p9998:c/>", "</TarvikBearbeiteVorgang>");
}

void merge(benchmark::State& state, const std::string& bisher) {
    const pomu2::ErgebnisInhalt inhalt{.erfolg = {{{"Telenummer", "1"}}}};
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(pomu2::schreibeErgebnisXml(bisher, inhalt));
    }
}

}  // namespace
}  // namespace tarvik::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return EXIT_FAILURE;
    }
    using tarvik::bench::merge;
    benchmark::RegisterBenchmark("merge/nested_declarations", merge, tarvik::bench::geschachtelt())
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("merge/last_of_many_prefixes", merge, tarvik::bench::letzterPraefix())
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
}
