// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search/SearchTerms.h"

#include "model/food/Bundle.h"

#include <QFile>

namespace {

// Turns the search's text resources into terms and folds names into comparable words. Raw bytes
// pass through a line filter, then each other-name line is split at its first "=" and its right
// side at every "|", both sides folded by the same function. The hand-kept names must be read
// before the lexical ones, because the singular keys they leave behind decide which lexical lines
// are dropped.
QList<QByteArray> dataLines(const QByteArray &text)
{
    QList<QByteArray> lines;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith('#'))
            lines += line;
    }
    return lines;
}

QByteArray readResource(const Bundle &bundle, const QString &name)
{
    QFile file(bundle.pathForResource(name, QStringLiteral("txt"), QStringLiteral("search")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The typed words of an other name with plurals made singular, so that "sugar peas" and "sugar pea" are one name.
QStringList singularKey(QStringList words)
{
    for (QString &word : words) {
        // "berries" becomes "berry", while "pies" is too short for this rule and loses only its
        // "s" below; "gas" and "swiss" stay whole.
        if (word.endsWith(u"ies") && word.size() > 4)
            word = word.chopped(3) + u'y';
        else if (word.endsWith(u's') && !word.endsWith(u"ss") && word.size() > 3)
            word.chop(1);
    }
    return words;
}

} // namespace

QStringList SearchTerms::foldedWords(QStringView text)
{
    const QString folded = text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
    QStringList words;
    QString word;
    for (const QChar c : folded) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (c.isMark()) {
            continue; // an accent split off by the decomposition: "pâté" is found by "pate"
        } else if (!word.isEmpty()) {
            words += word;
            word.clear();
        }
    }
    // A word is stored when a separator follows it, so one that ends the text is still pending
    // here.
    if (!word.isEmpty())
        words += word;
    return words;
}

SearchTerms SearchTerms::fromText(
    const QByteArray &otherNames, const QByteArray &staples, const QByteArray &lexicalNames)
{
    SearchTerms terms;
    QSet<QStringList> handKept;
    auto read = [&](const QByteArray &text, bool lexical) {
        for (const QByteArray &line : dataLines(text)) {
            const qsizetype equals = line.indexOf('=');
            if (equals < 0)
                continue;
            OtherName entry;
            entry.words = foldedWords(QString::fromUtf8(line.first(equals)));
            // Only hand-kept names enter the set, so lexical lines never displace one another.
            if (lexical && handKept.contains(singularKey(entry.words)))
                continue;
            for (const QByteArray &alternative : line.sliced(equals + 1).split('|')) {
                const QStringList words = foldedWords(QString::fromUtf8(alternative));
                if (!words.isEmpty())
                    entry.alternatives += words;
            }
            // Checked before the key is recorded, so a hand-kept line without alternatives does
            // not block a lexical entry for the same name.
            if (entry.words.isEmpty() || entry.alternatives.isEmpty())
                continue;
            if (!lexical)
                handKept.insert(singularKey(entry.words));
            terms.otherNames += entry;
        }
    };
    read(otherNames, false);
    read(lexicalNames, true);
    for (const QByteArray &line : dataLines(staples))
        terms.staples.insert(QString::fromUtf8(line));
    return terms;
}

SearchTerms SearchTerms::load(const Bundle &bundle)
{
    const QList<QByteArray> texts = sourceTexts(bundle);
    // The texts are matched by position, so the order in sourceTexts must stay that of fromText's
    // parameters.
    return fromText(texts.at(0), texts.at(1), texts.at(2));
}

QList<QByteArray> SearchTerms::sourceTexts(const Bundle &bundle)
{
    return { readResource(bundle, QStringLiteral("other-names")), readResource(bundle, QStringLiteral("staples")),
        readResource(bundle, QStringLiteral("wordnet-names")) };
}

QStringList SearchTerms::stapleNames(const Bundle &bundle)
{
    QStringList names;
    for (const QByteArray &line : dataLines(readResource(bundle, QStringLiteral("staples"))))
        names.append(QString::fromUtf8(line));
    // Keeps the first occurrence of each name, which preserves the file's order.
    names.removeDuplicates();
    return names;
}
