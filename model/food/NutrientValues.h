// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <array>
#include <vector>

class Bundle;
class FoodData;

// The catalogue's food data in one file made at build time from the food data folder: per food its name, the 61
// amounts in 100 g in single precision (as the reader makes them of the file's texts), which of them the file gave,
// and every household measure with its label, its shown form and its grams, in the order the reader keeps them. A
// day's catalogue foods then take their data from one mapped file instead of parsing a file each, and ranking every
// food by a nutrient reads the same file instead of 8,849.
//
// Layout (host byte order, checked by the header): "NDNUTRV2", quint32 byte-order mark 0x01020304, quint32 foods,
// quint32 nutrients (61), quint32 hash slots, quint32 record bytes, quint32 0, the key (32 bytes: a SHA-256 of the
// catalogue file the table was made from); then quint32 slots[hash slots] (a food's position + 1 at the first free
// slot from the hash of its name, 0 when free), quint32 recordStart[foods + 1] (into the records, each at a multiple
// of 8), and, from the first multiple of 8 after them, the records. All of a food lies in its record, so that a day of
// a few foods touches a page or two of the file each: quint64 present (NutrientTable::Mask), float per100[nutrients],
// quint16 name length, quint16 measures, per measure float grams, quint16 label length and quint16 shown length (0 when
// it reads as its label), then the UTF-16 name and each measure's label and shown form.
class NutrientValues
{
public:
    struct Measure
    {
        QString label;
        // A null string when the measure reads as its label.
        QString shown;
        float grams = 0.0f;
    };
    struct Entry
    {
        QString name;
        std::array<float, NutrientTable::count> per100 {};
        NutrientTable::Mask present = 0;
        std::vector<Measure> measures;
    };

    // How the records are reached: the whole file mapped, for a caller that goes through every food (the ranking),
    // or each record read when it is asked for, for the foods of a day. On this machine's kernel a mapped file comes
    // into the resident set a large page at a time, so a few records mapped cost megabytes.
    enum class Access { Mapped, Read };

    // An empty table.
    NutrientValues() = default;
    // Opens the file; an unreadable or malformed one gives an empty table with errorString().
    explicit NutrientValues(const QString &path, Access access = Access::Mapped);
    NutrientValues(const NutrientValues &) = delete;
    NutrientValues &operator=(const NutrientValues &) = delete;

    // The table of the main bundle mapped whole, for the ranking, opened and its key checked against the catalogue
    // once; empty when it is missing, damaged or made from another catalogue.
    static const NutrientValues &main();
    // The table of a bundle, its key checked; null never, empty when it does not serve. The caller owns it (the main
    // bundle keeps its own, its records read as asked for, for the life of the process).
    static const NutrientValues *openChecked(const Bundle &bundle, Access access = Access::Read);
    // Where the table of a bundle lies: tables/nutrient-values.bin; a null string when there is none.
    static QString pathIn(const Bundle &bundle);

    int size() const { return m_foods; }
    QString errorString() const { return m_error; }
    // The SHA-256 of the catalogue file the table was made from; empty for an empty table.
    QByteArray key() const;
    // Whether the key is that of the catalogue built into the program.
    bool matchesCatalogue() const;

    // An empty name for a damaged record.
    QString name(int food) const;
    // The position of the food of that name, or -1.
    int indexOf(QStringView name) const;
    // The amount in one gram, as the food's data gives it (its amount in 100 g divided by 100 in single precision);
    // 0 where the food's file gave no such nutrient.
    float perGram(int food, int nutrient) const { return per100(food, nutrient) / 100.0f; }
    float per100(int food, int nutrient) const;
    NutrientTable::Mask present(int food) const;
    // The first household measure, or an empty label and 0 g for a food that has none.
    QString measure(int food) const;
    float measureGrams(int food) const;

    // Sets the food's data as its file reads into data that nothing was read into yet: false, with the data
    // unchanged, when the table's entry is damaged or cannot be read. Any thread may ask.
    bool fill(int food, FoodData &data) const;

    // What the table holds of a food's data as read from its file.
    static Entry entryOf(const QString &name, const FoodData &data);
    // The file of these entries, keyed by the digest of a catalogue file (32 bytes; zeros when empty).
    static QByteArray encode(const std::vector<Entry> &entries, const QByteArray &key = QByteArray());

private:
    struct Record
    {
        NutrientTable::Mask present;
        float per100[NutrientTable::count];
        quint16 nameLength;
        quint16 measures;
    };
    struct StoredMeasure
    {
        float grams;
        quint16 labelLength;
        quint16 shownLength;
    };
    static_assert(sizeof(Record) == 256 && sizeof(StoredMeasure) == 8);

    bool open(const uchar *data, qint64 size);
    static quint32 hashOf(QStringView name);
    // Room for a record read from the file; most fit without an allocation.
    using RecordBuffer = QVarLengthArray<quint64, 160>;
    // The food's record when it lies whole inside the file, else null: in the mapping, or read into the buffer.
    const Record *record(int food, RecordBuffer &buffer) const;
    static const StoredMeasure *measuresOf(const Record *record)
    {
        return reinterpret_cast<const StoredMeasure *>(record + 1);
    }
    static const char16_t *textsOf(const Record *record)
    {
        return reinterpret_cast<const char16_t *>(measuresOf(record) + record->measures);
    }

    QFile m_file;
    std::vector<quint64> m_copy; // the file read, when it cannot be mapped (aligned for the 64-bit fields)
    QString m_error;
    int m_foods = 0;
    quint32 m_slotCount = 0;
    const uchar *m_key = nullptr;
    const quint32 *m_slots = nullptr;
    const quint32 *m_recordStart = nullptr;
    // Null when the records are read from the file, from m_recordsAt on.
    const uchar *m_records = nullptr;
    qint64 m_recordsAt = 0;
    // The header, the slots and the record starts of a table whose records are read.
    std::vector<quint64> m_index;
};
