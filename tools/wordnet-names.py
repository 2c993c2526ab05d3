#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes resources/search/wordnet-names.txt: other names of the catalogue's foods, from WordNet 3.0.

    tools/wordnet-names.py [--wordnet /usr/share/wordnet] [--resources resources]

Reads the noun synsets of the lexicographer files noun.food and noun.plant (data.noun, by lex_filenum) and the
adjective synsets (data.adj). A synonym becomes an other name when its synset also holds a name the catalogue has
(all of its words in one catalogue name); a synset without one may lead to one through its hypernym. Where a word has
several senses, the senses whose own words the catalogue has win over those reached through a hypernym. Only names
that lead to catalogue words are written, in the catalogue's own word forms, so the search never meets a dead line.
"""

import argparse
import collections
import os
import re
import sys
import unicodedata

NOUN_FOOD = 13
NOUN_PLANT = 20

# Targets too general to stand for a narrower name: typing "Bibb lettuce" may mean lettuce, but "Bing" is no "fruit".
GENERIC = {
    "food", "foodstuff", "fruit", "vegetable", "vegetables", "herb", "herbs", "plant", "nut", "nuts", "seed", "seeds",
    "meat", "fish", "dish", "drink", "beverage", "bread", "cereal", "grain", "spice", "spices", "sauce", "oil", "fat",
    "flower", "leaf", "leaves", "root", "tree", "shrub", "vine", "bean", "beans", "berry", "berries", "greens",
    "melon", "squash", "pepper", "peppers", "cheese", "cake", "candy", "sweet", "sweets", "dessert", "soup", "salad",
    "sandwich", "pie", "pastry", "cookie", "cracker", "pasta", "noodle", "noodles", "wine", "beer", "liquor", "juice",
    "milk", "cream", "egg", "eggs", "water", "tea", "coffee", "mushroom", "grass", "weed", "bulb", "tuber",
    "meal", "diet", "patty", "biscuit", "cocktail", "stew", "frozen dessert", "bush", "blossom", "after", "course",
    "dinner", "lunch", "breakfast", "supper", "snack", "ration", "feed", "fodder", "mixture", "bite", "bites",
    "green", "loaf", "java", "alcohol",
}

# A hypernym's name is no target when the catalogue uses its words in this many names or more.
MAX_HYPERNYM_NAMES = 120

# Adjectives the catalogue uses to say how a food is kept or made; their synonyms ("tinned") become other names.
PREPARATION = {
    "canned", "dried", "dehydrated", "frozen", "smoked", "salted", "unsalted", "boiled", "baked", "fried", "roasted",
    "toasted", "grilled", "broiled", "braised", "steamed", "stewed", "poached", "ground", "sliced", "chopped",
    "shredded", "grated", "mashed", "pickled", "cured", "sweetened", "unsweetened", "skinless", "boneless", "peeled",
    "cooked", "uncooked", "raw", "creamed", "whipped", "powdered", "condensed", "evaporated", "concentrated",
    "fermented", "sprouted", "stuffed", "breaded", "battered", "minced", "diced", "crushed", "skimmed", "nonfat",
}

# An adjective sense counts when its gloss speaks of food ("sealed in a can or jar"), not of tobacco or tempers.
FOOD_GLOSS = re.compile(r"\b(cooked|meats?|foods?|preserved|milk|jar|fat|sweetening|salt|brine|frying|sliced)\b")


def fold(text):
    """The words of a text as the search compares them: letters and digits, case-folded, accents dropped."""
    text = unicodedata.normalize("NFKD", text).casefold()
    words, word = [], []
    for c in text:
        if c.isalnum():
            word.append(c)
        elif unicodedata.category(c).startswith("M"):
            continue
        elif word:
            words.append("".join(word))
            word = []
    if word:
        words.append("".join(word))
    return words


def plural_forms(word):
    forms = {word, word + "s", word + "es"}
    if word.endswith("y"):
        forms.add(word[:-1] + "ies")
    if word.endswith("ies"):
        forms.add(word[:-3] + "y")
    if word.endswith("es"):
        forms.add(word[:-2])
    if word.endswith("s"):
        forms.add(word[:-1])
    return forms


# Catalogue heads that only name a class; the food is named by the next segment ("Fish, salmon").
CLASS_HEADS = {"alcoholic beverage", "beans", "beverages", "cereals", "cheese", "crustaceans", "fish", "game meat",
               "mollusks", "nuts", "oil", "seeds", "spices"}


class Catalogue:
    def __init__(self, names):
        self.names = names
        self.postings = collections.defaultdict(set)
        self.head_words = set()  # the words that name a food: of the first segment, or the second after a class
        for index, name in enumerate(names):
            for word in fold(name):
                self.postings[word].add(index)
            segments = [fold(segment) for segment in name.split(",")]
            head = segments[0] + (segments[1] if " ".join(segments[0]) in CLASS_HEADS and len(segments) > 1 else [])
            self.head_words.update(head)

    def forms(self, word):
        """The catalogue's forms of a word or of its singular or plural, most used first."""
        found = [f for f in plural_forms(word) if f in self.postings]
        return sorted(found, key=lambda f: (-len(self.postings[f]), f))

    def names_with(self, words):
        """The catalogue names holding every word (in some form), and the words in the forms those names use."""
        result = None
        chosen = []
        for word in words:
            forms = self.forms(word)
            if not forms:
                return set(), []
            hits = set().union(*(self.postings[f] for f in forms))
            result = hits if result is None else result & hits
            if not result:
                return set(), []
            chosen.append(forms)
        # The form of each word that the matching names use most.
        words_out = []
        for forms in chosen:
            words_out.append(max(forms, key=lambda f: len(self.postings[f] & result)))
        return result, words_out


def read_synsets(path, want):
    """Synsets of a data file whose lex_filenum passes want(): offset -> (lex_filenum, lemmas, hypernym offsets, part
    offsets, gloss)."""
    synsets = {}
    genera = set()
    with open(path, encoding="utf-8", errors="replace") as data:
        for line in data:
            if line.startswith("  "):
                continue  # the licence header
            fields = line.split(" | ")[0].split()
            offset, lex, count = fields[0], int(fields[1]), int(fields[3], 16)
            lemmas = []
            for i in range(count):
                lemma = fields[4 + 2 * i]
                lemma = re.sub(r"\([a-z]+\)$", "", lemma)  # adjective markers: "(a)", "(p)", "(ip)"
                if lemma.startswith("genus_"):
                    genera.add(lemma[len("genus_"):].lower())
                lemmas.append(lemma.replace("_", " "))
            pointers = int(fields[4 + 2 * count])
            hypernyms = []
            parts = []
            at = 5 + 2 * count
            for _ in range(pointers):
                symbol, target = fields[at], fields[at + 1]
                if symbol in ("@", "@i"):
                    hypernyms.append(target)
                elif symbol in ("#p", "%p"):
                    parts.append(target)
                at += 4
            if want(lex):
                gloss = line.split(" | ", 1)[1].strip() if " | " in line else ""
                synsets[offset] = (lex, lemmas, hypernyms, parts, gloss)
    return synsets, genera


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--resources", default=os.path.join(os.path.dirname(__file__), "..", "resources"))
    args = parser.parse_args()

    with open(os.path.join(args.resources, "catalogue.txt"), encoding="utf-8") as f:
        catalogue = Catalogue([line.rstrip("\n") for line in f if line.strip()])

    nouns, genera = read_synsets(os.path.join(args.wordnet, "data.noun"), lambda lex: lex in (NOUN_FOOD, NOUN_PLANT))
    adjectives, _ = read_synsets(os.path.join(args.wordnet, "data.adj"), lambda lex: True)

    def known(lemma):
        words = fold(lemma)
        names, forms = catalogue.names_with(words)
        return forms if names else None

    def is_binomial(lemma):
        parts = lemma.split()
        return len(parts) >= 2 and parts[0].lower() in genera

    # typed name (folded) -> {"direct": [alternatives], "hypernym": [alternatives]}
    found = collections.defaultdict(lambda: {"direct": [], "hypernym": []})

    def add(typed, kind, alternative):
        key = tuple(typed)
        if alternative not in found[key][kind]:
            found[key][kind].append(alternative)

    def edible(offset, named=False):
        """A food synset, or a plant one that has a food for a part (the papaya tree and its fruit) or, when named,
        one of whose names the catalogue has for a food ("Arugula, raw" for {rocket, arugula})."""
        lex, lemmas, _, parts, _ = nouns[offset]
        if lex == NOUN_FOOD or any(p in nouns and nouns[p][0] == NOUN_FOOD for p in parts):
            return True
        return named and any(known(lemma) and all(w in catalogue.head_words for w in known(lemma))
                             for lemma in lemmas)

    def specific(forms):
        return " ".join(forms) not in GENERIC

    for offset, (lex, lemmas, hypernyms, _, _) in nouns.items():
        if not edible(offset, named=True):
            continue
        targets = [(lemma, known(lemma)) for lemma in lemmas]
        direct = [forms for lemma, forms in targets if forms and specific(forms)]
        kind = "direct"
        if not direct:
            # A narrower name: its hypernym's catalogue names, when they are specific enough.
            kind = "hypernym"
            for parent in hypernyms:
                if parent not in nouns or not edible(parent):
                    continue
                for lemma in nouns[parent][1]:
                    forms = known(lemma)
                    if not forms or not specific(forms):
                        continue
                    names, _ = catalogue.names_with(forms)
                    if len(names) < MAX_HYPERNYM_NAMES:
                        direct.append(forms)
        if not direct:
            continue
        for lemma, forms in targets:
            typed = fold(lemma)
            if forms or not typed or is_binomial(lemma) or lemma[:1].isupper() and len(typed) == 1:
                continue  # the catalogue has it already, or it is a Latin name or a proper name alone
            for alternative in direct:
                add(typed, kind, alternative)

    for offset, (lex, lemmas, _, _, gloss) in adjectives.items():
        if not FOOD_GLOSS.search(gloss):
            continue
        folded = [fold(lemma) for lemma in lemmas]
        targets = [words for words in folded if len(words) == 1 and words[0] in PREPARATION and known(words[0])]
        if not targets:
            continue
        for words in folded:
            if len(words) != 1 or known(words[0]):
                continue
            for target in targets:
                add(words, "direct", catalogue.names_with(target)[1])

    lines = []
    for typed, kinds in sorted(found.items()):
        alternatives = kinds["direct"] or kinds["hypernym"]
        lines.append("%s = %s" % (" ".join(typed), " | ".join(" ".join(a) for a in alternatives)))

    out = os.path.join(args.resources, "search", "wordnet-names.txt")
    with open(out, "w", encoding="utf-8") as f:
        f.write("# Other names from WordNet 3.0, made by tools/wordnet-names.py: do not edit, re-run it.\n"
                "# other-names.txt wins where both give the same typed name.\n"
                "# WordNet 3.0 Copyright 2006 by Princeton University.  All rights reserved.\n"
                "# Its licence, disclaimer included, is in resources/DATA-NOTICE.md.\n")
        for line in lines:
            f.write(line + "\n")
    print("%d other names written to %s" % (len(lines), out), file=sys.stderr)


if __name__ == "__main__":
    main()
