// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/OwnFoodEditor.h"

#include "app/windows/LineField.h"
#include "app/windows/Sheet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Runs the part of an editing dialog that does not depend on what is edited: the name row, the
// question on closing with changes, and the confirmation before a food in use is overwritten. The
// constructor builds only the top of the layout; a subclass adds its rows and then calls
// addMessageAndButtons(), without which refuse() and confirmedName() have no label to write to.
// The first showEvent() records the fields and reject() compares against that record. A save goes
// from the subclass's save() through confirmedName(), which leaves in m_replacing the food to
// overwrite, or nothing for a new one.
OwnFoodEditor::OwnFoodEditor(const UserFoods &foods, const QString &editing, const QString &objectName,
    const QString &newTitle, const QString &editTitle, const QString &namePlaceholder, QWidget *parent)
    : QDialog(parent)
    , m_foods(foods)
    , m_editing(editing)
{
    setObjectName(objectName);
    setWindowTitle(editing.isEmpty() ? newTitle : editTitle);
    makeSheet(this, parent);
    m_layout = new QVBoxLayout(this);

    m_form = new QFormLayout;
    m_name = lineField(QStringLiteral("nameField"), tr("Name"), namePlaceholder, this);
    m_form->addRow(tr("&Name:"), m_name);
    m_layout->addLayout(m_form);
}

namespace {

// leaveOutOfChanges() sets this dynamic property and fieldState() reads it. A widget without it
// gives an invalid QVariant, which toBool() turns into false, so unmarked fields count.
const char *const notInput = "notPartOfTheFood";

} // namespace

void OwnFoodEditor::leaveOutOfChanges(QWidget *field)
{
    field->setProperty(notInput, true);
}

// Flattens the dialog into one list of strings that is compared as a whole. Widgets are found by
// type, so rows that a subclass adds are covered without being registered.
QStringList OwnFoodEditor::fieldState() const
{
    QStringList state;
    for (const QLineEdit *field : findChildren<QLineEdit *>()) {
        // A cell's editor stands for its cell, which the table gives.
        if (!field->property(notInput).toBool()
            && !qobject_cast<QAbstractItemView *>(field->parentWidget()->parentWidget()))
            state << field->objectName() + u'=' + field->text();
    }
    for (const QComboBox *choice : findChildren<QComboBox *>())
        state << QString::number(choice->currentIndex());
    for (const QAbstractButton *button : findChildren<QAbstractButton *>()) {
        if (button->isCheckable())
            state << QString::number(button->isChecked());
    }
    for (const QTableWidget *table : findChildren<QTableWidget *>()) {
        // A table that cannot be edited only displays, so refilling it must not count as a change.
        if (table->editTriggers() == QAbstractItemView::NoEditTriggers)
            continue;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem *item = table->item(row, column);
                state << (item ? item->text() : QString());
            }
            // A unit chosen in a combo box is not part of the cell's item, so its text is added
            // here. For a plain cell cellWidget() gives null, which the cast passes on.
            if (const auto *unit = qobject_cast<QComboBox *>(table->cellWidget(row, 2)))
                state << unit->currentText();
        }
        state << QString::number(table->rowCount());
    }
    return state;
}

void OwnFoodEditor::showEvent(QShowEvent *event)
{
    // Taken once, when the subclass's constructor has finished. A later showing must not move the
    // baseline, or changes made before it would pass as none.
    if (!m_opened)
        m_opened = fieldState();
    QDialog::showEvent(event);
}

void OwnFoodEditor::reject()
{
    // Without a snapshot the dialog was never shown, so there is nothing to compare and it closes
    // at once.
    if (!m_opened || fieldState() == *m_opened) {
        QDialog::reject();
        return;
    }
    QMessageBox box(QMessageBox::Question, windowTitle(),
        m_editing.isEmpty() ? tr("Save this food before closing?") : tr("Save the changes to “%1”?").arg(m_editing),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedChangesBox"));
    box.setInformativeText(tr("What you typed is lost unless you save it."));
    // Not every desktop's standard texts carry access keys.
    box.button(QMessageBox::Save)->setText(tr("&Save"));
    box.button(QMessageBox::Discard)->setText(tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(tr("&Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    // Escape in the box then means Cancel, which lands in the default branch and goes on editing.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // Stays open, with the refusal shown, when what was typed cannot be stored.
        save();
        break;
    case QMessageBox::Discard:
        // The base version is called by name, since this override would ask again.
        QDialog::reject();
        break;
    default:
        break;
    }
}

// Six digits hide the tail of a float: 0.1f widens to 0.10000000149 and shows as 0.1. From a
// million up the text takes exponent form, 1234567 giving 1.23457e+06.
QString OwnFoodEditor::shown(float value)
{
    return QString::number(double(value), 'g', 6);
}

void OwnFoodEditor::addMessageAndButtons()
{
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("messageLabel"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));
    m_message->hide();
    m_layout->addWidget(m_message);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    // Not every desktop's standard texts carry access keys.
    buttons->button(QDialogButtonBox::Save)->setText(tr("&Save"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    m_layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnFoodEditor::save);
    // The call through the member pointer is virtual, so Cancel reaches the override above and its
    // question.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void OwnFoodEditor::refuse(const QString &message, QWidget *field)
{
    m_message->setText(message);
    m_message->show();
    if (field)
        field->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> OwnFoodEditor::confirmedName(const QString &refusal, const QString &name)
{
    if (!refusal.isNull()) {
        // The foods are asked again about the name alone: only when the name itself is refused
        // does the focus move to its field; otherwise it stays where it is.
        refuse(refusal, m_foods.nameRefusal(name, m_editing).isNull() ? nullptr : m_name);
        return std::nullopt;
    }
    QString replacing = m_editing;
    QString confirmed = name;
    QString why;
    // A null reason means that the user called the save off, so no new message is shown.
    if (!confirmChangeOfUsedFood(this, m_foods, m_editing, confirmed, replacing, why)) {
        if (!why.isNull())
            refuse(why, m_name);
        return std::nullopt;
    }
    m_name->setText(confirmed);
    m_message->hide();
    // Set only after confirmation, so a save that stops leaves the earlier value alone.
    m_replacing = replacing;
    return confirmed;
}

// Works on the caller's copies of the name and of the food to replace. A new food, or one that no
// day and no recipe uses, passes without a question and with both unchanged.
bool OwnFoodEditor::confirmChangeOfUsedFood(
    QWidget *parent, const UserFoods &foods, const QString &editing, QString &name, QString &replacing, QString &why)
{
    const int days = editing.isEmpty() ? 0 : foods.daysLogging(editing);
    const QStringList recipes = editing.isEmpty() ? QStringList() : foods.recipesHolding(editing);
    if (days == 0 && recipes.isEmpty())
        return true;
    const bool renamed = name != editing;
    QMessageBox box(QMessageBox::Question, parent->windowTitle(), QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("usedFoodBox"));
    const QString used = tr("“%1” is used on %n days", nullptr, days).arg(editing);
    if (renamed) {
        // Both texts go in with one arg() call, so a "%2" inside a food's name is not taken for a
        // placeholder. With "Soup" logged on 3 days and renamed "Stew", the question says that
        // Soup keeps its name and offers Stew as a new food.
        box.setText(tr("%1, so it keeps its name. Save these values as a new food named “%2”?")
                        .arg(days > 0 ? used : tr("“%1” is in a recipe").arg(editing), name));
    } else if (days > 0) {
        box.setText(tr("%1: they will show the new values.").arg(used));
    } else {
        box.setText(tr("“%1” is in the recipe %2, which keeps the values it was saved with.")
                        .arg(editing, recipes.join(tr(", "))));
    }
    // A renamed food in use cannot be saved in place, so that choice is missing and the new food
    // becomes the default button.
    QPushButton *saveButton = renamed ? nullptr : box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton *newButton = box.addButton(renamed ? tr("Save as &New Food") : tr("Save as &New Food…"),
        renamed ? QMessageBox::AcceptRole : QMessageBox::ActionRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveButton ? saveButton : newButton);
    box.exec();
    if (saveButton && box.clickedButton() == saveButton)
        return true;
    if (box.clickedButton() != newButton)
        return false;
    // A renamed food already has its new name from the field; otherwise one is asked for, with
    // "Soup (new)" suggested for "Soup".
    if (!renamed) {
        bool ok = false;
        const QString typed = QInputDialog::getText(parent, tr("Save as New Food"), tr("Name of the new food:"),
            QLineEdit::Normal, tr("%1 (new)").arg(editing), &ok);
        if (!ok)
            return false;
        why = foods.nameRefusal(typed);
        if (!why.isNull())
            return false;
        name = typed.trimmed();
    }
    // An empty name here is what tells the caller to add a food instead of overwriting the edited
    // one.
    replacing.clear();
    return true;
}
