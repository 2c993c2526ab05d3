// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/NutrientTable.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class Bundle;

// The catalogue's nutrient values in one file made at build time from the food data folder: per food its name, the
// 61 values per gram in single precision (as FoodData::perGram gives them), which of them the file gave, and its
// first household measure. Ranking every food by a nutrient then reads one mapped file instead of 8,849.
//
// Layout (host byte order, checked by the header): "NDNUTRV1", quint32 byte-order mark 0x01020304, quint32 foods,
// quint32 nutrients (61), quint32 string bytes; then quint64 present[foods] (NutrientTable::Mask), float
// values[foods][nutrients],
// float measureGrams[foods], quint32 nameStart[foods + 1], quint32 measureStart[foods + 1] (into the strings), and
// the UTF-8 strings.
class NutrientValues
{
public:
    struct Entry
    {
        QString name;
        std::array<float, NutrientTable::count> perGram {};
        NutrientTable::Mask present = 0;
        QString measure;
        float measureGrams = 0.0f;
    };

    // An empty table.
    NutrientValues() = default;
    // Maps the file; an unreadable or malformed one gives an empty table with errorString().
    explicit NutrientValues(const QString &path);
    NutrientValues(const NutrientValues &) = delete;
    NutrientValues &operator=(const NutrientValues &) = delete;

    // The table of the main bundle, opened once.
    static const NutrientValues &main();
    // Where the table of a bundle lies: tables/nutrient-values.bin; a null string when there is none.
    static QString pathIn(const Bundle &bundle);

    int size() const { return m_foods; }
    QString errorString() const { return m_error; }

    QString name(int food) const;
    // 0 where the food's file gave no such nutrient.
    float perGram(int food, int nutrient) const { return m_values[size_t(food) * NutrientTable::count + nutrient]; }
    NutrientTable::Mask present(int food) const { return m_present[food]; }
    QString measure(int food) const;
    float measureGrams(int food) const { return m_measureGrams[food]; }

    // The file of these entries.
    static QByteArray encode(const std::vector<Entry> &entries);

private:
    bool open(const uchar *data, qint64 size);

    QFile m_file;
    std::vector<quint64> m_copy; // the file read, when it cannot be mapped (aligned for the 64-bit fields)
    QString m_error;
    int m_foods = 0;
    const float *m_values = nullptr;
    const NutrientTable::Mask *m_present = nullptr;
    const float *m_measureGrams = nullptr;
    const quint32 *m_nameStart = nullptr;
    const quint32 *m_measureStart = nullptr;
    const char *m_strings = nullptr;
};
