/*
 * Builds the form's metadata from the static rule set definition and holds it, the format registry
 * and the first day of the assessment year as single instances created on first use. Constructing
 * the metadata pulls in the other two, while getProperty reads just the definition's header and so
 * works without them.
 */
#include "rules/form77/Meta_tarvik_77_2014.h"

#include <vector>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/form77/tables/Regelwerk.h"
#include "rules/runtime/meta/KopfWerte.h"
#include "util/text/ProcessWide.h"

namespace tarvik_77_2014 {
namespace {

/// Line breaks and the printable characters, among which the no-break space does not count.
std::vector<bool> erzeugeZeichensatz() {
    constexpr std::size_t NO_BREAK_SPACE = 0xA0;
    std::vector<bool> erlaubt(256);
    for (std::size_t byte = 0; byte < erlaubt.size(); ++byte) {
        // Of the control characters only LF and CR pass, so a tab (0x09) is refused, as is
        // everything from 0x7F to 0xA0; 0xA1 to 0xFF pass.
        erlaubt[byte] = byte == '\n' || byte == '\r' || (byte >= ' ' && byte <= '~') || byte > NO_BREAK_SPACE;
    }
    return erlaubt;
}

}  // namespace

Meta_tarvik_77_2014::Meta_tarvik_77_2014()
    : meta_(getRegelwerkDefinition(), getValidatorFeldData(), getVZBeginn()) {
    // This form has no local mandatory-field rules.
    meta_.setLokalePflichtInfos({}, {}, {}, {});
    meta_.getMetaDataValidierung().setZeichensatz(erzeugeZeichensatz());
}

const Meta_tarvik_77_2014& Meta_tarvik_77_2014::getInstance() {
    static const tarvik::util::ProcessWide<Meta_tarvik_77_2014> instance;
    return *instance;
}

boost::any Meta_tarvik_77_2014::getProperty(std::string_view schluessel) {
    return rules::getProperty(getRegelwerkDefinition().kopf, schluessel);
}

const rules::ValidatorFeldData& getValidatorFeldData() {
    static const tarvik::util::ProcessWide<rules::ValidatorFeldData> feldData(rules::erzeugeValidatorFeldData(
        getRegelwerkDefinition().formate, getRegelwerkDefinition().feldTabellen));
    return *feldData;
}

const boost::gregorian::date& getVZBeginn() {
    // For a header year of 2014 this is 1 January 2014.
    static const boost::gregorian::date beginn(getRegelwerkDefinition().kopf.vz, boost::gregorian::Jan, 1);
    return beginn;
}

}  // namespace tarvik_77_2014
