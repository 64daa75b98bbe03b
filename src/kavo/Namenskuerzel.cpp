#include "kavo/Namenskuerzel.h"

#include <algorithm>
#include <iterator>

#include "util/Strings.h"
#include "util/text/Ascii.h"
#include "util/text/Latin9.h"

namespace tarvik::kavo {
namespace {

/// Struck out in this order, also from the middle of a word.
// clang-format off
constexpr std::string_view FIRMENWOERTER[] = {
    "& PARTNER", "& SÖHNE"_latin9, "AG", "AKTIENGESELLSCHAFT", "ARBEITSGEMEINSCHAFT",
    "ARCHITEKTENGEMEINSCHAFT", "ARGE", "AUTOHAUS", "BGB-GESELLSCHAFT", "DRES.", "DR.", "ERBENGEMEINSCHAFT",
    "FIRMA", "FONDS", "FOND", "GBR", "GDBR", "GEBR.", "GEBRÜDER"_latin9, "GEMEINDE", "GEMEINSCHAFT",
    "GMBH & CO KG", "GMBH", "HAUSGEMEINSCHAFT", "HAUSVERWALTUNG", "IMMOBILIENFOND",
    "IMMOBILIENGESELLSCHAFT", "KANZLEI", "KG", "KLINIKUM", "LABORGEMEINSCHAFT", "MARKT",
    "MIETPOOLGESELLSCHAFT", "MODERNISIERUNG", "NORDDEUTSCHE", "OBJEKTGESELLSCHAFT", "RADIO",
    "SANIERUNGSOBJEKT", "SANIERUNG", "SOZIETÄT"_latin9, "STADT", "STEUERBERATER",
    "STEUERBERATUNGSGESELLSCHAFT", "STUDIO", "SÜDDEUTSCHE"_latin9, "SÜDMILCH"_latin9, "TERRAPLAN", "TERRA",
    "THESAURUS", "UNIVERSAL", "UNIVERSA", "UNI", "VEREIN DER", "VEREIN FÜR"_latin9, "VERLAG",
    "VERMIETUNGSPOOL", "VERMÖGENSVERWALTUNG"_latin9, "VERWALTUNGSGESELLSCHAFT", "WOHNBAU",
    "WOHNUNGSEIGENTÜMERGEMEINSCHAFT"_latin9, "WOHNUNGSEIGENTÜMER-GEMEINSCHAFT"_latin9, "ZWECKBAU",
    "ZWECKVERBAND",
};
// clang-format on

bool istVokal(char zeichen) {
    return std::string_view("AEIOU").find(zeichen) != std::string_view::npos;
}

bool istKonsonant(char zeichen) {
    return ascii::isUpper(zeichen) && !istVokal(zeichen);
}

std::string kernDesNamens(std::string_view text) {
    std::string kern = util::toUpper(text);
    for (const std::string_view wort : FIRMENWOERTER) {
        kern = util::replaceAll(kern, wort, " ");
    }
    std::erase_if(kern, [](char zeichen) { return zeichen == ' ' || zeichen == '-' || zeichen == '.'; });
    return util::replaceAll(kern, "SCH", "Y");
}

}  // namespace

std::string ermittleNamenskuerzel(std::string_view text, std::size_t breite) {
    const std::string kern = kernDesNamens(text);
    std::string kuerzel;
    std::copy_if(kern.begin(), kern.end(), std::back_inserter(kuerzel), istKonsonant);
    std::copy_if(kern.rbegin(), kern.rend(), std::back_inserter(kuerzel), istVokal);
    kuerzel.resize(breite, 'X');
    return kuerzel;
}

}  // namespace tarvik::kavo
