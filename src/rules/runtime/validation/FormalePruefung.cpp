#include "rules/runtime/validation/FormalePruefung.h"

#include <algorithm>

#include "rules/base/MetaAbfragen.h"
#include "rules/base/Texte.h"
#include "rules/base/data/AktuellerIdentifier.h"
#include "rules/base/identifiers/IdentifierKonvertierung.h"
#include "rules/base/meta/IMetaFeld.h"
#include "rules/types/FormalFehler.h"
#include "rules/types/KonvertierungsInformation.h"

namespace vaduravozu_22_0 {
namespace {

/// `wert`, or `puffer` holding it with a line feed in place of each carriage return and line feed.
std::string_view mitZeilenvorschub(std::string_view wert, std::string& puffer) {
    if (wert.find('\r') == std::string_view::npos) {
        return wert;
    }
    puffer = replaceAll(std::string(wert), "\r\n", "\n");
    return puffer;
}

}  // namespace

FormalePruefung::FormalePruefung(ValidierungsKontext& validierung, IErgebnis& ergebnis,
                                 const ValidierungsModus& modus,
                                 const KonvertierungsInformation& konvertierung,
                                 const ValidationLogger& logger)
    : validierung_(validierung),
      meta_(validierung.getMetaDaten()),
      zeichensatz_(zeichentabelle(meta_.getZeichensatz())),
      daten_(*validierung.getDaten()),
      ergebnis_(ergebnis),
      defdaten_(modus.defdaten),
      konvertierung_(konvertierung),
      logger_(logger),
      stumm_(modus.regelart == Regelart::HINWEIS),
      quendTexte_(meta_.istQuellDatenart()) {}

FormalePruefung::Bilanz FormalePruefung::pruefe(const RelevanteFelderJeName* filter) {
    const bool debug = logger_.isDebugEnabled();
    std::string umgeschrieben;
    for (FeldWerteIteratorWrapper eintrag(&logger_.getLogger(), daten_.createIterator()); eintrag.hasNext();
         eintrag.next()) {
        // The checks of a value that passes read only the name, Usb and indices, and most values pass.
        const AktuellerIdentifier feld(eintrag);
        const FeldInfo* info = findeFeld(feld.getName(), eintrag);
        if (info == nullptr || !pruefePosition(feld, *info)
            || (filter != nullptr && !istRelevantesFeld(mitUniqueName(feld, meta_), filter))) {
            continue;
        }
        if (debug) {
            logger_.debug(concat(" Formatpruefung fuer Feld ", daten_.getFeldBezeichner(feld)));
        }
        const std::string_view wert = mitZeilenvorschub(eintrag.getWert(), umgeschrieben);
        if (!pruefeWert(feld, *info, wert)) {
            validierung_.addFormalFehlerhaftesFeld(feld);
        } else if (konvertierung_.istLeer()) {
            speichere(feld, *info, wert, wert);
        } else {
            speichere(feld, *info, wert, info->format->konvertiere(wert, konvertierung_, false, defdaten_));
        }
    }
    uebernehmeWerteMitUsb();
    validierung_.uebernehmeFormalFehlerhafteFelder();
    return bilanz_;
}

/// Null for an unknown field that may be ignored.
const FeldInfo* FormalePruefung::findeFeld(const std::string& name, const FeldWerteIteratorWrapper& eintrag) {
    const IMetaFeld* mitgeliefert = eintrag.getMetaFeld();
    if (mitgeliefert != nullptr && mitgeliefert == letztesMitgeliefert_ && &name == letzterName_) {
        return letztesFeld_;
    }
    letztesMitgeliefert_ = mitgeliefert;
    letzterName_ = &name;
    // The record that came with the data counts only where it is one of ours and names the same field, since
    // the data may have been read for other metadata. Where the data vouch that the name is the record's
    // path, an own record names the field by construction, and the cold path text stays unread.
    const FeldInfo* info = mitgeliefert == nullptr ? nullptr : eintrag.getFeldInfo();
    if (info != nullptr && meta_.istEigenesFeld(*info)
        && (eintrag.getMetaFeldDesPfads() == mitgeliefert || info->pfadName == name)) {
        letztesFeld_ = info;
    } else if (letztesFeld_ == nullptr || letztesFeld_->pfadName != name) {
        letztesFeld_ = meta_.findeFeld(name);
        if (letztesFeld_ == nullptr && !meta_.ignoriereUnbekannteFelder()) {
            werfeFeldNichtDefiniert(name, meta_);
        }
    }
    return letztesFeld_;
}

bool FormalePruefung::pruefePosition(const AktuellerIdentifier& feld, const FeldInfo& info) {
    if (!bestanden(pruefeIndizes(feld.sicht(), info), feld)) {
        return false;
    }
    bilanz_.maxUsb = std::max(bilanz_.maxUsb, info.maxUsb);
    return bestanden(pruefeUsb(feld.getUsb(), info), feld);
}

/// Whether the value is usable.
bool FormalePruefung::pruefeWert(const IIdentifier& feld, const FeldInfo& info, std::string_view wert) {
    if (!bestanden(pruefeZeichen(wert, zeichensatz_), feld)) {
        return false;
    }
    const PruefKontext kontext{wert,      feld,    ergebnis_, stumm_,     konvertierung_,
                               defdaten_, logger_, daten_,    quendTexte_};
    if (info.format->getTyp() != FormatTyp::VORDEFINIERT) {
        return info.format->validiere(kontext, meta_) != Pruefergebnis::FEHLER;
    }
    // Only predefined types have tolerated findings. One that the sink drops must not offset a real error.
    const int vorher = ergebnis_.getAnzahl(Fehlerkategorie::WERT_FEHLER);
    const Pruefergebnis ergebnis = info.format->validiere(kontext, meta_);
    if (ergebnis == Pruefergebnis::TOLERIERT && ergebnis_.getAnzahl(Fehlerkategorie::WERT_FEHLER) > vorher) {
        ++bilanz_.tolerierteFehler;
    }
    return ergebnis != Pruefergebnis::FEHLER;
}

/// Reports the finding, if there is one.
bool FormalePruefung::bestanden(const std::optional<FormalerBefund>& befund, const IIdentifier& feld) const {
    if (befund && !stumm_) {
        melde(*befund, feld);
    }
    return !befund;
}

void FormalePruefung::melde(const FormalerBefund& befund, const IIdentifier& feld) const {
    const std::string bezeichner = daten_.getFeldBezeichner(feld);
    if (befund.protokollieren && logger_.isInfoEnabled()) {
        logger_.info(
            concat("Feld <", bezeichner, "> hat formalen Fehler ", befund.fehlerId, ": ", befund.text));
    }
    meldeFormalFehler(ergebnis_, befund.fehlerId, feld, replaceAll(befund.text, "<fieldName>", bezeichner),
                      stumm_);
}

void FormalePruefung::speichere(const AktuellerIdentifier& feld, const FeldInfo& info, std::string_view wert,
                                std::string_view konvertiert) {
    if (!info.hatUsb()) {
        validierung_.setzeWert(info, KEIN_USB, feld.sicht().indices, wert, konvertiert);
        return;
    }
    const auto [eintrag, neu] = werteMitUsb_.insert_or_assign(
        mitUniqueName(feld, meta_), Texte{std::string(wert), std::string(konvertiert)});
    if (neu) {
        validierung_.getUsbNummerierung().registriere(eintrag->first, konvertiert);
    }
}

void FormalePruefung::uebernehmeWerteMitUsb() {
    for (const auto& [feld, texte] : werteMitUsb_) {
        IdentifierImpl intern = feld;
        intern.setUsb(validierung_.getUsbNummerierung().getInterneUsb(feld));
        validierung_.addWert(intern, texte.geliefert, texte.konvertiert);
        validierung_.registriereIdentifier(intern);
    }
}

}  // namespace vaduravozu_22_0
