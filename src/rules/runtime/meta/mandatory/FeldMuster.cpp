#include "rules/runtime/meta/mandatory/FeldMuster.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "rules/base/Texte.h"

namespace vaduravozu_22_0 {
namespace {

std::string_view ohneKlammer(std::string_view gruppe) {
    if (!gruppe.ends_with(']')) {
        throw boost::bad_lexical_cast();
    }
    return gruppe.substr(0, gruppe.size() - 1);
}

}  // namespace

FeldMuster parseFeldMuster(std::string_view text) {
    const std::vector<std::string> teile = split(text, '[');
    if (teile.size() < 2) {
        throw boost::bad_lexical_cast();
    }
    FeldMuster muster{teile.front(), {}};
    parseIntListe(ohneKlammer(teile.back()), muster.indizes);
    if (teile.size() > 2) {
        muster.usb = boost::lexical_cast<int>(ohneKlammer(teile[1]));
    }
    return muster;
}

IdentifierImpl konkretisiere(const FeldMuster& muster, std::span<const int> kombination, int usb) {
    std::vector<int> indices = muster.indizes;
    for (std::size_t ebene = 0; ebene < std::min(indices.size(), kombination.size()); ++ebene) {
        if (indices[ebene] == FeldMuster::OFFEN) {
            indices[ebene] = kombination[ebene];
        }
    }
    const bool mitUsb = muster.usb == FeldMuster::OFFEN && usb != BELIEBIG;
    return {muster.name, std::move(indices), mitUsb ? usb : KEIN_USB};
}

IdentifierMenge konkretisiereAlle(const std::vector<FeldMuster>& muster, std::span<const int> kombination,
                                  int usb) {
    IdentifierMenge felder;
    for (const FeldMuster& eines : muster) {
        felder.insert(konkretisiere(eines, kombination, usb));
    }
    return felder;
}

}  // namespace vaduravozu_22_0
