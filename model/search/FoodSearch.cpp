// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/search/FoodSearch.h"

#include "model/food/Bundle.h"
#include "model/food/Catalogue.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace {

// Named shifts, one a line, as other constant tables are: constants, not logic.
// Sort key, smallest first. The low 32 bits hold the catalogue index, so equal ranks keep catalogue order.
constexpr int slipShift = 63;
constexpr int kindMissShift = 62;
constexpr int barOrSnackShift = 61;
constexpr int nonStapleShift = 60;
constexpr int variantShift = 59;
constexpr int processedShift = 58;
constexpr int dryFormShift = 57;
constexpr int headMissShift = 56;
constexpr int startMissShift = 55;
constexpr int inexactShift = 52; // 3 bits
constexpr int headExtraShift = 47; // 5 bits
constexpr int plainShift = 45; // 2 bits
constexpr int wordCountShift = 39; // 6 bits
constexpr int segmentCountShift = 34; // 5 bits

// Every query word and every word of the other names it brings in takes one bit of a 64-bit mask.
constexpr int maxRequirements = 64;
// A word this long or longer also matches at one slip.
constexpr int minSlipLength = 5;
// A typed word shorter than this brings in an other name only when it is the whole name.
constexpr int minOtherNamePrefix = 4;

quint64 capped(qsizetype value, int bits)
{
    return quint64(std::min<qsizetype>(value, (qsizetype(1) << bits) - 1));
}

// Heads that only name a class; the food itself is the next segment ("Fish, salmon", "Nuts, almonds").
const QSet<QString> &classHeads()
{
    static const QSet<QString> heads { "alcoholic beverage", "beans", "beverages", "cereals", "cereals ready to eat",
        "cheese", "crustaceans", "fish", "game meat", "mollusks", "nuts", "oil", "seeds", "spices" };
    return heads;
}

// Class words that are a product in themselves: a name under one is a derived product of the food it names
// ("Oil, oat" for oats), so the class word counts as an unmatched head word.
const QSet<QString> &productClassHeads()
{
    static const QSet<QString> heads { "oil" };
    return heads;
}

// Heads under which the catalogue files prepared, packaged and baby foods. They name a class too: "Snacks, popcorn".
const QSet<QString> &processedHeads()
{
    static const QSet<QString> heads { "babyfood", "breakfast bars", "cake", "candies", "carbonated beverage",
        "child formula", "cookies", "crackers", "desserts", "doughnuts", "energy drink", "fast foods", "formulated bar",
        "frostings", "frozen novelties", "gelatin desserts", "gravy", "ice creams", "infant formula", "pie",
        "pie crust", "pies", "puddings", "restaurant", "salad dressing", "sauce", "sauces", "snacks", "soup", "soups",
        "toaster pastries", "usda commodity", "usda commodity food" };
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

bool startsWithWords(const QStringList &segment, std::initializer_list<const char16_t *> words)
{
    if (segment.size() < qsizetype(words.size()))
        return false;
    qsizetype i = 0;
    for (const char16_t *word : words) {
        if (segment.at(i++) != QStringView(word))
            return false;
    }
    return true;
}

// The food as it comes or as plainly prepared, which a first qualifier says ("Coffee, brewed from grounds",
// "Bread, white, commercially prepared" is not first and does not count).
bool isBasicQualifier(const QStringList &segment)
{
    if (segment.isEmpty())
        return false;
    static const QSet<QString> words { "raw", "whole", "plain", "brewed", "cooked", "regular", "fresh" };
    return words.contains(segment.front()) || startsWithWords(segment, { u"commercially", u"prepared" });
}

// How plain a name says the food is, 0 the plainest: a name that is its head alone ("Oats", "Honey") is the food
// itself; otherwise one step for a basic first qualifier and one for a qualifier beginning with "raw", "brewed" or
// "commercially prepared", so "Egg, whole, raw, fresh" comes before both "Egg, whole, dried" and "Egg, white, raw,
// fresh".
int plainLevel(const QList<QStringList> &segments, int headSegments)
{
    if (segments.size() <= headSegments)
        return 0;
    int level = 2;
    if (isBasicQualifier(segments.at(headSegments)))
        --level;
    for (int i = headSegments; i < segments.size(); ++i) {
        const QStringList &segment = segments.at(i);
        if (!segment.isEmpty()
            && (segment.front() == u"raw" || segment.front() == u"brewed"
                || startsWithWords(segment, { u"commercially", u"prepared" }))) {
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

// Whether some start of the word is the typed text at one slip after its first letter: a letter missing, extra or
// changed, or two neighbours swapped. A typed text that the word simply begins with is no slip.
bool isSlipOf(QStringView typed, QStringView word)
{
    const qsizetype n = typed.size();
    const qsizetype common = std::min(n, word.size());
    qsizetype i = 0;
    while (i < common && typed[i] == word[i])
        ++i;
    if (i == common)
        return word.size() < n && n - word.size() == 1;
    if (i == 0)
        return false;
    const QStringView restTyped = typed.sliced(i);
    const QStringView restWord = word.sliced(i);
    if (restWord.sliced(1).startsWith(restTyped.sliced(1)))
        return true; // changed
    if (restWord.sliced(1).startsWith(restTyped))
        return true; // missing
    if (restWord.startsWith(restTyped.sliced(1)))
        return true; // extra
    return restTyped.size() >= 2 && restWord.size() >= 2 && restTyped[0] == restWord[1] && restTyped[1] == restWord[0]
        && restWord.sliced(2).startsWith(restTyped.sliced(2)); // swapped
}

enum class Fit { None, Exact, Slip };

// How a typed word fits the last word of an other name: the whole word, its start once a few letters are typed, or
// the word at one slip. A typed text that is a catalogue word itself fits only as the whole word ("cocoa" is the
// catalogue's word, not the start of "cocoanut"), and one that starts a catalogue word is not taken for the start of
// an other name either (`startsWord`: "sand" is on its way to "sandwich" rather than "sandberry").
Fit otherNameFit(QStringView typed, QStringView word, bool isWord, bool startsWord)
{
    if (isSameWord(word, typed))
        return Fit::Exact;
    if (isWord)
        return Fit::None;
    if (!startsWord && word.startsWith(typed) && typed.size() >= std::min<qsizetype>(word.size(), minOtherNamePrefix))
        return Fit::Exact;
    if (typed.size() >= minSlipLength && isSlipOf(typed, word))
        return Fit::Slip;
    return Fit::None;
}

bool containsPhrase(const QStringList &words, std::initializer_list<const char16_t *> phrase)
{
    const qsizetype n = qsizetype(phrase.size());
    for (qsizetype i = 0; i + n <= words.size(); ++i) {
        qsizetype k = 0;
        for (const char16_t *word : phrase) {
            if (words.at(i + k) != QStringView(word))
                break;
            ++k;
        }
        if (k == n)
            return true;
    }
    return false;
}

// A form that stands in for the regular food: light, diet, imitation, reduced calorie, a substitute. "Light" alone
// as a qualifier says so ("Butter, light, stick"), but not of fish, where light tuna is a kind.
bool isVariant(const QList<QStringList> &segments, const QStringList &words)
{
    static const QSet<QString> marks { "diet", "dietetic", "imitation", "substitute", "substitutes", "lite" };
    for (const QString &word : words) {
        if (marks.contains(word))
            return true;
    }
    if (containsPhrase(words, { u"reduced", u"calorie" }) || containsPhrase(words, { u"low", u"calorie" })
        || containsPhrase(words, { u"calorie", u"reduced" }) || containsPhrase(words, { u"made", u"with", u"tofu" })
        || containsPhrase(words, { u"cholesterol", u"free" }) || containsPhrase(words, { u"no", u"cholesterol" }))
        return true;
    if (segments.front() == QStringList { QStringLiteral("fish") })
        return false;
    for (int i = 1; i < segments.size(); ++i) {
        if (segments.at(i) == QStringList { QStringLiteral("light") })
            return true;
    }
    return false;
}

// The dry form a food is made from (a powder, a concentrate, a dry mix), unless the name is of it prepared.
bool isDryForm(const QStringList &words)
{
    static const QSet<QString> dry { "powder", "powdered", "concentrate", "concentrated", "crystals", "granules" };
    static const QSet<QString> prepared { "prepared", "reconstituted", "diluted", "brewed" };
    bool isDry = containsPhrase(words, { u"dry", u"mix" }) || containsPhrase(words, { u"mix", u"dry" })
        || containsPhrase(words, { u"dry", u"form" });
    for (const QString &word : words) {
        if (prepared.contains(word))
            return false;
        isDry = isDry || dry.contains(word);
    }
    return isDry;
}

// A bar or a snack made of a food, which a query naming the food does not mean ("granola" is the cereal, not
// "Snacks, granola bars"). The catalogue's class "Snacks" alone does not say it: popcorn is filed there.
bool isBarOrSnack(const QList<QStringList> &segments)
{
    static const QSet<QString> marks { "bar", "bars", "snack", "snacks" };
    for (int s = 0; s < segments.size(); ++s) {
        if (s == 0 && segments.at(s) == QStringList { QStringLiteral("snacks") })
            continue;
        for (const QString &word : segments.at(s)) {
            if (marks.contains(word))
                return true;
        }
    }
    return false;
}

// Words after which the word before them ends a phrase of its own: "Onions, spring or scallions".
bool isConnector(const QString &word)
{
    static const QSet<QString> words { "and", "or", "with", "without", "in", "for", "from", "made", "includes",
        "prepared", "type" };
    return words.contains(word);
}

// Whether a typed word asks for one of the words ("lig" asks for "light" once three letters are typed).
bool asksFor(const QStringList &queryWords, const QSet<QString> &words)
{
    for (const QString &typed : queryWords) {
        if (typed.size() < 3)
            continue;
        for (const QString &word : words) {
            if (word.startsWith(typed) || isSameWord(word, typed))
                return true;
        }
    }
    return false;
}

} // namespace

FoodSearch::FoodSearch(const QStringList &catalogue, SearchTerms terms)
    : m_staples(std::move(terms.staples))
{
    auto addWords = [this](const QStringList &words) {
        const Run run { quint32(m_termWords.size()), quint32(words.size()) };
        for (const QString &word : words) {
            m_termWords.push_back({ quint32(m_termText.size()), quint32(word.size()) });
            m_termText += word;
        }
        return run;
    };
    m_terms.reserve(size_t(terms.otherNames.size()));
    for (const SearchTerms::OtherName &other : terms.otherNames) {
        Term term;
        term.typed = addWords(other.words);
        term.alternatives = { quint32(m_termAlternatives.size()), quint32(other.alternatives.size()) };
        for (const QStringList &alternative : other.alternatives)
            m_termAlternatives.push_back(addWords(alternative));
        m_terms.push_back(term);
    }
    terms.otherNames = {};
    m_termText.squeeze();
    m_termWords.shrink_to_fit();
    m_termAlternatives.shrink_to_fit();
    appendNames(catalogue);
    resolveOtherNames();
}

quint32 FoodSearch::lowerBound(QStringView key) const
{
    quint32 low = 0;
    quint32 high = wordCount();
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        if (word(middle) < key)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void FoodSearch::replaceNamesFrom(qsizetype first, const QStringList &names)
{
    first = std::clamp<qsizetype>(first, 0, qsizetype(m_names.size()));
    if (first < qsizetype(m_names.size())) {
        m_nameWords.resize(m_names[size_t(first)].firstWord);
        m_phraseEnds.resize(m_nameWords.size());
        m_names.resize(size_t(first));
    }
    appendNames(names);
    resolveOtherNames();
}

void FoodSearch::appendNames(const QStringList &names)
{
    // Words the index has keep their ids; new ones get ids after them until they are sorted in below.
    const quint32 knownWords = wordCount();
    QHash<QString, quint32> fresh;
    auto idOf = [&](const QString &text) {
        const quint32 at = lowerBound(text);
        if (at < knownWords && word(at) == text)
            return at;
        auto f = fresh.constFind(text);
        if (f == fresh.cend())
            f = fresh.insert(text, knownWords + quint32(fresh.size()));
        return f.value();
    };

    m_names.reserve(m_names.size() + size_t(names.size()));
    // Room for the words of every name at once, by a count of the runs of letters and digits that folding keeps
    // about the same, rather than doubling the vector (and copying it) a dozen times on the way.
    size_t runs = 0;
    for (const QString &name : names) {
        bool inWord = false;
        for (const QChar c : name) {
            const bool letter = c.isLetterOrNumber();
            runs += letter && !inWord;
            inWord = letter;
        }
    }
    m_nameWords.reserve(m_nameWords.size() + runs);
    m_phraseEnds.reserve(m_nameWords.size() + runs);
    for (const QString &name : names) {
        const auto index = quint64(m_names.size());
        QList<QStringList> segments;
        for (const QStringView segment : QStringView(name).split(u','))
            segments += SearchTerms::foldedWords(segment);

        const QString first = segments.front().join(u' ');
        const bool processedHead = processedHeads().contains(first);
        const bool classHead = segments.size() > 1 && (classHeads().contains(first) || processedHead);
        const int headSegments = classHead ? 2 : 1;

        Name entry;
        std::memset(&entry, 0, sizeof entry); // padding too: the index is written out whole

        entry.firstWord = quint32(m_nameWords.size());
        entry.headFrom = quint16(classHead && !productClassHeads().contains(first) ? segments.front().size() : 0);
        QStringList words;
        for (int s = 0; s < segments.size(); ++s) {
            const QStringList &segment = segments.at(s);
            for (qsizetype w = 0; w < segment.size(); ++w) {
                const QString &word = segment.at(w);
                m_nameWords.push_back(idOf(word));
                m_phraseEnds.push_back(w + 1 == segment.size() || isConnector(segment.at(w + 1)));
                if (s < headSegments)
                    ++entry.headWords;
                words += word;
            }
        }
        entry.wordCount = quint16(m_nameWords.size() - entry.firstWord);
        entry.variant = isVariant(segments, words);
        entry.dryForm = isDryForm(words);
        entry.barOrSnack = isBarOrSnack(segments);

        // A staple is a food a diary logs, whatever class the catalogue files it under.
        const bool staple = m_staples.contains(name);
        const bool processed = !staple && (hasBrand(name) || processedHead);
        entry.rank = quint64(!staple) << nonStapleShift | quint64(processed) << processedShift
            | quint64(plainLevel(segments, headSegments)) << plainShift | capped(entry.wordCount, 6) << wordCountShift
            | capped(segments.size(), 5) << segmentCountShift | index;
        m_names.push_back(entry);
    }

    // Merge the new words, sorted, in among the known ones, so that the words sharing a prefix stay neighbours.
    if (!fresh.isEmpty()) {
        std::vector<std::pair<QStringView, quint32>> added;
        added.reserve(size_t(fresh.size()));
        qsizetype addedLength = 0;
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
            added.emplace_back(it.key(), it.value());
            addedLength += it.key().size();
        }
        std::sort(added.begin(), added.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<quint32> newId(knownWords + added.size());
        QString text;
        text.reserve(m_wordText.size() + addedLength);
        std::vector<quint32> start;
        start.reserve(newId.size() + 1);
        start.push_back(0);
        quint32 known = 0;
        size_t next = 0;
        while (known < knownWords || next < added.size()) {
            const auto id = quint32(start.size() - 1);
            if (next == added.size() || (known < knownWords && word(known) < added[next].first)) {
                newId[known] = id;
                text += word(known++);
            } else {
                newId[added[next].second] = id;
                text += added[next++].first;
            }
            start.push_back(quint32(text.size()));
        }
        m_wordText = std::move(text);
        m_wordStart = std::move(start);
        for (size_t i = 0; i < m_nameWords.size(); ++i)
            m_nameWords.set(i, newId[m_nameWords[i]]);
    }

    // A name holding a word twice is listed once under it.
    std::vector<quint32> lastName(wordCount(), quint32(-1));
    m_postingStart.assign(wordCount() + 1, 0);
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
    if (m_names.size() > 0x10000)
        m_postings.widen();
    std::vector<quint32> fill(m_postingStart.begin(), m_postingStart.end() - 1);
    std::fill(lastName.begin(), lastName.end(), quint32(-1));
    for (quint32 n = 0; n < m_names.size(); ++n) {
        for (quint32 w = 0; w < m_names[n].wordCount; ++w) {
            const quint32 id = m_nameWords[m_names[n].firstWord + w];
            if (lastName[id] != n) {
                lastName[id] = n;
                m_postings.set(fill[id]++, n);
            }
        }
    }
}

void FoodSearch::resolveOtherNames()
{
    // An alternative with a word that no name holds can never match and is dropped.
    m_otherNames.clear();
    m_otherAlternatives.clear();
    m_otherWords.clear();
    m_otherIds.clear();
    for (quint32 t = 0; t < quint32(m_terms.size()); ++t) {
        const Term &term = m_terms[t];
        if (term.typed.size == 0)
            continue;
        OtherName entry { t, { quint32(m_otherAlternatives.size()), 0 } };
        for (quint32 a = 0; a < term.alternatives.size; ++a) {
            const Run words = m_termAlternatives[term.alternatives.from + a];
            const size_t wordsMark = m_otherWords.size();
            const size_t idsMark = m_otherIds.size();
            bool found = words.size > 0;
            for (quint32 w = 0; w < words.size && found; ++w) {
                const auto from = quint32(m_otherIds.size());
                const quint32 count = appendSameWordIds(termWord(words.from + w));
                m_otherWords.push_back({ from, count });
                found = count > 0;
            }
            if (!found) {
                m_otherWords.resize(wordsMark);
                m_otherIds.resize(idsMark);
                continue;
            }
            m_otherAlternatives.push_back({ quint32(wordsMark), words.size });
            ++entry.alternatives.size;
        }
        if (entry.alternatives.size > 0)
            m_otherNames.push_back(entry);
    }
    // By their first word, so that a query word looks only at the other names that begin with its letter.
    std::stable_sort(m_otherNames.begin(), m_otherNames.end(),
        [this](const OtherName &a, const OtherName &b) { return typedWord(a, 0) < typedWord(b, 0); });
}

bool FoodSearch::isBabyFoodOrBrand(const QString &name)
{
    static const QStringList heads { QStringLiteral("babyfood"), QStringLiteral("infant formula"),
        QStringLiteral("child formula") };
    const QString head = name.section(u',', 0, 0).trimmed().toCaseFolded();
    return heads.contains(head) || hasBrand(name);
}

quint32 FoodSearch::appendSameWordIds(QStringView text)
{
    const QStringView prefix = matchPrefix(text);
    quint32 count = 0;
    for (quint32 id = lowerBound(prefix); id < wordCount() && word(id).startsWith(prefix); ++id) {
        if (isSameWord(word(id), text)) {
            m_otherIds.push_back(id);
            ++count;
        }
    }
    return count;
}

QList<int> FoodSearch::match(const QString &query) const
{
    QStringList queryWords = SearchTerms::foldedWords(query);
    queryWords.removeDuplicates();
    if (queryWords.size() > maxRequirements)
        queryWords.resize(maxRequirements);

    QList<int> result;
    if (queryWords.isEmpty()) {
        result.resize(m_names.size());
        std::iota(result.begin(), result.end(), 0);
        return result;
    }

    // A query is groups of requirements: each query word is one group, or, where its words are an other name, the
    // words of that name are. A group is met by one of its alternatives, the typed words themselves or the
    // catalogue words of an other name, and an alternative when the name meets each of its requirements.
    struct Alternative
    {
        quint64 mask = 0;
        bool slip = false;
    };
    struct Group
    {
        std::vector<Alternative> alternatives;
        qsizetype postings = 0;
        std::vector<quint32> firstWords; // per alternative's first requirement, the word ids it hits
    };
    std::vector<Group> groups;
    int requirements = 0;
    qsizetype leadingWords = 0; // the name words that a name starting with the query's words starts with
    qsizetype lastGroupLength = 0;

    std::vector<quint64> hits(wordCount()); // per name word, the requirements it meets
    std::vector<quint64> same(wordCount()); // ... and the ones it is the very word of
    std::vector<quint64> slips(wordCount()); // ... and the ones it meets at one slip only
    std::vector<quint32> hitWords;

    auto addTypedWord = [&](const QString &typedWord) {
        const quint64 bit = quint64(1) << requirements++;
        hitWords.clear();
        const QStringView prefix = matchPrefix(typedWord);
        for (quint32 id = lowerBound(prefix); id < wordCount() && word(id).startsWith(prefix); ++id) {
            hits[id] |= bit;
            if (isSameWord(word(id), typedWord))
                same[id] |= bit;
            hitWords.push_back(id);
        }
        if (typedWord.size() >= minSlipLength) {
            const QStringView initial = QStringView(typedWord).first(1);
            for (quint32 id = lowerBound(initial); id < wordCount() && word(id).startsWith(initial); ++id) {
                if (!(hits[id] & bit) && isSlipOf(typedWord, word(id))) {
                    slips[id] |= bit;
                    hitWords.push_back(id);
                }
            }
        }
        return bit;
    };
    auto addWordIds = [&](std::span<const quint32> ids) {
        const quint64 bit = quint64(1) << requirements++;
        for (const quint32 id : ids) {
            hits[id] |= bit;
            same[id] |= bit;
        }
        return bit;
    };
    auto noteFirstWords = [&](Group &group, std::span<const quint32> ids) {
        for (const quint32 id : ids)
            group.postings += m_postingStart[id + 1] - m_postingStart[id];
        group.firstWords.insert(group.firstWords.end(), ids.begin(), ids.end());
    };

    std::vector<bool> typedIsWord;
    std::vector<bool> typedStartsWord;
    for (const QString &typedWord : queryWords) {
        const quint32 at = lowerBound(typedWord);
        typedIsWord.push_back(at < wordCount() && word(at) == typedWord);
        typedStartsWord.push_back(at < wordCount() && word(at).startsWith(typedWord));
    }

    for (qsizetype i = 0; i < queryWords.size() && requirements < maxRequirements;) {
        // The longest other names that the words from here on spell, the last one perhaps half typed.
        qsizetype length = 1;
        std::vector<std::pair<const OtherName *, bool>> others;
        // An other name fits only words with its first letter (a slip keeps the first letter right).
        const QStringView initial = QStringView(queryWords.at(i)).first(1);
        auto from = std::lower_bound(m_otherNames.cbegin(), m_otherNames.cend(), initial,
            [this](const OtherName &other, QStringView key) { return typedWord(other, 0) < key; });
        for (auto it = from; it != m_otherNames.cend() && typedWord(*it, 0).startsWith(initial); ++it) {
            const OtherName &other = *it;
            const qsizetype n = typedCount(other);
            if (n < length || i + n > queryWords.size())
                continue;
            bool fits = true;
            for (qsizetype k = 0; k + 1 < n && fits; ++k)
                fits = isSameWord(typedWord(other, quint32(k)), queryWords.at(i + k));
            const QString &typed = queryWords.at(i + n - 1);
            // Once the first words of a longer other name are typed, its last one may be half typed whatever it starts.
            const size_t at = size_t(i + n - 1);
            const Fit last = fits
                ? otherNameFit(typed, typedWord(other, quint32(n - 1)), typedIsWord[at], n == 1 && typedStartsWord[at])
                : Fit::None;
            if (last == Fit::None)
                continue;
            if (n > length) {
                others.clear();
                length = n;
            }
            others.emplace_back(&other, last == Fit::Slip);
        }
        if (requirements + length > maxRequirements)
            break;

        Group group;
        Alternative typed;
        for (qsizetype k = 0; k < length; ++k) {
            typed.mask |= addTypedWord(queryWords.at(i + k));
            if (k == 0)
                noteFirstWords(group, hitWords);
        }
        group.alternatives.push_back(typed);
        for (const auto &[other, slip] : others) {
            for (quint32 a = 0; a < other->alternatives.size; ++a) {
                const Run words = m_otherAlternatives[other->alternatives.from + a];
                if (requirements + qsizetype(words.size) > maxRequirements)
                    break;
                Alternative alternative;
                alternative.slip = slip;
                for (quint32 w = 0; w < words.size; ++w)
                    alternative.mask |= addWordIds(otherIds(words.from + w));
                noteFirstWords(group, otherIds(words.from));
                group.alternatives.push_back(alternative);
            }
        }
        if (group.firstWords.empty())
            return result;
        qsizetype widest = length;
        for (const auto &[other, slip] : others) {
            for (quint32 a = 0; a < other->alternatives.size; ++a)
                widest = std::max(widest, qsizetype(m_otherAlternatives[other->alternatives.from + a].size));
        }
        leadingWords += widest;
        groups.push_back(std::move(group));
        i += length;
        lastGroupLength = length;
    }

    // In a query of two words the second is the head, which says the kind of food: the names where it ends a
    // phrase are of that kind.
    const quint64 headWord = groups.size() == 2 && lastGroupLength == 1 && queryWords.size() == 2
        ? groups.back().alternatives.front().mask
        : 0;
    static const QSet<QString> variantWords { "light", "lite", "diet", "dietetic", "imitation", "substitute", "reduced",
        "calorie", "tofu", "cholesterol" };
    static const QSet<QString> dryWords { "powder", "powdered", "concentrate", "concentrated", "dry", "mix", "crystals",
        "granules", "instant" };
    static const QSet<QString> barWords { "bar", "bars", "snack", "snacks" };
    const bool asksVariant = asksFor(queryWords, variantWords);
    const bool asksDry = asksFor(queryWords, dryWords);
    const bool asksBar = asksFor(queryWords, barWords);

    // The group found in the fewest names picks the names worth a look.
    const Group *fewest = &groups.front();
    for (const Group &group : groups) {
        if (group.postings < fewest->postings)
            fewest = &group;
    }
    std::vector<bool> candidate(m_names.size());
    for (const quint32 id : fewest->firstWords) {
        for (quint32 p = m_postingStart[id]; p < m_postingStart[id + 1]; ++p)
            candidate[m_postings[p]] = true;
    }

    std::vector<quint64> keys;
    keys.reserve(m_names.size());
    for (size_t n = 0; n < m_names.size(); ++n) {
        if (!candidate[n])
            continue;
        const Name &name = m_names[n];
        const size_t firstWord = name.firstWord;
        quint64 exact = 0;
        quint64 slip = 0;
        quint64 whole = 0;
        quint64 inHead = 0;
        quint64 leading = 0;
        bool ofKind = headWord == 0;
        int headExtra = 0;
        const size_t phraseEnds = name.firstWord;
        for (int w = 0; w < name.wordCount; ++w) {
            const quint32 id = m_nameWords[firstWord + size_t(w)];
            const quint64 h = hits[id] | slips[id];
            exact |= hits[id];
            slip |= slips[id];
            whole |= same[id];
            if (w < name.headWords) {
                inHead |= h;
                headExtra += h == 0 && w >= name.headFrom;
            }
            if (w >= name.headFrom && w < name.headFrom + leadingWords)
                leading |= h;
            if ((h & headWord) && m_phraseEnds[phraseEnds + size_t(w)])
                ofKind = true;
        }
        slip &= ~exact;

        // Of a group's alternatives that the name meets, the best: no slip, in the head, whole words.
        bool anySlip = false;
        bool headMiss = false;
        bool startMiss = false;
        int inexact = 0;
        bool met = true;
        for (const Group &group : groups) {
            int best = 8;
            bool starts = false;
            for (const Alternative &alternative : group.alternatives) {
                const quint64 m = alternative.mask;
                if (((exact | slip) & m) != m)
                    continue;
                const int score
                    = int(alternative.slip || (slip & m)) << 2 | int((inHead & m) == 0) << 1 | int((whole & m) != m);
                best = std::min(best, score);
                starts |= (leading & m) == m;
            }
            if (best == 8) {
                met = false;
                break;
            }
            anySlip |= (best & 4) != 0;
            headMiss |= (best & 2) != 0;
            startMiss |= !starts && queryWords.size() > 1;
            inexact += best & 1;
        }
        if (!met)
            continue;
        keys.push_back(name.rank | quint64(anySlip) << slipShift | quint64(!ofKind) << kindMissShift
            | quint64(name.variant && !asksVariant) << variantShift | quint64(name.dryForm && !asksDry) << dryFormShift
            | quint64(name.barOrSnack && !asksBar) << barOrSnackShift | quint64(headMiss) << headMissShift
            | quint64(startMiss) << startMissShift | capped(inexact, 3) << inexactShift
            | capped(headExtra, 5) << headExtraShift);
    }

    std::sort(keys.begin(), keys.end());
    result.reserve(keys.size());
    for (const quint64 key : keys)
        result += int(key & 0xffffffffu);
    return result;
}

namespace {

// Bumped whenever what the index holds, or how it ranks, changes.
constexpr quint32 indexVersion = 2;
constexpr char indexMagic[4] = { 'N', 'D', 'S', 'I' };

template <typename T> bool writeArray(QIODevice &device, const T *data, quint64 count)
{
    const auto bytes = qint64(count * sizeof(T));
    return device.write(reinterpret_cast<const char *>(&count), sizeof count) == sizeof count
        && device.write(reinterpret_cast<const char *>(data), bytes) == bytes;
}

template <typename T> bool writeArray(QIODevice &device, const std::vector<T> &values)
{
    return writeArray(device, values.data(), values.size());
}

// Read straight into the vector's storage, with no buffer of the whole file beside it.
template <typename T> bool readArray(QIODevice &device, std::vector<T> &values)
{
    quint64 count = 0;
    if (device.read(reinterpret_cast<char *>(&count), sizeof count) != sizeof count)
        return false;
    const qint64 left = device.size() - device.pos();
    if (left < 0 || count > quint64(left) / sizeof(T))
        return false;
    values.resize(size_t(count));
    const auto bytes = qint64(count * sizeof(T));
    return device.read(reinterpret_cast<char *>(values.data()), bytes) == bytes;
}

bool readText(QIODevice &device, QString &text)
{
    std::vector<char16_t> units;
    if (!readArray(device, units))
        return false;
    text = QString(reinterpret_cast<const QChar *>(units.data()), qsizetype(units.size()));
    return true;
}

bool writeText(QIODevice &device, const QString &text)
{
    return writeArray(device, reinterpret_cast<const char16_t *>(text.constData()), quint64(text.size()));
}

template <typename T> bool runsFit(const std::vector<T> &runs, size_t size)
{
    return std::all_of(
        runs.begin(), runs.end(), [size](const auto &run) { return quint64(run.from) + run.size <= size; });
}

} // namespace

bool FoodSearch::write(QIODevice &device, QByteArrayView key) const
{
    const quint32 header[] = { indexVersion, quint32(sizeof(Name)), quint32(key.size()) };
    // Sorted, so that the build writes the same bytes every time.
    QStringList staples(m_staples.cbegin(), m_staples.cend());
    staples.sort();
    const std::vector<quint8> phraseEnds(m_phraseEnds.begin(), m_phraseEnds.end());
    return device.write(indexMagic, sizeof indexMagic) == sizeof indexMagic
        && device.write(reinterpret_cast<const char *>(header), sizeof header) == sizeof header
        && device.write(key.data(), key.size()) == key.size() && writeText(device, m_termText)
        && writeArray(device, m_termWords) && writeArray(device, m_termAlternatives) && writeArray(device, m_terms)
        && writeText(device, staples.join(u'\n')) && writeText(device, m_wordText) && writeArray(device, m_wordStart)
        && m_nameWords.write(device) && writeArray(device, phraseEnds) && writeArray(device, m_postingStart)
        && m_postings.write(device) && writeArray(device, m_names) && writeArray(device, m_otherNames)
        && writeArray(device, m_otherAlternatives) && writeArray(device, m_otherWords)
        && writeArray(device, m_otherIds);
}

std::unique_ptr<FoodSearch> FoodSearch::read(QIODevice &device, QByteArrayView key)
{
    char magic[sizeof indexMagic];
    quint32 header[3];
    if (device.read(magic, sizeof magic) != sizeof magic || std::memcmp(magic, indexMagic, sizeof magic) != 0
        || device.read(reinterpret_cast<char *>(header), sizeof header) != sizeof header || header[0] != indexVersion
        || header[1] != sizeof(Name) || header[2] != quint32(key.size()) || device.read(key.size()) != key)
        return nullptr;
    std::unique_ptr<FoodSearch> search(new FoodSearch);
    QString staples;
    std::vector<quint8> phraseEnds;
    if (!readText(device, search->m_termText) || !readArray(device, search->m_termWords)
        || !readArray(device, search->m_termAlternatives) || !readArray(device, search->m_terms)
        || !readText(device, staples) || !readText(device, search->m_wordText)
        || !readArray(device, search->m_wordStart) || !search->m_nameWords.read(device)
        || !readArray(device, phraseEnds) || !readArray(device, search->m_postingStart)
        || !search->m_postings.read(device) || !readArray(device, search->m_names)
        || !readArray(device, search->m_otherNames) || !readArray(device, search->m_otherAlternatives)
        || !readArray(device, search->m_otherWords) || !readArray(device, search->m_otherIds) || !device.atEnd())
        return nullptr;
    search->m_phraseEnds.assign(phraseEnds.begin(), phraseEnds.end());
    const QStringList stapleList = staples.split(u'\n', Qt::SkipEmptyParts);
    search->m_staples = QSet<QString>(stapleList.cbegin(), stapleList.cend());
    if (!search->isConsistent())
        return nullptr;
    return search;
}

// What match() and replaceNamesFrom() index by stays within its arrays, so that no file can make them read outside.
bool FoodSearch::isConsistent() const
{
    if (m_wordStart.empty() || m_wordStart.front() != 0 || m_wordStart.back() != quint64(m_wordText.size())
        || !std::is_sorted(m_wordStart.begin(), m_wordStart.end()) || m_postingStart.size() != m_wordStart.size()
        || m_postingStart.front() != 0 || m_postingStart.back() != m_postings.size()
        || !std::is_sorted(m_postingStart.begin(), m_postingStart.end()) || m_phraseEnds.size() != m_nameWords.size()
        || !runsFit(m_termWords, size_t(m_termText.size())) || !runsFit(m_termAlternatives, m_termWords.size())
        || !runsFit(m_otherAlternatives, m_otherWords.size()) || !runsFit(m_otherWords, m_otherIds.size()))
        return false;
    const quint32 words = wordCount();
    auto isWord = [words](quint32 id) { return id < words; };
    for (size_t i = 0; i < m_nameWords.size(); ++i) {
        if (!isWord(m_nameWords[i]))
            return false;
    }
    if (!std::all_of(m_otherIds.begin(), m_otherIds.end(), isWord))
        return false;
    for (size_t i = 0; i < m_postings.size(); ++i) {
        if (m_postings[i] >= m_names.size())
            return false;
    }
    for (size_t n = 0; n < m_names.size(); ++n) {
        const Name &name = m_names[n];
        if (quint64(name.firstWord) + name.wordCount > m_nameWords.size() || (name.rank & 0xffffffffu) != n)
            return false;
    }
    for (const Term &term : m_terms) {
        if (quint64(term.typed.from) + term.typed.size > m_termWords.size()
            || quint64(term.alternatives.from) + term.alternatives.size > m_termAlternatives.size())
            return false;
    }
    return std::all_of(m_otherNames.begin(), m_otherNames.end(), [this](const OtherName &other) {
        return other.term < m_terms.size() && m_terms[other.term].typed.size > 0
            && quint64(other.alternatives.from) + other.alternatives.size <= m_otherAlternatives.size();
    });
}

bool FoodSearch::Ids::write(QIODevice &device) const
{
    const char wide = m_wide ? 1 : 0;
    return device.write(&wide, 1) == 1 && (m_wide ? writeArray(device, m_wideIds) : writeArray(device, m_narrowIds));
}

bool FoodSearch::Ids::read(QIODevice &device)
{
    char wide = 0;
    if (!device.getChar(&wide) || (wide != 0 && wide != 1))
        return false;
    m_wide = wide == 1;
    m_narrowIds.clear();
    m_wideIds.clear();
    return m_wide ? readArray(device, m_wideIds) : readArray(device, m_narrowIds);
}

void FoodSearch::Ids::widen()
{
    if (m_wide)
        return;
    m_wideIds.assign(m_narrowIds.begin(), m_narrowIds.end());
    m_narrowIds = {};
    m_wide = true;
}

QByteArray FoodSearch::catalogueKey(const Bundle &bundle)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(Catalogue::literalDigest, qsizetype(std::strlen(Catalogue::literalDigest))));
    for (const QByteArray &text : SearchTerms::sourceTexts(bundle)) {
        const quint64 size = quint64(text.size());
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
        hash.addData(text);
    }
    return hash.result();
}

std::unique_ptr<FoodSearch> FoodSearch::readCatalogueIndex(const Bundle &bundle)
{
    QFile file(bundle.pathForResource(QStringLiteral("search-index"), QStringLiteral("bin"), QStringLiteral("tables")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    std::unique_ptr<FoodSearch> search = read(file, catalogueKey(bundle));
    if (search && search->size() != Catalogue::literalCount)
        return nullptr;
    return search;
}
