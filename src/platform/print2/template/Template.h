#pragma once

#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print2/template/Node.h"

namespace tarvik::print2 {

/// A class that the template names, and what it tells that class.
struct ClassUse {
    std::string className;
    SimplyTypedMap parameters;
};

/// A `rand` element: printed on every page once the pages are counted.
struct PageMargin {
    /// Negative from the lower edge.
    float top;
    Node content;
};

/// A print template; docs/print-template.md describes its XML. Its nodes point into its maps.
struct Template {
    template <typename Entry>
    using ByName = std::map<std::string, Entry, std::less<>>;

    /// Throws TemplateError.
    explicit Template(std::string_view xml);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    std::string title;
    SimplyTypedMap variables;
    ByName<ClassUse> configurations;
    ByName<ClassUse> components;
    std::optional<ClassUse> fixation;
    std::list<std::string> exportVariables;
    std::vector<ClassUse> conditions;

    ByName<Style> styles;
    ByName<Column> columns;
    ByName<Node> vorlagen;
    Margins margins;
    std::vector<PageMargin> pageMargins;
    Node content;
};

}  // namespace tarvik::print2
