// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/ReportDocument.h"

#include "model/day/NutrientCoverage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace {

// Where the groups of the nutrient table begin: main components, minerals, vitamins, fats and sterols. The amino
// acids follow under a heading of their own, from Alanine on: "ALA" among the fats reads as alpha-linolenic acid.
constexpr int groupStarts[] = { 10, 20, 36 };
// The index of the first amino acid, found by its code so that it follows the nutrient table.
// paintTable compares each row with it to place the heading.
int aminoAcidsStart()
{
    // Looked up on the first call and kept, since paintTable asks again for each row.
    static const int start = NutrientTable::indexOf(QStringLiteral("ALA"));
    return start;
}

// A nutrient's name in the table: an amino acid in full, with the code that the CSV and the window use.
// How the report writes a day, in the user's language's order ("6 December 2026", "6. Dezember 2026").
QString dayFormat()
{
    // The pattern itself is translated, so a language can change the order and the punctuation. A
    // free function has no tr(), hence the context spelled out. The names of the months come from
    // the QLocale that formats the date.
    return QCoreApplication::translate("ReportDocument", "d MMMM yyyy", "the report's days, as QDate formats them");
}

// A name whose full and short forms are the same is written once; otherwise the short form follows
// in brackets, as in "Alanine (ALA)". Both go into one arg() call, so a percent sign in the first
// is not taken for a placeholder.
QString rowName(int n)
{
    const QString full = NutrientTable::shownFullName(n);
    const QString name = NutrientTable::shownName(n);
    return full == name ? name : QStringLiteral("%1 (%2)").arg(full, name);
}

// The bar's fill is darker than the shade of the odd rows, so a bar stays visible on either kind
// of row.
const QColor ink(0, 0, 0);
const QColor grey(0x55, 0x55, 0x55);
const QColor rule(0x99, 0x99, 0x99);
const QColor shade(0xee, 0xee, 0xee);
const QColor barFill(0xb8, 0xb8, 0xb8);

// Up to six significant digits without trailing zeros: 2000 gives "2000", and a float 0.9, which
// is 0.899999976 as a double, gives "0.9". From a million on, the 'g' format turns to an exponent.
QString formatFigure(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString withUnit(const QString &number, int nutrient)
{
    return QStringLiteral("%1 %2").arg(number, NutrientTable::unit(nutrient));
}

// Before a daily value in the table: nothing for a target to reach, "≤" for a limit, "≈" for a balance.
QString aimMark(DailyValueAims::Aim aim)
{
    // Without a default label, a compiler that checks switches over enums can point here when an
    // aim is added. AtLeast leaves the switch for the empty string below.
    switch (aim) {
    case DailyValueAims::Aim::AtMost:
        return QStringLiteral("\u2264 ");
    case DailyValueAims::Aim::About:
        return QStringLiteral("\u2248 ");
    case DailyValueAims::Aim::AtLeast:
        break;
    }
    return {};
}

} // namespace

// Lengths are given in points and turned into the device's units here.
struct ReportDocument::Canvas
{
    // Both are references to what paint() works with, so a Canvas is of use only during that call.
    // The page is in device pixels, with its top left corner at the painter's origin.
    QPainter &painter;
    QPagedPaintDevice &device;
    double dpi;
    QRectF page;

    // A point is 1/72 inch: at 600 dpi, pt(9) is 9 * 600 / 72 = 75 pixels.
    double pt(double points) const { return points * dpi / 72.0; }
    // The size stays in points and does not go through pt(): Qt scales a point size to the
    // device's resolution itself, and doing both would enlarge the text twice.
    QFont font(double points, bool bold = false, bool italic = false) const
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setStyleHint(QFont::SansSerif);
        f.setPointSizeF(points);
        f.setBold(bold);
        f.setItalic(italic);
        // Any letter spacing turns ligatures off, so that a copied or searched "ff" is two letters.
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        return f;
    }
    // Measured for the device and not for the screen, so that heights and widths come out in the
    // same pixels as pt() and the page.
    QFontMetricsF metrics(const QFont &f) const { return QFontMetricsF(f, &device); }
    // Text in a box, elided to its width; returns the box's height.
    void text(const QRectF &box, const QString &text, const QFont &f, Qt::Alignment align = Qt::AlignLeft,
        const QColor &color = ink) const
    {
        // The font and the pen stay set on the painter afterwards, so code that draws directly
        // after a call sets its own.
        painter.setFont(f);
        painter.setPen(color);
        // Vertical centring is added here, so callers choose only the horizontal side. The text is
        // cut with the metrics of the very font it is drawn in; with others the ellipsis could
        // fall short of the edge or beyond it.
        painter.drawText(box, int(align | Qt::AlignVCenter | Qt::TextSingleLine),
            metrics(f).elidedText(text, Qt::ElideRight, box.width()));
    }
    // A line of the second page's lists: the nutrient's name, its figures, and what follows them.
    void nutrientLine(double y, double height, const QString &name, const QFont &nameFont, const QString &figures,
        const QString &after, const QFont &f) const
    {
        // Fixed shares of 22 % and 30 %, with the remaining 48 % for the last text, so that the
        // columns line up from one section to the next whatever the texts' lengths.
        const double nameWidth = page.width() * 0.22;
        const double figureWidth = page.width() * 0.30;
        text(QRectF(page.left(), y, nameWidth, height), name, nameFont);
        text(QRectF(page.left() + nameWidth, y, figureWidth, height), figures, f);
        text(
            QRectF(page.left() + nameWidth + figureWidth, y, page.width() - nameWidth - figureWidth, height), after, f);
    }
    // The height y is in device pixels, as all positions on the canvas are, but the line's width
    // is in points.
    void hline(double y, const QColor &color = rule, double width = 0.5) const
    {
        painter.setPen(QPen(color, pt(width)));
        painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    }
};

// The figures are kept as a member of the report's own, so the caller's object need not outlive
// the constructor. The date is the one printed in the head as the day of making.
ReportDocument::ReportDocument(const ReportFigures &figures, QDate made)
    : m_figures(figures)
    , m_made(made)
{
}

void ReportDocument::setChartPainter(ReportChart::Function painter, const QString &whyNone)
{
    m_chartPainter = painter;
    m_whyNoChart = whyNone;
}

// Only the territory decides, not the language: es_MX gives Letter and es_ES gives A4. A territory
// that is not in the list gets A4.
QPageSize ReportDocument::pageSizeFor(const QLocale &locale)
{
    // The countries whose paper is Letter.
    static const QLocale::Territory letter[] = { QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico,
        QLocale::Chile, QLocale::Colombia, QLocale::CostaRica, QLocale::Guatemala, QLocale::Panama,
        QLocale::Philippines, QLocale::PuertoRico, QLocale::Venezuela, QLocale::DominicanRepublic, QLocale::ElSalvador,
        QLocale::Nicaragua, QLocale::Belize };
    return QPageSize(std::find(std::begin(letter), std::end(letter), locale.territory()) != std::end(letter)
            ? QPageSize::Letter
            : QPageSize::A4);
}

QPageLayout ReportDocument::pageLayout(const QPageSize &pageSize)
{
    // Margins are left, top, right and bottom, in points. On A4, about 595 by 842 points, they
    // leave 539 by 792 to draw on.
    return QPageLayout(pageSize, QPageLayout::Portrait, QMarginsF(28, 26, 28, 24), QPageLayout::Point);
}

QLocale ReportDocument::paperLocale()
{
    // The first variable that is set and not empty wins, so the order of the names is their
    // precedence. The encoding and the modifier are cut off before QLocale sees the name:
    // "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
    for (const char *name : { "LC_ALL", "LC_PAPER", "LANG" }) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QLocale(value.section(u'.', 0, 0).section(u'@', 0, 0));
    }
    // Reached when none of the three is set, as is usual outside Unix.
    return QLocale::system();
}

// Two decimals for any size of figure, so that a column of averages lines up at the decimal point;
// 0.004 therefore reads "0.00".
QString ReportDocument::averageText(float average, int nutrient)
{
    return withUnit(QString::number(double(average), 'f', 2), nutrient);
}

// Takes a fraction, where 1 is the whole daily value, and rounds to a whole percent: 0.456 gives
// "46 %". An average just short of its target, such as 0.996, reads "100 %" although the target is
// not reached.
QString ReportDocument::percentText(float fraction)
{
    return QStringLiteral("%1 %").arg(double(fraction) * 100.0, 0, 'f', 0);
}

// The second number is the count of logged days, not of the days in the period: 3 days of 20
// logged ones read "3 of 20", even in a period of 28.
QString ReportDocument::daysText(qsizetype days, qsizetype logged)
{
    return tr("%1 of %2").arg(days).arg(logged);
}

// Shared by the head, the footer and the PDF's title, so that the three name the period alike.
QString ReportDocument::periodText() const
{
    const QLocale locale;
    return tr("%1 to %2")
        .arg(locale.toString(m_figures.from(), dayFormat()), locale.toString(m_figures.to(), dayFormat()));
}

QByteArray ReportDocument::pdf(const QPageSize &pageSize) const
{
    // The writer lives in a block of its own, so that it is gone, and has written all it will,
    // before the bytes are returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Nutrient Diary"));
        pdf.setTitle(tr("Nutrient report, %1").arg(periodText()));
        // The resolution and the page layout are set before paint(): it begins the painter, which
        // opens the first page, and reads both for its measurements. Set later, they would not fit
        // what is drawn.
        pdf.setResolution(600);
        pdf.setPageLayout(pageLayout(pageSize));
        paint(&pdf);
    }
    return bytes;
}

void ReportDocument::paint(QPagedPaintDevice *device) const
{
    QPainter painter(device);
    // One resolution serves both directions. The page's rectangle is asked for at the same dpi
    // that pt() uses; otherwise lengths in points and the page's edges would be on different
    // scales.
    const double dpi = device->logicalDpiY();
    Canvas canvas { painter, *device, dpi, device->pageLayout().paintRectPixels(int(dpi)) };
    // The painter's origin is the corner of the printable area.
    canvas.page.moveTopLeft(QPointF(0, 0));
    // Beginning the painter has already opened the first page, so newPage() is called only between
    // the two. Another page would need a call of its own and a higher pageCount, which the footers
    // print.
    paintFirstPage(canvas);
    device->newPage();
    paintSecondPage(canvas);
}

// Draws downwards from the page's top and returns where the table may begin.
double ReportDocument::paintHead(Canvas &c) const
{
    double y = c.page.top();
    const QFont title = c.font(15, true);
    const double titleHeight = c.metrics(title).height();
    c.text(QRectF(c.page.left(), y, c.page.width() * 0.6, titleHeight), tr("Nutrient report"), title);
    // This box and the title's overlap in the middle fifth of the page. The texts are aligned to
    // opposite sides, so each can use 60 % of the width before it is elided.
    c.text(QRectF(c.page.left() + c.page.width() * 0.4, y, c.page.width() * 0.6, titleHeight),
        tr("Made %1 with Nutrient Diary").arg(QLocale().toString(m_made, dayFormat())), c.font(7.5), Qt::AlignRight,
        grey);
    y += titleHeight + c.pt(2);

    const QFont body = c.font(9);
    const double line = c.metrics(body).height() + c.pt(1.5);
    const qsizetype days = m_figures.daysInRange();
    c.text(QRectF(c.page.left(), y, c.page.width(), line),
        tr("Period: %1 (%2 days), %3 of them logged").arg(periodText()).arg(days).arg(m_figures.loggedDays()), body);
    y += line;
    const ReportFigures::DailyValuesInForce &inForce = m_figures.dailyValuesInForce();
    QString values = inForce.presetName.isEmpty()
        ? tr("Daily values: the diary's own")
        : tr("Daily values: the preset \u201c%1\u201d").arg(inForce.presetName);
    // The weight is optional; without one the sentence ends after the daily values.
    if (inForce.bodyWeight)
        values += tr(", for a body weight of %1 kg").arg(formatFigure(*inForce.bodyWeight));
    c.text(QRectF(c.page.left(), y, c.page.width(), line), values, body);
    y += line;
    QString note = tr("Averages are over the logged days: a day without entries is left out, not counted as zero.");
    note += u' ' + tr("Known: the share of the food weight whose data gives the nutrient; the rest counts as 0.");
    c.painter.setFont(c.font(7));
    c.painter.setPen(grey);
    // Taller than needed at first, so that the wrapped note is not limited by it. drawText() then
    // writes back the rectangle the text really took, and its bottom tells where the head ends in
    // any language.
    QRectF noteBox(c.page.left(), y, c.page.width(), c.page.height());
    c.painter.drawText(noteBox, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), note, &noteBox);
    return noteBox.bottom() + c.pt(4);
}

// Starts at top and returns the bottom of the legend. The rows' height is worked out from the
// space that the head has left.
double ReportDocument::paintTable(Canvas &c, double top) const
{
    // Widths in parts of the page: name, average, daily value, % with its bar, days at or above, upper limit, days
    // above it, known share.
    const QList<double> parts { 20, 14, 11, 19, 10, 12, 9, 7 };
    // The parts add up to 102, not 100. Dividing by their sum makes the columns fill the page
    // exactly, so a part can be changed without adjusting the others: the name's 20 gives 20 /
    // 102, about 19.6 % of the width.
    double sum = 0;
    for (double p : parts)
        sum += p;
    // The columns' edges, one more than there are columns, because a cell reaches from its own
    // edge to the next one.
    QList<double> x { c.page.left() };
    for (double p : parts)
        x.append(x.last() + c.page.width() * p / sum);
    // Leaves 2 points free on either side, so that a right-aligned figure does not touch a
    // left-aligned neighbour.
    const auto cell = [&](int column, double y, double h) {
        return QRectF(x[column] + c.pt(2), y, x[column + 1] - x[column] - c.pt(4), h);
    };

    const QFont header = c.font(6.8, true);
    const QFont normal = c.font(6.8);
    const QFont bold = c.font(6.8, true);
    const QFont italic = c.font(6.3, false, true);
    // Two lines, for the longer titles.
    const double headerHeight = c.metrics(header).height() * 2 + c.pt(3);
    QStringList titles { tr("Nutrient"), tr("Average per logged day"), tr("Daily value"), tr("% of daily value"),
        tr("Days at or above it"), tr("Upper limit"), tr("Days above it"), tr("Known") };
    c.painter.setFont(header);
    c.painter.setPen(ink);
    // Needs as many titles as parts: cell() reads the edge after the column. The name and the
    // percentage are aligned left because their rows begin at the left, with a text or a bar; the
    // rest stand over right-aligned figures.
    for (int column = 0; column < titles.size(); ++column)
        c.painter.drawText(cell(column, top, headerHeight),
            int((column == 0 || column == 3 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom | Qt::TextWordWrap),
            titles[column]);
    double y = top + headerHeight;
    c.hline(y, ink, 0.8);

    // Rows a little closer on a shorter page, so that the legend and the footer still fit under them.
    const double below = c.pt(32);
    // One row more for the amino acids' heading.
    const double row = std::min(c.pt(10.1), (c.page.bottom() - below - y) / (NutrientTable::count + 1));
    const qsizetype logged = m_figures.loggedDays();
    bool footnote = false;
    for (int n = 0; n < NutrientTable::count; ++n) {
        const ReportFigures::Nutrient &f = m_figures.nutrient(n);
        // The heading takes a row without being a nutrient, so only y moves on and n does not.
        if (n == aminoAcidsStart()) {
            c.hline(y);
            c.text(cell(0, y, row), tr("Amino acids"), bold);
            y += row;
        }
        // The shade is painted before the rule and the texts of its row, which it would otherwise
        // cover. It goes by the nutrient's index, so the heading row does not count in the
        // alternation.
        if (n % 2 == 1)
            c.painter.fillRect(QRectF(c.page.left(), y, c.page.width(), row), shade);
        if (std::find(std::begin(groupStarts), std::end(groupStarts), n) != std::end(groupStarts))
            c.hline(y);
        const bool unknown = f.mostlyUnknown();
        // A target far short, or a limit passed; being under a limit is good and never stands out.
        const bool low = m_figures.standsOut(n);
        const QString dash = QStringLiteral("\u2013");

        c.text(cell(0, y, row), rowName(n), low ? bold : normal);
        // As in the history window, a figure that counts a value the data does not give as 0 carries a mark.
        const QString mark = f.hasUnknown ? NutrientCoverage::mark() : QString();
        // Without a logged day there is nothing to average, so this and the other columns that
        // depend on the days show a dash. The daily value and the upper limit are still given.
        c.text(cell(1, y, row), logged > 0 ? averageText(f.average, n) + mark : dash, normal, Qt::AlignRight);
        c.text(cell(2, y, row), f.hasDailyValue() ? aimMark(f.aim) + withUnit(formatFigure(f.dailyValue), n) : dash,
            normal, Qt::AlignRight);

        // Three cases in this order: data mostly unknown, a bar with its figure, or a dash. The
        // unknown case comes first because a low percentage would look like a deficit where only
        // the data is missing.
        const QRectF percent = cell(3, y, row);
        if (f.hasDailyValue() && logged > 0 && unknown) {
            c.text(percent, tr("data mostly unknown"), italic, Qt::AlignLeft, grey);
        } else if (f.hasDailyValue() && logged > 0) {
            // The bar spans the cell's left part at 100 %, with the figure right of it; beyond 100 % it stops at
            // its end, with a mark.
            const QFont &font = low ? bold : normal;
            // Measured on a long sample in bold, whatever the row's own font, so that each track
            // has the same length and the bars can be compared down the column.
            const double textWidth = c.metrics(bold).horizontalAdvance(u"0000 %*"_qs);
            const QRectF track(percent.left(), y + row * 0.22, percent.width() - textWidth - c.pt(3), row * 0.56);
            // Held between 0 and 1 so that the fill stays inside the track: 0.4 fills 40 % of it,
            // and 1.5 fills it just as 1.0 does.
            const double filled = std::clamp(double(f.fraction), 0.0, 1.0) * track.width();
            c.painter.setPen(Qt::NoPen);
            c.painter.fillRect(QRectF(track.topLeft(), QSizeF(filled, track.height())), barFill);
            c.painter.setPen(QPen(grey, c.pt(0.4)));
            c.painter.setBrush(Qt::NoBrush);
            c.painter.drawRect(track);
            // Two strokes from the track's right corners region meet at its middle height and form
            // an arrowhead. Exactly 100 % fills the bar without one.
            if (f.fraction > 1.0f) {
                c.painter.setPen(QPen(ink, c.pt(0.8)));
                const double tip = track.right();
                c.painter.drawLine(QPointF(tip - c.pt(2.5), track.top()), QPointF(tip, track.center().y()));
                c.painter.drawLine(QPointF(tip - c.pt(2.5), track.bottom()), QPointF(tip, track.center().y()));
            }
            c.text(QRectF(track.right() + c.pt(2), y, textWidth + c.pt(1), row), percentText(f.fraction) + mark, font,
                Qt::AlignRight);
        } else {
            c.text(percent, dash, normal, Qt::AlignRight);
        }

        c.text(cell(4, y, row), f.hasDailyValue() && logged > 0 ? daysText(f.daysAtOrAbove, logged) : dash, normal,
            Qt::AlignRight);
        // A dash without a limit, the limit alone where food counts against it, and the limit with
        // a dagger where it does not. A single dagger is enough to bring its explanation into the
        // legend.
        QString limit = dash;
        if (f.upperLimit) {
            limit = withUnit(formatFigure(f.upperLimit->value), n);
            if (!f.upperLimit->countsFood) {
                limit += u'\u2020';
                footnote = true;
            }
        }
        c.text(cell(5, y, row), limit, normal, Qt::AlignRight);
        // Days above a limit that does not count food would say nothing, so they are given only
        // for the other limits, and only if a day is logged.
        const bool counted = f.upperLimit && f.upperLimit->countsFood && logged > 0;
        c.text(cell(6, y, row), counted ? daysText(f.daysAboveLimit, logged) : dash,
            counted && f.daysAboveLimit > 0 ? bold : normal, Qt::AlignRight);
        c.text(cell(7, y, row), logged > 0 ? QStringLiteral("%1 %").arg(double(f.knownShare) * 100.0, 0, 'f', 0) : dash,
            unknown ? bold : normal, Qt::AlignRight);
        y += row;
    }
    c.hline(y, ink, 0.8);
    y += c.pt(2);
    const QFont small = c.font(6.5);
    QString legend = tr("Daily values are targets to reach; \u2264 marks a limit to stay under, \u2248 a balance "
                        "(on target within 10 %). Bold: on average under half of a target, above a limit, above the "
                        "upper limit on some days, or known for under half of the food weight (then no deficit is "
                        "shown). %1 Some foods' data has no value for it, which counts as 0.")
                         .arg(NutrientCoverage::mark());
    // Added only when a row above carries the dagger, so the legend does not explain a sign that
    // is not there.
    if (footnote)
        legend += u' '
            + tr("\u2020 The limit is for supplements or one form of the nutrient only: a day's food is not counted "
                 "against it.");
    c.painter.setFont(small);
    c.painter.setPen(grey);
    // Wrapped as the note in the head is: drawText() replaces the box by the space the text took,
    // and its bottom is returned.
    QRectF legendBox(c.page.left(), y, c.page.width(), c.page.bottom() - y);
    c.painter.drawText(legendBox, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), legend, &legendBox);
    return legendBox.bottom();
}

// Two or three lines for each nutrient: its figures, the foods that gave most of it and, if known,
// foods rich in it. Returns where the next section begins.
double ReportDocument::paintLowest(Canvas &c, double top) const
{
    const QFont heading = c.font(11, true);
    const double headingHeight = c.metrics(heading).height() + c.pt(2);
    c.text(QRectF(c.page.left(), top, c.page.width(), headingHeight), tr("Lowest against the daily value"), heading);
    double y = top + headingHeight;

    const QFont normal = c.font(7.5);
    const QFont bold = c.font(7.5, true);
    const QFont small = c.font(7);
    const double line = c.metrics(normal).height() + c.pt(1.2);
    const QList<int> lowest = m_figures.lowest();
    // An empty list has two meanings, told apart by the logged days: nothing was logged, or no
    // nutrient is short of its daily value.
    if (lowest.isEmpty()) {
        c.text(QRectF(c.page.left(), y, c.page.width(), line),
            m_figures.loggedDays() == 0 ? tr("No day of this period logs anything.")
                                        : tr("Every nutrient with a daily value reaches it on average."),
            normal);
        return y + line + c.pt(6);
    }
    for (int n : lowest) {
        const ReportFigures::Nutrient &f = m_figures.nutrient(n);
        c.nutrientLine(y, line, rowName(n), bold,
            tr("%1 of %2: %3")
                .arg(averageText(f.average, n), withUnit(formatFigure(f.dailyValue), n), percentText(f.fraction)),
            tr("reached on %1 days").arg(daysText(f.daysAtOrAbove, m_figures.loggedDays())), normal);
        // The line below is drawn by paintMostFrom, which returns the top of the one after it.
        y = paintMostFrom(c, y + line, line, n);
        const double indent = c.page.left() + c.pt(10);
        // An empty function must not be called, so it is tested first. A nutrient without rich
        // foods takes no line, and the next one moves up.
        if (m_richFoods) {
            const QStringList rich = m_richFoods(n);
            if (!rich.isEmpty()) {
                c.text(QRectF(indent, y, c.page.right() - indent, line),
                    tr("Everyday foods rich in it: %1").arg(rich.join(u"; "_qs)), small, Qt::AlignLeft, grey);
                y += line;
            }
        }
        y += c.pt(2);
    }
    return y + c.pt(4);
}

// Uses up its line even when there are no sources, since it then says so; callers can count on y
// moving by exactly one line.
double ReportDocument::paintMostFrom(Canvas &c, double y, double line, int n) const
{
    const double indent = c.page.left() + c.pt(10);
    QStringList most;
    for (const ReportFigures::Source &source : m_figures.topSources(n, 3))
        most.append(tr("%1 (%2 %)").arg(source.food).arg(source.share * 100.0, 0, 'f', 0));
    c.text(QRectF(indent, y, c.page.right() - indent, line),
        most.isEmpty() ? tr("No food of the period gave any.") : tr("Most from: %1").arg(most.join(u"; "_qs)),
        c.font(7), Qt::AlignLeft, grey);
    return y + line;
}

// Two sections: limits passed, then balances. Returns where the next section begins.
double ReportDocument::paintLimits(Canvas &c, double top) const
{
    const QFont heading = c.font(11, true);
    const double headingHeight = c.metrics(heading).height() + c.pt(2);
    const QFont normal = c.font(7.5);
    const QFont bold = c.font(7.5, true);
    const double line = c.metrics(normal).height() + c.pt(1.2);
    const qsizetype logged = m_figures.loggedDays();
    double y = top;

    c.text(QRectF(c.page.left(), y, c.page.width(), headingHeight), tr("Above the limit"), heading);
    y += headingHeight;
    // Each section of this page is a heading, then one line a nutrient in the same form: they read alike on purpose.
    const QList<int> above = m_figures.aboveLimit();
    // Here the heading stays and a sentence replaces the list, so that the reader sees that the
    // limits were looked at.
    if (above.isEmpty()) {
        c.text(QRectF(c.page.left(), y, c.page.width(), line),
            logged == 0 ? tr("No day of this period logs anything.")
                        : tr("Every limit is kept on average: being under a limit is good."),
            normal);
        y += line;
    }
    for (int n : above) {
        const ReportFigures::Nutrient &f = m_figures.nutrient(n);
        c.nutrientLine(y, line, rowName(n), bold,
            tr("%1, limit %2: %3")
                .arg(averageText(f.average, n), withUnit(formatFigure(f.dailyValue), n), percentText(f.fraction)),
            tr("at or above it on %1 days").arg(daysText(f.daysAtOrAbove, logged)), normal);
        y = paintMostFrom(c, y + line, line, n) + c.pt(2);
    }
    y += c.pt(4);

    // Laid out as the section above it, so that the page reads as one list.
    const QList<int> balances = m_figures.balances();
    // Unlike the limits, this section is left out with its heading when it has nothing to show.
    // The gap after the limits is already in y.
    if (balances.isEmpty() || logged == 0)
        return y;
    c.text(QRectF(c.page.left(), y, c.page.width(), headingHeight), tr("Balance against the daily value"), heading);
    y += headingHeight;
    for (int n : balances) {
        const ReportFigures::Nutrient &f = m_figures.nutrient(n);
        // The name is not bold here, as a balance is listed whether or not it is on target. The
        // last column tells how it stands instead of counting days.
        c.nutrientLine(y, line, rowName(n), normal,
            tr("%1 of about %2: %3")
                .arg(averageText(f.average, n), withUnit(formatFigure(f.dailyValue), n), percentText(f.fraction)),
            DailyValueAims::standingText(f.aim, f.standing), normal);
        y += line;
    }
    return y + c.pt(6);
}

double ReportDocument::paintSources(Canvas &c, double top) const
{
    const QFont heading = c.font(11, true);
    const double headingHeight = c.metrics(heading).height() + c.pt(2);
    c.text(QRectF(c.page.left(), top, c.page.width(), headingHeight), tr("Top sources"), heading);
    double y = top + headingHeight;

    // These three always come first; the lowest nutrients follow, without those already there.
    // Fiber that is also among the lowest thus gets one box, not two.
    QList<int> nutrients { NutrientTable::indexOf(u"Energy"_qs), NutrientTable::indexOf(u"Protein"_qs),
        NutrientTable::indexOf(u"Fiber"_qs) };
    for (int n : m_figures.lowest()) {
        if (!nutrients.contains(n))
            nutrients.append(n);
    }

    // Two columns of boxes, one per nutrient.
    const QFont title = c.font(7.5, true);
    const QFont normal = c.font(7);
    const double line = c.metrics(normal).height() + c.pt(0.8);
    const double gap = c.pt(14);
    const double width = (c.page.width() - gap) / 2;
    // Each box has room for its title and all the foods that may be listed, even if it has fewer.
    // Equal heights keep the two columns level and let a box's place be computed from its number.
    const double boxHeight = line * (sourcesShown + 1) + c.pt(5);
    const double shareWidth = c.metrics(normal).horizontalAdvance(u"100 %"_qs) + c.pt(2);
    for (qsizetype k = 0; k < nutrients.size(); ++k) {
        const int n = nutrients[k];
        // Boxes fill from left to right, then down: k = 3 is in the right column (3 % 2 = 1) of
        // the second row (3 / 2 = 1).
        const double left = c.page.left() + (k % 2) * (width + gap);
        const double boxTop = y + double(k / 2) * boxHeight;
        const ReportFigures::Nutrient &f = m_figures.nutrient(n);
        c.text(
            QRectF(left, boxTop, width, line), tr("%1, average %2").arg(rowName(n), averageText(f.average, n)), title);
        c.painter.setPen(QPen(rule, c.pt(0.5)));
        c.painter.drawLine(QPointF(left, boxTop + line), QPointF(left + width, boxTop + line));
        const QList<ReportFigures::Source> sources = m_figures.topSources(n, sourcesShown);
        double rowTop = boxTop + line + c.pt(1);
        if (sources.isEmpty())
            c.text(
                QRectF(left, rowTop, width, line), tr("No food of the period gave any."), normal, Qt::AlignLeft, grey);
        for (const ReportFigures::Source &source : sources) {
            // The food's name is elided before the strip kept for the share, so a long name cannot
            // run into the percentage.
            c.text(QRectF(left, rowTop, width - shareWidth, line), source.food, normal);
            c.text(QRectF(left + width - shareWidth, rowTop, shareWidth, line),
                QStringLiteral("%1 %").arg(source.share * 100.0, 0, 'f', 0), normal, Qt::AlignRight);
            rowTop += line;
        }
    }
    // Rounded up to whole rows, so that a last box without a neighbour is counted: five nutrients
    // take (5 + 1) / 2 = 3 rows.
    return y + double((nutrients.size() + 1) / 2) * boxHeight + c.pt(4);
}

void ReportDocument::paintChart(
    Canvas &c, const QRectF &area, const QString &title, const QList<ChartLine> &lines, const QString &axisTitle) const
{
    const QFont heading = c.font(11, true);
    const double headingHeight = c.metrics(heading).height() + c.pt(2);
    c.text(QRectF(area.left(), area.top(), area.width(), headingHeight), title, heading);
    const QRectF plot = area.adjusted(0, headingHeight, 0, 0);
    // Without a chart painter the frame keeps the chart's place and holds the reason, and the rest
    // of the report is drawn as usual.
    if (!m_chartPainter) {
        c.painter.setPen(QPen(rule, c.pt(0.5)));
        c.painter.setBrush(Qt::NoBrush);
        c.painter.drawRect(plot);
        c.text(plot, tr("The chart could not be drawn: %1").arg(m_whyNoChart), c.font(8), Qt::AlignCenter, grey);
        return;
    }
    // The chart is drawn by other code on the page's own painter. Saving and restoring its state
    // keeps any change to the transformation, clipping, pen or brush from reaching what is drawn
    // next.
    c.painter.save();
    m_chartPainter(&c.painter, plot, m_figures.from(), m_figures.to(), lines, axisTitle);
    c.painter.restore();
}

void ReportDocument::paintFooter(Canvas &c, int page) const
{
    const QFont small = c.font(6.5);
    const double height = c.metrics(small).height();
    // Hangs from the bottom of the page, so it needs no position from the sections above. Both
    // texts share the box, aligned to opposite sides.
    const QRectF box(c.page.left(), c.page.bottom() - height, c.page.width(), height);
    c.text(box, tr("Nutrient report, %1").arg(periodText()), small, Qt::AlignLeft, grey);
    c.text(box, tr("Page %1 of %2").arg(page).arg(pageCount), small, Qt::AlignRight, grey);
}

void ReportDocument::paintFirstPage(Canvas &c) const
{
    paintTable(c, paintHead(c));
    paintFooter(c, 1);
}

// Energy comes first even when nothing is chosen, and a nutrient named twice, or energy chosen
// again, is kept once. This has to cover the nutrients whose dailyTotals() paintSecondPage reads.
QList<int> ReportDocument::chartedTotals(const QList<int> &charted)
{
    QList<int> nutrients { NutrientTable::indexOf(u"Energy"_qs) };
    for (int n : charted) {
        if (!nutrients.contains(n))
            nutrients.append(n);
    }
    return nutrients;
}

void ReportDocument::paintSecondPage(Canvas &c) const
{
    // Each section begins where the one before it ended, so the order of these calls is their
    // order on the page.
    double y = paintLowest(c, c.page.top());
    y = paintLimits(c, y);
    y = paintSources(c, y);

    const int energy = NutrientTable::indexOf(u"Energy"_qs);
    ChartLine line;
    line.name = NutrientTable::shownName(energy);
    line.unit = NutrientTable::unit(energy);
    line.points = m_figures.dailyTotals(energy);
    line.average = m_figures.nutrient(energy).average;
    // Without a daily value the field keeps its default.
    if (m_figures.nutrient(energy).hasDailyValue())
        line.dailyValue = m_figures.nutrient(energy).dailyValue;

    // Measured in the size that paintFooter uses, plus a gap of 6 points; a change of the footer's
    // font belongs in both places.
    const double footer = c.metrics(c.font(6.5)).height() + c.pt(6);
    const double bottom = c.page.bottom() - footer;
    QList<ChartLine> charted;
    for (int n : m_charted) {
        const ReportFigures::Nutrient &f = m_figures.nutrient(n);
        // Energy has a chart of its own, and a percentage needs a daily value to divide by. A
        // chosen nutrient without one is left out.
        if (n == energy || !f.hasDailyValue())
            continue;
        ChartLine percent;
        percent.name = rowName(n);
        percent.unit = u"%"_qs;
        // Percentages let nutrients of different units share one axis: a day with 30 mg against a
        // daily value of 60 mg becomes 30 / 60 * 100 = 50. The daily value itself is then 100 for
        // each line.
        for (const auto &[day, value] : m_figures.dailyTotals(n))
            percent.points.append({ day, value / f.dailyValue * 100.0f });
        percent.average = f.fraction * 100.0f;
        percent.dailyValue = 100.0f;
        charted.append(percent);
    }
    const double space = bottom - y;
    // The charts take the height that the lists have left: the energy chart all of it when it is
    // alone, otherwise half each.
    const double first = charted.isEmpty() ? space : space / 2;
    paintChart(c, QRectF(c.page.left(), y, c.page.width(), first - c.pt(4)), tr("Energy per day"), { line },
        NutrientTable::unit(energy));
    // Tested on the lines gathered and not on the nutrients chosen: if each chosen one was passed
    // over, there is no second chart, and energy already has the whole space.
    if (!charted.isEmpty())
        paintChart(c, QRectF(c.page.left(), y + first, c.page.width(), first - c.pt(4)),
            tr("Chosen nutrients per day, % of daily value"), charted, tr("% of daily value"));
    paintFooter(c, 2);
}
