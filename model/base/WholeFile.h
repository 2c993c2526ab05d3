// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

// A file the user asked for (an export, a chart) written whole or not at all: into a temporary file beside it,
// renamed over it only once every byte is on disk. A full disk or a file size limit leaves the older file, or none.
// A producer fills it block by block as it makes them, each write checked, then commits it; a file destroyed before
// its commit leaves nothing behind. Every failure gives the system's reason ("No space left on device") as the
// device's errorString(), and every write after a failure fails.
class WholeFile : public QIODevice
{
public:
    explicit WholeFile(const QString &path);
    ~WholeFile() override;

    // Opens the temporary file; write-only.
    bool open(OpenMode mode = WriteOnly) override;
    bool isSequential() const override { return true; }
    // Every byte to the disk, then renamed over the path; false when any step failed, the temporary file then gone.
    bool commit();
    // Leaves the older file as it was, and nothing of this one.
    void cancel();

    // The bytes as the whole file; false, with the reason, when any step failed.
    static bool write(const QString &path, const QByteArray &bytes, QString *reason);

    // Why no output may be written at the path, or a null string. Only a regular file is replaced, or a new name
    // taken: never a device, a FIFO or a folder. A link on the way is followed as the kernel's protected_symlinks
    // rule has it: when the user owns it, or when it lies outside a world-writable sticky folder (/tmp) and the
    // folder's owner owns it too; so another user's link in /tmp never turns a report into the user's ~/.bashrc.
    static QString refusal(const QString &path);
    using QIODevice::write;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    void discard();
    bool fail(int error);
    bool fail(const QString &reason);

    QSaveFile m_file;
    bool m_failed = false;
};
