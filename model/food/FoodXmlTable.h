// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/food/FoodSource.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>

// Own foods read once from a store that is never written here (the export); only read, so any thread may ask.
class FoodXmlTable : public FoodSource
{
public:
    explicit FoodXmlTable(QHash<QString, QByteArray> xml)
        : m_xml(std::move(xml))
    {
    }
    QByteArray foodXml(const QString &name) const override { return m_xml.value(name); }

private:
    QHash<QString, QByteArray> m_xml;
};
