<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ExportFormats</name>
    <message>
        <source> или %1</source>
        <translation> or %1</translation>
    </message>
</context>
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
        <source>файл плана</source>
        <translation>the plan&apos;s file</translation>
    </message>
    <message>
        <source>файл GIF</source>
        <translation>the GIF&apos;s file</translation>
    </message>
    <message>
        <source>файл планов</source>
        <translation>the plans&apos; file</translation>
    </message>
    <message>
        <source>коэффициент изменения скорости и ход</source>
        <translation>the time ratio and the stroke</translation>
    </message>
    <message>
        <source>число вариантов</source>
        <translation>the number of variants</translation>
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
        <source>%1: «%2» — не язык программы (%3)</source>
        <translation>%1: &apos;%2&apos; is not a language of the program (%3)</translation>
    </message>
    <message>
        <source>NAME,NAME</source>
        <translation>NAME,NAME</translation>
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
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>файл записки</source>
        <translation>note file</translation>
    </message>
    <message>
        <source>пишет пояснительную записку каждого варианта рядом с ключом ответов (note-NN.pdf)</source>
        <translation>writes each variant&apos;s explanatory note beside the answer key (note-NN.pdf)</translation>
    </message>
    <message>
        <source>каждое — %1</source>
        <translation>each %1</translation>
    </message>
    <message>
        <source>без него — %1</source>
        <translation>default %1</translation>
    </message>
    <message>
        <source> (ниже)</source>
        <translation> (below)</translation>
    </message>
    <message>
        <source>  Один режим за запуск; параметр, которого режим не принимает, отвергается. GIF, серия
  --frames или план PNG, пикселям которых нужно больше %1 памяти, отвергаются до
  начала: 8 байт на пиксель картинки, а для GIF ещё 3 на пиксель каждого кадра,
  хранимых до записи файла
</source>
        <translation>  One mode a run; an option the mode does not take is refused. A GIF, a --frames series or
  a PNG plan whose pixels would need more than %1 of memory is refused before it starts:
  8 bytes a pixel of the picture, and for a GIF 3 more a pixel of every frame, held until
  the file is written
</translation>
    </message>
    <message>
        <source>%1: для %2 из %3 кадров по %4 пикселей нужно %5 памяти, больше допустимого %7 (%6)</source>
        <translation>%1: %2 of %3 frames of %4 pixels would need %5 of memory, above the %7 allowed (%6)</translation>
    </message>
    <message>
        <source>%1: для %2 в %3 пикселей нужно %4 памяти, больше допустимого %6 (%5)</source>
        <translation>%1: %2 of %3 pixels would need %4 of memory, above the %6 allowed (%5)</translation>
    </message>
    <message>
        <source>  выводит строку CSV на каждый шаг
</source>
        <translation>  prints one CSV row per step
</translation>
    </message>
    <message>
        <source>  выводит положение, скорость и ускорение ползуна за один оборот кривошипа
</source>
        <translation>  prints the slider&apos;s position, velocity and acceleration over one crank turn
</translation>
    </message>
    <message>
        <source>  выводит характеристики оборота: крайние положения, ход, углы ходов, коэффициент
  изменения скорости, все углы, при которых достигается каждое крайнее положение, и
  все развороты ползуна
</source>
        <translation>  prints the turn&apos;s figures: extreme positions, stroke, stroke angles, time ratio,
  every angle at which each extreme is reached and every reversal of the slider
</translation>
    </message>
    <message>
        <source>  делает один оборот кривошипа анимированным GIF размером с картинку; --crop обрезает
  кадры по размаху механизма за оборот с полем 10 пикселей
</source>
        <translation>  makes one crank turn as an animated GIF at the picture&apos;s size; --crop cuts the
  frames to the linkage&apos;s extent over the turn with a margin of 10 pixels
</translation>
    </message>
    <message>
        <source>  выводит скорости и ускорения всех звеньев за один оборот кривошипа, в СИ
</source>
        <translation>  prints every link&apos;s velocity and acceleration over one crank turn, in SI
</translation>
    </message>
    <message>
        <source>  выводит реакции и уравновешивающий момент (по группам и рычагом Жуковского) за
  оборот
</source>
        <translation>  prints the reactions and the balancing moment (groups and Zhukovsky lever) over one turn
</translation>
    </message>
    <message>
        <source>  выводит сводку приведённых величин и маховик для delta; --every: строка на каждый
  угол
</source>
        <translation>  prints the reduced quantities&apos; summary and the flywheel for delta; --every: a row per angle
</translation>
    </message>
    <message>
        <source>  подбирает два размера (--free) по коэффициенту изменения скорости K и ходу H,
  остальные не меняются; --save записывает набор размеров с ними
</source>
        <translation>  finds two dimensions (--free) for the time ratio K and the stroke H, every other one
  kept; --save writes the dimension set with them
</translation>
    </message>
    <message>
        <source>  записывает в DIR N вариантов (наборы размеров, листы заданий) и ключ ответов
</source>
        <translation>  writes N variants (dimension sets, task sheets) and their answer key into DIR
</translation>
    </message>
    <message>
        <source>%1: «%2» — не %3 в %4</source>
        <translation>%1: &apos;%2&apos; is not %3 in %4</translation>
    </message>
    <message>
        <source>%1: «%2» — не два из %3</source>
        <translation>%1: &apos;%2&apos; is not two of %3</translation>
    </message>
    <message>
        <source>%1 или последний шаг --at и --strip, если он дальше</source>
        <translation>%1, or the last step --at and --strip name when it is later</translation>
    </message>
    <message>
        <source>единица длины модели</source>
        <translation>one model unit</translation>
    </message>
    <message>
        <source>массы звеньев, кг</source>
        <translation>the links&apos; masses, kg</translation>
    </message>
    <message>
        <source>моменты инерции звеньев, кг·м²</source>
        <translation>the links&apos; moments of inertia, kg m^2</translation>
    </message>
    <message>
        <source>два подбираемых размера, каждый</source>
        <translation>the two dimensions found, each</translation>
    </message>
    <message>
        <source>язык сообщений и справки</source>
        <translation>the language of the messages and the usage</translation>
    </message>
    <message>
        <source>%1: «%2» не оканчивается на %3</source>
        <translation>%1: &apos;%2&apos; does not end in %3</translation>
    </message>
    <message>
        <source>  рисует план положений в FILE (%2), %1, если размер не задан;
  одна заданная сторона сохраняет отношение сторон
</source>
        <translation>  draws the plan of positions as FILE (%2), %1 unless given; one side given alone keeps
  that shape
</translation>
    </message>
    <message>
        <source>число не меньше %1 и меньше %2</source>
        <translation>a number at least %1 and less than %2</translation>
    </message>
    <message>
        <source>%1: диаграмма сопротивления уже задана</source>
        <translation>%1: the resistance diagram is already given</translation>
    </message>
    <message>
        <source>%1: «%2» — не список пар s/H:доля F через запятую</source>
        <translation>%1: &apos;%2&apos; is not a comma-separated list of pairs s/H:share of F</translation>
    </message>
    <message>
        <source>%1: «%2»: %3</source>
        <translation>%1: &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <source>доля хода H в начале и в конце рабочего хода без силы сопротивления</source>
        <translation>the share of the stroke H at the start and at the end of the working stroke without resistance</translation>
    </message>
    <message>
        <source>диаграмма сопротивления: точки (доля рабочего хода s/H от 0 до 1, доля F), соединённые прямыми; две точки при одном s/H — ступень</source>
        <translation>the resistance diagram: points (the share of the working stroke s/H from 0 to 1, the share of F) joined by straight lines; two points at one s/H make a step</translation>
    </message>
    <message>
        <source>  пишет пояснительную записку курсового проекта в FILE.odt или FILE.pdf (A4)
</source>
        <translation>  writes the course project&apos;s explanatory note into FILE.odt or FILE.pdf (A4)
</translation>
    </message>
    <message>
        <source>рисование не запускается: %1</source>
        <translation>drawing cannot start: %1</translation>
    </message>
    <message>
        <source>%1: не удаётся создать файл: %2</source>
        <translation>%1: cannot create the file: %2</translation>
    </message>
    <message>
        <source>%1: не удаётся создать файл</source>
        <translation>%1: cannot create the file</translation>
    </message>
    <message>
        <source>%1: не удаётся записать файл: %2</source>
        <translation>%1: cannot write the file: %2</translation>
    </message>
    <message>
        <source>%1: не удаётся записать файл</source>
        <translation>%1: cannot write the file</translation>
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
        <source>  рисует планы скоростей и ускорений при угле кривошипа DEG в FILE (%2), лист A4;
  с --positions — лист на каждое положение: страница PDF или FILE-00, FILE-05p ...
</source>
        <translation>  draws the plans of velocities and accelerations at the crank angle DEG as FILE (%2),
  an A4 sheet; with --positions a sheet per position: a PDF page or FILE-00, FILE-05p ...
</translation>
    </message>
    <message>
        <source>таблица значений студента</source>
        <translation>the student’s table of values</translation>
    </message>
    <message>
        <source>положения кривошипа от начала рабочего хода, N шагов и конец хода со штрихом; план положений строит их, таблицы дают строку, --plans — лист на каждое</source>
        <translation>crank positions from the start of the working stroke, N steps and the stroke&apos;s end with a prime; the plan of positions draws them, the tables give a row and --plans a sheet for each</translation>
    </message>
    <message>
        <source>масштаб плана скоростей μv, (м/с)/мм (круглый из ряда 1, 2, 2.5, 4, 5, если не задан)</source>
        <translation>the scale of the plan of velocities μv, (m/s)/mm (the round one of the series 1, 2, 2.5, 4, 5 unless given)</translation>
    </message>
    <message>
        <source>масштаб плана ускорений μa, (м/с²)/мм (круглый из ряда, если не задан)</source>
        <translation>the scale of the plan of accelerations μa, (m/s²)/mm (the round one of the series unless given)</translation>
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
        <source>масштаб плана положений μl, м/мм (круглый из ряда 1, 2, 2.5, 4, 5, если не задан)</source>
        <translation>scale of the plan of positions μl, m/mm (a round one of the series 1, 2, 2.5, 4, 5 if not given)</translation>
    </message>
    <message>
        <source>механизм не собирается во всех положениях: диаграмм нет</source>
        <translation>the linkage cannot be assembled at every position: no diagrams</translation>
    </message>
    <message>
        <source>  строит кинематические диаграммы ползуна по методу хорд в положениях и выводит
  v_C и a_C по планам, по диаграммам и точно с расхождениями в %, затем масштабы;
  --drawing рисует лист диаграмм
</source>
        <translation>  builds the slider&apos;s kinematic diagrams by the method of chords at the positions and
  writes v_C and a_C by the plans, by the diagrams and exact with the differences in %,
  then the scales; --drawing draws the diagrams&apos; sheet
</translation>
    </message>
    <message>
        <source>полюсное расстояние H1 диаграммы скоростей, мм (наибольшее кратное 5, при котором диаграмма помещается, если не задано)</source>
        <translation>pole distance H1 of the velocity diagram, mm (the largest multiple of 5 at which the diagram fits, if not given)</translation>
    </message>
    <message>
        <source>полюсное расстояние H2 диаграммы ускорений, мм (так же, если не задано)</source>
        <translation>pole distance H2 of the acceleration diagram, mm (likewise, if not given)</translation>
    </message>
    <message>
        <source>рисует и лист диаграмм в FILE</source>
        <translation>also draws the diagrams&apos; sheet into FILE</translation>
    </message>
    <message>
        <source>масштаб μJ диаграммы энергия — масса, кг·м²/мм: сводка добавляет углы касательных ψmax и ψmin</source>
        <translation>scale μJ of the energy-mass diagram, kg·m²/mm: the summary adds the tangents&apos; angles ψmax and ψmin</translation>
    </message>
    <message>
        <source>масштаб μE диаграммы энергия — масса, Дж/мм (круглый из ряда для квадрата 100 мм, если задан только другой)</source>
        <translation>scale μE of the energy-mass diagram, J/mm (the round one of the series for a square of 100 mm if only the other is given)</translation>
    </message>
    <message>
        <source>лист курсового проекта и его файл</source>
        <translation>a sheet of the course project and its file</translation>
    </message>
    <message>
        <source>  чертит лист курсового проекта на A1 (841 x 594 мм) с рамкой и основной
  надписью: 1 — план положений и планы скоростей и ускорений при --phi, 2 —
  силовой расчёт при --phi, 3 — динамика и маховик; --paper A3 или A4 делит
  лист на части с рисками
</source>
        <translation>  draws a sheet of the course project on A1 (841 x 594 mm) with a frame and a title
  block: 1, the plan of positions and the plans of velocities and accelerations at
  --phi; 2, the force analysis at --phi; 3, the dynamics and the flywheel; --paper A3
  or A4 divides the sheet into parts with marks
</translation>
    </message>
    <message>
        <source>угол кривошипа для планов, записки и листов</source>
        <translation>the crank angle of the plans, the note and the sheets</translation>
    </message>
    <message>
        <source>студент на титульном листе записки и в основной надписи листов</source>
        <translation>the student on the note&apos;s title page and in the sheets&apos; title blocks</translation>
    </message>
    <message>
        <source>группа на титульном листе записки и в основной надписи листов</source>
        <translation>the group on the note&apos;s title page and in the sheets&apos; title blocks</translation>
    </message>
    <message>
        <source>преподаватель на титульном листе записки и в основной надписи листов</source>
        <translation>the teacher on the note&apos;s title page and in the sheets&apos; title blocks</translation>
    </message>
    <message>
        <source>вариант на титульном листе записки и в основной надписи листов</source>
        <translation>the variant on the note&apos;s title page and in the sheets&apos; title blocks</translation>
    </message>
    <message>
        <source>университет на титульном листе записки и в основной надписи</source>
        <translation>the university on the note&apos;s title page and in the title blocks</translation>
    </message>
    <message>
        <source>кафедра на титульном листе записки и в основной надписи</source>
        <translation>the department on the note&apos;s title page and in the title blocks</translation>
    </message>
    <message>
        <source>бумага листа: A1 целиком, A3 и A4 — частями с рисками</source>
        <translation>the sheet&apos;s paper: A1 whole, A3 and A4 in parts with marks</translation>
    </message>
    <message>
        <source>%1: нет имени файла после %2</source>
        <translation>%1: no file name after %2</translation>
    </message>
    <message>
        <source>  проверяет значения студента в положениях (строки name,position,value; name:
  v_B v_C omega3 omega4 a_B a_C eps3 eps4 R01 R12 R03 R34 R45 R05 M_b J_fw;
  длины на планах в мм pb pc bc pi_b pi_c pi_n3 p3k при масштабах из строк
  mu_v,,MU и mu_a,,MU или --scale-v, --scale-a; длины на планах сил в мм
  F_pc_mm R34_mm R05_mm R12_mm R03_mm при μF из строки mu_f,,MU или --scale-f)
  и пишет для каждого, в пределах ли
  оно допустимой ошибки (within) или нет (beyond)
</source>
        <translation>  checks a student&apos;s values at the positions (rows name,position,value; name:
  v_B v_C omega3 omega4 a_B a_C eps3 eps4 R01 R12 R03 R34 R45 R05 M_b J_fw;
  lengths on the plans in mm pb pc bc pi_b pi_c pi_n3 p3k at the scales of the rows
  mu_v,,MU and mu_a,,MU or --scale-v, --scale-a; lengths on the force polygons in mm
  F_pc_mm R34_mm R05_mm R12_mm R03_mm at μF of a row mu_f,,MU or --scale-f)
  and writes for each whether it is
  within the allowed error (within) or not (beyond)
</translation>
    </message>
    <message>
        <source>масштаб планов сил μF, Н/мм: длины реакций в мм в таблице (столбцы *_mm) и в проверке</source>
        <translation>scale of the force polygons μF, N/mm: the forces&apos; lengths in mm in the table (columns *_mm) and in the check</translation>
    </message>
</context>
</TS>
