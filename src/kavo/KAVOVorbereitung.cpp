#include "kavo/KAVOVorbereitung.h"

#include "print/PrintLog.h"
#include "print/fixations/ErklVorbereitung.h"

namespace tarvik::kavo {
namespace {

constexpr std::pair<std::string_view, std::string_view> MITWIRKUNG[] = {
    {"6000028", "export.mitwirkung.nachname"}, {"6000029", "export.mitwirkung.vorname"},
    {"6000030", "export.mitwirkung.strasse"},  {"6000031", "export.mitwirkung.ort"},
    {"6000032", "export.mitwirkung.freitext"},
};

}  // namespace

void KAVOVorbereitung::evaluate(print2::FormatState& state, const std::list<std::string>& exportvariablen,
                                const print2::SimplyTypedMap& parameter, print2::SimplyTypedMap& exporte) {
    const print2::printlog::Trace trace("KAVOVorbereitung", "evaluate");
    print2::ErklVorbereitung().evaluate(state, exportvariablen, parameter, exporte);
    for (const auto& [feldId, variable] : MITWIRKUNG) {
        exportDataField(state, feldId, exporte, variable, true, "");
    }
}

}  // namespace tarvik::kavo
