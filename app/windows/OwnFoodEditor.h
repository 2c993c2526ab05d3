// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/store/UserFoods.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// What the food and the recipe editors share: a sheet with the name on top, a line for what Save refuses and the
// Save and Cancel buttons below, and Save's last step, which checks the name and asks before a food that days log (or
// that a recipe holds) changes. The editor in between is the subclass's.
class OwnFoodEditor : public QDialog
{
    Q_OBJECT
public:
    // The food that the input replaces: the one edited, or none when it is saved as a new food.
    QString replacing() const { return m_replacing; }
    // The name the accepted input is stored under.
    virtual QString savedName() const = 0;

    // Escape, Cancel and the window's close: with changes made since the editor opened, asks first whether to save
    // them, throw them away or go on editing.
    void reject() override;

    // A field that holds no part of the food (a search) is left out of what counts as a change.
    static void leaveOutOfChanges(QWidget *field);

public slots:
    // Checks what was typed; accepts the dialog only with an input that can be stored.
    virtual void save() = 0;

protected:
    // `editing` is empty for a new food; the titles are the window's for a new one and for an edit.
    OwnFoodEditor(const UserFoods &foods, const QString &editing, const QString &objectName, const QString &newTitle,
        const QString &editTitle, const QString &namePlaceholder, QWidget *parent);

    // A stored amount as the fields show it: six significant digits, so that a value that the reading rule gives back
    // as its float neighbour shows as typed.
    static QString shown(float value);

    // The refusal line and the buttons, below what the subclass has added to mainLayout().
    void addMessageAndButtons();
    void refuse(const QString &message, QWidget *field = nullptr);
    // Save's last step, once the input reads: `refusal` is the foods' verdict on the whole input (null when it can be
    // stored). The name to store, which may be a new one, or nothing when the save stops; the refusal is then shown.
    std::optional<QString> confirmedName(const QString &refusal, const QString &name);

    QVBoxLayout *mainLayout() const { return m_layout; }
    // The form that holds the name; an editor adds its own rows below it.
    QFormLayout *nameForm() const { return m_form; }

    const UserFoods &m_foods;
    const QString m_editing;
    QLineEdit *m_name = nullptr;
    QLabel *m_message = nullptr;

private:
    // Before changing a food that days log (or that a recipe holds): says so, and offers to save under a new name
    // instead. False when the change is called off; `why` then holds a refusal of the new name, if that was the
    // cause. On true, `name` and `replacing` say what to store: replacing is cleared for a new food.
    static bool confirmChangeOfUsedFood(QWidget *parent, const UserFoods &foods, const QString &editing, QString &name,
        QString &replacing, QString &why);

    // What the editor's fields hold, to tell whether anything changed.
    QStringList fieldState() const;
    void showEvent(QShowEvent *event) override;

    QVBoxLayout *m_layout = nullptr;
    QFormLayout *m_form = nullptr;
    QString m_replacing;
    std::optional<QStringList> m_opened;
};

// An editor of one kind of input, a food or a recipe: Save reads the fields into one, asks the foods whether it can
// be stored, confirms the change of a food in use, and only then accepts; the caller stores input().
template <class Input> class OwnFoodEditorOf : public OwnFoodEditor
{
public:
    // The input as typed, once accepted.
    const Input &input() const { return m_input; }
    QString savedName() const override { return m_input.name.trimmed(); }

    void save() override
    {
        Input input;
        if (!readInput(input))
            return;
        const std::optional<QString> name = confirmedName(refusal(input), input.name);
        if (!name)
            return;
        input.name = *name;
        m_input = input;
        accept();
    }

protected:
    using OwnFoodEditor::OwnFoodEditor;

    // Reads the fields; false, with the refusal shown at the field, when one does not read.
    virtual bool readInput(Input &input) = 0;
    // The foods' verdict on the whole input (its name among the others, what it holds): null when it can be stored.
    virtual QString refusal(const Input &input) const = 0;

private:
    Input m_input;
};
