// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windows/SyncFolderDialog.h"

#include "app/windows/LineField.h"
#include "app/windows/Sheet.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Fills the widgets from the given settings and reads them back on demand, keeping no other copy
// and storing nothing. Whether Save and Sync Now are enabled follows from the radio buttons and
// the folder text, and a change of either runs update(). Save closes the dialog as accepted, while
// Sync Now only emits syncNowRequested() and leaves it open, so a receiver can fetch settings()
// and report the outcome through setState().
SyncFolderDialog::SyncFolderDialog(
    const Settings &settings, const QString &hostName, const QString &state, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("syncFolderDialog"));
    setWindowTitle(tr("Sync Folder"));
    // Done before the dialog is shown, since setting a parent hides a widget. Without a parent it
    // stays an ordinary dialog.
    if (parent)
        makeSheet(this, parent);
    auto *layout = new QVBoxLayout(this);
    auto *about
        = new QLabel(tr("Each computer writes its own file into the folder's nutrient-diary folder and takes in "
                        "the others'. Let a sync program carry the folder (Syncthing, Nextcloud, Dropbox) or "
                        "a USB stick; never put the diary file itself there."),
            this);
    about->setWordWrap(true);
    layout->addWidget(about);

    m_off = new QRadioButton(tr("&Off"), this);
    m_off->setObjectName(QStringLiteral("syncOff"));
    m_on = new QRadioButton(tr("Sync &through this folder:"), this);
    m_on->setObjectName(QStringLiteral("syncOn"));
    auto *group = new QButtonGroup(this);
    group->addButton(m_off);
    group->addButton(m_on);
    layout->addWidget(m_off);
    layout->addWidget(m_on);

    auto *folderRow = new QHBoxLayout;
    m_folder = lineField(QStringLiteral("syncFolder"), tr("Sync folder"), tr("~/Sync"), this);
    m_folder->setText(QDir::toNativeSeparators(settings.folder));
    m_folder->setClearButtonEnabled(true);
    m_choose = new QPushButton(tr("&Choose…"), this);
    m_choose->setObjectName(QStringLiteral("chooseSyncFolder"));
    m_choose->setAccessibleName(tr("Choose the sync folder"));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_choose);
    layout->addLayout(folderRow);

    auto *form = new QFormLayout;
    m_deviceName = lineField(QStringLiteral("syncDeviceName"), tr("This computer's name"), hostName, this);
    m_deviceName->setText(settings.deviceName);
    form->addRow(tr("This computer's &name:"), m_deviceName);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("syncState"));
    m_state->setAccessibleName(tr("Last sync"));
    m_state->setWordWrap(true);
    m_state->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("Last sync:"), m_state);
    layout->addLayout(form);
    setState(state);

    auto *buttons = new QDialogButtonBox(this);
    m_syncNow = buttons->addButton(tr("Sync &Now"), QDialogButtonBox::ActionRole);
    m_syncNow->setObjectName(QStringLiteral("syncNowButton"));
    m_save = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName(QStringLiteral("saveSyncButton"));
    m_save->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);

    (settings.folder.isEmpty() ? m_off : m_on)->setChecked(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_syncNow, &QPushButton::clicked, this, &SyncFolderDialog::syncNowRequested);
    connect(m_choose, &QPushButton::clicked, this, &SyncFolderDialog::chooseFolder);
    // The two buttons exclude each other, so choosing Off toggles m_on as well and one connection
    // covers both.
    connect(m_on, &QRadioButton::toggled, this, &SyncFolderDialog::update);
    connect(m_folder, &QLineEdit::textChanged, this, &SyncFolderDialog::update);
    // Typing a folder means syncing through it.
    connect(m_folder, &QLineEdit::textEdited, this, [this](const QString &text) {
        // Emptying the field leaves the choice as it is; if syncing is on, update() then disables
        // Save until there is a folder or Off is chosen.
        if (!text.trimmed().isEmpty())
            m_on->setChecked(true);
    });
    update();
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
}

SyncFolderDialog::Settings SyncFolderDialog::settings() const
{
    Settings settings;
    const QString folder = m_folder->text().trimmed();
    // Off gives an empty folder even when the field still holds a path. A leading ~ becomes the
    // home folder and cleanPath() drops a trailing slash: with the home /home/me, ~/Sync/ becomes
    // /home/me/Sync.
    if (m_on->isChecked() && !folder.isEmpty())
        settings.folder = QDir::cleanPath(
            QDir::fromNativeSeparators(folder.startsWith(u'~') ? QDir::homePath() + folder.mid(1) : folder));
    settings.deviceName = m_deviceName->text().trimmed();
    return settings;
}

void SyncFolderDialog::setState(const QString &state)
{
    m_state->setText(state.isEmpty() ? tr("Not synced yet.") : state);
}

// Returns the text on show, so after setState() with an empty string it gives the "Not synced
// yet." line, not an empty string.
QString SyncFolderDialog::state() const
{
    return m_state->text();
}

void SyncFolderDialog::chooseFolder()
{
    const QString start = m_folder->text().trimmed().isEmpty() ? QDir::homePath() : m_folder->text().trimmed();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose the Sync Folder"), start);
    // Cancelling gives an empty path and leaves both folder and choice alone.
    if (chosen.isEmpty())
        return;
    m_folder->setText(QDir::toNativeSeparators(chosen));
    // setText() does not emit textEdited, so the handler that switches syncing on for typed text
    // does not run here.
    m_on->setChecked(true);
}

// Hides QWidget::update() for calls through this class; a call through a QWidget pointer still
// asks for a repaint.
void SyncFolderDialog::update()
{
    // A sync through no folder is no setting: Save and Sync Now wait for one.
    const bool ready = m_off->isChecked() || !m_folder->text().trimmed().isEmpty();
    m_save->setEnabled(ready);
    // Off allows Save but not Sync Now; on with a blank folder allows neither, and on with a
    // folder allows both.
    m_syncNow->setEnabled(m_on->isChecked() && ready);
}
