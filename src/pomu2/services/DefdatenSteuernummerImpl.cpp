#include "pomu2/services/DefdatenSteuernummerImpl.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "util/text/Concat.h"

namespace tarvik::pomu2 {
namespace {

template <typename Antwort>
Antwort verlange(std::optional<Antwort> antwort, std::string_view was, int land) {
    if (!antwort) {
        throw std::runtime_error(concat("Kein ", was, " fuer das Bundesland ", land, " vorhanden"));
    }
    return std::move(*antwort);
}

}  // namespace

void FormatierungImpl::lade(int land, const iface::IDefdaten& defdaten) {
    format_ = verlange(defdaten.getFormatierung(land), "Steuernummernformat", land);
}

void PruefziffernverfahrenDefinitionImpl::lade(int land, int finanzamt, int bezirk,
                                               const iface::IDefdaten& defdaten) {
    verfahren_ =
        verlange(defdaten.getPruefziffernverfahren(land, finanzamt, bezirk), "Pruefziffernverfahren", land);
}

void FinanzamtAdresseImpl::lade(int finanzamt, const iface::IDefdaten& defdaten) {
    daten_ = Finanzamtsdaten();
    defdaten.getFinanzamtsdaten(concat(finanzamt), daten_, 0);
}

const FormatierungImpl& DefdatenSteuernummerImpl::getFormatierung(int land) const {
    formatierung_.lade(land, defdaten_);
    return formatierung_;
}

bool DefdatenSteuernummerImpl::istGueltigeFinanzamtsnummer(int finanzamt) const {
    return defdaten_.istFinanzamtGueltig(finanzamt);
}

const PruefziffernverfahrenDefinitionImpl& DefdatenSteuernummerImpl::getPruefziffernverfahren(
    int land, int finanzamt, int bezirk) const {
    verfahren_.lade(land, finanzamt, bezirk, defdaten_);
    return verfahren_;
}

const FinanzamtAdresseImpl& DefdatenSteuernummerImpl::getFinanzamtAdresse(int finanzamt) const {
    adresse_.lade(finanzamt, defdaten_);
    return adresse_;
}

std::string DefdatenSteuernummerImpl::getTextZuNummer(int land) const {
    return defdaten_.getLandesempfaenger(land);
}

const std::vector<std::string>& DefdatenSteuernummerImpl::getNegativmuster(int land) const {
    negativmuster_ = defdaten_.getNegativmuster(land);
    return negativmuster_;
}

bool DefdatenSteuernummerImpl::istGueltigesLaenderkuerzel(std::string_view laenderkuerzel) const {
    return defdaten_.getZusatzdaten(laenderkuerzel);
}

}  // namespace tarvik::pomu2
