// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/ChangePreview.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Lays out a confirmation dialog: a summary, a list only when there are details, and two buttons
// whose roles lead to accept and reject, so the caller learns the answer from the dialog's result.
ChangePreview::ChangePreview(const QString &title, const QString &summary, const QStringList &details,
    const QString &action, bool anything, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(summary, this);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    if (!details.isEmpty()) {
        auto *list = new QListWidget(this);
        list->addItems(details);
        list->setObjectName(QStringLiteral("details"));
        layout->addWidget(list);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *go = buttons->addButton(action, QDialogButtonBox::AcceptRole);
    // With nothing to change, the button is shown but cannot be pressed, nor is it the default;
    // Cancel is then the button left to use.
    go->setEnabled(anything);
    go->setDefault(anything);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(520, details.isEmpty() ? 160 : 360);
}
