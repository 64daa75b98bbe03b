/*
 * Turns Elements into the Nodes that the walk follows, and resolves the names of styles, columns
 * and included templates against what the Template already holds. readSequence starts readNode,
 * which calls itself for each child once readAlternative or readKind has chosen the child's kind;
 * summarise then passes depth and field ids upwards. Nodes keep pointers to the Template's styles
 * and included nodes, so those entries must stay in place for as long as the nodes are used.
 */
#include "platform/print2/template/NodeReader.h"

#include <algorithm>
#include <span>

#include "util/text/Concat.h"

namespace tarvik::print2 {
namespace {

/// Null where the element lacks the attribute.
template <typename Entry>
const Entry* lookUp(const Template::ByName<Entry>& entries, const Element& element, std::string_view key) {
    if (!element.attributes.contains(key)) {
        return nullptr;
    }
    const auto entry = entries.find(element.attribute(key));
    if (entry == entries.end()) {
        element.fail(concat(key, " \"", element.attribute(key), "\" ist nicht vorher definiert"));
    }
    return &entry->second;
}

const Style* requiredStyle(const Element& element, const Template& result) {
    // Makes a missing `stil` an error; lookUp alone would answer null for it, and callers rely on
    // a style.
    element.required("stil");
    return lookUp(result.styles, element, "stil");
}

SimplyTypedMap attributesOf(const Element& element, std::string_view prefix) {
    SimplyTypedMap variables;
    for (const auto& [key, value] : element.attributes) {
        // With the prefix "vorlage.", the attribute `id` becomes the variable "vorlage.id";
        // conditions pass an empty prefix and keep the plain names.
        variables.setStringVariable(concat(prefix, key), value);
    }
    return variables;
}

/// With `bis`, the cell spans from its own column to the end of that one.
std::optional<Column> readColumn(const Element& element, const Template& result) {
    const Column* first = lookUp(result.columns, element, "spalte");
    if (first == nullptr) {
        return std::nullopt;
    }
    // A copy, so that widening it for `bis` leaves the Template's own column as it is.
    Column column = *first;
    if (const Column* last = lookUp(result.columns, element, "bis")) {
        column.to = last->to;
    }
    return column;
}

node::Alternative readAlternative(const Element& element, Template& result) {
    if (element.name != "alternative" || element.children.empty()
        || element.children[0].name != "bedingung") {
        element.fail("erwartet wird eine alternative, die mit ihrer bedingung beginnt");
    }
    const Element& condition = element.children[0];
    result.conditions.push_back({std::string(condition.required("auswerten")), attributesOf(condition, "")});
    // An index stays right when later conditions are appended. The condition is added before the
    // children of the alternative are read, so those nested in it get higher numbers.
    return {result.conditions.size() - 1};
}

Node::Kind readKind(const Element& element, const Template& result) {
    const std::string& name = element.name;
    if (name == "feld") {
        return node::Field{std::string(element.required("id")), std::string(element.attribute("sachbereich")),
                           attributesOf(element, "vorlage.")};
    }
    if (name == "zelle") {
        return node::Text{TextPattern(element), lookUp(result.styles, element, "stil")};
    }
    if (name == "zeile") {
        return node::Line{requiredStyle(element, result), element.flag("wiederholen")};
    }
    if (name == "wasserzeichen") {
        return node::Watermark{TextPattern(element), requiredStyle(element, result)};
    }
    if (name == "seitenwechsel") {
        return node::PageBreak{element.choice("format", {"hoch", "quer"}) != 0};
    }
    // The kinds that carry no data of their own, so that the name alone decides.
    const std::pair<std::string_view, Node::Kind> plainKinds[] = {
        {"verwende", node::Sequence{}},   {"vordruck", node::Form{}}, {"block", node::Block{}},
        {"mehrfachangabe", node::Rows{}}, {"rest", node::Rest{}},     {"bedingtevorlage", node::Choice{}},
    };
    for (const auto& [plainName, kind] : plainKinds) {
        if (name == plainName) {
            return kind;
        }
    }
    // Also reached by an `alternative` outside a `bedingtevorlage`, since only readAlternative
    // knows that name.
    element.fail("hier unbekannt");
}

/// Fills in what follows from the nodes below.
void summarise(Node& node) {
    const auto include = [&](const Node& below) {
        // A leaf has depth 1, so a node above leaves of 1 and a branch of 3 gets 4.
        node.depth = std::max(node.depth, below.depth + 1);
        node.fieldIds.insert(node.fieldIds.end(), below.fieldIds.begin(), below.fieldIds.end());
    };
    std::for_each(node.children.begin(), node.children.end(), include);
    if (node.included != nullptr) {
        // Takes depth and field ids as they stand, so the included node must have been summarised
        // before.
        include(*node.included);
    }
    if (const auto* field = std::get_if<node::Field>(&node.kind)) {
        node.fieldIds.push_back(field->id);
    }
    // unique drops only equal neighbours, so the sorting has to come first: b, a, b becomes a, b.
    std::sort(node.fieldIds.begin(), node.fieldIds.end());
    node.fieldIds.erase(std::unique(node.fieldIds.begin(), node.fieldIds.end()), node.fieldIds.end());
}

Node readNode(const Element& element, Node::Kind kind, Template& result) {
    Node node{.part = FormatTemplateAbstract(element.attribute("name")),
              .kind = std::move(kind),
              .column = readColumn(element, result),
              .included = lookUp(result.vorlagen, element, "vorlage")};
    // Asks node.kind because `kind` has been moved from.
    const bool isChoice = std::holds_alternative<node::Choice>(node.kind);
    // An alternative's first child is its `bedingung`, which readAlternative has already read and
    // found to exist, so it is skipped here.
    const std::size_t conditions = std::holds_alternative<node::Alternative>(node.kind) ? 1 : 0;
    for (const Element& child : std::span(element.children).subspan(conditions)) {
        node.children.push_back(
            readNode(child, isChoice ? readAlternative(child, result) : readKind(child, result), result));
    }
    summarise(node);
    // Counts included nodes too, which the limit on the XML's nesting cannot see: a node that
    // includes one of depth 40 has 41, and an ancestor 24 levels above it reaches 65 and fails.
    if (node.depth > MAX_TEMPLATE_DEPTH) {
        element.fail("zu tief verschachtelt");
    }
    return node;
}

}  // namespace

Node readSequence(const Element& element, Template& result) {
    // The element becomes a Sequence whatever its name, so readKind judges only what stands below
    // it.
    return readNode(element, node::Sequence{}, result);
}

}  // namespace tarvik::print2
