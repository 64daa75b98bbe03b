/*
 * Builds, moves, resets and destroys a request. The constructor copies the declaration and
 * converts the parameter texts through inLatin9, so the getters hand them out as they are stored.
 * The plugin's data point into that copy and may run plugin code, so moving keeps the copy in
 * place and destruction drops the data before the plugin shares.
 */
#include "host/Anfrage.h"

#include <optional>
#include <utility>

#include "host/AsHostError.h"
#include "host/Display.h"
#include "host/HostError.h"
#include "host/Prozesssperre.h"
#include "util/Utf8.h"
#include "util/text/Concat.h"

namespace tarvik::host {
namespace {

// A text member added to Anfrageparameter needs a row here, or it stays unconverted UTF-8.
constexpr std::pair<std::string Anfrageparameter::*, std::string_view> TEXTE[] = {
    {&Anfrageparameter::dateinamenteil, "dateinamenteil"},
    {&Anfrageparameter::uebermittlungszeitpunkt, "uebermittlungszeitpunkt"},
    {&Anfrageparameter::herstellerId, "herstellerId"},
    {&Anfrageparameter::testmerker, "testmerker"},
    {&Anfrageparameter::hashcode, "hashcode"},
    {&Anfrageparameter::vorgang, "vorgang"},
    {&Anfrageparameter::fusstext, "fusstext"},
    {&Anfrageparameter::namespacePraefix, "namespacePraefix"},
};

// Works on its own copy and stops at the first text that cannot be converted: "ä" comes in as the
// bytes C3 A4 and goes out as E4.
Anfrageparameter inLatin9(Anfrageparameter parameter) {
    for (const auto& [text, name] : TEXTE) {
        std::optional<std::string> latin9 = util::fromUtf8(parameter.*text);
        if (!latin9) {
            throw HostError(concat("the request parameter ", name,
                                   " is not UTF-8 with the characters of ISO-8859-15 alone; ",
                                   describeNotLatin9(parameter.*text)));
        }
        parameter.*text = std::move(*latin9);
    }
    return parameter;
}

}  // namespace

Anfrage::Anfrage(std::string_view xml, Anfrageparameter parameter) try
    : eingabe_(std::make_unique<const std::string>(xml)), parameter_(inLatin9(std::move(parameter))) {
} catch (...) {
    rethrowAsHostError();
}

// std::exchange resets the source, since a moved flag would keep its value and a moved string has
// no promised content; a moved unique_ptr is null anyway.
Anfrage::Anfrage(Anfrage&& andere) noexcept
    : eingabe_(std::move(andere.eingabe_)),
      parameter_(std::exchange(andere.parameter_, {})),
      plugins_(std::exchange(andere.plugins_, {})),
      nutzdaten_(std::move(andere.nutzdaten_)),
      bereich_(std::exchange(andere.bereich_, {})),
      dialekt_(std::exchange(andere.dialekt_, Dialekt::ENTRY)),
      ergaenzt_(std::exchange(andere.ergaenzt_, false)),
      geprueft_(std::exchange(andere.geprueft_, false)),
      entwurfVerlangt_(std::exchange(andere.entwurfVerlangt_, false)),
      ergebnis_(std::exchange(andere.ergebnis_, {})),
      ausgabe_(std::exchange(andere.ausgabe_, {})),
      empfaengerId_(std::exchange(andere.empfaengerId_, {})),
      empfaenger_(std::exchange(andere.empfaenger_, {})) {}

// Keeps the declaration, the parameters, the dialect and the plugin shares. Takes no lock itself,
// unlike the destructor.
void Anfrage::leere() {
    nutzdaten_.reset();
    bereich_ = {};
    ergaenzt_ = false;
    geprueft_ = false;
    ergebnis_.clear();
    ausgabe_.clear();
    empfaengerId_.clear();
    empfaenger_.clear();
}

Anfrage::~Anfrage() {
    const auto sperre = sperreProzess();
    // Both steps are done here because the members' own destructors run only after the body, when
    // the lock is already released.
    nutzdaten_.reset();
    // Where this request was the last to hold a plugin, that unloads it, which runs its destructors.
    plugins_.clear();
}

}  // namespace tarvik::host
