#include "rules/runtime/evaluation/data/IndexStatistik.h"

#include <algorithm>
#include <span>

namespace vaduravozu_22_0 {

void IndexStatistik::add(const FeldInfo& feld, const Kombination& kombination) {
    // Only this asks for the positions, so that one that the combination lacks throws.
    static_cast<void>(kombination[1]);
    // The combination has at least two positions now, so none of them needs a check.
    const std::span<const int> werte(kombination.begin(), kombination.end());
    addInstanz(feld, werte[0], werte[1]);
    maxUsb_ = std::max(maxUsb_, werte[0]);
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

void IndexStatistik::addInstanz(const FeldInfo& feld, int usb, int lfdNr) {
    const bool wieZuletzt = zuletzt_.feld != nullptr && zuletzt_.usb == usb && zuletzt_.lfdNr == lfdNr
                            && (zuletzt_.feld == &feld || zuletzt_.feld->vordruckName == feld.vordruckName);
    if (!wieZuletzt) {
        vordruckInstanzen_[feld.vordruckName][usb].insert(lfdNr);
    }
    zuletzt_ = {&feld, usb, lfdNr};
}

const InstanzenJeUsb* IndexStatistik::getInstanzen(std::string_view vordruck) const {
    const auto eintrag = vordruckInstanzen_.find(vordruck);
    return eintrag == vordruckInstanzen_.end() ? nullptr : &eintrag->second;
}

}  // namespace vaduravozu_22_0
