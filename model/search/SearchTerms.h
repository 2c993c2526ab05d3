// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Bundle;

// What the search knows beyond the catalogue's own words: the other names people type for its terms, and the staple
// foods a diary logs most. They are data files of the resources: search/other-names.txt (kept by hand),
// search/wordnet-names.txt (made from WordNet by tools/wordnet-names.py) and search/staples.txt.
struct SearchTerms
{
    struct OtherName
    {
        QStringList words; // the typed name, folded as the search folds a query
        QList<QStringList> alternatives; // each the folded catalogue words it stands for
    };

    QList<OtherName> otherNames;
    QSet<QString> staples; // catalogue names

    // "typed name = words | other words" a line; a staple name a line. Blank lines and lines starting with "#" are
    // skipped, and so is an other-name line without "=" or without words on either side. The lexical names (same
    // form) come after the hand-kept ones, and a typed name that the hand-kept ones have already is left out.
    static SearchTerms fromText(
        const QByteArray &otherNames, const QByteArray &staples, const QByteArray &lexicalNames = QByteArray());
    // The program's own files; a file that cannot be read gives no terms of its kind.
    static SearchTerms load(const Bundle &bundle);
    // The bytes of the program's files that load() reads: other names, staples, lexical names.
    static QList<QByteArray> sourceTexts(const Bundle &bundle);
    // The staples in the order of their file, grouped by kind: what a new diary's add-food list starts with.
    static QStringList stapleNames(const Bundle &bundle);

    // The words of a text as the search compares them: letters and digits, case-folded, accents dropped.
    static QStringList foldedWords(QStringView text);
};
