#include "rules/runtime/meta/mandatory/PflichtAbfragen.h"

#include <stdexcept>

#include "rules/base/identifiers/IdentifierKonvertierung.h"
#include "rules/runtime/meta/MetaDatenartVZApp.h"
#include "rules/runtime/meta/mandatory/Pflichtfelder.h"

namespace vaduravozu_22_0 {
namespace {

/// The caller names its fields by keys.
struct NachSchluesseln {
    static IdentifierMenge lies(const boost::any& parameter, const MetaDatenartVZApp& /*meta*/) {
        return toIdentifierMenge(boost::any_cast<const std::set<FeldSchluessel>&>(parameter));
    }
    static boost::any schreibe(const IdentifierMenge& felder, const MetaDatenartVZApp& meta) {
        return toFeldSchluesselMenge(felder, meta.getMetaDataValidierung());
    }
};

/// The caller names its fields by identifiers.
struct NachIdentifiern {
    static IdentifierMenge lies(const boost::any& parameter, const MetaDatenartVZApp& meta) {
        const auto& felder = boost::any_cast<const IdentifierZeiger&>(parameter);
        if (felder.contains(nullptr)) {
            throw std::invalid_argument("Ein Identifier fehlt.");
        }
        return toUniqueIdentifierMenge(felder, meta.getMetaDataValidierung());
    }
    static boost::any schreibe(const IdentifierMenge& felder, const MetaDatenartVZApp& meta) {
        PflichtIdentifier antwort;
        for (const IdentifierImpl& feld : toPfadIdentifierMenge(felder, meta.getMetaDataValidierung())) {
            antwort.push_back(std::make_shared<IdentifierImpl>(feld));
        }
        return antwort;
    }
};

template <typename Form>
boost::any fragePflichtfelder(const MetaDatenartVZApp& meta, const MetaParameter& parameter) {
    const IdentifierMenge felder = Form::lies(parameter.at(0), meta);
    return hatEinheitlicheUsb(felder) ? Form::schreibe(berechnePflichtfelder(felder, meta), meta)
                                      : boost::any();
}

void pruefeZweiParameter(const MetaParameter& parameter) {
    if (parameter.size() != 2) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein");
    }
}

template <typename Form>
boost::any fragePflichtmenge(const MetaDatenartVZApp& meta, const MetaParameter& parameter) {
    pruefeZweiParameter(parameter);
    const std::optional<bool> erfuellt =
        pruefePflichtmenge(Form::lies(parameter[0], meta), Form::lies(parameter[1], meta), meta);
    return erfuellt ? boost::any(*erfuellt) : boost::any();
}

template <PflichtAbfrage Abfrage>
boost::any leerBeiFehler(const MetaDatenartVZApp& meta, const MetaParameter& parameter) {
    try {
        return Abfrage(meta, parameter);
    } catch (const std::exception&) {
        return {};
    }
}

boost::any fragePflichtmengenPruefung(const MetaDatenartVZApp& meta, const MetaParameter& parameter) {
    pruefeZweiParameter(parameter);
    try {
        return fragePflichtmenge<NachIdentifiern>(meta, parameter);
    } catch (const std::exception&) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen muss 2 sein");
    }
}

constexpr std::pair<std::string_view, PflichtAbfrage> ABFRAGEN[] = {
    {KEY_Pflichtfeld, leerBeiFehler<fragePflichtfelder<NachSchluesseln>>},
    {KEY_PflichtFelder, leerBeiFehler<fragePflichtfelder<NachIdentifiern>>},
    {KEY_Pflichtmenge, leerBeiFehler<fragePflichtmenge<NachSchluesseln>>},
    {KEY_PflichtmengenPruefung, fragePflichtmengenPruefung},
};

}  // namespace

PflichtAbfrage findePflichtAbfrage(std::string_view schluessel) {
    for (const auto& [name, abfrage] : ABFRAGEN) {
        if (name == schluessel) {
            return abfrage;
        }
    }
    return nullptr;
}

}  // namespace vaduravozu_22_0
