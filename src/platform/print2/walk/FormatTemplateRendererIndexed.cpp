/*
 * Walks the node tree of a template and turns it into rows for the page flow. walk dispatches on
 * the kind of node, and the visit overloads recurse through walkChildren or walkBetween, which
 * puts callbacks to the attendants around the children. The members instance_, rowIndex_, column_
 * and row_ say where the walk stands; a visit that changes one puts the old value back before it
 * returns. Values come from the ValueIndex, which also remembers what was printed, so that a Rest
 * node can print what is left.
 */
#include "platform/print2/walk/FormatTemplateRendererIndexed.h"

#include <algorithm>
#include <utility>

#include "util/NumberText.h"

namespace tarvik::print2 {
namespace {

using Attendant = IteratorAttendant;
using FieldInstance = FormatTemplateInstanceField;

// The walk itself sets these two for the margins, after the content has been laid out.
constexpr std::string_view VARIABLE_PAGE = "seite.nummer";
constexpr std::string_view VARIABLE_PAGE_COUNT = "seite.anzahl";
constexpr int MAX_EXTRA_SPACE = 100;
/// More than fits on any line. Texts in the margins are printed on every page, and are cut to this first.
constexpr std::size_t MAX_LINE_LENGTH = 1000;

}  // namespace

// Attendants are called in the order of their list, for end callbacks as well as for begin
// callbacks.
template <typename Callback, typename... Arguments>
void FormatTemplateRendererIndexed::notify(Callback callback, const Arguments&... arguments) {
    for (const auto& attendant : classes_.attendants) {
        ((*attendant).*callback)(state_, arguments...);
    }
}

template <typename Instance, typename Callback, typename... Arguments>
void FormatTemplateRendererIndexed::walkBetween(const Node& node, Callback begin, Callback end,
                                                const Arguments&... arguments) {
    const Instance instance(node.part);
    notify(begin, instance, arguments...);
    walkChildren(node);
    notify(end, instance, arguments...);
}

void FormatTemplateRendererIndexed::render(const Template& source) {
    // variables() dereferences the local store without a check, so one has to be pushed before
    // anything is walked.
    state_.pushVariables();
    const Group whole(source.content.part);
    notify(&Attendant::beginIteration, whole);
    walk(source.content);
    // The margins belong to the iteration: attendants hear of them before endIteration, and the
    // variables of the content's outermost scope still hold.
    renderMargins(source);
    notify(&Attendant::endIteration, whole);
    state_.popVariables();
}

void FormatTemplateRendererIndexed::renderMargins(const Template& source) {
    // The number of pages is known only once the flow is finished, hence the second pass. The flow
    // counts pages from 0, the text from 1: with 3 pages, `seite.nummer` runs from 1 to 3 while
    // moveToMargin gets 0 to 2.
    const auto pages = static_cast<unsigned>(flow_.finish());
    variables().setUnsignedVariable(VARIABLE_PAGE_COUNT, pages);
    for (unsigned page = 0; page < pages; ++page) {
        variables().setUnsignedVariable(VARIABLE_PAGE, page + 1);
        for (const PageMargin& margin : source.pageMargins) {
            flow_.moveToMargin(page, margin.top);
            walk(margin.content);
        }
    }
}

void FormatTemplateRendererIndexed::walk(const Node& node) {
    // A node's column holds for its whole subtree; a node without one keeps that of its parent.
    const Column outer = std::exchange(column_, node.column.value_or(column_));
    std::visit([&](const auto& kind) { this->visit(node, kind); }, node.kind);
    column_ = outer;
}

void FormatTemplateRendererIndexed::walkChildren(const Node& node) {
    // An included node comes before the node's own children.
    if (node.included != nullptr) {
        walk(*node.included);
    }
    for (const Node& child : node.children) {
        walk(child);
    }
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Sequence& /*sequence*/) {
    walkChildren(node);
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Form& /*form*/) {
    const FormInstance outer = instance_;
    const Group group(node.part);
    const std::set<FormInstance> instances = values_.instancesOf(node.part.getDefinition().getName());
    // The outer loop makes one printout per lfdNr, the inner one walks its sub-areas. With the
    // instances (1, none), (1, 4) and (2, none), the children are walked three times between two
    // pairs of printout callbacks, the second time inside the callbacks for sub-area 4. This
    // relies on the set keeping instances with the same lfdNr side by side.
    for (auto next = instances.begin(); next != instances.end();) {
        const int lfdNr = next->lfdNr;
        notify(&Attendant::beginPrintout, group, static_cast<unsigned>(lfdNr));
        for (; next != instances.end() && next->lfdNr == lfdNr; ++next) {
            instance_ = *next;
            if (next->untersachbereich) {
                walkBetween(node, &Attendant::beginSubArea, &Attendant::endSubArea, *next->untersachbereich);
            } else {
                walkChildren(node);
            }
        }
        notify(&Attendant::endPrintout, group, static_cast<unsigned>(lfdNr));
    }
    instance_ = outer;
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Block& /*block*/) {
    // Outside of rows the index is unset, and a value in whichever row is enough for the block to
    // be printed.
    if (!isNeeded(node, rowIndex_)) {
        return;
    }
    // Lines that are marked as repeated inside the block must not be repeated after it, so the
    // count from before is restored at the end.
    const std::size_t repeatedOutside = flow_.repeatedCount();
    if (rowIndex_) {
        walkBetween(node, &Attendant::beginIndexedBlock, &Attendant::endIndexedBlock, *rowIndex_);
    } else {
        walkBetween(node, &Attendant::beginBlock, &Attendant::endBlock);
    }
    flow_.keepRepeated(repeatedOutside);
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Rows& /*rows*/) {
    const std::optional<int> outer = rowIndex_;
    const Group group(node.part);
    notify(&Attendant::beginMehrfachangabe, group);
    // The rows come sorted and without duplicates, merged over the node's fields. Without a row
    // the two outer callbacks still come, with nothing between them.
    for (const int row : values_.rowsOf(instance_, node.fieldIds)) {
        rowIndex_ = row;
        walkBetween(node, &Attendant::beginMultiBlock, &Attendant::endMultiBlock, row);
    }
    rowIndex_ = outer;
    notify(&Attendant::endMehrfachangabe, group);
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Field& field) {
    // Outside of rows a field means its row 1. The record's mzi nevertheless stays unset there,
    // which tells the two cases apart.
    if (ValueIndex::Value* value = values_.find(instance_, field.id, rowIndex_.value_or(1))) {
        value->printed = true;
        // A copy, since sachbereich and mzi depend on the place in the template while the indexed
        // value may be printed again elsewhere.
        FieldRecord record = value->record;
        record.sachbereich = field.sachbereich;
        record.mzi = rowIndex_;
        printValue(node, std::move(record), field.variables);
    }
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Rest& /*rest*/) {
    const std::size_t repeatedOutside = flow_.repeatedCount();
    SimplyTypedMap restVariables;
    int position = 0;
    // Covers the values of the form in all its instances, not just the current one. What counts is
    // what has been printed up to here, so fields that follow this node are printed once more.
    // Marking the values leaves nothing for a second such node.
    for (ValueIndex::Value* value : values_.unprinted(node.part.getDefinition().getName())) {
        value->printed = true;
        FieldRecord record = value->record;
        record.mzi = value->row;
        restVariables.setStringVariable("vorlage.id", fieldName(record.kennung));
        restVariables.setIntVariable("vorlage.position", ++position);
        printValue(node, std::move(record), restVariables);
    }
    flow_.keepRepeated(repeatedOutside);
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Line& line) {
    // Unlike a block, a line outside of rows needs a value in row 1. If a field has a value in row
    // 2 alone, the block around it is walked, but the line is left out.
    if (!isNeeded(node, rowIndex_.value_or(1))) {
        return;
    }
    Row row{*line.style};
    // Cells below this node add themselves to the local row through row_. The pointer must be put
    // back before the row is moved into the flow.
    Row* outer = std::exchange(row_, &row);
    // A line with fields, or one inside the printing of a field, gets no static field callbacks;
    // the field callbacks come from printValue.
    if (!node.fieldIds.empty() || service_.getCurrentDataField() != nullptr) {
        walkChildren(node);
    } else if (rowIndex_) {
        walkBetween<FieldInstance>(node, &Attendant::beginIndexedStaticField,
                                   &Attendant::endIndexedStaticField, *rowIndex_);
    } else {
        walkBetween<FieldInstance>(node, &Attendant::beginStaticField, &Attendant::endStaticField);
    }
    row_ = outer;
    flow_.add(std::move(row), line.repeated);
}

void FormatTemplateRendererIndexed::visit(const Node& /*node*/, const node::Text& text) {
    if (row_ == nullptr) {
        throw TemplateError("Eine zelle steht in keiner zeile");
    }
    const std::size_t maxLines = (text.style != nullptr ? *text.style : row_->style).maxLines;
    // The limit is in bytes and generous: 3 lines allow 3000. Zero lines mean no limit. The cell's
    // own style takes precedence over that of the line.
    const std::size_t maxLength = maxLines == 0 ? std::string::npos : maxLines * MAX_LINE_LENGTH;
    row_->cells.push_back({text.pattern.expand(variables(), maxLength), column_, text.style});
    // Read for each cell, so the last cell that finds the variable decides for the whole row.
    // "250" becomes 100 and "-5" becomes 0.
    if (const auto space = variables().getStringVariable(PRINT_OUTPUT_VAR_PLATZ_DAVOR)) {
        row_->extraSpace = static_cast<float>(std::clamp(util::toInt(*space), 0, MAX_EXTRA_SPACE));
    }
}

void FormatTemplateRendererIndexed::visit(const Node& node, const node::Choice& /*choice*/) {
    for (const Node& alternative : node.children) {
        const Group place(alternative.part);
        // The number stored in the alternative is a position in Template::conditions, and
        // PrintClasses creates its objects in the same order. The first true condition ends the
        // search; if none is true, nothing is printed.
        if (classes_.conditions[std::get<node::Alternative>(alternative.kind).condition]->evaluate(state_,
                                                                                                   &place)) {
            walk(alternative);
            return;
        }
    }
}

// Reached after visit for the Choice has found the condition to be true, so it is not evaluated
// again.
void FormatTemplateRendererIndexed::visit(const Node& node, const node::Alternative& /*alternative*/) {
    walkBetween(node, &Attendant::beginTrigger, &Attendant::endTrigger);
}

void FormatTemplateRendererIndexed::visit(const Node& /*node*/, const node::PageBreak& pageBreak) {
    flow_.breakPage(pageBreak.landscape);
}

void FormatTemplateRendererIndexed::visit(const Node& /*node*/, const node::Watermark& watermark) {
    flow_.addWatermark(watermark.pattern.expand(variables(), MAX_LINE_LENGTH), watermark.style->pen);
}

void FormatTemplateRendererIndexed::printValue(const Node& node, FieldRecord record,
                                               const SimplyTypedMap& variables) {
    // Lives on the stack while the service points to it, so the outer field must be set again
    // before this method returns.
    const DataItemDataField data(std::move(record));
    const DataField* outer = service_.getCurrentDataField();
    service_.setCurrentDataField(&data);
    // The scope of its own lets the field's variables, and what attendants set locally in the
    // callbacks, end with the field.
    state_.pushVariables().setAll(variables);
    walkBetween<FieldInstance>(node, &Attendant::beginField, &Attendant::endField, data);
    state_.popVariables();
    service_.setCurrentDataField(outer);
}

bool FormatTemplateRendererIndexed::isNeeded(const Node& node, std::optional<int> row) const {
    // Presence alone counts: a value that is empty or already printed also makes the node needed.
    return node.fieldIds.empty()
           || std::any_of(node.fieldIds.begin(), node.fieldIds.end(), [&](const std::string& id) {
                  return row ? values_.find(instance_, id, *row) != nullptr
                             : values_.hasAnyRow(instance_, id);
              });
}

}  // namespace tarvik::print2
