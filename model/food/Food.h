// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/Bundle.h"
#include "model/food/FoodReader.h"
#include "model/food/NutrientTable.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// What a food's data file gives: its measures and its nutrient amounts in 100 g. The nutrients of NutrientTable are
// also kept as numbers by index, made once as they are read, so that a query of all 61 hashes no name.
class FoodData
{
public:
    FoodData();

    // Unit label to the weight in grams of one such unit, in a stable order: "g" first, then as first read.
    const QList<std::pair<QString, float>> &units() const { return m_units; }
    // The weight of one unit of that label, or null when the food has no such unit.
    const float *unitWeight(const QString &label) const;
    // A label read again keeps its place and takes the later weight. `shown` is what a person reads of the unit
    // when it differs from the label ("½ cup" for the label "0 cup"); a null string when it does not.
    void setUnitWeight(QString label, float weight, QString shown = QString());
    // The unit as a person reads it: the measure's amount as the file gives it. The label itself for "g", for a
    // whole amount and for a label the food does not have.
    QString shownUnit(const QString &label) const;

    // The text of a nutrient's amount in 100 g, as read (UTF-8 name and text); a later one replaces it.
    void setNutrient(std::string_view name, std::string_view amount);
    void removeNutrient(std::string_view name);

    // The amount in one gram of nutrient `index` of NutrientTable, the text read as a number and divided by 100,
    // or nothing when the file gave no such nutrient.
    std::optional<float> perGram(int index) const;
    // The same for any name, those outside NutrientTable included.
    std::optional<float> perGram(const QString &name) const;
    // The amount in 100 g of nutrient `index` of NutrientTable, as read, or nothing.
    std::optional<float> per100(int index) const;

    // Nothing read into it yet: "g" alone and no nutrient.
    bool isUnread() const;
    // The table's nutrients and the measures as a read of the food's file would leave them in unread data, without
    // their texts (nutrients() then holds none): the amounts in 100 g, which are present, the units ("g" first) and
    // the shown forms that differ from their labels.
    void setTableData(const float *per100, NutrientTable::Mask present, QList<std::pair<QString, float>> units,
        QList<std::pair<QString, QString>> shownUnits);

    // Nutrient display name to its amount in 100 g, as the text of the data file.
    const QHash<QString, QString> &nutrients() const;
    // Bit i set when the file gave a value for nutrient i of NutrientTable (an amount of 0 is a value).
    NutrientTable::Mask knownMask() const { return m_present; }
    // perGram(i) times the grams for every nutrient of the table, 0 where the food has no value: one pass.
    std::array<float, NutrientTable::count> amountsIn(float grams) const;

    // Gives back what the lists reserved while they grew: a day holds thousands of read foods.
    void squeeze();

private:
    // Short lists are searched; from this length on a hash finds their names, so that a file of many measures or
    // nutrients reads in linear time. An empty QHash holds no memory: most foods, of a few measures, pay nothing.
    static constexpr qsizetype indexFrom = 16;
    template <typename Value>
    static qsizetype find(
        const QList<std::pair<QString, Value>> &list, const QHash<QString, qsizetype> &index, const QString &label);
    template <typename Value>
    static void appendIndexed(
        QList<std::pair<QString, Value>> &list, QHash<QString, qsizetype> &index, QString label, Value value);
    template <typename Value>
    static void removeIndexed(QList<std::pair<QString, Value>> &list, QHash<QString, qsizetype> &index, qsizetype at);

    // A text of the table's nutrients in m_texts: its index, its length (one byte, or 0xff and four), its bytes. A
    // text replaced or removed keeps its place, its index byte marked, until the buffer is squeezed.
    static constexpr quint8 deadText = 0xff;
    template <typename Visit> void forEachText(Visit visit) const;
    void dropText(int index);
    void compactTexts();

    QList<std::pair<QString, float>> m_units;
    // Label to its position in m_units, once there are indexFrom of them.
    QHash<QString, qsizetype> m_unitIndex;
    // The labels whose shown form differs, with it; few foods have any (a hash would hold some 2 KB for one).
    QList<std::pair<QString, QString>> m_shownUnits;
    QHash<QString, qsizetype> m_shownIndex;

    // The table's nutrients: which are present, their amounts in 100 g as read, and their texts. Nearly every text
    // in the data files is the shortest one that reads back as its number ("275.0", "0.021"): such a text is made
    // again from the number when asked for and only its bit is kept. The others lie one after another in one buffer
    // (an array of places for 61 texts would take more than the texts).
    NutrientTable::Mask m_present = 0;
    NutrientTable::Mask m_plainText = 0;
    std::array<float, NutrientTable::count> m_per100 {};
    QByteArray m_texts;
    // Texts replaced or removed, not yet squeezed out.
    int m_deadTexts = 0;
    // Names outside the table with their texts, in the order read, and the positions by name once there are
    // indexFrom of them.
    QList<std::pair<QString, QString>> m_otherNutrients;
    QHash<QString, qsizetype> m_otherIndex;

    // nutrients() as one map, made when it is first asked for after a change.
    mutable QHash<QString, QString> m_allNutrients;
    mutable bool m_allNutrientsStale = false;
};

// One food: a catalogue choice or a day-log entry. Its measures and nutrient values are read lazily from its own
// data file (FoodReader); only the name, amount, unit and unit index are ever stored (FoodArchive).
class Food
{
public:
    // initWithName: 100 of "g", unit index 0, nothing read yet.
    Food(const QString &name, const Bundle &bundle);

    // initWithCoder: the food of an archive made by encodeWithCoder(), unread; null when the data is not a food
    // archive at all (not a CBOR map, or no text under "name").
    static std::unique_ptr<Food> initWithCoder(const QByteArray &archive, const Bundle &bundle);
    // The archive: a CBOR map with exactly "name", "amount" (single-precision float), "unit" (text or null) and
    // "unitidx" (integer), in that order.
    QByteArray encodeWithCoder() const;

    float getAmountOfNutrient(const QString &nutrient);
    // The amount of nutrient `nutrientIndex` of NutrientTable, as getAmountOfNutrient() of its name; 0 for an index
    // outside the table.
    float getAmountOfNutrient(int nutrientIndex);
    // All of them in NutrientTable order, each as getAmountOfNutrient() of its name, bit for bit; the file is read
    // (when it has not been) and the grams worked out once for all 61.
    std::array<float, NutrientTable::count> getAmountsOfNutrients();
    float getGrams();
    // Bit i set when the food's data has a value for nutrient i of NutrientTable; what it has none for counts as 0
    // in the amounts. Nothing is known of a food whose file cannot be read.
    NutrientTable::Mask knownNutrients();
    QStringList getUnitNames();
    // The units of getUnitNames() with their weights, the file read first as it does.
    const QList<std::pair<QString, float>> &unitsAsRead()
    {
        ensureRead();
        return m_data.units();
    }
    // A unit label as a person reads it (FoodData::shownUnit), for the food's data as read so far.
    QString shownUnit(const QString &label) const { return m_data.shownUnit(label); }
    void setUnit(const QString &label, qint32 index, bool adapt);

    // What a new entry of the food starts as: 100 g of a catalogue food, 1 of the first measure of one of the user's
    // own foods that has one (its serving, "1 bar", or a recipe's "1 serving"), as its maker gave it.
    void setStartingAmount();

    // Reads the food's data into the maps; true when it was read whole. A catalogue food whose data is in the
    // bundle's table (NutrientValues) takes it from there as its file would give it and counts as read; any other
    // food reads its data file, and the maps are not emptied first.
    bool readXML();
    // readXML() of each food of the list that has not read its file yet, as its first query would, a long list on
    // several threads at once. Each food reads its own file once; the list holds no food twice, and only foods that
    // will be queried (not a second entry of a name, which is dropped unread).
    static void readXMLOfEach(const std::vector<Food *> &foods);
    // Each food of the list that the bundle's table holds takes its data from there, as readXML() would; the others
    // are left unread, for readXML() or readXMLOfEach() later (the user's own foods may not be loaded yet).
    static void readEachFromTable(const std::vector<Food *> &foods);
    QString name() const { return m_name; }
    void setName(const QString &name)
    {
        // What was read stays as read under the old name, its texts included.
        if (m_fromTable)
            readTexts();
        m_name = name;
        m_failedFile.reset();
    }
    float curamount() const { return m_curamount; }
    void setCuramount(float amount) { m_curamount = amount; }
    // A null string when the food has no unit (decoded from an archive without one).
    QString curunit() const { return m_curunit; }
    void setCurunit(const QString &unit) { m_curunit = unit; }
    qint32 curunitidx() const { return m_curunitidx; }
    void setCurunitidx(qint32 index) { m_curunitidx = index; }
    bool hasReadXML() const { return m_hasReadXML; }

    // Nutrient display name to its amount in 100 g, as the text of the data file. A food whose data came from the
    // build's table reads its file for them.
    const QHash<QString, QString> &nutrients();
    // Unit label to the weight in grams of one such unit, in a stable order: "g" first, then as first read.
    const QList<std::pair<QString, float>> &units() const { return m_data.units(); }

private:
    float gramsAsRead() const;
    bool readFromTable();
    bool readXMLFile();
    // The texts and the other nutrients of a food whose data came from the table, from its file.
    void readTexts();
    // Reads the data file unless it has been read, or its last read failed and it has not changed since.
    void ensureRead();

    Bundle m_bundle;
    QString m_name;
    FoodData m_data;
    bool m_hasReadXML = false;
    bool m_ownFood = false;
    // The data came from the bundle's table, which holds no nutrient texts and no nutrient outside NutrientTable.
    bool m_fromTable = false;
    // The file as a failed read saw it: an unchanged broken file is not read again at every query. Held apart, as
    // few foods ever have one.
    struct FailedRead
    {
        FoodReader::FileStamp stamp;
        QString path;
    };
    std::unique_ptr<FailedRead> m_failedFile;
    float m_curamount = 100.0f;
    QString m_curunit;
    qint32 m_curunitidx = 0;
};
