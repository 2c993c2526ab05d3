<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddFoodSheet</name>
    <message>
        <source>Add Food</source>
        <translation>Lebensmittel hinzufügen</translation>
    </message>
    <message>
        <source>Search the catalogue</source>
        <translation>Katalog durchsuchen</translation>
    </message>
    <message>
        <source>Down and Up move through the matches; Return adds the selected foods.</source>
        <translation>Ab und Auf wechseln zwischen den Treffern; Eingabe fügt die ausgewählten Lebensmittel hinzu.</translation>
    </message>
    <message>
        <source>Search foods, e.g. banana</source>
        <translation>Lebensmittel suchen, z. B. Banane</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Highlighted food</source>
        <translation>Hervorgehobenes Lebensmittel</translation>
    </message>
    <message>
        <source>Selected foods</source>
        <translation>Ausgewählte Lebensmittel</translation>
    </message>
    <message>
        <source>&amp;Edit Food…</source>
        <translation>Lebensmittel &amp;bearbeiten…</translation>
    </message>
    <message>
        <source>Edit the food of yours</source>
        <translation>Ihr eigenes Lebensmittel bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete Food</source>
        <translation>Lebensmittel &amp;löschen</translation>
    </message>
    <message>
        <source>Delete the food of yours</source>
        <translation>Ihr eigenes Lebensmittel löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>No food matches</source>
        <translation>Kein Lebensmittel passt</translation>
    </message>
    <message>
        <source>&lt;p&gt;No nutrient data for this food.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Keine Nährwertdaten für dieses Lebensmittel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>je 100 g</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>je %1</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Haushaltsmaße</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n ausgewählt</numerusform>
            <numerusform>%n ausgewählt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>the copy was stopped</source>
        <translation>die Kopie wurde abgebrochen</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Could not back up the diary to %1: %2</source>
        <translation>Das Tagebuch konnte nicht nach %1 gesichert werden: %2</translation>
    </message>
    <message>
        <source>there is no diary at %1 yet</source>
        <translation>unter %1 gibt es noch kein Tagebuch</translation>
    </message>
    <message>
        <source>the copy failed its check (%1) and was removed</source>
        <translation>die Kopie hat ihre Prüfung nicht bestanden (%1) und wurde entfernt</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>%1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
    <message>
        <source>the diary could not be backed up first, so it was left as it is. %1</source>
        <translation>das Tagebuch konnte nicht zuerst gesichert werden und wurde daher unverändert gelassen. %1</translation>
    </message>
    <message>
        <source>the diary could not be read first, so it was left as it is: %1</source>
        <translation>das Tagebuch konnte nicht zuerst gelesen werden und wurde daher unverändert gelassen: %1</translation>
    </message>
</context>
<context>
    <name>BodyActions</name>
    <message>
        <source>From My &amp;Body…</source>
        <translation>Aus meinen &amp;Körperdaten…</translation>
    </message>
    <message>
        <source>Energy and the macronutrients from your sex, age, height, weight and activity</source>
        <translation>Energie und Makronährstoffe aus Geschlecht, Alter, Größe, Gewicht und Aktivität</translation>
    </message>
    <message>
        <source>Update Daily Values</source>
        <translation>Tageswerte aktualisieren</translation>
    </message>
    <message>
        <source>At %1 kg your energy requirement is %2 kcal a day, not %3 kcal as at %4 kg. Set the daily values from your body again?</source>
        <translation>Bei %1 kg beträgt Ihr Energiebedarf %2 kcal am Tag, nicht %3 kcal wie bei %4 kg. Die Tageswerte erneut aus Ihren Körperdaten setzen?</translation>
    </message>
    <message>
        <source>It is one step that Undo takes back.</source>
        <translation>Rückgängig nimmt es in einem Schritt zurück.</translation>
    </message>
</context>
<context>
    <name>BodyDialog</name>
    <message>
        <source>Daily Values from My Body</source>
        <translation>Tageswerte aus meinen Körperdaten</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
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
        <translation>Sitzend (nur Alltag)</translation>
    </message>
    <message>
        <source>Low active (about 30 minutes of walking a day)</source>
        <translation>Wenig aktiv (etwa 30 Minuten Gehen am Tag)</translation>
    </message>
    <message>
        <source>Active (about an hour a day)</source>
        <translation>Aktiv (etwa eine Stunde am Tag)</translation>
    </message>
    <message>
        <source>Very active (hours of exercise a day)</source>
        <translation>Sehr aktiv (Stunden Sport am Tag)</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Weder noch</translation>
    </message>
    <message>
        <source>Pregnant, since</source>
        <translation>Schwanger, seit</translation>
    </message>
    <message>
        <source>Breastfeeding, since the birth on</source>
        <translation>Stillend, seit der Geburt am</translation>
    </message>
    <message>
        <source>Set Daily Values</source>
        <translation>Tageswerte setzen</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Geschlecht:</translation>
    </message>
    <message>
        <source>&amp;Birth year:</source>
        <translation>Geburts&amp;jahr:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>Gr&amp;öße:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>Ge&amp;wicht:</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Aktivität:</translation>
    </message>
    <message>
        <source>&amp;Pregnancy:</source>
        <translation>&amp;Schwangerschaft:</translation>
    </message>
    <message>
        <source>No daily values from this: %1.</source>
        <translation>Daraus keine Tageswerte: %1.</translation>
    </message>
    <message>
        <source>Energy %1 kcal a day (the estimated energy requirement); protein, fat, carbs and fiber from it, the rest from the life stage&apos;s daily values.</source>
        <translation>Energie %1 kcal am Tag (der geschätzte Energiebedarf); Protein, Fett, Kohlenhydrate und Ballaststoffe daraus, der Rest aus den Tageswerten der Lebensphase.</translation>
    </message>
</context>
<context>
    <name>BodyTargets</name>
    <message>
        <source>the equations and presets are for adults, 19 and over</source>
        <translation>die Gleichungen und Vorgaben gelten für Erwachsene ab 19</translation>
    </message>
    <message>
        <source>the equations and presets for pregnancy and lactation are for women 19 to 50</source>
        <translation>die Gleichungen und Vorgaben für Schwangerschaft und Stillzeit gelten für Frauen von 19 bis 50</translation>
    </message>
    <message>
        <source>a height from 100 to 250 cm is needed</source>
        <translation>eine Größe von 100 bis 250 cm ist nötig</translation>
    </message>
    <message>
        <source>a body weight is needed</source>
        <translation>ein Körpergewicht ist nötig</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>&quot;%1&quot; is not a weight: type a number such as 71.4</source>
        <translation>„%1“ ist kein Gewicht: Geben Sie eine Zahl wie 71,4 ein</translation>
    </message>
    <message>
        <source>%1 is outside what a person weighs: type a weight from %2 to %3 %4</source>
        <translation>%1 liegt außerhalb dessen, was ein Mensch wiegt: Geben Sie ein Gewicht von %2 bis %3 %4 ein</translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message numerus="yes">
        <source>%n foods</source>
        <translation>
            <numerusform>%n Lebensmittel</numerusform>
            <numerusform>%n Lebensmittel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected foods</source>
        <translation>
            <numerusform>%n ausgewähltes Lebensmittel</numerusform>
            <numerusform>%n ausgewählte Lebensmittel</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>a checked copy of the diary, into backups/ beside it or into FILE</source>
        <translation>eine geprüfte Kopie des Tagebuchs, in backups/ daneben oder in DATEI</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>cannot write %1: it is the diary itself or one of its own files</source>
        <translation>%1 kann nicht geschrieben werden: Es ist das Tagebuch selbst oder eine seiner eigenen Dateien</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (siehe --help)</translation>
    </message>
    <message>
        <source>%1 needs %2 (see --help)</source>
        <translation>%1 braucht %2 (siehe --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>unerwartetes Argument „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>%1: „%2“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source> (did you mean &quot;%1&quot;?)</source>
        <translation> (meinten Sie „%1“?)</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary [--help | --version]
       nutrient-diary COMMAND [OPTIONS]

Without a command, opens the diary&apos;s window, or brings the running one to the front.

Commands (each without a window or a display; COMMAND --help tells more):
</source>
        <translation>Aufruf: nutrient-diary [--help | --version]
        nutrient-diary BEFEHL [OPTIONEN]

Ohne Befehl öffnet es das Fenster des Tagebuchs oder holt das laufende nach vorn.

Befehle (jeweils ohne Fenster und ohne Bildschirm; BEFEHL --help sagt mehr):
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help     show this help
  -v, --version  show the program&apos;s version
</source>
        <translation>
Optionen:
  -h, --help     diese Hilfe anzeigen
  -v, --version  die Version des Programms anzeigen
</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>die Option „%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; comes first</source>
        <translation>der Befehl „%1“ kommt zuerst</translation>
    </message>
    <message>
        <source>%1 exclude each other</source>
        <translation>%1 schließen einander aus</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>--%1 goes with --totals only</source>
        <translation>--%1 gehört nur zu --totals</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>write the diary as CSV</source>
        <translation>das Tagebuch als CSV schreiben</translation>
    </message>
    <message>
        <source>%1 is this diary itself</source>
        <translation>%1 ist dieses Tagebuch selbst</translation>
    </message>
    <message>
        <source>cannot merge %1: %2</source>
        <translation>%1 kann nicht zusammengeführt werden: %2</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary: merge there with File &gt; Merge Diary..., or quit it first</source>
        <translation>das Tagebuch ist in Nutrient Diary geöffnet: Führen Sie es dort mit Datei &gt; Tagebuch zusammenführen... zusammen, oder beenden Sie das Programm zuerst</translation>
    </message>
    <message>
        <source>take the days and foods of another diary into this one</source>
        <translation>die Tage und Lebensmittel eines anderen Tagebuchs in dieses übernehmen</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary merge FILE
Merges the diary FILE (a copy from another computer, say) into your diary: its days that
yours lacks are added, and on a day both have, its entries of foods the day lacks. FILE is
only read. Quit the program first, or use File &gt; Merge Diary... in it.
</source>
        <translation>Aufruf: nutrient-diary merge DATEI
Führt das Tagebuch DATEI (etwa eine Kopie von einem anderen Rechner) mit Ihrem zusammen: Seine Tage,
die Ihrem fehlen, kommen hinzu, und an einem Tag, den beide haben, seine Einträge von Lebensmitteln,
die dem Tag fehlen. DATEI wird nur gelesen. Beenden Sie zuerst das Programm, oder nutzen Sie darin
Datei &gt; Tagebuch zusammenführen....
</translation>
    </message>
    <message>
        <source>the diary file to merge</source>
        <translation>die zusammenzuführende Tagebuchdatei</translation>
    </message>
    <message>
        <source>the chart is left out: %1</source>
        <translation>das Diagramm fehlt: %1</translation>
    </message>
    <message>
        <source>the history module is missing</source>
        <translation>das Verlaufsmodul fehlt</translation>
    </message>
    <message>
        <source>write the period&apos;s intake against the daily values as a PDF</source>
        <translation>die Zufuhr des Zeitraums gegenüber den Tageswerten als PDF schreiben</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]
Writes a two-page PDF of the period&apos;s intake against the daily values: averages, days at or above,
upper limits, the lowest nutrients and the foods that gave most. The last 30 days unless --from or --to
say otherwise; report.pdf unless --output names another file (- for standard output).
</source>
        <translation>Aufruf: nutrient-diary report [--from JJJJ-MM-TT] [--to JJJJ-MM-TT] [--output DATEI.pdf]
Schreibt ein zweiseitiges PDF der Zufuhr des Zeitraums gegenüber den Tageswerten: Durchschnitte, Tage
am oder über dem Wert, Höchstmengen, die niedrigsten Nährstoffe und die Lebensmittel, die am meisten
beitrugen. Die letzten 30 Tage, sofern --from oder --to nichts anderes sagen; report.pdf, sofern
--output keine andere Datei nennt (- für die Standardausgabe).
</translation>
    </message>
    <message>
        <source>[--output FILE]</source>
        <translation>[--output DATEI]</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>[--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]</source>
        <translation>[--from JJJJ-MM-TT] [--to JJJJ-MM-TT] [--output DATEI.pdf]</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>[--entries | --totals [--known] [--include-empty]] [--exact] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE]</source>
        <translation>[--entries | --totals [--known] [--include-empty]] [--exact] [--from JJJJ-MM-TT] [--to JJJJ-MM-TT] [--output DATEI]</translation>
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
        <translation>Aufruf: nutrient-diary export [--entries | --totals] [--exact] [--from JJJJ-MM-TT] [--to JJJJ-MM-TT]
                              [--output DATEI]
        nutrient-diary export --totals [--known] [--include-empty] [--exact] [--from ...] [--to ...] ...
Schreibt das Tagebuch als CSV: eine Zeile je eingetragenem Eintrag (--entries, die Vorgabe) oder eine
Zeile mit Summen je Tag, an dem etwas eingetragen ist (--totals; --include-empty: auch die nur
angesehenen Tage, deren Eintrag leer ist). --known fügt je Nährstoff den Anteil der Gramm des Tages
hinzu, für den die Lebensmitteldaten einen Wert haben. Alle gespeicherten Tage, sofern --from oder
--to sie nicht begrenzen; die Standardausgabe, sofern --output keine Datei nennt, die dann ganz oder
gar nicht geschrieben wird. Das Programm darf währenddessen laufen. Zahlen haben höchstens sechs
geltende Ziffern; --exact schreibt jede als kürzesten Text, der wieder den gespeicherten Wert ergibt.
</translation>
    </message>
    <message>
        <source>--from: &quot;%1&quot; is none of everyday, recent, all</source>
        <translation>--from: „%1“ ist keiner der Werte everyday, recent, all</translation>
    </message>
    <message>
        <source>--max-foods: &quot;%1&quot; is not a number from 1 to %2</source>
        <translation>--max-foods: „%1“ ist keine Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>the plan&apos;s solver cannot be loaded:%1</source>
        <translation>der Löser des Plans kann nicht geladen werden:%1</translation>
    </message>
    <message>
        <source>no plan: %1</source>
        <translation>kein Plan: %1</translation>
    </message>
    <message>
        <source>best found: the optimum was not proved in the time limit</source>
        <translation>bestes gefundenes: Das Optimum wurde in der Zeitgrenze nicht bewiesen</translation>
    </message>
    <message>
        <source>[--day YYYY-MM-DD] [--from everyday|recent|all] [--max-foods N] [--exclude WORD]...</source>
        <translation>[--day JJJJ-MM-TT] [--from everyday|recent|all] [--max-foods N] [--exclude WORT]...</translation>
    </message>
    <message>
        <source>print the foods and amounts that close the day&apos;s gaps, as CSV</source>
        <translation>die Lebensmittel und Mengen, die die Lücken des Tages schließen, als CSV ausgeben</translation>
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
        <translation>Aufruf: nutrient-diary plan [--day JJJJ-MM-TT] [--from everyday|recent|all] [--max-foods N]
                            [--exclude WORT]...
Gibt einen Plan für den Rest des Tages (heute, sofern --day keinen anderen nennt) als CSV aus: die
Lebensmittel und Mengen, die den Tag auf einmal jedem Tageswert am nächsten bringen, ohne eine Grenze zu
überschreiten (Food, Amount, Unit, Grams, Energy), dann den Wert jedes Nährstoffs für den Tag, mit dem
Plan, seinem Tageswert und seinem Ziel.
  --from       die Lebensmittel zur Auswahl: everyday (die Vorgabe: die Lebensmittel der letzten 30 Tage,
               Ihre eigenen und die Grundnahrungsmittel), recent (nur die letzten 30 Tage) oder all (der
               ganze Katalog)
  --max-foods  höchstens N Lebensmittel (6, sofern nicht angegeben; 1 bis 50)
  --exclude    die Lebensmittel weglassen, deren Name ein Wort hat, das so beginnt, in jeder Schreibung
               (&quot;fish&quot;); wiederholt für weitere Wörter
Was die Lebensmittel nicht erreichen, eine Grenze, die der Tag schon überschritten hat, und ein Plan, der
in der Zeitgrenze nicht als optimal bewiesen wurde („best found“), stehen in der Standardfehlerausgabe. Der
Plan ist eine Orientierung, keine ärztliche Beratung.
</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary backup [--output FILE]
Makes a checked copy of the diary: today&apos;s copy in the backups folder beside it (older
copies are then thinned out by rank: the 14 newest days, then one a month for 12 months,
then one a year),
or FILE. The program may be running meanwhile.
</source>
        <translation>Aufruf: nutrient-diary backup [--output DATEI]
Erstellt eine geprüfte Kopie des Tagebuchs: die Kopie des heutigen Tages im Ordner backups daneben
(ältere Kopien werden dann nach Rang ausgedünnt: die 14 neuesten Tage, dann eine je Monat für 12
Monate, dann eine je Jahr),
oder DATEI. Das Programm darf währenddessen laufen.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <translation>„%1“ könnte %2 sein</translation>
    </message>
    <message>
        <source>no nutrient is called &quot;%1&quot;</source>
        <translation>kein Nährstoff heißt „%1“</translation>
    </message>
    <message>
        <source>--per: &quot;%1&quot; is none of 100g, 100kcal, measure</source>
        <translation>--per: „%1“ ist keiner der Werte 100g, 100kcal, measure</translation>
    </message>
    <message>
        <source>-n: &quot;%1&quot; is not a count of rows</source>
        <translation>-n: „%1“ ist keine Anzahl von Zeilen</translation>
    </message>
    <message>
        <source>NUTRIENT [--day YYYY-MM-DD] [--per 100g|100kcal|measure] [-n N]</source>
        <translation>NÄHRSTOFF [--day JJJJ-MM-TT] [--per 100g|100kcal|measure] [-n N]</translation>
    </message>
    <message>
        <source>the foods that make up a day&apos;s shortfall of a nutrient, as CSV</source>
        <translation>die Lebensmittel, die den Mangel eines Tages an einem Nährstoff ausgleichen, als CSV</translation>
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
        <translation>Aufruf: nutrient-diary foods-rich-in NÄHRSTOFF [--day JJJJ-MM-TT] [--per 100g|100kcal|measure] [-n N]
Gibt die Lebensmittel von Tag &gt; Lebensmittel reich an... für den Tag (heute, sofern nicht --day) als CSV
aus: das Lebensmittel, seine Menge je Basis (je 100 g, sofern nicht --per), und solange dem Tag an einem
Ziel etwas fehlt, die Gramm, die das Fehlende liefern, und die kcal, die sie kosten, die wenigsten kcal
zuerst. Ihre alltäglichen Lebensmittel (kürzlich gegessene, eigene, Grundnahrungsmittel) kommen zuerst,
Zutaten, die niemand so isst, zuletzt; ein Lebensmittel zählt für eine Lücke nur, wenn die Gramm zu
einer Portion passen. Bei einer Grenze stehen die Lebensmittel mit am wenigsten davon je 100 kcal. Die
ersten N Zeilen (20, sofern nicht -n). NÄHRSTOFF ist ein englischer Name der Tageswerttabelle
(&quot;Vitamin C&quot;, &quot;Calcium&quot;) oder dessen Anfang.
</translation>
    </message>
    <message>
        <source>a nutrient</source>
        <translation>einen Nährstoff</translation>
    </message>
    <message>
        <source>--%1 is needed (see --help)</source>
        <translation>--%1 wird gebraucht (siehe --help)</translation>
    </message>
    <message>
        <source>--pregnancy and --lactation exclude each other</source>
        <translation>--pregnancy und --lactation schließen einander aus</translation>
    </message>
    <message>
        <source>--sex: &quot;%1&quot; is neither female nor male</source>
        <translation>--sex: „%1“ ist weder female noch male</translation>
    </message>
    <message>
        <source>--age: &quot;%1&quot; is not an age in years</source>
        <translation>--age: „%1“ ist kein Alter in Jahren</translation>
    </message>
    <message>
        <source>--height: &quot;%1&quot; is not a height from 100 to 250 cm</source>
        <translation>--height: „%1“ ist keine Größe von 100 bis 250 cm</translation>
    </message>
    <message>
        <source>--activity: &quot;%1&quot; is none of sedentary, low, active, very</source>
        <translation>--activity: „%1“ ist keiner der Werte sedentary, low, active, very</translation>
    </message>
    <message>
        <source>--pregnancy: &quot;%1&quot; is no trimester, 1 to 3</source>
        <translation>--pregnancy: „%1“ ist kein Trimester von 1 bis 3</translation>
    </message>
    <message>
        <source>--lactation: &quot;%1&quot; is neither early nor late</source>
        <translation>--lactation: „%1“ ist weder early noch late</translation>
    </message>
    <message>
        <source>--weight: %1</source>
        <translation>--weight: %1</translation>
    </message>
    <message>
        <source>a body weight is needed: give --weight, or log one in the diary</source>
        <translation>ein Körpergewicht wird gebraucht: Geben Sie --weight an, oder tragen Sie eines im Tagebuch ein</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary: use Preferences &gt; From My Body... there, or quit it first</source>
        <translation>das Tagebuch ist in Nutrient Diary geöffnet: Nutzen Sie dort Einstellungen &gt; Aus meinem Körper..., oder beenden Sie das Programm zuerst</translation>
    </message>
    <message>
        <source>--sex female|male --age YEARS --height CM [--weight KG] [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]</source>
        <translation>--sex female|male --age JAHRE --height CM [--weight KG] [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]</translation>
    </message>
    <message>
        <source>the 61 daily values for your body, as CSV; --apply stores them</source>
        <translation>die 61 Tageswerte für Ihren Körper als CSV; --apply speichert sie</translation>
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
        <translation>Aufruf: nutrient-diary targets --sex female|male --age JAHRE --height CM [--weight KG]
            [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]
Gibt die 61 Tageswerte für den Körper als CSV aus (Nährstoff, Einheit, Wert, Ziel): die Energie aus dem
geschätzten Energiebedarf der Dietary Reference Intakes (IOM 2002/2005), Eiweiß mindestens das Größere
von seiner RDA und 15 % der Energie, Fett höchstens 35 %, Kohlenhydrate etwa 50 %, Ballaststoffe 14 g je
1.000 kcal, der Rest aus der Vorlage der Lebensphase; ein Wert, den keine Regel setzt, ist der geltende.
Das Gewicht ist --weight, sonst das zuletzt eingetragene, sonst das, für das die Tageswerte gesetzt
wurden. Die Aktivität ist sedentary, sofern nicht angegeben; die Stillzeit ist in ihren ersten sechs
Monaten early. Für Erwachsene ab 19. --apply speichert die Werte, ihre Ziele und die Vorlage der
Lebensphase als eine Änderung (beenden Sie zuerst das Programm, oder nutzen Sie dort Einstellungen &gt;
Aus meinem Körper...).
</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder braucht einen Ordner</translation>
    </message>
    <message>
        <source>no sync folder is set: give one with --folder DIR</source>
        <translation>es ist kein Sync-Ordner eingestellt: geben Sie einen mit --folder DIR an</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>übersprungen: %1</translation>
    </message>
    <message>
        <source>[--folder DIR]</source>
        <translation>[--folder DIR]</translation>
    </message>
    <message>
        <source>publish this diary to the sync folder and take in the other computers&apos; changes</source>
        <translation>dieses Tagebuch im Sync-Ordner veröffentlichen und die Änderungen der anderen Computer übernehmen</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary, which did not answer; sync there with File &gt; Sync Folder... &gt; Sync Now, or quit it to sync from here</source>
        <translation>die Tagebuchdatei ist in Nutrient Diary geöffnet, das nicht antwortet; synchronisieren Sie dort mit Datei &gt; Sync-Ordner... &gt; Jetzt abgleichen, oder beenden Sie es, um von hier zu synchronisieren</translation>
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
        <translation>Aufruf: nutrient-diary sync [--folder DIR]
Führt einen Durchgang durch den Sync-Ordner aus: schreibt die Datei dieses Computers in
DIR/nutrient-diary/, übernimmt die Dateien der anderen Computer (und die Konfliktkopien
eines Sync-Programms davon) und gibt aus, was hinzugekommen ist. Ein Sync-Programm wie
Syncthing trägt den Ordner zwischen den Computern. Ohne --folder wird der Sync-Ordner des
Tagebuchs verwendet; DIR wird zum Sync-Ordner des Tagebuchs, wenn es keinen hat. Während
das Programm läuft, führt es den Durchgang aus, und der Befehl gibt aus, was er
gebracht hat.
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>the export was stopped</source>
        <translation>der Export wurde abgebrochen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>DailyValueAims</name>
    <message>
        <source>at most</source>
        <translation>höchstens</translation>
    </message>
    <message>
        <source>about</source>
        <translation>etwa</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message>
        <source>no daily value</source>
        <translation>kein Tageswert</translation>
    </message>
    <message>
        <source>under the limit</source>
        <translation>unter der Grenze</translation>
    </message>
    <message>
        <source>under target</source>
        <translation>unter dem Ziel</translation>
    </message>
    <message>
        <source>short of the target</source>
        <translation>Ziel nicht erreicht</translation>
    </message>
    <message>
        <source>on target</source>
        <translation>im Ziel</translation>
    </message>
    <message>
        <source>target reached</source>
        <translation>Ziel erreicht</translation>
    </message>
    <message>
        <source>above the limit</source>
        <translation>über der Grenze</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>über dem Ziel</translation>
    </message>
</context>
<context>
    <name>DailyValuePresets</name>
    <message>
        <source>upper limit %1 %2</source>
        <translation>Höchstmenge %1 %2</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Eingebaut</translation>
    </message>
    <message>
        <source>Women 19–30</source>
        <translation>Frauen 19–30</translation>
    </message>
    <message>
        <source>Women 31–50</source>
        <translation>Frauen 31–50</translation>
    </message>
    <message>
        <source>Women 51–70</source>
        <translation>Frauen 51–70</translation>
    </message>
    <message>
        <source>Women over 70</source>
        <translation>Frauen über 70</translation>
    </message>
    <message>
        <source>Men 19–30</source>
        <translation>Männer 19–30</translation>
    </message>
    <message>
        <source>Men 31–50</source>
        <translation>Männer 31–50</translation>
    </message>
    <message>
        <source>Men 51–70</source>
        <translation>Männer 51–70</translation>
    </message>
    <message>
        <source>Men over 70</source>
        <translation>Männer über 70</translation>
    </message>
    <message>
        <source>Pregnancy 19–30</source>
        <translation>Schwangerschaft 19–30</translation>
    </message>
    <message>
        <source>Pregnancy 31–50</source>
        <translation>Schwangerschaft 31–50</translation>
    </message>
    <message>
        <source>Lactation 19–30</source>
        <translation>Stillzeit 19–30</translation>
    </message>
    <message>
        <source>Lactation 31–50</source>
        <translation>Stillzeit 31–50</translation>
    </message>
    <message>
        <source>from supplements and fortified foods only</source>
        <translation>nur aus Nahrungsergänzungsmitteln und angereicherten Lebensmitteln</translation>
    </message>
    <message>
        <source>from supplements only, not food</source>
        <translation>nur aus Nahrungsergänzungsmitteln, nicht aus Lebensmitteln</translation>
    </message>
    <message>
        <source>intake above it to be reduced (chronic disease risk reduction)</source>
        <translation>eine höhere Zufuhr ist zu senken (Verringerung des Risikos chronischer Krankheiten)</translation>
    </message>
    <message>
        <source>no DRI</source>
        <translation>kein DRI-Wert</translation>
    </message>
    <message>
        <source>preformed vitamin A (retinol) only</source>
        <translation>nur vorgeformtes Vitamin A (Retinol)</translation>
    </message>
    <message>
        <source>supplemental alpha-tocopherol only</source>
        <translation>nur Alpha-Tocopherol aus Ergänzungsmitteln</translation>
    </message>
    <message>
        <source>synthetic folic acid only</source>
        <translation>nur synthetische Folsäure</translation>
    </message>
    <message>
        <source>the DRI gives MET + CYS together (19 mg per kg of body weight) with no split</source>
        <translation>die DRI geben MET + CYS zusammen an (19 mg je kg Körpergewicht), ohne Aufteilung</translation>
    </message>
    <message>
        <source>the DRI gives PHE + TYR together (33 mg per kg of body weight) with no split</source>
        <translation>die DRI geben PHE + TYR zusammen an (33 mg je kg Körpergewicht), ohne Aufteilung</translation>
    </message>
</context>
<context>
    <name>DailyValueTableModel</name>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Tageswert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>A target to reach: a day short of it is short</source>
        <translation>Ein Ziel, das zu erreichen ist: ein Tag darunter ist zu wenig</translation>
    </message>
    <message>
        <source>A limit to stay under: a day under it is good, and no food is suggested for it</source>
        <translation>Eine Grenze, unter der zu bleiben ist: ein Tag darunter ist gut, und kein Lebensmittel wird dafür vorgeschlagen</translation>
    </message>
    <message>
        <source>A balance: on target within 10 % either way</source>
        <translation>Ein Gleichgewicht: im Ziel bis 10 % darüber oder darunter</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>DailyValues</name>
    <message>
        <source>The daily values of your diary could not be read, so the defaults are shown.

%1

They are not saved over what is stored.</source>
        <translation>Die Tageswerte Ihres Tagebuchs konnten nicht gelesen werden, daher werden die Vorgaben angezeigt.

%1

Sie werden nicht über das Gespeicherte geschrieben.</translation>
    </message>
    <message>
        <source>The daily values stored in your diary could not be read, so the defaults are shown. What was stored is kept as “%1”.</source>
        <translation>Die in Ihrem Tagebuch gespeicherten Tageswerte konnten nicht gelesen werden, daher werden die Vorgaben angezeigt. Das Gespeicherte wird als „%1“ aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>DateParser</name>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
</context>
<context>
    <name>DayNoteActions</name>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>A note holds at most %L1 characters: the rest of this one was not kept.</source>
        <translation>Eine Notiz fasst höchstens %L1 Zeichen: Der Rest dieser Notiz wurde nicht behalten.</translation>
    </message>
</context>
<context>
    <name>DayNotesBar</name>
    <message>
        <source>Body weight</source>
        <translation>Körpergewicht</translation>
    </message>
    <message>
        <source>Your weight on this day; Return goes back to the log</source>
        <translation>Ihr Gewicht an diesem Tag; Eingabe führt zurück zum Protokoll</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Switch between kilograms and pounds</source>
        <translation>Zwischen Kilogramm und Pfund wechseln</translation>
    </message>
    <message>
        <source>Note of the day</source>
        <translation>Notiz des Tages</translation>
    </message>
    <message>
        <source>A note about this day; Shift+Return starts a new line, Return goes back to the log</source>
        <translation>Eine Notiz zu diesem Tag; Umschalt+Eingabe beginnt eine neue Zeile, Eingabe führt zurück zum Protokoll</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>DayNotesHistory</name>
    <message>
        <source>Notes of the period</source>
        <translation>Notizen des Zeitraums</translation>
    </message>
    <message>
        <source>Double-click a note, or press Return on it, to show its day</source>
        <translation>Doppelklicken Sie auf eine Notiz oder drücken Sie darauf die Eingabetaste, um ihren Tag anzuzeigen</translation>
    </message>
    <message>
        <source>No notes in this period</source>
        <translation>Keine Notizen in diesem Zeitraum</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>your recent foods</source>
        <translation>Ihre kürzlich gegessenen Lebensmittel</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>der Katalog</translation>
    </message>
    <message>
        <source>your everyday foods</source>
        <translation>Ihre alltäglichen Lebensmittel</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>best found</source>
        <translation>bestes gefundenes</translation>
    </message>
    <message>
        <source>no plan keeps every limit</source>
        <translation>kein Plan hält jede Grenze ein</translation>
    </message>
    <message>
        <source>no plan</source>
        <translation>kein Plan</translation>
    </message>
    <message>
        <source>%1 is over its limit already: %2 of at most %3 %4; the plan adds as little of it as it can</source>
        <translation>%1 liegt bereits über seiner Grenze: %2 von höchstens %3 %4; der Plan fügt so wenig davon hinzu, wie er kann</translation>
    </message>
    <message>
        <source>%1: %2 % at most from %3; see Foods Rich In</source>
        <translation>%1: höchstens %2 % aus %3; siehe Lebensmittel reich an</translation>
    </message>
</context>
<context>
    <name>DayRangeEdits</name>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>&amp;bis</translation>
    </message>
</context>
<context>
    <name>DayStore</name>
    <message>
        <source>%1 holds the same food more than once. A day shows each food once, so %2 not shown. The day as stored is kept in your diary as “%3” when the day is next saved.</source>
        <translation>%1 enthält dasselbe Lebensmittel mehrmals. Ein Tag zeigt jedes Lebensmittel einmal, daher gilt: %2. Der Tag, wie er gespeichert ist, wird beim nächsten Speichern des Tages in Ihrem Tagebuch als „%3“ aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>%n later entries are</source>
        <translation>
            <numerusform>%n späterer Eintrag wird nicht angezeigt</numerusform>
            <numerusform>%n spätere Einträge werden nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>A day of your diary could not be read.

%1

It is shown without what is stored, which is kept: what you add is saved after it once the diary can be read.</source>
        <translation>Ein Tag Ihres Tagebuchs konnte nicht gelesen werden.

%1

Er wird ohne das Gespeicherte angezeigt, das aufbewahrt wird: Was Sie hinzufügen, wird danach gespeichert, sobald das Tagebuch gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>One row per entry</source>
        <translation>Eine Zeile je Eintrag</translation>
    </message>
    <message>
        <source>One row of totals per day</source>
        <translation>Eine Zeile mit Summen je Tag</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>%1 is in use by a program, or was not closed: its journal %1-wal is beside it</source>
        <translation>%1 wird von einem Programm benutzt oder wurde nicht geschlossen: sein Journal %1-wal liegt daneben</translation>
    </message>
    <message>
        <source>its pages could not be brought to this diary&apos;s size: %1</source>
        <translation>seine Seiten konnten nicht auf die Größe dieses Tagebuchs gebracht werden: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFileActions</name>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>&amp;Merge Diary…</source>
        <translation>Tagebuch &amp;zusammenführen…</translation>
    </message>
    <message>
        <source>Res&amp;tore From Backup…</source>
        <translation>Aus Sicherung &amp;wiederherstellen…</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not an export of entries that can be read back: %2.</source>
        <translation>%1 ist kein Export von Einträgen, der sich wieder einlesen lässt: %2.</translation>
    </message>
    <message>
        <source>%1 is this diary itself.</source>
        <translation>%1 ist dieses Tagebuch selbst.</translation>
    </message>
    <message>
        <source>%1 cannot be merged: %2.</source>
        <translation>%1 kann nicht zusammengeführt werden: %2.</translation>
    </message>
    <message>
        <source>Left out: %1, %2 (line %3): %4</source>
        <translation>Ausgelassen: %1, %2 (Zeile %3): %4</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>%n Eintrag importiert.</numerusform>
            <numerusform>%n Einträge importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged %1.</source>
        <translation>%1 zusammengeführt.</translation>
    </message>
    <message>
        <source>Import Entries</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <source>Exported entries (*.csv);;All files (*)</source>
        <translation>Exportierte Einträge (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Merge Diary</source>
        <translation>Tagebuch zusammenführen</translation>
    </message>
    <message>
        <source>Diaries (*.sqlite3);;All files (*)</source>
        <translation>Tagebücher (*.sqlite3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved yet, so the diary was not replaced. %1</source>
        <translation>Ihre letzten Änderungen konnten noch nicht gespeichert werden, daher wurde das Tagebuch nicht ersetzt. %1</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Restored the copy %1. The diary as it was is kept as %2.</source>
        <translation>Die Kopie %1 wurde wiederhergestellt. Das Tagebuch, wie es war, wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Writing the diary…</source>
        <translation>Das Tagebuch wird geschrieben…</translation>
    </message>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>The change could not be written, so the diary was left as it was.

%1</source>
        <translation>Die Änderung konnte nicht geschrieben werden, daher blieb das Tagebuch, wie es war.

%1</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DiaryFolder</name>
    <message>
        <source>Your diary is the file %1. It holds everything you entered: the days, your own foods, the daily values and the preferences. Copy it while the program is closed to keep a backup.</source>
        <translation>Ihr Tagebuch ist die Datei %1. Sie enthält alles, was Sie eingegeben haben: die Tage, Ihre eigenen Lebensmittel, die Tageswerte und die Einstellungen. Kopieren Sie sie, während das Programm geschlossen ist, um eine Sicherung zu behalten.</translation>
    </message>
    <message>
        <source>Where Is My Diary</source>
        <translation>Wo ist mein Tagebuch</translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message>
        <source>Nothing to merge: this diary already has every day, entry and food of the other.</source>
        <translation>Nichts zusammenzuführen: Dieses Tagebuch hat bereits jeden Tag, jeden Eintrag und jedes Lebensmittel des anderen.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 that only the other diary has, with %2.</source>
        <translation>%1, die nur das andere Tagebuch hat, mit %2.</translation>
    </message>
    <message>
        <source>%1 more on %2 that both diaries have.</source>
        <translation>%1 mehr an %2, die beide Tagebücher haben.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary are here already.</source>
        <translation>
            <numerusform>%n Eintrag des anderen Tagebuchs ist hier bereits vorhanden.</numerusform>
            <numerusform>%n Einträge des anderen Tagebuchs sind hier bereits vorhanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Own foods of the other diary: %1.</source>
        <translation>Eigene Lebensmittel des anderen Tagebuchs: %1.</translation>
    </message>
    <message>
        <source>“%1” differs from yours and is added as “%2”.</source>
        <translation>„%1“ unterscheidet sich von Ihrem und wird als „%2“ hinzugefügt.</translation>
    </message>
    <message>
        <source>%1: the other&apos;s weight %2</source>
        <translation>%1: das Gewicht des anderen, %2</translation>
    </message>
    <message>
        <source>%1: the other&apos;s note “%2”</source>
        <translation>%1: die Notiz des anderen „%2“</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary left out: the day log does not take their amount.</source>
        <translation>
            <numerusform>%n Eintrag des anderen Tagebuchs ausgelassen: Das Tagesprotokoll nimmt seine Menge nicht an.</numerusform>
            <numerusform>%n Einträge des anderen Tagebuchs ausgelassen: Das Tagesprotokoll nimmt ihre Menge nicht an.</numerusform>
        </translation>
    </message>
    <message>
        <source>Weights or notes of the other diary on %1 that have none here.</source>
        <translation>Gewichte oder Notizen des anderen Tagebuchs an %1, die hier keine haben.</translation>
    </message>
    <message>
        <source>Kept as they are here, where both diaries differ: %1.</source>
        <translation>Wie hier belassen, wo beide Tagebücher sich unterscheiden: %1.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>%1 more of the other&apos;s foods differ from yours and are added as “Name (2)” or the like.</source>
        <translation>%1 weitere Lebensmittel des anderen unterscheiden sich von Ihren und werden als „Name (2)“ oder ähnlich hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>DiaryUndo</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>%1 On</source>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 Off</source>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add Entries from Previous Day</source>
        <translation>Einträge vom Vortag hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Menge von %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Einheit von %1</translation>
    </message>
    <message>
        <source>Daily Value of %1</source>
        <translation>Tageswert von %1</translation>
    </message>
    <message>
        <source>Reset Daily Values</source>
        <translation>Tageswerte zurücksetzen</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>%1 anwenden</translation>
    </message>
    <message>
        <source>Add Plan to Day</source>
        <translation>Plan zum Tag hinzufügen</translation>
    </message>
    <message>
        <source>Aim of %1</source>
        <translation>Ziel von %1</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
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
        <translation>Zeile %1: Eine Zelle in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>line %1: text after the closing quote of a cell</source>
        <translation>Zeile %1: Text nach dem schließenden Anführungszeichen einer Zelle</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>line %1: %2 cells where the header has %3</source>
        <translation>Zeile %1: %2 Zellen, wo die Kopfzeile %3 hat</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>Zeile %1: „%2“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>line %1: the %2 is not a number</source>
        <translation>Zeile %1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>weight in grams</source>
        <translation>das Gewicht in Gramm</translation>
    </message>
    <message>
        <source>line %1: the value of %2 is not a number</source>
        <translation>Zeile %1: der Wert von %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>the day&apos;s stored record cannot be read</source>
        <translation>der gespeicherte Eintrag des Tages kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the day already logs it</source>
        <translation>der Tag enthält es bereits</translation>
    </message>
    <message>
        <source>it cannot be the name of a food</source>
        <translation>es kann nicht der Name eines Lebensmittels sein</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to import: the diary has every entry of the file already.</source>
        <translation>Nichts zu importieren: Das Tagebuch hat bereits jeden Eintrag der Datei.</translation>
    </message>
    <message>
        <source>%1 to add on %2 (%3 new to this diary).</source>
        <translation>%1 hinzuzufügen an %2 (%3 neu in diesem Tagebuch).</translation>
    </message>
    <message>
        <source>Own foods made from the file: %1.</source>
        <translation>Aus der Datei angelegte eigene Lebensmittel: %1.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells</source>
        <translation>Zeile %1: mehr als %2 Zellen</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>die Datei konnte nicht bis zu ihrem Ende gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 left out: the day logs that food already, or it cannot be read or logged.</source>
        <translation>Ausgelassen: %1 – der Tag enthält das Lebensmittel bereits, oder es kann nicht gelesen oder eingetragen werden.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Only the days from</source>
        <translation>&amp;Nur die Tage von</translation>
    </message>
    <message>
        <source>Add the share of each day&apos;s weight whose data &amp;knows each nutrient</source>
        <translation>Den Anteil am Gewicht jedes Tages hinzufügen, dessen Daten jeden Nährstoff &amp;kennen</translation>
    </message>
    <message>
        <source>Add the days only &amp;looked at, without entries</source>
        <translation>Die nur &amp;angesehenen Tage ohne Einträge hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Zeilen:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>CSV in UTF-8, with one column per nutrient, as the command nutrient-diary export writes it. Every day unless you choose some.</source>
        <translation>CSV in UTF-8, mit einer Spalte je Nährstoff, wie sie der Befehl nutrient-diary export schreibt. Alle Tage, sofern Sie keine auswählen.</translation>
    </message>
    <message>
        <source>%1 is the diary itself or one of its own files.</source>
        <translation>%1 ist das Tagebuch selbst oder eine seiner eigenen Dateien.</translation>
    </message>
    <message>
        <source>Exporting the diary…</source>
        <translation>Das Tagebuch wird exportiert…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The diary could not be exported.

%1</source>
        <translation>Das Tagebuch konnte nicht exportiert werden.

%1</translation>
    </message>
    <message>
        <source>Write every number e&amp;xactly as stored (up to nine digits)</source>
        <translation>Jede Zahl &amp;genau wie gespeichert schreiben (bis zu neun Ziffern)</translation>
    </message>
    <message>
        <source>Without it, numbers have at most six significant digits, as single precision means them: 138.9 rather than 138.90001.</source>
        <translation>Ohne diese Option haben Zahlen höchstens sechs geltende Ziffern, wie einfache Genauigkeit sie meint: 138.9 statt 138.90001.</translation>
    </message>
</context>
<context>
    <name>FoodEditor</name>
    <message>
        <source>New Food</source>
        <translation>Neues Lebensmittel</translation>
    </message>
    <message>
        <source>Edit Food</source>
        <translation>Lebensmittel bearbeiten</translation>
    </message>
    <message>
        <source>e.g. Oat bar, own brand</source>
        <translation>z. B. Haferriegel, Eigenmarke</translation>
    </message>
    <message>
        <source>&amp;One serving:</source>
        <translation>&amp;Eine Portion:</translation>
    </message>
    <message>
        <source>Serving amount</source>
        <translation>Portionsmenge</translation>
    </message>
    <message>
        <source>Serving name</source>
        <translation>Portionsname</translation>
    </message>
    <message>
        <source>bar, slice, cup</source>
        <translation>Riegel, Scheibe, Tasse</translation>
    </message>
    <message>
        <source>Serving weight in grams</source>
        <translation>Portionsgewicht in Gramm</translation>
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
        <translation>Mengen in:</translation>
    </message>
    <message>
        <source>&amp;More nutrients</source>
        <translation>&amp;Weitere Nährstoffe</translation>
    </message>
    <message>
        <source>Household measures:</source>
        <translation>Haushaltsmaße:</translation>
    </message>
    <message>
        <source>Household measures</source>
        <translation>Haushaltsmaße</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Maß</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>&amp;Add Measure</source>
        <translation>Maß &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Measure</source>
        <translation>Maß &amp;entfernen</translation>
    </message>
    <message>
        <source>The serving&apos;s amount</source>
        <translation>Die Menge der Portion</translation>
    </message>
    <message>
        <source>Give the weight of one serving in grams, as the label states it.</source>
        <translation>Geben Sie das Gewicht einer Portion in Gramm an, wie es auf dem Etikett steht.</translation>
    </message>
    <message>
        <source>The serving&apos;s weight</source>
        <translation>Das Gewicht der Portion</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>Portion</translation>
    </message>
    <message>
        <source>A measure&apos;s amount</source>
        <translation>Die Menge eines Maßes</translation>
    </message>
    <message>
        <source>The weight of “%1”</source>
        <translation>Das Gewicht von „%1“</translation>
    </message>
</context>
<context>
    <name>FoodListController</name>
    <message>
        <source>%1 (your food, logged recently)</source>
        <translation>%1 (Ihr Lebensmittel, kürzlich eingetragen)</translation>
    </message>
    <message>
        <source>%1 (your food)</source>
        <translation>%1 (Ihr Lebensmittel)</translation>
    </message>
    <message>
        <source>%1 (logged recently)</source>
        <translation>%1 (kürzlich eingetragen)</translation>
    </message>
    <message>
        <source>, yours</source>
        <translation>, Ihres</translation>
    </message>
    <message>
        <source>, recent</source>
        <translation>, kürzlich</translation>
    </message>
</context>
<context>
    <name>FoodListDelegate</name>
    <message>
        <source>recent</source>
        <translation>kürzlich</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>Ihres</translation>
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
        <translation>Lebensmittel reich an %1…</translation>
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
        <translation>%1 (Ihres)</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>In 100 g</source>
        <translation>In 100 g</translation>
    </message>
    <message>
        <source>In 100 kcal</source>
        <translation>In 100 kcal</translation>
    </message>
    <message>
        <source>In the measure</source>
        <translation>Im Maß</translation>
    </message>
    <message>
        <source>First measure</source>
        <translation>Erstes Maß</translation>
    </message>
    <message>
        <source>Fills the gap</source>
        <translation>Schließt die Lücke</translation>
    </message>
    <message>
        <source>Costs kcal</source>
        <translation>Kostet kcal</translation>
    </message>
</context>
<context>
    <name>FoodsRichInWindow</name>
    <message>
        <source>Leave out baby foods and brands</source>
        <translation>Babynahrung und Marken auslassen</translation>
    </message>
    <message>
        <source>Add to Day</source>
        <translation>Zum Tag hinzufügen</translation>
    </message>
    <message>
        <source>Foods Rich In</source>
        <translation>Lebensmittel reich an</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>je 100 g</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <translation>je 100 kcal</translation>
    </message>
    <message>
        <source>per first household measure</source>
        <translation>je erstem Haushaltsmaß</translation>
    </message>
    <message>
        <source>Filter by words: raw, fish</source>
        <translation>Nach Wörtern filtern: roh, Fisch</translation>
    </message>
    <message>
        <source>In the measure</source>
        <translation>Im Maß</translation>
    </message>
    <message>
        <source>Nutrient:</source>
        <translation>Nährstoff:</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>den Tag</translation>
    </message>
    <message>
        <source>%1 has no daily value; foods ranked by it.</source>
        <translation>%1 hat keinen Tageswert; Lebensmittel danach geordnet.</translation>
    </message>
    <message>
        <source>%1 still missing on %2: %3 %4 of %5 %4. Each food with the grams that supply it, fewest kcal first.</source>
        <translation>%1 fehlt noch am %2: %3 %4 von %5 %4. Jedes Lebensmittel mit den Gramm, die es liefern, die wenigsten kcal zuerst.</translation>
    </message>
    <message>
        <source>%1 on %2 has reached its daily value of %3 %4.</source>
        <translation>%1 hat am %2 seinen Tageswert von %3 %4 erreicht.</translation>
    </message>
    <message>
        <source>Filter by words</source>
        <translation>Nach Wörtern filtern</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Amounts compared</source>
        <translation>Verglichene Mengen</translation>
    </message>
    <message>
        <source>Foods ranked by the nutrient</source>
        <translation>Lebensmittel nach dem Nährstoff geordnet</translation>
    </message>
    <message>
        <source>%1 is a limit (at most %2 %3 a day): the foods with the least of it per 100 kcal first.</source>
        <translation>%1 ist eine Grenze (höchstens %2 %3 am Tag): die Lebensmittel mit dem wenigsten davon je 100 kcal zuerst.</translation>
    </message>
    <message>
        <source>%1 is a limit: the foods with the least of it per 100 kcal first.</source>
        <translation>%1 ist eine Grenze: die Lebensmittel mit dem wenigsten davon je 100 kcal zuerst.</translation>
    </message>
    <message>
        <source>%1 is a balance (about %2 %3 a day): foods ranked by it, none proposed to make up the day.</source>
        <translation>%1 ist ein Gleichgewicht (etwa %2 %3 am Tag): Lebensmittel danach geordnet, keines wird vorgeschlagen, um den Tag aufzufüllen.</translation>
    </message>
</context>
<context>
    <name>GoToDateDialog</name>
    <message>
        <source>Go to Date</source>
        <translation>Gehe zu Datum</translation>
    </message>
    <message>
        <source>Day to show</source>
        <translation>Anzuzeigender Tag</translation>
    </message>
    <message>
        <source>10 Nov, 10/11, yesterday, -3</source>
        <translation>10 Nov, 10.11., gestern, -3</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>The day it will show</source>
        <translation>Der Tag, der angezeigt wird</translation>
    </message>
    <message>
        <source>Shows:</source>
        <translation>Zeigt:</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (heute)</translation>
    </message>
    <message>
        <source>%1 (yesterday)</source>
        <translation>%1 (gestern)</translation>
    </message>
    <message>
        <source>%1 (tomorrow)</source>
        <translation>%1 (morgen)</translation>
    </message>
    <message>
        <source>%1 (%2 days ago)</source>
        <translation>%1 (vor %2 Tagen)</translation>
    </message>
    <message>
        <source>%1 (in %2 days)</source>
        <translation>%1 (in %2 Tagen)</translation>
    </message>
    <message>
        <source>%1 is outside the diary&apos;s days (%2 to %3)</source>
        <translation>%1 liegt außerhalb der Tage des Tagebuchs (%2 bis %3)</translation>
    </message>
    <message>
        <source>Type a day, such as 10 Nov, 10/11, yesterday or -3</source>
        <translation>Geben Sie einen Tag ein, etwa 10 Nov, 10.11., gestern oder -3</translation>
    </message>
    <message>
        <source>Not a day yet</source>
        <translation>Noch kein Tag</translation>
    </message>
    <message>
        <source>There is no such day: that month is shorter</source>
        <translation>Diesen Tag gibt es nicht: Der Monat ist kürzer</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 (average %2)</source>
        <translation>%1 (Durchschnitt %2)</translation>
    </message>
    <message>
        <source>%1, average</source>
        <translation>%1, Durchschnitt</translation>
    </message>
    <message>
        <source>Daily value (dotted)</source>
        <translation>Tageswert (gepunktet)</translation>
    </message>
    <message>
        <source>%1, daily value %2</source>
        <translation>%1, Tageswert %2</translation>
    </message>
    <message>
        <source>%1: nothing logged</source>
        <translation>%1: nichts eingetragen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>HistoryTableModel</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 has no daily value</source>
        <translation>%1 hat keinen Tageswert</translation>
    </message>
    <message>
        <source>%1: on average under half of the daily value of %2 %3</source>
        <translation>%1: im Durchschnitt unter der Hälfte des Tageswerts von %2 %3</translation>
    </message>
    <message>
        <source>Daily value: %1 %2</source>
        <translation>Tageswert: %1 %2</translation>
    </message>
    <message>
        <source>the period&apos;s weight</source>
        <translation>das Gewicht des Zeitraums</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% des Tageswerts</translation>
    </message>
    <message>
        <source>Days at or above</source>
        <translation>Tage am oder über dem Wert</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <translation>nichts eingetragen</translation>
    </message>
    <message>
        <source>no daily value</source>
        <translation>kein Tageswert</translation>
    </message>
    <message>
        <source>%1: on average above the limit of %2 %3</source>
        <translation>%1: im Mittel über der Grenze von %2 %3</translation>
    </message>
    <message>
        <source>%1: on average under the limit of %2 %3, as it should be</source>
        <translation>%1: im Mittel unter der Grenze von %2 %3, wie es sein soll</translation>
    </message>
    <message>
        <source>%1: on average %2 (about %3 %4, within 10 %)</source>
        <translation>%1: im Mittel %2 (etwa %3 %4, auf 10 % genau)</translation>
    </message>
    <message>
        <source>Limit: at most %1 %2</source>
        <translation>Grenze: höchstens %1 %2</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>Chosen days</source>
        <translation>Gewählte Tage</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Bis:</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% des Tageswerts</translation>
    </message>
    <message>
        <source>Amount in its unit</source>
        <translation>Menge in ihrer Einheit</translation>
    </message>
    <message>
        <source>Sa&amp;ve Chart…</source>
        <translation>Diagramm &amp;speichern…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG image</source>
        <translation>Das Diagramm als PNG-Bild speichern</translation>
    </message>
    <message>
        <source>Chart of the chosen nutrients</source>
        <translation>Diagramm der gewählten Nährstoffe</translation>
    </message>
    <message>
        <source>Double-click a day, or pick it with the arrow keys and press Return, to show it in the diary</source>
        <translation>Doppelklicken Sie auf einen Tag, oder wählen Sie ihn mit den Pfeiltasten und drücken Sie die Eingabetaste, um ihn im Tagebuch anzuzeigen</translation>
    </message>
    <message>
        <source>Top sources of the current nutrient</source>
        <translation>Wichtigste Quellen des aktuellen Nährstoffs</translation>
    </message>
    <message>
        <source>The foods that gave most of the current nutrient over the period</source>
        <translation>Die Lebensmittel, die über den Zeitraum am meisten vom aktuellen Nährstoff lieferten</translation>
    </message>
    <message>
        <source>Nutrients over the period</source>
        <translation>Nährstoffe über den Zeitraum</translation>
    </message>
    <message>
        <source>Select the nutrients to chart</source>
        <translation>Die Nährstoffe für das Diagramm auswählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>Ver&amp;lauf…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation>Beri&amp;cht…</translation>
    </message>
    <message>
        <source>The history window could not be loaded.%1</source>
        <translation>Das Verlaufsfenster konnte nicht geladen werden.%1</translation>
    </message>
    <message>
        <source>Reading %1 days…</source>
        <translation>%1 Tage werden gelesen…</translation>
    </message>
    <message>
        <source>Cancelled: nothing is shown for this period.</source>
        <translation>Abgebrochen: Für diesen Zeitraum wird nichts angezeigt.</translation>
    </message>
    <message>
        <source>The diary could not be read: %1</source>
        <translation>Das Tagebuch konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 to %2: %3 of %4 days logged.</source>
        <translation>%1 bis %2: %3 von %4 Tagen eingetragen.</translation>
    </message>
    <message>
        <source>The averages are over the logged days; the %1 without entries are left out, not counted as zero.</source>
        <translation>Die Durchschnitte gelten für die eingetragenen Tage; die %1 ohne Einträge werden ausgelassen, nicht als null gezählt.</translation>
    </message>
    <message>
        <source>the day&apos;s weight</source>
        <translation>das Gewicht des Tages</translation>
    </message>
    <message>
        <source>the period&apos;s weight</source>
        <translation>das Gewicht des Zeitraums</translation>
    </message>
    <message>
        <source>Select nutrients in the table to chart them</source>
        <translation>Nährstoffe in der Tabelle auswählen, um sie im Diagramm zu zeigen</translation>
    </message>
    <message>
        <source>%1: no daily value, shown only as an amount</source>
        <translation>%1: kein Tageswert, nur als Menge gezeigt</translation>
    </message>
    <message>
        <source>No day of this period logs anything</source>
        <translation>An keinem Tag dieses Zeitraums ist etwas eingetragen</translation>
    </message>
    <message>
        <source>the chart could not be made into a PNG image</source>
        <translation>das Diagramm konnte nicht in ein PNG-Bild umgewandelt werden</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>The table Nutrients over the period, next with Tab, gives its figures</source>
        <translation>Die Tabelle Nährstoffe über den Zeitraum, mit Tab als Nächstes, gibt seine Zahlen an</translation>
    </message>
    <message>
        <source>Exported the diary to %1.</source>
        <translation>Das Tagebuch wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Saved the report as %1.</source>
        <translation>Der Bericht wurde als %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcutsWindow</name>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Add Food…: type to search the catalogue, Up/Down to pick (the food&apos;s values show beside the list), Return to add, Escape to cancel; an empty search starts with the foods of the last 30 days; the new entry&apos;s amount is then current, ready to type</source>
        <translation>Lebensmittel hinzufügen…: tippen, um den Katalog zu durchsuchen, Auf/Ab zum Auswählen (die Werte des Lebensmittels stehen neben der Liste), Eingabe zum Hinzufügen, Escape zum Abbrechen; eine leere Suche beginnt mit den Lebensmitteln der letzten 30 Tage; danach ist die Menge des neuen Eintrags aktiv und bereit zur Eingabe</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N, Ctrl+Shift+R</source>
        <translation>Strg+Umschalt+N, Strg+Umschalt+R</translation>
    </message>
    <message>
        <source>New Food…, New Recipe…</source>
        <translation>Neues Lebensmittel…, Neues Rezept…</translation>
    </message>
    <message>
        <source>Return, F2, or a digit, . or -</source>
        <translation>Eingabe, F2 oder eine Ziffer, . oder -</translation>
    </message>
    <message>
        <source>on an amount: change it (a typed digit starts the new amount); Return keeps it, Escape leaves it</source>
        <translation>auf einer Menge: sie ändern (eine getippte Ziffer beginnt die neue Menge); Eingabe übernimmt sie, Escape verlässt sie</translation>
    </message>
    <message>
        <source>Space, F4 or Alt+Down</source>
        <translation>Leertaste, F4 oder Alt+Ab</translation>
    </message>
    <message>
        <source>on a unit: open its menu, which shows each unit&apos;s weight</source>
        <translation>auf einer Einheit: ihr Menü öffnen, das das Gewicht jeder Einheit zeigt</translation>
    </message>
    <message>
        <source>Space, Ctrl+Space</source>
        <translation>Leertaste, Strg+Leertaste</translation>
    </message>
    <message>
        <source>elsewhere in the log: select the row, add it to or take it from the selection (never an edit)</source>
        <translation>sonst im Protokoll: die Zeile auswählen, sie zur Auswahl hinzufügen oder aus ihr nehmen (nie eine Bearbeitung)</translation>
    </message>
    <message>
        <source>Shift+Up/Down, Ctrl+A</source>
        <translation>Umschalt+Auf/Ab, Strg+A</translation>
    </message>
    <message>
        <source>select several entries, all of them</source>
        <translation>mehrere Einträge auswählen, alle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>remove the selected entries (while the day&apos;s log has the focus)</source>
        <translation>die ausgewählten Einträge entfernen (während das Protokoll des Tages den Fokus hat)</translation>
    </message>
    <message>
        <source>Ctrl+X, Ctrl+C, Ctrl+V</source>
        <translation>Strg+X, Strg+C, Strg+V</translation>
    </message>
    <message>
        <source>cut, copy and paste entries, also between days; cut and copy also put them on the clipboard as text (name, amount, unit, grams, kcal, tab-separated) for a spreadsheet or a message</source>
        <translation>Einträge ausschneiden, kopieren und einfügen, auch zwischen Tagen; Ausschneiden und Kopieren legen sie auch als Text in die Zwischenablage (Name, Menge, Einheit, Gramm, kcal, durch Tabulatoren getrennt) für eine Tabellenkalkulation oder eine Nachricht</translation>
    </message>
    <message>
        <source>Ctrl+C on the summary, or its Copy (right-click)</source>
        <translation>Strg+C auf der Übersicht oder deren Kopieren (Rechtsklick)</translation>
    </message>
    <message>
        <source>the figures it shows, as text: amount, unit, daily value and percentage of each nutrient</source>
        <translation>die gezeigten Zahlen als Text: Menge, Einheit, Tageswert und Prozentsatz jedes Nährstoffs</translation>
    </message>
    <message>
        <source>Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Strg+Z; Strg+Umschalt+Z oder Strg+Y</translation>
    </message>
    <message>
        <source>undo and redo any change of the diary, of any day, back to the start of the run</source>
        <translation>jede Änderung des Tagebuchs, an jedem Tag, rückgängig machen und wiederherstellen, bis zum Start des Programms zurück</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>show today</source>
        <translation>heute anzeigen</translation>
    </message>
    <message>
        <source>Alt+Left, Alt+Right</source>
        <translation>Alt+Links, Alt+Rechts</translation>
    </message>
    <message>
        <source>previous and next day (an amount being typed is kept)</source>
        <translation>vorheriger und nächster Tag (eine gerade getippte Menge bleibt erhalten)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>Go to Date…: type the day as you write it (2026-11-10, 10.11.2026, 10/11, 10 Nov, Nov 10, yesterday, -3 for three days back, +2), the day it will show is written beside it; Return shows it</source>
        <translation>Gehe zu Datum…: den Tag so eingeben, wie Sie ihn schreiben (2026-11-10, 10.11.2026, 10.11., 10 Nov, gestern, -3 für drei Tage zurück, +2), der Tag, der angezeigt wird, steht daneben; Eingabe zeigt ihn</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>move between the date, the weight, the note, the day buttons, the log, the summary, Add Food and Remove; Tab leaves every table</source>
        <translation>zwischen Datum, Gewicht, Notiz, den Tagesknöpfen, dem Protokoll, der Übersicht, Lebensmittel hinzufügen und Entfernen wechseln; Tab verlässt jede Tabelle</translation>
    </message>
    <message>
        <source>Alt and the underlined letter</source>
        <translation>Alt und der unterstrichene Buchstabe</translation>
    </message>
    <message>
        <source>press that button or open that menu, in every window</source>
        <translation>diesen Knopf drücken oder dieses Menü öffnen, in jedem Fenster</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>refresh the nutrient totals</source>
        <translation>die Nährstoffsummen aktualisieren</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Strg+,</translation>
    </message>
    <message>
        <source>Preferences…: daily values, percentages or amounts, the day shown at start</source>
        <translation>Einstellungen…: Tageswerte, Prozente oder Mengen, der beim Start gezeigte Tag</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>History…: nutrients over the last 7, 30, 90 or 365 days or chosen days</source>
        <translation>Verlauf…: Nährstoffe über die letzten 7, 30, 90 oder 365 Tage oder gewählte Tage</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Strg+R</translation>
    </message>
    <message>
        <source>Foods Rich In…: foods ranked by the summary&apos;s current nutrient, with what the day still lacks</source>
        <translation>Lebensmittel reich an…: Lebensmittel nach dem aktuellen Nährstoff der Übersicht geordnet, mit dem, was dem Tag noch fehlt</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>quit (Ctrl+Q, Ctrl+H and Ctrl+, work from the history and shortcuts windows too)</source>
        <translation>beenden (Strg+Q, Strg+H und Strg+, wirken auch im Verlaufs- und im Tastenkürzelfenster)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Help ▸ Keyboard Shortcuts: this table, in the program</source>
        <translation>Hilfe ▸ Tastenkürzel: diese Tabelle, im Programm</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Bewirkt</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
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
        <translation>Drücken Sie Strg+N oder klicken Sie auf Lebensmittel hinzufügen, um einzutragen, was Sie gegessen haben</translation>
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
        <translation>Vorheriger Tag (Alt+Links)</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>Der angezeigte Tag</translation>
    </message>
    <message>
        <source>Shown day</source>
        <translation>Angezeigter Tag</translation>
    </message>
    <message>
        <source>d MMMM yyyy, ddd</source>
        <translation>d. MMMM yyyy, ddd</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Nächster Tag (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>He&amp;ute</translation>
    </message>
    <message>
        <source>Show today (Ctrl+T)</source>
        <translation>Heute anzeigen (Strg+T)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Which day is shown</source>
        <translation>Welcher Tag angezeigt wird</translation>
    </message>
    <message>
        <source>&amp;Add Food…</source>
        <translation>&amp;Lebensmittel hinzufügen…</translation>
    </message>
    <message>
        <source>Add foods from the catalogue (Ctrl+N)</source>
        <translation>Lebensmittel aus dem Katalog hinzufügen (Strg+N)</translation>
    </message>
    <message>
        <source>Add Food</source>
        <translation>Lebensmittel hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected entries (Delete)</source>
        <translation>Die ausgewählten Einträge entfernen (Entf)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Day log</source>
        <translation>Tagesprotokoll</translation>
    </message>
    <message>
        <source>The foods of the shown day. Type a number, or press Return or F2, to change an amount; Space selects a row and opens a unit&apos;s menu.</source>
        <translation>Die Lebensmittel des angezeigten Tages. Tippen Sie eine Zahl, oder drücken Sie Eingabe oder F2, um eine Menge zu ändern; die Leertaste wählt eine Zeile aus und öffnet das Menü einer Einheit.</translation>
    </message>
    <message>
        <source>What the summary totals</source>
        <translation>Was die Übersicht zusammenzählt</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Nutrient summary</source>
        <translation>Nährstoffübersicht</translation>
    </message>
    <message>
        <source>Each nutrient of the day, or of the selected entries, against its daily value.</source>
        <translation>Jeder Nährstoff des Tages oder der ausgewählten Einträge im Vergleich zu seinem Tageswert.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Tag</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New F&amp;ood…</source>
        <translation>&amp;Neues Lebensmittel…</translation>
    </message>
    <message>
        <source>Enter a food of your own from its label</source>
        <translation>Ein eigenes Lebensmittel nach seinem Etikett eingeben</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New Re&amp;cipe…</source>
        <translation>Neues &amp;Rezept…</translation>
    </message>
    <message>
        <source>Make a food of your own from its ingredients</source>
        <translation>Ein eigenes Lebensmittel aus seinen Zutaten machen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>E&amp;dit Food…</source>
        <translation>Lebensmi&amp;ttel bearbeiten…</translation>
    </message>
    <message>
        <source>Change the food of yours that the log has selected</source>
        <translation>Das eigene Lebensmittel ändern, das im Protokoll ausgewählt ist</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>Ein&amp;stellungen…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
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
        <translation>&amp;Vorheriger Tag</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Add &amp;Entries from Previous Day</source>
        <translation>Einträge vom Vortag &amp;übernehmen</translation>
    </message>
    <message>
        <source>Foods &amp;Rich In…</source>
        <translation>Lebensmittel &amp;reich an…</translation>
    </message>
    <message>
        <source>Foods ranked by the nutrient of the summary&apos;s current row, with what the day still lacks of it</source>
        <translation>Lebensmittel nach dem Nährstoff der aktuellen Zeile der Übersicht geordnet, mit dem, was dem Tag davon noch fehlt</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Go to Date…</source>
        <translation>&amp;Gehe zu Datum…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Re&amp;fresh Nutrients</source>
        <translation>Nährstoffe a&amp;ktualisieren</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Where Is My Diary</source>
        <translation>&amp;Wo ist mein Tagebuch</translation>
    </message>
    <message>
        <source>Open the folder that holds your diary</source>
        <translation>Den Ordner öffnen, der Ihr Tagebuch enthält</translation>
    </message>
    <message>
        <source>&amp;About Nutrient Diary</source>
        <translation>Ü&amp;ber Nutrient Diary</translation>
    </message>
    <message>
        <source>%1 is already in this day: change its amount instead</source>
        <translation>%1 ist bereits an diesem Tag: Ändern Sie stattdessen seine Menge</translation>
    </message>
    <message>
        <source>Not saved: %1. %2</source>
        <translation>Nicht gespeichert: %1. %2</translation>
    </message>
    <message>
        <source>Some of your diary is not saved.</source>
        <translation>Ein Teil Ihres Tagebuchs ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>Not saved: %1.

%2

Make room on the disk or mend the problem, then try again. If you quit anyway, what is not saved is written to a file beside the diary when that can be done.</source>
        <translation>Nicht gespeichert: %1.

%2

Schaffen Sie Platz auf dem Datenträger oder beheben Sie das Problem, und versuchen Sie es dann erneut. Wenn Sie trotzdem beenden, wird das nicht Gespeicherte in eine Datei neben dem Tagebuch geschrieben, sofern das möglich ist.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Trotzdem beenden</translation>
    </message>
    <message>
        <source>Some of your diary could not be saved.</source>
        <translation>Ein Teil Ihres Tagebuchs konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No copy of it could be written either: it was printed on the program&apos;s standard error.</source>
        <translation>Auch eine Kopie davon konnte nicht geschrieben werden: Sie wurde in die Standardfehlerausgabe des Programms geschrieben.</translation>
    </message>
    <message>
        <source>What was not saved is kept in
%1</source>
        <translation>Was nicht gespeichert wurde, liegt in
%1</translation>
    </message>
    <message>
        <source>Not saved: %1.

%2

%3</source>
        <translation>Nicht gespeichert: %1.

%2

%3</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>%1, not today</source>
        <translation>%1, nicht heute</translation>
    </message>
    <message>
        <source>Selected: %1 of %2</source>
        <translation>Ausgewählt: %1 von %2</translation>
    </message>
    <message>
        <source>Your diary: %1</source>
        <translation>Ihr Tagebuch: %1</translation>
    </message>
    <message>
        <source>%1: now %2 × %3 = %4. Ctrl+Z undoes it.</source>
        <translation>%1: jetzt %2 × %3 = %4. Strg+Z macht es rückgängig.</translation>
    </message>
    <message>
        <source>The previous day has no entries.</source>
        <translation>Der Vortag hat keine Einträge.</translation>
    </message>
    <message>
        <source>Nothing added: the previous day&apos;s %1 are here already.</source>
        <translation>Nichts hinzugefügt: Alle Einträge des Vortags (%1) sind bereits hier.</translation>
    </message>
    <message>
        <source>%1 added from the previous day.</source>
        <translation>Vom Vortag hinzugefügt: %1.</translation>
    </message>
    <message>
        <source>%1 added from the previous day; %2 already here.</source>
        <translation>Vom Vortag hinzugefügt: %1; %2 bereits hier.</translation>
    </message>
    <message>
        <source>About Nutrient Diary</source>
        <translation>Über Nutrient Diary</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nutrient Diary&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A food diary of %2 nutrients against your daily values.&lt;/p&gt;&lt;p&gt;Food data: USDA National Nutrient Database for Standard Reference, Release 24 (public domain).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Nutrient Diary&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Ein Ernährungstagebuch von %2 Nährstoffen im Vergleich zu Ihren Tageswerten.&lt;/p&gt;&lt;p&gt;Lebensmitteldaten: USDA National Nutrient Database for Standard Reference, Release 24 (gemeinfrei).&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other foods are already in this day: change their amounts instead</source>
        <translation>
            <numerusform>%1 und %n weiteres Lebensmittel sind bereits an diesem Tag: Ändern Sie stattdessen ihre Mengen</numerusform>
            <numerusform>%1 und %n weitere Lebensmittel sind bereits an diesem Tag: Ändern Sie stattdessen ihre Mengen</numerusform>
        </translation>
    </message>
    <message>
        <source>P&amp;lan the Rest of the Day…</source>
        <translation>Rest des Tages &amp;planen…</translation>
    </message>
    <message>
        <source>The foods and amounts that close every gap of the day at once, without passing a limit</source>
        <translation>Die Lebensmittel und Mengen, die jede Lücke des Tages auf einmal schließen, ohne eine Grenze zu überschreiten</translation>
    </message>
</context>
<context>
    <name>NutrientCoverage</name>
    <message numerus="yes">
        <source>%1: no value for %2 of %n foods, %3 % of %4</source>
        <translation>
            <numerusform>%1: kein Wert für %2 von %n Lebensmittel, %3 % von %4</numerusform>
            <numerusform>%1: kein Wert für %2 von %n Lebensmitteln, %3 % von %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NutrientTable</name>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Kohlenhydrate</translation>
    </message>
    <message>
        <source>Sugars</source>
        <translation>Zucker</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Ballaststoffe</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Eiweiß</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Koffein</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Asche</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Eisen</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Mangan</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Phosphor</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Kalium</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selen</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Natrium</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zink</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitamin A</translation>
    </message>
    <message>
        <source>Retinol</source>
        <translation>Retinol</translation>
    </message>
    <message>
        <source>Alpha-carotene</source>
        <translation>Alpha-Carotin</translation>
    </message>
    <message>
        <source>Beta-carotene</source>
        <translation>Beta-Carotin</translation>
    </message>
    <message>
        <source>Folate</source>
        <translation>Folat</translation>
    </message>
    <message>
        <source>B1 (Thiamine)</source>
        <translation>B1 (Thiamin)</translation>
    </message>
    <message>
        <source>B2 (Riboflavin)</source>
        <translation>B2 (Riboflavin)</translation>
    </message>
    <message>
        <source>B3 (Niacin)</source>
        <translation>B3 (Niacin)</translation>
    </message>
    <message>
        <source>B5 (Pantothenic Acid)</source>
        <translation>B5 (Pantothensäure)</translation>
    </message>
    <message>
        <source>B6 (Pyridoxine)</source>
        <translation>B6 (Pyridoxin)</translation>
    </message>
    <message>
        <source>B12 (Cyanocobalamin)</source>
        <translation>B12 (Cyanocobalamin)</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitamin C</translation>
    </message>
    <message>
        <source>Vitamin D</source>
        <translation>Vitamin D</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Vitamin E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Vitamin K</translation>
    </message>
    <message>
        <source>Choline</source>
        <translation>Cholin</translation>
    </message>
    <message>
        <source>Saturated</source>
        <translation>Gesättigte</translation>
    </message>
    <message>
        <source>Monounsaturated</source>
        <translation>Einfach ungesättigte</translation>
    </message>
    <message>
        <source>Polyunsaturated</source>
        <translation>Mehrfach ungesättigte</translation>
    </message>
    <message>
        <source>Omega-3</source>
        <translation>Omega-3</translation>
    </message>
    <message>
        <source>Omega-6</source>
        <translation>Omega-6</translation>
    </message>
    <message>
        <source>Cholesterol</source>
        <translation>Cholesterin</translation>
    </message>
    <message>
        <source>Phytosterol</source>
        <translation>Phytosterine</translation>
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
        <translation>Alanin</translation>
    </message>
    <message>
        <source>Arginine</source>
        <translation>Arginin</translation>
    </message>
    <message>
        <source>Aspartic acid</source>
        <translation>Asparaginsäure</translation>
    </message>
    <message>
        <source>Cystine</source>
        <translation>Cystin</translation>
    </message>
    <message>
        <source>Glutamic acid</source>
        <translation>Glutaminsäure</translation>
    </message>
    <message>
        <source>Glycine</source>
        <translation>Glycin</translation>
    </message>
    <message>
        <source>Histidine</source>
        <translation>Histidin</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucin</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucin</translation>
    </message>
    <message>
        <source>Lysine</source>
        <translation>Lysin</translation>
    </message>
    <message>
        <source>Methionine</source>
        <translation>Methionin</translation>
    </message>
    <message>
        <source>Phenylalanine</source>
        <translation>Phenylalanin</translation>
    </message>
    <message>
        <source>Proline</source>
        <translation>Prolin</translation>
    </message>
    <message>
        <source>Serine</source>
        <translation>Serin</translation>
    </message>
    <message>
        <source>Threonine</source>
        <translation>Threonin</translation>
    </message>
    <message>
        <source>Tryptophan</source>
        <translation>Tryptophan</translation>
    </message>
    <message>
        <source>Tyrosine</source>
        <translation>Tyrosin</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valin</translation>
    </message>
</context>
<context>
    <name>NutrientTableModel</name>
    <message>
        <source>the selection&apos;s weight</source>
        <translation>das Gewicht der Auswahl</translation>
    </message>
    <message>
        <source>the day&apos;s weight</source>
        <translation>das Gewicht des Tages</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; above the upper limit of %1 %2</source>
        <translation>; über der Höchstmenge von %1 %2</translation>
    </message>
    <message>
        <source>%1: %2, no daily value set</source>
        <translation>%1: %2, kein Tageswert gesetzt</translation>
    </message>
    <message>
        <source>%1: %2 of the daily value (%3 of %4 %5), %6: %7</source>
        <translation>%1: %2 des Tageswerts (%3 von %4 %5), %6: %7</translation>
    </message>
</context>
<context>
    <name>OwnFoodActions</name>
    <message>
        <source>Edit Food</source>
        <translation>Lebensmittel bearbeiten</translation>
    </message>
    <message>
        <source>New Food</source>
        <translation>Neues Lebensmittel</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Rezept bearbeiten</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Rezept löschen</translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation>Lebensmittel löschen</translation>
    </message>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>Select a food of your own in the day&apos;s log, or highlight one in Add Food, to edit it.</source>
        <translation>Wählen Sie im Protokoll des Tages ein eigenes Lebensmittel aus, oder heben Sie eines in Lebensmittel hinzufügen hervor, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message numerus="yes">
        <source>It is used on %n days, which keep their values; it leaves the search.</source>
        <translation>
            <numerusform>Es wird an %n Tag verwendet, der seine Werte behält; es verschwindet aus der Suche.</numerusform>
            <numerusform>Es wird an %n Tagen verwendet, die ihre Werte behalten; es verschwindet aus der Suche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved “%1” among your foods.</source>
        <translation>„%1“ wurde unter Ihren Lebensmitteln gespeichert.</translation>
    </message>
    <message>
        <source>Saved the changes to “%1”.</source>
        <translation>Die Änderungen an „%1“ wurden gespeichert.</translation>
    </message>
    <message>
        <source>“%1” is saved among your foods. Log it on the day shown?</source>
        <translation>„%1“ ist unter Ihren Lebensmitteln gespeichert. Am angezeigten Tag eintragen?</translation>
    </message>
    <message>
        <source>&amp;Log It</source>
        <translation>&amp;Eintragen</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>OwnFoodEditor</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Save this food before closing?</source>
        <translation>Dieses Lebensmittel vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>Die Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>What you typed is lost unless you save it.</source>
        <translation>Was Sie eingegeben haben, geht verloren, wenn Sie es nicht speichern.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is used on %n days</source>
        <translation>
            <numerusform>„%1“ wird an %n Tag verwendet</numerusform>
            <numerusform>„%1“ wird an %n Tagen verwendet</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, so it keeps its name. Save these values as a new food named “%2”?</source>
        <translation>%1, daher behält es seinen Namen. Diese Werte als neues Lebensmittel namens „%2“ speichern?</translation>
    </message>
    <message>
        <source>“%1” is in a recipe</source>
        <translation>„%1“ ist in einem Rezept</translation>
    </message>
    <message>
        <source>%1: they will show the new values.</source>
        <translation>%1: Sie zeigen dann die neuen Werte.</translation>
    </message>
    <message>
        <source>“%1” is in the recipe %2, which keeps the values it was saved with.</source>
        <translation>„%1“ ist im Rezept %2, das die Werte behält, mit denen es gespeichert wurde.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save as &amp;New Food</source>
        <translation>Als &amp;neues Lebensmittel speichern</translation>
    </message>
    <message>
        <source>Save as &amp;New Food…</source>
        <translation>Als &amp;neues Lebensmittel speichern…</translation>
    </message>
    <message>
        <source>Save as New Food</source>
        <translation>Als neues Lebensmittel speichern</translation>
    </message>
    <message>
        <source>Name of the new food:</source>
        <translation>Name des neuen Lebensmittels:</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (neu)</translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message>
        <source>The plan&apos;s solver could not be loaded.%1</source>
        <translation>Der Löser des Plans konnte nicht geladen werden.%1</translation>
    </message>
    <message>
        <source>No plan: %1</source>
        <translation>Kein Plan: %1</translation>
    </message>
    <message>
        <source>The day changed: plan again.</source>
        <translation>Der Tag hat sich geändert: Planen Sie erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Added to the day: %n foods. Edit ▸ Undo takes them back.</source>
        <translation>
            <numerusform>Zum Tag hinzugefügt: %n Lebensmittel. Bearbeiten ▸ Rückgängig nimmt es zurück.</numerusform>
            <numerusform>Zum Tag hinzugefügt: %n Lebensmittel. Bearbeiten ▸ Rückgängig nimmt sie zurück.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Plan the Rest of the Day</source>
        <translation>Rest des Tages planen</translation>
    </message>
    <message>
        <source>Everyday foods: the last 30 days, your own foods and the staples</source>
        <translation>Alltägliche Lebensmittel: die letzten 30 Tage, Ihre eigenen und die Grundnahrungsmittel</translation>
    </message>
    <message>
        <source>Recent foods: the last 30 days</source>
        <translation>Kürzlich gegessene Lebensmittel: die letzten 30 Tage</translation>
    </message>
    <message>
        <source>The whole catalogue</source>
        <translation>Der ganze Katalog</translation>
    </message>
    <message>
        <source>words of foods to leave out (&quot;fish&quot;)</source>
        <translation>Wörter von Lebensmitteln, die wegbleiben sollen (&quot;fish&quot;)</translation>
    </message>
    <message>
        <source>&amp;Foods:</source>
        <translation>&amp;Lebensmittel:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>&amp;Höchstens:</translation>
    </message>
    <message>
        <source>&amp;Leave out:</source>
        <translation>&amp;Weglassen:</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planen</translation>
    </message>
    <message>
        <source>&amp;Add to Day</source>
        <translation>Zum Tag &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Mit dem Plan</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Tageswert</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>A guide, not medical advice.</source>
        <translation>Eine Orientierung, keine ärztliche Beratung.</translation>
    </message>
    <message>
        <source>Plan the Rest of %1</source>
        <translation>Rest von %1 planen</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Wird geplant…</translation>
    </message>
    <message>
        <source>Nothing to add: the day is as close to its values as these foods bring it</source>
        <translation>Nichts hinzuzufügen: Der Tag ist seinen Werten so nah, wie diese Lebensmittel ihn bringen</translation>
    </message>
    <message>
        <source>upper limit %1</source>
        <translation>Höchstmenge %1</translation>
    </message>
    <message>
        <source>Untick a food and plan again to leave it out.</source>
        <translation>Entfernen Sie das Häkchen eines Lebensmittels und planen Sie erneut, um es wegzulassen.</translation>
    </message>
    <message>
        <source>Left out: %1 (&lt;a href=&quot;back&quot;&gt;put them back&lt;/a&gt;)</source>
        <translation>Weggelassen: %1 (&lt;a href=&quot;back&quot;&gt;wieder aufnehmen&lt;/a&gt;)</translation>
    </message>
    <message numerus="yes">
        <source>%n foods, %1 kcal</source>
        <translation>
            <numerusform>%n Lebensmittel, %1 kcal</numerusform>
            <numerusform>%n Lebensmittel, %1 kcal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Could not open %1: %2. The file was left as it is.</source>
        <translation>%1 konnte nicht geöffnet werden: %2. Die Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>Could not open %1: the store is in use by another program</source>
        <translation>%1 konnte nicht geöffnet werden: Der Speicher wird von einem anderen Programm benutzt</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not save to %1: %2</source>
        <translation>Speichern nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>der Ordner %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>%1 and could not be moved aside</source>
        <translation>%1 und konnte nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>Could not open %1: %2: %3. The file and its journal were left as they are.</source>
        <translation>%1 konnte nicht geöffnet werden: %2: %3. Die Datei und ihr Journal wurden unverändert gelassen.</translation>
    </message>
</context>
<context>
    <name>PreferencesSheet</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Tageswert</translation>
    </message>
    <message>
        <source>&amp;Nutrient:</source>
        <translation>&amp;Nährstoff:</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Daily target value</source>
        <translation>Täglicher Zielwert</translation>
    </message>
    <message>
        <source>Unit of the daily value</source>
        <translation>Einheit des Tageswerts</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Set the daily value</source>
        <translation>Den Tageswert setzen</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Setzen</translation>
    </message>
    <message>
        <source>Reset all daily values to the defaults</source>
        <translation>Alle Tageswerte auf die Vorgaben zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Reset All to Defaults</source>
        <translation>Alle auf Vorgaben &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>All daily values</source>
        <translation>Alle Tageswerte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>No daily value set</source>
        <translation>Kein Tageswert gesetzt</translation>
    </message>
    <message>
        <source>Reset Daily Values</source>
        <translation>Tageswerte zurücksetzen</translation>
    </message>
    <message>
        <source>All %1 daily values are the defaults already.</source>
        <translation>Alle %1 Tageswerte sind bereits die Vorgaben.</translation>
    </message>
    <message>
        <source>Reset all daily values to the defaults?</source>
        <translation>Alle Tageswerte auf die Vorgaben zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message numerus="yes">
        <source>%n values will change.</source>
        <translation>
            <numerusform>%n Wert wird sich ändern.</numerusform>
            <numerusform>%n Werte werden sich ändern.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>&amp;Apply Preset</source>
        <translation>Vorlage &amp;anwenden</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Body weight in kg</source>
        <translation>Körpergewicht in kg</translation>
    </message>
    <message>
        <source>What the preset changes</source>
        <translation>Was die Vorlage ändert</translation>
    </message>
    <message>
        <source>Apply the preset</source>
        <translation>Die Vorlage anwenden</translation>
    </message>
    <message>
        <source>The amino acids of the life stages follow body weight</source>
        <translation>Die Aminosäuren der Lebensphasen richten sich nach dem Körpergewicht</translation>
    </message>
    <message>
        <source>Pr&amp;eset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>Body &amp;weight:</source>
        <translation>Körper&amp;gewicht:</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Values that the preset changes</source>
        <translation>Werte, die die Vorlage ändert</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Type a body weight in kg</source>
        <translation>Geben Sie ein Körpergewicht in kg ein</translation>
    </message>
    <message>
        <source>No value changes</source>
        <translation>Kein Wert ändert sich</translation>
    </message>
    <message numerus="yes">
        <source>%n values change</source>
        <translation>
            <numerusform>%n Wert ändert sich</numerusform>
            <numerusform>%n Werte ändern sich</numerusform>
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
        <translation>Ihr Tagebuch konnte nicht gespeichert werden.

%1

Der Tag bleibt hier geöffnet und wird bei Ihrer nächsten Änderung oder beim Beenden erneut gespeichert.</translation>
    </message>
    <message>
        <source>The diary file %1 could not be read as a diary. It was kept, unchanged, as %2, and a new diary was started.</source>
        <translation>Die Tagebuchdatei %1 konnte nicht als Tagebuch gelesen werden. Sie wurde unverändert als %2 aufbewahrt, und ein neues Tagebuch wurde begonnen.</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>New Recipe</source>
        <translation>Neues Rezept</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Rezept bearbeiten</translation>
    </message>
    <message>
        <source>e.g. Banana porridge</source>
        <translation>z. B. Bananenbrei</translation>
    </message>
    <message>
        <source>Search the foods</source>
        <translation>Lebensmittel suchen</translation>
    </message>
    <message>
        <source>Search foods, e.g. banana</source>
        <translation>Lebensmittel suchen, z. B. Banane</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Lebensmittel</translation>
    </message>
    <message>
        <source>&amp;Add Ingredient</source>
        <translation>Zutat &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Zutaten</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Zutat</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>&amp;Remove Ingredient</source>
        <translation>Zutat &amp;entfernen</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Portionen</translation>
    </message>
    <message>
        <source>Cooked weight in grams</source>
        <translation>Gegartes Gewicht in Gramm</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>The weight of the whole dish once cooked: cooking adds or takes away water. Left empty, the dish weighs what its ingredients weigh.</source>
        <translation>Das Gewicht des ganzen Gerichts nach dem Garen: Garen fügt Wasser hinzu oder entzieht es. Leer gelassen, wiegt das Gericht so viel wie seine Zutaten.</translation>
    </message>
    <message>
        <source>Ser&amp;vings:</source>
        <translation>&amp;Portionen:</translation>
    </message>
    <message>
        <source>Coo&amp;ked weight (g):</source>
        <translation>&amp;Gegartes Gewicht (g):</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Whole dish</source>
        <translation>Ganzes Gericht</translation>
    </message>
    <message>
        <source>One serving</source>
        <translation>Eine Portion</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Gewicht (g)</translation>
    </message>
    <message>
        <source>The amount of %1</source>
        <translation>Die Menge von %1</translation>
    </message>
    <message>
        <source>The number of servings</source>
        <translation>Die Zahl der Portionen</translation>
    </message>
    <message>
        <source>The cooked weight</source>
        <translation>Das gegarte Gewicht</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>Chosen days</source>
        <translation>Gewählte Tage</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Tage:</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>PDF &amp;speichern…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Two pages to take to a dietitian or a doctor: every nutrient&apos;s average against its daily value and upper limit, the lowest, the foods that gave most, and energy per day.</source>
        <translation>Zwei Seiten für die Ernährungsberatung oder den Arzt: der Durchschnitt jedes Nährstoffs im Vergleich zu Tageswert und Höchstmenge, die niedrigsten, die Lebensmittel, die am meisten beitrugen, und die Energie je Tag.</translation>
    </message>
    <message>
        <source>The diary could not be read: %1</source>
        <translation>Das Tagebuch konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 to %2: %3 of %4 days logged.</source>
        <translation>%1 bis %2: %3 von %4 Tagen eingetragen.</translation>
    </message>
    <message>
        <source>Nutrient report</source>
        <translation>Nährstoffbericht</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Counting %1 days…</source>
        <translation>%1 Tage werden gezählt…</translation>
    </message>
    <message>
        <source>Making the report…</source>
        <translation>Der Bericht wird erstellt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Nutrient report, %1</source>
        <translation>Nährstoffbericht, %1</translation>
    </message>
    <message>
        <source>Nutrient report</source>
        <translation>Nährstoffbericht</translation>
    </message>
    <message>
        <source>Made %1 with Nutrient Diary</source>
        <translation>Erstellt am %1 mit Nutrient Diary</translation>
    </message>
    <message>
        <source>Period: %1 (%2 days), %3 of them logged</source>
        <translation>Zeitraum: %1 (%2 Tage), davon %3 eingetragen</translation>
    </message>
    <message>
        <source>Daily values: the diary&apos;s own</source>
        <translation>Tageswerte: die eigenen des Tagebuchs</translation>
    </message>
    <message>
        <source>Daily values: the preset “%1”</source>
        <translation>Tageswerte: die Vorlage „%1“</translation>
    </message>
    <message>
        <source>, for a body weight of %1 kg</source>
        <translation>, für ein Körpergewicht von %1 kg</translation>
    </message>
    <message>
        <source>Averages are over the logged days: a day without entries is left out, not counted as zero.</source>
        <translation>Die Durchschnitte gelten für die eingetragenen Tage: Ein Tag ohne Einträge wird ausgelassen, nicht als null gezählt.</translation>
    </message>
    <message>
        <source>Known: the share of the food weight whose data gives the nutrient; the rest counts as 0.</source>
        <translation>Bekannt: der Anteil am Lebensmittelgewicht, dessen Daten den Nährstoff angeben; der Rest zählt als 0.</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nährstoff</translation>
    </message>
    <message>
        <source>Average per logged day</source>
        <translation>Durchschnitt je Tag</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Tageswert</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% des Tageswerts</translation>
    </message>
    <message>
        <source>Days at or above it</source>
        <translation>Tage erreicht</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Höchstmenge</translation>
    </message>
    <message>
        <source>Days above it</source>
        <translation>Tage darüber</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <source>data mostly unknown</source>
        <translation>Daten großteils unbekannt</translation>
    </message>
    <message>
        <source>† The limit is for supplements or one form of the nutrient only: a day&apos;s food is not counted against it.</source>
        <translation>† Die Höchstmenge gilt nur für Nahrungsergänzungsmittel oder eine Form des Nährstoffs: Die Lebensmittel eines Tages werden nicht dagegen gezählt.</translation>
    </message>
    <message>
        <source>Lowest against the daily value</source>
        <translation>Am niedrigsten gegenüber dem Tageswert</translation>
    </message>
    <message>
        <source>No day of this period logs anything.</source>
        <translation>An keinem Tag dieses Zeitraums ist etwas eingetragen.</translation>
    </message>
    <message>
        <source>Every nutrient with a daily value reaches it on average.</source>
        <translation>Jeder Nährstoff mit Tageswert erreicht ihn im Durchschnitt.</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 von %2: %3</translation>
    </message>
    <message>
        <source>reached on %1 days</source>
        <translation>an %1 Tagen erreicht</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>No food of the period gave any.</source>
        <translation>Kein Lebensmittel des Zeitraums lieferte etwas davon.</translation>
    </message>
    <message>
        <source>Most from: %1</source>
        <translation>Am meisten aus: %1</translation>
    </message>
    <message>
        <source>Everyday foods rich in it: %1</source>
        <translation>Alltägliche Lebensmittel, die reich daran sind: %1</translation>
    </message>
    <message>
        <source>Top sources</source>
        <translation>Wichtigste Quellen</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, Durchschnitt %2</translation>
    </message>
    <message>
        <source>The chart could not be drawn: %1</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Energy per day</source>
        <translation>Energie je Tag</translation>
    </message>
    <message>
        <source>Chosen nutrients per day, % of daily value</source>
        <translation>Gewählte Nährstoffe je Tag, % des Tageswerts</translation>
    </message>
    <message>
        <source>Amino acids</source>
        <translation>Aminosäuren</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the report&apos;s days, as QDate formats them</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Daily values are targets to reach; ≤ marks a limit to stay under, ≈ a balance (on target within 10 %). Bold: on average under half of a target, above a limit, above the upper limit on some days, or known for under half of the food weight (then no deficit is shown). %1 Some foods&apos; data has no value for it, which counts as 0.</source>
        <translation>Tageswerte sind Ziele; ≤ kennzeichnet eine Grenze, unter der zu bleiben ist, ≈ ein Gleichgewicht (im Ziel auf 10 % genau). Fett: im Mittel unter der Hälfte eines Ziels, über einer Grenze, an manchen Tagen über der Höchstmenge oder für weniger als die Hälfte des Lebensmittelgewichts bekannt (dann wird kein Mangel gezeigt). %1 Die Daten mancher Lebensmittel haben keinen Wert dafür, der als 0 zählt.</translation>
    </message>
    <message>
        <source>Above the limit</source>
        <translation>Über der Grenze</translation>
    </message>
    <message>
        <source>Every limit is kept on average: being under a limit is good.</source>
        <translation>Jede Grenze wird im Mittel eingehalten: unter einer Grenze zu bleiben ist gut.</translation>
    </message>
    <message>
        <source>%1, limit %2: %3</source>
        <translation>%1, Grenze %2: %3</translation>
    </message>
    <message>
        <source>at or above it on %1 days</source>
        <translation>an %1 Tagen auf oder über ihr</translation>
    </message>
    <message>
        <source>Balance against the daily value</source>
        <translation>Gleichgewicht gegenüber dem Tageswert</translation>
    </message>
    <message>
        <source>%1 of about %2: %3</source>
        <translation>%1 von etwa %2: %3</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>There is no copy of the diary yet.</source>
        <translation>Es gibt noch keine Kopie des Tagebuchs.</translation>
    </message>
    <message>
        <source>Choose the copy of the diary to put in its place.</source>
        <translation>Wählen Sie die Kopie des Tagebuchs, die an seine Stelle treten soll.</translation>
    </message>
    <message>
        <source>Copy of</source>
        <translation>Kopie vom</translation>
    </message>
    <message>
        <source>Days logged</source>
        <translation>Eingetragene Tage</translation>
    </message>
    <message>
        <source>Last day with entries</source>
        <translation>Letzter Tag mit Einträgen</translation>
    </message>
    <message>
        <source>Own foods</source>
        <translation>Eigene Lebensmittel</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>This copy cannot be restored: %1.</source>
        <translation>Diese Kopie kann nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>%1, before the day&apos;s first change</source>
        <translation>%1, vor der ersten Änderung des Tages</translation>
    </message>
    <message>
        <source>%1, before a restore</source>
        <translation>%1, vor einer Wiederherstellung</translation>
    </message>
    <message>
        <source>Restoring first keeps the diary as it is now as a copy of its own.</source>
        <translation>Das Wiederherstellen bewahrt zuerst das Tagebuch, wie es jetzt ist, als eigene Kopie auf.</translation>
    </message>
    <message>
        <source>Restore the copy of %1?

Your diary as it is now is first saved as a copy of its own in the backups folder, which you can restore in turn. Then the copy of %1 takes its place, with %2 logged days, and the window shows its last day with entries.</source>
        <translation>Die Kopie vom %1 wiederherstellen?

Ihr Tagebuch, wie es jetzt ist, wird zuerst als eigene Kopie im Sicherungsordner gespeichert, die Sie ihrerseits wiederherstellen können. Dann tritt die Kopie vom %1 an seine Stelle, mit %2 eingetragenen Tagen, und das Fenster zeigt ihren letzten Tag mit Einträgen.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Show the &amp;last day shown at start</source>
        <translation>Beim Start den &amp;zuletzt angezeigten Tag zeigen</translation>
    </message>
    <message>
        <source>Last Day at Start</source>
        <translation>Letzter Tag beim Start</translation>
    </message>
    <message>
        <source>Show nutrients as &amp;percentages of the daily value</source>
        <translation>Nährstoffe als &amp;Prozent des Tageswerts zeigen</translation>
    </message>
    <message>
        <source>Percentages</source>
        <translation>Prozente</translation>
    </message>
    <message>
        <source>&amp;Keep the weight when the unit changes</source>
        <translation>Das Gewicht &amp;behalten, wenn sich die Einheit ändert</translation>
    </message>
    <message>
        <source>Keep Weight When Unit Changes</source>
        <translation>Gewicht beim Einheitenwechsel behalten</translation>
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
        <translation>Nutrient Diary läuft bereits mit Ihrem Tagebuch, antwortet aber nicht.

Die Instanz, die %1%2 hält, hat auf Anfrage ihr Fenster nicht nach vorn geholt. Sie startet vielleicht noch oder ist beschäftigt: Warten Sie einen Moment und starten Sie das Programm erneut.

Wenn sie weiterhin nicht antwortet, beenden Sie diese Instanz, damit sie Ihr Tagebuch zuerst speichert, zum Beispiel mit
kill %3
und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <source>&lt;process number&gt;</source>
        <translation>&lt;Prozessnummer&gt;</translation>
    </message>
    <message>
        <source>The folder %1 is where Nutrient Diary keeps the lock file of your diary, so the program cannot start. Move it away or remove it, for example with
rm -r &quot;%1&quot;</source>
        <translation>Im Ordner %1 bewahrt Nutrient Diary die Sperrdatei Ihres Tagebuchs auf, daher kann das Programm nicht starten. Verschieben oder entfernen Sie ihn, zum Beispiel mit
rm -r &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to another user and cannot be read, so Nutrient Diary cannot tell whether another copy is using your diary. If none is running, remove it, for example with
sudo rm &quot;%1&quot;</source>
        <translation>Die Sperrdatei %1 gehört einem anderen Benutzer und kann nicht gelesen werden, daher kann Nutrient Diary nicht erkennen, ob eine andere Instanz Ihr Tagebuch benutzt. Wenn keine läuft, entfernen Sie sie, zum Beispiel mit
sudo rm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a copy of Nutrient Diary that has ended, but it cannot be replaced from here%2. Remove it, for example with
sudo rm &quot;%1&quot;</source>
        <translation>Die Sperrdatei %1 stammt von einer beendeten Instanz von Nutrient Diary, kann aber von hier aus nicht ersetzt werden%2. Entfernen Sie sie, zum Beispiel mit
sudo rm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: it belongs to another user</source>
        <translation>: Sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>Your diary is in use by the command
%1
(process %2), which has no window to bring forward. Wait for it to finish, and start the program again.

Ending it, for example with
kill %2
leaves the diary as it was before the command or as the command made it, never half of it.</source>
        <translation>Ihr Tagebuch wird vom Befehl
%1
(Prozess %2) benutzt, der kein Fenster hat, das nach vorn geholt werden könnte. Warten Sie, bis er fertig ist, und starten Sie das Programm erneut.

Wenn Sie ihn beenden, zum Beispiel mit
kill %2
bleibt das Tagebuch, wie es vor dem Befehl war oder wie der Befehl es gemacht hat, nie halb.</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (version %1; this one reads up to %2)</source>
        <translation>es wurde von einer neueren Version des Programms geschrieben (Version %1; diese liest bis %2)</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>es wurde von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <source>it is not a diary of this program</source>
        <translation>es ist kein Tagebuch dieses Programms</translation>
    </message>
    <message>
        <source>it is not a diary of this program (%1)</source>
        <translation>es ist kein Tagebuch dieses Programms (%1)</translation>
    </message>
    <message>
        <source>it fails the database check (%1)</source>
        <translation>es besteht die Datenbankprüfung nicht (%1)</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>es konnte nicht gelesen werden</translation>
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
        <translation>Ihr Tagebuch wird von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>Another program, such as a backup or sync tool, is holding %1. Nothing has been read or changed yet. When it is done, try again.</source>
        <translation>Ein anderes Programm, etwa ein Sicherungs- oder Synchronisationswerkzeug, hält %1 fest. Es wurde noch nichts gelesen oder geändert. Wenn es fertig ist, versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your diary could not be read.</source>
        <translation>Ihr Tagebuch konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1

Nothing has been changed.</source>
        <translation>%1

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Your diary cannot be opened: its permissions do not let you read it.</source>
        <translation>Ihr Tagebuch kann nicht geöffnet werden: Seine Zugriffsrechte erlauben Ihnen nicht, es zu lesen.</translation>
    </message>
    <message>
        <source>%1 has been left as it is. Give yourself access to it, for example with
chmod u+rw &quot;%1&quot;
and start the program again.</source>
        <translation>%1 wurde unverändert gelassen. Geben Sie sich Zugriff darauf, zum Beispiel mit
chmod u+rw &quot;%1&quot;
und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Your diary was written by a newer version of Nutrient Diary.</source>
        <translation>Ihr Tagebuch wurde von einer neueren Version von Nutrient Diary geschrieben.</translation>
    </message>
    <message>
        <source>This version cannot read %1 and has left it as it is. Use the newer version.</source>
        <translation>Diese Version kann %1 nicht lesen und hat die Datei unverändert gelassen. Benutzen Sie die neuere Version.</translation>
    </message>
    <message>
        <source>Your diary cannot be opened.</source>
        <translation>Ihr Tagebuch kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Erneut versuchen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>StoreReader</name>
    <message>
        <source>cannot read the diary %1: %2</source>
        <translation>das Tagebuch %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>cannot read the diary %1: it is not open</source>
        <translation>das Tagebuch %1 kann nicht gelesen werden: Es ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>SyncActions</name>
    <message>
        <source>S&amp;ync Folder…</source>
        <translation>Sync-&amp;Ordner…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>The sync setting could not be saved: %1</source>
        <translation>Die Sync-Einstellung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Nutrient Diary is quitting; run the command again once it has ended.</source>
        <translation>Nutrient Diary wird beendet; führen Sie den Befehl erneut aus, sobald es beendet ist.</translation>
    </message>
    <message>
        <source>The diary has changes that could not be saved yet: %1</source>
        <translation>Das Tagebuch hat Änderungen, die noch nicht gespeichert werden konnten: %1</translation>
    </message>
    <message>
        <source>Synced at %1: %2</source>
        <translation>Abgeglichen um %1: %2</translation>
    </message>
    <message>
        <source>nothing new.</source>
        <translation>nichts Neues.</translation>
    </message>
    <message>
        <source>Not synced at %1: %2</source>
        <translation>Nicht abgeglichen um %1: %2</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Übersprungen: %1</translation>
    </message>
    <message>
        <source>Sync skipped %1</source>
        <translation>Der Abgleich hat übersprungen: %1</translation>
    </message>
    <message>
        <source>%1; the undo steps of the days it changed were dropped</source>
        <translation>%1; die Rückgängig-Schritte der Tage, die der Abgleich geändert hat, wurden verworfen</translation>
    </message>
</context>
<context>
    <name>SyncFile</name>
    <message>
        <source>it was written by a newer version of Nutrient Diary (format %1)</source>
        <translation>sie wurde von einer neueren Version von Nutrient Diary geschrieben (Format %1)</translation>
    </message>
    <message>
        <source>it is damaged, cut short or holds what a diary does not take</source>
        <translation>sie ist beschädigt, unvollständig oder enthält, was ein Tagebuch nicht annimmt</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>this device has no id to publish under</source>
        <translation>dieses Gerät hat keine ID, unter der es veröffentlichen könnte</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a file of its own (a link, say); it is left as it is</source>
        <translation>%1 ist keine eigene Datei (etwa ein Link); sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolderDialog</name>
    <message>
        <source>Sync Folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>Each computer writes its own file into the folder&apos;s nutrient-diary folder and takes in the others&apos;. Let a sync program carry the folder (Syncthing, Nextcloud, Dropbox) or a USB stick; never put the diary file itself there.</source>
        <translation>Jeder Computer schreibt seine eigene Datei in den Unterordner nutrient-diary des Ordners und übernimmt die der anderen. Lassen Sie den Ordner von einem Sync-Programm (Syncthing, Nextcloud, Dropbox) oder auf einem USB-Stick tragen; legen Sie nie die Tagebuchdatei selbst dorthin.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>Sync &amp;through this folder:</source>
        <translation>Über &amp;diesen Ordner abgleichen:</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Sync-Ordner</translation>
    </message>
    <message>
        <source>~/Sync</source>
        <translation>~/Sync</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>Aus&amp;wählen…</translation>
    </message>
    <message>
        <source>Choose the sync folder</source>
        <translation>Den Sync-Ordner auswählen</translation>
    </message>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Name dieses Computers</translation>
    </message>
    <message>
        <source>This computer&apos;s &amp;name:</source>
        <translation>&amp;Name dieses Computers:</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Letzter Abgleich</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Letzter Abgleich:</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>&amp;Jetzt abgleichen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Noch nicht abgeglichen.</translation>
    </message>
    <message>
        <source>Choose the Sync Folder</source>
        <translation>Sync-Ordner auswählen</translation>
    </message>
</context>
<context>
    <name>SyncPass</name>
    <message numerus="yes">
        <source>%n entries from %1 on %2</source>
        <translation>
            <numerusform>%n Eintrag von %1 am %2</numerusform>
            <numerusform>%n Einträge von %1 am %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weights or notes from %1 on %2</source>
        <translation>
            <numerusform>%n Gewicht oder Notiz von %1 am %2</numerusform>
            <numerusform>%n Gewichte oder Notizen von %1 am %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n own foods from %1</source>
        <translation>
            <numerusform>%n eigenes Lebensmittel von %1</numerusform>
            <numerusform>%n eigene Lebensmittel von %1</numerusform>
        </translation>
    </message>
    <message>
        <source>settings from %1</source>
        <translation>Einstellungen von %1</translation>
    </message>
    <message>
        <source>Nothing new came in.</source>
        <translation>Nichts Neues ist hinzugekommen.</translation>
    </message>
    <message>
        <source>No sync folder is set.</source>
        <translation>Es ist kein Sync-Ordner eingestellt.</translation>
    </message>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>Der Sync-Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>This diary has no device id.</source>
        <translation>Dieses Tagebuch hat keine Geräte-ID.</translation>
    </message>
    <message>
        <source>The sync folder %1 is among the diary&apos;s own files.</source>
        <translation>Der Sync-Ordner %1 liegt zwischen den eigenen Dateien des Tagebuchs.</translation>
    </message>
    <message>
        <source>The sync folder %1 is empty, though this diary published to it: is it mounted? Nothing was written.</source>
        <translation>Der Sync-Ordner %1 ist leer, obwohl dieses Tagebuch schon dorthin geschrieben hat: Ist er eingehängt? Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The sync was cancelled.</source>
        <translation>Die Synchronisierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>This device&apos;s file could not be written: %1</source>
        <translation>Die Datei dieses Geräts konnte nicht geschrieben werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be read</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopSourcesModel</name>
    <message>
        <source>Top sources of %1</source>
        <translation>Wichtigste Quellen von %1</translation>
    </message>
    <message>
        <source>Top sources</source>
        <translation>Wichtigste Quellen</translation>
    </message>
    <message>
        <source>Over the period</source>
        <translation>Über den Zeitraum</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>%1: %2, so %3 counts as grams</source>
        <translation>%1: %2, daher zählt %3 als Gramm</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 is %4)</source>
        <translation>%1 = %2 (%3 ist %4)</translation>
    </message>
    <message>
        <source>no measure of this food gives its volume</source>
        <translation>kein Maß dieses Lebensmittels gibt sein Volumen an</translation>
    </message>
    <message>
        <source>this food has no “%1” measure</source>
        <translation>dieses Lebensmittel hat kein Maß „%1“</translation>
    </message>
    <message>
        <source>this food has no household measure</source>
        <translation>dieses Lebensmittel hat kein Haushaltsmaß</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>the daily values</source>
        <translation>die Tageswerte</translation>
    </message>
    <message>
        <source>the day last shown</source>
        <translation>den zuletzt angezeigten Tag</translation>
    </message>
    <message>
        <source>a kept copy of %1</source>
        <translation>eine aufbewahrte Kopie von %1</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>die Einstellung %1</translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Give the food a name.</source>
        <translation>Geben Sie dem Lebensmittel einen Namen.</translation>
    </message>
    <message>
        <source>A food&apos;s name cannot hold a NUL character.</source>
        <translation>Der Name eines Lebensmittels darf kein NUL-Zeichen enthalten.</translation>
    </message>
    <message>
        <source>A food&apos;s name cannot hold a control character.</source>
        <translation>Der Name eines Lebensmittels darf kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A food&apos;s name needs a character that can be seen.</source>
        <translation>Der Name eines Lebensmittels braucht ein sichtbares Zeichen.</translation>
    </message>
    <message>
        <source>You already have a food named “%1”. Choose another name.</source>
        <translation>Sie haben bereits ein Lebensmittel namens „%1“. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Give each measure a name, such as “cup” or “bar”.</source>
        <translation>Geben Sie jedem Maß einen Namen, etwa „Tasse“ oder „Riegel“.</translation>
    </message>
    <message>
        <source>A measure&apos;s name cannot hold a control character.</source>
        <translation>Der Name eines Maßes darf kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The amount of the measure “%1” must be a whole number, such as 1 or 2.</source>
        <translation>Die Menge des Maßes „%1“ muss eine ganze Zahl sein, etwa 1 oder 2.</translation>
    </message>
    <message>
        <source>The measure “%1” must weigh more than 0 g.</source>
        <translation>Das Maß „%1“ muss mehr als 0 g wiegen.</translation>
    </message>
    <message>
        <source>The measure “%1” is given twice.</source>
        <translation>Das Maß „%1“ ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>There is no nutrient number %1.</source>
        <translation>Es gibt keinen Nährstoff Nummer %1.</translation>
    </message>
    <message>
        <source>The amount of %1 must be a number of 0 or more.</source>
        <translation>Die Menge von %1 muss eine Zahl von 0 oder mehr sein.</translation>
    </message>
    <message>
        <source>The amount of %1 is too large.</source>
        <translation>Die Menge von %1 ist zu groß.</translation>
    </message>
    <message>
        <source>Add at least one ingredient to the recipe.</source>
        <translation>Fügen Sie dem Rezept mindestens eine Zutat hinzu.</translation>
    </message>
    <message>
        <source>An ingredient of the recipe cannot be read.</source>
        <translation>Eine Zutat des Rezepts kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A recipe cannot hold itself.</source>
        <translation>Ein Rezept kann sich nicht selbst enthalten.</translation>
    </message>
    <message>
        <source>The number of servings must be more than 0.</source>
        <translation>Die Zahl der Portionen muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The cooked weight must be more than 0 g.</source>
        <translation>Das gegarte Gewicht muss mehr als 0 g betragen.</translation>
    </message>
    <message>
        <source>The ingredients weigh 0 g: give their amounts, or the cooked weight.</source>
        <translation>Die Zutaten wiegen 0 g: Geben Sie ihre Mengen oder das gegarte Gewicht an.</translation>
    </message>
    <message>
        <source>There is no food of yours named “%1”.</source>
        <translation>Sie haben kein Lebensmittel namens „%1“.</translation>
    </message>
    <message>
        <source>“%1” cannot be the name of a food.</source>
        <translation>„%1“ kann nicht der Name eines Lebensmittels sein.</translation>
    </message>
    <message>
        <source>“del” cannot be the name of a food. Choose another name.</source>
        <translation>„del“ kann nicht der Name eines Lebensmittels sein. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” is the name of a catalogue food. Choose another name.</source>
        <translation>„%1“ ist der Name eines Katalog-Lebensmittels. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” differs from the catalogue food “%2” only in case. Choose another name.</source>
        <translation>„%1“ unterscheidet sich vom Katalog-Lebensmittel „%2“ nur in der Groß- und Kleinschreibung. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” is the name of a food you deleted that some days still log. Choose another name.</source>
        <translation>„%1“ ist der Name eines Lebensmittels, das Sie gelöscht haben und das manche Tage noch enthalten. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” is in use, so it keeps its name; save the changes under a new name as a food of its own instead.</source>
        <translation>„%1“ wird verwendet und behält daher seinen Namen; speichern Sie die Änderungen stattdessen unter einem neuen Namen als eigenes Lebensmittel.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>%1 must be a number, such as 12 or 0.5 (with “.” as the decimal point); “%2” is not.</source>
        <translation>%1 muss eine Zahl sein, etwa 12 oder 0,5; „%2“ ist keine.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 ist zu groß.</translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Chart of the body weight</source>
        <translation>Diagramm des Körpergewichts</translation>
    </message>
    <message>
        <source>No weight logged in this period</source>
        <translation>Kein Gewicht in diesem Zeitraum eingetragen</translation>
    </message>
    <message>
        <source>Weight %1</source>
        <translation>Gewicht %1</translation>
    </message>
    <message>
        <source>Trend steady over the period</source>
        <translation>Trend über den Zeitraum gleichbleibend</translation>
    </message>
    <message>
        <source>Trend −%1 over the period</source>
        <translation>Trend −%1 über den Zeitraum</translation>
    </message>
    <message>
        <source>Trend +%1 over the period</source>
        <translation>Trend +%1 über den Zeitraum</translation>
    </message>
    <message>
        <source>Trend %1</source>
        <translation>Trend %1</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
