/*
 * Turns the XML of a print template into the maps, margins and node trees of a Template. The
 * constructor parses the text into elements and passes the root's children, in document order, to
 * readDefinition, which picks a reader by element name. The readers fill the Template as they go,
 * and readSequence is given the same half-filled Template, so it can find there no more than what
 * stands earlier in the document. Bad input ends in Element::fail.
 */
#include "platform/print2/template/Template.h"

#include <cmath>

#include "platform/print2/PrintUtil.h"
#include "platform/print2/template/NodeReader.h"
#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

constexpr float SMALLEST_FONT = 1;
/// More would leave nothing of a page that lies on its side.
constexpr float WIDEST_MARGIN = 200;

// Serves both the template's own variables and the parameters inside a class element; for the
// latter this check rejects children of another name.
void readVariable(const Element& element, SimplyTypedMap& variables) {
    if (element.name != "variable") {
        element.fail("hier steht nur variable");
    }
    // A `wert` attribute that is present wins even when it is empty; the element's text counts
    // only without one.
    const bool inAttribute = element.attributes.contains("wert");
    variables.setStringVariable(element.required("name"),
                                inAttribute ? element.attribute("wert") : element.text);
}

ClassUse readClassUse(const Element& element, std::string_view classAttribute) {
    ClassUse use{std::string(element.required(classAttribute)), {}};
    for (const Element& child : element.children) {
        readVariable(child, use.parameters);
    }
    return use;
}

Style readStyle(const Element& element) {
    if (element.number("groesse") < SMALLEST_FONT) {
        element.fail("groesse fehlt oder ist zu klein");
    }
    // The position found in the list is cast to the enumeration, so the order of the names must
    // match that of Font. The same holds for Alignment in readColumn. std::abs drops a sign, so -3
    // becomes 3, and keeps `zeilen` from being a negative number, whose conversion to std::size_t
    // would be undefined. A fraction is cut: 2.7 lines become 2.
    return {.pen = {.font = static_cast<Font>(element.choice("schrift", {"normal", "fett", "kursiv"})),
                    .size = element.number("groesse"),
                    .colour = element.colour("farbe").value_or(0)},
            .background = element.colour("hintergrund"),
            .lineAbove = element.colour("linieOben"),
            .lineBelow = element.colour("linieUnten"),
            .spaceBefore = std::abs(element.number("davor")),
            .padding = std::abs(element.number("polster")),
            .keepWithNext = element.flag("halten"),
            .maxLines = static_cast<std::size_t>(std::abs(element.number("zeilen")))};
}

Column readColumn(const Element& element) {
    return {.from = element.number("von"),
            .to = element.number("bis"),
            .alignment = static_cast<Alignment>(element.choice("ausrichtung", {"links", "mitte", "rechts"})),
            .shrink = element.flag("einpassen")};
}

Margins readMargins(const Element& element) {
    const auto margin = [&](std::string_view side) {
        const float width = element.number(side);
        if (width < 0 || width > WIDEST_MARGIN) {
            element.fail(concat(side, " ist kein brauchbarer Rand"));
        }
        return width;
    };
    // The order must match the members of Margins. Braces evaluate from left to right, so with
    // several bad sides the first in this order is reported.
    return {margin("links"), margin("rechts"), margin("oben"), margin("unten")};
}

template <typename Entry>
void define(Template::ByName<Entry>& entries, const Element& element, Entry entry) {
    // emplace leaves an existing entry as it is, so a duplicate name is noticed instead of
    // replacing what nodes may already point to. The map must keep its entries in place when it
    // grows, as std::map does.
    if (!entries.emplace(element.required("name"), std::move(entry)).second) {
        element.fail("der Name ist schon vergeben");
    }
}

void readDefinition(const Element& element, Template& result) {
    const std::string& name = element.name;
    if (name == "variable") {
        readVariable(element, result.variables);
    } else if (name == "konfiguration") {
        define(result.configurations, element, readClassUse(element, "renderer"));
    } else if (name == "komponente") {
        define(result.components, element, readClassUse(element, "klassenname"));
    } else if (name == "fixierungsklasse") {
        // This element has no name, and a later one replaces an earlier one, as with `seite` and
        // `inhalt`.
        result.fixation = readClassUse(element, "klassenname");
        const auto names = PrintUtil_splitStringX(element.attribute("exportvariablen"), ",");
        result.exportVariables.assign(names.begin(), names.end());
    } else if (name == "seite") {
        result.margins = readMargins(element);
    } else if (name == "stil") {
        define(result.styles, element, readStyle(element));
    } else if (name == "spalte") {
        define(result.columns, element, readColumn(element));
    } else if (name == "vorlage") {
        // The sequence is read before its name enters the map, so a `vorlage` is not yet there
        // while its own content is read. That matters because the renderer follows included nodes
        // without a limit on depth.
        define(result.vorlagen, element, readSequence(element, result));
    } else if (name == "rand") {
        result.pageMargins.push_back({element.number("oben"), readSequence(element, result)});
    } else if (name == "inhalt") {
        result.content = readSequence(element, result);
    } else {
        element.fail("hier unbekannt");
    }
}

}  // namespace

Template::Template(std::string_view xml) {
    const Element root = readElements(xml);
    if (root.name != "tarvikprint") {
        root.fail("erwartet wird tarvikprint");
    }
    title = root.attribute("titel");
    for (const Element& element : root.children) {
        readDefinition(element, *this);
    }
    // Checked after the loop because `inhalt` may stand anywhere among the children. One without
    // children is treated like a missing one.
    if (content.children.empty()) {
        root.fail("inhalt fehlt");
    }
}

}  // namespace tarvik::print2
