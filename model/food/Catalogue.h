// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The fixed list of catalogue food names and the order it is kept in.
namespace Catalogue {

// The catalogue order of two data file names (a food name followed by ".xml"): token by token, where a run of
// digits is one token and every other character one token; punctuation before digit runs before letters; letters
// without case, digit runs by value, punctuation in the order blank - , ; ! . ' ( ) & # % +.
// Returns <0, 0 or >0.
int compareFileNames(QStringView a, QStringView b);

// Orders food names by their file names (name + ".xml").
bool nameLess(const QString &a, const QString &b);

// The catalogue built into the program, in catalogue order. Every call shares one list, whose names point into the
// program's own text of them rather than copies.
QStringList names();

// Made by the build from resources/catalogue.txt: every name's UTF-16 text, one after the other, and the length of
// each.
extern const char16_t literalText[];
extern const quint16 literalLengths[];
extern const int literalCount;
// A SHA-256, in hex, of the catalogue file they were made from and of the search's code: what the build's search index
// of them is keyed by.
extern const char literalDigest[];
// A SHA-256, in hex, of the catalogue file alone: what the build's nutrient table of its foods is keyed by.
extern const char literalNamesDigest[];

} // namespace Catalogue
