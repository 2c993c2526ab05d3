// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class FoodData;

// Reads a food data file, <food> with <measure amount name grams> and <nutrient name amount> elements, into a food's
// data. Elements and attributes it does not know are skipped; what came before an error in the file stays read.
class FoodReader
{
public:
    explicit FoodReader(FoodData &data);

    // True when the whole document was read; otherwise errorString() tells why.
    bool read(const QString &path);
    QString errorString() const { return m_error; }

private:
    static void startElement(void *userData, const char *elementName, const char **attributes);

    FoodData &m_data;
    QString m_error;
    bool m_sawElement = false;
};
