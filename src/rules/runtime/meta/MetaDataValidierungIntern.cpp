/*
 * Sets up the validation view by copying the plain header values and the list of index field
 * names, while keeping references to the store, structure, field data and key date.
 */
#include "rules/runtime/meta/MetaDataValidierungIntern.h"

namespace vaduravozu_22_0 {

MetaDataValidierungIntern::MetaDataValidierungIntern(
    const IMetaEntity& kopfWerte, const MetaDatenartDefinition& kopf, const MetaStruktur& struktur,
    const ValidatorFeldData& feldData, const boost::gregorian::date& stichtag, const MetaOptionen& optionen)
    : kopfWerte_(kopfWerte),
      struktur_(struktur),
      feldData_(feldData),
      stichtag_(stichtag),
      optionen_(optionen),
      vz_(kopf.vz),
      vzBasiert_(kopf.vzBasiert),
      vzZahl_(kopf.vzZahl),
      dezimaltrenner_(kopf.dezimaltrenner) {
    // The pointer form of any_cast yields null for an empty value or another type instead of
    // throwing, and the list then stays empty. The key itself must belong to the store's key set.
    if (const auto* namen = boost::any_cast<TextListe>(&kopfWerte.getWert(KEY_UsbIndexFelderNamen))) {
        usbIndexFelderNamen_ = *namen;
    }
}

}  // namespace vaduravozu_22_0
