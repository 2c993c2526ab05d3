<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddFoodSheet</name>
    <message>
        <source>Add Food</source>
        <translation>Ajouter un aliment</translation>
    </message>
    <message>
        <source>Search the catalogue</source>
        <translation>Rechercher dans le catalogue</translation>
    </message>
    <message>
        <source>Down and Up move through the matches; Return adds the selected foods.</source>
        <translation>Bas et Haut parcourent les résultats ; Entrée ajoute les aliments sélectionnés.</translation>
    </message>
    <message>
        <source>Search foods, e.g. banana</source>
        <translation>Rechercher un aliment, p. ex. banane</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Highlighted food</source>
        <translation>Aliment en surbrillance</translation>
    </message>
    <message>
        <source>Selected foods</source>
        <translation>Aliments sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Edit Food…</source>
        <translation>&amp;Modifier l’aliment…</translation>
    </message>
    <message>
        <source>Edit the food of yours</source>
        <translation>Modifier votre aliment</translation>
    </message>
    <message>
        <source>&amp;Delete Food</source>
        <translation>&amp;Supprimer l’aliment</translation>
    </message>
    <message>
        <source>Delete the food of yours</source>
        <translation>Supprimer votre aliment</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>No food matches</source>
        <translation>Aucun aliment ne correspond</translation>
    </message>
    <message>
        <source>&lt;p&gt;No nutrient data for this food.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aucune donnée nutritionnelle pour cet aliment.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>pour 100 g</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>pour %1</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Mesures</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n sélectionné</numerusform>
            <numerusform>%n sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>the copy was stopped</source>
        <translation>la copie a été interrompue</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Could not back up the diary to %1: %2</source>
        <translation>Impossible de sauvegarder le journal dans %1 : %2</translation>
    </message>
    <message>
        <source>there is no diary at %1 yet</source>
        <translation>il n’y a pas encore de journal dans %1</translation>
    </message>
    <message>
        <source>the copy failed its check (%1) and was removed</source>
        <translation>la copie n’a pas passé sa vérification (%1) et a été supprimée</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>Impossible de restaurer %1 : %2</translation>
    </message>
    <message>
        <source>the diary could not be backed up first, so it was left as it is. %1</source>
        <translation>le journal n’a pas pu être sauvegardé d’abord ; il a donc été laissé tel quel. %1</translation>
    </message>
    <message>
        <source>the diary could not be read first, so it was left as it is: %1</source>
        <translation>le journal n’a pas pu être lu d’abord, il a donc été laissé tel quel : %1</translation>
    </message>
</context>
<context>
    <name>BodyActions</name>
    <message>
        <source>From My &amp;Body…</source>
        <translation>D’après mon &amp;corps…</translation>
    </message>
    <message>
        <source>Energy and the macronutrients from your sex, age, height, weight and activity</source>
        <translation>L’énergie et les macronutriments d’après le sexe, l’âge, la taille, le poids et l’activité</translation>
    </message>
    <message>
        <source>Update Daily Values</source>
        <translation>Mettre à jour les valeurs journalières</translation>
    </message>
    <message>
        <source>At %1 kg your energy requirement is %2 kcal a day, not %3 kcal as at %4 kg. Set the daily values from your body again?</source>
        <translation>À %1 kg, votre besoin énergétique est de %2 kcal par jour, et non %3 kcal comme à %4 kg. Refixer les valeurs journalières d’après votre corps ?</translation>
    </message>
    <message>
        <source>It is one step that Undo takes back.</source>
        <translation>C’est une seule étape, qu’Annuler défait.</translation>
    </message>
</context>
<context>
    <name>BodyDialog</name>
    <message>
        <source>Daily Values from My Body</source>
        <translation>Valeurs journalières d’après mon corps</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Sedentary (daily life only)</source>
        <translation>Sédentaire (vie quotidienne seulement)</translation>
    </message>
    <message>
        <source>Low active (about 30 minutes of walking a day)</source>
        <translation>Peu actif (environ 30 minutes de marche par jour)</translation>
    </message>
    <message>
        <source>Active (about an hour a day)</source>
        <translation>Actif (environ une heure par jour)</translation>
    </message>
    <message>
        <source>Very active (hours of exercise a day)</source>
        <translation>Très actif (des heures d’exercice par jour)</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Ni l’un ni l’autre</translation>
    </message>
    <message>
        <source>Pregnant, since</source>
        <translation>Enceinte, depuis le</translation>
    </message>
    <message>
        <source>Breastfeeding, since the birth on</source>
        <translation>Allaitante, depuis la naissance le</translation>
    </message>
    <message>
        <source>Set Daily Values</source>
        <translation>Fixer les valeurs journalières</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Sexe :</translation>
    </message>
    <message>
        <source>&amp;Birth year:</source>
        <translation>&amp;Année de naissance :</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Poids :</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>A&amp;ctivité :</translation>
    </message>
    <message>
        <source>&amp;Pregnancy:</source>
        <translation>&amp;Grossesse :</translation>
    </message>
    <message>
        <source>No daily values from this: %1.</source>
        <translation>Pas de valeurs journalières ainsi : %1.</translation>
    </message>
    <message>
        <source>Energy %1 kcal a day (the estimated energy requirement); protein, fat, carbs and fiber from it, the rest from the life stage&apos;s daily values.</source>
        <translation>Énergie %1 kcal par jour (le besoin énergétique estimé) ; protéines, lipides, glucides et fibres en découlent, le reste vient des valeurs de l’étape de vie.</translation>
    </message>
</context>
<context>
    <name>BodyTargets</name>
    <message>
        <source>the equations and presets are for adults, 19 and over</source>
        <translation>les équations et les préréglages sont pour les adultes de 19 ans et plus</translation>
    </message>
    <message>
        <source>the equations and presets for pregnancy and lactation are for women 19 to 50</source>
        <translation>les équations et les préréglages de grossesse et d’allaitement sont pour les femmes de 19 à 50 ans</translation>
    </message>
    <message>
        <source>a height from 100 to 250 cm is needed</source>
        <translation>il faut une taille de 100 à 250 cm</translation>
    </message>
    <message>
        <source>a body weight is needed</source>
        <translation>il faut un poids corporel</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>&quot;%1&quot; is not a weight: type a number such as 71.4</source>
        <translation>« %1 » n’est pas un poids : saisissez un nombre comme 71,4</translation>
    </message>
    <message>
        <source>%1 is outside what a person weighs: type a weight from %2 to %3 %4</source>
        <translation>%1 est hors de ce que pèse une personne : saisissez un poids de %2 à %3 %4</translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message numerus="yes">
        <source>%n foods</source>
        <translation>
            <numerusform>%n aliment</numerusform>
            <numerusform>%n aliments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected foods</source>
        <translation>
            <numerusform>%n aliment sélectionné</numerusform>
            <numerusform>%n aliments sélectionnés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>a checked copy of the diary, into backups/ beside it or into FILE</source>
        <translation>une copie vérifiée du journal, dans backups/ à côté de lui ou dans FICHIER</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 est après --to %2</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output demande un nom de fichier</translation>
    </message>
    <message>
        <source>cannot write %1: it is the diary itself or one of its own files</source>
        <translation>impossible d’écrire %1 : c’est le journal lui-même ou l’un de ses propres fichiers</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (voir --help)</translation>
    </message>
    <message>
        <source>%1 needs %2 (see --help)</source>
        <translation>%1 demande %2 (voir --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argument inattendu « %1 » (voir --help)</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>%1 : « %2 » n’est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source> (did you mean &quot;%1&quot;?)</source>
        <translation> (vouliez-vous dire « %1 » ?)</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary [--help | --version]
       nutrient-diary COMMAND [OPTIONS]

Without a command, opens the diary&apos;s window, or brings the running one to the front.

Commands (each without a window or a display; COMMAND --help tells more):
</source>
        <translation>Usage : nutrient-diary [--help | --version]
        nutrient-diary COMMANDE [OPTIONS]

Sans commande, ouvre la fenêtre du journal, ou ramène au premier plan celle qui est déjà ouverte.

Commandes (chacune sans fenêtre ni écran ; COMMANDE --help en dit plus) :
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help     show this help
  -v, --version  show the program&apos;s version
</source>
        <translation>
Options :
  -h, --help     afficher cette aide
  -v, --version  afficher la version du programme
</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>l’option « %1 » demande une valeur</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; comes first</source>
        <translation>la commande « %1 » vient en premier</translation>
    </message>
    <message>
        <source>%1 exclude each other</source>
        <translation>%1 s’excluent l’une l’autre</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>--%1 goes with --totals only</source>
        <translation>--%1 ne va qu’avec --totals</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>write the diary as CSV</source>
        <translation>écrire le journal en CSV</translation>
    </message>
    <message>
        <source>%1 is this diary itself</source>
        <translation>%1 est ce journal lui-même</translation>
    </message>
    <message>
        <source>cannot merge %1: %2</source>
        <translation>impossible de fusionner %1 : %2</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary: merge there with File &gt; Merge Diary..., or quit it first</source>
        <translation>le journal est ouvert dans Nutrient Diary : fusionnez-le là avec Fichier &gt; Fusionner un journal..., ou quittez-le d’abord</translation>
    </message>
    <message>
        <source>take the days and foods of another diary into this one</source>
        <translation>reprendre dans ce journal les jours et les aliments d’un autre</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary merge FILE
Merges the diary FILE (a copy from another computer, say) into your diary: its days that
yours lacks are added, and on a day both have, its entries of foods the day lacks. FILE is
only read. Quit the program first, or use File &gt; Merge Diary... in it.
</source>
        <translation>Usage : nutrient-diary merge FICHIER
Fusionne le journal FICHIER (une copie venue d’un autre ordinateur, par exemple) dans le vôtre : ses
jours qui manquent au vôtre sont ajoutés et, pour un jour que les deux ont, ses entrées d’aliments qui
manquent à ce jour. FICHIER est seulement lu. Quittez d’abord le programme, ou utilisez-y
Fichier &gt; Fusionner un journal....
</translation>
    </message>
    <message>
        <source>the diary file to merge</source>
        <translation>le fichier du journal à fusionner</translation>
    </message>
    <message>
        <source>the chart is left out: %1</source>
        <translation>le graphique est omis : %1</translation>
    </message>
    <message>
        <source>the history module is missing</source>
        <translation>le module d’historique est absent</translation>
    </message>
    <message>
        <source>write the period&apos;s intake against the daily values as a PDF</source>
        <translation>écrire en PDF les apports de la période face aux valeurs journalières</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]
Writes a two-page PDF of the period&apos;s intake against the daily values: averages, days at or above,
upper limits, the lowest nutrients and the foods that gave most. The last 30 days unless --from or --to
say otherwise; report.pdf unless --output names another file (- for standard output).
</source>
        <translation>Usage : nutrient-diary report [--from AAAA-MM-JJ] [--to AAAA-MM-JJ] [--output FICHIER.pdf]
Écrit un PDF de deux pages des apports de la période face aux valeurs journalières : moyennes, jours
à la valeur ou au-dessus, limites supérieures, les nutriments les plus bas et les aliments qui ont le
plus apporté. Les 30 derniers jours, sauf si --from ou --to disent autre chose ; report.pdf, sauf si
--output nomme un autre fichier (- pour la sortie standard).
</translation>
    </message>
    <message>
        <source>[--output FILE]</source>
        <translation>[--output FICHIER]</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>[--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]</source>
        <translation>[--from AAAA-MM-JJ] [--to AAAA-MM-JJ] [--output FICHIER.pdf]</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>[--entries | --totals [--known] [--include-empty]] [--exact] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE]</source>
        <translation>[--entries | --totals [--known] [--include-empty]] [--exact] [--from AAAA-MM-JJ] [--to AAAA-MM-JJ] [--output FICHIER]</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary export [--entries | --totals] [--exact] [--from YYYY-MM-DD] [--to YYYY-MM-DD]
                             [--output FILE]
       nutrient-diary export --totals [--known] [--include-empty] [--exact] [--from ...] [--to ...] ...
Writes the diary as CSV: one row per logged entry (--entries, the default), or one row of totals per
day that logs something (--totals; --include-empty: also the days only looked at, whose record is
empty). --known adds per nutrient the share of the day&apos;s grams whose food data has a value for it.
Every stored day unless --from or --to limit them; standard output unless --output names a file,
which is then written whole or not at all. The program may be running meanwhile. Numbers have at most
six significant digits; --exact writes each as the shortest text that reads back as the stored value.
</source>
        <translation>Usage : nutrient-diary export [--entries | --totals] [--exact] [--from AAAA-MM-JJ] [--to AAAA-MM-JJ]
                              [--output FICHIER]
        nutrient-diary export --totals [--known] [--include-empty] [--exact] [--from ...] [--to ...] ...
Écrit le journal en CSV : une ligne par entrée notée (--entries, par défaut), ou une ligne de totaux
par jour qui note quelque chose (--totals ; --include-empty : aussi les jours seulement consultés, dont
l’enregistrement est vide). --known ajoute pour chaque nutriment la part des grammes du jour dont les
données de l’aliment ont une valeur pour lui. Tous les jours enregistrés, sauf si --from ou --to les
limitent ; la sortie standard, sauf si --output nomme un fichier, qui est alors écrit en entier ou pas
du tout. Le programme peut être ouvert pendant ce temps. Les nombres ont au plus six chiffres
significatifs ; --exact écrit chacun sous le texte le plus court qui redonne la valeur stockée.
</translation>
    </message>
    <message>
        <source>--from: &quot;%1&quot; is none of everyday, recent, all</source>
        <translation>--from : « %1 » n’est aucune des valeurs everyday, recent, all</translation>
    </message>
    <message>
        <source>--max-foods: &quot;%1&quot; is not a number from 1 to %2</source>
        <translation>--max-foods : « %1 » n’est pas un nombre de 1 à %2</translation>
    </message>
    <message>
        <source>the plan&apos;s solver cannot be loaded:%1</source>
        <translation>le solveur du plan ne peut pas être chargé :%1</translation>
    </message>
    <message>
        <source>no plan: %1</source>
        <translation>aucun plan : %1</translation>
    </message>
    <message>
        <source>best found: the optimum was not proved in the time limit</source>
        <translation>meilleur trouvé : l’optimum n’a pas été prouvé dans le temps imparti</translation>
    </message>
    <message>
        <source>[--day YYYY-MM-DD] [--from everyday|recent|all] [--max-foods N] [--exclude WORD]...</source>
        <translation>[--day AAAA-MM-JJ] [--from everyday|recent|all] [--max-foods N] [--exclude MOT]...</translation>
    </message>
    <message>
        <source>print the foods and amounts that close the day&apos;s gaps, as CSV</source>
        <translation>afficher en CSV les aliments et quantités qui comblent les manques du jour</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary plan [--day YYYY-MM-DD] [--from everyday|recent|all] [--max-foods N]
                           [--exclude WORD]...
Prints a plan of the rest of the day (today unless --day names another) as CSV: the foods and amounts
that bring the day closest to every daily value at once without passing a limit (Food, Amount, Unit,
Grams, Energy), then each nutrient&apos;s value for the day, with the plan, its daily value and its aim.
  --from       the foods to choose from: everyday (the default: the foods of the last 30 days, your own
               foods and the staples), recent (the last 30 days only) or all (the whole catalogue)
  --max-foods  at most N foods (6 unless given; 1 to 50)
  --exclude    leave out the foods whose name has a word beginning so, in any case (&quot;fish&quot;); again
               for more words
What the foods cannot reach, a limit the day has passed already and a plan not proved optimal in the
time limit (&quot;best found&quot;) are said on standard error. The plan is a guide, not medical advice.
</source>
        <translation>Usage : nutrient-diary plan [--day AAAA-MM-JJ] [--from everyday|recent|all] [--max-foods N]
                            [--exclude MOT]...
Affiche en CSV un plan pour le reste de la journée (aujourd’hui, sauf si --day en nomme une autre) : les
aliments et quantités qui rapprochent le plus le jour de chaque valeur journalière à la fois sans dépasser
une limite (Food, Amount, Unit, Grams, Energy), puis la valeur de chaque nutriment pour le jour, avec le
plan, sa valeur journalière et son objectif.
  --from       les aliments parmi lesquels choisir : everyday (par défaut : les aliments des 30 derniers
               jours, les vôtres et les produits de base), recent (les 30 derniers jours seulement) ou all
               (tout le catalogue)
  --max-foods  au plus N aliments (6 sauf indication ; de 1 à 50)
  --exclude    exclure les aliments dont le nom a un mot qui commence ainsi, sans tenir compte de la casse
               (&quot;fish&quot;) ; à répéter pour d’autres mots
Ce que les aliments ne peuvent atteindre, une limite déjà dépassée par le jour et un plan non prouvé
optimal dans le temps imparti (« best found ») sont dits sur la sortie d’erreur standard. Le plan est un
repère, pas un avis médical.
</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary backup [--output FILE]
Makes a checked copy of the diary: today&apos;s copy in the backups folder beside it (older
copies are then thinned out by rank: the 14 newest days, then one a month for 12 months,
then one a year),
or FILE. The program may be running meanwhile.
</source>
        <translation>Usage : nutrient-diary backup [--output FICHIER]
Fait une copie vérifiée du journal : la copie du jour dans le dossier backups à côté de lui (les
copies plus anciennes sont alors éclaircies par rang : les 14 jours les plus récents, puis une par mois
pendant 12 mois, puis une par an),
ou FICHIER. Le programme peut être ouvert pendant ce temps.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <translation>« %1 » pourrait être %2</translation>
    </message>
    <message>
        <source>no nutrient is called &quot;%1&quot;</source>
        <translation>aucun nutriment ne s’appelle « %1 »</translation>
    </message>
    <message>
        <source>--per: &quot;%1&quot; is none of 100g, 100kcal, measure</source>
        <translation>--per : « %1 » n’est aucune des valeurs 100g, 100kcal, measure</translation>
    </message>
    <message>
        <source>-n: &quot;%1&quot; is not a count of rows</source>
        <translation>-n : « %1 » n’est pas un nombre de lignes</translation>
    </message>
    <message>
        <source>NUTRIENT [--day YYYY-MM-DD] [--per 100g|100kcal|measure] [-n N]</source>
        <translation>NUTRIMENT [--day AAAA-MM-JJ] [--per 100g|100kcal|measure] [-n N]</translation>
    </message>
    <message>
        <source>the foods that make up a day&apos;s shortfall of a nutrient, as CSV</source>
        <translation>les aliments qui comblent le manque d’un jour en un nutriment, en CSV</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary foods-rich-in NUTRIENT [--day YYYY-MM-DD] [--per 100g|100kcal|measure] [-n N]
Prints the foods of Day &gt; Foods Rich In... for the day (today unless --day) as CSV: the food, its amount
per the basis (per 100 g unless --per), and while the day is short of a target the grams that supply
what is missing and the kcal they cost, fewest kcal first. Your everyday foods (recent, your own,
staples) come first, ingredients nobody eats as such last; a food counts for a gap only when the grams
fit a portion. A limit lists the foods with the least of it per 100 kcal. The first N rows (20 unless
-n). NUTRIENT is a name of the daily-value table (&quot;Vitamin C&quot;, &quot;Calcium&quot;) or the start of one.
</source>
        <translation>Usage : nutrient-diary foods-rich-in NUTRIMENT [--day AAAA-MM-JJ] [--per 100g|100kcal|measure] [-n N]
Affiche en CSV les aliments de Jour &gt; Aliments riches en... pour le jour (aujourd’hui, sauf --day) :
l’aliment, sa quantité selon la base (pour 100 g, sauf --per) et, tant que le jour est en deçà d’un
objectif, les grammes qui apportent ce qui manque et les kcal qu’ils coûtent, le moins de kcal d’abord.
Vos aliments de tous les jours (récents, les vôtres, produits de base) viennent d’abord, les ingrédients
que personne ne mange tels quels en dernier ; un aliment ne compte pour un manque que si les grammes
tiennent dans une portion. Une limite liste les aliments qui en ont le moins pour 100 kcal. Les N
premières lignes (20 sauf -n). NUTRIMENT est un nom anglais de la table des valeurs journalières
(&quot;Vitamin C&quot;, &quot;Calcium&quot;) ou son début.
</translation>
    </message>
    <message>
        <source>a nutrient</source>
        <translation>un nutriment</translation>
    </message>
    <message>
        <source>--%1 is needed (see --help)</source>
        <translation>--%1 est nécessaire (voir --help)</translation>
    </message>
    <message>
        <source>--pregnancy and --lactation exclude each other</source>
        <translation>--pregnancy et --lactation s’excluent l’une l’autre</translation>
    </message>
    <message>
        <source>--sex: &quot;%1&quot; is neither female nor male</source>
        <translation>--sex : « %1 » n’est ni female ni male</translation>
    </message>
    <message>
        <source>--age: &quot;%1&quot; is not an age in years</source>
        <translation>--age : « %1 » n’est pas un âge en années</translation>
    </message>
    <message>
        <source>--height: &quot;%1&quot; is not a height from 100 to 250 cm</source>
        <translation>--height : « %1 » n’est pas une taille de 100 à 250 cm</translation>
    </message>
    <message>
        <source>--activity: &quot;%1&quot; is none of sedentary, low, active, very</source>
        <translation>--activity : « %1 » n’est aucune des valeurs sedentary, low, active, very</translation>
    </message>
    <message>
        <source>--pregnancy: &quot;%1&quot; is no trimester, 1 to 3</source>
        <translation>--pregnancy : « %1 » n’est pas un trimestre, de 1 à 3</translation>
    </message>
    <message>
        <source>--lactation: &quot;%1&quot; is neither early nor late</source>
        <translation>--lactation : « %1 » n’est ni early ni late</translation>
    </message>
    <message>
        <source>--weight: %1</source>
        <translation>--weight : %1</translation>
    </message>
    <message>
        <source>a body weight is needed: give --weight, or log one in the diary</source>
        <translation>il faut un poids corporel : donnez --weight, ou notez-en un dans le journal</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary: use Preferences &gt; From My Body... there, or quit it first</source>
        <translation>le journal est ouvert dans Nutrient Diary : utilisez-y Préférences &gt; D’après mon corps..., ou quittez-le d’abord</translation>
    </message>
    <message>
        <source>--sex female|male --age YEARS --height CM [--weight KG] [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]</source>
        <translation>--sex female|male --age ANS --height CM [--weight KG] [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]</translation>
    </message>
    <message>
        <source>the 61 daily values for your body, as CSV; --apply stores them</source>
        <translation>les 61 valeurs journalières pour votre corps, en CSV ; --apply les enregistre</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary targets --sex female|male --age YEARS --height CM [--weight KG]
           [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]
Prints the 61 daily values for the body as CSV (nutrient, unit, value, aim): energy from the estimated
energy requirement of the Dietary Reference Intakes (IOM 2002/2005), protein at least the larger of its RDA
and 15 % of energy, fat at most 35 %, carbs about 50 %, fiber 14 g per 1,000 kcal, the rest from the
life-stage preset; a value no rule sets is the one in force. The weight is --weight, else the latest one
logged, else the one the daily values were set for. The activity is sedentary unless given; the
lactation is early in its first six months. For adults, 19 and over. --apply stores the values, their
aims and the life-stage preset as one change (quit the program first, or use Preferences &gt; From My
Body... there).
</source>
        <translation>Usage : nutrient-diary targets --sex female|male --age ANS --height CM [--weight KG]
            [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]
Affiche en CSV les 61 valeurs journalières pour le corps (nutriment, unité, valeur, objectif) : l’énergie
d’après le besoin énergétique estimé des Dietary Reference Intakes (IOM 2002/2005), les protéines au moins
la plus grande de leur RDA et de 15 % de l’énergie, les lipides au plus 35 %, les glucides environ 50 %,
les fibres 14 g pour 1 000 kcal, le reste d’après le préréglage de l’étape de la vie ; une valeur qu’aucune
règle ne fixe est celle en vigueur. Le poids est --weight, sinon le dernier noté, sinon celui pour lequel
les valeurs journalières ont été fixées. L’activité est sedentary sauf indication ; l’allaitement est
early pendant ses six premiers mois. Pour les adultes de 19 ans et plus. --apply enregistre les valeurs,
leurs objectifs et le préréglage de l’étape de la vie en une seule modification (quittez d’abord le
programme, ou utilisez-y Préférences &gt; D’après mon corps...).
</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder demande un dossier</translation>
    </message>
    <message>
        <source>no sync folder is set: give one with --folder DIR</source>
        <translation>aucun dossier de synchronisation n’est défini : indiquez-en un avec --folder DIR</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>ignoré : %1</translation>
    </message>
    <message>
        <source>[--folder DIR]</source>
        <translation>[--folder DIR]</translation>
    </message>
    <message>
        <source>publish this diary to the sync folder and take in the other computers&apos; changes</source>
        <translation>publier ce journal dans le dossier de synchronisation et reprendre les changements des autres ordinateurs</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary, which did not answer; sync there with File &gt; Sync Folder... &gt; Sync Now, or quit it to sync from here</source>
        <translation>le journal est ouvert dans Nutrient Diary, qui ne répond pas ; synchronisez-y avec Fichier &gt; Dossier de synchronisation... &gt; Synchroniser maintenant, ou quittez-le pour synchroniser d’ici</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary sync [--folder DIR]
Runs one pass through the sync folder: writes this computer&apos;s file in DIR/nutrient-diary/,
takes in the files of the other computers (and a sync program&apos;s conflict copies of them),
and prints what came in. A sync program such as Syncthing carries the folder between the
computers. Without --folder, the diary&apos;s sync folder is used; DIR becomes the diary&apos;s sync
folder when it has none. While the program runs, it runs the pass and the command prints
what it brought.
</source>
        <translation>Usage : nutrient-diary sync [--folder DIR]
Fait un passage dans le dossier de synchronisation : écrit le fichier de cet ordinateur dans
DIR/nutrient-diary/, reprend les fichiers des autres ordinateurs (et les copies de conflit
qu’un programme de synchronisation en a faites) et affiche ce qui est arrivé. Un programme
de synchronisation comme Syncthing transporte le dossier entre les ordinateurs. Sans
--folder, le dossier de synchronisation du journal est utilisé ; DIR le devient quand le
journal n’en a pas. Pendant que le programme tourne, c’est lui qui fait le passage, et la commande
affiche ce qu’il a apporté.
</translation>
    </message>
</context>
<context>
    <name>ControllerTableModel</name>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>the export was stopped</source>
        <translation>l’export a été interrompu</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>DailyValueAims</name>
    <message>
        <source>at most</source>
        <translation>au plus</translation>
    </message>
    <message>
        <source>about</source>
        <translation>environ</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>au moins</translation>
    </message>
    <message>
        <source>no daily value</source>
        <translation>pas de valeur journalière</translation>
    </message>
    <message>
        <source>under the limit</source>
        <translation>sous la limite</translation>
    </message>
    <message>
        <source>under target</source>
        <translation>sous la cible</translation>
    </message>
    <message>
        <source>short of the target</source>
        <translation>cible pas atteinte</translation>
    </message>
    <message>
        <source>on target</source>
        <translation>dans la cible</translation>
    </message>
    <message>
        <source>target reached</source>
        <translation>cible atteinte</translation>
    </message>
    <message>
        <source>above the limit</source>
        <translation>au-dessus de la limite</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>au-dessus de la cible</translation>
    </message>
</context>
<context>
    <name>DailyValuePresets</name>
    <message>
        <source>upper limit %1 %2</source>
        <translation>limite supérieure %1 %2</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Intégré</translation>
    </message>
    <message>
        <source>Women 19–30</source>
        <translation>Femmes 19–30</translation>
    </message>
    <message>
        <source>Women 31–50</source>
        <translation>Femmes 31–50</translation>
    </message>
    <message>
        <source>Women 51–70</source>
        <translation>Femmes 51–70</translation>
    </message>
    <message>
        <source>Women over 70</source>
        <translation>Femmes de plus de 70 ans</translation>
    </message>
    <message>
        <source>Men 19–30</source>
        <translation>Hommes 19–30</translation>
    </message>
    <message>
        <source>Men 31–50</source>
        <translation>Hommes 31–50</translation>
    </message>
    <message>
        <source>Men 51–70</source>
        <translation>Hommes 51–70</translation>
    </message>
    <message>
        <source>Men over 70</source>
        <translation>Hommes de plus de 70 ans</translation>
    </message>
    <message>
        <source>Pregnancy 19–30</source>
        <translation>Grossesse 19–30</translation>
    </message>
    <message>
        <source>Pregnancy 31–50</source>
        <translation>Grossesse 31–50</translation>
    </message>
    <message>
        <source>Lactation 19–30</source>
        <translation>Allaitement 19–30</translation>
    </message>
    <message>
        <source>Lactation 31–50</source>
        <translation>Allaitement 31–50</translation>
    </message>
    <message>
        <source>from supplements and fortified foods only</source>
        <translation>des compléments et aliments enrichis seulement</translation>
    </message>
    <message>
        <source>from supplements only, not food</source>
        <translation>des compléments seulement, pas des aliments</translation>
    </message>
    <message>
        <source>intake above it to be reduced (chronic disease risk reduction)</source>
        <translation>un apport supérieur est à réduire (réduction du risque de maladie chronique)</translation>
    </message>
    <message>
        <source>no DRI</source>
        <translation>pas de valeur DRI</translation>
    </message>
    <message>
        <source>preformed vitamin A (retinol) only</source>
        <translation>vitamine A préformée (rétinol) seulement</translation>
    </message>
    <message>
        <source>supplemental alpha-tocopherol only</source>
        <translation>alpha-tocophérol des compléments seulement</translation>
    </message>
    <message>
        <source>synthetic folic acid only</source>
        <translation>acide folique de synthèse seulement</translation>
    </message>
    <message>
        <source>the DRI gives MET + CYS together (19 mg per kg of body weight) with no split</source>
        <translation>les DRI donnent MET + CYS ensemble (19 mg par kg de poids corporel), sans répartition</translation>
    </message>
    <message>
        <source>the DRI gives PHE + TYR together (33 mg per kg of body weight) with no split</source>
        <translation>les DRI donnent PHE + TYR ensemble (33 mg par kg de poids corporel), sans répartition</translation>
    </message>
</context>
<context>
    <name>DailyValueTableModel</name>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valeur journalière</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>A target to reach: a day short of it is short</source>
        <translation>Une cible à atteindre : un jour en dessous manque</translation>
    </message>
    <message>
        <source>A limit to stay under: a day under it is good, and no food is suggested for it</source>
        <translation>Une limite à ne pas dépasser : un jour en dessous est bon, et aucun aliment n’est proposé pour elle</translation>
    </message>
    <message>
        <source>A balance: on target within 10 % either way</source>
        <translation>Un équilibre : dans la cible à 10 % près</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>But</translation>
    </message>
</context>
<context>
    <name>DailyValues</name>
    <message>
        <source>The daily values of your diary could not be read, so the defaults are shown.

%1

They are not saved over what is stored.</source>
        <translation>Les valeurs journalières de votre journal n’ont pas pu être lues ; les valeurs par défaut sont donc affichées.

%1

Elles ne sont pas enregistrées par-dessus ce qui est stocké.</translation>
    </message>
    <message>
        <source>The daily values stored in your diary could not be read, so the defaults are shown. What was stored is kept as “%1”.</source>
        <translation>Les valeurs journalières stockées dans votre journal n’ont pas pu être lues ; les valeurs par défaut sont donc affichées. Ce qui était stocké est conservé sous « %1 ».</translation>
    </message>
</context>
<context>
    <name>DateParser</name>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
</context>
<context>
    <name>DayNoteActions</name>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>A note holds at most %L1 characters: the rest of this one was not kept.</source>
        <translation>Une note contient au plus %L1 caractères : le reste de celle-ci n’a pas été gardé.</translation>
    </message>
</context>
<context>
    <name>DayNotesBar</name>
    <message>
        <source>Body weight</source>
        <translation>Poids corporel</translation>
    </message>
    <message>
        <source>Your weight on this day; Return goes back to the log</source>
        <translation>Votre poids ce jour-là ; Entrée ramène au journal du jour</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Switch between kilograms and pounds</source>
        <translation>Basculer entre kilogrammes et livres</translation>
    </message>
    <message>
        <source>Note of the day</source>
        <translation>Note du jour</translation>
    </message>
    <message>
        <source>A note about this day; Shift+Return starts a new line, Return goes back to the log</source>
        <translation>Une note sur ce jour ; Maj+Entrée commence une nouvelle ligne, Entrée ramène au journal du jour</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>DayNotesHistory</name>
    <message>
        <source>Notes of the period</source>
        <translation>Notes de la période</translation>
    </message>
    <message>
        <source>Double-click a note, or press Return on it, to show its day</source>
        <translation>Double-cliquez sur une note, ou appuyez sur Entrée, pour afficher son jour</translation>
    </message>
    <message>
        <source>No notes in this period</source>
        <translation>Aucune note pour cette période</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>your recent foods</source>
        <translation>vos aliments récents</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>le catalogue</translation>
    </message>
    <message>
        <source>your everyday foods</source>
        <translation>vos aliments de tous les jours</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>best found</source>
        <translation>meilleur trouvé</translation>
    </message>
    <message>
        <source>no plan keeps every limit</source>
        <translation>aucun plan ne respecte toutes les limites</translation>
    </message>
    <message>
        <source>no plan</source>
        <translation>aucun plan</translation>
    </message>
    <message>
        <source>%1 is over its limit already: %2 of at most %3 %4; the plan adds as little of it as it can</source>
        <translation>%1 dépasse déjà sa limite : %2 pour au plus %3 %4 ; le plan en ajoute aussi peu qu’il peut</translation>
    </message>
    <message>
        <source>%1: %2 % at most from %3; see Foods Rich In</source>
        <translation>%1 : au plus %2 % avec %3 ; voir Aliments riches en</translation>
    </message>
</context>
<context>
    <name>DayRangeEdits</name>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;au</translation>
    </message>
</context>
<context>
    <name>DayStore</name>
    <message>
        <source>%1 holds the same food more than once. A day shows each food once, so %2 not shown. The day as stored is kept in your diary as “%3” when the day is next saved.</source>
        <translation>%1 contient plusieurs fois le même aliment. Un jour montre chaque aliment une fois ; ainsi, %2. Le jour tel qu’il est stocké est conservé dans votre journal sous « %3 » au prochain enregistrement du jour.</translation>
    </message>
    <message numerus="yes">
        <source>%n later entries are</source>
        <translation>
            <numerusform>%n entrée suivante n’est pas affichée</numerusform>
            <numerusform>%n entrées suivantes ne sont pas affichées</numerusform>
        </translation>
    </message>
    <message>
        <source>A day of your diary could not be read.

%1

It is shown without what is stored, which is kept: what you add is saved after it once the diary can be read.</source>
        <translation>Un jour de votre journal n’a pas pu être lu.

%1

Il est affiché sans ce qui est stocké, qui est conservé : ce que vous ajoutez est enregistré à la suite dès que le journal peut être lu.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>One row per entry</source>
        <translation>Une ligne par entrée</translation>
    </message>
    <message>
        <source>One row of totals per day</source>
        <translation>Une ligne de totaux par jour</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>%1 is in use by a program, or was not closed: its journal %1-wal is beside it</source>
        <translation>%1 est utilisé par un programme, ou n’a pas été fermé : son journal %1-wal est à côté</translation>
    </message>
    <message>
        <source>its pages could not be brought to this diary&apos;s size: %1</source>
        <translation>ses pages n’ont pas pu être mises à la taille de ce journal : %1</translation>
    </message>
</context>
<context>
    <name>DiaryFileActions</name>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>&amp;Merge Diary…</source>
        <translation>&amp;Fusionner un journal…</translation>
    </message>
    <message>
        <source>Res&amp;tore From Backup…</source>
        <translation>Res&amp;taurer une sauvegarde…</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>%1 is not an export of entries that can be read back: %2.</source>
        <translation>%1 n’est pas un export d’entrées qui puisse être relu : %2.</translation>
    </message>
    <message>
        <source>%1 is this diary itself.</source>
        <translation>%1 est ce journal lui-même.</translation>
    </message>
    <message>
        <source>%1 cannot be merged: %2.</source>
        <translation>%1 ne peut pas être fusionné : %2.</translation>
    </message>
    <message>
        <source>Left out: %1, %2 (line %3): %4</source>
        <translation>Omis : %1, %2 (ligne %3) : %4</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>%n entrée importée.</numerusform>
            <numerusform>%n entrées importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged %1.</source>
        <translation>%1 fusionné.</translation>
    </message>
    <message>
        <source>Import Entries</source>
        <translation>Importer des entrées</translation>
    </message>
    <message>
        <source>Exported entries (*.csv);;All files (*)</source>
        <translation>Entrées exportées (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Merge Diary</source>
        <translation>Fusionner un journal</translation>
    </message>
    <message>
        <source>Diaries (*.sqlite3);;All files (*)</source>
        <translation>Journaux (*.sqlite3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved yet, so the diary was not replaced. %1</source>
        <translation>Vos dernières modifications n’ont pas encore pu être enregistrées ; le journal n’a donc pas été remplacé. %1</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Restored the copy %1. The diary as it was is kept as %2.</source>
        <translation>La copie %1 a été restaurée. Le journal tel qu’il était est conservé sous %2.</translation>
    </message>
    <message>
        <source>Writing the diary…</source>
        <translation>Écriture du journal…</translation>
    </message>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>The change could not be written, so the diary was left as it was.

%1</source>
        <translation>La modification n’a pas pu être écrite ; le journal est donc resté tel qu’il était.

%1</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Lecture de %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DiaryFolder</name>
    <message>
        <source>Your diary is the file %1. It holds everything you entered: the days, your own foods, the daily values and the preferences. Copy it while the program is closed to keep a backup.</source>
        <translation>Votre journal est le fichier %1. Il contient tout ce que vous avez saisi : les jours, vos propres aliments, les valeurs journalières et les préférences. Copiez-le pendant que le programme est fermé pour garder une sauvegarde.</translation>
    </message>
    <message>
        <source>Where Is My Diary</source>
        <translation>Où est mon journal</translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message>
        <source>Nothing to merge: this diary already has every day, entry and food of the other.</source>
        <translation>Rien à fusionner : ce journal a déjà chaque jour, chaque entrée et chaque aliment de l’autre.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 that only the other diary has, with %2.</source>
        <translation>%1 que seul l’autre journal possède, avec %2.</translation>
    </message>
    <message>
        <source>%1 more on %2 that both diaries have.</source>
        <translation>%1 de plus sur %2 que les deux journaux ont.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary are here already.</source>
        <translation>
            <numerusform>%n entrée de l’autre journal est déjà ici.</numerusform>
            <numerusform>%n entrées de l’autre journal sont déjà ici.</numerusform>
        </translation>
    </message>
    <message>
        <source>Own foods of the other diary: %1.</source>
        <translation>Aliments personnels de l’autre journal : %1.</translation>
    </message>
    <message>
        <source>“%1” differs from yours and is added as “%2”.</source>
        <translation>« %1 » diffère du vôtre et est ajouté sous le nom « %2 ».</translation>
    </message>
    <message>
        <source>%1: the other&apos;s weight %2</source>
        <translation>%1 : le poids de l’autre, %2</translation>
    </message>
    <message>
        <source>%1: the other&apos;s note “%2”</source>
        <translation>%1 : la note de l’autre « %2 »</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary left out: the day log does not take their amount.</source>
        <translation>
            <numerusform>%n entrée de l’autre journal omise : le journal du jour n’accepte pas sa quantité.</numerusform>
            <numerusform>%n entrées de l’autre journal omises : le journal du jour n’accepte pas leur quantité.</numerusform>
        </translation>
    </message>
    <message>
        <source>Weights or notes of the other diary on %1 that have none here.</source>
        <translation>Poids ou notes de l’autre journal sur %1 qui n’en ont pas ici.</translation>
    </message>
    <message>
        <source>Kept as they are here, where both diaries differ: %1.</source>
        <translation>Gardés tels qu’ici, là où les deux journaux diffèrent : %1.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>%1 more of the other&apos;s foods differ from yours and are added as “Name (2)” or the like.</source>
        <translation>%1 autres aliments de l’autre diffèrent des vôtres et sont ajoutés sous « Nom (2) » ou un nom semblable.</translation>
    </message>
</context>
<context>
    <name>DiaryUndo</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>%1 On</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 Off</source>
        <translation>%1 désactivé</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Add Entries from Previous Day</source>
        <translation>Ajout des entrées de la veille</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Quantité de %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unité de %1</translation>
    </message>
    <message>
        <source>Daily Value of %1</source>
        <translation>Valeur journalière de %1</translation>
    </message>
    <message>
        <source>Reset Daily Values</source>
        <translation>Réinitialisation des valeurs journalières</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Application de %1</translation>
    </message>
    <message>
        <source>Add Plan to Day</source>
        <translation>Ajout du plan au jour</translation>
    </message>
    <message>
        <source>Aim of %1</source>
        <translation>But de %1</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message>
        <source>line %1: a quoted cell is not closed</source>
        <translation>ligne %1 : une cellule entre guillemets n’est pas fermée</translation>
    </message>
    <message>
        <source>line %1: text after the closing quote of a cell</source>
        <translation>ligne %1 : du texte après le guillemet fermant d’une cellule</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>line %1: %2 cells where the header has %3</source>
        <translation>ligne %1 : %2 cellules là où l’en-tête en a %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>ligne %1 : « %2 » n’est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>line %1: the %2 is not a number</source>
        <translation>ligne %1 : %2 n’est pas un nombre</translation>
    </message>
    <message>
        <source>weight in grams</source>
        <translation>le poids en grammes</translation>
    </message>
    <message>
        <source>line %1: the value of %2 is not a number</source>
        <translation>ligne %1 : la valeur de %2 n’est pas un nombre</translation>
    </message>
    <message>
        <source>the day&apos;s stored record cannot be read</source>
        <translation>l’enregistrement stocké du jour ne peut pas être lu</translation>
    </message>
    <message>
        <source>the day already logs it</source>
        <translation>le jour le contient déjà</translation>
    </message>
    <message>
        <source>it cannot be the name of a food</source>
        <translation>ce ne peut pas être le nom d’un aliment</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to import: the diary has every entry of the file already.</source>
        <translation>Rien à importer : le journal a déjà chaque entrée du fichier.</translation>
    </message>
    <message>
        <source>%1 to add on %2 (%3 new to this diary).</source>
        <translation>%1 à ajouter sur %2 (%3 nouveaux dans ce journal).</translation>
    </message>
    <message>
        <source>Own foods made from the file: %1.</source>
        <translation>Aliments personnels créés à partir du fichier : %1.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells</source>
        <translation>ligne %1 : plus de %2 cellules</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>le fichier n’a pas pu être lu jusqu’au bout : %1</translation>
    </message>
    <message>
        <source>%1 left out: the day logs that food already, or it cannot be read or logged.</source>
        <translation>Omis : %1 ; le jour contient déjà cet aliment, ou il ne peut pas être lu ou noté.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Only the days from</source>
        <translation>&amp;Seulement les jours du</translation>
    </message>
    <message>
        <source>Add the share of each day&apos;s weight whose data &amp;knows each nutrient</source>
        <translation>Ajouter la part du poids de chaque jour dont les données &amp;connaissent chaque nutriment</translation>
    </message>
    <message>
        <source>Add the days only &amp;looked at, without entries</source>
        <translation>Ajouter les jours seulement &amp;consultés, sans entrées</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Lignes :</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>CSV in UTF-8, with one column per nutrient, as the command nutrient-diary export writes it. Every day unless you choose some.</source>
        <translation>CSV en UTF-8, avec une colonne par nutriment, tel que l’écrit la commande nutrient-diary export. Tous les jours, sauf si vous en choisissez.</translation>
    </message>
    <message>
        <source>%1 is the diary itself or one of its own files.</source>
        <translation>%1 est le journal lui-même ou l’un de ses propres fichiers.</translation>
    </message>
    <message>
        <source>Exporting the diary…</source>
        <translation>Export du journal…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The diary could not be exported.

%1</source>
        <translation>Le journal n’a pas pu être exporté.

%1</translation>
    </message>
    <message>
        <source>Write every number e&amp;xactly as stored (up to nine digits)</source>
        <translation>Écrire chaque nombre e&amp;xactement comme stocké (jusqu’à neuf chiffres)</translation>
    </message>
    <message>
        <source>Without it, numbers have at most six significant digits, as single precision means them: 138.9 rather than 138.90001.</source>
        <translation>Sans cela, les nombres ont au plus six chiffres significatifs, comme la simple précision les entend : 138.9 plutôt que 138.90001.</translation>
    </message>
</context>
<context>
    <name>FoodEditor</name>
    <message>
        <source>New Food</source>
        <translation>Nouvel aliment</translation>
    </message>
    <message>
        <source>Edit Food</source>
        <translation>Modifier l’aliment</translation>
    </message>
    <message>
        <source>e.g. Oat bar, own brand</source>
        <translation>p. ex. barre d’avoine, marque maison</translation>
    </message>
    <message>
        <source>&amp;One serving:</source>
        <translation>&amp;Une portion :</translation>
    </message>
    <message>
        <source>Serving amount</source>
        <translation>Quantité de la portion</translation>
    </message>
    <message>
        <source>Serving name</source>
        <translation>Nom de la portion</translation>
    </message>
    <message>
        <source>bar, slice, cup</source>
        <translation>barre, tranche, tasse</translation>
    </message>
    <message>
        <source>Serving weight in grams</source>
        <translation>Poids de la portion en grammes</translation>
    </message>
    <message>
        <source>100 &amp;g</source>
        <translation>100 &amp;g</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Amounts in:</source>
        <translation>Quantités pour :</translation>
    </message>
    <message>
        <source>&amp;More nutrients</source>
        <translation>&amp;Plus de nutriments</translation>
    </message>
    <message>
        <source>Household measures:</source>
        <translation>Mesures ménagères :</translation>
    </message>
    <message>
        <source>Household measures</source>
        <translation>Mesures ménagères</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>&amp;Add Measure</source>
        <translation>&amp;Ajouter une mesure</translation>
    </message>
    <message>
        <source>&amp;Remove Measure</source>
        <translation>&amp;Retirer la mesure</translation>
    </message>
    <message>
        <source>The serving&apos;s amount</source>
        <translation>La quantité de la portion</translation>
    </message>
    <message>
        <source>Give the weight of one serving in grams, as the label states it.</source>
        <translation>Indiquez le poids d’une portion en grammes, comme l’étiquette l’indique.</translation>
    </message>
    <message>
        <source>The serving&apos;s weight</source>
        <translation>Le poids de la portion</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>portion</translation>
    </message>
    <message>
        <source>A measure&apos;s amount</source>
        <translation>La quantité d’une mesure</translation>
    </message>
    <message>
        <source>The weight of “%1”</source>
        <translation>Le poids de « %1 »</translation>
    </message>
</context>
<context>
    <name>FoodListController</name>
    <message>
        <source>%1 (your food, logged recently)</source>
        <translation>%1 (votre aliment, noté récemment)</translation>
    </message>
    <message>
        <source>%1 (your food)</source>
        <translation>%1 (votre aliment)</translation>
    </message>
    <message>
        <source>%1 (logged recently)</source>
        <translation>%1 (noté récemment)</translation>
    </message>
    <message>
        <source>, yours</source>
        <translation>, le vôtre</translation>
    </message>
    <message>
        <source>, recent</source>
        <translation>, récent</translation>
    </message>
</context>
<context>
    <name>FoodListDelegate</name>
    <message>
        <source>recent</source>
        <translation>récent</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>le vôtre</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>FoodsRichInActions</name>
    <message>
        <source>Foods Rich in %1…</source>
        <translation>Aliments riches en %1…</translation>
    </message>
</context>
<context>
    <name>FoodsRichInTableModel</name>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
    <message>
        <source>%1 (yours)</source>
        <translation>%1 (le vôtre)</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>In 100 g</source>
        <translation>Dans 100 g</translation>
    </message>
    <message>
        <source>In 100 kcal</source>
        <translation>Dans 100 kcal</translation>
    </message>
    <message>
        <source>In the measure</source>
        <translation>Dans la mesure</translation>
    </message>
    <message>
        <source>First measure</source>
        <translation>Première mesure</translation>
    </message>
    <message>
        <source>Fills the gap</source>
        <translation>Comble le manque</translation>
    </message>
    <message>
        <source>Costs kcal</source>
        <translation>Coûte en kcal</translation>
    </message>
</context>
<context>
    <name>FoodsRichInWindow</name>
    <message>
        <source>Leave out baby foods and brands</source>
        <translation>Exclure les aliments pour bébés et les marques</translation>
    </message>
    <message>
        <source>Add to Day</source>
        <translation>Ajouter au jour</translation>
    </message>
    <message>
        <source>Foods Rich In</source>
        <translation>Aliments riches en</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>pour 100 g</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <translation>pour 100 kcal</translation>
    </message>
    <message>
        <source>per first household measure</source>
        <translation>par première mesure ménagère</translation>
    </message>
    <message>
        <source>Filter by words: raw, fish</source>
        <translation>Filtrer par mots : raw, fish</translation>
    </message>
    <message>
        <source>In the measure</source>
        <translation>Dans la mesure</translation>
    </message>
    <message>
        <source>Nutrient:</source>
        <translation>Nutriment :</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>le jour</translation>
    </message>
    <message>
        <source>%1 has no daily value; foods ranked by it.</source>
        <translation>%1 n’a pas de valeur journalière ; aliments classés selon lui.</translation>
    </message>
    <message>
        <source>%1 still missing on %2: %3 %4 of %5 %4. Each food with the grams that supply it, fewest kcal first.</source>
        <translation>%1 manque encore le %2 : %3 %4 sur %5 %4. Chaque aliment avec les grammes qui l’apportent, le moins de kcal d’abord.</translation>
    </message>
    <message>
        <source>%1 on %2 has reached its daily value of %3 %4.</source>
        <translation>%1 a atteint le %2 sa valeur journalière de %3 %4.</translation>
    </message>
    <message>
        <source>Filter by words</source>
        <translation>Filtrer par mots</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Amounts compared</source>
        <translation>Quantités comparées</translation>
    </message>
    <message>
        <source>Foods ranked by the nutrient</source>
        <translation>Aliments classés selon le nutriment</translation>
    </message>
    <message>
        <source>%1 is a limit (at most %2 %3 a day): the foods with the least of it per 100 kcal first.</source>
        <translation>%1 est une limite (au plus %2 %3 par jour) : les aliments qui en ont le moins pour 100 kcal d’abord.</translation>
    </message>
    <message>
        <source>%1 is a limit: the foods with the least of it per 100 kcal first.</source>
        <translation>%1 est une limite : les aliments qui en ont le moins pour 100 kcal d’abord.</translation>
    </message>
    <message>
        <source>%1 is a balance (about %2 %3 a day): foods ranked by it, none proposed to make up the day.</source>
        <translation>%1 est un équilibre (environ %2 %3 par jour) : aliments classés selon lui, aucun proposé pour compléter la journée.</translation>
    </message>
</context>
<context>
    <name>GoToDateDialog</name>
    <message>
        <source>Go to Date</source>
        <translation>Aller à la date</translation>
    </message>
    <message>
        <source>Day to show</source>
        <translation>Jour à afficher</translation>
    </message>
    <message>
        <source>10 Nov, 10/11, yesterday, -3</source>
        <translation>10 nov., 10/11, hier, -3</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Jour :</translation>
    </message>
    <message>
        <source>The day it will show</source>
        <translation>Le jour qui sera affiché</translation>
    </message>
    <message>
        <source>Shows:</source>
        <translation>Affiche :</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (aujourd’hui)</translation>
    </message>
    <message>
        <source>%1 (yesterday)</source>
        <translation>%1 (hier)</translation>
    </message>
    <message>
        <source>%1 (tomorrow)</source>
        <translation>%1 (demain)</translation>
    </message>
    <message>
        <source>%1 (%2 days ago)</source>
        <translation>%1 (il y a %2 jours)</translation>
    </message>
    <message>
        <source>%1 (in %2 days)</source>
        <translation>%1 (dans %2 jours)</translation>
    </message>
    <message>
        <source>%1 is outside the diary&apos;s days (%2 to %3)</source>
        <translation>%1 est hors des jours du journal (%2 à %3)</translation>
    </message>
    <message>
        <source>Type a day, such as 10 Nov, 10/11, yesterday or -3</source>
        <translation>Saisissez un jour, comme 10 nov., 10/11, hier ou -3</translation>
    </message>
    <message>
        <source>Not a day yet</source>
        <translation>Pas encore un jour</translation>
    </message>
    <message>
        <source>There is no such day: that month is shorter</source>
        <translation>Ce jour n’existe pas : ce mois est plus court</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 (average %2)</source>
        <translation>%1 (moyenne %2)</translation>
    </message>
    <message>
        <source>%1, average</source>
        <translation>%1, moyenne</translation>
    </message>
    <message>
        <source>Daily value (dotted)</source>
        <translation>Valeur journalière (en pointillés)</translation>
    </message>
    <message>
        <source>%1, daily value %2</source>
        <translation>%1, valeur journalière %2</translation>
    </message>
    <message>
        <source>%1: nothing logged</source>
        <translation>%1 : rien de noté</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 has no daily value</source>
        <translation>%1 n’a pas de valeur journalière</translation>
    </message>
    <message>
        <source>%1: on average under half of the daily value of %2 %3</source>
        <translation>%1 : en moyenne moins de la moitié de la valeur journalière de %2 %3</translation>
    </message>
    <message>
        <source>Daily value: %1 %2</source>
        <translation>Valeur journalière : %1 %2</translation>
    </message>
    <message>
        <source>the period&apos;s weight</source>
        <translation>le poids de la période</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% de la valeur journalière</translation>
    </message>
    <message>
        <source>Days at or above</source>
        <translation>Jours à la valeur ou au-dessus</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <translation>rien de noté</translation>
    </message>
    <message>
        <source>no daily value</source>
        <translation>pas de valeur journalière</translation>
    </message>
    <message>
        <source>%1: on average above the limit of %2 %3</source>
        <translation>%1 : en moyenne au-dessus de la limite de %2 %3</translation>
    </message>
    <message>
        <source>%1: on average under the limit of %2 %3, as it should be</source>
        <translation>%1 : en moyenne sous la limite de %2 %3, comme il se doit</translation>
    </message>
    <message>
        <source>%1: on average %2 (about %3 %4, within 10 %)</source>
        <translation>%1 : en moyenne %2 (environ %3 %4, à 10 % près)</translation>
    </message>
    <message>
        <source>Limit: at most %1 %2</source>
        <translation>Limite : au plus %1 %2</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>365 derniers jours</translation>
    </message>
    <message>
        <source>Chosen days</source>
        <translation>Jours choisis</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Au :</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>Affic&amp;her :</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% de la valeur journalière</translation>
    </message>
    <message>
        <source>Amount in its unit</source>
        <translation>Quantité dans son unité</translation>
    </message>
    <message>
        <source>Sa&amp;ve Chart…</source>
        <translation>&amp;Enregistrer le graphique…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG image</source>
        <translation>Enregistrer le graphique en image PNG</translation>
    </message>
    <message>
        <source>Chart of the chosen nutrients</source>
        <translation>Graphique des nutriments choisis</translation>
    </message>
    <message>
        <source>Double-click a day, or pick it with the arrow keys and press Return, to show it in the diary</source>
        <translation>Double-cliquez sur un jour, ou choisissez-le avec les flèches et appuyez sur Entrée, pour l’afficher dans le journal</translation>
    </message>
    <message>
        <source>Top sources of the current nutrient</source>
        <translation>Principales sources du nutriment actuel</translation>
    </message>
    <message>
        <source>The foods that gave most of the current nutrient over the period</source>
        <translation>Les aliments qui ont le plus apporté le nutriment actuel sur la période</translation>
    </message>
    <message>
        <source>Nutrients over the period</source>
        <translation>Nutriments sur la période</translation>
    </message>
    <message>
        <source>Select the nutrients to chart</source>
        <translation>Sélectionner les nutriments à tracer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>&amp;Historique…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation>&amp;Rapport…</translation>
    </message>
    <message>
        <source>The history window could not be loaded.%1</source>
        <translation>La fenêtre d’historique n’a pas pu être chargée.%1</translation>
    </message>
    <message>
        <source>Reading %1 days…</source>
        <translation>Lecture de %1 jours…</translation>
    </message>
    <message>
        <source>Cancelled: nothing is shown for this period.</source>
        <translation>Annulé : rien n’est affiché pour cette période.</translation>
    </message>
    <message>
        <source>The diary could not be read: %1</source>
        <translation>Le journal n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>%1 to %2: %3 of %4 days logged.</source>
        <translation>%1 au %2 : %3 jours notés sur %4.</translation>
    </message>
    <message>
        <source>The averages are over the logged days; the %1 without entries are left out, not counted as zero.</source>
        <translation>Les moyennes portent sur les jours notés ; les %1 sans entrées sont omis, pas comptés comme zéro.</translation>
    </message>
    <message>
        <source>the day&apos;s weight</source>
        <translation>le poids du jour</translation>
    </message>
    <message>
        <source>the period&apos;s weight</source>
        <translation>le poids de la période</translation>
    </message>
    <message>
        <source>Select nutrients in the table to chart them</source>
        <translation>Sélectionnez des nutriments dans le tableau pour les tracer</translation>
    </message>
    <message>
        <source>%1: no daily value, shown only as an amount</source>
        <translation>%1 : pas de valeur journalière, affiché seulement en quantité</translation>
    </message>
    <message>
        <source>No day of this period logs anything</source>
        <translation>Aucun jour de cette période ne note quoi que ce soit</translation>
    </message>
    <message>
        <source>the chart could not be made into a PNG image</source>
        <translation>le graphique n’a pas pu être converti en image PNG</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The table Nutrients over the period, next with Tab, gives its figures</source>
        <translation>Le tableau Nutriments sur la période, suivant avec Tab, en donne les chiffres</translation>
    </message>
    <message>
        <source>Exported the diary to %1.</source>
        <translation>Journal exporté dans %1.</translation>
    </message>
    <message>
        <source>Saved the report as %1.</source>
        <translation>Rapport enregistré sous %1.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Add Food…: type to search the catalogue, Up/Down to pick (the food&apos;s values show beside the list), Return to add, Escape to cancel; an empty search starts with the foods of the last 30 days; the new entry&apos;s amount is then current, ready to type</source>
        <translation>Ajouter un aliment… : tapez pour chercher dans le catalogue, Haut/Bas pour choisir (les valeurs de l’aliment s’affichent à côté de la liste), Entrée pour ajouter, Échap pour annuler ; une recherche vide commence par les aliments des 30 derniers jours ; la quantité de la nouvelle entrée est ensuite active, prête à être saisie</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N, Ctrl+Shift+R</source>
        <translation>Ctrl+Maj+N, Ctrl+Maj+R</translation>
    </message>
    <message>
        <source>New Food…, New Recipe…</source>
        <translation>Nouvel aliment…, Nouvelle recette…</translation>
    </message>
    <message>
        <source>Return, F2, or a digit, . or -</source>
        <translation>Entrée, F2, ou un chiffre, . ou -</translation>
    </message>
    <message>
        <source>on an amount: change it (a typed digit starts the new amount); Return keeps it, Escape leaves it</source>
        <translation>sur une quantité : la modifier (un chiffre tapé commence la nouvelle quantité) ; Entrée la garde, Échap la quitte</translation>
    </message>
    <message>
        <source>Space, F4 or Alt+Down</source>
        <translation>Espace, F4 ou Alt+Bas</translation>
    </message>
    <message>
        <source>on a unit: open its menu, which shows each unit&apos;s weight</source>
        <translation>sur une unité : ouvrir son menu, qui montre le poids de chaque unité</translation>
    </message>
    <message>
        <source>Space, Ctrl+Space</source>
        <translation>Espace, Ctrl+Espace</translation>
    </message>
    <message>
        <source>elsewhere in the log: select the row, add it to or take it from the selection (never an edit)</source>
        <translation>ailleurs dans le journal du jour : sélectionner la ligne, l’ajouter à la sélection ou l’en retirer (jamais une modification)</translation>
    </message>
    <message>
        <source>Shift+Up/Down, Ctrl+A</source>
        <translation>Maj+Haut/Bas, Ctrl+A</translation>
    </message>
    <message>
        <source>select several entries, all of them</source>
        <translation>sélectionner plusieurs entrées, toutes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>remove the selected entries (while the day&apos;s log has the focus)</source>
        <translation>retirer les entrées sélectionnées (quand le journal du jour a le focus)</translation>
    </message>
    <message>
        <source>Ctrl+X, Ctrl+C, Ctrl+V</source>
        <translation>Ctrl+X, Ctrl+C, Ctrl+V</translation>
    </message>
    <message>
        <source>cut, copy and paste entries, also between days; cut and copy also put them on the clipboard as text (name, amount, unit, grams, kcal, tab-separated) for a spreadsheet or a message</source>
        <translation>couper, copier et coller des entrées, aussi d’un jour à l’autre ; couper et copier les mettent aussi dans le presse-papiers en texte (nom, quantité, unité, grammes, kcal, séparés par des tabulations) pour un tableur ou un message</translation>
    </message>
    <message>
        <source>Ctrl+C on the summary, or its Copy (right-click)</source>
        <translation>Ctrl+C sur le résumé, ou son Copier (clic droit)</translation>
    </message>
    <message>
        <source>the figures it shows, as text: amount, unit, daily value and percentage of each nutrient</source>
        <translation>les chiffres qu’il montre, en texte : quantité, unité, valeur journalière et pourcentage de chaque nutriment</translation>
    </message>
    <message>
        <source>Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Ctrl+Z ; Ctrl+Maj+Z ou Ctrl+Y</translation>
    </message>
    <message>
        <source>undo and redo any change of the diary, of any day, back to the start of the run</source>
        <translation>annuler et rétablir toute modification du journal, de n’importe quel jour, jusqu’au lancement du programme</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>show today</source>
        <translation>afficher aujourd’hui</translation>
    </message>
    <message>
        <source>Alt+Left, Alt+Right</source>
        <translation>Alt+Gauche, Alt+Droite</translation>
    </message>
    <message>
        <source>previous and next day (an amount being typed is kept)</source>
        <translation>jour précédent et suivant (une quantité en cours de saisie est gardée)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Go to Date…: type the day as you write it (2026-11-10, 10.11.2026, 10/11, 10 Nov, Nov 10, yesterday, -3 for three days back, +2), the day it will show is written beside it; Return shows it</source>
        <translation>Aller à la date… : tapez le jour comme vous l’écrivez (2026-11-10, 10/11/2026, 10/11, 10 nov., hier, -3 pour trois jours en arrière, +2), le jour qui sera affiché est écrit à côté ; Entrée l’affiche</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>move between the date, the weight, the note, the day buttons, the log, the summary, Add Food and Remove; Tab leaves every table</source>
        <translation>passer entre la date, le poids, la note, les boutons du jour, le journal du jour, le résumé, Ajouter un aliment et Retirer ; Tab quitte chaque tableau</translation>
    </message>
    <message>
        <source>Alt and the underlined letter</source>
        <translation>Alt et la lettre soulignée</translation>
    </message>
    <message>
        <source>press that button or open that menu, in every window</source>
        <translation>appuyer sur ce bouton ou ouvrir ce menu, dans chaque fenêtre</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>refresh the nutrient totals</source>
        <translation>actualiser les totaux des nutriments</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Preferences…: daily values, percentages or amounts, the day shown at start</source>
        <translation>Préférences… : valeurs journalières, pourcentages ou quantités, le jour affiché au lancement</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>History…: nutrients over the last 7, 30, 90 or 365 days or chosen days</source>
        <translation>Historique… : nutriments sur les 7, 30, 90 ou 365 derniers jours ou des jours choisis</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Foods Rich In…: foods ranked by the summary&apos;s current nutrient, with what the day still lacks</source>
        <translation>Aliments riches en… : aliments classés selon le nutriment actuel du résumé, avec ce qui manque encore au jour</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit (Ctrl+Q, Ctrl+H and Ctrl+, work from the history and shortcuts windows too)</source>
        <translation>quitter (Ctrl+Q, Ctrl+H et Ctrl+, marchent aussi depuis les fenêtres d’historique et de raccourcis)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Help ▸ Keyboard Shortcuts: this table, in the program</source>
        <translation>Aide ▸ Raccourcis clavier : ce tableau, dans le programme</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>LogTableModel</name>
    <message>
        <source>%1 g</source>
        <translation>%1 g</translation>
    </message>
</context>
<context>
    <name>LogTableView</name>
    <message>
        <source>Press Ctrl+N or click Add Food to log what you ate</source>
        <translation>Appuyez sur Ctrl+N ou cliquez sur Ajouter un aliment pour noter ce que vous avez mangé</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>Previous day (Alt+Left)</source>
        <translation>Jour précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>Le jour affiché</translation>
    </message>
    <message>
        <source>Shown day</source>
        <translation>Jour affiché</translation>
    </message>
    <message>
        <source>d MMMM yyyy, ddd</source>
        <translation>d MMMM yyyy, ddd</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Jour suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Auj&amp;ourd’hui</translation>
    </message>
    <message>
        <source>Show today (Ctrl+T)</source>
        <translation>Afficher aujourd’hui (Ctrl+T)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Which day is shown</source>
        <translation>Quel jour est affiché</translation>
    </message>
    <message>
        <source>&amp;Add Food…</source>
        <translation>Ajouter &amp;un aliment…</translation>
    </message>
    <message>
        <source>Add foods from the catalogue (Ctrl+N)</source>
        <translation>Ajouter des aliments du catalogue (Ctrl+N)</translation>
    </message>
    <message>
        <source>Add Food</source>
        <translation>Ajouter un aliment</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the selected entries (Delete)</source>
        <translation>Retirer les entrées sélectionnées (Suppr)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Day log</source>
        <translation>Journal du jour</translation>
    </message>
    <message>
        <source>The foods of the shown day. Type a number, or press Return or F2, to change an amount; Space selects a row and opens a unit&apos;s menu.</source>
        <translation>Les aliments du jour affiché. Tapez un nombre, ou appuyez sur Entrée ou F2, pour modifier une quantité ; Espace sélectionne une ligne et ouvre le menu d’une unité.</translation>
    </message>
    <message>
        <source>What the summary totals</source>
        <translation>Ce que le résumé totalise</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Nutrient summary</source>
        <translation>Résumé des nutriments</translation>
    </message>
    <message>
        <source>Each nutrient of the day, or of the selected entries, against its daily value.</source>
        <translation>Chaque nutriment du jour, ou des entrées sélectionnées, face à sa valeur journalière.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Jour</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New F&amp;ood…</source>
        <translation>Nouvel &amp;aliment…</translation>
    </message>
    <message>
        <source>Enter a food of your own from its label</source>
        <translation>Saisir un aliment à vous d’après son étiquette</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New Re&amp;cipe…</source>
        <translation>Nouvelle re&amp;cette…</translation>
    </message>
    <message>
        <source>Make a food of your own from its ingredients</source>
        <translation>Faire un aliment à vous à partir de ses ingrédients</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>E&amp;dit Food…</source>
        <translation>&amp;Modifier l’aliment…</translation>
    </message>
    <message>
        <source>Change the food of yours that the log has selected</source>
        <translation>Modifier votre aliment sélectionné dans le journal du jour</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;tirer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Jour &amp;précédent</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Add &amp;Entries from Previous Day</source>
        <translation>Ajouter les &amp;entrées de la veille</translation>
    </message>
    <message>
        <source>Foods &amp;Rich In…</source>
        <translation>Aliments &amp;riches en…</translation>
    </message>
    <message>
        <source>Foods ranked by the nutrient of the summary&apos;s current row, with what the day still lacks of it</source>
        <translation>Aliments classés selon le nutriment de la ligne actuelle du résumé, avec ce qui en manque encore au jour</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Go to Date…</source>
        <translation>&amp;Aller à la date…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Re&amp;fresh Nutrients</source>
        <translation>Actualiser les &amp;nutriments</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Where Is My Diary</source>
        <translation>&amp;Où est mon journal</translation>
    </message>
    <message>
        <source>Open the folder that holds your diary</source>
        <translation>Ouvrir le dossier qui contient votre journal</translation>
    </message>
    <message>
        <source>&amp;About Nutrient Diary</source>
        <translation>À &amp;propos de Nutrient Diary</translation>
    </message>
    <message>
        <source>%1 is already in this day: change its amount instead</source>
        <translation>%1 est déjà dans ce jour : modifiez plutôt sa quantité</translation>
    </message>
    <message>
        <source>Not saved: %1. %2</source>
        <translation>Non enregistré : %1. %2</translation>
    </message>
    <message>
        <source>Some of your diary is not saved.</source>
        <translation>Une partie de votre journal n’est pas enregistrée.</translation>
    </message>
    <message>
        <source>Not saved: %1.

%2

Make room on the disk or mend the problem, then try again. If you quit anyway, what is not saved is written to a file beside the diary when that can be done.</source>
        <translation>Non enregistré : %1.

%2

Libérez de la place sur le disque ou réglez le problème, puis réessayez. Si vous quittez quand même, ce qui n’est pas enregistré est écrit dans un fichier à côté du journal quand c’est possible.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>Some of your diary could not be saved.</source>
        <translation>Une partie de votre journal n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>No copy of it could be written either: it was printed on the program&apos;s standard error.</source>
        <translation>Aucune copie n’a pu en être écrite non plus : elle a été imprimée sur la sortie d’erreur standard du programme.</translation>
    </message>
    <message>
        <source>What was not saved is kept in
%1</source>
        <translation>Ce qui n’a pas été enregistré est conservé dans
%1</translation>
    </message>
    <message>
        <source>Not saved: %1.

%2

%3</source>
        <translation>Non enregistré : %1.

%2

%3</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>%1, not today</source>
        <translation>%1, pas aujourd’hui</translation>
    </message>
    <message>
        <source>Selected: %1 of %2</source>
        <translation>Sélection : %1 sur %2</translation>
    </message>
    <message>
        <source>Your diary: %1</source>
        <translation>Votre journal : %1</translation>
    </message>
    <message>
        <source>%1: now %2 × %3 = %4. Ctrl+Z undoes it.</source>
        <translation>%1 : maintenant %2 × %3 = %4. Ctrl+Z l’annule.</translation>
    </message>
    <message>
        <source>The previous day has no entries.</source>
        <translation>La veille n’a pas d’entrées.</translation>
    </message>
    <message>
        <source>Nothing added: the previous day&apos;s %1 are here already.</source>
        <translation>Rien d’ajouté : toutes les entrées de la veille (%1) sont déjà ici.</translation>
    </message>
    <message>
        <source>%1 added from the previous day.</source>
        <translation>Ajouté depuis la veille : %1.</translation>
    </message>
    <message>
        <source>%1 added from the previous day; %2 already here.</source>
        <translation>Ajouté depuis la veille : %1 ; %2 déjà ici.</translation>
    </message>
    <message>
        <source>About Nutrient Diary</source>
        <translation>À propos de Nutrient Diary</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nutrient Diary&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A food diary of %2 nutrients against your daily values.&lt;/p&gt;&lt;p&gt;Food data: USDA National Nutrient Database for Standard Reference, Release 24 (public domain).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Nutrient Diary&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un journal alimentaire de %2 nutriments face à vos valeurs journalières.&lt;/p&gt;&lt;p&gt;Données alimentaires : USDA National Nutrient Database for Standard Reference, Release 24 (domaine public).&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other foods are already in this day: change their amounts instead</source>
        <translation>
            <numerusform>%1 et %n autre aliment sont déjà dans ce jour : modifiez plutôt leurs quantités</numerusform>
            <numerusform>%1 et %n autres aliments sont déjà dans ce jour : modifiez plutôt leurs quantités</numerusform>
        </translation>
    </message>
    <message>
        <source>P&amp;lan the Rest of the Day…</source>
        <translation>P&amp;lanifier le reste de la journée…</translation>
    </message>
    <message>
        <source>The foods and amounts that close every gap of the day at once, without passing a limit</source>
        <translation>Les aliments et quantités qui comblent d’un coup chaque manque du jour, sans dépasser une limite</translation>
    </message>
</context>
<context>
    <name>NutrientCoverage</name>
    <message numerus="yes">
        <source>%1: no value for %2 of %n foods, %3 % of %4</source>
        <translation>
            <numerusform>%1 : pas de valeur pour %2 sur %n aliment, %3 % de %4</numerusform>
            <numerusform>%1 : pas de valeur pour %2 sur %n aliments, %3 % de %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NutrientTable</name>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Glucides</translation>
    </message>
    <message>
        <source>Sugars</source>
        <translation>Sucres</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fibres</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Protéines</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Lipides</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcool</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Caféine</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Cendres</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cuivre</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Fer</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnésium</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganèse</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphore</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassium</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Sélénium</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitamine A</translation>
    </message>
    <message>
        <source>Retinol</source>
        <translation>Rétinol</translation>
    </message>
    <message>
        <source>Alpha-carotene</source>
        <translation>Alpha-carotène</translation>
    </message>
    <message>
        <source>Beta-carotene</source>
        <translation>Bêta-carotène</translation>
    </message>
    <message>
        <source>Folate</source>
        <translation>Folates</translation>
    </message>
    <message>
        <source>B1 (Thiamine)</source>
        <translation>B1 (thiamine)</translation>
    </message>
    <message>
        <source>B2 (Riboflavin)</source>
        <translation>B2 (riboflavine)</translation>
    </message>
    <message>
        <source>B3 (Niacin)</source>
        <translation>B3 (niacine)</translation>
    </message>
    <message>
        <source>B5 (Pantothenic Acid)</source>
        <translation>B5 (acide pantothénique)</translation>
    </message>
    <message>
        <source>B6 (Pyridoxine)</source>
        <translation>B6 (pyridoxine)</translation>
    </message>
    <message>
        <source>B12 (Cyanocobalamin)</source>
        <translation>B12 (cyanocobalamine)</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitamine C</translation>
    </message>
    <message>
        <source>Vitamin D</source>
        <translation>Vitamine D</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Vitamine E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Vitamine K</translation>
    </message>
    <message>
        <source>Choline</source>
        <translation>Choline</translation>
    </message>
    <message>
        <source>Saturated</source>
        <translation>Saturés</translation>
    </message>
    <message>
        <source>Monounsaturated</source>
        <translation>Mono-insaturés</translation>
    </message>
    <message>
        <source>Polyunsaturated</source>
        <translation>Polyinsaturés</translation>
    </message>
    <message>
        <source>Omega-3</source>
        <translation>Oméga-3</translation>
    </message>
    <message>
        <source>Omega-6</source>
        <translation>Oméga-6</translation>
    </message>
    <message>
        <source>Cholesterol</source>
        <translation>Cholestérol</translation>
    </message>
    <message>
        <source>Phytosterol</source>
        <translation>Phytostérols</translation>
    </message>
    <message>
        <source>ALA</source>
        <translation>ALA</translation>
    </message>
    <message>
        <source>ARG</source>
        <translation>ARG</translation>
    </message>
    <message>
        <source>ASP</source>
        <translation>ASP</translation>
    </message>
    <message>
        <source>CYS</source>
        <translation>CYS</translation>
    </message>
    <message>
        <source>GLU</source>
        <translation>GLU</translation>
    </message>
    <message>
        <source>GLY</source>
        <translation>GLY</translation>
    </message>
    <message>
        <source>HIS</source>
        <translation>HIS</translation>
    </message>
    <message>
        <source>ILE</source>
        <translation>ILE</translation>
    </message>
    <message>
        <source>LEU</source>
        <translation>LEU</translation>
    </message>
    <message>
        <source>LYS</source>
        <translation>LYS</translation>
    </message>
    <message>
        <source>MET</source>
        <translation>MET</translation>
    </message>
    <message>
        <source>PHE</source>
        <translation>PHE</translation>
    </message>
    <message>
        <source>PRO</source>
        <translation>PRO</translation>
    </message>
    <message>
        <source>SER</source>
        <translation>SER</translation>
    </message>
    <message>
        <source>THR</source>
        <translation>THR</translation>
    </message>
    <message>
        <source>TRP</source>
        <translation>TRP</translation>
    </message>
    <message>
        <source>TYR</source>
        <translation>TYR</translation>
    </message>
    <message>
        <source>VAL</source>
        <translation>VAL</translation>
    </message>
    <message>
        <source>Alanine</source>
        <translation>Alanine</translation>
    </message>
    <message>
        <source>Arginine</source>
        <translation>Arginine</translation>
    </message>
    <message>
        <source>Aspartic acid</source>
        <translation>Acide aspartique</translation>
    </message>
    <message>
        <source>Cystine</source>
        <translation>Cystine</translation>
    </message>
    <message>
        <source>Glutamic acid</source>
        <translation>Acide glutamique</translation>
    </message>
    <message>
        <source>Glycine</source>
        <translation>Glycine</translation>
    </message>
    <message>
        <source>Histidine</source>
        <translation>Histidine</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucine</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucine</translation>
    </message>
    <message>
        <source>Lysine</source>
        <translation>Lysine</translation>
    </message>
    <message>
        <source>Methionine</source>
        <translation>Méthionine</translation>
    </message>
    <message>
        <source>Phenylalanine</source>
        <translation>Phénylalanine</translation>
    </message>
    <message>
        <source>Proline</source>
        <translation>Proline</translation>
    </message>
    <message>
        <source>Serine</source>
        <translation>Sérine</translation>
    </message>
    <message>
        <source>Threonine</source>
        <translation>Thréonine</translation>
    </message>
    <message>
        <source>Tryptophan</source>
        <translation>Tryptophane</translation>
    </message>
    <message>
        <source>Tyrosine</source>
        <translation>Tyrosine</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valine</translation>
    </message>
</context>
<context>
    <name>NutrientTableModel</name>
    <message>
        <source>the selection&apos;s weight</source>
        <translation>le poids de la sélection</translation>
    </message>
    <message>
        <source>the day&apos;s weight</source>
        <translation>le poids du jour</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>; above the upper limit of %1 %2</source>
        <translation>; au-dessus de la limite supérieure de %1 %2</translation>
    </message>
    <message>
        <source>%1: %2, no daily value set</source>
        <translation>%1 : %2, pas de valeur journalière définie</translation>
    </message>
    <message>
        <source>%1: %2 of the daily value (%3 of %4 %5), %6: %7</source>
        <translation>%1 : %2 de la valeur journalière (%3 sur %4 %5), %6 : %7</translation>
    </message>
</context>
<context>
    <name>OwnFoodActions</name>
    <message>
        <source>Edit Food</source>
        <translation>Modifier l’aliment</translation>
    </message>
    <message>
        <source>New Food</source>
        <translation>Nouvel aliment</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifier la recette</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Supprimer la recette</translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation>Supprimer l’aliment</translation>
    </message>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>Select a food of your own in the day&apos;s log, or highlight one in Add Food, to edit it.</source>
        <translation>Sélectionnez un de vos aliments dans le journal du jour, ou mettez-en un en surbrillance dans Ajouter un aliment, pour le modifier.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message numerus="yes">
        <source>It is used on %n days, which keep their values; it leaves the search.</source>
        <translation>
            <numerusform>Il est utilisé sur %n jour, qui garde ses valeurs ; il quitte la recherche.</numerusform>
            <numerusform>Il est utilisé sur %n jours, qui gardent leurs valeurs ; il quitte la recherche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved “%1” among your foods.</source>
        <translation>« %1 » a été enregistré parmi vos aliments.</translation>
    </message>
    <message>
        <source>Saved the changes to “%1”.</source>
        <translation>Les modifications de « %1 » ont été enregistrées.</translation>
    </message>
    <message>
        <source>“%1” is saved among your foods. Log it on the day shown?</source>
        <translation>« %1 » est enregistré parmi vos aliments. Le noter sur le jour affiché ?</translation>
    </message>
    <message>
        <source>&amp;Log It</source>
        <translation>&amp;Le noter</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Pas maintenant</translation>
    </message>
</context>
<context>
    <name>OwnFoodEditor</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Save this food before closing?</source>
        <translation>Enregistrer cet aliment avant de fermer ?</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>What you typed is lost unless you save it.</source>
        <translation>Ce que vous avez saisi est perdu si vous ne l’enregistrez pas.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is used on %n days</source>
        <translation>
            <numerusform>« %1 » est utilisé sur %n jour</numerusform>
            <numerusform>« %1 » est utilisé sur %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, so it keeps its name. Save these values as a new food named “%2”?</source>
        <translation>%1 ; il garde donc son nom. Enregistrer ces valeurs comme un nouvel aliment nommé « %2 » ?</translation>
    </message>
    <message>
        <source>“%1” is in a recipe</source>
        <translation>« %1 » figure dans une recette</translation>
    </message>
    <message>
        <source>%1: they will show the new values.</source>
        <translation>%1 : ils afficheront les nouvelles valeurs.</translation>
    </message>
    <message>
        <source>“%1” is in the recipe %2, which keeps the values it was saved with.</source>
        <translation>« %1 » figure dans la recette %2, qui garde les valeurs avec lesquelles elle a été enregistrée.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save as &amp;New Food</source>
        <translation>Enregistrer comme &amp;nouvel aliment</translation>
    </message>
    <message>
        <source>Save as &amp;New Food…</source>
        <translation>Enregistrer comme &amp;nouvel aliment…</translation>
    </message>
    <message>
        <source>Save as New Food</source>
        <translation>Enregistrer comme nouvel aliment</translation>
    </message>
    <message>
        <source>Name of the new food:</source>
        <translation>Nom du nouvel aliment :</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nouveau)</translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message>
        <source>The plan&apos;s solver could not be loaded.%1</source>
        <translation>Le solveur du plan n’a pas pu être chargé.%1</translation>
    </message>
    <message>
        <source>No plan: %1</source>
        <translation>Aucun plan : %1</translation>
    </message>
    <message>
        <source>The day changed: plan again.</source>
        <translation>Le jour a changé : planifiez de nouveau.</translation>
    </message>
    <message numerus="yes">
        <source>Added to the day: %n foods. Edit ▸ Undo takes them back.</source>
        <translation>
            <numerusform>Ajouté au jour : %n aliment. Édition ▸ Annuler le retire.</numerusform>
            <numerusform>Ajoutés au jour : %n aliments. Édition ▸ Annuler les retire.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Plan the Rest of the Day</source>
        <translation>Planifier le reste de la journée</translation>
    </message>
    <message>
        <source>Everyday foods: the last 30 days, your own foods and the staples</source>
        <translation>Aliments de tous les jours : les 30 derniers jours, vos aliments et les produits de base</translation>
    </message>
    <message>
        <source>Recent foods: the last 30 days</source>
        <translation>Aliments récents : les 30 derniers jours</translation>
    </message>
    <message>
        <source>The whole catalogue</source>
        <translation>Tout le catalogue</translation>
    </message>
    <message>
        <source>words of foods to leave out (&quot;fish&quot;)</source>
        <translation>mots des aliments à exclure (&quot;fish&quot;)</translation>
    </message>
    <message>
        <source>&amp;Foods:</source>
        <translation>&amp;Aliments :</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>Au pl&amp;us :</translation>
    </message>
    <message>
        <source>&amp;Leave out:</source>
        <translation>&amp;Exclure :</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planifier</translation>
    </message>
    <message>
        <source>&amp;Add to Day</source>
        <translation>A&amp;jouter au jour</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Aliment</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Avec le plan</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valeur journalière</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>A guide, not medical advice.</source>
        <translation>Un repère, pas un avis médical.</translation>
    </message>
    <message>
        <source>Plan the Rest of %1</source>
        <translation>Planifier le reste du %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planification…</translation>
    </message>
    <message>
        <source>Nothing to add: the day is as close to its values as these foods bring it</source>
        <translation>Rien à ajouter : le jour est aussi près de ses valeurs que ces aliments peuvent l’amener</translation>
    </message>
    <message>
        <source>upper limit %1</source>
        <translation>limite supérieure %1</translation>
    </message>
    <message>
        <source>Untick a food and plan again to leave it out.</source>
        <translation>Décochez un aliment et planifiez de nouveau pour l’exclure.</translation>
    </message>
    <message>
        <source>Left out: %1 (&lt;a href=&quot;back&quot;&gt;put them back&lt;/a&gt;)</source>
        <translation>Exclus : %1 (&lt;a href=&quot;back&quot;&gt;les remettre&lt;/a&gt;)</translation>
    </message>
    <message numerus="yes">
        <source>%n foods, %1 kcal</source>
        <translation>
            <numerusform>%n aliment, %1 kcal</numerusform>
            <numerusform>%n aliments, %1 kcal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Could not open %1: %2. The file was left as it is.</source>
        <translation>Impossible d’ouvrir %1 : %2. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Could not open %1: the store is in use by another program</source>
        <translation>Impossible d’ouvrir %1 : le stockage est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Could not save to %1: %2</source>
        <translation>Impossible d’enregistrer dans %1 : %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>%1 and could not be moved aside</source>
        <translation>%1 et n’a pas pu être mis de côté</translation>
    </message>
    <message>
        <source>Could not open %1: %2: %3. The file and its journal were left as they are.</source>
        <translation>Impossible d’ouvrir %1 : %2 : %3. Le fichier et son journal ont été laissés tels quels.</translation>
    </message>
</context>
<context>
    <name>PreferencesSheet</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valeur journalière</translation>
    </message>
    <message>
        <source>&amp;Nutrient:</source>
        <translation>&amp;Nutriment :</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Objectif :</translation>
    </message>
    <message>
        <source>Daily target value</source>
        <translation>Valeur cible journalière</translation>
    </message>
    <message>
        <source>Unit of the daily value</source>
        <translation>Unité de la valeur journalière</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Set the daily value</source>
        <translation>Définir la valeur journalière</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>Reset all daily values to the defaults</source>
        <translation>Rétablir toutes les valeurs journalières par défaut</translation>
    </message>
    <message>
        <source>&amp;Reset All to Defaults</source>
        <translation>Tout &amp;rétablir par défaut</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>All daily values</source>
        <translation>Toutes les valeurs journalières</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>No daily value set</source>
        <translation>Aucune valeur journalière définie</translation>
    </message>
    <message>
        <source>Reset Daily Values</source>
        <translation>Rétablir les valeurs journalières</translation>
    </message>
    <message>
        <source>All %1 daily values are the defaults already.</source>
        <translation>Les %1 valeurs journalières sont déjà celles par défaut.</translation>
    </message>
    <message>
        <source>Reset all daily values to the defaults?</source>
        <translation>Rétablir toutes les valeurs journalières par défaut ?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Rétablir</translation>
    </message>
    <message numerus="yes">
        <source>%n values will change.</source>
        <translation>
            <numerusform>%n valeur va changer.</numerusform>
            <numerusform>%n valeurs vont changer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>&amp;Apply Preset</source>
        <translation>&amp;Appliquer le préréglage</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Body weight in kg</source>
        <translation>Poids corporel en kg</translation>
    </message>
    <message>
        <source>What the preset changes</source>
        <translation>Ce que le préréglage change</translation>
    </message>
    <message>
        <source>Apply the preset</source>
        <translation>Appliquer le préréglage</translation>
    </message>
    <message>
        <source>The amino acids of the life stages follow body weight</source>
        <translation>Les acides aminés des étapes de la vie suivent le poids corporel</translation>
    </message>
    <message>
        <source>Pr&amp;eset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <source>Body &amp;weight:</source>
        <translation>&amp;Poids corporel :</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Values that the preset changes</source>
        <translation>Valeurs que le préréglage change</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Type a body weight in kg</source>
        <translation>Saisissez un poids corporel en kg</translation>
    </message>
    <message>
        <source>No value changes</source>
        <translation>Aucune valeur ne change</translation>
    </message>
    <message numerus="yes">
        <source>%n values change</source>
        <translation>
            <numerusform>%n valeur change</numerusform>
            <numerusform>%n valeurs changent</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>Your diary could not be saved.

%1

The day stays open here and is saved again at your next change or when you quit.</source>
        <translation>Votre journal n’a pas pu être enregistré.

%1

Le jour reste ouvert ici et sera enregistré de nouveau à votre prochaine modification ou quand vous quitterez.</translation>
    </message>
    <message>
        <source>The diary file %1 could not be read as a diary. It was kept, unchanged, as %2, and a new diary was started.</source>
        <translation>Le fichier de journal %1 n’a pas pu être lu comme un journal. Il a été conservé, inchangé, sous %2, et un nouveau journal a été commencé.</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>New Recipe</source>
        <translation>Nouvelle recette</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Modifier la recette</translation>
    </message>
    <message>
        <source>e.g. Banana porridge</source>
        <translation>p. ex. porridge à la banane</translation>
    </message>
    <message>
        <source>Search the foods</source>
        <translation>Rechercher les aliments</translation>
    </message>
    <message>
        <source>Search foods, e.g. banana</source>
        <translation>Rechercher un aliment, p. ex. banane</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Aliments</translation>
    </message>
    <message>
        <source>&amp;Add Ingredient</source>
        <translation>&amp;Ajouter l’ingrédient</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingrédients</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrédient</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>&amp;Remove Ingredient</source>
        <translation>&amp;Retirer l’ingrédient</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portions</translation>
    </message>
    <message>
        <source>Cooked weight in grams</source>
        <translation>Poids cuit en grammes</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>facultatif</translation>
    </message>
    <message>
        <source>The weight of the whole dish once cooked: cooking adds or takes away water. Left empty, the dish weighs what its ingredients weigh.</source>
        <translation>Le poids du plat entier une fois cuit : la cuisson ajoute ou retire de l’eau. Laissé vide, le plat pèse ce que pèsent ses ingrédients.</translation>
    </message>
    <message>
        <source>Ser&amp;vings:</source>
        <translation>Por&amp;tions :</translation>
    </message>
    <message>
        <source>Coo&amp;ked weight (g):</source>
        <translation>Poids &amp;cuit (g) :</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Whole dish</source>
        <translation>Plat entier</translation>
    </message>
    <message>
        <source>One serving</source>
        <translation>Une portion</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Poids (g)</translation>
    </message>
    <message>
        <source>The amount of %1</source>
        <translation>La quantité de %1</translation>
    </message>
    <message>
        <source>The number of servings</source>
        <translation>Le nombre de portions</translation>
    </message>
    <message>
        <source>The cooked weight</source>
        <translation>Le poids cuit</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>Chosen days</source>
        <translation>Jours choisis</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Jours :</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>&amp;Enregistrer en PDF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Two pages to take to a dietitian or a doctor: every nutrient&apos;s average against its daily value and upper limit, the lowest, the foods that gave most, and energy per day.</source>
        <translation>Deux pages à apporter à un diététicien ou à un médecin : la moyenne de chaque nutriment face à sa valeur journalière et à sa limite supérieure, les plus bas, les aliments qui ont le plus apporté, et l’énergie par jour.</translation>
    </message>
    <message>
        <source>The diary could not be read: %1</source>
        <translation>Le journal n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>%1 to %2: %3 of %4 days logged.</source>
        <translation>%1 au %2 : %3 jours notés sur %4.</translation>
    </message>
    <message>
        <source>Nutrient report</source>
        <translation>Rapport nutritionnel</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Counting %1 days…</source>
        <translation>Décompte de %1 jours…</translation>
    </message>
    <message>
        <source>Making the report…</source>
        <translation>Création du rapport…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Nutrient report, %1</source>
        <translation>Rapport nutritionnel, %1</translation>
    </message>
    <message>
        <source>Nutrient report</source>
        <translation>Rapport nutritionnel</translation>
    </message>
    <message>
        <source>Made %1 with Nutrient Diary</source>
        <translation>Fait le %1 avec Nutrient Diary</translation>
    </message>
    <message>
        <source>Period: %1 (%2 days), %3 of them logged</source>
        <translation>Période : %1 (%2 jours), jours notés : %3</translation>
    </message>
    <message>
        <source>Daily values: the diary&apos;s own</source>
        <translation>Valeurs journalières : celles du journal</translation>
    </message>
    <message>
        <source>Daily values: the preset “%1”</source>
        <translation>Valeurs journalières : le préréglage « %1 »</translation>
    </message>
    <message>
        <source>, for a body weight of %1 kg</source>
        <translation>, pour un poids corporel de %1 kg</translation>
    </message>
    <message>
        <source>Averages are over the logged days: a day without entries is left out, not counted as zero.</source>
        <translation>Les moyennes portent sur les jours notés : un jour sans entrées est omis, pas compté comme zéro.</translation>
    </message>
    <message>
        <source>Known: the share of the food weight whose data gives the nutrient; the rest counts as 0.</source>
        <translation>Connu : la part du poids des aliments dont les données donnent le nutriment ; le reste compte pour 0.</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriment</translation>
    </message>
    <message>
        <source>Average per logged day</source>
        <translation>Moyenne par jour noté</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valeur journalière</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% de la valeur journalière</translation>
    </message>
    <message>
        <source>Days at or above it</source>
        <translation>Jours atteints</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Limite supérieure</translation>
    </message>
    <message>
        <source>Days above it</source>
        <translation>Jours au-dessus</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Connu</translation>
    </message>
    <message>
        <source>data mostly unknown</source>
        <translation>données surtout inconnues</translation>
    </message>
    <message>
        <source>† The limit is for supplements or one form of the nutrient only: a day&apos;s food is not counted against it.</source>
        <translation>† La limite ne vaut que pour les compléments ou une seule forme du nutriment : les aliments d’un jour ne sont pas comptés par rapport à elle.</translation>
    </message>
    <message>
        <source>Lowest against the daily value</source>
        <translation>Les plus bas face à la valeur journalière</translation>
    </message>
    <message>
        <source>No day of this period logs anything.</source>
        <translation>Aucun jour de cette période ne note quoi que ce soit.</translation>
    </message>
    <message>
        <source>Every nutrient with a daily value reaches it on average.</source>
        <translation>Chaque nutriment doté d’une valeur journalière l’atteint en moyenne.</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 sur %2 : %3</translation>
    </message>
    <message>
        <source>reached on %1 days</source>
        <translation>atteint %1 jours</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>No food of the period gave any.</source>
        <translation>Aucun aliment de la période n’en a apporté.</translation>
    </message>
    <message>
        <source>Most from: %1</source>
        <translation>Surtout de : %1</translation>
    </message>
    <message>
        <source>Everyday foods rich in it: %1</source>
        <translation>Aliments courants riches en lui : %1</translation>
    </message>
    <message>
        <source>Top sources</source>
        <translation>Principales sources</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, moyenne %2</translation>
    </message>
    <message>
        <source>The chart could not be drawn: %1</source>
        <translation>Le graphique n’a pas pu être tracé : %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Energy per day</source>
        <translation>Énergie par jour</translation>
    </message>
    <message>
        <source>Chosen nutrients per day, % of daily value</source>
        <translation>Nutriments choisis par jour, % de la valeur journalière</translation>
    </message>
    <message>
        <source>Amino acids</source>
        <translation>Acides aminés</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the report&apos;s days, as QDate formats them</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Daily values are targets to reach; ≤ marks a limit to stay under, ≈ a balance (on target within 10 %). Bold: on average under half of a target, above a limit, above the upper limit on some days, or known for under half of the food weight (then no deficit is shown). %1 Some foods&apos; data has no value for it, which counts as 0.</source>
        <translation>Les valeurs journalières sont des cibles à atteindre ; ≤ marque une limite à ne pas dépasser, ≈ un équilibre (dans la cible à 10 % près). En gras : en moyenne sous la moitié d’une cible, au-dessus d’une limite, au-dessus de la limite supérieure certains jours, ou connu pour moins de la moitié du poids des aliments (aucun manque n’est alors montré). %1 Les données de certains aliments n’en donnent pas de valeur, qui compte pour 0.</translation>
    </message>
    <message>
        <source>Above the limit</source>
        <translation>Au-dessus de la limite</translation>
    </message>
    <message>
        <source>Every limit is kept on average: being under a limit is good.</source>
        <translation>Chaque limite est respectée en moyenne : rester sous une limite est bon.</translation>
    </message>
    <message>
        <source>%1, limit %2: %3</source>
        <translation>%1, limite %2 : %3</translation>
    </message>
    <message>
        <source>at or above it on %1 days</source>
        <translation>atteinte ou dépassée %1 jours</translation>
    </message>
    <message>
        <source>Balance against the daily value</source>
        <translation>Équilibre face à la valeur journalière</translation>
    </message>
    <message>
        <source>%1 of about %2: %3</source>
        <translation>%1 sur environ %2 : %3</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>There is no copy of the diary yet.</source>
        <translation>Il n’y a pas encore de copie du journal.</translation>
    </message>
    <message>
        <source>Choose the copy of the diary to put in its place.</source>
        <translation>Choisissez la copie du journal à mettre à sa place.</translation>
    </message>
    <message>
        <source>Copy of</source>
        <translation>Copie du</translation>
    </message>
    <message>
        <source>Days logged</source>
        <translation>Jours notés</translation>
    </message>
    <message>
        <source>Last day with entries</source>
        <translation>Dernier jour avec entrées</translation>
    </message>
    <message>
        <source>Own foods</source>
        <translation>Aliments personnels</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>This copy cannot be restored: %1.</source>
        <translation>Cette copie ne peut pas être restaurée : %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>%1, before the day&apos;s first change</source>
        <translation>%1, avant la première modification du jour</translation>
    </message>
    <message>
        <source>%1, before a restore</source>
        <translation>%1, avant une restauration</translation>
    </message>
    <message>
        <source>Restoring first keeps the diary as it is now as a copy of its own.</source>
        <translation>La restauration garde d’abord le journal tel qu’il est maintenant comme une copie à part.</translation>
    </message>
    <message>
        <source>Restore the copy of %1?

Your diary as it is now is first saved as a copy of its own in the backups folder, which you can restore in turn. Then the copy of %1 takes its place, with %2 logged days, and the window shows its last day with entries.</source>
        <translation>Restaurer la copie du %1 ?

Votre journal tel qu’il est maintenant est d’abord enregistré comme une copie à part dans le dossier des sauvegardes, que vous pourrez restaurer à son tour. Puis la copie du %1 prend sa place, avec %2 jours notés, et la fenêtre affiche son dernier jour avec entrées.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Show the &amp;last day shown at start</source>
        <translation>Afficher au lancement le &amp;dernier jour affiché</translation>
    </message>
    <message>
        <source>Last Day at Start</source>
        <translation>Dernier jour au lancement</translation>
    </message>
    <message>
        <source>Show nutrients as &amp;percentages of the daily value</source>
        <translation>Afficher les nutriments en &amp;pourcentage de la valeur journalière</translation>
    </message>
    <message>
        <source>Percentages</source>
        <translation>Pourcentages</translation>
    </message>
    <message>
        <source>&amp;Keep the weight when the unit changes</source>
        <translation>&amp;Garder le poids quand l’unité change</translation>
    </message>
    <message>
        <source>Keep Weight When Unit Changes</source>
        <translation>Garder le poids quand l’unité change</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nutrient Diary is already running with your diary, but it does not answer.

The copy that holds %1%2 did not bring its window forward when asked. It may still be starting or be busy: wait a moment and start the program again.

If it still does not answer, end that copy, which lets it save your diary first, for example with
kill %3
and start the program again.</source>
        <translation>Nutrient Diary est déjà ouvert avec votre journal, mais ne répond pas.

L’instance qui tient %1%2 n’a pas ramené sa fenêtre au premier plan quand on le lui a demandé. Elle démarre peut-être encore ou est occupée : attendez un instant et relancez le programme.

Si elle ne répond toujours pas, arrêtez cette instance, ce qui lui permet d’abord d’enregistrer votre journal, par exemple avec
kill %3
puis relancez le programme.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (processus %1)</translation>
    </message>
    <message>
        <source>&lt;process number&gt;</source>
        <translation>&lt;numéro du processus&gt;</translation>
    </message>
    <message>
        <source>The folder %1 is where Nutrient Diary keeps the lock file of your diary, so the program cannot start. Move it away or remove it, for example with
rm -r &quot;%1&quot;</source>
        <translation>Le dossier %1 est l’endroit où Nutrient Diary garde le fichier de verrou de votre journal ; le programme ne peut donc pas démarrer. Déplacez-le ou supprimez-le, par exemple avec
rm -r &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to another user and cannot be read, so Nutrient Diary cannot tell whether another copy is using your diary. If none is running, remove it, for example with
sudo rm &quot;%1&quot;</source>
        <translation>Le fichier de verrou %1 appartient à un autre utilisateur et ne peut pas être lu ; Nutrient Diary ne peut donc pas savoir si une autre instance utilise votre journal. Si aucune n’est ouverte, supprimez-le, par exemple avec
sudo rm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a copy of Nutrient Diary that has ended, but it cannot be replaced from here%2. Remove it, for example with
sudo rm &quot;%1&quot;</source>
        <translation>Le fichier de verrou %1 a été laissé par une instance de Nutrient Diary qui s’est terminée, mais il ne peut pas être remplacé d’ici%2. Supprimez-le, par exemple avec
sudo rm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: it belongs to another user</source>
        <translation> : il appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>Your diary is in use by the command
%1
(process %2), which has no window to bring forward. Wait for it to finish, and start the program again.

Ending it, for example with
kill %2
leaves the diary as it was before the command or as the command made it, never half of it.</source>
        <translation>Votre journal est utilisé par la commande
%1
(processus %2), qui n’a pas de fenêtre à ramener au premier plan. Attendez qu’elle se termine, puis relancez le programme.

L’arrêter, par exemple avec
kill %2
laisse le journal tel qu’il était avant la commande ou tel que la commande l’a fait, jamais à moitié.</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>no answer</source>
        <translation>aucune réponse</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (version %1; this one reads up to %2)</source>
        <translation>il a été écrit par une version plus récente du programme (version %1 ; celle-ci lit jusqu’à %2)</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>il a été écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <source>it is not a diary of this program</source>
        <translation>ce n’est pas un journal de ce programme</translation>
    </message>
    <message>
        <source>it is not a diary of this program (%1)</source>
        <translation>ce n’est pas un journal de ce programme (%1)</translation>
    </message>
    <message>
        <source>it fails the database check (%1)</source>
        <translation>il échoue à la vérification de la base de données (%1)</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>il n’a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>StoreGate</name>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>Your diary is in use by another program.</source>
        <translation>Votre journal est utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Another program, such as a backup or sync tool, is holding %1. Nothing has been read or changed yet. When it is done, try again.</source>
        <translation>Un autre programme, comme un outil de sauvegarde ou de synchronisation, tient %1. Rien n’a encore été lu ni modifié. Quand il aura fini, réessayez.</translation>
    </message>
    <message>
        <source>Your diary could not be read.</source>
        <translation>Votre journal n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1

Nothing has been changed.</source>
        <translation>%1

Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Your diary cannot be opened: its permissions do not let you read it.</source>
        <translation>Votre journal ne peut pas être ouvert : ses permissions ne vous permettent pas de le lire.</translation>
    </message>
    <message>
        <source>%1 has been left as it is. Give yourself access to it, for example with
chmod u+rw &quot;%1&quot;
and start the program again.</source>
        <translation>%1 a été laissé tel quel. Donnez-vous-en l’accès, par exemple avec
chmod u+rw &quot;%1&quot;
puis relancez le programme.</translation>
    </message>
    <message>
        <source>Your diary was written by a newer version of Nutrient Diary.</source>
        <translation>Votre journal a été écrit par une version plus récente de Nutrient Diary.</translation>
    </message>
    <message>
        <source>This version cannot read %1 and has left it as it is. Use the newer version.</source>
        <translation>Cette version ne peut pas lire %1 et l’a laissé tel quel. Utilisez la version plus récente.</translation>
    </message>
    <message>
        <source>Your diary cannot be opened.</source>
        <translation>Votre journal ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>StoreReader</name>
    <message>
        <source>cannot read the diary %1: %2</source>
        <translation>impossible de lire le journal %1 : %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>pas un fichier</translation>
    </message>
    <message>
        <source>cannot read the diary %1: it is not open</source>
        <translation>impossible de lire le journal %1 : il n’est pas ouvert</translation>
    </message>
</context>
<context>
    <name>SyncActions</name>
    <message>
        <source>S&amp;ync Folder…</source>
        <translation>&amp;Dossier de synchronisation…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Dossier de synchronisation</translation>
    </message>
    <message>
        <source>The sync setting could not be saved: %1</source>
        <translation>Le réglage de synchronisation n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>Nutrient Diary is quitting; run the command again once it has ended.</source>
        <translation>Nutrient Diary est en train de quitter ; relancez la commande une fois qu’il s’est fermé.</translation>
    </message>
    <message>
        <source>The diary has changes that could not be saved yet: %1</source>
        <translation>Le journal a des modifications qui n’ont pas encore pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>Synced at %1: %2</source>
        <translation>Synchronisé à %1 : %2</translation>
    </message>
    <message>
        <source>nothing new.</source>
        <translation>rien de nouveau.</translation>
    </message>
    <message>
        <source>Not synced at %1: %2</source>
        <translation>Non synchronisé à %1 : %2</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Ignorés : %1</translation>
    </message>
    <message>
        <source>Sync skipped %1</source>
        <translation>La synchronisation a ignoré %1</translation>
    </message>
    <message>
        <source>%1; the undo steps of the days it changed were dropped</source>
        <translation>%1 ; les étapes d’annulation des jours que la synchronisation a changés ont été retirées</translation>
    </message>
</context>
<context>
    <name>SyncFile</name>
    <message>
        <source>it was written by a newer version of Nutrient Diary (format %1)</source>
        <translation>il a été écrit par une version plus récente de Nutrient Diary (format %1)</translation>
    </message>
    <message>
        <source>it is damaged, cut short or holds what a diary does not take</source>
        <translation>il est endommagé, tronqué ou contient ce qu’un journal n’accepte pas</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>this device has no id to publish under</source>
        <translation>cet appareil n’a pas d’identifiant sous lequel publier</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 is not a file of its own (a link, say); it is left as it is</source>
        <translation>%1 n’est pas un fichier à part entière (un lien, par exemple) ; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>SyncFolderDialog</name>
    <message>
        <source>Sync Folder</source>
        <translation>Dossier de synchronisation</translation>
    </message>
    <message>
        <source>Each computer writes its own file into the folder&apos;s nutrient-diary folder and takes in the others&apos;. Let a sync program carry the folder (Syncthing, Nextcloud, Dropbox) or a USB stick; never put the diary file itself there.</source>
        <translation>Chaque ordinateur écrit son propre fichier dans le sous-dossier nutrient-diary du dossier et reprend ceux des autres. Confiez le dossier à un programme de synchronisation (Syncthing, Nextcloud, Dropbox) ou à une clé USB ; n’y mettez jamais le fichier du journal lui-même.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivée</translation>
    </message>
    <message>
        <source>Sync &amp;through this folder:</source>
        <translation>Synchroniser &amp;par ce dossier :</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Dossier de synchronisation</translation>
    </message>
    <message>
        <source>~/Sync</source>
        <translation>~/Sync</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>Choose the sync folder</source>
        <translation>Choisir le dossier de synchronisation</translation>
    </message>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nom de cet ordinateur</translation>
    </message>
    <message>
        <source>This computer&apos;s &amp;name:</source>
        <translation>&amp;Nom de cet ordinateur :</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Dernière synchronisation</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Dernière synchronisation :</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Pas encore synchronisé.</translation>
    </message>
    <message>
        <source>Choose the Sync Folder</source>
        <translation>Choisir le dossier de synchronisation</translation>
    </message>
</context>
<context>
    <name>SyncPass</name>
    <message numerus="yes">
        <source>%n entries from %1 on %2</source>
        <translation>
            <numerusform>%n entrée de %1 le %2</numerusform>
            <numerusform>%n entrées de %1 le %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weights or notes from %1 on %2</source>
        <translation>
            <numerusform>%n poids ou note de %1 le %2</numerusform>
            <numerusform>%n poids ou notes de %1 le %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n own foods from %1</source>
        <translation>
            <numerusform>%n aliment personnel de %1</numerusform>
            <numerusform>%n aliments personnels de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>settings from %1</source>
        <translation>des réglages de %1</translation>
    </message>
    <message>
        <source>Nothing new came in.</source>
        <translation>Rien de nouveau n’est arrivé.</translation>
    </message>
    <message>
        <source>No sync folder is set.</source>
        <translation>Aucun dossier de synchronisation n’est défini.</translation>
    </message>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>Le dossier de synchronisation %1 n’existe pas.</translation>
    </message>
    <message>
        <source>This diary has no device id.</source>
        <translation>Ce journal n’a pas d’identifiant d’appareil.</translation>
    </message>
    <message>
        <source>The sync folder %1 is among the diary&apos;s own files.</source>
        <translation>Le dossier de synchronisation %1 fait partie des fichiers du journal lui-même.</translation>
    </message>
    <message>
        <source>The sync folder %1 is empty, though this diary published to it: is it mounted? Nothing was written.</source>
        <translation>Le dossier de synchronisation %1 est vide, alors que ce journal y a déjà publié : est-il monté ? Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The sync was cancelled.</source>
        <translation>La synchronisation a été annulée.</translation>
    </message>
    <message>
        <source>This device&apos;s file could not be written: %1</source>
        <translation>Le fichier de cet appareil n’a pas pu être écrit : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be read</source>
        <translation>
            <numerusform>%n fichier n’a pas pu être lu</numerusform>
            <numerusform>%n fichiers n’ont pas pu être lus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopSourcesModel</name>
    <message>
        <source>Top sources of %1</source>
        <translation>Principales sources de %1</translation>
    </message>
    <message>
        <source>Top sources</source>
        <translation>Principales sources</translation>
    </message>
    <message>
        <source>Over the period</source>
        <translation>Sur la période</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>%1: %2, so %3 counts as grams</source>
        <translation>%1 : %2 ; %3 compte donc comme des grammes</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 is %4)</source>
        <translation>%1 = %2 (%3 vaut %4)</translation>
    </message>
    <message>
        <source>no measure of this food gives its volume</source>
        <translation>aucune mesure de cet aliment ne donne son volume</translation>
    </message>
    <message>
        <source>this food has no “%1” measure</source>
        <translation>cet aliment n’a pas de mesure « %1 »</translation>
    </message>
    <message>
        <source>this food has no household measure</source>
        <translation>cet aliment n’a pas de mesure ménagère</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>the daily values</source>
        <translation>les valeurs journalières</translation>
    </message>
    <message>
        <source>the day last shown</source>
        <translation>le dernier jour affiché</translation>
    </message>
    <message>
        <source>a kept copy of %1</source>
        <translation>une copie conservée de %1</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>le réglage %1</translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Give the food a name.</source>
        <translation>Donnez un nom à l’aliment.</translation>
    </message>
    <message>
        <source>A food&apos;s name cannot hold a NUL character.</source>
        <translation>Le nom d’un aliment ne peut pas contenir de caractère NUL.</translation>
    </message>
    <message>
        <source>A food&apos;s name cannot hold a control character.</source>
        <translation>Le nom d’un aliment ne peut pas contenir de caractère de contrôle.</translation>
    </message>
    <message>
        <source>A food&apos;s name needs a character that can be seen.</source>
        <translation>Le nom d’un aliment demande un caractère visible.</translation>
    </message>
    <message>
        <source>You already have a food named “%1”. Choose another name.</source>
        <translation>Vous avez déjà un aliment nommé « %1 ». Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>Give each measure a name, such as “cup” or “bar”.</source>
        <translation>Donnez un nom à chaque mesure, comme « tasse » ou « barre ».</translation>
    </message>
    <message>
        <source>A measure&apos;s name cannot hold a control character.</source>
        <translation>Le nom d’une mesure ne peut pas contenir de caractère de contrôle.</translation>
    </message>
    <message>
        <source>The amount of the measure “%1” must be a whole number, such as 1 or 2.</source>
        <translation>La quantité de la mesure « %1 » doit être un nombre entier, comme 1 ou 2.</translation>
    </message>
    <message>
        <source>The measure “%1” must weigh more than 0 g.</source>
        <translation>La mesure « %1 » doit peser plus de 0 g.</translation>
    </message>
    <message>
        <source>The measure “%1” is given twice.</source>
        <translation>La mesure « %1 » est donnée deux fois.</translation>
    </message>
    <message>
        <source>There is no nutrient number %1.</source>
        <translation>Il n’y a pas de nutriment numéro %1.</translation>
    </message>
    <message>
        <source>The amount of %1 must be a number of 0 or more.</source>
        <translation>La quantité de %1 doit être un nombre de 0 ou plus.</translation>
    </message>
    <message>
        <source>The amount of %1 is too large.</source>
        <translation>La quantité de %1 est trop grande.</translation>
    </message>
    <message>
        <source>Add at least one ingredient to the recipe.</source>
        <translation>Ajoutez au moins un ingrédient à la recette.</translation>
    </message>
    <message>
        <source>An ingredient of the recipe cannot be read.</source>
        <translation>Un ingrédient de la recette ne peut pas être lu.</translation>
    </message>
    <message>
        <source>A recipe cannot hold itself.</source>
        <translation>Une recette ne peut pas se contenir elle-même.</translation>
    </message>
    <message>
        <source>The number of servings must be more than 0.</source>
        <translation>Le nombre de portions doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The cooked weight must be more than 0 g.</source>
        <translation>Le poids cuit doit être supérieur à 0 g.</translation>
    </message>
    <message>
        <source>The ingredients weigh 0 g: give their amounts, or the cooked weight.</source>
        <translation>Les ingrédients pèsent 0 g : donnez leurs quantités, ou le poids cuit.</translation>
    </message>
    <message>
        <source>There is no food of yours named “%1”.</source>
        <translation>Vous n’avez pas d’aliment nommé « %1 ».</translation>
    </message>
    <message>
        <source>“%1” cannot be the name of a food.</source>
        <translation>« %1 » ne peut pas être le nom d’un aliment.</translation>
    </message>
    <message>
        <source>“del” cannot be the name of a food. Choose another name.</source>
        <translation>« del » ne peut pas être le nom d’un aliment. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>“%1” is the name of a catalogue food. Choose another name.</source>
        <translation>« %1 » est le nom d’un aliment du catalogue. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>“%1” differs from the catalogue food “%2” only in case. Choose another name.</source>
        <translation>« %1 » ne diffère de l’aliment du catalogue « %2 » que par la casse. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>“%1” is the name of a food you deleted that some days still log. Choose another name.</source>
        <translation>« %1 » est le nom d’un aliment que vous avez supprimé et que certains jours notent encore. Choisissez un autre nom.</translation>
    </message>
    <message>
        <source>“%1” is in use, so it keeps its name; save the changes under a new name as a food of its own instead.</source>
        <translation>« %1 » est utilisé ; il garde donc son nom. Enregistrez plutôt les modifications sous un nouveau nom, comme un aliment à part.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>%1 must be a number, such as 12 or 0.5 (with “.” as the decimal point); “%2” is not.</source>
        <translation>%1 doit être un nombre, comme 12 ou 0,5 ; « %2 » n’en est pas un.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 est trop grand.</translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Chart of the body weight</source>
        <translation>Graphique du poids corporel</translation>
    </message>
    <message>
        <source>No weight logged in this period</source>
        <translation>Aucun poids noté pour cette période</translation>
    </message>
    <message>
        <source>Weight %1</source>
        <translation>Poids %1</translation>
    </message>
    <message>
        <source>Trend steady over the period</source>
        <translation>Tendance stable sur la période</translation>
    </message>
    <message>
        <source>Trend −%1 over the period</source>
        <translation>Tendance −%1 sur la période</translation>
    </message>
    <message>
        <source>Trend +%1 over the period</source>
        <translation>Tendance +%1 sur la période</translation>
    </message>
    <message>
        <source>Trend %1</source>
        <translation>Tendance %1</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendance</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
</context>
</TS>
