/*
 * Checks the message texts that fehlerLookup finds, either by the number of a formal error or by a
 * type key together with an id. Its flag selects one of two wordings, and the tests fix which
 * formal texts differ between them. Unknown numbers and combinations throw with a message that
 * names what was asked for.
 */
#include <gmock/gmock.h>

#include "rules/base/findings/FehlerLookup.h"
#include "rules/base/findings/Meldungsschluessel.h"

namespace vaduravozu_22_0 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FehlerLookup, KnowsTheFormalErrorsAndNoOthers) {
    std::vector<int> umformuliert;
    // Number 0 is known but has an empty text, 1 to 68 must each have one, and 69 is the first to
    // throw.
    for (int id = 0; id <= 68; ++id) {
        EXPECT_EQ(fehlerLookup(false).getFormalFehlertext(id).empty(), id == 0);
        if (fehlerLookup(true).getFormalFehlertext(id) != fehlerLookup(false).getFormalFehlertext(id)) {
            umformuliert.push_back(id);
        }
    }
    // A text changed in just one wording adds its number here; one made equal in both drops out.
    EXPECT_THAT(umformuliert, testing::ElementsAre(7, 8, 10, 15, 16, 20, 21, 22, 23, 24, 25, 31, 32, 35, 36,
                                                   37, 43, 44, 48, 49));
    EXPECT_EQ(fehlerLookup(false).getFormalFehlertext(47),
              "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten."_latin9);
    EXPECT_THAT([] { fehlerLookup(true).getFormalFehlertext(69); },
                ThrowsMessage<std::runtime_error>("Unbekannte fehlerId '69'\n"));
}

TEST(FehlerLookup, FindsPredefinedTypesByKeyAndId) {
    using namespace meldungsschluessel;
    const auto text = [](std::string_view schluessel, int id, bool quend = false) {
        return std::string(fehlerLookup(quend).getVordefiniertFehlertext(schluessel, id));
    };
    // Id 0 yields an empty text even for an unknown key.
    EXPECT_EQ(text("unbekannt", 0), "");
    EXPECT_EQ(text(UNGUELTIGE_BUNDESSTEUERNUMMER, 0, true), "");
    EXPECT_THAT(text(UNGUELTIGE_EMAIL, 12345, true), HasSubstr("E-Mail-Adresse"));
    EXPECT_THAT(text(UNGUELTIGE_IBAN, 603), HasSubstr("formalen Aufbau der IBAN"));
    EXPECT_THAT(text(UNGUELTIGE_BUNDESSTEUERNUMMER, 301), HasSubstr("Sie haben"));
    EXPECT_THAT(text(UNGUELTIGE_BUNDESSTEUERNUMMER, 301, true), HasSubstr("Die angegebene"));
    // Here the id matters: 603 has a text and 605 throws, while the e-mail type above answers even
    // for 12345.
    EXPECT_THAT([&] { text(UNGUELTIGE_IBAN, 605); },
                ThrowsMessage<std::runtime_error>(
                    "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n"));
}

}  // namespace
}  // namespace vaduravozu_22_0
