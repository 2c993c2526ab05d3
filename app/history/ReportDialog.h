// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/History.h"
#include "model/food/Bundle.h"
#include "model/report/ReportFigures.h"
#include "model/store/StoreReader.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class ReportDocument;

// File ▸ Report…: the printable report of the last 7, 30 or 90 days or of chosen days, saved as a PDF or sent to a
// printer through the system's dialog; the same two pages as the report command writes.
class ReportDialog : public QDialog
{
    Q_OBJECT
public:
    enum Period { Last7, Last30, Last90, Chosen };

    // What the report is made of, read when it is made.
    struct Input
    {
        // The days from..to as the program has them; false with a reason when they cannot be read.
        std::function<bool(QDate from, QDate to, QList<DayValue> &values, QString *error)> read;
        // The same days handed on a batch at a time as they are read, never all held (HistorySource::readEach), and
        // about how many they are, for progress; without them the report reads the days whole through read.
        std::function<bool(
            QDate from, QDate to, const std::function<bool(QList<DayValue> &days)> &take, QString *error)>
            readEach;
        std::function<qsizetype(QDate from, QDate to)> dayCount;
        Bundle bundle = Bundle::mainBundle();
        NutrientTable::Values dailyValues {};
        int preset = 0;
        DailyValueAims::Aims aims = DailyValueAims::defaults();
        // The nutrients charted in the history window, charted again in the report.
        QList<int> charted;
    };

    // Ranges up to this many days are counted at once; longer ones on a thread of their own.
    static constexpr qint64 countedAtOnce = 366;

    explicit ReportDialog(Input input, QWidget *parent = nullptr);
    ~ReportDialog() override;

    void setPeriod(Period period);
    void setRange(QDate from, QDate to);
    QDate from() const;
    QDate to() const;
    // The days of a long range are being counted on a thread.
    bool isCounting() const { return m_counting; }

    // The report of the chosen days; none, with a reason, when they cannot be read.
    std::optional<ReportDocument> document(QString *error) const;
    // Writes the PDF whole or not at all.
    bool savePdf(const QString &path, QString *error) const;
    // The same on a thread of its own, behind a progress dialog whose Cancel stops it and writes nothing: false
    // with no reason when cancelled.
    bool saveWithProgress(const QString &path, QString *error);
    // Paints the pages onto a printer (or any paged device whose layout is set).
    bool print(QPagedPaintDevice *device, QString *error) const;
    // The paper and margins of the PDF, for a printer before its dialog opens.
    static void setUpPrinter(QPrinter &printer);

signals:
    // The PDF was written whole, at `path`.
    void saved(const QString &path) const;

private:
    static std::optional<ReportDocument> documentOf(
        const Input &input, QDate from, QDate to, const History::Progress &progress, QString *error);
    void periodChanged();
    void updateSummary();
    void saveAs();
    void printWithDialog();

    Input m_input;
    QComboBox *m_period;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QLabel *m_summary;
    QPushButton *m_save;
    QPushButton *m_print;
    bool m_updating = false;
    // The count of days last asked for; a thread's count of an earlier one is dropped.
    quint64 m_countGeneration = 0;
    bool m_counting = false;
};
