// One value through every format of the form, the kinds of format that the form lacks, and every verifier.

#include <array>
#include <vector>

#include "Fuzzer.h"
#include "rules/base/data/DatenImpl.h"
#include "rules/base/findings/ErgebnisFacade.h"
#include "rules/base/logging/ValidationLogger.h"
#include "rules/form77/Meta_tarvik_77_2014.h"
#include "rules/types/KonvertierungsInformation.h"
#include "rules/types/ValidatorFeldData.h"
#include "rules/types/verifiers/IFeldtypVordefiniert.h"
#include "support/FakeDefdatenSteuernummer.h"
#include "support/RecordingLogger.h"

namespace tarvik::fuzz {
namespace {

using namespace vaduravozu_22_0;

// Runs one fuzz input, taken as text, through a fixed set of formats and verifiers, to see whether
// an accepted value converts and a refused one leaves exactly one finding. The set is gathered
// once, when the Pruefstand is built: first the formats that the form's fields use, then those
// made from the constant records below. For each input, run() validates and converts with each
// format under two conversion settings, then calls the verifiers directly. A failed require() or
// an exception that convert() doesn't catch leaves run().
constexpr FormatParameterVordefiniert typ(std::string_view name) {
    return {.typName = name};
}

// Used twice: weitereRecords() turns each entry into a format, and run() looks up a verifier by
// its typName. A name added here is thus tried both ways.
constexpr std::array VORDEFINIERTE = {typ("Steuernummer"),
                                      typ("Bundessteuernummer"),
                                      typ("Bundesfinanzamtsnummer"),
                                      typ("Laenderkuerzel"),
                                      typ("IDNr"),
                                      typ("EMail"),
                                      typ("UStIdNr"),
                                      typ("deutscheUStIdNr"),
                                      typ("IBAN"),
                                      typ("BIC"),
                                      typ("DATUM_MMJJ"),
                                      typ("DATUM_TTMMJJ"),
                                      typ("Verfahrenskennung"),
                                      typ("Registrierungsnummer")};
constexpr FormatParameterZahl BEGRENZTE_ZAHL{.vorzeichen = true,
                                             .fuehrendeNullen = true,
                                             .nachkommastellen = 0,
                                             .maxNachkommastellen = 3,
                                             .minWert = "-0.50",
                                             .maxWert = "1000"};
constexpr FormatParameterDatum TEILBEKANNT{"dd.MM.yyyy", true, TeilBekanntArt::JAHR_OPTIONAL};
constexpr FormatParameterDatumBereich ZEITRAUM{"dd.MM.yyyy", true, "-"};
constexpr FormatParameterDatumBereich TAGE{"dd.MM.", false, "/"};

// Hands out addresses, not copies, so the records must have static storage, as the constants above
// do.
std::vector<FormatTabellenEintrag> weitereRecords() {
    std::vector<FormatTabellenEintrag> records{&BEGRENZTE_ZAHL, &TEILBEKANNT, &ZEITRAUM, &TAGE};
    // By reference, since the address of a loop copy would dangle after its pass.
    for (const FormatParameterVordefiniert& record : VORDEFINIERTE) {
        records.emplace_back(&record);
    }
    return records;
}

// The only difference between dargestellt_ and gespeichert_, which otherwise get the same
// arguments.
DarstellungsInformation fremdeDarstellung() {
    namespace key = darstellungsschluessel;
    DarstellungsInformation darstellung;
    darstellung.setWert(key::DEZIMAL_TRENNER, "", ".");
    darstellung.setWert(key::DATUM_REIHENFOLGE, "", "JMT");
    darstellung.setWert(key::DATUM_TRENNER, "", "-");
    darstellung.setWert(key::DATUM_BEREICH_TRENNER, "", "/");
    darstellung.setWert(key::DATUM_NULLEN_OPTIONAL, "", "j");
    return darstellung;
}

class Pruefstand {
public:
    Pruefstand() {
        for (const FeldInfo& feld : meta_.getFelder()) {
            add(meta_.getFormatDefinitionen().find(feld.uniqueName)->second);
        }
        // This second list holds the same addresses as the one that weitere_ was built from, so
        // its entries name the same records.
        for (const FormatTabellenEintrag& record : weitereRecords()) {
            add(weitere_.findeFormatDefinition(record));
        }
    }

    // No konvertiere() call stands under a catch: a value that a format has accepted must convert
    // without an exception.
    void run(std::string_view wert) {
        for (const IFormatDefinition* format : formate_) {
            if (isValid(*format, wert, gespeichert_)) {
                format->konvertiere(wert, dargestellt_, true, &defdaten_);
            }
            if (isValid(*format, wert, dargestellt_)) {
                format->konvertiere(wert, dargestellt_, false, &defdaten_);
            }
        }
        for (const FormatParameterVordefiniert& record : VORDEFINIERTE) {
            const IFeldtypVordefiniert& verifier =
                FeldtypVordefiniertFactory::getFeldtypVerifier(record.typName);
            // The result is dropped on purpose of the calls below: both conversions run whatever
            // it is, and so meet refused values too.
            verifier.verify(wert, nullptr);
            convert([&] { verifier.convert(wert, &defdaten_); });
            convert([&] { verifier.convertBack(wert, &defdaten_); });
        }
    }

private:
    void add(const IFormatDefinition* format) {
        // Compares addresses, so a definition shared by several fields is run once per input,
        // while equal definitions at two addresses both stay.
        if (std::find(formate_.begin(), formate_.end(), format) == formate_.end()) {
            formate_.push_back(format);
        }
    }

    /// A tax number without its state, or with an unknown one, is refused by an exception.
    static void convert(const auto& conversion) {
        // Catches std::runtime_error and what derives from it. A std::out_of_range, being a
        // std::logic_error, still gets through.
        try {
            conversion();
        } catch (const std::runtime_error&) {
        }
    }

    bool isValid(const IFormatDefinition& format, std::string_view wert,
                 const KonvertierungsInformation& info) {
        ErgebnisFacade funde;
        RecordingLogger logger;
        const bool korrekt =
            format.validiere(
                {wert, feld_, funde, false, info, &defdaten_, ValidationLogger(logger), daten_, false}, meta_)
            == Pruefergebnis::KORREKT;
        // The facade is new for each call, so the count is this format's alone: 0 when accepted, 1
        // when refused.
        require(funde.getEintraege().size() == (korrekt ? 0 : 1), "a refused value has one finding", wert);
        return korrekt;
    }

    // Must stay declared before gespeichert_ and dargestellt_, whose initialisers read it, as
    // members are initialised in order of declaration.
    const IMetaDataValidierung& meta_ =
        tarvik_77_2014::Meta_tarvik_77_2014::getInstance().getMetaDataValidierung();
    const ValidatorFeldData weitere_{weitereRecords(), {}};
    const KonvertierungsInformation gespeichert_{',', {}, meta_.getVZFuerDatumsErgaenzung()};
    const KonvertierungsInformation dargestellt_{',', fremdeDarstellung(), meta_.getVZFuerDatumsErgaenzung()};
    // Each format is checked under this one identifier, not under the field it came from.
    const IdentifierImpl feld_{"6000016", 1, 1, KEIN_USB};
    const DatenImpl daten_;
    const FakeDefdatenSteuernummer defdaten_{};
    std::vector<const IFormatDefinition*> formate_;
};

}  // namespace
}  // namespace tarvik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built at the first input and kept for the rest, so the formats are gathered only once; run()
    // leaves the list as it is.
    static tarvik::fuzz::Pruefstand pruefstand;
    pruefstand.run(tarvik::fuzz::asText(data, size));
    return 0;
}
