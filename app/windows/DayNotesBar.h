// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/day/BodyWeight.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <optional>

class QLineEdit;
class QMimeData;
class QToolButton;

// The note of a day: one line while it is not being edited, a few while it is. Return ends the editing (Shift+Return
// starts a new line), Escape puts back the note as it was shown, and Tab goes on to the next field.
class DayNoteEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DayNoteEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    // The note as stored, which the edit shows and Escape puts back.
    void showNote(const QString &note);

signals:
    void editingFinished();
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // An empty clipboard gives no data at all on some displays, which Qt 6.4's own paste reads through and crashes
    // on: nothing is pasted then.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void open(bool opened);

    QString m_shown;
};

// The weight and the note of the shown day, beside its date. It shows what it is given and reports what the user
// typed once a field is left or Return is pressed; it changes nothing itself.
class DayNotesBar : public QWidget
{
    Q_OBJECT
public:
    explicit DayNotesBar(QWidget *parent = nullptr);

    // The day's weight (kilograms) in the unit, and its note.
    void showDay(std::optional<float> kilograms, const QString &note, BodyWeight::Unit unit);
    BodyWeight::Unit unit() const { return m_unit; }

    QLineEdit *weightInput() const { return m_weight; }
    DayNoteEdit *noteInput() const { return m_note; }
    QToolButton *unitButton() const { return m_unitButton; }
    // The texts as they are now, typed or shown.
    QString weightText() const;
    QString noteText() const;

signals:
    void weightEdited(const QString &text);
    void noteEdited(const QString &text);
    // Return in either field: the user is done with them.
    void done();
    void unitToggled();

private:
    QLineEdit *m_weight;
    QToolButton *m_unitButton;
    DayNoteEdit *m_note;
    BodyWeight::Unit m_unit = BodyWeight::Unit::Kilograms;
};
