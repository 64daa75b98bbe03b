/*
 * Unpacks the untyped parameter lists of the transfer keys and hands them to the calculations as
 * typed arguments. The two keys that end in sammleFeldZuordnungen check the number of parameters,
 * then that none is empty, and then type and null position by position. The other two describe in
 * their messages what an empty parameter should have held, and find their source by name in the
 * ZuordnungsRegistratur. A failed check throws before any calculation begins.
 */
#include "rules/runtime/transfer/TransferSchluessel.h"

#include <stdexcept>

#include "rules/base/IDefdatenSteuernummer.h"
#include "rules/base/Texte.h"
#include "rules/runtime/transfer/Datenuebernahme.h"
#include "rules/runtime/transfer/Einfuelldaten.h"

namespace vaduravozu_22_0 {
namespace {

// Wording for messages only. The type that is really demanded is the template argument of
// getZeiger.
constexpr std::string_view WERTE_ZEIGER = "std::map<PIIdentifier, std::string>*";
constexpr std::string_view NICHT_NULL =
    "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_latin9;
// This text and the next two complete the sentence that wirfParameterMuss begins.
constexpr std::string_view QUELLFELDER = "die Quellfelder enthalten und darf nicht empty sein.";
constexpr std::string_view ZIELFELDER = "die Zielfelder enthalten und darf nicht empty sein.";
constexpr std::string_view ERGEBNIS = "eine Instanz von IErgebnis enthalten und darf nicht null sein.";

void verlangeAnzahl(bool stimmt, std::string_view soll) {
    if (!stimmt) {
        throw std::runtime_error(
            concat("Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss "_latin9, soll));
    }
}

// `position` counts from 0 and must be below 4, the number of ordinals.
[[noreturn]] void wirfParameterMuss(std::size_t position, std::string_view soll) {
    constexpr std::string_view ORDINALE[] = {"erste", "zweite", "dritte", "vierte"};
    throw std::runtime_error(concat("Der ", ORDINALE[position],
                                    " zusätzlich zum Schlüssel übergebene Parameter muss "_latin9, soll));
}

// A wrong type throws, while a null pointer of the right type is returned for the caller to judge.
// The type must match exactly, because boost::any converts nothing: a `const IDaten*` does not
// pass where T is IDaten.
template <typename T>
T* getZeiger(const MetaParameter& parameter, std::size_t position, std::string_view typ) {
    // Given a pointer, any_cast answers null for a wrong type or an empty parameter instead of
    // throwing.
    T* const* zeiger = boost::any_cast<T*>(&parameter[position]);
    if (zeiger == nullptr) {
        wirfParameterMuss(position, concat("vom Typ ", typ, " sein."));
    }
    return *zeiger;
}

// Refuses only a boost::any without content. A null pointer or a map without entries gets past.
void verlangeInhalt(const MetaParameter& parameter, std::size_t position, std::string_view soll) {
    if (parameter[position].empty()) {
        wirfParameterMuss(position, soll);
    }
}

// A typed null pointer is content to boost::any and gets past this check; getUebernahmeParameter
// refuses it where null is not allowed.
void pruefeUebernahmeParameter(const MetaParameter& parameter, std::size_t anzahl, std::string_view soll) {
    verlangeAnzahl(parameter.size() == anzahl, soll);
    for (const boost::any& wert : parameter) {
        if (wert.empty()) {
            throw std::runtime_error(std::string(NICHT_NULL));
        }
    }
}

template <typename T>
T& getUebernahmeParameter(const MetaParameter& parameter, std::size_t position, std::string_view typ) {
    T* zeiger = getZeiger<T>(parameter, position, typ);
    if (zeiger == nullptr) {
        throw std::runtime_error(std::string(NICHT_NULL));
    }
    return *zeiger;
}

// Here the parameter holds the map itself and not a pointer to it. The entries are copied into the
// map type with which the calculations work.
IdentifierWerteMap getWerte(const boost::any& parameter) {
    const auto* werte = boost::any_cast<PIIdentifierWerteMap>(&parameter);
    if (werte == nullptr) {
        throw std::runtime_error(concat("Die zusätzlich zum Schlüssel übergebenen Parameter müssen "_latin9,
                                        "vom Typ std::map<PIIdentifier, std::string> sein."));
    }
    IdentifierWerteMap kopie;
    kopiereIdentifierMap(*werte, kopie);
    return kopie;
}

}  // namespace

boost::any getEinfuelldatenAusVorjahr(const IMetaDatenartVZApp& meta, const IMetaDataValidierung& validierung,
                                      const MetaParameter& parameter) {
    pruefeUebernahmeParameter(parameter, 4, "4 sein");
    const auto& daten = getUebernahmeParameter<IDaten>(parameter, 0, "IDaten*");
    // Called for its checks alone: the map is not used, but a wrong type or null still throws.
    getUebernahmeParameter<PIIdentifierWerteMap>(parameter, 1, WERTE_ZEIGER);
    // May be null, hence getZeiger. An empty parameter was refused above, so a caller without
    // definitions passes a null pointer of exactly this type.
    const auto* defdaten = getZeiger<const IDefdatenSteuernummer>(parameter, 2, "IDefdatenSteuernummer*");
    // This is the caller's own map, so what is written to it reaches the caller.
    auto& abgewiesen = getUebernahmeParameter<PIIdentifierWerteMap>(parameter, 3, WERTE_ZEIGER);
    return sammleFeldZuordnungen(daten, meta, validierung, abgewiesen, defdaten);
}

// There is no unused map in this list, so the definitions and the rejected values stand one
// position earlier than in getEinfuelldatenAusVorjahr, at 1 and 2.
boost::any getDatenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& meta,
                                            const IMetaDataValidierung& validierung,
                                            const MetaParameter& parameter) {
    pruefeUebernahmeParameter(parameter, 3, "3 sein.");
    const auto& daten = getUebernahmeParameter<IDaten>(parameter, 0, "IDaten*");
    const auto* defdaten = getZeiger<const IDefdatenSteuernummer>(parameter, 1, "IDefdatenSteuernummer");
    auto& abgewiesen = getUebernahmeParameter<PIIdentifierWerteMap>(parameter, 2, WERTE_ZEIGER);
    return sammleFeldZuordnungen(daten, meta, validierung, abgewiesen, defdaten);
}

boost::any getZuordnungBenoetigteZielFelder(std::string_view datenart, const MetaParameter& parameter) {
    verlangeAnzahl(parameter.size() == 2 || parameter.size() == 3, "zwei oder drei sein.");
    verlangeInhalt(parameter, 0, QUELLFELDER);
    verlangeInhalt(parameter, 1, ERGEBNIS);
    const auto* daten = getZeiger<IDaten>(parameter, 0, "IDaten*");
    auto* ergebnis = getZeiger<IErgebnis>(parameter, 1, "IErgebnis*");
    // Leaving the third parameter out and passing a null pointer both mean no logger. An empty
    // boost::any in its place throws, because it does not have the type.
    const auto* logger =
        parameter.size() == 3 ? getZeiger<const ILogger>(parameter, 2, "const ILogger*") : nullptr;
    // verlangeInhalt let null pointers through; they now get the same message as an empty
    // parameter.
    if (daten == nullptr) {
        wirfParameterMuss(0, QUELLFELDER);
    }
    if (ergebnis == nullptr) {
        wirfParameterMuss(1, ERGEBNIS);
    }
    std::optional<IdentifierZeiger> felder =
        ermittleBenoetigteZielFelder(ZuordnungsRegistratur::getInstance().getEintrag(datenart), *daten,
                                     *ergebnis, const_cast<ILogger*>(logger));
    // Without a list the answer is an empty boost::any, which differs from one that holds an empty
    // list.
    return felder ? boost::any(std::move(*felder)) : boost::any();
}

boost::any getZuordnungEinfuelldaten(std::string_view datenart, const MetaParameter& parameter) {
    verlangeAnzahl(parameter.size() == 2, "2 sein");
    verlangeInhalt(parameter, 0, QUELLFELDER);
    verlangeInhalt(parameter, 1, ZIELFELDER);
    const IdentifierWerteMap quellWerte = getWerte(parameter[0]);
    const IdentifierWerteMap zielWerte = getWerte(parameter[1]);
    // The entry is a temporary copy, but its `quelle` refers to the registered source and so
    // remains valid for the calculation.
    return berechneEinfuelldaten(ZuordnungsRegistratur::getInstance().getEintrag(datenart).quelle, quellWerte,
                                 zielWerte);
}

}  // namespace vaduravozu_22_0
