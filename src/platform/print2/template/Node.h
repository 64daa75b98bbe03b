#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/print2/FormatTemplate.h"
#include "platform/print2/layout/Row.h"
#include "platform/print2/template/TextPattern.h"

namespace tarvik::print2 {

/// The kinds of element that the walk meets. Each is named with its element.
namespace node {

/// `verwende`, and whatever else is only its children.
struct Sequence {};
/// `vordruck`: its children for each instance and sub-area of the named form that has a value.
struct Form {};
/// `block`: left out if it has fields and none of them has a value.
struct Block {};
/// `mehrfachangabe`: its children for each row in which one of its fields has a value.
struct Rows {};
/// `feld`: its children if the field has a value.
struct Field {
    std::string id;
    std::string sachbereich;
    /// Each attribute, as "vorlage.<attribute>".
    SimplyTypedMap variables;
};
/// `rest`: its children for each value of the named form that no `feld` has printed.
struct Rest {};
/// `zeile`: the cells that its children give, side by side. Left out like a block.
struct Line {
    const Style* style;
    /// It heads the following pages until its block ends.
    bool repeated;
};
/// `zelle`
struct Text {
    TextPattern pattern;
    /// Null for that of the line.
    const Style* style;
};
/// `bedingtevorlage`: the first of its children whose condition holds.
struct Choice {};
/// `alternative`
struct Alternative {
    /// Among the conditions of the Template.
    std::size_t condition;
};
/// `seitenwechsel`
struct PageBreak {
    bool landscape;
};
/// `wasserzeichen`
struct Watermark {
    TextPattern pattern;
    const Style* style;
};

}  // namespace node

struct Node {
    using Kind =
        std::variant<node::Sequence, node::Form, node::Block, node::Rows, node::Field, node::Rest, node::Line,
                     node::Text, node::Choice, node::Alternative, node::PageBreak, node::Watermark>;

    FormatTemplateAbstract part{""};
    Kind kind;
    /// Where the cells go that name no column themselves.
    std::optional<Column> column;
    /// A `vorlage` whose children come before this node's own. May be null.
    const Node* included = nullptr;
    std::vector<Node> children;
    /// The fields in and below this node, sorted.
    std::vector<std::string> fieldIds;
    /// The most nodes on a way down from here.
    std::size_t depth = 1;
};

}  // namespace tarvik::print2
