// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/DayNotesBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextBlock>
#include <QToolButton>

#include <algorithm>

namespace {

// Shows a day's weight and note in two fields and passes on what the user types. showDay() fills
// both fields; the signals of the fields go out again as weightEdited, noteEdited and done, the
// first two with the text as it stands. The note field grows to several lines when it gains the
// focus and shrinks to one when it loses it. Return in the note reports the text at once, and
// leaving the field reports it again, so a receiver must accept the same note twice.
constexpr int openLines = 4;

// The height that shows the given number of text lines. With a line spacing of 17, a frame of 1, a
// document margin of 4 and no contents margins, one line needs 17 + 2 + 8 = 27 pixels and four
// need 68 + 2 + 8 = 78.
int heightFor(const QPlainTextEdit *edit, int lines)
{
    const int frame = 2 * edit->frameWidth();
    const int margins = int(2 * edit->document()->documentMargin()) + edit->contentsMargins().top()
        + edit->contentsMargins().bottom();
    return lines * edit->fontMetrics().lineSpacing() + frame + margins;
}

} // namespace

DayNoteEdit::DayNoteEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The vertical policy is fixed because open() alone decides the height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The margin under a closed note's line is the field's, not the window's, colour.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    open(false);
}

QSize DayNoteEdit::sizeHint() const
{
    return { 28 * fontMetrics().averageCharWidth(), height() };
}

void DayNoteEdit::open(bool opened)
{
    // The height is set first, since the margin below is worked out from height(). With the
    // numbers of heightFor(), a closed note is 27 high and its first line ends at 4 + 17 = 21,
    // which leaves a bottom margin of 6.
    setFixedHeight(heightFor(this, opened ? openLines : 1));
    // Closed, the text ends with its first line: the margin under it would show the top of the second, cut through.
    const int inside = height() - contentsMargins().top() - contentsMargins().bottom();
    const int firstLine = int(document()->documentMargin()) + fontMetrics().lineSpacing();
    setViewportMargins(0, 0, 0, opened ? 0 : std::max(0, inside - firstLine));
    setVerticalScrollBarPolicy(opened ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A closed note shows a single line, so the view goes back to the first one wherever the
    // cursor was.
    if (!opened)
        moveCursor(QTextCursor::Start);
}

void DayNoteEdit::showNote(const QString &note)
{
    m_shown = note;
    // Setting the text would reset the cursor and the undo history, so a note that already reads
    // the same is left alone.
    if (toPlainText() != note) {
        setPlainText(note);
        if (!hasFocus())
            moveCursor(QTextCursor::Start);
    }
}

bool DayNoteEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source && !source->formats().isEmpty() && QPlainTextEdit::canInsertFromMimeData(source);
}

void DayNoteEdit::insertFromMimeData(const QMimeData *source)
{
    // The test stands before the base call, which must not be reached with missing or empty data.
    if (source && !source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}

void DayNoteEdit::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & Qt::ShiftModifier)) {
        // The note is reported before returnPressed, so it has gone out by the time done is
        // emitted. Returning here keeps the line break out of the text; with Shift held, the key
        // reaches the base class and adds one.
        emit editingFinished();
        emit returnPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The old text is put back before the field is left, so the report from focusOutEvent()
        // carries the restored note and not the abandoned one.
        setPlainText(m_shown);
        emit returnPressed();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DayNoteEdit::focusInEvent(QFocusEvent *event)
{
    open(true);
    QPlainTextEdit::focusInEvent(event);
}

void DayNoteEdit::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A menu or a dialog that takes the focus for a moment leaves the note open and unsaved until it is left.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    open(false);
    emit editingFinished();
}

DayNotesBar::DayNotesBar(QWidget *parent)
    : QWidget(parent)
    , m_weight(new QLineEdit(this))
    , m_unitButton(new QToolButton(this))
    , m_note(new DayNoteEdit(this))
{
    m_weight->setObjectName(QStringLiteral("dayweight"));
    m_weight->setAccessibleName(tr("Body weight"));
    m_weight->setToolTip(tr("Your weight on this day; Return goes back to the log"));
    m_weight->setPlaceholderText(tr("Weight"));
    m_weight->setMaximumWidth(7 * m_weight->fontMetrics().averageCharWidth() + 16);
    m_weight->setAlignment(Qt::AlignRight);
    m_unitButton->setObjectName(QStringLiteral("dayweightunit"));
    m_unitButton->setAutoRaise(true);
    // A click on the unit leaves the focus where it is, so it does not end the editing of a weight
    // that is half typed.
    m_unitButton->setFocusPolicy(Qt::NoFocus);
    m_unitButton->setToolTip(tr("Switch between kilograms and pounds"));
    m_note->setObjectName(QStringLiteral("daynotetext"));
    m_note->setAccessibleName(tr("Note of the day"));
    m_note->setToolTip(tr("A note about this day; Shift+Return starts a new line, Return goes back to the log"));
    m_note->setPlaceholderText(tr("Note"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_weight, 0, Qt::AlignTop);
    layout->addWidget(m_unitButton, 0, Qt::AlignTop);
    layout->addSpacing(6);
    layout->addWidget(m_note, 1, Qt::AlignTop);

    connect(m_weight, &QLineEdit::editingFinished, this, [this] { emit weightEdited(m_weight->text()); });
    connect(m_weight, &QLineEdit::returnPressed, this, &DayNotesBar::done);
    connect(m_note, &DayNoteEdit::editingFinished, this, [this] { emit noteEdited(m_note->toPlainText()); });
    connect(m_note, &DayNoteEdit::returnPressed, this, &DayNotesBar::done);
    connect(m_unitButton, &QToolButton::clicked, this, &DayNotesBar::unitToggled);
    showDay(std::nullopt, QString(), m_unit);
}

void DayNotesBar::showDay(std::optional<float> kilograms, const QString &note, BodyWeight::Unit unit)
{
    m_unit = unit;
    m_unitButton->setText(BodyWeight::symbol(unit));
    // A day without a weight gets an empty field, which shows the placeholder. setText() does not
    // emit editingFinished, so showing a day is not reported as an edit.
    m_weight->setText(kilograms ? BodyWeight::format(*kilograms, unit) : QString());
    m_note->showNote(note);
}

QString DayNotesBar::weightText() const
{
    return m_weight->text();
}

QString DayNotesBar::noteText() const
{
    return m_note->toPlainText();
}
