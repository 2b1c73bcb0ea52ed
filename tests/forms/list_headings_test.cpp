// The heading lines over the lists drawn in a fixed-pitch font (the RHC selection results, the
// stratified multistage variable and attribute results) stand over the right columns, whatever
// the fonts: measured on the drawn pixels, each heading's word group and its column's figures
// lie one within the other (a short figure under a longer heading, a long figure under a shorter
// heading), and no heading reaches over the figures of another column.
#include "support/forms/form_test.h"
#include "support/forms/list_results_forms.h"

#include "appraisal/attribute/stratified_multistage/forms/frmOutAttrStratMulti.h"
#include "appraisal/variable/stratified_multistage/forms/frmOutVarStratMulti.h"
#include "platform/ui/list_column_heading.h"
#include "randomnumbers/forms/frmOutRHCsample.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace tolvane::testsupport {
namespace {

// A horizontal stretch of pixels, first and last column included, in the form's coordinates.
struct Span {
    int left = 0;
    int right = 0;
};

bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The stretches of ink in rows [top, bottom) of an image, cut into `groups` stretches at the
// widest gaps between inked columns (the blanks between word groups or figures are wider than
// those inside them), shifted by `shift` pixels.
std::vector<Span> inkGroups(const QImage& image, int top, int bottom, std::size_t groups,
                            int shift) {
    std::vector<Span> runs;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = false;
        for (int y = std::max(0, top); y < std::min(image.height(), bottom) && !ink; ++y) {
            ink = dark(image.pixel(x, y));
        }
        if (!ink) {
            continue;
        }
        if (!runs.empty() && runs.back().right == x - 1) {
            runs.back().right = x;
        } else {
            runs.push_back({x, x});
        }
    }
    if (runs.size() < groups || groups == 0) {
        return {};
    }
    // The widest gaps, by the run they follow.
    std::vector<std::size_t> order(runs.size() - 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&runs](std::size_t a, std::size_t b) {
        return runs[a + 1].left - runs[a].right > runs[b + 1].left - runs[b].right;
    });
    std::vector<std::size_t> cuts(order.begin(), order.begin() + static_cast<long>(groups - 1));
    std::sort(cuts.begin(), cuts.end());
    std::vector<Span> spans;
    std::size_t first = 0;
    for (std::size_t cut : cuts) {
        spans.push_back({runs[first].left + shift, runs[cut].right + shift});
        first = cut + 1;
    }
    spans.push_back({runs[first].left + shift, runs.back().right + shift});
    return spans;
}

bool within(const Span& inner, const Span& outer) {
    constexpr int antialiasing = 1; // a glyph's edge may fall on either neighbouring pixel
    return inner.left >= outer.left - antialiasing && inner.right <= outer.right + antialiasing;
}

bool overlap(const Span& a, const Span& b) {
    return a.left <= b.right && b.left <= a.right;
}

std::string show(const Span& span) {
    return "[" + std::to_string(span.left) + "," + std::to_string(span.right) + "]";
}

// Each column's figures over all the list's lines: one stretch of ink a column.
std::vector<Span> columnFigures(QWidget& form, QListWidget& list, std::size_t columns) {
    const QImage image = list.viewport()->grab().toImage();
    const int shift = list.viewport()->mapTo(&form, QPoint(0, 0)).x();
    std::vector<Span> figures(columns, Span{INT_MAX, INT_MIN});
    for (int row = 0; row < list.count(); ++row) {
        const QRect line = list.visualItemRect(list.item(row));
        const std::vector<Span> spans =
            inkGroups(image, line.top(), line.bottom() + 1, columns, shift);
        EXPECT_EQ(spans.size(), columns)
            << "line " << row << ": " << list.item(row)->text().toStdString();
        for (std::size_t c = 0; c < std::min(columns, spans.size()); ++c) {
            figures[c].left = std::min(figures[c].left, spans[c].left);
            figures[c].right = std::max(figures[c].right, spans[c].right);
        }
    }
    return figures;
}

// Every word group of the heading stands over its column: the last groups over the last columns.
void expectOverColumns(QWidget& form, ui::ListColumnHeading& heading,
                       const std::vector<Span>& figures) {
    const QImage image = heading.grab().toImage();
    const int shift = heading.mapTo(&form, QPoint(0, 0)).x();
    const QStringList words = heading.pieces();
    const std::vector<Span> groups =
        inkGroups(image, 0, image.height(), static_cast<std::size_t>(words.size()), shift);
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(words.size()))
        << heading.objectName().toStdString() << " shows fewer word groups than \""
        << heading.text().toStdString() << "\"";
    ASSERT_LE(groups.size(), figures.size());
    const std::size_t first = figures.size() - groups.size();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::size_t column = first + g;
        const std::string what = heading.objectName().toStdString() + " \"" +
                                 words[static_cast<qsizetype>(g)].toStdString() + "\" " +
                                 show(groups[g]) + " over column " + std::to_string(column + 1) +
                                 " " + show(figures[column]);
        EXPECT_TRUE(within(groups[g], figures[column]) || within(figures[column], groups[g]))
            << what;
        for (std::size_t other = 0; other < figures.size(); ++other) {
            if (other != column) {
                EXPECT_FALSE(overlap(groups[g], figures[other]))
                    << what << " reaches over column " << other + 1 << " " << show(figures[other]);
            }
        }
        // Drawn inside the label, not cut off by its edges.
        const QRect drawn = heading.pieceRects()[g];
        EXPECT_TRUE(heading.rect().contains(drawn)) << what << " is cut off by its label";
    }
}

class ListHeadingsTest : public FormTest {
protected:
    QTemporaryDir folder_;
};

TEST_F(ListHeadingsTest, RhcSelectionOfPrimaryUnits) {
    auto& results = showRhcResults(folder_.path(), true);
    QCoreApplication::processEvents();
    ASSERT_EQ(results.lstOutput->count(), 4);
    const std::vector<Span> figures = columnFigures(results, *results.lstOutput, 5);
    expectOverColumns(results, *results.lblTOP, figures);
    expectOverColumns(results, *results.lblBOTTOM, figures);
}

TEST_F(ListHeadingsTest, RhcSelectionOfSecondaryUnits) {
    auto& results = showRhcResults(folder_.path(), false);
    QCoreApplication::processEvents();
    ASSERT_EQ(results.lstOutput->count(), 4);
    EXPECT_TRUE(results.lblBOTTOM->text().startsWith(QStringLiteral("  Secondary Unit ID")));
    const std::vector<Span> figures = columnFigures(results, *results.lstOutput, 5);
    expectOverColumns(results, *results.lblTOP, figures);
    expectOverColumns(results, *results.lblBOTTOM, figures);
}

TEST_F(ListHeadingsTest, StratifiedMultistageVariableNarrowAndWideList) {
    for (const int strata : {4, 6}) {
        auto& results = showVariableMultistageResults(strata);
        QCoreApplication::processEvents();
        ASSERT_EQ(results.lstInput->count(), strata);
        const std::vector<Span> figures = columnFigures(results, *results.lstInput, 3);
        expectOverColumns(results, *results.Label14, figures);
    }
}

TEST_F(ListHeadingsTest, StratifiedMultistageAttribute) {
    auto& results = showAttributeMultistageResults();
    QCoreApplication::processEvents();
    ASSERT_EQ(results.lstInput->count(), 5);
    const std::vector<Span> figures = columnFigures(results, *results.lstInput, 4);
    expectOverColumns(results, *results.Label14, figures);
}

} // namespace
} // namespace tolvane::testsupport
