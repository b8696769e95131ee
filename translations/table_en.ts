<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>RichagTable</name>
    <message>
        <source>ПАРАМЕТРЫ (число пишется просто: цифры, «-» впереди, «.», порядок)
</source>
        <translation>OPTIONS (a number is plain decimal: digits, &apos;-&apos; in front, &apos;.&apos;, an exponent)
</translation>
    </message>
    <message>
        <source>использование: richag-table [--help | --version] [--lang LANG]
</source>
        <translation>usage: richag-table [--help | --version] [--lang LANG]
</translation>
    </message>
    <message>
        <source>%1 ГиБ</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>--width: для %1 нужна картинка шириной хотя бы 1 пиксель</source>
        <translation>--width: %1 needs a picture at least 1 pixel wide</translation>
    </message>
    <message>
        <source>--height: для %1 нужна картинка высотой хотя бы 1 пиксель</source>
        <translation>--height: %1 needs a picture at least 1 pixel high</translation>
    </message>
    <message>
        <source>%1: для %2 из %3 кадров по %4 пикселей нужно %5 памяти, больше допустимого 1 ГиБ (%6)</source>
        <translation>%1: %2 of %3 frames of %4 pixels would need %5 of memory, above the 1 GiB allowed (%6)</translation>
    </message>
    <message>
        <source>%1: для %2 в %3 пикселей нужно %4 памяти, больше допустимого 1 ГиБ (%5)</source>
        <translation>%1: %2 of %3 pixels would need %4 of memory, above the 1 GiB allowed (%5)</translation>
    </message>
    <message>
        <source>меньше --width или --height</source>
        <translation>a smaller --width or --height</translation>
    </message>
    <message>
        <source>кадра</source>
        <translation>a frame</translation>
    </message>
    <message>
        <source>GIF</source>
        <translation>the GIF</translation>
    </message>
    <message>
        <source>меньше --frames-per-turn или --width и --height</source>
        <translation>fewer --frames-per-turn or a smaller --width and --height</translation>
    </message>
    <message>
        <source>плана</source>
        <translation>the plan</translation>
    </message>
    <message>
        <source>--dynamics: нужен --delta D, коэффициент неравномерности</source>
        <translation>--dynamics: needs --delta D, the coefficient of fluctuation</translation>
    </message>
    <message>
        <source>--variants: нужен --out DIR, папка для вариантов</source>
        <translation>--variants: needs --out DIR, the folder for the variants</translation>
    </message>
    <message>
        <source>%1: «%2» — не %3</source>
        <translation>%1: &apos;%2&apos; is not %3</translation>
    </message>
    <message>
        <source>       richag-table [--FIELD=TEXT ...] [--steps N] [--width W] [--height H] [--sep C]
                    [--at K:FIELD=TEXT ...] [--strip P@K ...] [--frames DIR] [--no-clear]
  выводит строку CSV на каждый шаг; --frames записывает DIR/step-NNNNNN.bmp на каждом
  шаге
</source>
        <translation>       richag-table [--FIELD=TEXT ...] [--steps N] [--width W] [--height H] [--sep C]
                    [--at K:FIELD=TEXT ...] [--strip P@K ...] [--frames DIR] [--no-clear]
  prints one CSV row per step; --frames writes DIR/step-NNNNNN.bmp for every step
</translation>
    </message>
    <message>
        <source>       richag-table --analysis [--every DEG] [--rpm N] [--FIELD=TEXT ...] [--sep C]
  выводит положение, скорость и ускорение ползуна за один оборот кривошипа
</source>
        <translation>       richag-table --analysis [--every DEG] [--rpm N] [--FIELD=TEXT ...] [--sep C]
  prints the slider&apos;s position, velocity and acceleration over one crank turn
</translation>
    </message>
    <message>
        <source>       richag-table --summary [--FIELD=TEXT ...] [--sep C]
  выводит характеристики оборота: крайние положения, ход, углы ходов, коэффициент
  изменения скорости, все углы, при которых достигается каждое крайнее положение, и
  все развороты ползуна
</source>
        <translation>       richag-table --summary [--FIELD=TEXT ...] [--sep C]
  prints the turn&apos;s figures: extreme positions, stroke, stroke angles, time ratio,
  every angle at which each extreme is reached and every reversal of the slider
</translation>
    </message>
    <message>
        <source>файл плана</source>
        <translation>the plan&apos;s file</translation>
    </message>
    <message>
        <source>       richag-table --plan FILE [--positions N] [--width W] [--height H] [--unit U]
                    [--FIELD=TEXT ...]
  рисует план положений (N = 8, 12, 24 или 36) в FILE.png, FILE.svg или FILE.pdf,
  1000 x 750, если размер не задан; одна заданная сторона сохраняет отношение 4:3
</source>
        <translation>       richag-table --plan FILE [--positions N] [--width W] [--height H] [--unit U]
                    [--FIELD=TEXT ...]
  draws the plan of positions (N = 8, 12, 24 or 36) as FILE.png, FILE.svg or FILE.pdf,
  1000 x 750 unless given; one side given alone keeps that 4:3 shape
</translation>
    </message>
    <message>
        <source>файл GIF</source>
        <translation>the GIF&apos;s file</translation>
    </message>
    <message>
        <source>       richag-table --gif FILE [--frames-per-turn N] [--delay CS] [--crop]
                    [--width W] [--height H] [--no-clear] [--FIELD=TEXT ...]
  делает один оборот кривошипа анимированным GIF размером с картинку; --crop обрезает
  кадры по размаху механизма за оборот с полем 10 пикселей
</source>
        <translation>       richag-table --gif FILE [--frames-per-turn N] [--delay CS] [--crop]
                    [--width W] [--height H] [--no-clear] [--FIELD=TEXT ...]
  makes one crank turn as an animated GIF at the picture&apos;s size; --crop cuts the
  frames to the linkage&apos;s extent over the turn with a margin of 10 pixels
</translation>
    </message>
    <message>
        <source>       richag-table --kinematics [--every DEG] [--rpm N] [--unit m|dm|cm|mm] [--FIELD=TEXT ...]
  выводит скорости и ускорения всех звеньев за один оборот кривошипа, в СИ
</source>
        <translation>       richag-table --kinematics [--every DEG] [--rpm N] [--unit m|dm|cm|mm] [--FIELD=TEXT ...]
  prints every link&apos;s velocity and acceleration over one crank turn, in SI
</translation>
    </message>
    <message>
        <source>файл планов</source>
        <translation>the plans&apos; file</translation>
    </message>
    <message>
        <source>       richag-table --plans FILE --phi DEG [--rpm N] [--unit U] [--FIELD=TEXT ...]
  рисует планы скоростей и ускорений при угле кривошипа DEG в FILE.png, FILE.svg или
  FILE.pdf (лист A4)
</source>
        <translation>       richag-table --plans FILE --phi DEG [--rpm N] [--unit U] [--FIELD=TEXT ...]
  draws the plans of velocities and accelerations at the crank angle DEG as FILE.png,
  FILE.svg or FILE.pdf (an A4 sheet)
</translation>
    </message>
    <message>
        <source>       richag-table --forces [--every DEG] [--rpm N] [--unit m|dm|cm|mm] [FORCES] [--FIELD=TEXT ...]
  выводит реакции и уравновешивающий момент (по группам и рычагом Жуковского) за
  оборот
</source>
        <translation>       richag-table --forces [--every DEG] [--rpm N] [--unit m|dm|cm|mm] [FORCES] [--FIELD=TEXT ...]
  prints the reactions and the balancing moment (groups and Zhukovsky lever) over one turn
</translation>
    </message>
    <message>
        <source>       richag-table --dynamics --delta D [--every DEG] [--rpm N] [--unit U] [FORCES] [--FIELD=TEXT ...]
  выводит сводку приведённых величин и маховик для delta; --every: строка на каждый
  угол
</source>
        <translation>       richag-table --dynamics --delta D [--every DEG] [--rpm N] [--unit U] [FORCES] [--FIELD=TEXT ...]
  prints the reduced quantities&apos; summary and the flywheel for delta; --every: a row per angle
</translation>
    </message>
    <message>
        <source>коэффициент изменения скорости и ход</source>
        <translation>the time ratio and the stroke</translation>
    </message>
    <message>
        <source>       richag-table --synthesize K,H [--free NAME,NAME] [--params SET] [--save SET]
  подбирает два размера (NAME: a b d L1 L2 L3; a,L2, если не заданы) по коэффициенту
  изменения скорости K и ходу H, остальные не меняются; --save записывает набор
  размеров с ними
</source>
        <translation>       richag-table --synthesize K,H [--free NAME,NAME] [--params SET] [--save SET]
  finds two dimensions (NAME: a b d L1 L2 L3; a,L2 unless given) for the time ratio K
  and the stroke H, every other one kept; --save writes the dimension set with them
</translation>
    </message>
    <message>
        <source>число вариантов</source>
        <translation>the number of variants</translation>
    </message>
    <message>
        <source>       richag-table --variants N [--seed S] --out DIR [--ranges FILE]
  записывает в DIR N вариантов (наборы размеров, листы заданий) и ключ ответов
</source>
        <translation>       richag-table --variants N [--seed S] --out DIR [--ranges FILE]
  writes N variants (dimension sets, task sheets) and their answer key into DIR
</translation>
    </message>
    <message>
        <source>стандартный вывод не удалось записать</source>
        <translation>the standard output could not be written</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>вне диапазона</source>
        <translation>beyond the range</translation>
    </message>
    <message>
        <source>не целое число</source>
        <translation>not a whole number</translation>
    </message>
    <message>
        <source>%1: «%2» — %3</source>
        <translation>%1: &apos;%2&apos; is %3</translation>
    </message>
    <message>
        <source>%1: «%2» — %3 (%4)</source>
        <translation>%1: &apos;%2&apos; is %3 (%4)</translation>
    </message>
    <message>
        <source>целое число от %1 до %2</source>
        <translation>an integer from %1 to %2</translation>
    </message>
    <message>
        <source>число от %1 до %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>число больше %1 и меньше %2</source>
        <translation>a number above %1 below %2</translation>
    </message>
    <message>
        <source>число больше %1 и не больше %2</source>
        <translation>a number above %1 up to %2</translation>
    </message>
    <message>
        <source>%1: неизвестное поле «%2»</source>
        <translation>%1: unknown field &apos;%2&apos;</translation>
    </message>
    <message>
        <source>один символ</source>
        <translation>one character</translation>
    </message>
    <message>
        <source>%1: «%2» может быть частью числа (цифра, знак, e, E или пробел)</source>
        <translation>%1: &apos;%2&apos; can be part of a number (a digit, a sign, e, E or a space)</translation>
    </message>
    <message>
        <source>K:FIELD=TEXT</source>
        <translation>K:FIELD=TEXT</translation>
    </message>
    <message>
        <source>P@K</source>
        <translation>P@K</translation>
    </message>
    <message>
        <source>m, dm, cm или mm</source>
        <translation>m, dm, cm or mm</translation>
    </message>
    <message>
        <source>8, 12, 24 или 36</source>
        <translation>8, 12, 24 or 36</translation>
    </message>
    <message>
        <source>%1: «%2» — не язык программы (%3)</source>
        <translation>%1: &apos;%2&apos; is not a language of the program (%3)</translation>
    </message>
    <message>
        <source>NAME,NAME</source>
        <translation>NAME,NAME</translation>
    </message>
    <message>
        <source>два из a, b, d, L1, L2, L3</source>
        <translation>two of a, b, d, L1, L2, L3</translation>
    </message>
    <message>
        <source>%1: «%2» называет один размер дважды</source>
        <translation>%1: &apos;%2&apos; names one dimension twice</translation>
    </message>
    <message>
        <source>читает набор размеров; параметры командной строки главнее него, где бы ни стояли</source>
        <translation>reads a dimension set; options on the command line override it anywhere</translation>
    </message>
    <message>
        <source>десятичный разделитель, с которым читаются тексты</source>
        <translation>the decimal separator the texts are read with</translation>
    </message>
    <message>
        <source>число шагов</source>
        <translation>the steps run</translation>
    </message>
    <message>
        <source>текст поля перед шагом K</source>
        <translation>a field&apos;s text before step K</translation>
    </message>
    <message>
        <source>полоса перед шагом K сдвигается в положение P</source>
        <translation>the strip moved to P before step K</translation>
    </message>
    <message>
        <source>записывает DIR/step-NNNNNN.bmp на каждом шаге</source>
        <translation>writes DIR/step-NNNNNN.bmp for every step</translation>
    </message>
    <message>
        <source>ширина картинки</source>
        <translation>the picture&apos;s width</translation>
    </message>
    <message>
        <source>высота картинки</source>
        <translation>the picture&apos;s height</translation>
    </message>
    <message>
        <source>рисует каждую картинку поверх прежней (сохранённый набор хранит это как след)</source>
        <translation>draws each picture over the last (a saved set keeps it as its trail)</translation>
    </message>
    <message>
        <source>градусы кривошипа между строками</source>
        <translation>crank degrees between the rows</translation>
    </message>
    <message>
        <source>частота вращения кривошипа, об/мин, в сторону роста phi</source>
        <translation>the crank&apos;s speed, revolutions per minute, toward growing phi</translation>
    </message>
    <message>
        <source>единица длины модели: m, dm, cm или mm</source>
        <translation>one model unit: m, dm, cm or mm</translation>
    </message>
    <message>
        <source>угол кривошипа для планов</source>
        <translation>the crank angle of the plans</translation>
    </message>
    <message>
        <source>кадров GIF за один оборот</source>
        <translation>the GIF&apos;s frames in one turn</translation>
    </message>
    <message>
        <source>пауза между кадрами GIF, сотые доли секунды</source>
        <translation>the delay between the GIF&apos;s frames, hundredths of a second</translation>
    </message>
    <message>
        <source>обрезает кадры GIF по размаху механизма</source>
        <translation>cuts the GIF&apos;s frames to the linkage&apos;s extent</translation>
    </message>
    <message>
        <source>массы звеньев, кг, каждая — число от 0 до 1000000000</source>
        <translation>the links&apos; masses, kg, each a number from 0 to 1000000000</translation>
    </message>
    <message>
        <source>m1,m2,m3,m4,m5 в кг</source>
        <translation>m1,m2,m3,m4,m5 in kg</translation>
    </message>
    <message>
        <source>моменты инерции звеньев, кг·м², каждый — число от 0 до 1000000000</source>
        <translation>the links&apos; moments of inertia, kg m^2, each a number from 0 to 1000000000</translation>
    </message>
    <message>
        <source>J1,J3,J4 в кг·м²</source>
        <translation>J1,J3,J4 in kg m^2</translation>
    </message>
    <message>
        <source>сила сопротивления на ползуне, Н</source>
        <translation>the resistance on the slider, N</translation>
    </message>
    <message>
        <source>без сил тяжести звеньев</source>
        <translation>leaves out the links&apos; weights</translation>
    </message>
    <message>
        <source>рабочий ход</source>
        <translation>the working stroke</translation>
    </message>
    <message>
        <source>коэффициент неравномерности вращения кривошипа</source>
        <translation>the coefficient of fluctuation of the crank&apos;s speed</translation>
    </message>
    <message>
        <source>два подбираемых размера: два из a, b, d, L1, L2, L3</source>
        <translation>the two dimensions found: two of a, b, d, L1, L2, L3</translation>
    </message>
    <message>
        <source>записывает найденный набор размеров</source>
        <translation>writes the dimension set found</translation>
    </message>
    <message>
        <source>зерно вариантов: то же зерно — те же варианты</source>
        <translation>the variants&apos; seed: the same seed, the same variants</translation>
    </message>
    <message>
        <source>папка вариантов (создаётся, если её нет)</source>
        <translation>the variants&apos; folder, made when missing</translation>
    </message>
    <message>
        <source>диапазоны, из которых выбираются варианты</source>
        <translation>the ranges the variants are drawn from</translation>
    </message>
    <message>
        <source>язык сообщений и справки: ru (по умолчанию) или en</source>
        <translation>the language of the messages and the usage: ru (the default) or en</translation>
    </message>
    <message>
        <source>выводит эту справку</source>
        <translation>prints this summary</translation>
    </message>
    <message>
        <source>выводит версию</source>
        <translation>prints the version</translation>
    </message>
    <message>
        <source>%1: не параметр</source>
        <translation>%1: not an option</translation>
    </message>
    <message>
        <source>%1: неизвестный параметр</source>
        <translation>%1: unknown option</translation>
    </message>
    <message>
        <source>%1: нет значения (пишите %1=TEXT)</source>
        <translation>%1: missing value (write %1=TEXT)</translation>
    </message>
    <message>
        <source>%1: значения не принимает («%2»)</source>
        <translation>%1: takes no value (&apos;%2&apos;)</translation>
    </message>
    <message>
        <source>%1: нет значения</source>
        <translation>%1: missing value</translation>
    </message>
    <message>
        <source>%1: пустое имя</source>
        <translation>%1: empty name</translation>
    </message>
    <message>
        <source>шаги окна</source>
        <translation>the window&apos;s steps</translation>
    </message>
    <message>
        <source>%1: второй режим после %2 (один режим за запуск)</source>
        <translation>%1: a second mode after %2 (one mode a run)</translation>
    </message>
    <message>
        <source>%1: не принимается режимом «%2»</source>
        <translation>%1: not taken by %2</translation>
    </message>
    <message>
        <source>--steps: при %1 не будет шага %2, названного в --at или --strip</source>
        <translation>--steps: %1 leaves out step %2 named by --at or --strip</translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>%1: нельзя писать в «%2»: %3</source>
        <translation>%1: cannot write into &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source> --no-gravity, --working (ниже)
</source>
        <translation> --no-gravity, --working (below)
</translation>
    </message>
    <message>
        <source>  --params SET читает набор размеров в любом режиме, кроме --variants; параметры
  командной строки главнее него, где бы ни стояли. Один режим за запуск; параметр,
  которого режим не принимает, отвергается. GIF, серия --frames или план PNG,
  пикселям которых нужно больше 1 ГиБ памяти, отвергаются до начала: 8 байт на
  пиксель картинки, а для GIF ещё 3 на пиксель каждого кадра, хранимых до записи
  файла
</source>
        <translation>  --params SET reads a dimension set in any mode but --variants; options on the command
  line override it anywhere. One mode a run; an option its mode does not take is refused.
  a GIF, a --frames series or a PNG plan whose pixels would need more than 1 GiB of memory
  is refused before it starts: 8 bytes a pixel of the picture, and for a GIF 3 more a
  pixel of every frame, kept until the file is written
</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>%1: «%2» не оканчивается на %3</source>
        <translation>%1: &apos;%2&apos; does not end in %3</translation>
    </message>
    <message>
        <source>--plans: либо угол кривошипа (--phi DEG), либо положения (--positions N)</source>
        <translation>--plans: either the crank angle (--phi DEG) or the positions (--positions N)</translation>
    </message>
    <message>
        <source>--plans: нужен угол кривошипа (--phi DEG) или положения (--positions N)</source>
        <translation>--plans: needs the crank angle (--phi DEG) or the positions (--positions N)</translation>
    </message>
    <message>
        <source>строки таблицы — либо через угол (--every DEG), либо по положениям (--positions N)</source>
        <translation>the table&apos;s rows are either every so many degrees (--every DEG) or the positions (--positions N)</translation>
    </message>
    <message>
        <source>положения кривошипа от начала рабочего хода: 8, 12, 24 или 36 и конец хода со штрихом; план положений строит их, таблицы дают строку, --plans — лист на каждое</source>
        <translation>crank positions from the start of the working stroke: 8, 12, 24 or 36, and the stroke&apos;s end with a prime; the plan of positions draws them, the tables give a row and --plans a sheet for each</translation>
    </message>
    <message>
        <source>%1: таблица больше %2 байт</source>
        <translation>%1: the table is larger than %2 bytes</translation>
    </message>
    <message>
        <source>%1: не прочитано строк: %2</source>
        <translation>%1: rows not read: %2</translation>
    </message>
    <message>
        <source>таблица значений студента</source>
        <translation>the student’s table of values</translation>
    </message>
    <message>
        <source>       richag-table --check FILE [--positions N] [--allowed PCT] [--show-values] [--delta D]
                    [--rpm N] [--unit U] [FORCES] [--FIELD=TEXT ...]
  проверяет значения студента (строки name,position,value; name: v_B v_C omega3
  omega4 a_B a_C eps3 eps4 R01 R12 R03 R34 R45 R05 M_b J_fw) и пишет для каждого,
  в пределах ли оно допустимой ошибки (within) или нет (beyond)
</source>
        <translation>       richag-table --check FILE [--positions N] [--allowed PCT] [--show-values] [--delta D]
                    [--rpm N] [--unit U] [FORCES] [--FIELD=TEXT ...]
  checks a student&apos;s values (rows name,position,value; name: v_B v_C omega3
  omega4 a_B a_C eps3 eps4 R01 R12 R03 R34 R45 R05 M_b J_fw) and writes for each
  whether it is within the allowed error (within) or not (beyond)
</translation>
    </message>
    <message>
        <source>допустимая ошибка проверки, % (5, если не задана)</source>
        <translation>the check’s allowed error, % (5 unless given)</translation>
    </message>
    <message>
        <source>проверка выводит и значения программы</source>
        <translation>the check writes the program’s values too</translation>
    </message>
    <message>
        <source>масштаб плана скоростей μv, (м/с)/мм (круглый из ряда 1, 2, 2.5, 4, 5, если не задан)</source>
        <translation>the scale of the plan of velocities μv, (m/s)/mm (the round one of the series 1, 2, 2.5, 4, 5 unless given)</translation>
    </message>
    <message>
        <source>масштаб плана ускорений μa, (м/с²)/мм (круглый из ряда, если не задан)</source>
        <translation>the scale of the plan of accelerations μa, (m/s²)/mm (the round one of the series unless given)</translation>
    </message>
</context>
</TS>
