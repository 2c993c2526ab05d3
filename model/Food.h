// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Bundle.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

// One food: a catalogue choice or a day-log entry. Its measures and nutrient values are read lazily from its own
// data file; only the name, amount, unit and unit index are ever stored.
class Food
{
public:
    // initWithName: 100 of "g", unit index 0, nothing read yet.
    explicit Food(const QString &name, const Bundle &bundle = Bundle::mainBundle());

    // initWithCoder: the food of an archive made by encodeWithCoder(), unread; null when the data is not a food
    // archive at all (not a CBOR map, or no text under "name").
    static std::unique_ptr<Food> initWithCoder(const QByteArray &archive, const Bundle &bundle = Bundle::mainBundle());
    // The archive: a CBOR map with exactly "name", "amount" (single-precision float), "unit" (text or null) and
    // "unitidx" (integer), in that order.
    QByteArray encodeWithCoder() const;

    float getAmountOfNutrient(const QString &nutrient);
    float getGrams();
    QStringList getUnitNames();
    void setUnit(const QString &label, qint32 index, bool adapt);

    // Reads the data file into the maps; true when the whole document was read. The maps are not emptied first.
    bool readXML();
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    float curamount() const { return m_curamount; }
    void setCuramount(float amount) { m_curamount = amount; }
    // A null string when the food has no unit (decoded from an archive without one).
    QString curunit() const { return m_curunit; }
    void setCurunit(const QString &unit) { m_curunit = unit; }
    qint32 curunitidx() const { return m_curunitidx; }
    void setCurunitidx(qint32 index) { m_curunitidx = index; }
    bool hasReadXML() const { return m_hasReadXML; }

    // Nutrient display name to its amount in 100 g, as the text of the data file.
    const QHash<QString, QString> &nutrients() const { return m_nutrients; }
    // Unit label to the weight in grams of one such unit, in a stable order: "g" first, then as first read.
    const QList<std::pair<QString, float>> &units() const { return m_units; }

private:
    // expat's start-tag handler: UTF-8 names, attributes as name and value pairs ending in a null name.
    static void startElement(void *userData, const char *elementName, const char **attributes);
    void addMeasure(float weight, float amount, const QString &name);
    const float *unitWeight(const QString &label) const;
    float gramsAsRead() const;

    Bundle m_bundle;
    QString m_name;
    QHash<QString, QString> m_nutrients;
    QList<std::pair<QString, float>> m_units;
    // Label to its position in m_units, so that a file of many measures reads in linear time.
    QHash<QString, qsizetype> m_unitIndex;
    bool m_hasReadXML = false;
    float m_curamount = 100.0f;
    QString m_curunit;
    qint32 m_curunitidx = 0;
};
