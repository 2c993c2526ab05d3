// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/AimDelegate.h"

#include "model/day/DailyValueAims.h"

#include <QComboBox>

// Edits an aim in a combo box whose entries carry the aim's int as their data. The view has the
// box filled from the model's aim role, and a choice goes back through commitData, on which the
// view calls setModelData.
AimDelegate::AimDelegate(int aimRole, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_aimRole(aimRole)
{
}

QWidget *AimDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("aimEditor"));
    for (DailyValueAims::Aim aim :
        { DailyValueAims::Aim::AtLeast, DailyValueAims::Aim::AtMost, DailyValueAims::Aim::About })
        box->addItem(DailyValueAims::label(aim), int(aim));
    // A choice is the change: it is committed as it is made, not when the editor closes.
    connect(box, &QComboBox::activated, this, [this, box] {
        // The signals are not const but this method is, hence the casts. The commit precedes the
        // close, while the box can still be read.
        emit const_cast<AimDelegate *>(this)->commitData(box);
        emit const_cast<AimDelegate *>(this)->closeEditor(box);
    });
    return box;
}

void AimDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    // A value that no entry carries gives -1, which leaves nothing selected, and setModelData then
    // writes nothing.
    box->setCurrentIndex(box->findData(index.data(m_aimRole).toInt()));
}

void AimDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *box = static_cast<QComboBox *>(editor);
    if (box->currentIndex() >= 0 && box->currentData().toInt() != index.data(m_aimRole).toInt())
        model->setData(index, box->currentData(), m_aimRole);
}
