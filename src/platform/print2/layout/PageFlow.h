#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print2/layout/TypesetRow.h"

namespace tarvik::print2 {

/// Sets rows one below the other on A4 pages, and afterwards fills the margins of those.
class PageFlow {
public:
    PageFlow(PdfDocument& pdf, const Margins& margins) : pdf_(pdf), margins_(margins) {}

    /// A row that is `repeated` also heads each following page.
    void add(Row row, bool repeated);
    std::size_t repeatedCount() const { return repeated_.size(); }
    /// Stops repeating all but the first `count` rows.
    void keepRepeated(std::size_t count) { repeated_.resize(count); }
    /// The next row begins a page.
    void breakPage(bool landscape);
    /// Answers the number of pages, which is at least 1.
    std::size_t finish();

    /// After finish(): from now on rows go to that page, from `top` downwards. A negative `top` counts from
    /// the lower edge.
    void moveToMargin(std::size_t page, float top);
    /// Across the present page.
    void addWatermark(std::string text, const Pen& pen);

private:
    using Rows = std::vector<std::shared_ptr<const TypesetRow>>;
    struct Waiting {
        std::shared_ptr<const TypesetRow> row;
        /// What heads a page that begins with this row.
        Rows heading;
    };

    float pageWidth() const;
    float pageHeight() const;
    float room() const;
    /// Up to this height, rows go to the next page rather than being cut or parted.
    float keepLimit() const;
    void flush();
    void place(const Waiting& waiting);
    void beginPage(const Rows& heading);
    void draw(const TypesetRow& row, std::size_t firstLine, std::size_t lines);

    PdfDocument& pdf_;
    Margins margins_;
    bool landscape_ = false;
    bool pageOpen_ = false;
    bool inMargin_ = false;
    float y_ = 0;
    Rows repeated_;
    /// Rows that stay with the next one, which has not come yet.
    std::vector<Waiting> waiting_;
};

}  // namespace tarvik::print2
