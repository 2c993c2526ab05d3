// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/search/SearchTerms.h"

#include <QByteArrayView>

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Finds catalogue foods by the words typed into the add-food sheet's search field.
//
// Every query word must begin some word of the name (letters and digits only, case and accents ignored, any
// order); a plural query word also finds the singular ("eggs" finds "Egg"). A query word of five letters or more
// also finds a word at one slip (a letter missing, extra, changed, or two swapped; the first letter right), and a
// query word that is an other name of the terms ("courgette") also finds the words it stands for ("zucchini").
//
// Hits come best first: exact matches before slips; in a query of two words, foods of the kind the second names ("X
// milk" is a milk, "milk X" an X); foods before bars and snacks made of them; staple foods; regular forms before
// light, diet, imitation, reduced-calorie and substitute ones; foods that are not brands or processed categories;
// prepared forms before the powder, concentrate or dry mix (each of these three unless the query asks for it); then,
// read from the catalogue's "Head, qualifier, qualifier" form, foods whose head holds every query word, names that
// start with the query's words, whole-word over part-word hits, fewer unmatched head words (a derived product such as
// an oil or a juice has one), names that say the food is raw or plainly prepared, fewer words, fewer segments, and
// catalogue order.
class Bundle;
class QIODevice;

class FoodSearch
{
public:
    // The terms are kept in a compact form of the search's own; handed over, they are let go before the names are
    // indexed.
    explicit FoodSearch(const QStringList &catalogue, SearchTerms terms = SearchTerms());

    // Indices into the catalogue, best first; a query without words gives all of them in catalogue order.
    QList<int> match(const QString &query) const;

    // Replaces the names from index `first` on with these, keeping the index of the names before: the user's own
    // foods, which follow the catalogue, change without the catalogue being read again. The search then finds what a
    // search made of the whole new list would.
    void replaceNamesFrom(qsizetype first, const QStringList &names);
    qsizetype size() const { return qsizetype(m_names.size()); }

    // Whether a name is of a baby food or formula, or names a brand (written in capitals: "KELLOGG'S").
    static bool isBabyFoodOrBrand(const QString &name);

    // The index as the build keeps it for the catalogue, so that the program reads it instead of indexing 8,849
    // names: written under a key that names what it was made from, and read back only under that key. A device that
    // holds anything else reads as null.
    bool write(QIODevice &device, QByteArrayView key) const;
    static std::unique_ptr<FoodSearch> read(QIODevice &device, QByteArrayView key);
    // The key of the catalogue built into the program with the terms of these resources.
    static QByteArray catalogueKey(const Bundle &bundle);
    // The catalogue's index that the build made for these resources (tables/search-index.bin), when it is there and
    // made from the catalogue and terms they have; null otherwise.
    static std::unique_ptr<FoodSearch> readCatalogueIndex(const Bundle &bundle);

private:
    FoodSearch() = default;
    bool isConsistent() const;

    struct Name
    {
        quint32 firstWord; // into m_nameWords
        quint16 wordCount;
        quint16 headWords; // words of the head, which is two segments after a class word like "Fish"
        quint16 headFrom; // head words before this one are the class word and do not count as unmatched
        bool variant; // a light, diet or imitation form, or a substitute
        bool dryForm; // a powder, a concentrate, a dry mix
        bool barOrSnack;
        quint64 rank; // the query-independent part of the sort key, catalogue index included
    };
    // Word ids and name indexes: in 16 bits while every one fits (the catalogue's do), in 32 once one does not.
    class Ids
    {
    public:
        size_t size() const { return m_wide ? m_wideIds.size() : m_narrowIds.size(); }
        quint32 operator[](size_t i) const { return m_wide ? m_wideIds[i] : m_narrowIds[i]; }
        void set(size_t i, quint32 id)
        {
            if (!m_wide && id > 0xffff)
                widen();
            if (m_wide)
                m_wideIds[i] = id;
            else
                m_narrowIds[i] = quint16(id);
        }
        void push_back(quint32 id)
        {
            if (!m_wide && id > 0xffff)
                widen();
            if (m_wide)
                m_wideIds.push_back(id);
            else
                m_narrowIds.push_back(quint16(id));
        }
        void resize(size_t size)
        {
            m_wideIds.resize(m_wide ? size : 0);
            m_narrowIds.resize(m_wide ? 0 : size);
        }
        void reserve(size_t size) { m_wide ? m_wideIds.reserve(size) : m_narrowIds.reserve(size); }
        void widen();
        bool write(QIODevice &device) const;
        bool read(QIODevice &device);

    private:
        std::vector<quint16> m_narrowIds;
        std::vector<quint32> m_wideIds;
        bool m_wide = false;
    };

    // A run of a flat array: [from, from + size).
    struct Run
    {
        quint32 from = 0;
        quint32 size = 0;
    };
    // An other name as written: its typed words and its alternatives, runs of m_termWords, which are runs of
    // m_termText.
    struct Term
    {
        Run typed;
        Run alternatives; // into m_termAlternatives
    };
    // An other name whose alternatives the names hold: per alternative (into m_otherAlternatives) a run of its words
    // (into m_otherWords), and per word the ids of the name words that are that word or its plural (into m_otherIds).
    struct OtherName
    {
        quint32 term;
        Run alternatives;
    };

    void appendNames(const QStringList &names);
    void resolveOtherNames();
    // Appends to m_otherIds the ids of the name words that are this word or its plural; how many.
    quint32 appendSameWordIds(QStringView word);

    quint32 wordCount() const { return quint32(m_wordStart.size() - 1); }
    QStringView word(quint32 id) const
    {
        return QStringView(m_wordText).sliced(m_wordStart[id], m_wordStart[id + 1] - m_wordStart[id]);
    }
    // The first word id whose word is not before the key.
    quint32 lowerBound(QStringView key) const;
    QStringView termWord(quint32 index) const
    {
        const Run run = m_termWords[index];
        return QStringView(m_termText).sliced(run.from, run.size);
    }
    QStringView typedWord(const OtherName &other, quint32 k) const
    {
        return termWord(m_terms[other.term].typed.from + k);
    }
    qsizetype typedCount(const OtherName &other) const { return m_terms[other.term].typed.size; }
    std::span<const quint32> otherIds(quint32 wordIndex) const
    {
        const Run run = m_otherWords[wordIndex];
        return std::span<const quint32>(m_otherIds).subspan(run.from, run.size);
    }

    // The other names, as read, in a few flat arrays rather than thousands of small lists.
    QString m_termText;
    std::vector<Run> m_termWords;
    std::vector<Run> m_termAlternatives; // runs of m_termWords
    std::vector<Term> m_terms;
    QSet<QString> m_staples;

    // Distinct name words, sorted, so the words with a given prefix are one run: word id i is m_wordText from
    // m_wordStart[i] to m_wordStart[i + 1]. A word whose last name was replaced stays, without names.
    QString m_wordText;
    std::vector<quint32> m_wordStart { 0 };
    Ids m_nameWords; // word ids of every name in name order
    // Beside each of them: whether it ends a phrase, so names the kind of food ("milk" of "Milk, chocolate", not of
    // "Candies, milk chocolate").
    std::vector<bool> m_phraseEnds;
    std::vector<quint32> m_postingStart; // per word id, into m_postings; one more entry than words
    Ids m_postings; // per word, the names that hold it, ascending
    std::vector<Name> m_names;
    std::vector<OtherName> m_otherNames;
    std::vector<Run> m_otherAlternatives; // runs of m_otherWords
    std::vector<Run> m_otherWords; // runs of m_otherIds
    std::vector<quint32> m_otherIds;
};
