// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class FoodSource;
class NutrientValues;

// Finds the program's read-only resources (the food data folder) inside one resource root, never outside it.
class Bundle
{
public:
    explicit Bundle(QString resourceRoot);
    // With a second root for the files the build makes (the nutrient table), looked in after the first.
    Bundle(QString resourceRoot, QString builtRoot);

    // The program's own resources: beside an installed prefix (<bin>/../share/nutrient-diary), else the source tree's
    // resources/ folder that the build was made from, with the build's own resources/ folder as its built root.
    static const Bundle &mainBundle();

    // The file name part of a food name: the name with each of "%", "/", "\", ":", '"' and every control character
    // written as %XX, the upper-case hex of each of its UTF-8 bytes. A name that is empty, "." or "..", or holds a
    // NUL, has no file: a null string.
    static QString fileNameOf(const QString &name);

    // The file <root>/<directory>/<file name of name>.<type> (else the same under the built root), or a null string
    // when there is none. The name is
    // always one component inside the directory, so no stored or pasted name reaches outside the data; a type or
    // directory holding "/", "\" or a NUL, or that is empty, "." or "..", finds nothing.
    QString pathForResource(const QString &name, const QString &type, const QString &directory) const;
    // The same path under the same refusals, but unchecked: for a caller that opens it at once and treats "no such
    // file" as none, which saves a stat per look-up.
    QString resourcePath(const QString &name, const QString &type, const QString &directory) const;

    QString resourceRoot() const { return m_root; }

    // The foods that are not in the catalogue. Not owned: it outlives every bundle that points to it.
    void setFoodSource(const FoodSource *source) { m_foods = source; }
    const FoodSource *foodSource() const { return m_foods; }
    // The data of a food that has no catalogue file, from the food source; null when there is none.
    QByteArray ownFoodXml(const QString &name) const;

    // The build's table of the data folder's foods (NutrientValues), from which a food of its names takes its data
    // instead of parsing its file; null when there is none. Not owned: it outlives every food read through the
    // bundle. The main bundle's is the one the build made for the catalogue, when its key matches, kept for the
    // life of the process.
    void setNutrientValues(const NutrientValues *values) { m_values = values; }
    const NutrientValues *nutrientValues() const { return m_values; }

private:
    QString m_root;
    QString m_builtRoot;
    const FoodSource *m_foods = nullptr;
    const NutrientValues *m_values = nullptr;
};
