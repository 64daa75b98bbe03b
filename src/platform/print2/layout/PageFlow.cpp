/*
 * Places rows down the page and opens a new page when the room runs out. add() typesets a row and
 * queues it as long as it must stay with the next one; flush() decides whether the queue starts a
 * new page, and place() draws it, cutting rows that do not fit. All drawing moves the shared
 * cursor `y_`, which counts from the top edge. Call finish() before moveToMargin(), because margin
 * rows are drawn at once, past the queue.
 */
#include "platform/print2/layout/PageFlow.h"

#include <algorithm>
#include <utility>

#include "platform/print2/layout/LineBreaks.h"
#include "util/Strings.h"

namespace tarvik::print2 {
namespace {

constexpr float A4_SHORT_SIDE = 595.276F;
constexpr float A4_LONG_SIDE = 841.89F;
/// A row that is cut does not begin with fewer lines than these.
constexpr std::size_t FIRST_LINES = 3;

}  // namespace

void PageFlow::add(Row row, bool repeated) {
    // In the margin, `landscape_` still describes the end of the flow, so the width comes from the
    // document.
    const float right = (inMargin_ ? pdf_.pageWidth() : pageWidth()) - margins_.right;
    auto typeset = std::make_shared<const TypesetRow>(std::move(row), pdf_, margins_.left, right);
    if (inMargin_) {
        y_ += typeset->style().spaceBefore;
        draw(*typeset, 0, typeset->lineCount());
        return;
    }
    // The heading is captured before this row joins `repeated_`; otherwise a page that begins with
    // the row would show it twice.
    waiting_.push_back({typeset, repeated_});
    if (!typeset->style().keepWithNext) {
        flush();
    }
    if (repeated) {
        repeated_.push_back(std::move(typeset));
    }
}

void PageFlow::breakPage(bool landscape) {
    flush();
    landscape_ = landscape;
    // The page itself is added only when something is drawn, so a trailing break leaves no empty
    // page.
    pageOpen_ = false;
}

std::size_t PageFlow::finish() {
    flush();
    if (pdf_.pageCount() == 0) {
        beginPage({});
    }
    return pdf_.pageCount();
}

void PageFlow::moveToMargin(std::size_t page, float top) {
    pdf_.selectPage(page);
    inMargin_ = true;
    // On a page 842 points high, a `top` of -30 gives 812.
    y_ = top < 0 ? pdf_.pageHeight() + top : top;
}

void PageFlow::addWatermark(std::string text, const Pen& pen) {
    if (!inMargin_ && !pageOpen_) {
        beginPage({});
    }
    makePrintable(text);
    pdf_.drawDiagonalText(pen, util::eraseAll(text, '\n'));
}

float PageFlow::pageWidth() const {
    return landscape_ ? A4_LONG_SIDE : A4_SHORT_SIDE;
}

float PageFlow::pageHeight() const {
    return landscape_ ? A4_SHORT_SIDE : A4_LONG_SIDE;
}

float PageFlow::room() const {
    // With -1, even a queue of no height opens a page.
    return pageOpen_ ? pageHeight() - margins_.bottom - y_ : -1;
}

float PageFlow::keepLimit() const {
    return (pageHeight() - margins_.top - margins_.bottom) / 2;
}

void PageFlow::flush() {
    float needed = 0;
    for (const Waiting& waiting : waiting_) {
        const TypesetRow& row = *waiting.row;
        // A row above the limit may be cut, so it asks only for its first lines.
        needed +=
            row.style().spaceBefore + (row.height() <= keepLimit() ? row.height() : row.height(FIRST_LINES));
    }
    if (!waiting_.empty() && std::min(needed, keepLimit()) > room()) {
        beginPage(waiting_.front().heading);
    }
    for (const Waiting& waiting : waiting_) {
        place(waiting);
    }
    waiting_.clear();
}

void PageFlow::place(const Waiting& waiting) {
    const TypesetRow& row = *waiting.row;
    if (y_ > margins_.top) {
        y_ += row.style().spaceBefore;
    }
    for (std::size_t line = 0; line < row.lineCount();) {
        if (line > 0 || row.linesFitting(room()) == 0) {
            beginPage(waiting.heading);
        }
        // At least one line is drawn even where none fits, or the loop would not end. Ten lines
        // with room for 4 here and 8 on the next page are drawn as 4 and 6.
        const auto lines = std::clamp<std::size_t>(row.linesFitting(room()), 1, row.lineCount() - line);
        draw(row, line, lines);
        line += lines;
    }
}

void PageFlow::beginPage(const Rows& heading) {
    pdf_.addPage(pageWidth(), pageHeight());
    pageOpen_ = true;
    y_ = margins_.top;
    for (const auto& row : heading) {
        // Whatever is repeated must leave room for something new.
        if (y_ + row->height() <= margins_.top + keepLimit()) {
            draw(*row, 0, row->lineCount());
        }
    }
}

void PageFlow::draw(const TypesetRow& row, std::size_t firstLine, std::size_t lines) {
    row.draw(pdf_, y_, firstLine, lines);
    y_ += row.height(lines);
}

}  // namespace tarvik::print2
