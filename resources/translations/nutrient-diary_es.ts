<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddFoodSheet</name>
    <message>
        <source>Add Food</source>
        <translation>Añadir alimento</translation>
    </message>
    <message>
        <source>Search the catalogue</source>
        <translation>Buscar en el catálogo</translation>
    </message>
    <message>
        <source>Down and Up move through the matches; Return adds the selected foods.</source>
        <translation>Abajo y Arriba recorren los resultados; Intro añade los alimentos seleccionados.</translation>
    </message>
    <message>
        <source>Search foods, e.g. banana</source>
        <translation>Buscar alimentos, p. ej. plátano</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Highlighted food</source>
        <translation>Alimento resaltado</translation>
    </message>
    <message>
        <source>Selected foods</source>
        <translation>Alimentos seleccionados</translation>
    </message>
    <message>
        <source>&amp;Edit Food…</source>
        <translation>&amp;Editar alimento…</translation>
    </message>
    <message>
        <source>Edit the food of yours</source>
        <translation>Editar su alimento</translation>
    </message>
    <message>
        <source>&amp;Delete Food</source>
        <translation>&amp;Borrar alimento</translation>
    </message>
    <message>
        <source>Delete the food of yours</source>
        <translation>Borrar su alimento</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>No food matches</source>
        <translation>Ningún alimento coincide</translation>
    </message>
    <message>
        <source>&lt;p&gt;No nutrient data for this food.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No hay datos de nutrientes para este alimento.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>por 100 g</translation>
    </message>
    <message>
        <source>per %1</source>
        <translation>por %1</translation>
    </message>
    <message>
        <source>Measures</source>
        <translation>Medidas</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n seleccionado</numerusform>
            <numerusform>%n seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>the copy was stopped</source>
        <translation>la copia se interrumpió</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>no se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Could not back up the diary to %1: %2</source>
        <translation>No se pudo hacer la copia de seguridad del diario en %1: %2</translation>
    </message>
    <message>
        <source>there is no diary at %1 yet</source>
        <translation>todavía no hay ningún diario en %1</translation>
    </message>
    <message>
        <source>the copy failed its check (%1) and was removed</source>
        <translation>la copia no superó su comprobación (%1) y se ha eliminado</translation>
    </message>
    <message>
        <source>Could not restore %1: %2</source>
        <translation>No se pudo restaurar %1: %2</translation>
    </message>
    <message>
        <source>the diary could not be backed up first, so it was left as it is. %1</source>
        <translation>no se pudo hacer antes una copia del diario, así que se ha dejado como estaba. %1</translation>
    </message>
    <message>
        <source>the diary could not be read first, so it was left as it is: %1</source>
        <translation>no se pudo leer primero el diario, así que se dejó como estaba: %1</translation>
    </message>
</context>
<context>
    <name>BodyActions</name>
    <message>
        <source>From My &amp;Body…</source>
        <translation>Según mi &amp;cuerpo…</translation>
    </message>
    <message>
        <source>Energy and the macronutrients from your sex, age, height, weight and activity</source>
        <translation>La energía y los macronutrientes según sexo, edad, estatura, peso y actividad</translation>
    </message>
    <message>
        <source>Update Daily Values</source>
        <translation>Actualizar los valores diarios</translation>
    </message>
    <message>
        <source>At %1 kg your energy requirement is %2 kcal a day, not %3 kcal as at %4 kg. Set the daily values from your body again?</source>
        <translation>Con %1 kg su necesidad de energía es de %2 kcal al día, no %3 kcal como con %4 kg. ¿Fijar de nuevo los valores diarios según su cuerpo?</translation>
    </message>
    <message>
        <source>It is one step that Undo takes back.</source>
        <translation>Es un solo paso, que Deshacer revierte.</translation>
    </message>
</context>
<context>
    <name>BodyDialog</name>
    <message>
        <source>Daily Values from My Body</source>
        <translation>Valores diarios según mi cuerpo</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Hombre</translation>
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
        <translation>Sedentario (solo la vida diaria)</translation>
    </message>
    <message>
        <source>Low active (about 30 minutes of walking a day)</source>
        <translation>Poco activo (unos 30 minutos de caminar al día)</translation>
    </message>
    <message>
        <source>Active (about an hour a day)</source>
        <translation>Activo (alrededor de una hora al día)</translation>
    </message>
    <message>
        <source>Very active (hours of exercise a day)</source>
        <translation>Muy activo (horas de ejercicio al día)</translation>
    </message>
    <message>
        <source>Neither</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Pregnant, since</source>
        <translation>Embarazada, desde</translation>
    </message>
    <message>
        <source>Breastfeeding, since the birth on</source>
        <translation>Lactando, desde el parto el</translation>
    </message>
    <message>
        <source>Set Daily Values</source>
        <translation>Fijar los valores diarios</translation>
    </message>
    <message>
        <source>&amp;Sex:</source>
        <translation>&amp;Sexo:</translation>
    </message>
    <message>
        <source>&amp;Birth year:</source>
        <translation>Año de &amp;nacimiento:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Estatura:</translation>
    </message>
    <message>
        <source>&amp;Weight:</source>
        <translation>&amp;Peso:</translation>
    </message>
    <message>
        <source>&amp;Activity:</source>
        <translation>&amp;Actividad:</translation>
    </message>
    <message>
        <source>&amp;Pregnancy:</source>
        <translation>Em&amp;barazo:</translation>
    </message>
    <message>
        <source>No daily values from this: %1.</source>
        <translation>Sin valores diarios así: %1.</translation>
    </message>
    <message>
        <source>Energy %1 kcal a day (the estimated energy requirement); protein, fat, carbs and fiber from it, the rest from the life stage&apos;s daily values.</source>
        <translation>Energía %1 kcal al día (la necesidad energética estimada); proteínas, grasas, carbohidratos y fibra según ella, el resto de los valores de la etapa de vida.</translation>
    </message>
</context>
<context>
    <name>BodyTargets</name>
    <message>
        <source>the equations and presets are for adults, 19 and over</source>
        <translation>las ecuaciones y los valores predefinidos son para adultos de 19 años o más</translation>
    </message>
    <message>
        <source>the equations and presets for pregnancy and lactation are for women 19 to 50</source>
        <translation>las ecuaciones y los valores de embarazo y lactancia son para mujeres de 19 a 50 años</translation>
    </message>
    <message>
        <source>a height from 100 to 250 cm is needed</source>
        <translation>se necesita una estatura de 100 a 250 cm</translation>
    </message>
    <message>
        <source>a body weight is needed</source>
        <translation>se necesita un peso corporal</translation>
    </message>
</context>
<context>
    <name>BodyWeight</name>
    <message>
        <source>&quot;%1&quot; is not a weight: type a number such as 71.4</source>
        <translation>«%1» no es un peso: escriba un número como 71,4</translation>
    </message>
    <message>
        <source>%1 is outside what a person weighs: type a weight from %2 to %3 %4</source>
        <translation>%1 está fuera de lo que pesa una persona: escriba un peso de %2 a %3 %4</translation>
    </message>
</context>
<context>
    <name>CellText</name>
    <message numerus="yes">
        <source>%n foods</source>
        <translation>
            <numerusform>%n alimento</numerusform>
            <numerusform>%n alimentos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected foods</source>
        <translation>
            <numerusform>%n alimento seleccionado</numerusform>
            <numerusform>%n alimentos seleccionados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>a checked copy of the diary, into backups/ beside it or into FILE</source>
        <translation>una copia comprobada del diario, en backups/ junto a él o en ARCHIVO</translation>
    </message>
    <message>
        <source>--from %1 is after --to %2</source>
        <translation>--from %1 es posterior a --to %2</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>cannot write %1: it is the diary itself or one of its own files</source>
        <translation>no se puede escribir %1: es el propio diario o uno de sus archivos</translation>
    </message>
    <message>
        <source>%1 (see --help)</source>
        <translation>%1 (vea --help)</translation>
    </message>
    <message>
        <source>%1 needs %2 (see --help)</source>
        <translation>%1 necesita %2 (vea --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot; (see --help)</source>
        <translation>argumento inesperado «%1» (vea --help)</translation>
    </message>
    <message>
        <source>%1 is given more than once</source>
        <translation>%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>%1: «%2» no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source> (did you mean &quot;%1&quot;?)</source>
        <translation> (¿quería decir «%1»?)</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary [--help | --version]
       nutrient-diary COMMAND [OPTIONS]

Without a command, opens the diary&apos;s window, or brings the running one to the front.

Commands (each without a window or a display; COMMAND --help tells more):
</source>
        <translation>Uso: nutrient-diary [--help | --version]
     nutrient-diary ORDEN [OPCIONES]

Sin orden, abre la ventana del diario, o trae al frente la que ya está abierta.

Órdenes (cada una sin ventana ni pantalla; ORDEN --help da más detalles):
</translation>
    </message>
    <message>
        <source>
Options:
  -h, --help     show this help
  -v, --version  show the program&apos;s version
</source>
        <translation>
Opciones:
  -h, --help     mostrar esta ayuda
  -v, --version  mostrar la versión del programa
</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>the option &quot;%1&quot; needs a value</source>
        <translation>la opción «%1» necesita un valor</translation>
    </message>
    <message>
        <source>the command &quot;%1&quot; comes first</source>
        <translation>la orden «%1» va primero</translation>
    </message>
    <message>
        <source>%1 exclude each other</source>
        <translation>%1 se excluyen entre sí</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>--%1 goes with --totals only</source>
        <translation>--%1 solo va con --totals</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>write the diary as CSV</source>
        <translation>escribir el diario como CSV</translation>
    </message>
    <message>
        <source>%1 is this diary itself</source>
        <translation>%1 es este mismo diario</translation>
    </message>
    <message>
        <source>cannot merge %1: %2</source>
        <translation>no se puede combinar %1: %2</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary: merge there with File &gt; Merge Diary..., or quit it first</source>
        <translation>el diario está abierto en Nutrient Diary: combínelo allí con Archivo &gt; Combinar diario..., o ciérrelo antes</translation>
    </message>
    <message>
        <source>take the days and foods of another diary into this one</source>
        <translation>traer a este diario los días y alimentos de otro</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary merge FILE
Merges the diary FILE (a copy from another computer, say) into your diary: its days that
yours lacks are added, and on a day both have, its entries of foods the day lacks. FILE is
only read. Quit the program first, or use File &gt; Merge Diary... in it.
</source>
        <translation>Uso: nutrient-diary merge ARCHIVO
Combina el diario ARCHIVO (una copia de otro ordenador, por ejemplo) con el suyo: se añaden sus días
que le faltan al suyo y, en un día que tienen los dos, sus entradas de alimentos que le faltan a ese
día. ARCHIVO solo se lee. Cierre antes el programa, o use en él Archivo &gt; Combinar diario....
</translation>
    </message>
    <message>
        <source>the diary file to merge</source>
        <translation>el archivo del diario que combinar</translation>
    </message>
    <message>
        <source>the chart is left out: %1</source>
        <translation>el gráfico se omite: %1</translation>
    </message>
    <message>
        <source>the history module is missing</source>
        <translation>falta el módulo del historial</translation>
    </message>
    <message>
        <source>write the period&apos;s intake against the daily values as a PDF</source>
        <translation>escribir en PDF la ingesta del periodo frente a los valores diarios</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary report [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]
Writes a two-page PDF of the period&apos;s intake against the daily values: averages, days at or above,
upper limits, the lowest nutrients and the foods that gave most. The last 30 days unless --from or --to
say otherwise; report.pdf unless --output names another file (- for standard output).
</source>
        <translation>Uso: nutrient-diary report [--from AAAA-MM-DD] [--to AAAA-MM-DD] [--output ARCHIVO.pdf]
Escribe un PDF de dos páginas con la ingesta del periodo frente a los valores diarios: promedios, días
en el valor o por encima, límites superiores, los nutrientes más bajos y los alimentos que más
aportaron. Los últimos 30 días salvo que --from o --to digan otra cosa; report.pdf salvo que --output
nombre otro archivo (- para la salida estándar).
</translation>
    </message>
    <message>
        <source>[--output FILE]</source>
        <translation>[--output ARCHIVO]</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>[--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE.pdf]</source>
        <translation>[--from AAAA-MM-DD] [--to AAAA-MM-DD] [--output ARCHIVO.pdf]</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>[--entries | --totals [--known] [--include-empty]] [--exact] [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--output FILE]</source>
        <translation>[--entries | --totals [--known] [--include-empty]] [--exact] [--from AAAA-MM-DD] [--to AAAA-MM-DD] [--output ARCHIVO]</translation>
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
        <translation>Uso: nutrient-diary export [--entries | --totals] [--exact] [--from AAAA-MM-DD] [--to AAAA-MM-DD]
                           [--output ARCHIVO]
     nutrient-diary export --totals [--known] [--include-empty] [--exact] [--from ...] [--to ...] ...
Escribe el diario como CSV: una fila por entrada anotada (--entries, la opción por defecto), o una fila
de totales por día que anota algo (--totals; --include-empty: también los días solo consultados, cuyo
registro está vacío). --known añade por nutriente la parte de los gramos del día cuyos datos tienen un
valor para él. Todos los días guardados salvo que --from o --to los limiten; la salida estándar salvo
que --output nombre un archivo, que entonces se escribe entero o no se escribe. El programa puede estar
abierto mientras tanto. Los números tienen como mucho seis cifras significativas; --exact escribe cada
uno como el texto más corto que devuelve el valor guardado.
</translation>
    </message>
    <message>
        <source>--from: &quot;%1&quot; is none of everyday, recent, all</source>
        <translation>--from: «%1» no es ninguno de everyday, recent, all</translation>
    </message>
    <message>
        <source>--max-foods: &quot;%1&quot; is not a number from 1 to %2</source>
        <translation>--max-foods: «%1» no es un número de 1 a %2</translation>
    </message>
    <message>
        <source>the plan&apos;s solver cannot be loaded:%1</source>
        <translation>no se puede cargar el solucionador del plan:%1</translation>
    </message>
    <message>
        <source>no plan: %1</source>
        <translation>sin plan: %1</translation>
    </message>
    <message>
        <source>best found: the optimum was not proved in the time limit</source>
        <translation>el mejor encontrado: no se demostró el óptimo en el tiempo límite</translation>
    </message>
    <message>
        <source>[--day YYYY-MM-DD] [--from everyday|recent|all] [--max-foods N] [--exclude WORD]...</source>
        <translation>[--day AAAA-MM-DD] [--from everyday|recent|all] [--max-foods N] [--exclude PALABRA]...</translation>
    </message>
    <message>
        <source>print the foods and amounts that close the day&apos;s gaps, as CSV</source>
        <translation>mostrar como CSV los alimentos y cantidades que cubren las faltas del día</translation>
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
        <translation>Uso: nutrient-diary plan [--day AAAA-MM-DD] [--from everyday|recent|all] [--max-foods N]
                         [--exclude PALABRA]...
Muestra como CSV un plan para el resto del día (hoy, salvo que --day nombre otro): los alimentos y
cantidades que acercan más el día a todos sus valores diarios a la vez sin pasar ningún límite (Food,
Amount, Unit, Grams, Energy), y después el valor de cada nutriente para el día, con el plan, su valor
diario y su objetivo.
  --from       los alimentos entre los que elegir: everyday (por defecto: los alimentos de los últimos 30
               días, los suyos propios y los básicos), recent (solo los últimos 30 días) o all (todo el
               catálogo)
  --max-foods  como mucho N alimentos (6 si no se indica; de 1 a 50)
  --exclude    excluir los alimentos cuyo nombre tiene una palabra que empieza así, sin distinguir
               mayúsculas (&quot;fish&quot;); repetir para más palabras
Lo que los alimentos no pueden alcanzar, un límite que el día ya ha pasado y un plan no demostrado óptimo
en el tiempo límite («best found») se dicen en la salida de error estándar. El plan es una orientación, no
un consejo médico.
</translation>
    </message>
    <message>
        <source>Usage: nutrient-diary backup [--output FILE]
Makes a checked copy of the diary: today&apos;s copy in the backups folder beside it (older
copies are then thinned out by rank: the 14 newest days, then one a month for 12 months,
then one a year),
or FILE. The program may be running meanwhile.
</source>
        <translation>Uso: nutrient-diary backup [--output ARCHIVO]
Hace una copia comprobada del diario: la copia de hoy en la carpeta backups junto a él (las copias
más antiguas se aclaran entonces por rango: los 14 días más recientes, después una al mes durante 12
meses, después una al año),
o ARCHIVO. El programa puede estar abierto mientras tanto.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2</source>
        <translation>«%1» podría ser %2</translation>
    </message>
    <message>
        <source>no nutrient is called &quot;%1&quot;</source>
        <translation>ningún nutriente se llama «%1»</translation>
    </message>
    <message>
        <source>--per: &quot;%1&quot; is none of 100g, 100kcal, measure</source>
        <translation>--per: «%1» no es ninguno de 100g, 100kcal, measure</translation>
    </message>
    <message>
        <source>-n: &quot;%1&quot; is not a count of rows</source>
        <translation>-n: «%1» no es un número de filas</translation>
    </message>
    <message>
        <source>NUTRIENT [--day YYYY-MM-DD] [--per 100g|100kcal|measure] [-n N]</source>
        <translation>NUTRIENTE [--day AAAA-MM-DD] [--per 100g|100kcal|measure] [-n N]</translation>
    </message>
    <message>
        <source>the foods that make up a day&apos;s shortfall of a nutrient, as CSV</source>
        <translation>los alimentos que cubren la falta de un nutriente en un día, como CSV</translation>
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
        <translation>Uso: nutrient-diary foods-rich-in NUTRIENTE [--day AAAA-MM-DD] [--per 100g|100kcal|measure] [-n N]
Muestra como CSV los alimentos de Día &gt; Alimentos ricos en... para el día (hoy salvo --day): el alimento,
su cantidad según la base (por 100 g salvo --per) y, mientras al día le falte un objetivo, los gramos que
aportan lo que falta y las kcal que cuestan, primero los de menos kcal. Sus alimentos de cada día
(recientes, propios, básicos) van primero, los ingredientes que nadie come tal cual al final; un alimento
cuenta para una falta solo si los gramos caben en una ración. Un límite lista los alimentos con menos de
él por 100 kcal. Las N primeras filas (20 salvo -n). NUTRIENTE es un nombre inglés de la tabla de valores
diarios (&quot;Vitamin C&quot;, &quot;Calcium&quot;) o su comienzo.
</translation>
    </message>
    <message>
        <source>a nutrient</source>
        <translation>un nutriente</translation>
    </message>
    <message>
        <source>--%1 is needed (see --help)</source>
        <translation>hace falta --%1 (vea --help)</translation>
    </message>
    <message>
        <source>--pregnancy and --lactation exclude each other</source>
        <translation>--pregnancy y --lactation se excluyen entre sí</translation>
    </message>
    <message>
        <source>--sex: &quot;%1&quot; is neither female nor male</source>
        <translation>--sex: «%1» no es ni female ni male</translation>
    </message>
    <message>
        <source>--age: &quot;%1&quot; is not an age in years</source>
        <translation>--age: «%1» no es una edad en años</translation>
    </message>
    <message>
        <source>--height: &quot;%1&quot; is not a height from 100 to 250 cm</source>
        <translation>--height: «%1» no es una estatura de 100 a 250 cm</translation>
    </message>
    <message>
        <source>--activity: &quot;%1&quot; is none of sedentary, low, active, very</source>
        <translation>--activity: «%1» no es ninguno de sedentary, low, active, very</translation>
    </message>
    <message>
        <source>--pregnancy: &quot;%1&quot; is no trimester, 1 to 3</source>
        <translation>--pregnancy: «%1» no es un trimestre, de 1 a 3</translation>
    </message>
    <message>
        <source>--lactation: &quot;%1&quot; is neither early nor late</source>
        <translation>--lactation: «%1» no es ni early ni late</translation>
    </message>
    <message>
        <source>--weight: %1</source>
        <translation>--weight: %1</translation>
    </message>
    <message>
        <source>a body weight is needed: give --weight, or log one in the diary</source>
        <translation>hace falta un peso corporal: indique --weight, o anote uno en el diario</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary: use Preferences &gt; From My Body... there, or quit it first</source>
        <translation>el diario está abierto en Nutrient Diary: use allí Preferencias &gt; A partir de mi cuerpo..., o ciérrelo antes</translation>
    </message>
    <message>
        <source>--sex female|male --age YEARS --height CM [--weight KG] [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]</source>
        <translation>--sex female|male --age AÑOS --height CM [--weight KG] [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]</translation>
    </message>
    <message>
        <source>the 61 daily values for your body, as CSV; --apply stores them</source>
        <translation>los 61 valores diarios para su cuerpo, como CSV; --apply los guarda</translation>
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
        <translation>Uso: nutrient-diary targets --sex female|male --age AÑOS --height CM [--weight KG]
         [--activity sedentary|low|active|very] [--pregnancy 1|2|3 | --lactation early|late] [--apply]
Muestra como CSV los 61 valores diarios para el cuerpo (nutriente, unidad, valor, objetivo): la energía a
partir de la necesidad de energía estimada de las Dietary Reference Intakes (IOM 2002/2005), las proteínas
como mínimo la mayor entre su RDA y el 15 % de la energía, las grasas como mucho el 35 %, los
carbohidratos alrededor del 50 %, la fibra 14 g por cada 1.000 kcal, el resto a partir del preajuste de la
etapa de la vida; un valor que ninguna regla fija es el vigente. El peso es --weight, si no el último
anotado, si no aquel para el que se fijaron los valores diarios. La actividad es sedentary salvo que se
indique; la lactancia es early en sus seis primeros meses. Para adultos de 19 años o más. --apply guarda
los valores, sus objetivos y el preajuste de la etapa de la vida como un solo cambio (cierre antes el
programa, o use allí Preferencias &gt; A partir de mi cuerpo...).
</translation>
    </message>
    <message>
        <source>--folder needs a folder</source>
        <translation>--folder necesita una carpeta</translation>
    </message>
    <message>
        <source>no sync folder is set: give one with --folder DIR</source>
        <translation>no hay ninguna carpeta de sincronización: indique una con --folder DIR</translation>
    </message>
    <message>
        <source>skipped %1</source>
        <translation>omitido: %1</translation>
    </message>
    <message>
        <source>[--folder DIR]</source>
        <translation>[--folder DIR]</translation>
    </message>
    <message>
        <source>publish this diary to the sync folder and take in the other computers&apos; changes</source>
        <translation>publicar este diario en la carpeta de sincronización y recoger los cambios de los otros ordenadores</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>the diary is open in Nutrient Diary, which did not answer; sync there with File &gt; Sync Folder... &gt; Sync Now, or quit it to sync from here</source>
        <translation>el diario está abierto en Nutrient Diary, que no responde; sincronice allí con Archivo &gt; Carpeta de sincronización... &gt; Sincronizar ahora, o ciérrelo para sincronizar desde aquí</translation>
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
        <translation>Uso: nutrient-diary sync [--folder DIR]
Hace una pasada por la carpeta de sincronización: escribe el archivo de este ordenador en
DIR/nutrient-diary/, recoge los archivos de los otros ordenadores (y las copias de conflicto
que un programa de sincronización haga de ellos) y muestra lo que ha llegado. Un programa
de sincronización como Syncthing lleva la carpeta entre los ordenadores. Sin --folder se usa
la carpeta de sincronización del diario; DIR pasa a serlo cuando el diario no tiene ninguna.
Mientras el programa está abierto, él hace la pasada y la orden muestra lo que
trajo.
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>the export was stopped</source>
        <translation>la exportación se interrumpió</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>DailyValueAims</name>
    <message>
        <source>at most</source>
        <translation>como máximo</translation>
    </message>
    <message>
        <source>about</source>
        <translation>alrededor de</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>como mínimo</translation>
    </message>
    <message>
        <source>no daily value</source>
        <translation>sin valor diario</translation>
    </message>
    <message>
        <source>under the limit</source>
        <translation>bajo el límite</translation>
    </message>
    <message>
        <source>under target</source>
        <translation>bajo el objetivo</translation>
    </message>
    <message>
        <source>short of the target</source>
        <translation>objetivo no alcanzado</translation>
    </message>
    <message>
        <source>on target</source>
        <translation>en el objetivo</translation>
    </message>
    <message>
        <source>target reached</source>
        <translation>objetivo alcanzado</translation>
    </message>
    <message>
        <source>above the limit</source>
        <translation>sobre el límite</translation>
    </message>
    <message>
        <source>over target</source>
        <translation>sobre el objetivo</translation>
    </message>
</context>
<context>
    <name>DailyValuePresets</name>
    <message>
        <source>upper limit %1 %2</source>
        <translation>límite superior %1 %2</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>Integrado</translation>
    </message>
    <message>
        <source>Women 19–30</source>
        <translation>Mujeres 19–30</translation>
    </message>
    <message>
        <source>Women 31–50</source>
        <translation>Mujeres 31–50</translation>
    </message>
    <message>
        <source>Women 51–70</source>
        <translation>Mujeres 51–70</translation>
    </message>
    <message>
        <source>Women over 70</source>
        <translation>Mujeres de más de 70</translation>
    </message>
    <message>
        <source>Men 19–30</source>
        <translation>Hombres 19–30</translation>
    </message>
    <message>
        <source>Men 31–50</source>
        <translation>Hombres 31–50</translation>
    </message>
    <message>
        <source>Men 51–70</source>
        <translation>Hombres 51–70</translation>
    </message>
    <message>
        <source>Men over 70</source>
        <translation>Hombres de más de 70</translation>
    </message>
    <message>
        <source>Pregnancy 19–30</source>
        <translation>Embarazo 19–30</translation>
    </message>
    <message>
        <source>Pregnancy 31–50</source>
        <translation>Embarazo 31–50</translation>
    </message>
    <message>
        <source>Lactation 19–30</source>
        <translation>Lactancia 19–30</translation>
    </message>
    <message>
        <source>Lactation 31–50</source>
        <translation>Lactancia 31–50</translation>
    </message>
    <message>
        <source>from supplements and fortified foods only</source>
        <translation>solo de suplementos y alimentos enriquecidos</translation>
    </message>
    <message>
        <source>from supplements only, not food</source>
        <translation>solo de suplementos, no de alimentos</translation>
    </message>
    <message>
        <source>intake above it to be reduced (chronic disease risk reduction)</source>
        <translation>una ingesta superior debe reducirse (reducción del riesgo de enfermedad crónica)</translation>
    </message>
    <message>
        <source>no DRI</source>
        <translation>sin valor DRI</translation>
    </message>
    <message>
        <source>preformed vitamin A (retinol) only</source>
        <translation>solo vitamina A preformada (retinol)</translation>
    </message>
    <message>
        <source>supplemental alpha-tocopherol only</source>
        <translation>solo alfa-tocoferol de suplementos</translation>
    </message>
    <message>
        <source>synthetic folic acid only</source>
        <translation>solo ácido fólico sintético</translation>
    </message>
    <message>
        <source>the DRI gives MET + CYS together (19 mg per kg of body weight) with no split</source>
        <translation>las DRI dan MET + CYS juntas (19 mg por kg de peso corporal), sin reparto</translation>
    </message>
    <message>
        <source>the DRI gives PHE + TYR together (33 mg per kg of body weight) with no split</source>
        <translation>las DRI dan PHE + TYR juntas (33 mg por kg de peso corporal), sin reparto</translation>
    </message>
</context>
<context>
    <name>DailyValueTableModel</name>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valor diario</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>A target to reach: a day short of it is short</source>
        <translation>Un objetivo que alcanzar: un día por debajo se queda corto</translation>
    </message>
    <message>
        <source>A limit to stay under: a day under it is good, and no food is suggested for it</source>
        <translation>Un límite que no superar: un día por debajo está bien, y no se propone ningún alimento para él</translation>
    </message>
    <message>
        <source>A balance: on target within 10 % either way</source>
        <translation>Un equilibrio: en el objetivo con un 10 % de margen</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Meta</translation>
    </message>
</context>
<context>
    <name>DailyValues</name>
    <message>
        <source>The daily values of your diary could not be read, so the defaults are shown.

%1

They are not saved over what is stored.</source>
        <translation>No se pudieron leer los valores diarios de su diario, así que se muestran los valores predeterminados.

%1

No se guardan encima de lo almacenado.</translation>
    </message>
    <message>
        <source>The daily values stored in your diary could not be read, so the defaults are shown. What was stored is kept as “%1”.</source>
        <translation>No se pudieron leer los valores diarios guardados en su diario, así que se muestran los valores predeterminados. Lo guardado se conserva como «%1».</translation>
    </message>
</context>
<context>
    <name>DateParser</name>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
</context>
<context>
    <name>DayNoteActions</name>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>A note holds at most %L1 characters: the rest of this one was not kept.</source>
        <translation>Una nota admite como mucho %L1 caracteres: el resto de esta no se ha conservado.</translation>
    </message>
</context>
<context>
    <name>DayNotesBar</name>
    <message>
        <source>Body weight</source>
        <translation>Peso corporal</translation>
    </message>
    <message>
        <source>Your weight on this day; Return goes back to the log</source>
        <translation>Su peso en este día; Intro vuelve al registro</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Switch between kilograms and pounds</source>
        <translation>Cambiar entre kilogramos y libras</translation>
    </message>
    <message>
        <source>Note of the day</source>
        <translation>Nota del día</translation>
    </message>
    <message>
        <source>A note about this day; Shift+Return starts a new line, Return goes back to the log</source>
        <translation>Una nota sobre este día; Mayús+Intro empieza una línea nueva, Intro vuelve al registro</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>DayNotesHistory</name>
    <message>
        <source>Notes of the period</source>
        <translation>Notas del periodo</translation>
    </message>
    <message>
        <source>Double-click a note, or press Return on it, to show its day</source>
        <translation>Haga doble clic en una nota, o pulse Intro sobre ella, para mostrar su día</translation>
    </message>
    <message>
        <source>No notes in this period</source>
        <translation>No hay notas en este periodo</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>your recent foods</source>
        <translation>sus alimentos recientes</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>el catálogo</translation>
    </message>
    <message>
        <source>your everyday foods</source>
        <translation>sus alimentos de cada día</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>óptimo</translation>
    </message>
    <message>
        <source>best found</source>
        <translation>el mejor encontrado</translation>
    </message>
    <message>
        <source>no plan keeps every limit</source>
        <translation>ningún plan respeta todos los límites</translation>
    </message>
    <message>
        <source>no plan</source>
        <translation>sin plan</translation>
    </message>
    <message>
        <source>%1 is over its limit already: %2 of at most %3 %4; the plan adds as little of it as it can</source>
        <translation>%1 ya supera su límite: %2 de como mucho %3 %4; el plan añade tan poco como puede</translation>
    </message>
    <message>
        <source>%1: %2 % at most from %3; see Foods Rich In</source>
        <translation>%1: como mucho un %2 % con %3; vea Alimentos ricos en</translation>
    </message>
</context>
<context>
    <name>DayRangeEdits</name>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>&amp;to</source>
        <translation>a&amp;l</translation>
    </message>
</context>
<context>
    <name>DayStore</name>
    <message>
        <source>%1 holds the same food more than once. A day shows each food once, so %2 not shown. The day as stored is kept in your diary as “%3” when the day is next saved.</source>
        <translation>%1 contiene el mismo alimento más de una vez. Un día muestra cada alimento una vez, así que %2. El día tal como está guardado se conserva en su diario como «%3» la próxima vez que se guarde el día.</translation>
    </message>
    <message numerus="yes">
        <source>%n later entries are</source>
        <translation>
            <numerusform>%n entrada posterior no se muestra</numerusform>
            <numerusform>%n entradas posteriores no se muestran</numerusform>
        </translation>
    </message>
    <message>
        <source>A day of your diary could not be read.

%1

It is shown without what is stored, which is kept: what you add is saved after it once the diary can be read.</source>
        <translation>No se pudo leer un día de su diario.

%1

Se muestra sin lo guardado, que se conserva: lo que añada se guarda detrás en cuanto se pueda leer el diario.</translation>
    </message>
</context>
<context>
    <name>DiaryExport</name>
    <message>
        <source>One row per entry</source>
        <translation>Una fila por entrada</translation>
    </message>
    <message>
        <source>One row of totals per day</source>
        <translation>Una fila de totales por día</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>%1 is in use by a program, or was not closed: its journal %1-wal is beside it</source>
        <translation>%1 lo está usando un programa, o no se cerró: su registro %1-wal está al lado</translation>
    </message>
    <message>
        <source>its pages could not be brought to this diary&apos;s size: %1</source>
        <translation>sus páginas no se pudieron llevar al tamaño de este diario: %1</translation>
    </message>
</context>
<context>
    <name>DiaryFileActions</name>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importar…</translation>
    </message>
    <message>
        <source>&amp;Merge Diary…</source>
        <translation>&amp;Combinar diario…</translation>
    </message>
    <message>
        <source>Res&amp;tore From Backup…</source>
        <translation>Res&amp;taurar copia de seguridad…</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is not an export of entries that can be read back: %2.</source>
        <translation>%1 no es una exportación de entradas que se pueda volver a leer: %2.</translation>
    </message>
    <message>
        <source>%1 is this diary itself.</source>
        <translation>%1 es este mismo diario.</translation>
    </message>
    <message>
        <source>%1 cannot be merged: %2.</source>
        <translation>No se puede combinar %1: %2.</translation>
    </message>
    <message>
        <source>Left out: %1, %2 (line %3): %4</source>
        <translation>Omitido: %1, %2 (línea %3): %4</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries.</source>
        <translation>
            <numerusform>%n entrada importada.</numerusform>
            <numerusform>%n entradas importadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Merged %1.</source>
        <translation>%1 combinado.</translation>
    </message>
    <message>
        <source>Import Entries</source>
        <translation>Importar entradas</translation>
    </message>
    <message>
        <source>Exported entries (*.csv);;All files (*)</source>
        <translation>Entradas exportadas (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Merge Diary</source>
        <translation>Combinar diario</translation>
    </message>
    <message>
        <source>Diaries (*.sqlite3);;All files (*)</source>
        <translation>Diarios (*.sqlite3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Your latest changes could not be saved yet, so the diary was not replaced. %1</source>
        <translation>Sus últimos cambios aún no se han podido guardar, así que el diario no se ha sustituido. %1</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Restored the copy %1. The diary as it was is kept as %2.</source>
        <translation>Se ha restaurado la copia %1. El diario tal como estaba se conserva como %2.</translation>
    </message>
    <message>
        <source>Writing the diary…</source>
        <translation>Escribiendo el diario…</translation>
    </message>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>The change could not be written, so the diary was left as it was.

%1</source>
        <translation>No se pudo escribir el cambio, así que el diario se ha quedado como estaba.

%1</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DiaryFolder</name>
    <message>
        <source>Your diary is the file %1. It holds everything you entered: the days, your own foods, the daily values and the preferences. Copy it while the program is closed to keep a backup.</source>
        <translation>Su diario es el archivo %1. Contiene todo lo que ha introducido: los días, sus propios alimentos, los valores diarios y las preferencias. Cópielo con el programa cerrado para guardar una copia de seguridad.</translation>
    </message>
    <message>
        <source>Where Is My Diary</source>
        <translation>Dónde está mi diario</translation>
    </message>
</context>
<context>
    <name>DiaryMerge</name>
    <message>
        <source>Nothing to merge: this diary already has every day, entry and food of the other.</source>
        <translation>Nada que combinar: este diario ya tiene cada día, entrada y alimento del otro.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 that only the other diary has, with %2.</source>
        <translation>%1 que solo tiene el otro diario, con %2.</translation>
    </message>
    <message>
        <source>%1 more on %2 that both diaries have.</source>
        <translation>%1 más en %2 que tienen los dos diarios.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary are here already.</source>
        <translation>
            <numerusform>%n entrada del otro diario ya está aquí.</numerusform>
            <numerusform>%n entradas del otro diario ya están aquí.</numerusform>
        </translation>
    </message>
    <message>
        <source>Own foods of the other diary: %1.</source>
        <translation>Alimentos propios del otro diario: %1.</translation>
    </message>
    <message>
        <source>“%1” differs from yours and is added as “%2”.</source>
        <translation>«%1» difiere del suyo y se añade como «%2».</translation>
    </message>
    <message>
        <source>%1: the other&apos;s weight %2</source>
        <translation>%1: el peso del otro, %2</translation>
    </message>
    <message>
        <source>%1: the other&apos;s note “%2”</source>
        <translation>%1: la nota del otro «%2»</translation>
    </message>
    <message numerus="yes">
        <source>%n entries of the other diary left out: the day log does not take their amount.</source>
        <translation>
            <numerusform>%n entrada del otro diario omitida: el registro del día no admite su cantidad.</numerusform>
            <numerusform>%n entradas del otro diario omitidas: el registro del día no admite su cantidad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Weights or notes of the other diary on %1 that have none here.</source>
        <translation>Pesos o notas del otro diario en %1 que aquí no tienen.</translation>
    </message>
    <message>
        <source>Kept as they are here, where both diaries differ: %1.</source>
        <translation>Conservados como están aquí, donde los dos diarios difieren: %1.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>%1 more of the other&apos;s foods differ from yours and are added as “Name (2)” or the like.</source>
        <translation>%1 alimentos más del otro difieren de los suyos y se añaden como «Nombre (2)» o parecido.</translation>
    </message>
</context>
<context>
    <name>DiaryUndo</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>%1 On</source>
        <translation>%1 activado</translation>
    </message>
    <message>
        <source>%1 Off</source>
        <translation>%1 desactivado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Add Entries from Previous Day</source>
        <translation>Añadir entradas del día anterior</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Amount of %1</source>
        <translation>Cantidad de %1</translation>
    </message>
    <message>
        <source>Unit of %1</source>
        <translation>Unidad de %1</translation>
    </message>
    <message>
        <source>Daily Value of %1</source>
        <translation>Valor diario de %1</translation>
    </message>
    <message>
        <source>Reset Daily Values</source>
        <translation>Restablecer valores diarios</translation>
    </message>
    <message>
        <source>Apply %1</source>
        <translation>Aplicar %1</translation>
    </message>
    <message>
        <source>Add Plan to Day</source>
        <translation>Añadir el plan al día</translation>
    </message>
    <message>
        <source>Aim of %1</source>
        <translation>Meta de %1</translation>
    </message>
</context>
<context>
    <name>EditActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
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
        <translation>línea %1: una celda entre comillas no está cerrada</translation>
    </message>
    <message>
        <source>line %1: text after the closing quote of a cell</source>
        <translation>línea %1: texto tras las comillas de cierre de una celda</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>line %1: %2 cells where the header has %3</source>
        <translation>línea %1: %2 celdas donde la cabecera tiene %3</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; is not a date of the form YYYY-MM-DD</source>
        <translation>línea %1: «%2» no es una fecha de la forma AAAA-MM-DD</translation>
    </message>
    <message>
        <source>line %1: the %2 is not a number</source>
        <translation>línea %1: %2 no es un número</translation>
    </message>
    <message>
        <source>weight in grams</source>
        <translation>el peso en gramos</translation>
    </message>
    <message>
        <source>line %1: the value of %2 is not a number</source>
        <translation>línea %1: el valor de %2 no es un número</translation>
    </message>
    <message>
        <source>the day&apos;s stored record cannot be read</source>
        <translation>no se puede leer el registro guardado del día</translation>
    </message>
    <message>
        <source>the day already logs it</source>
        <translation>el día ya lo incluye</translation>
    </message>
    <message>
        <source>it cannot be the name of a food</source>
        <translation>no puede ser el nombre de un alimento</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to import: the diary has every entry of the file already.</source>
        <translation>Nada que importar: el diario ya tiene cada entrada del archivo.</translation>
    </message>
    <message>
        <source>%1 to add on %2 (%3 new to this diary).</source>
        <translation>%1 que añadir en %2 (%3 nuevos en este diario).</translation>
    </message>
    <message>
        <source>Own foods made from the file: %1.</source>
        <translation>Alimentos propios creados a partir del archivo: %1.</translation>
    </message>
    <message>
        <source>line %1: more than %2 cells</source>
        <translation>línea %1: más de %2 celdas</translation>
    </message>
    <message>
        <source>the file could not be read to its end: %1</source>
        <translation>no se pudo leer el archivo hasta el final: %1</translation>
    </message>
    <message>
        <source>%1 left out: the day logs that food already, or it cannot be read or logged.</source>
        <translation>Omitido: %1; el día ya incluye ese alimento, o no se puede leer o anotar.</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Only the days from</source>
        <translation>&amp;Solo los días del</translation>
    </message>
    <message>
        <source>Add the share of each day&apos;s weight whose data &amp;knows each nutrient</source>
        <translation>Añadir la parte del peso de cada día cuyos datos &amp;conocen cada nutriente</translation>
    </message>
    <message>
        <source>Add the days only &amp;looked at, without entries</source>
        <translation>Añadir los días solo &amp;consultados, sin entradas</translation>
    </message>
    <message>
        <source>&amp;Rows:</source>
        <translation>&amp;Filas:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>CSV in UTF-8, with one column per nutrient, as the command nutrient-diary export writes it. Every day unless you choose some.</source>
        <translation>CSV en UTF-8, con una columna por nutriente, tal como lo escribe la orden nutrient-diary export. Todos los días, salvo que elija algunos.</translation>
    </message>
    <message>
        <source>%1 is the diary itself or one of its own files.</source>
        <translation>%1 es el propio diario o uno de sus archivos.</translation>
    </message>
    <message>
        <source>Exporting the diary…</source>
        <translation>Exportando el diario…</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The diary could not be exported.

%1</source>
        <translation>No se pudo exportar el diario.

%1</translation>
    </message>
    <message>
        <source>Write every number e&amp;xactly as stored (up to nine digits)</source>
        <translation>Escribir cada número e&amp;xactamente como está guardado (hasta nueve cifras)</translation>
    </message>
    <message>
        <source>Without it, numbers have at most six significant digits, as single precision means them: 138.9 rather than 138.90001.</source>
        <translation>Sin ello, los números tienen como mucho seis cifras significativas, como las entiende la precisión simple: 138.9 en lugar de 138.90001.</translation>
    </message>
</context>
<context>
    <name>FoodEditor</name>
    <message>
        <source>New Food</source>
        <translation>Nuevo alimento</translation>
    </message>
    <message>
        <source>Edit Food</source>
        <translation>Editar alimento</translation>
    </message>
    <message>
        <source>e.g. Oat bar, own brand</source>
        <translation>p. ej. barrita de avena, marca propia</translation>
    </message>
    <message>
        <source>&amp;One serving:</source>
        <translation>&amp;Una ración:</translation>
    </message>
    <message>
        <source>Serving amount</source>
        <translation>Cantidad de la ración</translation>
    </message>
    <message>
        <source>Serving name</source>
        <translation>Nombre de la ración</translation>
    </message>
    <message>
        <source>bar, slice, cup</source>
        <translation>barrita, rebanada, taza</translation>
    </message>
    <message>
        <source>Serving weight in grams</source>
        <translation>Peso de la ración en gramos</translation>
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
        <translation>Cantidades en:</translation>
    </message>
    <message>
        <source>&amp;More nutrients</source>
        <translation>&amp;Más nutrientes</translation>
    </message>
    <message>
        <source>Household measures:</source>
        <translation>Medidas caseras:</translation>
    </message>
    <message>
        <source>Household measures</source>
        <translation>Medidas caseras</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medida</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>&amp;Add Measure</source>
        <translation>&amp;Añadir medida</translation>
    </message>
    <message>
        <source>&amp;Remove Measure</source>
        <translation>&amp;Quitar medida</translation>
    </message>
    <message>
        <source>The serving&apos;s amount</source>
        <translation>La cantidad de la ración</translation>
    </message>
    <message>
        <source>Give the weight of one serving in grams, as the label states it.</source>
        <translation>Indique el peso de una ración en gramos, tal como lo dice la etiqueta.</translation>
    </message>
    <message>
        <source>The serving&apos;s weight</source>
        <translation>El peso de la ración</translation>
    </message>
    <message>
        <source>serving</source>
        <translation>ración</translation>
    </message>
    <message>
        <source>A measure&apos;s amount</source>
        <translation>La cantidad de una medida</translation>
    </message>
    <message>
        <source>The weight of “%1”</source>
        <translation>El peso de «%1»</translation>
    </message>
</context>
<context>
    <name>FoodListController</name>
    <message>
        <source>%1 (your food, logged recently)</source>
        <translation>%1 (su alimento, anotado hace poco)</translation>
    </message>
    <message>
        <source>%1 (your food)</source>
        <translation>%1 (su alimento)</translation>
    </message>
    <message>
        <source>%1 (logged recently)</source>
        <translation>%1 (anotado hace poco)</translation>
    </message>
    <message>
        <source>, yours</source>
        <translation>, suyo</translation>
    </message>
    <message>
        <source>, recent</source>
        <translation>, reciente</translation>
    </message>
</context>
<context>
    <name>FoodListDelegate</name>
    <message>
        <source>recent</source>
        <translation>reciente</translation>
    </message>
    <message>
        <source>yours</source>
        <translation>suyo</translation>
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
        <translation>Alimentos ricos en %1…</translation>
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
        <translation>%1 (suyo)</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>In 100 g</source>
        <translation>En 100 g</translation>
    </message>
    <message>
        <source>In 100 kcal</source>
        <translation>En 100 kcal</translation>
    </message>
    <message>
        <source>In the measure</source>
        <translation>En la medida</translation>
    </message>
    <message>
        <source>First measure</source>
        <translation>Primera medida</translation>
    </message>
    <message>
        <source>Fills the gap</source>
        <translation>Cubre la falta</translation>
    </message>
    <message>
        <source>Costs kcal</source>
        <translation>Cuesta kcal</translation>
    </message>
</context>
<context>
    <name>FoodsRichInWindow</name>
    <message>
        <source>Leave out baby foods and brands</source>
        <translation>Excluir alimentos infantiles y marcas</translation>
    </message>
    <message>
        <source>Add to Day</source>
        <translation>Añadir al día</translation>
    </message>
    <message>
        <source>Foods Rich In</source>
        <translation>Alimentos ricos en</translation>
    </message>
    <message>
        <source>per 100 g</source>
        <translation>por 100 g</translation>
    </message>
    <message>
        <source>per 100 kcal</source>
        <translation>por 100 kcal</translation>
    </message>
    <message>
        <source>per first household measure</source>
        <translation>por primera medida casera</translation>
    </message>
    <message>
        <source>Filter by words: raw, fish</source>
        <translation>Filtrar por palabras: raw, fish</translation>
    </message>
    <message>
        <source>In the measure</source>
        <translation>En la medida</translation>
    </message>
    <message>
        <source>Nutrient:</source>
        <translation>Nutriente:</translation>
    </message>
    <message>
        <source>the day</source>
        <translation>el día</translation>
    </message>
    <message>
        <source>%1 has no daily value; foods ranked by it.</source>
        <translation>%1 no tiene valor diario; alimentos ordenados según él.</translation>
    </message>
    <message>
        <source>%1 still missing on %2: %3 %4 of %5 %4. Each food with the grams that supply it, fewest kcal first.</source>
        <translation>A %2 aún le falta %1: %3 %4 de %5 %4. Cada alimento con los gramos que lo aportan, primero el de menos kcal.</translation>
    </message>
    <message>
        <source>%1 on %2 has reached its daily value of %3 %4.</source>
        <translation>%1 ha alcanzado el %2 su valor diario de %3 %4.</translation>
    </message>
    <message>
        <source>Filter by words</source>
        <translation>Filtrar por palabras</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Amounts compared</source>
        <translation>Cantidades comparadas</translation>
    </message>
    <message>
        <source>Foods ranked by the nutrient</source>
        <translation>Alimentos ordenados por el nutriente</translation>
    </message>
    <message>
        <source>%1 is a limit (at most %2 %3 a day): the foods with the least of it per 100 kcal first.</source>
        <translation>%1 es un límite (como máximo %2 %3 al día): primero los alimentos con menos por 100 kcal.</translation>
    </message>
    <message>
        <source>%1 is a limit: the foods with the least of it per 100 kcal first.</source>
        <translation>%1 es un límite: primero los alimentos con menos por 100 kcal.</translation>
    </message>
    <message>
        <source>%1 is a balance (about %2 %3 a day): foods ranked by it, none proposed to make up the day.</source>
        <translation>%1 es un equilibrio (alrededor de %2 %3 al día): alimentos ordenados por él, ninguno propuesto para completar el día.</translation>
    </message>
</context>
<context>
    <name>GoToDateDialog</name>
    <message>
        <source>Go to Date</source>
        <translation>Ir a la fecha</translation>
    </message>
    <message>
        <source>Day to show</source>
        <translation>Día que mostrar</translation>
    </message>
    <message>
        <source>10 Nov, 10/11, yesterday, -3</source>
        <translation>10 nov, 10/11, ayer, -3</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>The day it will show</source>
        <translation>El día que se mostrará</translation>
    </message>
    <message>
        <source>Shows:</source>
        <translation>Muestra:</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Mostrar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 (today)</source>
        <translation>%1 (hoy)</translation>
    </message>
    <message>
        <source>%1 (yesterday)</source>
        <translation>%1 (ayer)</translation>
    </message>
    <message>
        <source>%1 (tomorrow)</source>
        <translation>%1 (mañana)</translation>
    </message>
    <message>
        <source>%1 (%2 days ago)</source>
        <translation>%1 (hace %2 días)</translation>
    </message>
    <message>
        <source>%1 (in %2 days)</source>
        <translation>%1 (dentro de %2 días)</translation>
    </message>
    <message>
        <source>%1 is outside the diary&apos;s days (%2 to %3)</source>
        <translation>%1 está fuera de los días del diario (%2 a %3)</translation>
    </message>
    <message>
        <source>Type a day, such as 10 Nov, 10/11, yesterday or -3</source>
        <translation>Escriba un día, como 10 nov, 10/11, ayer o -3</translation>
    </message>
    <message>
        <source>Not a day yet</source>
        <translation>Todavía no es un día</translation>
    </message>
    <message>
        <source>There is no such day: that month is shorter</source>
        <translation>Ese día no existe: ese mes es más corto</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>%1 (average %2)</source>
        <translation>%1 (promedio %2)</translation>
    </message>
    <message>
        <source>%1, average</source>
        <translation>%1, promedio</translation>
    </message>
    <message>
        <source>Daily value (dotted)</source>
        <translation>Valor diario (punteado)</translation>
    </message>
    <message>
        <source>%1, daily value %2</source>
        <translation>%1, valor diario %2</translation>
    </message>
    <message>
        <source>%1: nothing logged</source>
        <translation>%1: nada anotado</translation>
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
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 has no daily value</source>
        <translation>%1 no tiene valor diario</translation>
    </message>
    <message>
        <source>%1: on average under half of the daily value of %2 %3</source>
        <translation>%1: de media, menos de la mitad del valor diario de %2 %3</translation>
    </message>
    <message>
        <source>Daily value: %1 %2</source>
        <translation>Valor diario: %1 %2</translation>
    </message>
    <message>
        <source>the period&apos;s weight</source>
        <translation>el peso del periodo</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% del valor diario</translation>
    </message>
    <message>
        <source>Days at or above</source>
        <translation>Días en el valor o por encima</translation>
    </message>
    <message>
        <source>nothing logged</source>
        <translation>nada anotado</translation>
    </message>
    <message>
        <source>no daily value</source>
        <translation>sin valor diario</translation>
    </message>
    <message>
        <source>%1: on average above the limit of %2 %3</source>
        <translation>%1: de media sobre el límite de %2 %3</translation>
    </message>
    <message>
        <source>%1: on average under the limit of %2 %3, as it should be</source>
        <translation>%1: de media bajo el límite de %2 %3, como debe ser</translation>
    </message>
    <message>
        <source>%1: on average %2 (about %3 %4, within 10 %)</source>
        <translation>%1: de media %2 (alrededor de %3 %4, con un 10 % de margen)</translation>
    </message>
    <message>
        <source>Limit: at most %1 %2</source>
        <translation>Límite: como máximo %1 %2</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Últimos 365 días</translation>
    </message>
    <message>
        <source>Chosen days</source>
        <translation>Días elegidos</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Hasta:</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% del valor diario</translation>
    </message>
    <message>
        <source>Amount in its unit</source>
        <translation>Cantidad en su unidad</translation>
    </message>
    <message>
        <source>Sa&amp;ve Chart…</source>
        <translation>&amp;Guardar gráfico…</translation>
    </message>
    <message>
        <source>Save the chart as a PNG image</source>
        <translation>Guardar el gráfico como imagen PNG</translation>
    </message>
    <message>
        <source>Chart of the chosen nutrients</source>
        <translation>Gráfico de los nutrientes elegidos</translation>
    </message>
    <message>
        <source>Double-click a day, or pick it with the arrow keys and press Return, to show it in the diary</source>
        <translation>Haga doble clic en un día, o elíjalo con las flechas y pulse Intro, para mostrarlo en el diario</translation>
    </message>
    <message>
        <source>Top sources of the current nutrient</source>
        <translation>Principales fuentes del nutriente actual</translation>
    </message>
    <message>
        <source>The foods that gave most of the current nutrient over the period</source>
        <translation>Los alimentos que más aportaron del nutriente actual en el periodo</translation>
    </message>
    <message>
        <source>Nutrients over the period</source>
        <translation>Nutrientes en el periodo</translation>
    </message>
    <message>
        <source>Select the nutrients to chart</source>
        <translation>Seleccionar los nutrientes del gráfico</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;History…</source>
        <translation>His&amp;torial…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Report…</source>
        <translation>I&amp;nforme…</translation>
    </message>
    <message>
        <source>The history window could not be loaded.%1</source>
        <translation>No se pudo cargar la ventana del historial.%1</translation>
    </message>
    <message>
        <source>Reading %1 days…</source>
        <translation>Leyendo %1 días…</translation>
    </message>
    <message>
        <source>Cancelled: nothing is shown for this period.</source>
        <translation>Cancelado: no se muestra nada para este periodo.</translation>
    </message>
    <message>
        <source>The diary could not be read: %1</source>
        <translation>No se pudo leer el diario: %1</translation>
    </message>
    <message>
        <source>%1 to %2: %3 of %4 days logged.</source>
        <translation>%1 a %2: %3 de %4 días anotados.</translation>
    </message>
    <message>
        <source>The averages are over the logged days; the %1 without entries are left out, not counted as zero.</source>
        <translation>Los promedios son sobre los días anotados; los %1 sin entradas se omiten, no cuentan como cero.</translation>
    </message>
    <message>
        <source>the day&apos;s weight</source>
        <translation>el peso del día</translation>
    </message>
    <message>
        <source>the period&apos;s weight</source>
        <translation>el peso del periodo</translation>
    </message>
    <message>
        <source>Select nutrients in the table to chart them</source>
        <translation>Seleccione nutrientes en la tabla para verlos en el gráfico</translation>
    </message>
    <message>
        <source>%1: no daily value, shown only as an amount</source>
        <translation>%1: sin valor diario, solo se muestra como cantidad</translation>
    </message>
    <message>
        <source>No day of this period logs anything</source>
        <translation>Ningún día de este periodo anota nada</translation>
    </message>
    <message>
        <source>the chart could not be made into a PNG image</source>
        <translation>no se pudo convertir el gráfico en imagen PNG</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Guardar gráfico</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>The table Nutrients over the period, next with Tab, gives its figures</source>
        <translation>La tabla Nutrientes en el periodo, la siguiente con Tab, da sus cifras</translation>
    </message>
    <message>
        <source>Exported the diary to %1.</source>
        <translation>Diario exportado a %1.</translation>
    </message>
    <message>
        <source>Saved the report as %1.</source>
        <translation>Informe guardado como %1.</translation>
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
        <translation>Añadir alimento…: escriba para buscar en el catálogo, Arriba/Abajo para elegir (los valores del alimento se ven junto a la lista), Intro para añadir, Esc para cancelar; una búsqueda vacía empieza con los alimentos de los últimos 30 días; después, la cantidad de la nueva entrada queda activa, lista para escribir</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N, Ctrl+Shift+R</source>
        <translation>Ctrl+Mayús+N, Ctrl+Mayús+R</translation>
    </message>
    <message>
        <source>New Food…, New Recipe…</source>
        <translation>Nuevo alimento…, Nueva receta…</translation>
    </message>
    <message>
        <source>Return, F2, or a digit, . or -</source>
        <translation>Intro, F2, o un dígito, . o -</translation>
    </message>
    <message>
        <source>on an amount: change it (a typed digit starts the new amount); Return keeps it, Escape leaves it</source>
        <translation>sobre una cantidad: cambiarla (un dígito escrito empieza la cantidad nueva); Intro la guarda, Esc la deja</translation>
    </message>
    <message>
        <source>Space, F4 or Alt+Down</source>
        <translation>Espacio, F4 o Alt+Abajo</translation>
    </message>
    <message>
        <source>on a unit: open its menu, which shows each unit&apos;s weight</source>
        <translation>sobre una unidad: abrir su menú, que muestra el peso de cada unidad</translation>
    </message>
    <message>
        <source>Space, Ctrl+Space</source>
        <translation>Espacio, Ctrl+Espacio</translation>
    </message>
    <message>
        <source>elsewhere in the log: select the row, add it to or take it from the selection (never an edit)</source>
        <translation>en el resto del registro: seleccionar la fila, añadirla a la selección o quitarla de ella (nunca una edición)</translation>
    </message>
    <message>
        <source>Shift+Up/Down, Ctrl+A</source>
        <translation>Mayús+Arriba/Abajo, Ctrl+A</translation>
    </message>
    <message>
        <source>select several entries, all of them</source>
        <translation>seleccionar varias entradas, todas</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>remove the selected entries (while the day&apos;s log has the focus)</source>
        <translation>quitar las entradas seleccionadas (mientras el registro del día tiene el foco)</translation>
    </message>
    <message>
        <source>Ctrl+X, Ctrl+C, Ctrl+V</source>
        <translation>Ctrl+X, Ctrl+C, Ctrl+V</translation>
    </message>
    <message>
        <source>cut, copy and paste entries, also between days; cut and copy also put them on the clipboard as text (name, amount, unit, grams, kcal, tab-separated) for a spreadsheet or a message</source>
        <translation>cortar, copiar y pegar entradas, también entre días; cortar y copiar también las ponen en el portapapeles como texto (nombre, cantidad, unidad, gramos, kcal, separados por tabuladores) para una hoja de cálculo o un mensaje</translation>
    </message>
    <message>
        <source>Ctrl+C on the summary, or its Copy (right-click)</source>
        <translation>Ctrl+C en el resumen, o su Copiar (clic derecho)</translation>
    </message>
    <message>
        <source>the figures it shows, as text: amount, unit, daily value and percentage of each nutrient</source>
        <translation>las cifras que muestra, como texto: cantidad, unidad, valor diario y porcentaje de cada nutriente</translation>
    </message>
    <message>
        <source>Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y</source>
        <translation>Ctrl+Z; Ctrl+Mayús+Z o Ctrl+Y</translation>
    </message>
    <message>
        <source>undo and redo any change of the diary, of any day, back to the start of the run</source>
        <translation>deshacer y rehacer cualquier cambio del diario, de cualquier día, hasta el inicio de la sesión</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>show today</source>
        <translation>mostrar hoy</translation>
    </message>
    <message>
        <source>Alt+Left, Alt+Right</source>
        <translation>Alt+Izquierda, Alt+Derecha</translation>
    </message>
    <message>
        <source>previous and next day (an amount being typed is kept)</source>
        <translation>día anterior y siguiente (se conserva una cantidad a medio escribir)</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Go to Date…: type the day as you write it (2026-11-10, 10.11.2026, 10/11, 10 Nov, Nov 10, yesterday, -3 for three days back, +2), the day it will show is written beside it; Return shows it</source>
        <translation>Ir a la fecha…: escriba el día como lo escribe usted (2026-11-10, 10/11/2026, 10/11, 10 nov, ayer, -3 para tres días atrás, +2), el día que se mostrará aparece al lado; Intro lo muestra</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>move between the date, the weight, the note, the day buttons, the log, the summary, Add Food and Remove; Tab leaves every table</source>
        <translation>moverse entre la fecha, el peso, la nota, los botones del día, el registro, el resumen, Añadir alimento y Quitar; Tab sale de cada tabla</translation>
    </message>
    <message>
        <source>Alt and the underlined letter</source>
        <translation>Alt y la letra subrayada</translation>
    </message>
    <message>
        <source>press that button or open that menu, in every window</source>
        <translation>pulsar ese botón o abrir ese menú, en cada ventana</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>refresh the nutrient totals</source>
        <translation>actualizar los totales de nutrientes</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Preferences…: daily values, percentages or amounts, the day shown at start</source>
        <translation>Preferencias…: valores diarios, porcentajes o cantidades, el día que se muestra al iniciar</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>History…: nutrients over the last 7, 30, 90 or 365 days or chosen days</source>
        <translation>Historial…: nutrientes de los últimos 7, 30, 90 o 365 días o de días elegidos</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Foods Rich In…: foods ranked by the summary&apos;s current nutrient, with what the day still lacks</source>
        <translation>Alimentos ricos en…: alimentos ordenados por el nutriente actual del resumen, con lo que aún le falta al día</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>quit (Ctrl+Q, Ctrl+H and Ctrl+, work from the history and shortcuts windows too)</source>
        <translation>salir (Ctrl+Q, Ctrl+H y Ctrl+, también funcionan desde las ventanas del historial y de atajos)</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Help ▸ Keyboard Shortcuts: this table, in the program</source>
        <translation>Ayuda ▸ Atajos de teclado: esta tabla, en el programa</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Pulse Ctrl+N o haga clic en Añadir alimento para anotar lo que ha comido</translation>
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
        <translation>Día anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>The day shown</source>
        <translation>El día que se muestra</translation>
    </message>
    <message>
        <source>Shown day</source>
        <translation>Día mostrado</translation>
    </message>
    <message>
        <source>d MMMM yyyy, ddd</source>
        <translation>d MMMM yyyy, ddd</translation>
    </message>
    <message>
        <source>Next day (Alt+Right)</source>
        <translation>Día siguiente (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Show today (Ctrl+T)</source>
        <translation>Mostrar hoy (Ctrl+T)</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Which day is shown</source>
        <translation>Qué día se muestra</translation>
    </message>
    <message>
        <source>&amp;Add Food…</source>
        <translation>Añadir ali&amp;mento…</translation>
    </message>
    <message>
        <source>Add foods from the catalogue (Ctrl+N)</source>
        <translation>Añadir alimentos del catálogo (Ctrl+N)</translation>
    </message>
    <message>
        <source>Add Food</source>
        <translation>Añadir alimento</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the selected entries (Delete)</source>
        <translation>Quitar las entradas seleccionadas (Supr)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Day log</source>
        <translation>Registro del día</translation>
    </message>
    <message>
        <source>The foods of the shown day. Type a number, or press Return or F2, to change an amount; Space selects a row and opens a unit&apos;s menu.</source>
        <translation>Los alimentos del día mostrado. Escriba un número, o pulse Intro o F2, para cambiar una cantidad; Espacio selecciona una fila y abre el menú de una unidad.</translation>
    </message>
    <message>
        <source>What the summary totals</source>
        <translation>Lo que suma el resumen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Nutrient summary</source>
        <translation>Resumen de nutrientes</translation>
    </message>
    <message>
        <source>Each nutrient of the day, or of the selected entries, against its daily value.</source>
        <translation>Cada nutriente del día, o de las entradas seleccionadas, frente a su valor diario.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Day</source>
        <translation>&amp;Día</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>New F&amp;ood…</source>
        <translation>Nuevo a&amp;limento…</translation>
    </message>
    <message>
        <source>Enter a food of your own from its label</source>
        <translation>Introducir un alimento propio a partir de su etiqueta</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New Re&amp;cipe…</source>
        <translation>Nueva re&amp;ceta…</translation>
    </message>
    <message>
        <source>Make a food of your own from its ingredients</source>
        <translation>Hacer un alimento propio a partir de sus ingredientes</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>E&amp;dit Food…</source>
        <translation>E&amp;ditar alimento…</translation>
    </message>
    <message>
        <source>Change the food of yours that the log has selected</source>
        <translation>Cambiar el alimento propio seleccionado en el registro</translation>
    </message>
    <message>
        <source>&amp;Preferences…</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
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
        <translation>Día &amp;anterior</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Día &amp;siguiente</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Add &amp;Entries from Previous Day</source>
        <translation>Añadir &amp;entradas del día anterior</translation>
    </message>
    <message>
        <source>Foods &amp;Rich In…</source>
        <translation>Alimentos &amp;ricos en…</translation>
    </message>
    <message>
        <source>Foods ranked by the nutrient of the summary&apos;s current row, with what the day still lacks of it</source>
        <translation>Alimentos ordenados por el nutriente de la fila actual del resumen, con lo que aún le falta de él al día</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Go to Date…</source>
        <translation>&amp;Ir a la fecha…</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Re&amp;fresh Nutrients</source>
        <translation>Actualizar &amp;nutrientes</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Atajos de teclado</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;Where Is My Diary</source>
        <translation>&amp;Dónde está mi diario</translation>
    </message>
    <message>
        <source>Open the folder that holds your diary</source>
        <translation>Abrir la carpeta que contiene su diario</translation>
    </message>
    <message>
        <source>&amp;About Nutrient Diary</source>
        <translation>Acerca &amp;de Nutrient Diary</translation>
    </message>
    <message>
        <source>%1 is already in this day: change its amount instead</source>
        <translation>%1 ya está en este día: cambie su cantidad en su lugar</translation>
    </message>
    <message>
        <source>Not saved: %1. %2</source>
        <translation>Sin guardar: %1. %2</translation>
    </message>
    <message>
        <source>Some of your diary is not saved.</source>
        <translation>Parte de su diario no está guardada.</translation>
    </message>
    <message>
        <source>Not saved: %1.

%2

Make room on the disk or mend the problem, then try again. If you quit anyway, what is not saved is written to a file beside the diary when that can be done.</source>
        <translation>Sin guardar: %1.

%2

Libere espacio en el disco o resuelva el problema y vuelva a intentarlo. Si sale de todos modos, lo que no se ha guardado se escribe en un archivo junto al diario cuando sea posible.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>Some of your diary could not be saved.</source>
        <translation>Parte de su diario no se pudo guardar.</translation>
    </message>
    <message>
        <source>No copy of it could be written either: it was printed on the program&apos;s standard error.</source>
        <translation>Tampoco se pudo escribir una copia: se imprimió en la salida de error estándar del programa.</translation>
    </message>
    <message>
        <source>What was not saved is kept in
%1</source>
        <translation>Lo que no se guardó se conserva en
%1</translation>
    </message>
    <message>
        <source>Not saved: %1.

%2

%3</source>
        <translation>Sin guardar: %1.

%2

%3</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>%1, not today</source>
        <translation>%1, no es hoy</translation>
    </message>
    <message>
        <source>Selected: %1 of %2</source>
        <translation>Seleccionados: %1 de %2</translation>
    </message>
    <message>
        <source>Your diary: %1</source>
        <translation>Su diario: %1</translation>
    </message>
    <message>
        <source>%1: now %2 × %3 = %4. Ctrl+Z undoes it.</source>
        <translation>%1: ahora %2 × %3 = %4. Ctrl+Z lo deshace.</translation>
    </message>
    <message>
        <source>The previous day has no entries.</source>
        <translation>El día anterior no tiene entradas.</translation>
    </message>
    <message>
        <source>Nothing added: the previous day&apos;s %1 are here already.</source>
        <translation>Nada añadido: todas las entradas del día anterior (%1) ya están aquí.</translation>
    </message>
    <message>
        <source>%1 added from the previous day.</source>
        <translation>Añadido del día anterior: %1.</translation>
    </message>
    <message>
        <source>%1 added from the previous day; %2 already here.</source>
        <translation>Añadido del día anterior: %1; %2 ya aquí.</translation>
    </message>
    <message>
        <source>About Nutrient Diary</source>
        <translation>Acerca de Nutrient Diary</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Nutrient Diary&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;A food diary of %2 nutrients against your daily values.&lt;/p&gt;&lt;p&gt;Food data: USDA National Nutrient Database for Standard Reference, Release 24 (public domain).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Nutrient Diary&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un diario de alimentación de %2 nutrientes frente a sus valores diarios.&lt;/p&gt;&lt;p&gt;Datos de alimentos: USDA National Nutrient Database for Standard Reference, Release 24 (dominio público).&lt;/p&gt;</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other foods are already in this day: change their amounts instead</source>
        <translation>
            <numerusform>%1 y %n alimento más ya están en este día: cambie sus cantidades en su lugar</numerusform>
            <numerusform>%1 y %n alimentos más ya están en este día: cambie sus cantidades en su lugar</numerusform>
        </translation>
    </message>
    <message>
        <source>P&amp;lan the Rest of the Day…</source>
        <translation>P&amp;lanificar el resto del día…</translation>
    </message>
    <message>
        <source>The foods and amounts that close every gap of the day at once, without passing a limit</source>
        <translation>Los alimentos y cantidades que cubren de una vez cada falta del día, sin pasar ningún límite</translation>
    </message>
</context>
<context>
    <name>NutrientCoverage</name>
    <message numerus="yes">
        <source>%1: no value for %2 of %n foods, %3 % of %4</source>
        <translation>
            <numerusform>%1: sin valor para %2 de %n alimento, %3 % de %4</numerusform>
            <numerusform>%1: sin valor para %2 de %n alimentos, %3 % de %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NutrientTable</name>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Carbohidratos</translation>
    </message>
    <message>
        <source>Sugars</source>
        <translation>Azúcares</translation>
    </message>
    <message>
        <source>Fiber</source>
        <translation>Fibra</translation>
    </message>
    <message>
        <source>Protein</source>
        <translation>Proteínas</translation>
    </message>
    <message>
        <source>Fat</source>
        <translation>Grasas</translation>
    </message>
    <message>
        <source>Alcohol</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Caffeine</source>
        <translation>Cafeína</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Cenizas</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcio</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Cobre</translation>
    </message>
    <message>
        <source>Iron</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>Magnesium</source>
        <translation>Magnesio</translation>
    </message>
    <message>
        <source>Manganese</source>
        <translation>Manganeso</translation>
    </message>
    <message>
        <source>Phosphorus</source>
        <translation>Fósforo</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potasio</translation>
    </message>
    <message>
        <source>Selenium</source>
        <translation>Selenio</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodio</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Vitamin A</source>
        <translation>Vitamina A</translation>
    </message>
    <message>
        <source>Retinol</source>
        <translation>Retinol</translation>
    </message>
    <message>
        <source>Alpha-carotene</source>
        <translation>Alfa-caroteno</translation>
    </message>
    <message>
        <source>Beta-carotene</source>
        <translation>Beta-caroteno</translation>
    </message>
    <message>
        <source>Folate</source>
        <translation>Folato</translation>
    </message>
    <message>
        <source>B1 (Thiamine)</source>
        <translation>B1 (tiamina)</translation>
    </message>
    <message>
        <source>B2 (Riboflavin)</source>
        <translation>B2 (riboflavina)</translation>
    </message>
    <message>
        <source>B3 (Niacin)</source>
        <translation>B3 (niacina)</translation>
    </message>
    <message>
        <source>B5 (Pantothenic Acid)</source>
        <translation>B5 (ácido pantoténico)</translation>
    </message>
    <message>
        <source>B6 (Pyridoxine)</source>
        <translation>B6 (piridoxina)</translation>
    </message>
    <message>
        <source>B12 (Cyanocobalamin)</source>
        <translation>B12 (cianocobalamina)</translation>
    </message>
    <message>
        <source>Vitamin C</source>
        <translation>Vitamina C</translation>
    </message>
    <message>
        <source>Vitamin D</source>
        <translation>Vitamina D</translation>
    </message>
    <message>
        <source>Vitamin E</source>
        <translation>Vitamina E</translation>
    </message>
    <message>
        <source>Vitamin K</source>
        <translation>Vitamina K</translation>
    </message>
    <message>
        <source>Choline</source>
        <translation>Colina</translation>
    </message>
    <message>
        <source>Saturated</source>
        <translation>Saturadas</translation>
    </message>
    <message>
        <source>Monounsaturated</source>
        <translation>Monoinsaturadas</translation>
    </message>
    <message>
        <source>Polyunsaturated</source>
        <translation>Poliinsaturadas</translation>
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
        <translation>Colesterol</translation>
    </message>
    <message>
        <source>Phytosterol</source>
        <translation>Fitoesteroles</translation>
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
        <translation>Alanina</translation>
    </message>
    <message>
        <source>Arginine</source>
        <translation>Arginina</translation>
    </message>
    <message>
        <source>Aspartic acid</source>
        <translation>Ácido aspártico</translation>
    </message>
    <message>
        <source>Cystine</source>
        <translation>Cistina</translation>
    </message>
    <message>
        <source>Glutamic acid</source>
        <translation>Ácido glutámico</translation>
    </message>
    <message>
        <source>Glycine</source>
        <translation>Glicina</translation>
    </message>
    <message>
        <source>Histidine</source>
        <translation>Histidina</translation>
    </message>
    <message>
        <source>Isoleucine</source>
        <translation>Isoleucina</translation>
    </message>
    <message>
        <source>Leucine</source>
        <translation>Leucina</translation>
    </message>
    <message>
        <source>Lysine</source>
        <translation>Lisina</translation>
    </message>
    <message>
        <source>Methionine</source>
        <translation>Metionina</translation>
    </message>
    <message>
        <source>Phenylalanine</source>
        <translation>Fenilalanina</translation>
    </message>
    <message>
        <source>Proline</source>
        <translation>Prolina</translation>
    </message>
    <message>
        <source>Serine</source>
        <translation>Serina</translation>
    </message>
    <message>
        <source>Threonine</source>
        <translation>Treonina</translation>
    </message>
    <message>
        <source>Tryptophan</source>
        <translation>Triptófano</translation>
    </message>
    <message>
        <source>Tyrosine</source>
        <translation>Tirosina</translation>
    </message>
    <message>
        <source>Valine</source>
        <translation>Valina</translation>
    </message>
</context>
<context>
    <name>NutrientTableModel</name>
    <message>
        <source>the selection&apos;s weight</source>
        <translation>el peso de la selección</translation>
    </message>
    <message>
        <source>the day&apos;s weight</source>
        <translation>el peso del día</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; above the upper limit of %1 %2</source>
        <translation>; por encima del límite superior de %1 %2</translation>
    </message>
    <message>
        <source>%1: %2, no daily value set</source>
        <translation>%1: %2, sin valor diario fijado</translation>
    </message>
    <message>
        <source>%1: %2 of the daily value (%3 of %4 %5), %6: %7</source>
        <translation>%1: %2 del valor diario (%3 de %4 %5), %6: %7</translation>
    </message>
</context>
<context>
    <name>OwnFoodActions</name>
    <message>
        <source>Edit Food</source>
        <translation>Editar alimento</translation>
    </message>
    <message>
        <source>New Food</source>
        <translation>Nuevo alimento</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Editar receta</translation>
    </message>
    <message>
        <source>New Recipe</source>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>Delete Recipe</source>
        <translation>Borrar receta</translation>
    </message>
    <message>
        <source>Delete Food</source>
        <translation>Borrar alimento</translation>
    </message>
    <message>
        <source>Nutrient Diary</source>
        <translation>Nutrient Diary</translation>
    </message>
    <message>
        <source>Select a food of your own in the day&apos;s log, or highlight one in Add Food, to edit it.</source>
        <translation>Seleccione un alimento propio en el registro del día, o resalte uno en Añadir alimento, para editarlo.</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Borrar «%1»?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message numerus="yes">
        <source>It is used on %n days, which keep their values; it leaves the search.</source>
        <translation>
            <numerusform>Se usa en %n día, que conserva sus valores; sale de la búsqueda.</numerusform>
            <numerusform>Se usa en %n días, que conservan sus valores; sale de la búsqueda.</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved “%1” among your foods.</source>
        <translation>«%1» se ha guardado entre sus alimentos.</translation>
    </message>
    <message>
        <source>Saved the changes to “%1”.</source>
        <translation>Se han guardado los cambios de «%1».</translation>
    </message>
    <message>
        <source>“%1” is saved among your foods. Log it on the day shown?</source>
        <translation>«%1» está guardado entre sus alimentos. ¿Anotarlo en el día mostrado?</translation>
    </message>
    <message>
        <source>&amp;Log It</source>
        <translation>&amp;Anotarlo</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>A&amp;hora no</translation>
    </message>
</context>
<context>
    <name>OwnFoodEditor</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Save this food before closing?</source>
        <translation>¿Guardar este alimento antes de cerrar?</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>¿Guardar los cambios de «%1»?</translation>
    </message>
    <message>
        <source>What you typed is lost unless you save it.</source>
        <translation>Lo que ha escrito se pierde si no lo guarda.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>“%1” is used on %n days</source>
        <translation>
            <numerusform>«%1» se usa en %n día</numerusform>
            <numerusform>«%1» se usa en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, so it keeps its name. Save these values as a new food named “%2”?</source>
        <translation>%1, así que conserva su nombre. ¿Guardar estos valores como un alimento nuevo llamado «%2»?</translation>
    </message>
    <message>
        <source>“%1” is in a recipe</source>
        <translation>«%1» está en una receta</translation>
    </message>
    <message>
        <source>%1: they will show the new values.</source>
        <translation>%1: mostrarán los valores nuevos.</translation>
    </message>
    <message>
        <source>“%1” is in the recipe %2, which keeps the values it was saved with.</source>
        <translation>«%1» está en la receta %2, que conserva los valores con los que se guardó.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Save as &amp;New Food</source>
        <translation>Guardar como alimento &amp;nuevo</translation>
    </message>
    <message>
        <source>Save as &amp;New Food…</source>
        <translation>Guardar como alimento &amp;nuevo…</translation>
    </message>
    <message>
        <source>Save as New Food</source>
        <translation>Guardar como alimento nuevo</translation>
    </message>
    <message>
        <source>Name of the new food:</source>
        <translation>Nombre del alimento nuevo:</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nuevo)</translation>
    </message>
</context>
<context>
    <name>PlanActions</name>
    <message>
        <source>The plan&apos;s solver could not be loaded.%1</source>
        <translation>No se pudo cargar el solucionador del plan.%1</translation>
    </message>
    <message>
        <source>No plan: %1</source>
        <translation>Sin plan: %1</translation>
    </message>
    <message>
        <source>The day changed: plan again.</source>
        <translation>El día ha cambiado: planifique de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Added to the day: %n foods. Edit ▸ Undo takes them back.</source>
        <translation>
            <numerusform>Añadido al día: %n alimento. Editar ▸ Deshacer lo quita.</numerusform>
            <numerusform>Añadidos al día: %n alimentos. Editar ▸ Deshacer los quita.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Plan the Rest of the Day</source>
        <translation>Planificar el resto del día</translation>
    </message>
    <message>
        <source>Everyday foods: the last 30 days, your own foods and the staples</source>
        <translation>Alimentos de cada día: los últimos 30 días, los suyos propios y los básicos</translation>
    </message>
    <message>
        <source>Recent foods: the last 30 days</source>
        <translation>Alimentos recientes: los últimos 30 días</translation>
    </message>
    <message>
        <source>The whole catalogue</source>
        <translation>Todo el catálogo</translation>
    </message>
    <message>
        <source>words of foods to leave out (&quot;fish&quot;)</source>
        <translation>palabras de alimentos que excluir (&quot;fish&quot;)</translation>
    </message>
    <message>
        <source>&amp;Foods:</source>
        <translation>&amp;Alimentos:</translation>
    </message>
    <message>
        <source>At &amp;most:</source>
        <translation>Como &amp;mucho:</translation>
    </message>
    <message>
        <source>&amp;Leave out:</source>
        <translation>E&amp;xcluir:</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planificar</translation>
    </message>
    <message>
        <source>&amp;Add to Day</source>
        <translation>A&amp;ñadir al día</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>Alimento</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>With the plan</source>
        <translation>Con el plan</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valor diario</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>A guide, not medical advice.</source>
        <translation>Una orientación, no un consejo médico.</translation>
    </message>
    <message>
        <source>Plan the Rest of %1</source>
        <translation>Planificar el resto del %1</translation>
    </message>
    <message>
        <source>Planning…</source>
        <translation>Planificando…</translation>
    </message>
    <message>
        <source>Nothing to add: the day is as close to its values as these foods bring it</source>
        <translation>Nada que añadir: el día está tan cerca de sus valores como lo acercan estos alimentos</translation>
    </message>
    <message>
        <source>upper limit %1</source>
        <translation>límite superior %1</translation>
    </message>
    <message>
        <source>Untick a food and plan again to leave it out.</source>
        <translation>Desmarque un alimento y planifique de nuevo para excluirlo.</translation>
    </message>
    <message>
        <source>Left out: %1 (&lt;a href=&quot;back&quot;&gt;put them back&lt;/a&gt;)</source>
        <translation>Excluidos: %1 (&lt;a href=&quot;back&quot;&gt;volver a incluirlos&lt;/a&gt;)</translation>
    </message>
    <message numerus="yes">
        <source>%n foods, %1 kcal</source>
        <translation>
            <numerusform>%n alimento, %1 kcal</numerusform>
            <numerusform>%n alimentos, %1 kcal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Could not open %1: %2. The file was left as it is.</source>
        <translation>No se pudo abrir %1: %2. El archivo se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>Could not open %1: the store is in use by another program</source>
        <translation>No se pudo abrir %1: otro programa está usando el almacén</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Could not save to %1: %2</source>
        <translation>No se pudo guardar en %1: %2</translation>
    </message>
    <message>
        <source>could not create the folder %1: %2</source>
        <translation>no se pudo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>%1 and could not be moved aside</source>
        <translation>%1 y no se pudo apartar</translation>
    </message>
    <message>
        <source>Could not open %1: %2: %3. The file and its journal were left as they are.</source>
        <translation>No se pudo abrir %1: %2: %3. El archivo y su registro se han dejado como estaban.</translation>
    </message>
</context>
<context>
    <name>PreferencesSheet</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valor diario</translation>
    </message>
    <message>
        <source>&amp;Nutrient:</source>
        <translation>&amp;Nutriente:</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>Daily target value</source>
        <translation>Valor objetivo diario</translation>
    </message>
    <message>
        <source>Unit of the daily value</source>
        <translation>Unidad del valor diario</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Set the daily value</source>
        <translation>Fijar el valor diario</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Fijar</translation>
    </message>
    <message>
        <source>Reset all daily values to the defaults</source>
        <translation>Restablecer todos los valores diarios predeterminados</translation>
    </message>
    <message>
        <source>&amp;Reset All to Defaults</source>
        <translation>&amp;Restablecer todo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>All daily values</source>
        <translation>Todos los valores diarios</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>No daily value set</source>
        <translation>Sin valor diario fijado</translation>
    </message>
    <message>
        <source>Reset Daily Values</source>
        <translation>Restablecer valores diarios</translation>
    </message>
    <message>
        <source>All %1 daily values are the defaults already.</source>
        <translation>Los %1 valores diarios ya son los predeterminados.</translation>
    </message>
    <message>
        <source>Reset all daily values to the defaults?</source>
        <translation>¿Restablecer todos los valores diarios predeterminados?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message numerus="yes">
        <source>%n values will change.</source>
        <translation>
            <numerusform>Cambiará %n valor.</numerusform>
            <numerusform>Cambiarán %n valores.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>&amp;Apply Preset</source>
        <translation>&amp;Aplicar preajuste</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Body weight in kg</source>
        <translation>Peso corporal en kg</translation>
    </message>
    <message>
        <source>What the preset changes</source>
        <translation>Lo que cambia el preajuste</translation>
    </message>
    <message>
        <source>Apply the preset</source>
        <translation>Aplicar el preajuste</translation>
    </message>
    <message>
        <source>The amino acids of the life stages follow body weight</source>
        <translation>Los aminoácidos de las etapas de la vida siguen el peso corporal</translation>
    </message>
    <message>
        <source>Pr&amp;eset:</source>
        <translation>&amp;Preajuste:</translation>
    </message>
    <message>
        <source>Body &amp;weight:</source>
        <translation>Peso &amp;corporal:</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Values that the preset changes</source>
        <translation>Valores que cambia el preajuste</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Type a body weight in kg</source>
        <translation>Escriba un peso corporal en kg</translation>
    </message>
    <message>
        <source>No value changes</source>
        <translation>No cambia ningún valor</translation>
    </message>
    <message numerus="yes">
        <source>%n values change</source>
        <translation>
            <numerusform>Cambia %n valor</numerusform>
            <numerusform>Cambian %n valores</numerusform>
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
        <translation>No se pudo guardar su diario.

%1

El día sigue abierto aquí y se vuelve a guardar en su próximo cambio o al salir.</translation>
    </message>
    <message>
        <source>The diary file %1 could not be read as a diary. It was kept, unchanged, as %2, and a new diary was started.</source>
        <translation>No se pudo leer el archivo del diario %1 como diario. Se ha conservado, sin cambios, como %2, y se ha empezado un diario nuevo.</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>New Recipe</source>
        <translation>Nueva receta</translation>
    </message>
    <message>
        <source>Edit Recipe</source>
        <translation>Editar receta</translation>
    </message>
    <message>
        <source>e.g. Banana porridge</source>
        <translation>p. ej. gachas de plátano</translation>
    </message>
    <message>
        <source>Search the foods</source>
        <translation>Buscar alimentos</translation>
    </message>
    <message>
        <source>Search foods, e.g. banana</source>
        <translation>Buscar alimentos, p. ej. plátano</translation>
    </message>
    <message>
        <source>Foods</source>
        <translation>Alimentos</translation>
    </message>
    <message>
        <source>&amp;Add Ingredient</source>
        <translation>&amp;Añadir ingrediente</translation>
    </message>
    <message>
        <source>Ingredients</source>
        <translation>Ingredientes</translation>
    </message>
    <message>
        <source>Ingredient</source>
        <translation>Ingrediente</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Grams</source>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>&amp;Remove Ingredient</source>
        <translation>&amp;Quitar ingrediente</translation>
    </message>
    <message>
        <source>Servings</source>
        <translation>Raciones</translation>
    </message>
    <message>
        <source>Cooked weight in grams</source>
        <translation>Peso cocinado en gramos</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>The weight of the whole dish once cooked: cooking adds or takes away water. Left empty, the dish weighs what its ingredients weigh.</source>
        <translation>El peso del plato entero una vez cocinado: cocinar añade o quita agua. Si se deja vacío, el plato pesa lo que pesan sus ingredientes.</translation>
    </message>
    <message>
        <source>Ser&amp;vings:</source>
        <translation>&amp;Raciones:</translation>
    </message>
    <message>
        <source>Coo&amp;ked weight (g):</source>
        <translation>Peso co&amp;cinado (g):</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Whole dish</source>
        <translation>Plato entero</translation>
    </message>
    <message>
        <source>One serving</source>
        <translation>Una ración</translation>
    </message>
    <message>
        <source>Weight (g)</source>
        <translation>Peso (g)</translation>
    </message>
    <message>
        <source>The amount of %1</source>
        <translation>La cantidad de %1</translation>
    </message>
    <message>
        <source>The number of servings</source>
        <translation>El número de raciones</translation>
    </message>
    <message>
        <source>The cooked weight</source>
        <translation>El peso cocinado</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message>
        <source>Chosen days</source>
        <translation>Días elegidos</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;Days:</source>
        <translation>&amp;Días:</translation>
    </message>
    <message>
        <source>&amp;Save PDF…</source>
        <translation>&amp;Guardar PDF…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Two pages to take to a dietitian or a doctor: every nutrient&apos;s average against its daily value and upper limit, the lowest, the foods that gave most, and energy per day.</source>
        <translation>Dos páginas para llevar a un dietista o a un médico: el promedio de cada nutriente frente a su valor diario y su límite superior, los más bajos, los alimentos que más aportaron y la energía por día.</translation>
    </message>
    <message>
        <source>The diary could not be read: %1</source>
        <translation>No se pudo leer el diario: %1</translation>
    </message>
    <message>
        <source>%1 to %2: %3 of %4 days logged.</source>
        <translation>%1 a %2: %3 de %4 días anotados.</translation>
    </message>
    <message>
        <source>Nutrient report</source>
        <translation>Informe de nutrientes</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>Counting %1 days…</source>
        <translation>Contando %1 días…</translation>
    </message>
    <message>
        <source>Making the report…</source>
        <translation>Creando el informe…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Nutrient report, %1</source>
        <translation>Informe de nutrientes, %1</translation>
    </message>
    <message>
        <source>Nutrient report</source>
        <translation>Informe de nutrientes</translation>
    </message>
    <message>
        <source>Made %1 with Nutrient Diary</source>
        <translation>Hecho el %1 con Nutrient Diary</translation>
    </message>
    <message>
        <source>Period: %1 (%2 days), %3 of them logged</source>
        <translation>Periodo: %1 (%2 días), días anotados: %3</translation>
    </message>
    <message>
        <source>Daily values: the diary&apos;s own</source>
        <translation>Valores diarios: los propios del diario</translation>
    </message>
    <message>
        <source>Daily values: the preset “%1”</source>
        <translation>Valores diarios: el preajuste «%1»</translation>
    </message>
    <message>
        <source>, for a body weight of %1 kg</source>
        <translation>, para un peso corporal de %1 kg</translation>
    </message>
    <message>
        <source>Averages are over the logged days: a day without entries is left out, not counted as zero.</source>
        <translation>Los promedios son sobre los días anotados: un día sin entradas se omite, no cuenta como cero.</translation>
    </message>
    <message>
        <source>Known: the share of the food weight whose data gives the nutrient; the rest counts as 0.</source>
        <translation>Datos: la parte del peso de los alimentos cuyos datos dan el nutriente; el resto cuenta como 0.</translation>
    </message>
    <message>
        <source>Nutrient</source>
        <translation>Nutriente</translation>
    </message>
    <message>
        <source>Average per logged day</source>
        <translation>Promedio por día anotado</translation>
    </message>
    <message>
        <source>Daily value</source>
        <translation>Valor diario</translation>
    </message>
    <message>
        <source>% of daily value</source>
        <translation>% del valor diario</translation>
    </message>
    <message>
        <source>Days at or above it</source>
        <translation>Días alcanzados</translation>
    </message>
    <message>
        <source>Upper limit</source>
        <translation>Límite superior</translation>
    </message>
    <message>
        <source>Days above it</source>
        <translation>Días por encima</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>data mostly unknown</source>
        <translation>datos en su mayoría desconocidos</translation>
    </message>
    <message>
        <source>† The limit is for supplements or one form of the nutrient only: a day&apos;s food is not counted against it.</source>
        <translation>† El límite es solo para suplementos o una forma del nutriente: los alimentos de un día no se cuentan frente a él.</translation>
    </message>
    <message>
        <source>Lowest against the daily value</source>
        <translation>Los más bajos frente al valor diario</translation>
    </message>
    <message>
        <source>No day of this period logs anything.</source>
        <translation>Ningún día de este periodo anota nada.</translation>
    </message>
    <message>
        <source>Every nutrient with a daily value reaches it on average.</source>
        <translation>Cada nutriente con valor diario lo alcanza de media.</translation>
    </message>
    <message>
        <source>%1 of %2: %3</source>
        <translation>%1 de %2: %3</translation>
    </message>
    <message>
        <source>reached on %1 days</source>
        <translation>alcanzado en %1 días</translation>
    </message>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
    <message>
        <source>No food of the period gave any.</source>
        <translation>Ningún alimento del periodo aportó nada.</translation>
    </message>
    <message>
        <source>Most from: %1</source>
        <translation>Sobre todo de: %1</translation>
    </message>
    <message>
        <source>Everyday foods rich in it: %1</source>
        <translation>Alimentos corrientes ricos en él: %1</translation>
    </message>
    <message>
        <source>Top sources</source>
        <translation>Principales fuentes</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, promedio %2</translation>
    </message>
    <message>
        <source>The chart could not be drawn: %1</source>
        <translation>No se pudo dibujar el gráfico: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Energy per day</source>
        <translation>Energía por día</translation>
    </message>
    <message>
        <source>Chosen nutrients per day, % of daily value</source>
        <translation>Nutrientes elegidos por día, % del valor diario</translation>
    </message>
    <message>
        <source>Amino acids</source>
        <translation>Aminoácidos</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the report&apos;s days, as QDate formats them</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Daily values are targets to reach; ≤ marks a limit to stay under, ≈ a balance (on target within 10 %). Bold: on average under half of a target, above a limit, above the upper limit on some days, or known for under half of the food weight (then no deficit is shown). %1 Some foods&apos; data has no value for it, which counts as 0.</source>
        <translation>Los valores diarios son objetivos que alcanzar; ≤ marca un límite que no superar, ≈ un equilibrio (en el objetivo con un 10 % de margen). En negrita: de media bajo la mitad de un objetivo, sobre un límite, sobre el límite superior algunos días, o conocido para menos de la mitad del peso de los alimentos (entonces no se muestra carencia). %1 Los datos de algunos alimentos no dan valor, que cuenta como 0.</translation>
    </message>
    <message>
        <source>Above the limit</source>
        <translation>Sobre el límite</translation>
    </message>
    <message>
        <source>Every limit is kept on average: being under a limit is good.</source>
        <translation>Cada límite se respeta de media: quedar bajo un límite está bien.</translation>
    </message>
    <message>
        <source>%1, limit %2: %3</source>
        <translation>%1, límite %2: %3</translation>
    </message>
    <message>
        <source>at or above it on %1 days</source>
        <translation>en o sobre él en %1 días</translation>
    </message>
    <message>
        <source>Balance against the daily value</source>
        <translation>Equilibrio frente al valor diario</translation>
    </message>
    <message>
        <source>%1 of about %2: %3</source>
        <translation>%1 de alrededor de %2: %3</translation>
    </message>
</context>
<context>
    <name>RestoreDialog</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Restore From Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>There is no copy of the diary yet.</source>
        <translation>Todavía no hay ninguna copia del diario.</translation>
    </message>
    <message>
        <source>Choose the copy of the diary to put in its place.</source>
        <translation>Elija la copia del diario que ocupará su lugar.</translation>
    </message>
    <message>
        <source>Copy of</source>
        <translation>Copia del</translation>
    </message>
    <message>
        <source>Days logged</source>
        <translation>Días anotados</translation>
    </message>
    <message>
        <source>Last day with entries</source>
        <translation>Último día con entradas</translation>
    </message>
    <message>
        <source>Own foods</source>
        <translation>Alimentos propios</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>This copy cannot be restored: %1.</source>
        <translation>Esta copia no se puede restaurar: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>%1, before the day&apos;s first change</source>
        <translation>%1, antes del primer cambio del día</translation>
    </message>
    <message>
        <source>%1, before a restore</source>
        <translation>%1, antes de una restauración</translation>
    </message>
    <message>
        <source>Restoring first keeps the diary as it is now as a copy of its own.</source>
        <translation>Restaurar guarda antes el diario tal como está ahora como una copia aparte.</translation>
    </message>
    <message>
        <source>Restore the copy of %1?

Your diary as it is now is first saved as a copy of its own in the backups folder, which you can restore in turn. Then the copy of %1 takes its place, with %2 logged days, and the window shows its last day with entries.</source>
        <translation>¿Restaurar la copia del %1?

Su diario tal como está ahora se guarda antes como una copia aparte en la carpeta de copias de seguridad, que podrá restaurar a su vez. Después la copia del %1 ocupa su lugar, con %2 días anotados, y la ventana muestra su último día con entradas.</translation>
    </message>
</context>
<context>
    <name>SettingsTable</name>
    <message>
        <source>Show the &amp;last day shown at start</source>
        <translation>Mostrar al iniciar el ú&amp;ltimo día mostrado</translation>
    </message>
    <message>
        <source>Last Day at Start</source>
        <translation>Último día al iniciar</translation>
    </message>
    <message>
        <source>Show nutrients as &amp;percentages of the daily value</source>
        <translation>Mostrar los nutrientes como &amp;porcentaje del valor diario</translation>
    </message>
    <message>
        <source>Percentages</source>
        <translation>Porcentajes</translation>
    </message>
    <message>
        <source>&amp;Keep the weight when the unit changes</source>
        <translation>&amp;Conservar el peso al cambiar la unidad</translation>
    </message>
    <message>
        <source>Keep Weight When Unit Changes</source>
        <translation>Conservar el peso al cambiar la unidad</translation>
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
        <translation>Nutrient Diary ya está abierto con su diario, pero no responde.

La instancia que tiene %1%2 no trajo su ventana al frente cuando se le pidió. Puede que aún esté arrancando o esté ocupada: espere un momento y vuelva a iniciar el programa.

Si sigue sin responder, termine esa instancia, lo que le permite guardar antes su diario, por ejemplo con
kill %3
y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (proceso %1)</translation>
    </message>
    <message>
        <source>&lt;process number&gt;</source>
        <translation>&lt;número de proceso&gt;</translation>
    </message>
    <message>
        <source>The folder %1 is where Nutrient Diary keeps the lock file of your diary, so the program cannot start. Move it away or remove it, for example with
rm -r &quot;%1&quot;</source>
        <translation>La carpeta %1 es donde Nutrient Diary guarda el archivo de bloqueo de su diario, así que el programa no puede arrancar. Muévala o elimínela, por ejemplo con
rm -r &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The lock file %1 belongs to another user and cannot be read, so Nutrient Diary cannot tell whether another copy is using your diary. If none is running, remove it, for example with
sudo rm &quot;%1&quot;</source>
        <translation>El archivo de bloqueo %1 pertenece a otro usuario y no se puede leer, así que Nutrient Diary no puede saber si otra instancia está usando su diario. Si no hay ninguna abierta, elimínelo, por ejemplo con
sudo rm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The lock file %1 was left by a copy of Nutrient Diary that has ended, but it cannot be replaced from here%2. Remove it, for example with
sudo rm &quot;%1&quot;</source>
        <translation>El archivo de bloqueo %1 lo dejó una instancia de Nutrient Diary que ya terminó, pero no se puede sustituir desde aquí%2. Elimínelo, por ejemplo con
sudo rm &quot;%1&quot;</translation>
    </message>
    <message>
        <source>: it belongs to another user</source>
        <translation>: pertenece a otro usuario</translation>
    </message>
    <message>
        <source>Your diary is in use by the command
%1
(process %2), which has no window to bring forward. Wait for it to finish, and start the program again.

Ending it, for example with
kill %2
leaves the diary as it was before the command or as the command made it, never half of it.</source>
        <translation>Su diario lo está usando la orden
%1
(proceso %2), que no tiene ninguna ventana que traer al frente. Espere a que termine y vuelva a iniciar el programa.

Terminarla, por ejemplo con
kill %2
deja el diario como estaba antes de la orden o como la orden lo dejó, nunca a medias.</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program (version %1; this one reads up to %2)</source>
        <translation>lo escribió una versión más reciente del programa (versión %1; esta lee hasta la %2)</translation>
    </message>
    <message>
        <source>it was written by a newer version of the program</source>
        <translation>lo escribió una versión más reciente del programa</translation>
    </message>
    <message>
        <source>it is not a diary of this program</source>
        <translation>no es un diario de este programa</translation>
    </message>
    <message>
        <source>it is not a diary of this program (%1)</source>
        <translation>no es un diario de este programa (%1)</translation>
    </message>
    <message>
        <source>it fails the database check (%1)</source>
        <translation>no supera la comprobación de la base de datos (%1)</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>no se pudo leer</translation>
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
        <translation>Otro programa está usando su diario.</translation>
    </message>
    <message>
        <source>Another program, such as a backup or sync tool, is holding %1. Nothing has been read or changed yet. When it is done, try again.</source>
        <translation>Otro programa, como una herramienta de copia de seguridad o de sincronización, tiene ocupado %1. Todavía no se ha leído ni cambiado nada. Cuando termine, vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Your diary could not be read.</source>
        <translation>No se pudo leer su diario.</translation>
    </message>
    <message>
        <source>%1

Nothing has been changed.</source>
        <translation>%1

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Your diary cannot be opened: its permissions do not let you read it.</source>
        <translation>No se puede abrir su diario: sus permisos no le dejan leerlo.</translation>
    </message>
    <message>
        <source>%1 has been left as it is. Give yourself access to it, for example with
chmod u+rw &quot;%1&quot;
and start the program again.</source>
        <translation>%1 se ha dejado como estaba. Dése acceso a él, por ejemplo con
chmod u+rw &quot;%1&quot;
y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>Your diary was written by a newer version of Nutrient Diary.</source>
        <translation>Su diario lo escribió una versión más reciente de Nutrient Diary.</translation>
    </message>
    <message>
        <source>This version cannot read %1 and has left it as it is. Use the newer version.</source>
        <translation>Esta versión no puede leer %1 y lo ha dejado como estaba. Use la versión más reciente.</translation>
    </message>
    <message>
        <source>Your diary cannot be opened.</source>
        <translation>No se puede abrir su diario.</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>StoreReader</name>
    <message>
        <source>cannot read the diary %1: %2</source>
        <translation>no se puede leer el diario %1: %2</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>cannot read the diary %1: it is not open</source>
        <translation>no se puede leer el diario %1: no está abierto</translation>
    </message>
</context>
<context>
    <name>SyncActions</name>
    <message>
        <source>S&amp;ync Folder…</source>
        <translation>Carpeta de sinc&amp;ronización…</translation>
    </message>
    <message>
        <source>Sync Folder</source>
        <translation>Carpeta de sincronización</translation>
    </message>
    <message>
        <source>The sync setting could not be saved: %1</source>
        <translation>No se pudo guardar el ajuste de sincronización: %1</translation>
    </message>
    <message>
        <source>Nutrient Diary is quitting; run the command again once it has ended.</source>
        <translation>Nutrient Diary se está cerrando; ejecute la orden de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>The diary has changes that could not be saved yet: %1</source>
        <translation>El diario tiene cambios que aún no se pudieron guardar: %1</translation>
    </message>
    <message>
        <source>Synced at %1: %2</source>
        <translation>Sincronizado a las %1: %2</translation>
    </message>
    <message>
        <source>nothing new.</source>
        <translation>nada nuevo.</translation>
    </message>
    <message>
        <source>Not synced at %1: %2</source>
        <translation>No sincronizado a las %1: %2</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitidos: %1</translation>
    </message>
    <message>
        <source>Sync skipped %1</source>
        <translation>La sincronización omitió %1</translation>
    </message>
    <message>
        <source>%1; the undo steps of the days it changed were dropped</source>
        <translation>%1; se descartaron los pasos de deshacer de los días que cambió</translation>
    </message>
</context>
<context>
    <name>SyncFile</name>
    <message>
        <source>it was written by a newer version of Nutrient Diary (format %1)</source>
        <translation>lo escribió una versión más reciente de Nutrient Diary (formato %1)</translation>
    </message>
    <message>
        <source>it is damaged, cut short or holds what a diary does not take</source>
        <translation>está dañado, cortado o contiene lo que un diario no admite</translation>
    </message>
</context>
<context>
    <name>SyncFolder</name>
    <message>
        <source>this device has no id to publish under</source>
        <translation>este dispositivo no tiene identificador con el que publicar</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 is not a file of its own (a link, say); it is left as it is</source>
        <translation>%1 no es un archivo propio (un enlace, por ejemplo); se deja como está</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>SyncFolderDialog</name>
    <message>
        <source>Sync Folder</source>
        <translation>Carpeta de sincronización</translation>
    </message>
    <message>
        <source>Each computer writes its own file into the folder&apos;s nutrient-diary folder and takes in the others&apos;. Let a sync program carry the folder (Syncthing, Nextcloud, Dropbox) or a USB stick; never put the diary file itself there.</source>
        <translation>Cada ordenador escribe su propio archivo en la subcarpeta nutrient-diary de la carpeta y toma los de los demás. Deje que un programa de sincronización (Syncthing, Nextcloud, Dropbox) o una memoria USB lleve la carpeta; nunca ponga allí el propio archivo del diario.</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivada</translation>
    </message>
    <message>
        <source>Sync &amp;through this folder:</source>
        <translation>Sincronizar a &amp;través de esta carpeta:</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Carpeta de sincronización</translation>
    </message>
    <message>
        <source>~/Sync</source>
        <translation>~/Sync</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>Choose the sync folder</source>
        <translation>Elegir la carpeta de sincronización</translation>
    </message>
    <message>
        <source>This computer&apos;s name</source>
        <translation>Nombre de este ordenador</translation>
    </message>
    <message>
        <source>This computer&apos;s &amp;name:</source>
        <translation>&amp;Nombre de este ordenador:</translation>
    </message>
    <message>
        <source>Last sync</source>
        <translation>Última sincronización</translation>
    </message>
    <message>
        <source>Last sync:</source>
        <translation>Última sincronización:</translation>
    </message>
    <message>
        <source>Sync &amp;Now</source>
        <translation>Sincronizar &amp;ahora</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Aún no sincronizado.</translation>
    </message>
    <message>
        <source>Choose the Sync Folder</source>
        <translation>Elegir la carpeta de sincronización</translation>
    </message>
</context>
<context>
    <name>SyncPass</name>
    <message numerus="yes">
        <source>%n entries from %1 on %2</source>
        <translation>
            <numerusform>%n entrada de %1 el %2</numerusform>
            <numerusform>%n entradas de %1 el %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weights or notes from %1 on %2</source>
        <translation>
            <numerusform>%n peso o nota de %1 el %2</numerusform>
            <numerusform>%n pesos o notas de %1 el %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n own foods from %1</source>
        <translation>
            <numerusform>%n alimento propio de %1</numerusform>
            <numerusform>%n alimentos propios de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>settings from %1</source>
        <translation>ajustes de %1</translation>
    </message>
    <message>
        <source>Nothing new came in.</source>
        <translation>No ha llegado nada nuevo.</translation>
    </message>
    <message>
        <source>No sync folder is set.</source>
        <translation>No hay ninguna carpeta de sincronización.</translation>
    </message>
    <message>
        <source>The sync folder %1 is not there.</source>
        <translation>La carpeta de sincronización %1 no existe.</translation>
    </message>
    <message>
        <source>This diary has no device id.</source>
        <translation>Este diario no tiene identificador de dispositivo.</translation>
    </message>
    <message>
        <source>The sync folder %1 is among the diary&apos;s own files.</source>
        <translation>La carpeta de sincronización %1 está entre los archivos propios del diario.</translation>
    </message>
    <message>
        <source>The sync folder %1 is empty, though this diary published to it: is it mounted? Nothing was written.</source>
        <translation>La carpeta de sincronización %1 está vacía, aunque este diario ya publicó en ella: ¿está montada? No se ha escrito nada.</translation>
    </message>
    <message>
        <source>The sync was cancelled.</source>
        <translation>Se canceló la sincronización.</translation>
    </message>
    <message>
        <source>This device&apos;s file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de este dispositivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files could not be read</source>
        <translation>
            <numerusform>no se pudo leer %n archivo</numerusform>
            <numerusform>no se pudieron leer %n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopSourcesModel</name>
    <message>
        <source>Top sources of %1</source>
        <translation>Principales fuentes de %1</translation>
    </message>
    <message>
        <source>Top sources</source>
        <translation>Principales fuentes</translation>
    </message>
    <message>
        <source>Over the period</source>
        <translation>En el periodo</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Parte</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>%1: %2, so %3 counts as grams</source>
        <translation>%1: %2, así que %3 cuenta como gramos</translation>
    </message>
    <message>
        <source>%1 = %2 (%3 is %4)</source>
        <translation>%1 = %2 (%3 es %4)</translation>
    </message>
    <message>
        <source>no measure of this food gives its volume</source>
        <translation>ninguna medida de este alimento da su volumen</translation>
    </message>
    <message>
        <source>this food has no “%1” measure</source>
        <translation>este alimento no tiene la medida «%1»</translation>
    </message>
    <message>
        <source>this food has no household measure</source>
        <translation>este alimento no tiene ninguna medida casera</translation>
    </message>
</context>
<context>
    <name>UnsavedChanges</name>
    <message>
        <source>the daily values</source>
        <translation>los valores diarios</translation>
    </message>
    <message>
        <source>the day last shown</source>
        <translation>el último día mostrado</translation>
    </message>
    <message>
        <source>a kept copy of %1</source>
        <translation>una copia conservada de %1</translation>
    </message>
    <message>
        <source>the setting %1</source>
        <translation>el ajuste %1</translation>
    </message>
</context>
<context>
    <name>UserFoods</name>
    <message>
        <source>Give the food a name.</source>
        <translation>Dé un nombre al alimento.</translation>
    </message>
    <message>
        <source>A food&apos;s name cannot hold a NUL character.</source>
        <translation>El nombre de un alimento no puede contener un carácter NUL.</translation>
    </message>
    <message>
        <source>A food&apos;s name cannot hold a control character.</source>
        <translation>El nombre de un alimento no puede contener un carácter de control.</translation>
    </message>
    <message>
        <source>A food&apos;s name needs a character that can be seen.</source>
        <translation>El nombre de un alimento necesita un carácter visible.</translation>
    </message>
    <message>
        <source>You already have a food named “%1”. Choose another name.</source>
        <translation>Ya tiene un alimento llamado «%1». Elija otro nombre.</translation>
    </message>
    <message>
        <source>Give each measure a name, such as “cup” or “bar”.</source>
        <translation>Dé un nombre a cada medida, como «taza» o «barrita».</translation>
    </message>
    <message>
        <source>A measure&apos;s name cannot hold a control character.</source>
        <translation>El nombre de una medida no puede contener un carácter de control.</translation>
    </message>
    <message>
        <source>The amount of the measure “%1” must be a whole number, such as 1 or 2.</source>
        <translation>La cantidad de la medida «%1» debe ser un número entero, como 1 o 2.</translation>
    </message>
    <message>
        <source>The measure “%1” must weigh more than 0 g.</source>
        <translation>La medida «%1» debe pesar más de 0 g.</translation>
    </message>
    <message>
        <source>The measure “%1” is given twice.</source>
        <translation>La medida «%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>There is no nutrient number %1.</source>
        <translation>No hay ningún nutriente número %1.</translation>
    </message>
    <message>
        <source>The amount of %1 must be a number of 0 or more.</source>
        <translation>La cantidad de %1 debe ser un número de 0 o más.</translation>
    </message>
    <message>
        <source>The amount of %1 is too large.</source>
        <translation>La cantidad de %1 es demasiado grande.</translation>
    </message>
    <message>
        <source>Add at least one ingredient to the recipe.</source>
        <translation>Añada al menos un ingrediente a la receta.</translation>
    </message>
    <message>
        <source>An ingredient of the recipe cannot be read.</source>
        <translation>No se puede leer un ingrediente de la receta.</translation>
    </message>
    <message>
        <source>A recipe cannot hold itself.</source>
        <translation>Una receta no puede contenerse a sí misma.</translation>
    </message>
    <message>
        <source>The number of servings must be more than 0.</source>
        <translation>El número de raciones debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The cooked weight must be more than 0 g.</source>
        <translation>El peso cocinado debe ser mayor que 0 g.</translation>
    </message>
    <message>
        <source>The ingredients weigh 0 g: give their amounts, or the cooked weight.</source>
        <translation>Los ingredientes pesan 0 g: indique sus cantidades, o el peso cocinado.</translation>
    </message>
    <message>
        <source>There is no food of yours named “%1”.</source>
        <translation>No tiene ningún alimento llamado «%1».</translation>
    </message>
    <message>
        <source>“%1” cannot be the name of a food.</source>
        <translation>«%1» no puede ser el nombre de un alimento.</translation>
    </message>
    <message>
        <source>“del” cannot be the name of a food. Choose another name.</source>
        <translation>«del» no puede ser el nombre de un alimento. Elija otro nombre.</translation>
    </message>
    <message>
        <source>“%1” is the name of a catalogue food. Choose another name.</source>
        <translation>«%1» es el nombre de un alimento del catálogo. Elija otro nombre.</translation>
    </message>
    <message>
        <source>“%1” differs from the catalogue food “%2” only in case. Choose another name.</source>
        <translation>«%1» solo difiere del alimento del catálogo «%2» en mayúsculas y minúsculas. Elija otro nombre.</translation>
    </message>
    <message>
        <source>“%1” is the name of a food you deleted that some days still log. Choose another name.</source>
        <translation>«%1» es el nombre de un alimento que borró y que algunos días aún anotan. Elija otro nombre.</translation>
    </message>
    <message>
        <source>“%1” is in use, so it keeps its name; save the changes under a new name as a food of its own instead.</source>
        <translation>«%1» está en uso, así que conserva su nombre; guarde en su lugar los cambios con un nombre nuevo como un alimento aparte.</translation>
    </message>
    <message>
        <source>%1 cannot be negative.</source>
        <translation>%1 no puede ser negativo.</translation>
    </message>
    <message>
        <source>%1 must be a number, such as 12 or 0.5 (with “.” as the decimal point); “%2” is not.</source>
        <translation>%1 debe ser un número, como 12 o 0,5; «%2» no lo es.</translation>
    </message>
    <message>
        <source>%1 is too large.</source>
        <translation>%1 es demasiado grande.</translation>
    </message>
</context>
<context>
    <name>WeightChart</name>
    <message>
        <source>Chart of the body weight</source>
        <translation>Gráfico del peso corporal</translation>
    </message>
    <message>
        <source>No weight logged in this period</source>
        <translation>Ningún peso anotado en este periodo</translation>
    </message>
    <message>
        <source>Weight %1</source>
        <translation>Peso %1</translation>
    </message>
    <message>
        <source>Trend steady over the period</source>
        <translation>Tendencia estable en el periodo</translation>
    </message>
    <message>
        <source>Trend −%1 over the period</source>
        <translation>Tendencia −%1 en el periodo</translation>
    </message>
    <message>
        <source>Trend +%1 over the period</source>
        <translation>Tendencia +%1 en el periodo</translation>
    </message>
    <message>
        <source>Trend %1</source>
        <translation>Tendencia %1</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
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
