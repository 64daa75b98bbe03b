#pragma once

#include <optional>

#include "platform/print2/layout/PageFlow.h"
#include "platform/print2/walk/PrintClasses.h"
#include "platform/print2/walk/ValueIndex.h"

namespace tarvik::print2 {

/// One walk through a template: it looks the values up, calls the attendants and conditions, and hands the
/// rows to the layout. All it is given is borrowed, and none of that is of use after an exception.
class FormatTemplateRendererIndexed {
public:
    /// `state` has its global store, and no other.
    FormatTemplateRendererIndexed(const PrintClasses& classes, ValueIndex& values, FormatState& state,
                                  DataSetServiceTarvikDataImpl& service, PageFlow& flow)
        : classes_(classes), values_(values), state_(state), service_(service), flow_(flow) {}

    void render(const Template& source);

private:
    using Group = FormatTemplateInstanceGroupAbstract;

    void renderMargins(const Template& source);
    void walk(const Node& node);
    void walkChildren(const Node& node);

    void visit(const Node& node, const node::Sequence& sequence);
    void visit(const Node& node, const node::Form& form);
    void visit(const Node& node, const node::Block& block);
    void visit(const Node& node, const node::Rows& rows);
    void visit(const Node& node, const node::Field& field);
    void visit(const Node& node, const node::Rest& rest);
    void visit(const Node& node, const node::Line& line);
    void visit(const Node& node, const node::Text& text);
    void visit(const Node& node, const node::Choice& choice);
    void visit(const Node& node, const node::Alternative& alternative);
    void visit(const Node& node, const node::PageBreak& pageBreak);
    void visit(const Node& node, const node::Watermark& watermark);

    void printValue(const Node& node, FieldRecord record, const SimplyTypedMap& variables);
    /// Whether the node has no fields, or a value for one of them in `row`, which is any row if unset.
    bool isNeeded(const Node& node, std::optional<int> row) const;
    FormatStateVariables& variables() { return *state_.getVariables(FormatState::variable_scope_t::LOCAL); }

    template <typename Callback, typename... Arguments>
    void notify(Callback callback, const Arguments&... arguments);
    /// Walks the node's children between the two callbacks.
    template <typename Instance = Group, typename Callback, typename... Arguments>
    void walkBetween(const Node& node, Callback begin, Callback end, const Arguments&... arguments);

    const PrintClasses& classes_;
    ValueIndex& values_;
    FormatState& state_;
    DataSetServiceTarvikDataImpl& service_;
    PageFlow& flow_;

    // Where the walk stands.
    FormInstance instance_;
    std::optional<int> rowIndex_;
    Column column_;
    Row* row_ = nullptr;
};

}  // namespace tarvik::print2
