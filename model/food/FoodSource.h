// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Where a food that has no catalogue file finds its data: the user's own foods.
class FoodSource
{
public:
    virtual ~FoodSource() = default;
    // The food's data in the format of a catalogue file, or a null array when there is no such food.
    virtual QByteArray foodXml(const QString &name) const = 0;
};
