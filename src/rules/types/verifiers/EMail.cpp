/*
 * Checks an e-mail address against a simple pattern: a name, '@', and a domain that ends in a dot
 * and 2 to 13 letters. The text is split at the first '@', so a second one lands in the domain and
 * is refused there.
 */
#include "rules/base/Texte.h"
#include "rules/types/verifiers/Verifier.h"
#include "rules/types/verifiers/Zeichenklassen.h"

namespace vaduravozu_22_0 {

namespace {

constexpr std::size_t MIN_LAENGE_ENDUNG = 2;
constexpr std::size_t MAX_LAENGE_ENDUNG = 13;

bool istName(std::string_view text, std::string_view sonderzeichen) {
    return !text.empty() && bestehtAus(text, [&](char c) {
        return istAlphanumerisch(c) || sonderzeichen.find(c) != std::string_view::npos;
    });
}

bool istDomain(std::string_view text) {
    // The last dot splits off the ending: in "a.example.org" only "org" must be pure letters.
    const std::size_t punkt = text.rfind('.');
    if (punkt == std::string_view::npos) {
        return false;
    }
    const std::string_view endung = text.substr(punkt + 1);
    return istName(text.substr(0, punkt), ".-") && endung.size() >= MIN_LAENGE_ENDUNG
           && endung.size() <= MAX_LAENGE_ENDUNG && bestehtAus(endung, ascii::isLetter);
}

}  // namespace

int pruefeEMail(std::string_view wert) {
    const std::size_t at = wert.find('@');
    const bool gueltig = at != std::string_view::npos && istName(wert.substr(0, at), "._%+-")
                         && istDomain(wert.substr(at + 1));
    return gueltig ? ids::KEIN_FEHLER : ids::EMAIL_UNGUELTIG;
}

}  // namespace vaduravozu_22_0
