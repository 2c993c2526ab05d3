// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/desktop/WindowState.h"

#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QWidget>

#include <utility>

namespace {

// Writes a window's geometry and the state of its named splitters to an INI file and reads them
// back. restore() and save() go through the same child splitters and build their keys with the
// same function, so a state is found again by the splitter's object name. The splitters must
// therefore exist and carry their names before restore() is called.
const QString keyGeometry = QStringLiteral("geometry");

QString splitterKey(const QSplitter *splitter)
{
    // A splitter named "main" is kept under "splitter/main"; giving it another name loses its
    // saved position.
    return QStringLiteral("splitter/") + splitter->objectName();
}

} // namespace

WindowState::WindowState(QString path)
    : m_path(std::move(path))
{
}

QString WindowState::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/nutrient-diary/window.conf");
}

void WindowState::restore(QWidget *window) const
{
    const QSettings settings(m_path, QSettings::IniFormat);
    window->restoreGeometry(settings.value(keyGeometry).toByteArray());
    const QList<QSplitter *> splitters = window->findChildren<QSplitter *>();
    for (QSplitter *splitter : splitters) {
        // Splitters without a name would all share the bare key "splitter/", so they are left out
        // here and in save().
        if (!splitter->objectName().isEmpty())
            splitter->restoreState(settings.value(splitterKey(splitter)).toByteArray());
    }
}

void WindowState::save(const QWidget *window) const
{
    QSettings settings(m_path, QSettings::IniFormat);
    settings.setValue(keyGeometry, window->saveGeometry());
    const QList<QSplitter *> splitters = window->findChildren<QSplitter *>();
    for (const QSplitter *splitter : splitters) {
        if (!splitter->objectName().isEmpty())
            settings.setValue(splitterKey(splitter), splitter->saveState());
    }
}
