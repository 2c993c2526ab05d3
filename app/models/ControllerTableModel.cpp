// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/models/ControllerTableModel.h"

#include "app/AppDelegate.h"
#include "app/models/ColumnIds.h"
#include "model/base/Format.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>

#include <algorithm>
#include <cmath>

ControllerTableModel::ControllerTableModel(AppDelegate *controller, QStringList columns, QObject *parent)
    : QAbstractTableModel(parent)
    , m_controller(controller)
    , m_columns(std::move(columns))
{
}

namespace {
// A day's entries shown at once, not one entry added: their digests wait until the rows have been painted.
constexpr int deferredDigestRows = 1;

QEvent::Type takeLaterEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}
} // namespace

void ControllerTableModel::reloadData()
{
    cellsWillReload();
    const int rows = int(m_controller->numberOfRowsInTableView(m_table));
    const int oldRows = m_rows;
    // Rows just inserted are painted from the model whatever their digests; a new day leaves the digests of its rows
    // to just after its first paint, and a reload before that announces those rows again.
    const bool deferNew = rows - oldRows > deferredDigestRows;
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    const QList<int> roles = paintedRoles();
    const int columns = columnCount();
    m_reported.resize(qsizetype(m_rows) * columns);
    // Each run of rows with changes is one signal, from the first to the last column changed in any of them: an
    // edit announces its row and the summary rows whose text changed, a new day all its rows at once.
    bool announced = false;
    int firstRow = -1;
    int firstColumn = columns;
    int lastColumn = -1;
    const auto announce = [&](int endRow) {
        emit dataChanged(index(firstRow, firstColumn), index(endRow - 1, lastColumn));
        announced = true;
        firstRow = -1;
        firstColumn = columns;
        lastColumn = -1;
    };
    for (int row = 0; row < m_rows; ++row) {
        bool changed = false;
        if (deferNew && row >= oldRows) {
            changed = true;
            firstColumn = 0;
            lastColumn = columns - 1;
        } else {
            for (int column = 0; column < columns; ++column) {
                if (takeCell(row, column, roles)) {
                    changed = true;
                    firstColumn = std::min(firstColumn, column);
                    lastColumn = std::max(lastColumn, column);
                }
            }
        }
        if (changed && firstRow < 0)
            firstRow = row;
        if (!changed && firstRow >= 0)
            announce(row);
    }
    if (firstRow >= 0)
        announce(m_rows);
    // A reload that changed nothing is still told to those who follow the model; one cell repaints for it.
    if (!announced && m_rows > 0)
        emit dataChanged(index(0, 0), index(0, 0));
    if (deferNew && !m_takeLaterPosted) {
        m_takeLaterPosted = true;
        // After the view's update request, which is posted at low priority as well.
        QCoreApplication::postEvent(this, new QEvent(takeLaterEvent()), Qt::LowEventPriority);
    }
}

bool ControllerTableModel::event(QEvent *event)
{
    if (event->type() != takeLaterEvent())
        return QAbstractTableModel::event(event);
    m_takeLaterPosted = false;
    if (m_reported.size() != qsizetype(m_rows) * columnCount())
        return true;
    const QList<int> roles = paintedRoles();
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (m_reported[qsizetype(row) * columnCount() + column] == 0)
                takeCell(row, column, roles);
        }
    }
    return true;
}

bool ControllerTableModel::takeCell(int row, int column, const QList<int> &roles)
{
    const QModelIndex cell = index(row, column);
    // Never 0, which a row not yet reported holds.
    size_t digest = 1;
    for (const int role : roles) {
        const QVariant value = data(cell, role);
        const int type = value.typeId();
        size_t part = 0;
        if (type == QMetaType::QString)
            part = qHash(value.toString());
        else if (type == QMetaType::Float || type == QMetaType::Double)
            // A fraction that a bar shows, told apart to 1/65536: finer than any bar's pixel, but the last bits of
            // a sum that moved by a gram do not repaint every bar whose food holds the nutrient.
            part = qHash(qint64(std::llround(std::clamp(value.toDouble(), -1e12, 1e12) * 65536.0)));
        else if (value.isValid())
            part = qHash(value.toString());
        digest = qHashMulti(digest, type, part) | 1;
    }
    quint64 &reported = m_reported[qsizetype(row) * columnCount() + column];
    if (reported == digest)
        return false;
    reported = digest;
    return true;
}

void ControllerTableModel::reloadRow(int row)
{
    if (row < 0 || row >= m_rows)
        return;
    cellsWillReload();
    const QList<int> roles = paintedRoles();
    if (m_reported.size() == qsizetype(m_rows) * columnCount()) {
        for (int column = 0; column < columnCount(); ++column)
            takeCell(row, column, roles);
    }
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int ControllerTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ControllerTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ControllerTableModel::cellValue(const QModelIndex &index) const
{
    const QVariant value = m_controller->objectValueForTableColumn(m_table, m_columns.at(index.column()), index.row());
    if (value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double)
        return formatFixed(value.toDouble(), 0);
    return value;
}

QVariant ControllerTableModel::alignment(const QString &column)
{
    if (column == ColumnId::Amount || column == ColumnId::Energy)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
}

QVariant ControllerTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const QString &column = m_columns.at(section);
    if (role == Qt::DisplayRole) {
        // The headers in the user's language; the identifiers stay the controller's.
        [[maybe_unused]] static const char *const headers[]
            = { QT_TR_NOOP("Name"), QT_TR_NOOP("Amount"), QT_TR_NOOP("Unit") };
        return column == ColumnId::Energy ? tr("kcal") : tr(column.toUtf8().constData());
    }
    if (role == Qt::TextAlignmentRole && (column == ColumnId::Amount || column == ColumnId::Energy))
        return alignment(column);
    return QAbstractTableModel::headerData(section, orientation, role);
}
