<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddFoodSheet</name>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message numerus="yes">
        <source>%n foods</source>
        <translation>
            <numerusform>%n food</numerusform>
            <numerusform>%n foods</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected foods</source>
        <translation>
            <numerusform>%n selected food</numerusform>
            <numerusform>%n selected foods</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DayStore</name>
    <message numerus="yes">
        <source>%n later entries are</source>
        <translation>
            <numerusform>%n later entry is</numerusform>
            <numerusform>%n later entries are</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiaryFileActions</name>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>Imported %n entry.</numerusform>
            <numerusform>Imported %n entries.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary are here already.</source>
        <translation>
            <numerusform>%n entry of the other diary is here already.</numerusform>
            <numerusform>%n entries of the other diary are here already.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary left out: the day log does not take their amount.</source>
        <translation>
            <numerusform>%n entry of the other diary left out: the day log does not take its amount.</numerusform>
            <numerusform>%n entries of the other diary left out: the day log does not take their amount.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EntryImport</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other foods are already in this day: change their amounts instead</source>
        <translation>
            <numerusform>%1 and %n other foods are already in this day: change their amounts instead</numerusform>
            <numerusform>%1 and %n other foods are already in this day: change their amounts instead</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NutrientCoverage</name>
    <message numerus="yes">
        <source>%1: no value for %2 of %n foods, %3 % of %4</source>
        <translation>
            <numerusform>%1: no value for %2 of %n food, %3 % of %4</numerusform>
            <numerusform>%1: no value for %2 of %n foods, %3 % of %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnFoodActions</name>
    <message numerus="yes">
        <source>It is used on %n days, which keep their values; it leaves the search.</source>
        <translation>
            <numerusform>It is used on %n day, which keeps its values; it leaves the search.</numerusform>
            <numerusform>It is used on %n days, which keep their values; it leaves the search.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OwnFoodEditor</name>
    <message numerus="yes">
        <source>“%1” is used on %n days</source>
        <translation>
            <numerusform>“%1” is used on %n day</numerusform>
            <numerusform>“%1” is used on %n days</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message numerus="yes">
        <source>Added to the day: %n foods. Edit ▸ Undo takes them back.</source>
        <translation>
            <numerusform>Added to the day: %n food. Edit ▸ Undo takes it back.</numerusform>
            <numerusform>Added to the day: %n foods. Edit ▸ Undo takes them back.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message numerus="yes">
        <source>%n foods, %1 kcal</source>
        <translation>
            <numerusform>%n food, %1 kcal</numerusform>
            <numerusform>%n foods, %1 kcal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PreferencesSheet</name>
    <message numerus="yes">
        <source>%n values will change.</source>
        <translation>
            <numerusform>%n value will change.</numerusform>
            <numerusform>%n values will change.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message numerus="yes">
        <source>%n values change</source>
        <translation>
            <numerusform>%n value changes</numerusform>
            <numerusform>%n values change</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncPass</name>
    <message numerus="yes">
        <source>%n entries from %1 on %2</source>
        <translation>
            <numerusform>%n entry from %1 on %2</numerusform>
            <numerusform>%n entries from %1 on %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weights or notes from %1 on %2</source>
        <translation>
            <numerusform>%n weight or note from %1 on %2</numerusform>
            <numerusform>%n weights or notes from %1 on %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n own foods from %1</source>
        <translation>
            <numerusform>%n own food from %1</numerusform>
            <numerusform>%n own foods from %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be read</source>
        <translation>
            <numerusform>%n file could not be read</numerusform>
            <numerusform>%n files could not be read</numerusform>
        </translation>
    </message>
</context>
</TS>
