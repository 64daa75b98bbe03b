#include <gmock/gmock.h>

#include "rules/types/FormatDefinitionVordefiniert.h"
#include "support/FakeDefdatenSteuernummer.h"
#include "support/FormatPruefstand.h"

namespace vaduravozu_22_0 {
namespace {

struct VordefiniertFormat : FormatPruefstand {
    VordefiniertFormat() { defdaten = &bayern; }

    static FormatDefinitionVordefiniert typ(std::string_view name) {
        return FormatDefinitionVordefiniert({.minLaenge = 8, .maxLaenge = 10, .typName = name});
    }

    FakeDefdatenSteuernummer bayern;
};

TEST_F(VordefiniertFormat, ReportsUnderTheKeyOfItsType) {
    const struct {
        std::string_view name;
        std::string_view id;
        bool auchInQuelldaten = true;
    } typen[] = {
        {"Steuernummer", "ungueltigeSteuernummer", false},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer", false},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer", false},
        {"Laenderkuerzel", "ungueltigesLänderkürzel"_latin9, false},
        {"IDNr", "ungueltigeIDNummer"},
        {"UStIdNr", "ungueltigeUStIDNr"},
        {"EMail", "ungueltigeEmail"},
        {"IBAN", "ungueltigeIBAN"},
        {"BIC", "ungueltigeBIC"},
        {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
        {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
        {"Verfahrenskennung", "ungueltigeVerfahrenskennung"},
        {"Registrierungsnummer", "ungueltigeRegistrierungsnummer"},
    };
    for (const auto& fall : typen) {
        quendTexte = false;
        EXPECT_EQ(pruefe(typ(fall.name), "?").id, fall.id);
        quendTexte = true;
        EXPECT_EQ(pruefe(typ(fall.name), "?").id, fall.auchInQuelldaten ? fall.id : "");
    }
    EXPECT_THROW(pruefe(typ("Bic"), "?"), std::runtime_error);
}

TEST_F(VordefiniertFormat, ToleratesAValidTestIdentificationNumber) {
    erwarte(typ("IDNr"),
            {{"86095742719", ""}, {"02476291358", "testIDNummer"}, {"02476291359", "ungueltigeIDNummer"}});
    EXPECT_EQ(pruefe(typ("IDNr"), "02476291358").ergebnis, Pruefergebnis::TOLERIERT);
}

TEST_F(VordefiniertFormat, ChecksTheLengthOfEMailAddressesOnly) {
    erwarte(typ("EMail"), {{"abc@de.de", ""}, {"a@bc.de", "stringZuKurz"}, {"abcde@de.de", "stringZuLang"}});
    erwarte(typ("Steuernummer"), {{"9181081508155", ""}});
}

TEST_F(VordefiniertFormat, VerifiesADisplayedTaxNumberInItsStoredForm) {
    erwarte(typ("Steuernummer"), {{"181/815/08155@91", "ungueltigeSteuernummer"}});
    erwarteKonvertierung(typ("Steuernummer"), {{"9181081508155", "9181081508155"}});

    darstellung = darstellungAus({{"KonvertiereSteuernummer", "j"}});
    erwarte(typ("Steuernummer"), {{"181/815/08155@91", ""},
                                  {"181/815/08156@91", "ungueltigeSteuernummer"},
                                  {"181/815@91", "ungueltigeSteuernummer"},
                                  {"181/815/08155", "ungueltigeSteuernummer"}});
    erwarteKonvertierung(typ("Steuernummer"), {{"9181081508155", "181/815/08155@91"}, {"", ""}});
}

}  // namespace
}  // namespace vaduravozu_22_0
