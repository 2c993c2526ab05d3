// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/FoodSearch.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <bit>
#include <numeric>

namespace {

// Sort key, smallest first. The low 32 bits hold the catalogue index, so equal ranks keep catalogue order.
constexpr int processedShift = 63;
constexpr int headMissShift = 62;
constexpr int inexactShift = 59; // 3 bits
constexpr int headExtraShift = 54; // 5 bits
constexpr int plainShift = 52; // 2 bits
constexpr int wordCountShift = 46; // 6 bits
constexpr int segmentCountShift = 41; // 5 bits

// A query of more distinct words than this is matched on its first ones only.
constexpr int maxQueryWords = 64;

quint64 capped(qsizetype value, int bits)
{
    return quint64(std::min<qsizetype>(value, (qsizetype(1) << bits) - 1));
}

QStringList foldedWords(QStringView text)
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
    if (!word.isEmpty())
        words += word;
    return words;
}

// Heads that only name a class; the food itself is the next segment ("Fish, salmon", "Nuts, almonds").
const QSet<QString> &classHeads()
{
    static const QSet<QString> heads { "alcoholic beverage", "beans", "beverages", "cereals", "crustaceans", "fish",
        "game meat", "mollusks", "nuts", "oil", "seeds", "spices" };
    return heads;
}

// Heads under which the catalogue files prepared, packaged and baby foods.
const QSet<QString> &processedHeads()
{
    static const QSet<QString> heads { "babyfood", "breakfast bars", "cake", "candies", "carbonated beverage",
        "cereals ready to eat", "child formula", "cookies", "crackers", "desserts", "doughnuts", "energy drink",
        "fast foods", "formulated bar", "frostings", "frozen novelties", "gelatin desserts", "gravy", "ice creams",
        "infant formula", "pie", "pie crust", "pies", "puddings", "restaurant", "salad dressing", "sauce", "sauces",
        "snacks", "soup", "soups", "toaster pastries", "usda commodity", "usda commodity food" };
    return heads;
}

// Brands are written in capitals: KELLOGG'S, McDONALD'S, MORNINGSTAR FARMS.
bool hasBrand(const QString &name)
{
    int upper = 0;
    int lower = 0;
    QString token;
    auto isBrand = [&] { return upper >= 3 && upper > lower && token != QLatin1String("USDA"); };
    for (const QChar c : name) {
        if (c.isLetter() || c == u'\'') {
            token += c;
            upper += c.isUpper();
            lower += c.isLower();
            continue;
        }
        if (isBrand())
            return true;
        token.clear();
        upper = lower = 0;
    }
    return isBrand();
}

// How plain a name says the food is, 0 the plainest: one step for a first qualifier "raw", "whole" or "plain"
// (the food as it comes) and one for a qualifier beginning with "raw", so "Egg, whole, raw, fresh" comes before
// both "Egg, whole, dried" and "Egg, white, raw, fresh".
int plainLevel(const QList<QStringList> &segments, int headSegments)
{
    int level = 2;
    if (segments.size() > headSegments) {
        const QStringList &first = segments.at(headSegments);
        if (first.size() == 1 && (first.front() == u"raw" || first.front() == u"whole" || first.front() == u"plain"))
            --level;
    }
    for (int i = headSegments; i < segments.size(); ++i) {
        if (!segments.at(i).isEmpty() && segments.at(i).front() == u"raw") {
            --level;
            break;
        }
    }
    return level;
}

// "banana" against "bananas", "tomato" against "tomatoes", "berry" against "berries", either way round.
bool isPluralOf(QStringView plural, QStringView singular)
{
    if (plural.size() == singular.size() + 1)
        return plural.startsWith(singular) && plural.endsWith(u's');
    if (plural.size() != singular.size() + 2)
        return false;
    if (plural.startsWith(singular) && plural.endsWith(u"es"))
        return true;
    return singular.endsWith(u'y') && plural.endsWith(u"ies") && plural.startsWith(singular.chopped(1));
}

bool isSameWord(QStringView nameWord, QStringView queryWord)
{
    return nameWord == queryWord || isPluralOf(nameWord, queryWord) || isPluralOf(queryWord, nameWord);
}

// The prefix a query word is matched by: its stem, so that singular and plural find each other ("eggs" finds
// "Egg", "cherry" finds "Cherries").
QStringView matchPrefix(QStringView word)
{
    constexpr int minStem = 3;
    if (word.endsWith(u"ies") && word.size() - 3 >= minStem)
        return word.chopped(3);
    if (word.endsWith(u'y') && word.size() - 1 >= minStem)
        return word.chopped(1);
    if (word.endsWith(u"es") && word.size() - 2 >= minStem)
        return word.chopped(2);
    if (word.endsWith(u's') && !word.endsWith(u"ss") && word.size() - 1 >= minStem)
        return word.chopped(1);
    return word;
}

} // namespace

FoodSearch::FoodSearch(const QStringList &catalogue)
{
    QHash<QString, quint32> ids;
    m_names.reserve(catalogue.size());
    for (qsizetype index = 0; index < catalogue.size(); ++index) {
        const QString &name = catalogue.at(index);
        QList<QStringList> segments;
        for (const QStringView segment : QStringView(name).split(u','))
            segments += foldedWords(segment);

        const bool classHead = segments.size() > 1 && classHeads().contains(segments.front().join(u' '));
        const int headSegments = classHead ? 2 : 1;

        Name entry {};
        entry.firstWord = quint32(m_nameWords.size());
        entry.headFrom = quint16(classHead ? segments.front().size() : 0);
        for (int s = 0; s < segments.size(); ++s) {
            for (const QString &word : segments.at(s)) {
                auto it = ids.constFind(word);
                if (it == ids.cend())
                    it = ids.insert(word, quint32(ids.size()));
                m_nameWords.push_back(it.value());
                if (s < headSegments)
                    ++entry.headWords;
            }
        }
        entry.wordCount = quint16(m_nameWords.size() - entry.firstWord);

        const bool processed = hasBrand(name) || processedHeads().contains(segments.front().join(u' '));
        entry.rank = quint64(processed) << processedShift | quint64(plainLevel(segments, headSegments)) << plainShift
            | capped(entry.wordCount, 6) << wordCountShift | capped(segments.size(), 5) << segmentCountShift
            | quint64(index);
        m_names.push_back(entry);
    }

    // Renumber the words in sorted order, so that the words sharing a prefix are neighbours.
    m_words.resize(ids.size());
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        m_words[it.value()] = it.key();
    std::vector<quint32> order(m_words.size());
    for (quint32 i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [this](quint32 a, quint32 b) { return m_words.at(a) < m_words.at(b); });
    std::vector<quint32> newId(order.size());
    QStringList sorted;
    sorted.reserve(m_words.size());
    for (quint32 i = 0; i < order.size(); ++i) {
        newId[order[i]] = i;
        sorted += m_words.at(order[i]);
    }
    m_words = std::move(sorted);
    for (quint32 &id : m_nameWords)
        id = newId[id];

    // A name holding a word twice is listed once under it.
    std::vector<quint32> lastName(m_words.size(), quint32(-1));
    m_postingStart.assign(m_words.size() + 1, 0);
    for (quint32 n = 0; n < m_names.size(); ++n) {
        for (quint32 w = 0; w < m_names[n].wordCount; ++w) {
            const quint32 id = m_nameWords[m_names[n].firstWord + w];
            if (lastName[id] != n) {
                lastName[id] = n;
                ++m_postingStart[id + 1];
            }
        }
    }
    std::partial_sum(m_postingStart.begin(), m_postingStart.end(), m_postingStart.begin());
    m_postings.resize(m_postingStart.back());
    std::vector<quint32> fill(m_postingStart.begin(), m_postingStart.end() - 1);
    std::fill(lastName.begin(), lastName.end(), quint32(-1));
    for (quint32 n = 0; n < m_names.size(); ++n) {
        for (quint32 w = 0; w < m_names[n].wordCount; ++w) {
            const quint32 id = m_nameWords[m_names[n].firstWord + w];
            if (lastName[id] != n) {
                lastName[id] = n;
                m_postings[fill[id]++] = n;
            }
        }
    }
}

QList<int> FoodSearch::match(const QString &query) const
{
    QStringList queryWords = foldedWords(query);
    queryWords.removeDuplicates();
    if (queryWords.size() > maxQueryWords)
        queryWords.resize(maxQueryWords);

    QList<int> result;
    if (queryWords.isEmpty()) {
        result.resize(m_names.size());
        std::iota(result.begin(), result.end(), 0);
        return result;
    }

    // For every distinct name word, which query words it matches and which of those it is the same word as.
    std::vector<quint64> hits(m_words.size());
    std::vector<quint64> same(m_words.size());
    // The query word found in the fewest names picks the names worth a look.
    qsizetype fewestFirst = 0;
    qsizetype fewestEnd = 0;
    for (int q = 0; q < queryWords.size(); ++q) {
        const QString &word = queryWords.at(q);
        const QStringView prefix = matchPrefix(word);
        const auto first = std::lower_bound(m_words.cbegin(), m_words.cend(), prefix,
            [](const QString &a, QStringView b) { return QStringView(a) < b; });
        auto end = first;
        for (; end != m_words.cend() && end->startsWith(prefix); ++end) {
            const auto id = end - m_words.cbegin();
            hits[id] |= quint64(1) << q;
            if (isSameWord(*end, word))
                same[id] |= quint64(1) << q;
        }
        if (first == end)
            return result;
        const qsizetype firstId = first - m_words.cbegin();
        const qsizetype endId = end - m_words.cbegin();
        if (q == 0
            || m_postingStart[endId] - m_postingStart[firstId]
                < m_postingStart[fewestEnd] - m_postingStart[fewestFirst]) {
            fewestFirst = firstId;
            fewestEnd = endId;
        }
    }
    std::vector<bool> candidate(m_names.size());
    for (quint32 p = m_postingStart[fewestFirst]; p < m_postingStart[fewestEnd]; ++p)
        candidate[m_postings[p]] = true;

    const quint64 all = queryWords.size() == maxQueryWords ? ~quint64(0) : (quint64(1) << queryWords.size()) - 1;
    std::vector<quint64> keys;
    keys.reserve(m_names.size());
    for (size_t n = 0; n < m_names.size(); ++n) {
        if (!candidate[n])
            continue;
        const Name &name = m_names[n];
        const quint32 *ids = m_nameWords.data() + name.firstWord;
        quint64 any = 0;
        quint64 inHead = 0;
        quint64 whole = 0;
        int headExtra = 0;
        for (int w = 0; w < name.wordCount; ++w) {
            const quint64 h = hits[ids[w]];
            any |= h;
            whole |= same[ids[w]];
            if (w < name.headWords) {
                inHead |= h;
                headExtra += h == 0 && w >= name.headFrom;
            }
        }
        if (any != all)
            continue;
        keys.push_back(name.rank | quint64(inHead != all) << headMissShift
            | capped(std::popcount(all & ~whole), 3) << inexactShift | capped(headExtra, 5) << headExtraShift);
    }

    std::sort(keys.begin(), keys.end());
    result.reserve(keys.size());
    for (const quint64 key : keys)
        result += int(key & 0xffffffffu);
    return result;
}
