<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Dialogs</name>
    <message>
        <source>Анимация GIF</source>
        <translation>GIF animation</translation>
    </message>
    <message>
        <source>Сколько кадров приходится на один оборот кривошипа</source>
        <translation>How many frames one turn of the crank takes</translation>
    </message>
    <message>
        <source>&amp;Кадров за оборот:</source>
        <translation>&amp;Frames per turn:</translation>
    </message>
    <message>
        <source>&amp;Обрезать кадры по механизму</source>
        <translation>&amp;Crop the frames to the linkage</translation>
    </message>
    <message>
        <source>Кадры охватывают механизм за весь оборот с небольшим полем, а не всю картинку окна</source>
        <translation>The frames take in the linkage over the whole turn with a small margin, not the whole picture of the window</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ForceSheet</name>
    <message>
        <source>Fпс</source>
        <translation>Fr</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Язык программы сменится при следующем запуске.</source>
        <translation>The program&apos;s language changes at the next start.</translation>
    </message>
</context>
<context>
    <name>LengthUnitBox</name>
    <message>
        <source>1 ед. = 1 %1</source>
        <translation>1 unit = 1 %1</translation>
    </message>
    <message>
        <source>Сколько составляет одна единица длины модели; результаты — в СИ</source>
        <translation>What one length unit of the model is; the results are in SI</translation>
    </message>
</context>
<context>
    <name>SaveAs</name>
    <message>
        <source>папки %1 нет</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 не папка</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>Доступ запрещён: папка или файл только для чтения</source>
        <translation>Permission denied: the folder or the file is read-only</translation>
    </message>
    <message>
        <source>система не даёт создать файл</source>
        <translation>the system does not let the file be created</translation>
    </message>
    <message>
        <source>не хватает места на диске или диск недоступен</source>
        <translation>not enough space on the disk, or the disk is not available</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Не удаётся создать файл %1: %2; файл не сохранён</source>
        <translation>Cannot create file %1: %2; the file is not saved</translation>
    </message>
    <message>
        <source>Не удаётся записать файл %1: %2; файл не сохранён</source>
        <translation>Cannot write file %1: %2; the file is not saved</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>он больше %1 байт</source>
        <translation>it is larger than %1 bytes</translation>
    </message>
    <message>
        <source>в нём значение %1, какого программа не пишет</source>
        <translation>it holds a value %1 the program never writes</translation>
    </message>
    <message>
        <source>Файл настроек %1 не прочитан: %2; программа работает без сохранённых настроек и не записывает их.</source>
        <translation>The settings file %1 was not read: %2; the program runs without the kept settings and does not write them.</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>Не удаётся начать печать: принтер недоступен</source>
        <translation>Cannot start printing: the printer is not available</translation>
    </message>
    <message>
        <source>Печать не удалась: принтер не принял страницу</source>
        <translation>Printing failed: the printer did not take the page</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Лист не начерчен: исправьте размеры в окне</source>
        <translation>The sheet is not drawn: correct the dimensions in the window</translation>
    </message>
    <message>
        <source>Сохранить PDF на %1…</source>
        <translation>Save PDF on %1…</translation>
    </message>
    <message>
        <source>Сохранить PDF частями на %1…</source>
        <translation>Save PDF in parts on %1…</translation>
    </message>
    <message>
        <source>Напечатать на %1…</source>
        <translation>Print on %1…</translation>
    </message>
    <message>
        <source>Напечатать частями на %1…</source>
        <translation>Print in parts on %1…</translation>
    </message>
    <message>
        <source>A1…</source>
        <translation>A1…</translation>
    </message>
    <message>
        <source>Лист %1 курсового проекта «%2» на A1 (841 x 594 мм) с рамкой и основной надписью: PDF или печать, целиком или частями на A3 и A4, или DXF</source>
        <translation>Sheet %1 of the course project, “%2”, on A1 (841 x 594 mm) with its frame and title block: PDF or print, whole or in parts on A3 and A4, or DXF</translation>
    </message>
    <message>
        <source>Сохранить DXF (A1, мм 1:1)…</source>
        <translation>Save DXF (A1, mm at 1:1)…</translation>
    </message>
</context>
<context>
    <name>TCheckWindow</name>
    <message>
        <source>Проверка расчёта</source>
        <translation>Check of the calculation</translation>
    </message>
    <message>
        <source>Положение:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>из</source>
        <translation>of</translation>
    </message>
    <message>
        <source>Допустимая ошибка, %:</source>
        <translation>Allowed error, %:</translation>
    </message>
    <message>
        <source>Показать значения программы</source>
        <translation>Show the program’s values</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Ваше значение</source>
        <translation>Your value</translation>
    </message>
    <message>
        <source>Оценка</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Программа</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Допустимая ошибка, %</source>
        <translation>Allowed error, %</translation>
    </message>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>в пределах: ошибка %1 %</source>
        <translation>within: error %1 %</translation>
    </message>
    <message>
        <source>за пределами: ошибка %1 %</source>
        <translation>beyond: error %1 %</translation>
    </message>
    <message>
        <source>нет значения: %1</source>
        <translation>no value: %1</translation>
    </message>
    <message>
        <source> (от наибольшего за оборот)</source>
        <translation> (against the largest over the turn)</translation>
    </message>
</context>
<context>
    <name>TDiagramsWindow</name>
    <message>
        <source>Кинематические диаграммы</source>
        <translation>Kinematic diagrams</translation>
    </message>
    <message>
        <source>Число положений:</source>
        <translation>Positions:</translation>
    </message>
    <message>
        <source>H₁, мм:</source>
        <translation>H₁, mm:</translation>
    </message>
    <message>
        <source>H₂, мм:</source>
        <translation>H₂, mm:</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Полюсное расстояние в мм; пустое поле — наибольшее кратное 5, при котором диаграмма помещается</source>
        <translation>The pole distance in mm; an empty box takes the largest multiple of 5 at which the diagram fits</translation>
    </message>
    <message>
        <source>Сохранить %1…</source>
        <translation>Save %1…</translation>
    </message>
    <message>
        <source>Сохранить диаграммы %1</source>
        <translation>Save the diagrams %1</translation>
    </message>
    <message>
        <source>Напечатать диаграммы на листе с основной надписью</source>
        <translation>Print the diagrams on a sheet with the title block</translation>
    </message>
    <message>
        <source>Диаграммы не построены: исправьте размеры в окне</source>
        <translation>No diagrams: correct the dimensions in the window</translation>
    </message>
</context>
<context>
    <name>TDynamicsWindow</name>
    <message>
        <source>Динамика и маховик</source>
        <translation>Dynamics and flywheel</translation>
    </message>
    <message>
        <source>Коэффициент неравномерности δ:</source>
        <translation>Coefficient of speed fluctuation δ:</translation>
    </message>
    <message>
        <source>Стальной диск: ψ = b/D</source>
        <translation>Steel disc: ψ = b/D</translation>
    </message>
    <message>
        <source>Ширина диска b в долях диаметра D (обычно 0,1…0,3)</source>
        <translation>The disc width b as a fraction of the diameter D (usually 0.1…0.3)</translation>
    </message>
    <message>
        <source>D, м:</source>
        <translation>D, m:</translation>
    </message>
    <message>
        <source>по ψ</source>
        <translation>by ψ</translation>
    </message>
    <message>
        <source>Диаметр по правилу курса для ψ; введите свой — ширина найдётся по Jм; пустое поле — снова по ψ</source>
        <translation>The diameter by the course rule for ψ; type your own and the width follows from J_fw; an empty field goes back to ψ</translation>
    </message>
    <message>
        <source>Напечатать графики с основной надписью</source>
        <translation>Print the plots with the title block</translation>
    </message>
    <message>
        <source>Моменты Mr и Md, Н·м</source>
        <translation>Moments Mr and Md, N·m</translation>
    </message>
    <message>
        <source>Работа Ar и Ad, Дж</source>
        <translation>Work Ar and Ad, J</translation>
    </message>
    <message>
        <source>Изменение энергии ΔT, Дж</source>
        <translation>Change of energy ΔT, J</translation>
    </message>
    <message>
        <source>Приведённый момент инерции Jr, кг·м²</source>
        <translation>Reduced moment of inertia Jr, kg·m²</translation>
    </message>
    <message>
        <source>Энергия — масса: ΔT от Jr</source>
        <translation>Energy–mass: ΔT against Jr</translation>
    </message>
    <message>
        <source>Скорость кривошипа ω, рад/с</source>
        <translation>Crank angular velocity ω, rad/s</translation>
    </message>
    <message>
        <source>Jr, кг·м²</source>
        <translation>Jr, kg·m²</translation>
    </message>
    <message>
        <source>D, м</source>
        <translation>D, m</translation>
    </message>
    <message>
        <source>касательная при ωmax</source>
        <translation>tangent at ωmax</translation>
    </message>
    <message>
        <source>касательная при ωmin</source>
        <translation>tangent at ωmin</translation>
    </message>
    <message>
        <source>с маховиком</source>
        <translation>with flywheel</translation>
    </message>
    <message>
        <source>без маховика</source>
        <translation>without flywheel</translation>
    </message>
    <message>
        <source>Md = %1 Н·м;  ΔT от %2 до %3 Дж;  Jr от %4 до %5 кг·м²
Маховик (точно): Jм = %6 кг·м²;  ω от %7 до %8 рад/с
Маховик (приближённо, по методу курса): Jм ≈ %9 кг·м²
Стальной диск (%10 кг/м³) D = %11 м: ширина b = %12 м, масса %13 кг%14</source>
        <translation>Md = %1 N·m;  ΔT from %2 to %3 J;  Jr from %4 to %5 kg·m²
Flywheel (exact): J_fw = %6 kg·m²;  ω from %7 to %8 rad/s
Flywheel (approximate, by the course method): J_fw ≈ %9 kg·m²
Steel disc (%10 kg/m³) D = %11 m: width b = %12 m, mass %13 kg%14</translation>
    </message>
    <message>
        <source> (D задан, ψ = %1)</source>
        <translation> (D given, ψ = %1)</translation>
    </message>
    <message>
        <source> (D по ψ = %1)</source>
        <translation> (D by ψ = %1)</translation>
    </message>
    <message>
        <source>Расчёт динамики не выполнен: механизм должен делать полный оборот</source>
        <translation>No dynamics: the linkage must make a full turn</translation>
    </message>
    <message>
        <source>Таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>Ширина диска b в долях диаметра D, как её дают Jм и заданный D; очистите D, чтобы задавать ψ</source>
        <translation>The disc width b as a fraction of the diameter D, as J_fw and the given D make it; empty D to set ψ</translation>
    </message>
    <message>
        <source>; такой диск шире своего диаметра: возьмите D больше</source>
        <translation>; such a disc is wider than its diameter: take a larger D</translation>
    </message>
    <message>
        <source>
Энергия — масса при μJ = %1 кг·м²/мм, μE = %2 Дж/мм: касательные под углами ψmax = %3°, ψmin = %4°</source>
        <translation>
Energy-mass diagram at μJ = %1 kg·m²/mm, μE = %2 J/mm: the tangents at ψmax = %3°, ψmin = %4°</translation>
    </message>
    <message>
        <source>Диаграмма энергия — масса: μJ, кг·м²/мм:</source>
        <translation>Energy-mass diagram: μJ, kg·m²/mm:</translation>
    </message>
    <message>
        <source>μE, Дж/мм:</source>
        <translation>μE, J/mm:</translation>
    </message>
    <message>
        <source>из ряда</source>
        <translation>from the series</translation>
    </message>
    <message>
        <source>Масштаб вашей диаграммы; пустое поле — круглый масштаб из ряда 1, 2, 2,5, 4, 5 для квадрата 100 мм</source>
        <translation>The scale of your diagram; an empty box takes the round scale of the series 1, 2, 2.5, 4, 5 for a square of 100 mm</translation>
    </message>
</context>
<context>
    <name>TExportCommands</name>
    <message>
        <source>Картинки ещё нет: сделайте шаг</source>
        <translation>There is no picture yet: make a step</translation>
    </message>
    <message>
        <source>Картинка &amp;PNG…</source>
        <translation>Picture P&amp;NG…</translation>
    </message>
    <message>
        <source>Картинка окна, точка в точку</source>
        <translation>The window&apos;s picture, pixel for pixel</translation>
    </message>
    <message>
        <source>Картинка &amp;SVG…</source>
        <translation>Picture &amp;SVG…</translation>
    </message>
    <message>
        <source>Картинка окна в векторном виде</source>
        <translation>The window&apos;s picture in vector form</translation>
    </message>
    <message>
        <source>Анимация &amp;GIF…</source>
        <translation>Animated &amp;GIF…</translation>
    </message>
    <message>
        <source>Один оборот кривошипа анимацией GIF</source>
        <translation>One turn of the crank as an animated GIF</translation>
    </message>
    <message>
        <source>Запись анимации GIF…</source>
        <translation>Writing the animated GIF…</translation>
    </message>
    <message>
        <source>Анимация GIF</source>
        <translation>GIF animation</translation>
    </message>
</context>
<context>
    <name>TExtraWindows</name>
    <message>
        <source>Син&amp;тез по K и H…</source>
        <translation>S&amp;ynthesis from K and H…</translation>
    </message>
    <message>
        <source>Подобрать два размера по коэффициенту K и ходу H</source>
        <translation>Find two dimensions from the time ratio K and the stroke H</translation>
    </message>
    <message>
        <source>&amp;Варианты для группы…</source>
        <translation>&amp;Variants for a class…</translation>
    </message>
    <message>
        <source>Индивидуальные задания с ответами для группы</source>
        <translation>Individual tasks with answers for a class</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>TForceGivenBox</name>
    <message>
        <source>Единица длины:</source>
        <translation>Length unit:</translation>
    </message>
    <message>
        <source>Сила тяжести</source>
        <translation>Gravity</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>По умолчанию: %1</source>
        <translation>Default: %1</translation>
    </message>
    <message>
        <source>Курсивом — значения по умолчанию, они следуют за размерами; введённое значение остаётся как введено.</source>
        <translation>Values in italics are defaults and follow the dimensions; a value you type stays as typed.</translation>
    </message>
    <message>
        <source>Введено; «По умолчанию» вернёт значение по правилу: %1</source>
        <translation>Typed; &quot;Defaults&quot; brings back the value by the rule: %1</translation>
    </message>
    <message>
        <source>По умолчанию, следует за размерами: %1</source>
        <translation>Default, follows the dimensions: %1</translation>
    </message>
    <message>
        <source>об/мин</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>1 ед. = 1 %1</source>
        <translation>1 unit = 1 %1</translation>
    </message>
    <message>
        <source>сила тяжести учтена</source>
        <translation>with gravity</translation>
    </message>
    <message>
        <source>без силы тяжести</source>
        <translation>without gravity</translation>
    </message>
    <message>
        <source>Диаграмма сопротивления: доля F по доле рабочего хода s/H</source>
        <translation>The resistance diagram: the share of F over the share of the working stroke s/H</translation>
    </message>
    <message>
        <source>Диаграмма сопротивления:</source>
        <translation>Resistance diagram:</translation>
    </message>
    <message>
        <source>Точки: доля рабочего хода s/H от 0 до 1 и доля F, соединённые прямыми; две точки при одном s/H — ступень. Без точек F действует на всём рабочем ходе</source>
        <translation>Points: the share of the working stroke s/H from 0 to 1 and the share of F, joined by straight lines; two points at one s/H make a step. Without points F acts over the whole working stroke</translation>
    </message>
    <message>
        <source>Перебег, доля H:</source>
        <translation>Overrun, share of H:</translation>
    </message>
    <message>
        <source>Доля хода H в начале и в конце рабочего хода без силы сопротивления: заполняет таблицу точек</source>
        <translation>The share of the stroke H at the start and at the end of the working stroke without resistance: fills the table of points</translation>
    </message>
    <message>
        <source>s/H</source>
        <translation>s/H</translation>
    </message>
    <message>
        <source>доля F</source>
        <translation>share of F</translation>
    </message>
    <message>
        <source>Добавить точку</source>
        <translation>Add a point</translation>
    </message>
    <message>
        <source>Убрать точку</source>
        <translation>Remove the point</translation>
    </message>
    <message>
        <source>Перебег, доля H</source>
        <translation>Overrun, share of H</translation>
    </message>
    <message>
        <source>Неверное значение в диаграмме сопротивления: «%1»</source>
        <translation>Wrong value in the resistance diagram: “%1”</translation>
    </message>
</context>
<context>
    <name>TForceGivenWindow</name>
    <message>
        <source>Таблица CSV…</source>
        <translation>CSV table…</translation>
    </message>
    <message>
        <source>Графики %1…</source>
        <translation>Plots %1…</translation>
    </message>
</context>
<context>
    <name>TForcesWindow</name>
    <message>
        <source>Силовой расчёт</source>
        <translation>Force analysis</translation>
    </message>
    <message>
        <source>Кривошип φ, °:</source>
        <translation>Crank φ, °:</translation>
    </message>
    <message>
        <source>Напечатать схему сил или графики (что открыто на вкладке) с основной надписью</source>
        <translation>Print the force sheet or the plots (whichever tab is open) with the title block</translation>
    </message>
    <message>
        <source>Схема сил</source>
        <translation>Force sheet</translation>
    </message>
    <message>
        <source>Уравновешивающий момент Мур, Н·м</source>
        <translation>Balancing moment M_b, N·m</translation>
    </message>
    <message>
        <source>Реакции в кинематических парах, Н</source>
        <translation>Reactions in the kinematic pairs, N</translation>
    </message>
    <message>
        <source>Угол поворота кривошипа φ, °</source>
        <translation>Crank angle φ, °</translation>
    </message>
    <message>
        <source>Графики за оборот</source>
        <translation>Plots over a turn</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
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
        <source>Таблица результатов</source>
        <translation>Results table</translation>
    </message>
    <message>
        <source>Положение кривошипа φ, °</source>
        <translation>Crank position φ, °</translation>
    </message>
    <message>
        <source>Мур (группы)</source>
        <translation>M_b (groups)</translation>
    </message>
    <message>
        <source>Мур (рычаг Жуковского)</source>
        <translation>M_b (Zhukovsky&apos;s lever)</translation>
    </message>
    <message>
        <source>механизм не собирается</source>
        <translation>the linkage cannot be assembled</translation>
    </message>
    <message>
        <source>Fпс (сила сопротивления)</source>
        <translation>Fr (useful resistance)</translation>
    </message>
    <message>
        <source>R01 (стойка — кривошип, O)</source>
        <translation>R01 (frame – crank, O)</translation>
    </message>
    <message>
        <source>R12 (кривошип — камень, P)</source>
        <translation>R12 (crank – block, P)</translation>
    </message>
    <message>
        <source>R23 (камень — кулиса, поперёк паза)</source>
        <translation>R23 (block – lever, across the slot)</translation>
    </message>
    <message>
        <source>R03 (стойка — кулиса, A)</source>
        <translation>R03 (frame – lever, A)</translation>
    </message>
    <message>
        <source>R34 (кулиса — шатун, B)</source>
        <translation>R34 (lever – rod, B)</translation>
    </message>
    <message>
        <source>R45 (шатун — ползун, C)</source>
        <translation>R45 (rod – slider, C)</translation>
    </message>
    <message>
        <source>R05 (направляющая — ползун)</source>
        <translation>R05 (guide – slider)</translation>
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
        <source>Силовой расчёт не выполнен: исправьте размеры в окне</source>
        <translation>No force analysis: correct the dimensions in the window</translation>
    </message>
    <message>
        <source>Силовой расчёт: графики</source>
        <translation>Force analysis: plots</translation>
    </message>
    <message>
        <source>Таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>Мур = %1 Н·м (группы), %2 Н·м (рычаг Жуковского)</source>
        <translation>M_b = %1 N·m (groups), %2 N·m (Zhukovsky&apos;s lever)</translation>
    </message>
    <message>
        <source>Схема %1…</source>
        <translation>Sheet %1…</translation>
    </message>
    <message>
        <source>положение</source>
        <translation>position</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Запустить</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Остановить</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>По шагам</source>
        <translation>S&amp;tep</translation>
    </message>
    <message>
        <source>Сохранить картинку</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Файл %1 уже существует. Заменить его?</source>
        <translation>The file %1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>Form1</source>
        <translation>Richag</translation>
    </message>
</context>
<context>
    <name>TFrameUpdates</name>
    <message>
        <source> (обновляется…)</source>
        <translation> (updating…)</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>&lt;h3&gt;Механизм&lt;/h3&gt;&lt;p&gt;Кривошип OP длиной L1 вращается вокруг неподвижного центра O. Его палец P скользит в прорези кулисы, которая качается вокруг неподвижной опоры A. На кулисе на расстоянии L2 от A шарнир B шатуна; шатун BC длиной L3 двигает ползун C по прямой направляющей, наклонённой под углом λ к оси x и пересекающей ось y в точке (0, d). Кулиса рисуется длиной L22, до точки S. Все размеры в условных единицах модели; на картинке единица занимает «Масштаб» пикселей. Схема слева показывает механизм при угле кривошипа φ0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Linkage&lt;/h3&gt;&lt;p&gt;The crank OP of length L1 turns about the fixed centre O. Its pin P slides in the slot of the slotted lever, which swings about the fixed pivot A. On the lever, L2 from A, is the joint B of the connecting rod; the rod BC of length L3 pushes the slider C along a straight guide inclined at the angle λ to the x axis and crossing the y axis at (0, d). The lever is drawn with the length L22, up to the point S. All dimensions are in the model&apos;s own units; in the picture a unit takes “Scale” pixels. The scheme on the left shows the linkage at the crank angle φ0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Скорости и ускорения&lt;/h3&gt;&lt;p&gt;Оси модели: y вверх, углы против часовой стрелки от оси x. Кривошип вращается в сторону роста φ с постоянной угловой скоростью ω1 = 2πn/60 (n — об/мин). Звенья: 1 — кривошип OP, 2 — камень в точке P, скользящий в прорези кулисы, 3 — кулиса (опора A), 4 — шатун BC, 5 — ползун C. ω3 и ε3 — угловая скорость и ускорение кулисы, ω4 и ε4 — шатуна (против часовой стрелки положительно). v_rel — скорость скольжения камня вдоль прорези (положительна, когда P удаляется от A), a_rel — её ускорение, a_cor = 2·ω3·v_rel — ускорение Кориолиса: вектор v_rel, повёрнутый на 90° в сторону вращения кулисы. Центры масс: S1 — середина OP, S3 — середина AS, S4 — середина BC. Одна единица длины модели — 1 м, 1 дм, 1 см или 1 мм (выбирается в окнах анализа); все результаты в СИ. На схеме ω1, ω3, v_rel и a_cor показаны при угле φ0.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Velocities and accelerations&lt;/h3&gt;&lt;p&gt;Model axes: y up, angles counterclockwise from the x axis. The crank turns toward growing φ at the constant angular velocity ω1 = 2πn/60 (n in rpm). Links: 1 the crank OP, 2 the block at P sliding in the lever&apos;s slot, 3 the slotted lever (pivot A), 4 the connecting rod BC, 5 the slider C. ω3 and ε3 are the angular velocity and acceleration of the lever, ω4 and ε4 those of the rod (counterclockwise positive). v_rel is the block&apos;s sliding velocity along the slot (positive while P moves away from A), a_rel its acceleration, a_cor = 2·ω3·v_rel the Coriolis acceleration: the vector v_rel turned through 90° the way the lever turns. Centres of mass: S1 the middle of OP, S3 the middle of AS, S4 the middle of BC. One length unit of the model is 1 m, 1 dm, 1 cm or 1 mm (chosen in the analysis windows); every result is in SI. The scheme shows ω1, ω3, v_rel and a_cor at the angle φ0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Поля окна&lt;/h3&gt;&lt;table border=&apos;1&apos; cellspacing=&apos;0&apos; cellpadding=&apos;3&apos;&gt;</source>
        <translation>&lt;h3&gt;The window&apos;s fields&lt;/h3&gt;&lt;table border=&apos;1&apos; cellspacing=&apos;0&apos; cellpadding=&apos;3&apos;&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;th&gt;Поле&lt;/th&gt;&lt;th&gt;Что задаёт&lt;/th&gt;&lt;th&gt;Единица&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;th&gt;Field&lt;/th&gt;&lt;th&gt;What it sets&lt;/th&gt;&lt;th&gt;Unit&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Частота( в миллисекундах)&lt;/td&gt;&lt;td&gt;промежуток между шагами при запуске (интервал таймера)&lt;/td&gt;&lt;td&gt;мс&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Interval (ms)&lt;/td&gt;&lt;td&gt;the time between steps while running (the timer&apos;s interval)&lt;/td&gt;&lt;td&gt;ms&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Число точек за период 2 Пи&lt;/td&gt;&lt;td&gt;на сколько частей делится оборот кривошипа&lt;/td&gt;&lt;td&gt;шт.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Points per period 2 Pi&lt;/td&gt;&lt;td&gt;how many parts a turn of the crank is divided into&lt;/td&gt;&lt;td&gt;count&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Количество периодов в полоске&lt;/td&gt;&lt;td&gt;сколько оборотов кривошипа умещает полоска прокрутки&lt;/td&gt;&lt;td&gt;шт.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Periods in the strip&lt;/td&gt;&lt;td&gt;how many turns of the crank the strip holds&lt;/td&gt;&lt;td&gt;count&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Скорость(точек за шаг)&lt;/td&gt;&lt;td&gt;на сколько точек продвигается кривошип за шаг: фаза растёт на Скорость / Число точек радиан за шаг&lt;/td&gt;&lt;td&gt;шт.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Speed (points a step)&lt;/td&gt;&lt;td&gt;how many points the crank advances a step: the phase grows by Speed / Points radians a step&lt;/td&gt;&lt;td&gt;count&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Масштаб&lt;/td&gt;&lt;td&gt;сколько пикселей картинки в единице длины&lt;/td&gt;&lt;td&gt;пикс./ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Scale&lt;/td&gt;&lt;td&gt;how many pixels of the picture a length unit takes&lt;/td&gt;&lt;td&gt;px/unit&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;a&lt;/td&gt;&lt;td&gt;опора кулисы A по оси x от центра кривошипа O&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;a&lt;/td&gt;&lt;td&gt;the lever pivot A along the x axis from the crank centre O&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;b&lt;/td&gt;&lt;td&gt;опора кулисы A по оси y от центра кривошипа O&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;b&lt;/td&gt;&lt;td&gt;the lever pivot A along the y axis from the crank centre O&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;d&lt;/td&gt;&lt;td&gt;где направляющая ползуна пересекает ось y&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;d&lt;/td&gt;&lt;td&gt;where the slider&apos;s guide crosses the y axis&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Lambda град&lt;/td&gt;&lt;td&gt;наклон направляющей к оси x (λ)&lt;/td&gt;&lt;td&gt;град.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Lambda deg&lt;/td&gt;&lt;td&gt;the guide&apos;s inclination to the x axis (λ)&lt;/td&gt;&lt;td&gt;deg&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Fi 0 град&lt;/td&gt;&lt;td&gt;начальный угол кривошипа (φ0)&lt;/td&gt;&lt;td&gt;град.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Fi 0 deg&lt;/td&gt;&lt;td&gt;the initial crank angle (φ0)&lt;/td&gt;&lt;td&gt;deg&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L1&lt;/td&gt;&lt;td&gt;длина кривошипа OP&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;L1&lt;/td&gt;&lt;td&gt;the length of the crank OP&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L2&lt;/td&gt;&lt;td&gt;длина кулисы от опоры A до шарнира шатуна B&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;L2&lt;/td&gt;&lt;td&gt;the length of the lever from the pivot A to the rod&apos;s joint B&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;L3&lt;/td&gt;&lt;td&gt;длина шатуна BC&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;L3&lt;/td&gt;&lt;td&gt;the length of the connecting rod BC&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Длина палки L2&lt;/td&gt;&lt;td&gt;(L22) длина, которой кулиса рисуется, от A до S&lt;/td&gt;&lt;td&gt;ед.&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Lever length L2&lt;/td&gt;&lt;td&gt;(L22) the length the lever is drawn with, from A to S&lt;/td&gt;&lt;td&gt;units&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;CB1&lt;/td&gt;&lt;td&gt;отмечен — каждый шаг рисуется на чистой картинке; не отмечен — прежние положения остаются (след)&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;CB1&lt;/td&gt;&lt;td&gt;checked: every step is drawn on a clean picture; unchecked: the earlier positions stay (a trace)&lt;/td&gt;&lt;td&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Строка состояния&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fi=&lt;/b&gt; угол кривошипа нарисованного положения в радианах, вместе с начальным углом Fi 0: фаза после шага плюс Fi 0 (после первого шага 1,447 = 0,4 + 60° в радианах).&lt;/li&gt;&lt;li&gt;&lt;b&gt;psi0=&lt;/b&gt; опорный угол кулисы в радианах; запоминается на первом шаге и дальше не меняется, даже если размеры изменить.&lt;/li&gt;&lt;li&gt;&lt;b&gt;eps&lt;/b&gt; (без знака равенства) угол шатуна в радианах, &lt;i&gt;делённый на Масштаб&lt;/i&gt;. Это не сам угол: чтобы получить угол, умножьте число на Масштаб. Когда шатун не достаёт до направляющей, здесь NAN.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bx=&lt;/b&gt;, &lt;b&gt;By=&lt;/b&gt; координаты шарнира B в единицах модели.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The status line&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Fi=&lt;/b&gt; the crank angle of the position drawn, in radians, with the initial angle Fi 0 included: the phase after the step plus Fi 0 (after the first step 1.447 = 0.4 + 60° in radians).&lt;/li&gt;&lt;li&gt;&lt;b&gt;psi0=&lt;/b&gt; the lever&apos;s reference angle in radians; it is latched at the first step and does not change afterwards, even when the dimensions change.&lt;/li&gt;&lt;li&gt;&lt;b&gt;eps&lt;/b&gt; (no equals sign) the rod angle in radians &lt;i&gt;divided by Scale&lt;/i&gt;. It is not the angle itself: to get the angle, multiply the number by Scale. When the rod cannot reach the guide, it shows NAN.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bx=&lt;/b&gt;, &lt;b&gt;By=&lt;/b&gt; the coordinates of the joint B in model units.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Управление&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;По шагам&lt;/b&gt; делает один шаг: читает поля, продвигает фазу, решает механизм, пишет строку состояния, двигает полоску и рисует.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Запустить&lt;/b&gt; повторяет шаги с промежутком из поля «Частота( в миллисекундах)»; &lt;b&gt;Остановить&lt;/b&gt; прекращает.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Полоска&lt;/b&gt; под картинкой охватывает «Количество периодов в полоске» оборотов; перетаскивая её, ставите кривошип в любую фазу этих оборотов, и сразу делается шаг.&lt;/li&gt;&lt;li&gt;Если поле нельзя прочесть как число, шаг сообщает об ошибке и ничего не рисует.&lt;/li&gt;&lt;li&gt;При снятом CB1 картинка не стирается, и положения механизма накладываются друг на друга — так виден след движения.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Controls&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Step&lt;/b&gt; makes one step: it reads the fields, advances the phase, solves the linkage, writes the status line, moves the strip and draws.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Run&lt;/b&gt; repeats steps at the interval of the field “Interval (ms)”; &lt;b&gt;Stop&lt;/b&gt; stops them.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;strip&lt;/b&gt; below the picture spans “Periods in the strip” turns; dragging it puts the crank at any phase of those turns, and a step is made at once.&lt;/li&gt;&lt;li&gt;When a field does not read as a number, the step reports the error and draws nothing.&lt;/li&gt;&lt;li&gt;With CB1 unchecked the picture is not cleared, and the positions of the linkage are drawn over each other: the trace of the motion shows.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Схема механизма</source>
        <translation>Linkage scheme</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Строение механизма&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Structure of the mechanism&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&apos;1&apos; cellspacing=&apos;0&apos; cellpadding=&apos;3&apos;&gt;&lt;tr&gt;&lt;th&gt;Пара&lt;/th&gt;&lt;th&gt;Звенья&lt;/th&gt;&lt;th&gt;Вид&lt;/th&gt;&lt;th&gt;Класс&lt;/th&gt;&lt;/tr&gt;</source>
        <translation>&lt;table border=&apos;1&apos; cellspacing=&apos;0&apos; cellpadding=&apos;3&apos;&gt;&lt;tr&gt;&lt;th&gt;Pair&lt;/th&gt;&lt;th&gt;Links&lt;/th&gt;&lt;th&gt;Kind&lt;/th&gt;&lt;th&gt;Class&lt;/th&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Руководства для преподавателя и студента (guide.ru.md — по-русски, guide.en.md — по-английски) рядом с программой не найдены.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The guides for teachers and students (guide.ru.md in Russian, guide.en.md in English) were not found beside the program.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Руководства для преподавателя и студента (guide.ru.md — по-русски, guide.en.md — по-английски) лежат в папке %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The guides for teachers and students (guide.ru.md in Russian, guide.en.md in English) are in the folder %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Учебная программа по теории механизмов: кривошип, качающаяся кулиса, шатун и ползун на наклонной направляющей — шаг за шагом, в движении, с графиками, характеристиками и планом положений.&lt;/p&gt;&lt;p&gt;Версия %1.&lt;/p&gt;&lt;p&gt;Лицензия MIT.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A teaching program for the theory of machines and mechanisms: a crank, a swinging slotted lever, a connecting rod and a slider on an inclined guide, step by step, in motion, with plots, figures and a position diagram.&lt;/p&gt;&lt;p&gt;Version %1.&lt;/p&gt;&lt;p&gt;MIT licence.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>TMotionFiguresWindow</name>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Механизм не собирается ни при каком угле поворота кривошипа.</source>
        <translation>The linkage cannot be assembled at any crank angle.</translation>
    </message>
    <message>
        <source>Ползун неподвижен: s = %1 м при любом угле поворота кривошипа (длина кривошипа или кулисы равна нулю).</source>
        <translation>The slider stands still: s = %1 m at every crank angle (the crank or the lever has zero length).</translation>
    </message>
    <message>
        <source>Ход, углы хода и коэффициент K не определены: ползун не движется.</source>
        <translation>The stroke, the stroke angles and the ratio K are undefined: the slider does not move.</translation>
    </message>
    <message>
        <source>Угол размаха кулисы = %1</source>
        <translation>Lever swing = %1</translation>
    </message>
    <message>
        <source>Угол давления = %1</source>
        <translation>Pressure angle = %1</translation>
    </message>
    <message>
        <source>Крайние положения ползуна:</source>
        <translation>Extreme positions of the slider:</translation>
    </message>
    <message>
        <source>  %1 = %2 м при φ = %3 (достигается %4 раза за оборот)</source>
        <translation>  %1 = %2 m at φ = %3 (reached %4 times a turn)</translation>
    </message>
    <message>
        <source>  %1 = %2 м при φ = %3</source>
        <translation>  %1 = %2 m at φ = %3</translation>
    </message>
    <message>
        <source>Ход ползуна H = %1 м</source>
        <translation>Slider stroke H = %1 m</translation>
    </message>
    <message>
        <source>Ползун меняет направление движения %1 раз за оборот, а не дважды; его местные крайние положения:</source>
        <translation>The slider reverses %1 times a turn, not twice; its local extreme positions:</translation>
    </message>
    <message>
        <source>  наибольшее s = %1 м при φ = %2</source>
        <translation>  largest s = %1 m at φ = %2</translation>
    </message>
    <message>
        <source>  наименьшее s = %1 м при φ = %2</source>
        <translation>  smallest s = %1 m at φ = %2</translation>
    </message>
    <message>
        <source>Коэффициент изменения средней скорости K = %1</source>
        <translation>Time ratio K = %1</translation>
    </message>
    <message>
        <source> (механизм разбирается на части оборота: целых ходов нет)</source>
        <translation> (the linkage comes apart over part of the turn: there are no whole strokes)</translation>
    </message>
    <message>
        <source> (ход совершается скачком, за нулевой угол поворота)</source>
        <translation> (a stroke is made in a jump, over a zero crank angle)</translation>
    </message>
    <message>
        <source>Палец кривошипа проходит через ось кулисы A: кулиса поворачивается на 180° скачком, и ползун перескакивает.</source>
        <translation>The crank pin passes through the lever pivot A: the lever turns through 180° in a jump, and the slider jumps.</translation>
    </message>
    <message>
        <source>Наибольший угол давления = %1 при φ = %2</source>
        <translation>Largest pressure angle = %1 at φ = %2</translation>
    </message>
    <message>
        <source>Наименьший угол передачи = %1</source>
        <translation>Smallest transmission angle = %1</translation>
    </message>
    <message>
        <source>Механизм собирается при всех углах поворота кривошипа.</source>
        <translation>The linkage can be assembled at every crank angle.</translation>
    </message>
    <message>
        <source>от %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>Механизм не собирается: %1.</source>
        <translation>The linkage cannot be assembled: %1.</translation>
    </message>
    <message>
        <source>Углы отсчитаны от оси x против часовой стрелки; кривошип вращается в сторону роста φ.</source>
        <translation>Angles are measured counterclockwise from the x axis; the crank turns toward growing φ.</translation>
    </message>
    <message>
        <source>Характеристики</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ход, на котором s убывает, — от последнего прихода в s max (φ = %1) до следующего прихода в s min (φ = %2); ход, на котором s растёт, — остальная часть оборота.</source>
        <translation>The stroke with s falling runs from the last arrival at s max (φ = %1) to the next arrival at s min (φ = %2); the stroke with s rising is the rest of the turn.</translation>
    </message>
    <message>
        <source>s растёт</source>
        <translation>s rising</translation>
    </message>
    <message>
        <source>s убывает</source>
        <translation>s falling</translation>
    </message>
    <message>
        <source>Угол рабочего хода (%1) = %2</source>
        <translation>Working stroke angle (%1) = %2</translation>
    </message>
    <message>
        <source>Угол холостого хода (%1) = %2</source>
        <translation>Idle stroke angle (%1) = %2</translation>
    </message>
</context>
<context>
    <name>TMotionPlansWindow</name>
    <message>
        <source>Планы скоростей и ускорений</source>
        <translation>Velocity and acceleration diagrams</translation>
    </message>
    <message>
        <source>Положение:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>как в окне</source>
        <translation>as in the window</translation>
    </message>
    <message>
        <source>угол кривошипа</source>
        <translation>crank angle</translation>
    </message>
    <message>
        <source>положение плана</source>
        <translation>position of the plan</translation>
    </message>
    <message>
        <source>из</source>
        <translation>of</translation>
    </message>
    <message>
        <source>n, об/мин:</source>
        <translation>n, rpm:</translation>
    </message>
    <message>
        <source>Напечатать лист планов с основной надписью (A3: масштабы верны)</source>
        <translation>Print the sheet of diagrams with the title block (A3: the scales hold)</translation>
    </message>
    <message>
        <source>Механизм в этом положении не собирается.</source>
        <translation>The linkage cannot be assembled in this position.</translation>
    </message>
    <message>
        <source>Планы не построены: исправьте размеры в окне</source>
        <translation>No diagrams: correct the dimensions in the window</translation>
    </message>
    <message>
        <source>Сохранить %1…</source>
        <translation>Save %1…</translation>
    </message>
    <message>
        <source>Сохранить лист планов %1</source>
        <translation>Save the sheet of diagrams %1</translation>
    </message>
    <message>
        <source>Неверное значение «k»: «%1» (нужно положение от 0 до %2)</source>
        <translation>Invalid value “k”: “%1” (needed: a position from 0 to %2)</translation>
    </message>
    <message>
        <source>Неверное значение «k»: «%1» (нужно положение от 0 до %2 или %3)</source>
        <translation>Invalid value “k”: “%1” (needed: a position from 0 to %2 or %3)</translation>
    </message>
</context>
<context>
    <name>TMotionPlotsWindow</name>
    <message>
        <source>Перемещение ползуна s, м</source>
        <translation>Slider displacement s, m</translation>
    </message>
    <message>
        <source>Скорость ползуна v, м/с</source>
        <translation>Slider velocity v, m/s</translation>
    </message>
    <message>
        <source>Ускорение ползуна a, м/с²</source>
        <translation>Slider acceleration a, m/s²</translation>
    </message>
    <message>
        <source>;   n = %1 об/мин</source>
        <translation>;   n = %1 rpm</translation>
    </message>
    <message>
        <source>Графики движения</source>
        <translation>Motion plots</translation>
    </message>
    <message>
        <source>Частота вращения кривошипа n, об/мин:</source>
        <translation>Crank speed n, rpm:</translation>
    </message>
    <message>
        <source>Напечатать три графика на листе с основной надписью</source>
        <translation>Print the three plots on a sheet with the title block</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Угол поворота кривошипа φ, °</source>
        <translation>Crank angle φ, °</translation>
    </message>
    <message>
        <source>Значения s, v и a под указателем — в строке под графиками</source>
        <translation>The values of s, v and a under the pointer are in the line below the plots</translation>
    </message>
    <message>
        <source>механизм не собирается</source>
        <translation>the linkage cannot be assembled</translation>
    </message>
    <message>
        <source>угол кривошипа последнего шага</source>
        <translation>crank angle of the last step</translation>
    </message>
    <message>
        <source>под указателем мыши</source>
        <translation>under the mouse pointer</translation>
    </message>
    <message>
        <source>крайние положения ползуна</source>
        <translation>extreme positions of the slider</translation>
    </message>
    <message>
        <source>: механизм не собирается</source>
        <translation>: the linkage cannot be assembled</translation>
    </message>
    <message>
        <source>   s = %1 м   v = %2 м/с   a = %3 м/с²</source>
        <translation>   s = %1 m   v = %2 m/s   a = %3 m/s²</translation>
    </message>
    <message>
        <source>Графиков нет: %1</source>
        <translation>No plots: %1</translation>
    </message>
    <message>
        <source>Таблицы нет: %1</source>
        <translation>No table: %1</translation>
    </message>
    <message>
        <source>Таблица CSV</source>
        <translation>CSV table</translation>
    </message>
    <message>
        <source>Сохранить %1…</source>
        <translation>Save %1…</translation>
    </message>
    <message>
        <source>Сохранить три графика %1</source>
        <translation>Save the three plots %1</translation>
    </message>
    <message>
        <source>Таблица, строка на каждый градус, в буфер обмена в формате CSV: значения в единицах графиков, десятичная точка, столбцы через запятую, в заголовке единицы и имена столбцов richag-table</source>
        <translation>The table, a row for every degree, to the clipboard as CSV: values in the plots&apos; units, decimal point, columns separated by commas, the header with the units and richag-table&apos;s column names</translation>
    </message>
    <message>
        <source>Таблица, строка на каждый градус, в файл CSV: значения в единицах графиков, десятичная точка, столбцы через запятую, в заголовке единицы и имена столбцов richag-table</source>
        <translation>The table, a row for every degree, to a CSV file: values in the plots&apos; units, decimal point, columns separated by commas, the header with the units and richag-table&apos;s column names</translation>
    </message>
</context>
<context>
    <name>TNoteWindow</name>
    <message>
        <source>Пояснительная записка</source>
        <translation>Explanatory note</translation>
    </message>
    <message>
        <source>Студент:</source>
        <translation>Student:</translation>
    </message>
    <message>
        <source>Группа:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Преподаватель:</source>
        <translation>Teacher:</translation>
    </message>
    <message>
        <source>Вариант:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>Сохранить ODT…</source>
        <translation>Save ODT…</translation>
    </message>
    <message>
        <source>Сохранить PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Записка не составлена: исправьте размеры в окне</source>
        <translation>No note: correct the dimensions in the window</translation>
    </message>
    <message>
        <source>Документ ODT</source>
        <translation>ODT document</translation>
    </message>
    <message>
        <source>Документ PDF</source>
        <translation>PDF document</translation>
    </message>
    <message>
        <source>Сохранить записку документом PDF на листах A4 с номерами страниц</source>
        <translation>Save the note as a PDF on numbered A4 pages</translation>
    </message>
    <message>
        <source>Сохранить записку документом ODT для текстовых редакторов</source>
        <translation>Save the note as an ODT document for word processors</translation>
    </message>
    <message>
        <source>Университет:</source>
        <translation>University:</translation>
    </message>
    <message>
        <source>Кафедра:</source>
        <translation>Department:</translation>
    </message>
    <message>
        <source>только выбранное положение</source>
        <translation>the chosen position only</translation>
    </message>
    <message>
        <source>все положения плана, N = %1</source>
        <translation>every position of the plan, N = %1</translation>
    </message>
    <message>
        <source>Кинематика в выбранном положении кривошипа или ещё и таблица по всем положениям плана</source>
        <translation>The kinematics at the chosen crank position, or a table of every position of the plan as well</translation>
    </message>
    <message>
        <source>Положения:</source>
        <translation>Positions:</translation>
    </message>
</context>
<context>
    <name>TPlanWindow</name>
    <message>
        <source>План положений</source>
        <translation>Position diagram</translation>
    </message>
    <message>
        <source>Число положений:</source>
        <translation>Positions:</translation>
    </message>
    <message>
        <source>Напечатать план на листе с основной надписью</source>
        <translation>Print the diagram on a sheet with the title block</translation>
    </message>
    <message>
        <source>План положений не построен: исправьте размеры в окне</source>
        <translation>No position diagram: correct the dimensions in the window</translation>
    </message>
    <message>
        <source>Сохранить %1…</source>
        <translation>Save %1…</translation>
    </message>
    <message>
        <source>Сохранить план %1</source>
        <translation>Save the diagram %1</translation>
    </message>
</context>
<context>
    <name>TSavePictureDialog</name>
    <message>
        <source>Рисунок BMP (*.bmp)</source>
        <translation>BMP picture (*.bmp)</translation>
    </message>
</context>
<context>
    <name>TScaleBox</name>
    <message>
        <source>Масштаб %1: «авто» — круглый из ряда 1, 2, 2.5, 4, 5, при котором чертёж помещается, или введите свой</source>
        <translation>Scale %1: “auto” is the round one of the series 1, 2, 2.5, 4, 5 at which the drawing fits, or type your own</translation>
    </message>
    <message>
        <source>авто</source>
        <translation>auto</translation>
    </message>
</context>
<context>
    <name>TSetCommands</name>
    <message>
        <source>Набор размеров (*.richag)</source>
        <translation>Dimension set (*.richag)</translation>
    </message>
    <message>
        <source>&amp;Открыть…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>Заполнить поля окна из файла набора размеров (.richag)</source>
        <translation>Fill the window&apos;s fields from a dimension set file (.richag)</translation>
    </message>
    <message>
        <source>&amp;Сохранить как…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>Сохранить поля окна в файл набора размеров (.richag)</source>
        <translation>Save the window&apos;s fields to a dimension set file (.richag)</translation>
    </message>
    <message>
        <source>&amp;Недавние наборы</source>
        <translation>&amp;Recent sets</translation>
    </message>
    <message>
        <source>&amp;Примеры</source>
        <translation>E&amp;xamples</translation>
    </message>
    <message>
        <source>Файла набора размеров %1 больше нет (он удалён или перенесён); он убран из списка недавних</source>
        <translation>The dimension set file %1 is no longer there (it was deleted or moved); it is taken off the recent list</translation>
    </message>
    <message>
        <source>Набор размеров</source>
        <translation>Dimension set</translation>
    </message>
    <message>
        <source>%1 — не набор размеров: %2; он убран из списка недавних</source>
        <translation>%1 is not a dimension set: %2; it was removed from the recent sets</translation>
    </message>
    <message>
        <source>устройство, канал или сокет</source>
        <translation>a device, a pipe or a socket</translation>
    </message>
</context>
<context>
    <name>TSynthesisDialog</name>
    <message>
        <source>Синтез по K и H</source>
        <translation>Synthesis from K and H</translation>
    </message>
    <message>
        <source>Коэффициент изменения скорости K:</source>
        <translation>Time ratio K:</translation>
    </message>
    <message>
        <source>Подбираемые размеры:</source>
        <translation>Dimensions to find:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ход ползуна H, %1:</source>
        <translation>Slider stroke H, %1:</translation>
    </message>
    <message>
        <source>Неверное значение %1: «%2»</source>
        <translation>Invalid value of %1: “%2”</translation>
    </message>
    <message>
        <source>
По анализу оборота: K = %1, H = %2 %7, s min = %3 %7, s max = %4 %7, размах кулисы %5°, наибольший угол давления %6°.</source>
        <translation>
By the analysis of the turn: K = %1, H = %2 %7, s min = %3 %7, s max = %4 %7, lever swing %5°, largest pressure angle %6°.</translation>
    </message>
    <message>
        <source>Внимание: кулиса при этом поворачивается на полный оборот (размах 360°) — это механизм с вращающейся кулисой. Для качающейся кулисы (размах %1° при этом K) выберите другую пару размеров или другие начальные размеры.</source>
        <translation>Note: the lever here turns fully round (swing 360°): this is a linkage with a rotating slotted lever. For a swinging lever (swing %1° at this K) choose another pair of dimensions or other starting dimensions.</translation>
    </message>
</context>
<context>
    <name>TVariantsDialog</name>
    <message>
        <source>Варианты для группы</source>
        <translation>Variants for a class</translation>
    </message>
    <message>
        <source>по умолчанию</source>
        <translation>defaults</translation>
    </message>
    <message>
        <source>Обзор…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Диапазоны (*.json)</source>
        <translation>Ranges (*.json)</translation>
    </message>
    <message>
        <source>Папка для вариантов</source>
        <translation>Folder for the variants</translation>
    </message>
    <message>
        <source>Число вариантов:</source>
        <translation>Number of variants:</translation>
    </message>
    <message>
        <source>Начальное число (seed):</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Файл диапазонов:</source>
        <translation>Ranges file:</translation>
    </message>
    <message>
        <source>Папка:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Начальное число должно быть целым неотрицательным: «%1»</source>
        <translation>The seed must be a whole number, not negative: “%1”</translation>
    </message>
    <message>
        <source>Выберите существующую папку для вариантов.</source>
        <translation>Choose an existing folder for the variants.</translation>
    </message>
    <message>
        <source>В папке уже есть варианты. Заменить их?</source>
        <translation>The folder already holds variants. Replace them?</translation>
    </message>
    <message>
        <source>Подбор вариантов…</source>
        <translation>Drawing the variants…</translation>
    </message>
    <message>
        <source>Запись вариантов…</source>
        <translation>Writing the variants…</translation>
    </message>
    <message>
        <source>Создание вариантов отменено; в папке ничего не записано.</source>
        <translation>Making the variants was cancelled; nothing was written to the folder.</translation>
    </message>
    <message>
        <source>Не удаётся создать файлы вариантов в папке %1: %2; варианты не сохранены.</source>
        <translation>Cannot create the variant files in the folder %1: %2; the variants are not saved.</translation>
    </message>
    <message>
        <source>Не удаётся записать варианты в папку %1: %2; варианты не сохранены.</source>
        <translation>Cannot write the variants to the folder %1: %2; the variants are not saved.</translation>
    </message>
    <message>
        <source>Готово: %1 вариантов, листы заданий и ответы в папке %2</source>
        <translation>Done: %1 variants, task sheets and answers in the folder %2</translation>
    </message>
    <message>
        <source>Число вариантов</source>
        <translation>Number of variants</translation>
    </message>
    <message>
        <source>Пояснительные записки вариантов в ключ ответов</source>
        <translation>The variants&apos; explanatory notes with the answer key</translation>
    </message>
    <message>
        <source>Записка каждого варианта (note-NN.pdf) рядом с ключом ответов; листы заданий студентов остаются без неё</source>
        <translation>Each variant&apos;s note (note-NN.pdf) beside the answer key; the students&apos; task sheets stay without it</translation>
    </message>
    <message>
        <source>Листы заданий и чертежами DXF</source>
        <translation>Task sheets also as DXF drawings</translation>
    </message>
    <message>
        <source>Лист задания каждого варианта ещё и в variant-NN.dxf, для доработки в программе черчения</source>
        <translation>Each variant&apos;s task sheet also in variant-NN.dxf, to finish in a CAD program</translation>
    </message>
</context>
<context>
    <name>TWindowExtras</name>
    <message>
        <source>Неверное значение в поле «Частота( в миллисекундах)»: «%1» — нужно число миллисекунд, например 300</source>
        <translation>Invalid value in the field “Interval (ms)”: “%1”; a number of milliseconds is needed, such as 300</translation>
    </message>
    <message>
        <source>&amp;Анализ</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Экспорт</source>
        <translation>&amp;Export</translation>
    </message>
    <message>
        <source>&amp;Размеры</source>
        <translation>&amp;Dimensions</translation>
    </message>
    <message>
        <source>С&amp;правка</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>WindowRegistry</name>
    <message>
        <source>&amp;Графики движения</source>
        <translation>&amp;Motion plots</translation>
    </message>
    <message>
        <source>s, v и a ползуна за оборот кривошипа</source>
        <translation>s, v and a of the slider over a turn of the crank</translation>
    </message>
    <message>
        <source>&amp;Характеристики</source>
        <translation>&amp;Figures</translation>
    </message>
    <message>
        <source>Ход ползуна, углы рабочего и холостого хода, углы давления</source>
        <translation>The slider stroke, the angles of the working and the idle stroke, the pressure angles</translation>
    </message>
    <message>
        <source>&amp;Планы скоростей и ускорений</source>
        <translation>&amp;Velocity and acceleration diagrams</translation>
    </message>
    <message>
        <source>Планы скоростей и ускорений в выбранном положении, с таблицей величин</source>
        <translation>Velocity and acceleration diagrams in the chosen position, with a table of the quantities</translation>
    </message>
    <message>
        <source>&amp;Силовой расчёт</source>
        <translation>F&amp;orce analysis</translation>
    </message>
    <message>
        <source>Реакции в парах и уравновешивающий момент</source>
        <translation>The reactions in the pairs and the balancing moment</translation>
    </message>
    <message>
        <source>&amp;Динамика и маховик</source>
        <translation>&amp;Dynamics and flywheel</translation>
    </message>
    <message>
        <source>Приведённые величины, энергия оборота и маховик</source>
        <translation>Reduced quantities, the energy of a turn and the flywheel</translation>
    </message>
    <message>
        <source>&amp;План положений…</source>
        <translation>&amp;Position diagram…</translation>
    </message>
    <message>
        <source>План положений механизма: PNG, SVG, PDF</source>
        <translation>The position diagram of the linkage: PNG, SVG, PDF</translation>
    </message>
    <message>
        <source>&amp;Схема механизма</source>
        <translation>Linkage &amp;scheme</translation>
    </message>
    <message>
        <source>Схема механизма с размерами и пояснения к полям окна</source>
        <translation>The linkage scheme with its dimensions, and what the window&apos;s fields mean</translation>
    </message>
    <message>
        <source>Пояснительная &amp;записка…</source>
        <translation>Explanatory no&amp;te…</translation>
    </message>
    <message>
        <source>Пояснительная записка курсового проекта: ODT, PDF</source>
        <translation>The course project&apos;s explanatory note: ODT, PDF</translation>
    </message>
    <message>
        <source>Про&amp;верка расчёта</source>
        <translation>Chec&amp;k of the calculation</translation>
    </message>
    <message>
        <source>Ваши значения в положении против значений программы: в пределах допустимой ошибки или нет</source>
        <translation>Your values at a position against the program’s: within the allowed error or not</translation>
    </message>
    <message>
        <source>&amp;Кинематические диаграммы</source>
        <translation>Kinematic d&amp;iagrams</translation>
    </message>
    <message>
        <source>s, v и a ползуна по методу хорд в положениях, сравнение с планами</source>
        <translation>The slider&apos;s s, v and a by the method of chords at the positions, compared with the plans</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Анимация и анализ кулисного механизма с ползуном.</source>
        <translation>Animation and analysis of a slotted-lever linkage with a slider.</translation>
    </message>
    <message>
        <source>Набор размеров (.richag), открываемый при запуске.</source>
        <translation>A dimension set (.richag) to open at start.</translation>
    </message>
    <message>
        <source>Язык программы: ru (русский) или en (английский). Без него — язык, выбранный в меню «Справка», иначе русский.</source>
        <translation>The program&apos;s language: ru (Russian) or en (English). Without it, the language chosen in the menu “Help”, else Russian.</translation>
    </message>
    <message>
        <source>--lang: «%1» — не язык программы (%2)</source>
        <translation>--lang: “%1” is not a language of the program (%2)</translation>
    </message>
</context>
</TS>
