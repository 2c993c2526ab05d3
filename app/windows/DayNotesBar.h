// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/BodyWeight.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

// The note of a day: one line while it is not being edited, a few while it is. Return ends the editing (Shift+Return
// starts a new line) and Tab goes on to the next field.
class DayNoteEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit DayNoteEdit(QWidget *parent = nullptr);
    QSize sizeHint() const override;

signals:
    void editingFinished();
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void open(bool opened);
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
    // Tab in the widget (the date, whose own Tab would step through its sections) comes to the weight.
    void followTab(QWidget *from);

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_tabFrom = nullptr;
    QLineEdit *m_weight;
    QToolButton *m_unitButton;
    DayNoteEdit *m_note;
    BodyWeight::Unit m_unit = BodyWeight::Unit::Kilograms;
};
