// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class Bundle;
class FoodData;

// Reads a food data file, <food> with <measure amount name grams> and <nutrient name amount> elements, into a food's
// data. Elements and attributes it does not know are skipped; what came before an error in the file stays read.
class FoodReader
{
public:
    // A catalogue file is under 20 KB with a few measures: what is far beyond that is refused, a larger file
    // without being read at all.
    static constexpr qint64 maxFileSize = 1024 * 1024;
    static constexpr int maxMeasures = 2000;

    // What identifies the file a read saw, so that a food whose file failed reads it again only once it changed.
    struct FileStamp
    {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        bool operator==(const FileStamp &) const = default;
    };
    static FileStamp stampOf(const QString &path);

    explicit FoodReader(FoodData &data);

    // True when the whole document was read; otherwise errorString() tells why.
    bool read(const QString &path);
    // The same for a document held in memory.
    bool readBytes(const QByteArray &content);
    // A food's data by its name: the catalogue file when there is one, else the user's own food of that name
    // behind the bundle, else none.
    bool readFood(const Bundle &bundle, const QString &name);
    // The last read found no file at its path (as opposed to one it could not open or parse).
    bool noFile() const { return m_noFile; }
    // The last readFood() read the user's own food (or recipe) rather than a catalogue file.
    bool readOwnFood() const { return m_own; }
    QString errorString() const { return m_error; }
    // The file as read() found it.
    FileStamp fileStamp() const { return m_stamp; }

private:
    bool parse(const QByteArray &content);
    static void startElement(void *userData, const char *elementName, const char **attributes);

    FoodData &m_data;
    QString m_error;
    FileStamp m_stamp;
    void *m_parser = nullptr;
    int m_measures = 0;
    bool m_sawElement = false;
    bool m_noFile = false;
    bool m_own = false;
};
