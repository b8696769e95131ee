<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AnalysisCsv</name>
    <message>
        <source>Угол кривошипа φ</source>
        <translation>Crank angle φ</translation>
    </message>
    <message>
        <source>Перемещение ползуна s</source>
        <translation>Slider displacement s</translation>
    </message>
    <message>
        <source>Скорость ползуна v</source>
        <translation>Slider velocity v</translation>
    </message>
    <message>
        <source>Ускорение ползуна a</source>
        <translation>Slider acceleration a</translation>
    </message>
    <message>
        <source>Аналог скорости ds/dφ</source>
        <translation>Velocity analogue ds/dφ</translation>
    </message>
    <message>
        <source>Аналог ускорения d²s/dφ²</source>
        <translation>Acceleration analogue d²s/dφ²</translation>
    </message>
    <message>
        <source>Угол кулисы θ</source>
        <translation>Lever angle θ</translation>
    </message>
    <message>
        <source>Угол шатуна ε</source>
        <translation>Rod angle ε</translation>
    </message>
    <message>
        <source>Угол μ</source>
        <translation>Angle μ</translation>
    </message>
    <message>
        <source>Угол давления γ</source>
        <translation>Pressure angle γ</translation>
    </message>
</context>
<context>
    <name>CheckTable</name>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>неизвестная величина «%1»</source>
        <translation>unknown value “%1”</translation>
    </message>
    <message>
        <source>нет положения «%1»</source>
        <translation>no position “%1”</translation>
    </message>
    <message>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>значение программы здесь ноль: ошибка — от наибольшего за оборот</source>
        <translation>the program’s value is zero here: the error is against the largest over the turn</translation>
    </message>
    <message>
        <source>масштаб «%1» — не число %2</source>
        <translation>the scale “%1” is not a number %2</translation>
    </message>
</context>
<context>
    <name>CourseSheets</name>
    <message>
        <source>Кинематический анализ механизма</source>
        <translation>Kinematic analysis of the mechanism</translation>
    </message>
    <message>
        <source>Силовой анализ механизма</source>
        <translation>Force analysis of the mechanism</translation>
    </message>
    <message>
        <source>Динамический анализ механизма. Маховик</source>
        <translation>Dynamics of the mechanism. Flywheel</translation>
    </message>
    <message>
        <source> или %1</source>
        <translation> or %1</translation>
    </message>
    <message>
        <source>%1 = %2 %3/мм</source>
        <translation>%1 = %2 %3/mm</translation>
    </message>
    <message>
        <source>n = %1 об/мин, φ = %2°, единица длины — %3</source>
        <translation>n = %1 rpm, φ = %2°, length unit: %3</translation>
    </message>
    <message>
        <source>Приведённые моменты Мпр (сил) и Мд (движущий);  %1;  %2</source>
        <translation>Reduced moments M_r (of the forces) and M_d (driving);  %1;  %2</translation>
    </message>
    <message>
        <source>Приращение кинетической энергии ΔT;  %1;  %2</source>
        <translation>Increment of kinetic energy ΔT;  %1;  %2</translation>
    </message>
    <message>
        <source>Приведённый момент инерции Jпр;  %1;  %2</source>
        <translation>Reduced moment of inertia J_r;  %1;  %2</translation>
    </message>
    <message>
        <source>Диаграмма энергия — масса ΔT(Jпр);  %1;  %2</source>
        <translation>Energy-mass diagram ΔT(J_r);  %1;  %2</translation>
    </message>
    <message>
        <source>Маховик при δ = %1:
Мд = %2 Н·м;  ΔT от %3 до %4 Дж
Jпр от %5 до %6 кг·м²
Jм = %7 кг·м² (по методу курса ≈ %8 кг·м²)
ω от %9 до %10 рад/с
Стальной диск: D = %11 м, b = %12 м, m = %13 кг</source>
        <translation>Flywheel for δ = %1:
M_d = %2 N·m;  ΔT from %3 to %4 J
J_r from %5 to %6 kg·m²
J_fw = %7 kg·m² (by the course method ≈ %8 kg·m²)
ω from %9 to %10 rad/s
Steel disc: D = %11 m, b = %12 m, m = %13 kg</translation>
    </message>
    <message>
        <source>Изм.</source>
        <translation>Rev.</translation>
    </message>
    <message>
        <source>Лист</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>№ докум.</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>Подп.</source>
        <translation>Sign.</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Разраб.</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>Пров.</source>
        <translation>Checked</translation>
    </message>
    <message>
        <source>Т. контр.</source>
        <translation>Tech. check</translation>
    </message>
    <message>
        <source>Н. контр.</source>
        <translation>Std. check</translation>
    </message>
    <message>
        <source>Курсовой проект</source>
        <translation>Course project</translation>
    </message>
    <message>
        <source>Курсовой проект, вариант %1</source>
        <translation>Course project, variant %1</translation>
    </message>
    <message>
        <source>Лит.</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Масса</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>У</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Лист %1</source>
        <translation>Sheet %1</translation>
    </message>
    <message>
        <source>Листов %1</source>
        <translation>Sheets %1</translation>
    </message>
    <message>
        <source>Лист %1: ряд %2 из %3, столбец %4 из %5; соседняя часть заходит на %6 мм за риску</source>
        <translation>Sheet %1: row %2 of %3, column %4 of %5; the next part overlaps %6 mm past the tick</translation>
    </message>
    <message>
        <source>Jпр, %1</source>
        <translation>J_r, %1</translation>
    </message>
    <message>
        <source>Касательные: ψmax = %1°, ψmin = %2° (tg ψ = μJ/(2·μE)·ω1²·(1 ± δ)); они пересекаются в (−Jм, −T0)</source>
        <translation>Tangents: ψmax = %1°, ψmin = %2° (tan ψ = μJ/(2·μE)·ω1²·(1 ± δ)); they meet at (−J_fw, −T0)</translation>
    </message>
</context>
<context>
    <name>DiagramsDrawing</name>
    <message>
        <source>Кинематические диаграммы ползуна: %1 положений, n = %2 об/мин, ω₁ = %3 рад/с, единица длины — %4</source>
        <translation>Kinematic diagrams of the slider: %1 positions, n = %2 rpm, ω₁ = %3 rad/s, length unit — %4</translation>
    </message>
    <message>
        <source>Механизм не собирается во всех положениях: диаграмм нет</source>
        <translation>The linkage cannot be assembled at every position: no diagrams</translation>
    </message>
    <message>
        <source>μφ = 2π/L = 2π/%1 = %2 рад/мм;  μt = μφ/ω₁ = (2π/ω₁)/L = %3 с/мм;  значения — в серединах хорд</source>
        <translation>μφ = 2π/L = 2π/%1 = %2 rad/mm;  μt = μφ/ω₁ = (2π/ω₁)/L = %3 s/mm;  values at the chords&apos; middles</translation>
    </message>
    <message>
        <source>s(φ): μs = %1 м/мм</source>
        <translation>s(φ): μs = %1 m/mm</translation>
    </message>
    <message>
        <source>v(φ): полюс P₁, H₁ = %1 мм;  μv = μs/(μt·H₁) = %2 (м/с)/мм</source>
        <translation>v(φ): pole P₁, H₁ = %1 mm;  μv = μs/(μt·H₁) = %2 (m/s)/mm</translation>
    </message>
    <message>
        <source>a(φ): полюс P₂, H₂ = %1 мм;  μa = μv/(μt·H₂) = %2 (м/с²)/мм</source>
        <translation>a(φ): pole P₂, H₂ = %1 mm;  μa = μv/(μt·H₂) = %2 (m/s²)/mm</translation>
    </message>
    <message>
        <source>Синие — по методу хорд, светлые — точно; красный — полюсное расстояние. Масштабы — на чертеже 297 × 210 мм в натуральную величину.</source>
        <translation>Blue: by the method of chords; light: exact; red: the pole distance. The scales hold on the sheet 297 × 210 mm at full size.</translation>
    </message>
    <message>
        <source>v диагр.</source>
        <translation>v diagr.</translation>
    </message>
    <message>
        <source>v план</source>
        <translation>v plan</translation>
    </message>
    <message>
        <source>a диагр.</source>
        <translation>a diagr.</translation>
    </message>
    <message>
        <source>a план</source>
        <translation>a plan</translation>
    </message>
    <message>
        <source>v_C, м/с и a_C, м/с²</source>
        <translation>v_C, m/s and a_C, m/s²</translation>
    </message>
    <message>
        <source>Кинематические диаграммы</source>
        <translation>Kinematic diagrams</translation>
    </message>
</context>
<context>
    <name>DimensionSet</name>
    <message>
        <source>Файл %1 не является набором размеров: %2</source>
        <translation>File %1 is not a dimension set: %2</translation>
    </message>
    <message>
        <source>угол слишком велик: окно хранит его в радианах с одинарной точностью (не больше 3,4e38)</source>
        <translation>the angle is too large: the window keeps it in radians in single precision (at most 3.4e38)</translation>
    </message>
    <message>
        <source>число слишком велико: окно хранит его с одинарной точностью (не больше 3,4e38)</source>
        <translation>the number is too large: the window keeps it in single precision (at most 3.4e38)</translation>
    </message>
    <message>
        <source>не является целым числом</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>не является числом</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; должно быть строкой</source>
        <translation>the value &quot;%1&quot; must be a string</translation>
    </message>
    <message>
        <source>значение &quot;%1&quot; (&quot;%2&quot;, поле «%3») %4</source>
        <translation>the value &quot;%1&quot; (&quot;%2&quot;, field “%3”) %4</translation>
    </message>
    <message>
        <source>Поле %1 («%2», &quot;%3&quot;) %4; набор размеров не сохранён</source>
        <translation>Field %1 (“%2”, &quot;%3&quot;) %4; the dimension set was not saved</translation>
    </message>
    <message>
        <source>должно быть от 0 до 2147483647 миллисекунд</source>
        <translation>must be from 0 to 2147483647 milliseconds</translation>
    </message>
    <message>
        <source>значение &quot;CB1&quot; должно быть true или false</source>
        <translation>the value &quot;CB1&quot; must be true or false</translation>
    </message>
    <message>
        <source>описание (&quot;description&quot;) должно быть объектом с ключами ru и en</source>
        <translation>the description (&quot;description&quot;) must be an object with the keys ru and en</translation>
    </message>
    <message>
        <source>описание (&quot;description&quot;) должно содержать строки ru и en</source>
        <translation>the description (&quot;description&quot;) must hold the strings ru and en</translation>
    </message>
    <message>
        <source>единица длины (&quot;unit&quot;) должна быть &quot;m&quot;, &quot;dm&quot;, &quot;cm&quot; или &quot;mm&quot;</source>
        <translation>the length unit (&quot;unit&quot;) must be &quot;m&quot;, &quot;dm&quot;, &quot;cm&quot; or &quot;mm&quot;</translation>
    </message>
    <message>
        <source>раздел сил (&quot;forces&quot;): %1</source>
        <translation>the forces section (&quot;forces&quot;): %1</translation>
    </message>
    <message>
        <source>неизвестный ключ &quot;%1&quot;</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть списком из %2 чисел</source>
        <translation>&quot;%1&quot; must be a list of %2 numbers</translation>
    </message>
    <message>
        <source>&quot;gravity&quot; должно быть true или false</source>
        <translation>&quot;gravity&quot; must be true or false</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть числом %2</source>
        <translation>&quot;%1&quot; must be a number %2</translation>
    </message>
    <message>
        <source>текст &quot;%1&quot;</source>
        <translation>the text &quot;%1&quot;</translation>
    </message>
    <message>
        <source>логическое значение true</source>
        <translation>the logical value true</translation>
    </message>
    <message>
        <source>логическое значение false</source>
        <translation>the logical value false</translation>
    </message>
    <message>
        <source>массив</source>
        <translation>an array</translation>
    </message>
    <message>
        <source>объект</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>дробное число %1</source>
        <translation>the fractional number %1</translation>
    </message>
    <message>
        <source>нет номера версии (&quot;version&quot;)</source>
        <translation>there is no version number (&quot;version&quot;)</translation>
    </message>
    <message>
        <source>номер версии (&quot;version&quot;) должен быть целым числом, а в файле %1</source>
        <translation>the version number (&quot;version&quot;) must be a whole number, but the file holds %1</translation>
    </message>
    <message>
        <source>версия %1 не поддерживается этой программой</source>
        <translation>version %1 is not supported by this program</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>это не JSON (%1, позиция %2)</source>
        <translation>it is not JSON (%1, position %2)</translation>
    </message>
    <message>
        <source>в нём нет объекта JSON</source>
        <translation>it holds no JSON object</translation>
    </message>
    <message>
        <source>ключ &quot;%1&quot; встречается дважды</source>
        <translation>the key &quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>нет ключа &quot;%1&quot;</source>
        <translation>the key &quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>должен быть объектом с ключами %1gravity и working</source>
        <translation>must be an object with the keys %1gravity and working</translation>
    </message>
    <message>
        <source>&quot;working&quot; должно быть %1</source>
        <translation>&quot;working&quot; must be %1</translation>
    </message>
    <message>
        <source>&quot;diagram&quot; должно быть списком пар чисел [s/H, доля F]</source>
        <translation>&quot;diagram&quot; must be a list of number pairs [s/H, share of F]</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть объектом</source>
        <translation>&quot;%1&quot; must be an object</translation>
    </message>
    <message>
        <source>в &quot;title&quot; нет ключа &quot;%1&quot;</source>
        <translation>&quot;title&quot; has no key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть текстом</source>
        <translation>&quot;%1&quot; must be a text</translation>
    </message>
    <message>
        <source>&quot;following&quot; должно быть списком имён из %1</source>
        <translation>&quot;following&quot; must be a list of names from %1</translation>
    </message>
    <message>
        <source>незакрытый объект</source>
        <translation>unterminated object</translation>
    </message>
    <message>
        <source>нет двоеточия после имени</source>
        <translation>missing colon after a name</translation>
    </message>
    <message>
        <source>незакрытый массив</source>
        <translation>unterminated array</translation>
    </message>
    <message>
        <source>нет запятой между значениями</source>
        <translation>missing comma between values</translation>
    </message>
    <message>
        <source>недопустимое значение</source>
        <translation>illegal value</translation>
    </message>
    <message>
        <source>текст обрывается на числе</source>
        <translation>the text ends inside a number</translation>
    </message>
    <message>
        <source>недопустимое число</source>
        <translation>illegal number</translation>
    </message>
    <message>
        <source>недопустимая escape-последовательность</source>
        <translation>illegal escape sequence</translation>
    </message>
    <message>
        <source>текст не в UTF-8</source>
        <translation>the text is not UTF-8</translation>
    </message>
    <message>
        <source>незакрытая строка</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>ожидался объект</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <source>слишком глубокая вложенность</source>
        <translation>nested too deeply</translation>
    </message>
    <message>
        <source>документ слишком велик</source>
        <translation>the document is too large</translation>
    </message>
    <message>
        <source>лишнее после конца документа</source>
        <translation>something after the end of the document</translation>
    </message>
    <message>
        <source>ошибка разбора %1</source>
        <translation>parse error %1</translation>
    </message>
    <message>
        <source>в &quot;scales&quot; нет ключа &quot;%1&quot;</source>
        <translation>there is no key &quot;%1&quot; in &quot;scales&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; должно быть объектом {&quot;K&quot;: число больше 1, &quot;H&quot;: число больше 0, &quot;free&quot;: два разных имени из %2}</source>
        <translation>&quot;%1&quot; must be an object {&quot;K&quot;: a number above 1, &quot;H&quot;: a number above 0, &quot;free&quot;: two different names of %2}</translation>
    </message>
</context>
<context>
    <name>Dynamics</name>
    <message>
        <source>Расчёт динамики не выполнен: величины вышли за пределы вычислимого (скорость кривошипа, массы или размеры слишком велики или слишком малы)</source>
        <translation>The dynamics were not computed: the quantities left the computable range (the crank speed, the masses or the dimensions are too large or too small)</translation>
    </message>
    <message>
        <source>Кривошип не может сделать полный оборот: механизм не собирается на части оборота, а маховик рассчитывается на полный оборот</source>
        <translation>The crank cannot make a full turn: the linkage cannot be assembled over part of the turn, and the flywheel is computed for a full turn</translation>
    </message>
    <message>
        <source>Скорость кривошипа должна быть больше 0</source>
        <translation>The crank speed must be greater than 0</translation>
    </message>
    <message>
        <source>Скорость кривошипа слишком мала для расчёта динамики: её куб меньше наименьшего числа, которое хранит машина</source>
        <translation>The crank speed is too small for the dynamics: its cube is below the smallest number the machine holds</translation>
    </message>
    <message>
        <source>Маховик для такого коэффициента неравномерности не найден</source>
        <translation>No flywheel was found for this coefficient of speed fluctuation</translation>
    </message>
    <message>
        <source>Коэффициент неравномерности delta должен быть не меньше %1 и меньше 1</source>
        <translation>The coefficient of speed fluctuation delta must be at least %1 and less than 1</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>Рисунок PNG</source>
        <translation>PNG picture</translation>
    </message>
    <message>
        <source>рисунком PNG</source>
        <translation>as a PNG picture</translation>
    </message>
    <message>
        <source>Рисунок SVG</source>
        <translation>SVG picture</translation>
    </message>
    <message>
        <source>рисунком SVG</source>
        <translation>as an SVG picture</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>листом PDF с основной надписью</source>
        <translation>as a PDF sheet with the title block</translation>
    </message>
    <message>
        <source> или %1</source>
        <translation> or %1</translation>
    </message>
    <message>
        <source>Чертёж DXF</source>
        <translation>DXF drawing</translation>
    </message>
    <message>
        <source>чертежом DXF для САПР</source>
        <translation>as a DXF drawing for CAD</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>Не удаётся открыть файл %1: %2</source>
        <translation>Cannot open file %1: %2</translation>
    </message>
    <message>
        <source>%1 (устройство, канал или сокет), его нельзя заменить файлом</source>
        <translation>%1 (a device, a pipe or a socket); it cannot be replaced by a file</translation>
    </message>
    <message>
        <source>это символическая ссылка другого пользователя в общей папке, по ней не пишется</source>
        <translation>it is a symbolic link of another user in a shared folder, which is not written through</translation>
    </message>
</context>
<context>
    <name>FileReasons</name>
    <message>
        <source>нет места на диске</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>файл слишком велик для диска</source>
        <translation>the file is too large for the disk</translation>
    </message>
    <message>
        <source>доступ запрещён</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>диск только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>такого файла или папки нет</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>петля символических ссылок</source>
        <translation>too many symbolic links (a loop)</translation>
    </message>
    <message>
        <source>такой файл уже есть</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>папка не пуста</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода диска</source>
        <translation>a disk input/output error</translation>
    </message>
    <message>
        <source>папки на разных дисках</source>
        <translation>the folders are on different disks</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>ошибка системы %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>ForceSheet</name>
    <message>
        <source>Fи%1</source>
        <translation>Fi%1</translation>
    </message>
    <message>
        <source>Fпс</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>μF = %1 Н/мм</source>
        <translation>μF = %1 N/mm</translation>
    </message>
    <message>
        <source>Рычаг Жуковского</source>
        <translation>Zhukovsky&apos;s lever</translation>
    </message>
    <message>
        <source>Мур = %1 Н·м (группы), %2 Н·м (рычаг); μF = %3 Н/мм</source>
        <translation>M_b = %1 N·m (groups), %2 N·m (lever); μF = %3 N/mm</translation>
    </message>
    <message>
        <source>Механизм в этом положении не собирается</source>
        <translation>The linkage cannot be assembled in this position</translation>
    </message>
    <message>
        <source>Группа 4-5 (шатун и ползун)</source>
        <translation>Group 4-5 (rod and slider)</translation>
    </message>
    <message>
        <source>План сил группы 4-5</source>
        <translation>Force polygon of group 4-5</translation>
    </message>
    <message>
        <source>Группа 2-3 (камень и кулиса)</source>
        <translation>Group 2-3 (block and lever)</translation>
    </message>
    <message>
        <source>План сил группы 2-3</source>
        <translation>Force polygon of group 2-3</translation>
    </message>
    <message>
        <source>Кривошип, Мур = %1 Н·м</source>
        <translation>Crank, M_b = %1 N·m</translation>
    </message>
    <message>
        <source>%1 Н</source>
        <translation>%1 N</translation>
    </message>
    <message>
        <source>%1 мм</source>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>Forces</name>
    <message>
        <source>Палец кривошипа проходит через ось кулисы A: кулиса поворачивается на 180° скачком, её угловая скорость и ускорение, а с ними и силы там бесконечны; силовой расчёт и расчёт маховика для такого механизма не выполняются</source>
        <translation>The crank pin passes through the lever pivot A: the lever turns through 180° in a jump, and its angular velocity and acceleration, and with them the forces, are infinite there; the force analysis and the flywheel are not computed for such a linkage</translation>
    </message>
</context>
<context>
    <name>GivenValues</name>
    <message>
        <source>m1, кг</source>
        <translation>m1, kg</translation>
    </message>
    <message>
        <source>кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>20 кг на метр длины кривошипа L1</source>
        <translation>20 kg per metre of the crank length L1</translation>
    </message>
    <message>
        <source>m2, кг</source>
        <translation>m2, kg</translation>
    </message>
    <message>
        <source>половина m1</source>
        <translation>half of m1</translation>
    </message>
    <message>
        <source>m3, кг</source>
        <translation>m3, kg</translation>
    </message>
    <message>
        <source>20 кг на метр длины кулисы L22</source>
        <translation>20 kg per metre of the lever length L22</translation>
    </message>
    <message>
        <source>m4, кг</source>
        <translation>m4, kg</translation>
    </message>
    <message>
        <source>20 кг на метр длины шатуна L3</source>
        <translation>20 kg per metre of the rod length L3</translation>
    </message>
    <message>
        <source>m5, кг</source>
        <translation>m5, kg</translation>
    </message>
    <message>
        <source>как m4</source>
        <translation>as m4</translation>
    </message>
    <message>
        <source>JS1, кг·м²</source>
        <translation>JS1, kg·m²</translation>
    </message>
    <message>
        <source>кг·м²</source>
        <translation>kg·m²</translation>
    </message>
    <message>
        <source>JS3, кг·м²</source>
        <translation>JS3, kg·m²</translation>
    </message>
    <message>
        <source>JS4, кг·м²</source>
        <translation>JS4, kg·m²</translation>
    </message>
    <message>
        <source>F, Н</source>
        <translation>F, N</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>десять весов ползуна: 10 g m5</source>
        <translation>ten weights of the slider: 10 g m5</translation>
    </message>
    <message>
        <source>Рабочий ход: медленный</source>
        <translation>Working stroke: the slow one</translation>
    </message>
    <message>
        <source>Рабочий ход: s растёт</source>
        <translation>Working stroke: s increasing</translation>
    </message>
    <message>
        <source>Рабочий ход: s убывает</source>
        <translation>Working stroke: s decreasing</translation>
    </message>
</context>
<context>
    <name>LengthUnits</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>дм</source>
        <translation>dm</translation>
    </message>
    <message>
        <source>см</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>MotionPlansDrawing</name>
    <message>
        <source>Планы скоростей и ускорений: φ = %1°, n = %2 об/мин, ω₁ = %3 рад/с, единица длины — %4</source>
        <translation>Velocity and acceleration diagrams: φ = %1°, n = %2 rpm, ω₁ = %3 rad/s, length unit: %4</translation>
    </message>
    <message>
        <source>Механизм в этом положении не собирается: планов нет</source>
        <translation>The linkage cannot be assembled in this position: no diagrams</translation>
    </message>
    <message>
        <source>План скоростей (полюс p)</source>
        <translation>Velocity diagram (pole p)</translation>
    </message>
    <message>
        <source>(м/с)/мм</source>
        <translation>(m/s)/mm</translation>
    </message>
    <message>
        <source>План ускорений (полюс π)</source>
        <translation>Acceleration diagram (pole π)</translation>
    </message>
    <message>
        <source>(м/с²)/мм</source>
        <translation>(m/s²)/mm</translation>
    </message>
    <message>
        <source>Масштабы — на чертеже 297 × 210 мм в натуральную величину. Чёрные — абсолютные векторы из полюса, синие — относительные, зелёные — нормальные, красный p₃k — ускорение Кориолиса. Углы и вращения против часовой стрелки положительны.</source>
        <translation>The scales hold on a 297 × 210 mm drawing at full size. Black: absolute vectors from the pole; blue: relative; green: normal; red p₃k: the Coriolis acceleration. Angles and rotations counterclockwise are positive.</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>м/с²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>рад/с²</source>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>Планы скоростей и ускорений</source>
        <translation>Velocity and acceleration diagrams</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Планы скоростей и ускорений: положение %5, φ = %1°, n = %2 об/мин, ω₁ = %3 рад/с, единица длины — %4</source>
        <translation>Velocity and acceleration diagrams: position %5, φ = %1°, n = %2 rpm, ω₁ = %3 rad/s, length unit: %4</translation>
    </message>
</context>
<context>
    <name>NumberRange</name>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>не меньше %1 и меньше %2</source>
        <translation>at least %1 and less than %2</translation>
    </message>
    <message>
        <source>больше %1 и не больше %2</source>
        <translation>greater than %1 and at most %2</translation>
    </message>
    <message>
        <source>больше %1 и меньше %2</source>
        <translation>greater than %1 and less than %2</translation>
    </message>
    <message>
        <source>целое %1</source>
        <translation>a whole number %1</translation>
    </message>
    <message>
        <source>Неверное значение «%1»: «%2» (нужно %3)</source>
        <translation>Invalid value “%1”: “%2” (needed: %3)</translation>
    </message>
    <message>
        <source>Неверное значение «%1»: «%2» (нужно число %3)</source>
        <translation>Invalid value “%1”: “%2” (needed: a number %3)</translation>
    </message>
</context>
<context>
    <name>OdtPages</name>
    <message>
        <source>Документ ODT записан не полностью</source>
        <translation>The ODT document was not written whole</translation>
    </message>
</context>
<context>
    <name>PackageFolder</name>
    <message>
        <source>%1; прежние файлы папки вернутся при следующей записи в неё</source>
        <translation>%1; the folder&apos;s old files will be put back by the next write into it</translation>
    </message>
    <message>
        <source>журнал замены файлов повреждён; в папке ничего не изменено, разберите её вручную</source>
        <translation>the journal of the files&apos; replacement is damaged; nothing in the folder was changed, sort it out by hand</translation>
    </message>
    <message>
        <source>в эту папку сейчас пишет другой запуск программы; попробуйте, когда он закончит</source>
        <translation>another run of the program is writing into this folder; try again when it has finished</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Ход ползуна, ×%1</source>
        <translation>Slider stroke, ×%1</translation>
    </message>
    <message>
        <source>Механизм не собирается в положениях: %1</source>
        <translation>The linkage cannot be assembled in positions: %1</translation>
    </message>
    <message>
        <source>План положений механизма, %1 положений</source>
        <translation>Position diagram of the linkage, %1 positions</translation>
    </message>
    <message>
        <source>План положений</source>
        <translation>Position diagram</translation>
    </message>
    <message>
        <source>μl = %1 м/мм</source>
        <translation>μl = %1 m/mm</translation>
    </message>
    <message>
        <source>%1 = %2 м (%3 мм)</source>
        <translation>%1 = %2 m (%3 mm)</translation>
    </message>
</context>
<context>
    <name>Quantities</name>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>м/с</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>рад/с</source>
        <translation>rad/s</translation>
    </message>
    <message>
        <source>м/с²</source>
        <translation>m/s²</translation>
    </message>
    <message>
        <source>рад/с²</source>
        <translation>rad/s²</translation>
    </message>
    <message>
        <source>Н</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Н·м</source>
        <translation>N·m</translation>
    </message>
    <message>
        <source>кг</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>кг·м²</source>
        <translation>kg·m²</translation>
    </message>
    <message>
        <source>Дж</source>
        <translation>J</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>Resistance</name>
    <message>
        <source>в диаграмме сопротивления нужно не меньше двух точек</source>
        <translation>the resistance diagram needs at least two points</translation>
    </message>
    <message>
        <source>диаграмма сопротивления должна начинаться при s/H = 0 и кончаться при s/H = 1</source>
        <translation>the resistance diagram must start at s/H = 0 and end at s/H = 1</translation>
    </message>
    <message>
        <source>в диаграмме сопротивления s/H и доля F должны быть от 0 до 1</source>
        <translation>in the resistance diagram s/H and the share of F must be from 0 to 1</translation>
    </message>
    <message>
        <source>в диаграмме сопротивления s/H не должно убывать</source>
        <translation>in the resistance diagram s/H must not decrease</translation>
    </message>
    <message>
        <source>в диаграмме сопротивления при одном s/H не больше двух точек</source>
        <translation>the resistance diagram holds at most two points at one s/H</translation>
    </message>
</context>
<context>
    <name>ResistancePlot</name>
    <message>
        <source>Диаграмма сил полезного сопротивления</source>
        <translation>Diagram of the useful resistance</translation>
    </message>
</context>
<context>
    <name>RichagFields</name>
    <message>
        <source>Число точек за период 2 Пи</source>
        <translation>Points per turn (2π)</translation>
    </message>
    <message>
        <source>Количество периодов в полоске</source>
        <translation>Periods in the strip</translation>
    </message>
    <message>
        <source>Скорость(точек за шаг)</source>
        <translation>Speed (points per step)</translation>
    </message>
    <message>
        <source>Lambda град</source>
        <translation>λ, degrees</translation>
    </message>
    <message>
        <source>Fi 0 град</source>
        <translation>φ0, degrees</translation>
    </message>
    <message>
        <source>Длина палки L2</source>
        <translation>Lever length L2</translation>
    </message>
    <message>
        <source>Масштаб</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Частота( в миллисекундах)</source>
        <translation>Interval (ms)</translation>
    </message>
</context>
<context>
    <name>Scales</name>
    <message>
        <source>м/мм</source>
        <translation>m/mm</translation>
    </message>
    <message>
        <source>(м/с)/мм</source>
        <translation>(m/s)/mm</translation>
    </message>
    <message>
        <source>(м/с²)/мм</source>
        <translation>(m/s²)/mm</translation>
    </message>
    <message>
        <source>Н/мм</source>
        <translation>N/mm</translation>
    </message>
    <message>
        <source>кг·м²/мм</source>
        <translation>kg·m²/mm</translation>
    </message>
    <message>
        <source>Дж/мм</source>
        <translation>J/mm</translation>
    </message>
</context>
<context>
    <name>Scheme</name>
    <message>
        <source>Шатун L3 не достаёт до направляющей: ползуна нет</source>
        <translation>The rod L3 does not reach the guide: no slider</translation>
    </message>
</context>
<context>
    <name>SheetPage</name>
    <message>
        <source>n = %1 об/мин</source>
        <translation>n = %1 rpm</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source> Вы не правильно ввели количество точек, количество периодов или скорость точек. Они должны быть целые и больше нуля</source>
        <translation> You entered the number of points, the number of periods or the speed of the points incorrectly. They must be whole numbers greater than zero</translation>
    </message>
</context>
<context>
    <name>Structure</name>
    <message>
        <source>стойка</source>
        <translation>frame</translation>
    </message>
    <message>
        <source>кривошип</source>
        <translation>crank</translation>
    </message>
    <message>
        <source>камень</source>
        <translation>block</translation>
    </message>
    <message>
        <source>кулиса</source>
        <translation>lever</translation>
    </message>
    <message>
        <source>шатун</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>ползун</source>
        <translation>slider</translation>
    </message>
    <message>
        <source>прорезь</source>
        <translation>slot</translation>
    </message>
    <message>
        <source>направляющая</source>
        <translation>guide</translation>
    </message>
    <message>
        <source>вращательная</source>
        <translation>turning</translation>
    </message>
    <message>
        <source>поступательная</source>
        <translation>sliding</translation>
    </message>
    <message>
        <source>Число подвижных звеньев n = %1, низших пар p5 = %2, высших пар p4 = %3.</source>
        <translation>Moving links n = %1, lower pairs p5 = %2, higher pairs p4 = %3.</translation>
    </message>
    <message>
        <source>Степень подвижности по формуле Чебышева: W = 3n − 2p5 − p4 = %1.</source>
        <translation>Degrees of freedom by Chebyshev&apos;s formula: W = 3n − 2p5 − p4 = %1.</translation>
    </message>
    <message>
        <source>W = 1: механизму нужно одно ведущее звено, %1 %2.</source>
        <translation>W = 1: the mechanism needs one driving link, the %1 %2.</translation>
    </message>
    <message>
        <source>W = %1: звенья не могут двигаться, это ферма, а не механизм.</source>
        <translation>W = %1: the links cannot move; this is a truss, not a mechanism.</translation>
    </message>
    <message>
        <source>W = %1: одного ведущего звена мало, движение не определено (ведущих звеньев должно быть %1).</source>
        <translation>W = %1: one driving link is too few, the motion is not determined (it needs %1 driving links).</translation>
    </message>
    <message>
        <source>Группа Ассура %1: звенья %2 и %3, пары %4, %5, %6; класс %7, порядок %8, вид %9.</source>
        <translation>Assur group %1: links %2 and %3, pairs %4, %5, %6; class %7, order %8, kind %9.</translation>
    </message>
    <message>
        <source>Структурная формула: %1.</source>
        <translation>Structural formula: %1.</translation>
    </message>
    <message>
        <source>Механизм %1 класса.</source>
        <translation>A mechanism of class %1.</translation>
    </message>
    <message>
        <source>Механизм не раскладывается на ведущее звено и группы Ассура.</source>
        <translation>The mechanism does not come apart into a driving link and Assur groups.</translation>
    </message>
</context>
<context>
    <name>StudentCheck</name>
    <message>
        <source>Мур</source>
        <translation>M_b</translation>
    </message>
    <message>
        <source>Jм</source>
        <translation>J_fw</translation>
    </message>
    <message>
        <source>механизм в этом положении не собирается</source>
        <translation>the linkage cannot be assembled in this position</translation>
    </message>
    <message>
        <source>для Jм нужен коэффициент неравномерности δ</source>
        <translation>J_fw needs the coefficient of fluctuation δ</translation>
    </message>
    <message>
        <source>значение не определено</source>
        <translation>the value is undefined</translation>
    </message>
    <message>
        <source>для длины %1 нужен масштаб %2</source>
        <translation>the length %1 needs the scale %2</translation>
    </message>
    <message>
        <source>Fпс на плане сил</source>
        <translation>Fr on the force polygon</translation>
    </message>
    <message>
        <source>R34 на плане сил</source>
        <translation>R34 on the force polygon</translation>
    </message>
    <message>
        <source>R05 на плане сил</source>
        <translation>R05 on the force polygon</translation>
    </message>
    <message>
        <source>R12 на плане сил</source>
        <translation>R12 on the force polygon</translation>
    </message>
    <message>
        <source>R03 на плане сил</source>
        <translation>R03 on the force polygon</translation>
    </message>
</context>
<context>
    <name>Synthesis</name>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Коэффициент изменения скорости K должен быть больше 1 (задано %1).</source>
        <translation>The time ratio K must be greater than 1 (given %1).</translation>
    </message>
    <message>
        <source>Ход ползуна H должен быть больше 0 (задано %1).</source>
        <translation>The slider stroke H must be greater than 0 (given %1).</translation>
    </message>
    <message>
        <source>Свободными должны быть два разных размера.</source>
        <translation>The two free dimensions must be different.</translation>
    </message>
    <message>
        <source>Найдено решений: %1; взято ближайшее к текущим значениям.</source>
        <translation>Solutions found: %1; the one nearest the current values is taken.</translation>
    </message>
    <message>
        <source>%1 от %2 до %3, %4 от %5 до %6</source>
        <translation>%1 from %2 to %3, %4 from %5 to %6</translation>
    </message>
    <message>
        <source>K = %1 и H = %2</source>
        <translation>K = %1 and H = %2</translation>
    </message>
    <message>
        <source>Решения нет: ни при каких %1 в просмотренной области (%2) механизм не собирается на всём обороте — шатун L3 не достаёт до направляющей.</source>
        <translation>No solution: for no %1 in the region searched (%2) can the linkage be assembled over the whole turn; the rod L3 does not reach the guide.</translation>
    </message>
    <message>
        <source>Решения нет: при свободных %1 коэффициент K = %2 недостижим — в просмотренной области (%3) он лежит от %4 до %5.</source>
        <translation>No solution: with %1 free the time ratio K = %2 cannot be reached; in the region searched (%3) it lies from %4 to %5.</translation>
    </message>
    <message>
        <source>Решения нет: при свободных %1 ход H = %2 недостижим — в просмотренной области (%3) при сборке на всём обороте он лежит от %4 до %5.</source>
        <translation>No solution: with %1 free the stroke H = %2 cannot be reached; in the region searched (%3), assembled over the whole turn, it lies from %4 to %5.</translation>
    </message>
    <message>
        <source> Для большего хода шатун L3 слишком короток.</source>
        <translation> The rod L3 is too short for a larger stroke.</translation>
    </message>
    <message>
        <source>Решения нет: каждое из значений K и H по отдельности достижимо, но никакие %1 в просмотренной области (%2) не дают вместе %3 при сборке механизма на всём обороте.</source>
        <translation>No solution: K and H can each be reached alone, but no %1 in the region searched (%2) give %3 together with the linkage assembled over the whole turn.</translation>
    </message>
    <message>
        <source>Свободными могут быть только размеры %1.</source>
        <translation>Only the dimensions %1 can be free.</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source> K задаётся прежде всего размахом кулисы, а его определяют %4: для K = %1 нужен размах %2°, а у этого кривошипа он %3°. Освободите один из размеров %5.</source>
        <translation> K is set first of all by the lever swing, which %4 decide: K = %1 needs a swing of %2°, and this crank gives %3°. Free one of the dimensions %5.</translation>
    </message>
</context>
<context>
    <name>TEnergyMass</name>
    <message>
        <source>Jпр, кг·м²</source>
        <translation>Jr, kg·m²</translation>
    </message>
    <message>
        <source>ΔT, Дж</source>
        <translation>ΔT, J</translation>
    </message>
    <message>
        <source>касательная при ωmax</source>
        <translation>tangent at ωmax</translation>
    </message>
    <message>
        <source>касательная при ωmin</source>
        <translation>tangent at ωmin</translation>
    </message>
</context>
<context>
    <name>TNote</name>
    <message>
        <source>Φи</source>
        <translation>Fi</translation>
    </message>
    <message>
        <source>Mи</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Мур</source>
        <translation>Mb</translation>
    </message>
    <message>
        <source>Мур.Ж</source>
        <translation>Mb.Zh</translation>
    </message>
    <message>
        <source>Таблица %1 — %2</source>
        <translation>Table %1 — %2</translation>
    </message>
    <message>
        <source>Рисунок %1 — %2</source>
        <translation>Figure %1 — %2</translation>
    </message>
    <message>
        <source>Пояснительная записка</source>
        <translation>Explanatory note</translation>
    </message>
    <message>
        <source>к курсовому проекту по теории механизмов и машин</source>
        <translation>to the course project in the theory of machines and mechanisms</translation>
    </message>
    <message>
        <source>Кулисный механизм с качающейся кулисой, шатуном и ползуном</source>
        <translation>A linkage with a rocking slotted lever, a rod and a slider</translation>
    </message>
    <message>
        <source>Вариант: %1</source>
        <translation>Variant: %1</translation>
    </message>
    <message>
        <source>Студент: %1</source>
        <translation>Student: %1</translation>
    </message>
    <message>
        <source>Группа: %1</source>
        <translation>Group: %1</translation>
    </message>
    <message>
        <source>Преподаватель: %1</source>
        <translation>Teacher: %1</translation>
    </message>
    <message>
        <source>Задание</source>
        <translation>The task</translation>
    </message>
    <message>
        <source>Дан кулисный механизм: кривошип 1 вращается вокруг центра O и пальцем P двигает камень 2 в прорези кулисы 3, качающейся вокруг опоры A; шатун 4, шарнирно связанный с кулисой в точке B, двигает ползун 5 по направляющей. Размеры даны в %1, углы в градусах.</source>
        <translation>The linkage: the crank 1 turns about the centre O and with its pin P moves the block 2 in the slot of the lever 3, which rocks about the pivot A; the rod 4, hinged on the lever at B, moves the slider 5 along the guide. Lengths are in %1, angles in degrees.</translation>
    </message>
    <message>
        <source>размеры механизма</source>
        <translation>the dimensions of the linkage</translation>
    </message>
    <message>
        <source>Размер</source>
        <translation>Dimension</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Единица</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>массы, моменты инерции и сила полезного сопротивления</source>
        <translation>masses, moments of inertia and the useful resistance</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Частота вращения кривошипа n</source>
        <translation>Crank speed n</translation>
    </message>
    <message>
        <source>об/мин</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Коэффициент неравномерности δ</source>
        <translation>Coefficient of fluctuation δ</translation>
    </message>
    <message>
        <source>%1. Сила тяжести %2.</source>
        <translation>%1. Gravity %2.</translation>
    </message>
    <message>
        <source>учитывается (g = %1 м/с²)</source>
        <translation>is taken into account (g = %1 m/s²)</translation>
    </message>
    <message>
        <source>не учитывается</source>
        <translation>is left out</translation>
    </message>
    <message>
        <source>Схема механизма при φ = φ0</source>
        <translation>The linkage at φ = φ0</translation>
    </message>
    <message>
        <source>Структурный анализ</source>
        <translation>Structural analysis</translation>
    </message>
    <message>
        <source>Метод: число степеней свободы находим по формуле Чебышева, затем отделяем от механизма группы Ассура, начиная с самой удалённой от ведущего звена, пока не останется ведущее звено со стойкой.</source>
        <translation>Method: the degrees of freedom by Chebyshev&apos;s formula; then the Assur groups are detached one by one, the farthest from the driving link first, until the driving link with the frame is left.</translation>
    </message>
    <message>
        <source>звенья механизма</source>
        <translation>the links</translation>
    </message>
    <message>
        <source>Номер</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Звено</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>кинематические пары</source>
        <translation>the kinematic pairs</translation>
    </message>
    <message>
        <source>Пара</source>
        <translation>Pair</translation>
    </message>
    <message>
        <source>Звенья</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Класс</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Ведущее звено и группы Ассура</source>
        <translation>The driving link and the Assur groups</translation>
    </message>
    <message>
        <source>Кинематический анализ</source>
        <translation>Kinematic analysis</translation>
    </message>
    <message>
        <source>Крайние положения, ход и коэффициент хода</source>
        <translation>Extreme positions, stroke and time ratio</translation>
    </message>
    <message>
        <source>Метод: крайние положения ползуна находим там, где шатун ложится на одну прямую с кулисой; ход — разность крайних положений, коэффициент изменения средней скорости — отношение углов поворота кривошипа за рабочий и холостой ходы.</source>
        <translation>Method: the slider&apos;s extreme positions are where the rod lies in line with the lever; the stroke is the difference of the extreme positions, the time ratio the ratio of the crank angles of the working and the idle stroke.</translation>
    </message>
    <message>
        <source>Механизм не собирается ни в одном положении.</source>
        <translation>The linkage cannot be assembled in any position.</translation>
    </message>
    <message>
        <source>Крайнее положение s_min при φ</source>
        <translation>Extreme position s_min at φ</translation>
    </message>
    <message>
        <source>Крайнее положение s_max при φ</source>
        <translation>Extreme position s_max at φ</translation>
    </message>
    <message>
        <source>φ_р.х / φ_х.х</source>
        <translation>φ_w / φ_i</translation>
    </message>
    <message>
        <source>Угол качания кулисы ψ</source>
        <translation>Swing of the lever ψ</translation>
    </message>
    <message>
        <source>Скорости и ускорения при φ = %1°</source>
        <translation>Velocities and accelerations at φ = %1°</translation>
    </message>
    <message>
        <source>В этом положении механизм не собирается.</source>
        <translation>The linkage cannot be assembled in this position.</translation>
    </message>
    <message>
        <source>Метод: планы скоростей и ускорений строим по векторным уравнениям от кривошипа к ползуну; скорость и ускорение точки кулисы под пальцем находим через относительное движение камня вдоль прорези и ускорение Кориолиса, точки B — по подобию, ползуна — по уравнению шатуна.</source>
        <translation>Method: the plans of velocities and accelerations are built from the vector equations, from the crank to the slider; the lever&apos;s point under the pin through the block&apos;s sliding along the slot and the Coriolis acceleration, the point B by similarity, the slider by the rod&apos;s equation.</translation>
    </message>
    <message>
        <source>v̄_P3 = v̄_P1 + v̄_P3P1;  v̄_P3 ⊥ AP,  v̄_P3P1 ∥ AP</source>
        <translation>v̄_P3 = v̄_P1 + v̄_P3P1;  v̄_P3 ⊥ AP,  v̄_P3P1 ∥ AP</translation>
    </message>
    <message>
        <source>v̄_C = v̄_B + v̄_CB;  v̄_C ∥ направляющей,  v̄_CB ⊥ BC</source>
        <translation>v̄_C = v̄_B + v̄_CB;  v̄_C ∥ the guide,  v̄_CB ⊥ BC</translation>
    </message>
    <message>
        <source>ā_P3 = ā_P1 + ā_кор + ā_отн = ā_n3 + ā_τ3;  ā_отн ∥ AP,  ā_τ3 ⊥ AP</source>
        <translation>ā_P3 = ā_P1 + ā_cor + ā_rel = ā_n3 + ā_τ3;  ā_rel ∥ AP,  ā_τ3 ⊥ AP</translation>
    </message>
    <message>
        <source>a_кор</source>
        <translation>a_cor</translation>
    </message>
    <message>
        <source>a_отн</source>
        <translation>a_rel</translation>
    </message>
    <message>
        <source>ā_C = ā_B + ā_n4 + ā_τ4;  ā_C ∥ направляющей,  ā_τ4 ⊥ BC</source>
        <translation>ā_C = ā_B + ā_n4 + ā_τ4;  ā_C ∥ the guide,  ā_τ4 ⊥ BC</translation>
    </message>
    <message>
        <source>Масштабы планов и длины векторов на них:</source>
        <translation>The plans&apos; scales and the lengths of their vectors:</translation>
    </message>
    <message>
        <source>(м/с)/мм</source>
        <translation>(m/s)/mm</translation>
    </message>
    <message>
        <source>мм</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>(м/с²)/мм</source>
        <translation>(m/s²)/mm</translation>
    </message>
    <message>
        <source>угловые скорости и ускорения звеньев (против часовой стрелки положительны)</source>
        <translation>angular velocities and accelerations of the links (counterclockwise positive)</translation>
    </message>
    <message>
        <source>ω, рад/с</source>
        <translation>ω, rad/s</translation>
    </message>
    <message>
        <source>ε, рад/с²</source>
        <translation>ε, rad/s²</translation>
    </message>
    <message>
        <source>скорости и ускорения точек</source>
        <translation>velocities and accelerations of the points</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>v, м/с</source>
        <translation>v, m/s</translation>
    </message>
    <message>
        <source>a, м/с²</source>
        <translation>a, m/s²</translation>
    </message>
    <message>
        <source>Планы скоростей и ускорений при φ = %1°</source>
        <translation>Plans of velocities and accelerations at φ = %1°</translation>
    </message>
    <message>
        <source>Силовой анализ</source>
        <translation>Force analysis</translation>
    </message>
    <message>
        <source>Метод: кинетостатика. К каждому звену прикладываем силы тяжести, силы и моменты сил инерции; группы Ассура рассчитываем от ползуна к кривошипу: касательные реакции — из уравнений моментов, остальные — из планов сил; уравновешивающий момент проверяем рычагом Жуковского.</source>
        <translation>Method: kinetostatics. Every link takes its weight and its inertia force and moment; the Assur groups are solved from the slider to the crank: the tangential reactions from the equations of moments, the rest from the force polygons; the balancing moment is checked by the Zhukovsky lever.</translation>
    </message>
    <message>
        <source>Силы тяжести и силы инерции</source>
        <translation>Weights and inertia forces</translation>
    </message>
    <message>
        <source>Сила полезного сопротивления F</source>
        <translation>Useful resistance F</translation>
    </message>
    <message>
        <source>Группа 4–5 (шатун и ползун)</source>
        <translation>Group 4–5 (rod and slider)</translation>
    </message>
    <message>
        <source>Моменты сил шатуна относительно C:</source>
        <translation>Moments of the rod&apos;s forces about C:</translation>
    </message>
    <message>
        <source>R̄34τ + R̄34n + Ḡ4 + Φ̄и4 + Ḡ5 + Φ̄и5 + F̄ + R̄05 = 0</source>
        <translation>R̄34τ + R̄34n + Ḡ4 + F̄i4 + Ḡ5 + F̄i5 + F̄ + R̄05 = 0</translation>
    </message>
    <message>
        <source>Группа 2–3 (камень и кулиса)</source>
        <translation>Group 2–3 (block and lever)</translation>
    </message>
    <message>
        <source>Моменты сил кулисы относительно A:</source>
        <translation>Moments of the lever&apos;s forces about A:</translation>
    </message>
    <message>
        <source>R̄12 + Ḡ2 + Φ̄и2 + R̄32 = 0;  R̄23 + R̄43 + Ḡ3 + Φ̄и3 + R̄03 = 0</source>
        <translation>R̄12 + Ḡ2 + F̄i2 + R̄32 = 0;  R̄23 + R̄43 + Ḡ3 + F̄i3 + R̄03 = 0</translation>
    </message>
    <message>
        <source>Кривошип и уравновешивающий момент</source>
        <translation>The crank and the balancing moment</translation>
    </message>
    <message>
        <source>По рычагу Жуковского (сумма мощностей всех сил, делённая на ω1):</source>
        <translation>By the Zhukovsky lever (the power of every force, over ω1):</translation>
    </message>
    <message>
        <source>реакции в кинематических парах</source>
        <translation>reactions in the kinematic pairs</translation>
    </message>
    <message>
        <source>Реакция</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Модуль, Н</source>
        <translation>Magnitude, N</translation>
    </message>
    <message>
        <source>Силовой расчёт при φ = %1°</source>
        <translation>Force analysis at φ = %1°</translation>
    </message>
    <message>
        <source>Динамический анализ и маховик</source>
        <translation>Dynamics and the flywheel</translation>
    </message>
    <message>
        <source>Метод: приводим массы и силы к кривошипу, интегрируем работу за оборот при постоянном движущем моменте и подбираем момент инерции маховика, при котором колебание скорости не превышает δ; для сравнения — приближённо, по наибольшему размаху энергии ΔT_I = ΔT − Jпр·ω1²/2.</source>
        <translation>Method: the masses and forces are reduced to the crank, the work of a turn is integrated under a constant driving moment, and the flywheel&apos;s moment of inertia is found for which the speed fluctuates by no more than δ; for comparison, approximately, by the largest swing of the energy ΔT_I = ΔT − Jr·ω1²/2.</translation>
    </message>
    <message>
        <source>приведённые величины в положениях механизма</source>
        <translation>reduced quantities at the linkage&apos;s positions</translation>
    </message>
    <message>
        <source>Положение</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Jпр, кг·м²</source>
        <translation>Jr, kg·m²</translation>
    </message>
    <message>
        <source>Mпр, Н·м</source>
        <translation>Mr, N·m</translation>
    </message>
    <message>
        <source>ΔT, Дж</source>
        <translation>ΔT, J</translation>
    </message>
    <message>
        <source>Движущий момент Mд</source>
        <translation>Driving moment Md</translation>
    </message>
    <message>
        <source>Jм (точно)</source>
        <translation>Jf (exact)</translation>
    </message>
    <message>
        <source>Jм (приближённо)</source>
        <translation>Jf (approximate)</translation>
    </message>
    <message>
        <source>Маховик — стальной диск</source>
        <translation>The flywheel: a steel disc</translation>
    </message>
    <message>
        <source>Не удалось записать документ ODT</source>
        <translation>Could not write the ODT document</translation>
    </message>
    <message>
        <source>Jм</source>
        <translation>Jf</translation>
    </message>
    <message>
        <source>Aд</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Mд·2π</source>
        <translation>Md·2π</translation>
    </message>
    <message>
        <source>Мур.Ж·ω1 = −Σ(F̄·v̄) − Σ(M·ω)</source>
        <translation>Mb.Zh·ω1 = −Σ(F̄·v̄) − Σ(M·ω)</translation>
    </message>
    <message>
        <source>Скорости и ускорения в положениях механизма</source>
        <translation>Velocities and accelerations at the linkage&apos;s positions</translation>
    </message>
    <message>
        <source>Положение 0 — начало рабочего хода; оборот кривошипа делим в направлении вращения на равные шаги, их число N = %1; второе крайнее положение — со штрихом.</source>
        <translation>Position 0 is the start of the working stroke; the crank turn is divided into equal steps in its sense of rotation, N = %1 of them; the other extreme position is primed.</translation>
    </message>
    <message>
        <source>скорость и ускорение ползуна, угловые скорости и ускорения кулисы и шатуна</source>
        <translation>the slider&apos;s velocity and acceleration, the angular velocities and accelerations of the lever and the rod</translation>
    </message>
    <message>
        <source>v_C, м/с</source>
        <translation>v_C, m/s</translation>
    </message>
    <message>
        <source>a_C, м/с²</source>
        <translation>a_C, m/s²</translation>
    </message>
    <message>
        <source>ω3, рад/с</source>
        <translation>ω3, rad/s</translation>
    </message>
    <message>
        <source>ε3, рад/с²</source>
        <translation>ε3, rad/s²</translation>
    </message>
    <message>
        <source>ω4, рад/с</source>
        <translation>ω4, rad/s</translation>
    </message>
    <message>
        <source>ε4, рад/с²</source>
        <translation>ε4, rad/s²</translation>
    </message>
    <message>
        <source>Диаграмма полезного сопротивления: на первых и последних %1 % рабочего хода ползун идёт без нагрузки (перебег), между ними сопротивление равно полной силе F.</source>
        <translation>The diagram of useful resistance: over the first and the last %1 % of the working stroke the slider runs without load (the overrun); between them the resistance is the full force F.</translation>
    </message>
    <message>
        <source>Диаграмма полезного сопротивления задана точками (таблица %1): доля рабочего хода s/H от его начала и доля силы F, между точками — по прямой; две точки при одной доле хода — скачок.</source>
        <translation>The diagram of useful resistance is given by points (table %1): the share of the working stroke s/H from its start and the share of the force F, joined by straight lines; two points at one share of the stroke make a step.</translation>
    </message>
    <message>
        <source>диаграмма полезного сопротивления</source>
        <translation>the diagram of useful resistance</translation>
    </message>
    <message>
        <source>F/Fmax</source>
        <translation>F/Fmax</translation>
    </message>
    <message>
        <source>F, Н</source>
        <translation>F, N</translation>
    </message>
    <message>
        <source>На диаграмме энергия — масса (рисунок %1) касательные к кривой ΔT(Jпр) при наибольшей и наименьшей скорости — прямые T0 + ΔT = ω²·(Jм + Jпр)/2 при ω = ω_max и ω = ω_min.</source>
        <translation>On the energy-mass diagram (figure %1) the tangents to the curve ΔT(Jr) at the largest and the smallest speed are the lines T0 + ΔT = ω²·(Jf + Jr)/2 at ω = ω_max and ω = ω_min.</translation>
    </message>
    <message>
        <source>Диаграмма энергия — масса: ΔT от Jпр</source>
        <translation>The energy-mass diagram: ΔT against Jr</translation>
    </message>
    <message>
        <source>Синтез механизма по K и H</source>
        <translation>Synthesis of the linkage from K and H</translation>
    </message>
    <message>
        <source>Метод: по заданному коэффициенту изменения средней скорости K находим угол перекрытия θ и углы поворота кривошипа за рабочий и холостой ходы; размеры %1 и %2 (остальные заданы) находим численно из двух уравнений: коэффициент K и ход H механизма, найденные по его крайним положениям, равны заданным; из нескольких решений берём ближайшее к начальным размерам.</source>
        <translation>Method: the given time ratio K gives the angle θ between the crank&apos;s extreme positions and the crank angles of the working and the idle stroke; the dimensions %1 and %2 (the others given) are found numerically from two equations: the time ratio K and the stroke H of the linkage, found from its extreme positions, equal the given ones; of several solutions the one nearest the starting dimensions is taken.</translation>
    </message>
    <message>
        <source>Заданный коэффициент K</source>
        <translation>Given time ratio K</translation>
    </message>
    <message>
        <source>Заданный ход H</source>
        <translation>Given stroke H</translation>
    </message>
    <message>
        <source>φ_р.х</source>
        <translation>φ_w</translation>
    </message>
    <message>
        <source>φ_х.х</source>
        <translation>φ_i</translation>
    </message>
    <message>
        <source>K(%1, %2) = φ_р.х(%1, %2)/φ_х.х(%1, %2) = K;  H(%1, %2) = s_max(%1, %2) − s_min(%1, %2) = H</source>
        <translation>K(%1, %2) = φ_w(%1, %2)/φ_i(%1, %2) = K;  H(%1, %2) = s_max(%1, %2) − s_min(%1, %2) = H</translation>
    </message>
    <message>
        <source>Найденные размеры:</source>
        <translation>The dimensions found:</translation>
    </message>
    <message>
        <source>Проверка по крайним положениям найденного механизма:</source>
        <translation>Check by the extreme positions of the linkage found:</translation>
    </message>
</context>
<context>
    <name>Trust</name>
    <message>
        <source>Расчёт по этим размерам ненадёжен: %1</source>
        <translation>The computation with these dimensions cannot be trusted: %1</translation>
    </message>
    <message>
        <source>размер %1 не является конечным числом.</source>
        <translation>the dimension %1 is not a finite number.</translation>
    </message>
    <message>
        <source>угол не является конечным числом.</source>
        <translation>an angle is not a finite number.</translation>
    </message>
    <message>
        <source>%1 больше %2 более чем в миллион раз, и двойной точности не хватает, чтобы учесть %2 рядом с %1.</source>
        <translation>%1 is more than a million times %2, and double precision cannot hold %2 beside %1.</translation>
    </message>
    <message>
        <source>положение ползуна не умещается в числе двойной точности.</source>
        <translation>the slider position does not fit in a double-precision number.</translation>
    </message>
</context>
<context>
    <name>Turn</name>
    <message>
        <source>Неверное значение в поле «%1» (%2): «%3»</source>
        <translation>Invalid value in the field “%1” (%2): “%3”</translation>
    </message>
    <message>
        <source>Неверное значение в поле «%1»: «%2»</source>
        <translation>Invalid value in the field “%1”: “%2”</translation>
    </message>
</context>
<context>
    <name>UserInput</name>
    <message>
        <source>Неверное значение «%1»: %2 (нужно число %3)</source>
        <translation>Invalid value “%1”: %2 (needed: a number %3)</translation>
    </message>
    <message>
        <source>D, м</source>
        <translation>D, m</translation>
    </message>
    <message>
        <source>n, об/мин</source>
        <translation>n, rpm</translation>
    </message>
    <message>
        <source>Допустимая ошибка, %</source>
        <translation>Allowed error, %</translation>
    </message>
</context>
<context>
    <name>VariantFiles</name>
    <message>
        <source>Файл %1 не является файлом диапазонов: %2</source>
        <translation>File %1 is not a ranges file: %2</translation>
    </message>
    <message>
        <source>это не JSON (%1, позиция %2)</source>
        <translation>it is not JSON (%1, position %2)</translation>
    </message>
    <message>
        <source>в нём нет объекта JSON</source>
        <translation>it holds no JSON object</translation>
    </message>
    <message>
        <source>ключ &quot;%1&quot; встречается дважды</source>
        <translation>the key &quot;%1&quot; appears twice</translation>
    </message>
    <message>
        <source>версия должна быть 1</source>
        <translation>the version must be 1</translation>
    </message>
    <message>
        <source>«%1» должно быть числом</source>
        <translation>“%1” must be a number</translation>
    </message>
    <message>
        <source>«%1» должно быть объектом с min и max</source>
        <translation>“%1” must be an object with min and max</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1» в «%2»</source>
        <translation>unknown key “%1” in “%2”</translation>
    </message>
    <message>
        <source>в «%1» нет «%2»</source>
        <translation>“%1” has no “%2”</translation>
    </message>
    <message>
        <source>«unit» должно быть строкой</source>
        <translation>“unit” must be a string</translation>
    </message>
    <message>
        <source>неизвестный ключ «%1»</source>
        <translation>unknown key “%1”</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>Единица длины «%1» не одна из m, dm, cm, mm</source>
        <translation>The length unit “%1” is not one of m, dm, cm, mm</translation>
    </message>
</context>
<context>
    <name>VariantSheets</name>
    <message>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <source>Кулисный механизм. Вариант %1</source>
        <translation>Slotted-lever linkage. Variant %1</translation>
    </message>
    <message>
        <source>n, об/мин</source>
        <translation>n, rpm</translation>
    </message>
    <message>
        <source>Ответы</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>φ при s_min, °</source>
        <translation>φ at s_min, °</translation>
    </message>
    <message>
        <source>φ при s_max, °</source>
        <translation>φ at s_max, °</translation>
    </message>
    <message>
        <source>Ход H, %1</source>
        <translation>Stroke H, %1</translation>
    </message>
    <message>
        <source>Наибольший угол давления, °</source>
        <translation>Largest pressure angle, °</translation>
    </message>
    <message>
        <source>φ при нём, °</source>
        <translation>φ there, °</translation>
    </message>
    <message>
        <source>Наибольший |Мур|, Н·м</source>
        <translation>Largest |M_b|, N·m</translation>
    </message>
    <message>
        <source>Jм, кг·м²</source>
        <translation>J_fw, kg·m²</translation>
    </message>
    <message>
        <source>Студент: ______________________   Группа: __________   Дата: __________</source>
        <translation>Student: ______________________   Group: __________   Date: __________</translation>
    </message>
    <message>
        <source>Ответы к вариантам</source>
        <translation>Answers to the variants</translation>
    </message>
    <message>
        <source>|Мур|max, Н·м</source>
        <translation>|M_b|max, N·m</translation>
    </message>
    <message>
        <source>φ(|Мур|max), °</source>
        <translation>φ(|M_b|max), °</translation>
    </message>
    <message>
        <source>Ответы к вариантам (единица длины: %1, δ = %2)</source>
        <translation>Answers to the variants (length unit: %1, δ = %2)</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: %2; варианты не сохранены, файлы папки %3 остались прежними.</source>
        <translation>Cannot write file %1: %2; the variants were not saved, the files of the folder %3 are as they were.</translation>
    </message>
    <message>
        <source>F, Н</source>
        <translation>F, N</translation>
    </message>
    <message>
        <source>Длины a, b, d, L1, L2, L3, L22 — в %1; A = (a, b) относительно O; направляющая проходит через (0, d) под углом λ к оси x; L22 — длина кулисы AS; центры масс — середины OP, AS, BC; ускорение свободного падения %2 м/с².</source>
        <translation>Lengths a, b, d, L1, L2, L3, L22 in %1; A = (a, b) relative to O; the guide passes through (0, d) at the angle λ to the x axis; L22 is the lever length AS; the centres of mass are the midpoints of OP, AS, BC; gravitational acceleration %2 m/s².</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: %2; варианты не сохранены.</source>
        <translation>Cannot write file %1: %2; the variants were not saved.</translation>
    </message>
    <message>
        <source>%1 (рабочий ход, φ = %2°)</source>
        <translation>%1 (working stroke, φ = %2°)</translation>
    </message>
    <message>
        <source>%1 (холостой ход, φ = %2°)</source>
        <translation>%1 (idle stroke, φ = %2°)</translation>
    </message>
    <message>
        <source> по диаграмме (без силы на первых и последних %1 H рабочего хода)</source>
        <translation> by its diagram (no force over the first and the last %1 H of the working stroke)</translation>
    </message>
    <message>
        <source>Задание. Кривошип OP вращается против часовой стрелки с постоянной частотой n = %1 об/мин; φ — угол кривошипа от оси x. Для механизма варианта %2:
1. Построить план положений (12 положений, положение 0 — начало рабочего хода) и найти крайние положения ползуна C (s — расстояние C вдоль направляющей от точки (0, d)), ход H и коэффициент изменения скорости K.
2. Построить планы скоростей и ускорений в положениях %5; найти наибольший угол давления.
3. Выполнить силовой расчёт в тех же положениях при силе полезного сопротивления F = %3 Н, приложенной к ползуну на рабочем ходу%6; найти уравновешивающий момент Мур на кривошипе и его наибольшую величину.
4. Определить момент инерции маховика Jм при коэффициенте неравномерности δ = %4.</source>
        <translation>Task. The crank OP turns counterclockwise at a constant speed n = %1 rpm; φ is the crank angle from the x axis. For the linkage of variant %2:
1. Draw the position diagram (12 positions, position 0 the start of the working stroke) and find the extreme positions of the slider C (s is the distance of C along the guide from the point (0, d)), the stroke H and the time ratio K.
2. Draw the velocity and acceleration diagrams at the positions %5; find the largest pressure angle.
3. Make the force analysis at the same positions with the useful resistance F = %3 N acting on the slider during the working stroke%6; find the balancing moment M_b on the crank and its largest magnitude.
4. Find the flywheel moment of inertia J_fw for the coefficient of speed fluctuation δ = %4.</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Положение</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Перебег, доля H</source>
        <translation>Overrun, share of H</translation>
    </message>
    <message>
        <source>%1 (рабочий ход)</source>
        <translation>%1 (working stroke)</translation>
    </message>
    <message>
        <source>%1 (холостой ход)</source>
        <translation>%1 (idle stroke)</translation>
    </message>
    <message>
        <source>Ответы в положениях задания (план положений из %1 положений)</source>
        <translation>Answers at the task&apos;s positions (the plan of %1 positions)</translation>
    </message>
</context>
<context>
    <name>Variants</name>
    <message>
        <source>Неверный диапазон «%1»: от %2 до %3 с шагом %4</source>
        <translation>Invalid range “%1”: from %2 to %3 in steps of %4</translation>
    </message>
    <message>
        <source>У диапазона «%1» от %2 до %3 шаг 0: нужен шаг больше 0 (или max, равный min)</source>
        <translation>The range “%1” from %2 to %3 has the step 0: a step greater than 0 is needed (or max equal to min)</translation>
    </message>
    <message>
        <source>Слишком мелкий шаг диапазона «%1»</source>
        <translation>The step of the range “%1” is too small</translation>
    </message>
    <message>
        <source>Диапазон «%1» от %2 до %3 выходит за пределы от %4 до %5</source>
        <translation>The range “%1” from %2 to %3 leaves the limits from %4 to %5</translation>
    </message>
    <message>
        <source>массы и моменты инерции по умолчанию для таких размеров больше %1 (уменьшите длины или возьмите единицу длины поменьше)</source>
        <translation>the default masses and moments of inertia for such dimensions exceed %1 (shorten the lengths or take a smaller length unit)</translation>
    </message>
    <message>
        <source>Диапазон «%1»: значение %2 окно не примет</source>
        <translation>Range “%1”: the window does not take the value %2</translation>
    </message>
    <message>
        <source>Длина %1 должна быть больше 0</source>
        <translation>The length %1 must be greater than 0</translation>
    </message>
    <message>
        <source>Коэффициент K бывает только больше 1</source>
        <translation>The time ratio K is always greater than 1</translation>
    </message>
    <message>
        <source>Ход H бывает только больше 0</source>
        <translation>The stroke H is always greater than 0</translation>
    </message>
    <message>
        <source>Наибольший угол давления должен лежать в (0, 90] градусов</source>
        <translation>The largest pressure angle must lie in (0, 90] degrees</translation>
    </message>
    <message>
        <source>Число вариантов должно быть от 1 до 99</source>
        <translation>The number of variants must be from 1 to 99</translation>
    </message>
    <message>
        <source>В диапазонах размеров всего %1 различных наборов, а вариантов нужно %2: расширьте диапазоны.</source>
        <translation>The dimension ranges hold only %1 different sets, but %2 variants are needed: widen the ranges.</translation>
    </message>
    <message>
        <source>Вариант %1 не найден: %2.</source>
        <translation>Variant %1 was not found: %2.</translation>
    </message>
    <message>
        <source>Вариант %1 не найден за %2 попыток: в заданных диапазонах размеров механизм почти не собирается на всём обороте с K, H и углом давления в их пределах. Расширьте диапазоны.</source>
        <translation>Variant %1 was not found in %2 tries: within the given dimension ranges the linkage hardly ever assembles over the whole turn with K, H and the pressure angle within their limits. Widen the ranges.</translation>
    </message>
    <message>
        <source>Коэффициент неравномерности delta должен быть не меньше %1 и меньше 1</source>
        <translation>The coefficient of speed fluctuation delta must be at least %1 and less than 1</translation>
    </message>
    <message>
        <source>Перебег бывает только меньше %1</source>
        <translation>The overrun must be below %1</translation>
    </message>
</context>
</TS>
