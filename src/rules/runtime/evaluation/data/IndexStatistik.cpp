#include "rules/runtime/evaluation/data/IndexStatistik.h"

#include <algorithm>
#include <span>

namespace vaduravozu_22_0 {

void IndexStatistik::add(const FeldInfo& feld, const Kombination& kombination) {
    const Instanz instanz{kombination[0], kombination[1]};
    addInstanz(feld, instanz);
    maxUsb_ = std::max(maxUsb_, instanz.usb);
    // The combination has at least two positions now, so its last one and those between need no checks.
    const std::span<const int> werte(kombination.begin(), kombination.end());
    maxZeile_ = std::max(maxZeile_, werte.back());
    for (std::size_t ebene = 0; ebene + 2 < werte.size(); ++ebene) {
        if (ebene == maxIndizes_.size()) {
            maxIndizes_.append(1);
        }
        int& maximum = maxIndizes_[ebene];
        maximum = std::max(maximum, werte[ebene + 1]);
    }
    usbVorhanden_ = usbVorhanden_ || feld.hatUsb();
}

void IndexStatistik::addInstanz(const FeldInfo& feld, const Instanz& instanz) {
    const auto nummer = static_cast<std::size_t>(feld.nummer);
    std::optional<Instanz>* zuletzt = nummer < zuletztJeFeld_.size() ? &zuletztJeFeld_[nummer] : nullptr;
    if (zuletzt != nullptr && *zuletzt == instanz) {
        return;
    }
    vordruckInstanzen_[feld.vordruckName][instanz.usb].insert(instanz.lfdNr);
    if (zuletzt != nullptr) {
        *zuletzt = instanz;
    }
}

const InstanzenJeUsb* IndexStatistik::getInstanzen(std::string_view vordruck) const {
    const auto eintrag = vordruckInstanzen_.find(vordruck);
    return eintrag == vordruckInstanzen_.end() ? nullptr : &eintrag->second;
}

}  // namespace vaduravozu_22_0
