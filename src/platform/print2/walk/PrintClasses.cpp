/*
 * Creates the fixation, attendants and conditions that a template names and gives the attendants
 * and conditions their parameters. The operating mode selects the configuration, and this in turn
 * the components in use.
 */
#include "platform/print2/walk/PrintClasses.h"

#include "platform/print2/PrintUtil.h"

namespace tarvik::print2 {
namespace {

constexpr std::string_view RENDERER = "FormatTemplateRendererIndexed";

// The reference points into the template's map, so the template must outlive its use.
const ClassUse& lookUp(const Template::ByName<ClassUse>& uses, std::string_view kind, std::string_view name) {
    const auto entry = uses.find(name);
    if (entry == uses.end()) {
        throw TemplateError(concat("Die ", kind, " ", name, " fehlt"));
    }
    return entry->second;
}

std::vector<std::string> componentNames(const Template& source, Betriebsmodus mode) {
    const ClassUse& configuration = lookUp(source.configurations, "Konfiguration",
                                           mode == Betriebsmodus::SERVER ? "server" : "swhersteller");
    // The renderer is not created from this name; the check merely rejects templates meant for
    // another one.
    if (configuration.className != RENDERER) {
        throw TemplateError(concat("Der Renderer ", configuration.className, " ist unbekannt"));
    }
    return PrintUtil_splitStringX(
        configuration.parameters.getStringVariable("benutzeKomponenten").value_or(""), ",");
}

}  // namespace

PrintClasses::PrintClasses(const Template& source, const ObjectRegistry& registry, Betriebsmodus mode) {
    if (source.fixation) {
        fixation = registry.create<FormatFixationExternalClass>(source.fixation->className);
    }
    // The order of the names becomes the order in which the renderer calls the attendants. A name
    // listed twice gives two objects.
    for (const std::string& name : componentNames(source, mode)) {
        const ClassUse& use = lookUp(source.components, "Komponente", name);
        IteratorAttendant& attendant =
            *attendants.emplace_back(registry.create<IteratorAttendant>(use.className));
        attendant.setName(name);
        attendant.setTypeCode(use.className);
        attendant.setParameters(use.parameters);
    }
    // Alternatives refer to conditions by position, so none may be skipped, merged or reordered
    // here.
    for (const ClassUse& use : source.conditions) {
        conditions.emplace_back(registry.create<Condition>(use.className))->setParameters(use.parameters);
    }
}

}  // namespace tarvik::print2
