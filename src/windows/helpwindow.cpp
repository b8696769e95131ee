/*
 * Explains the mechanism in a window, with two drawings on the left and a text on the right, and
 * also makes the program's About text. The list of pairs and links in the help and the drawing of
 * the groups come from the same structure table, so they agree. The canvases read the followed
 * dimensions when they paint and leave what they drew in the window's scheme_ and panels_. A
 * change of the entered texts renews the message and schedules both repaints.
 */
#include "windows/helpwindow.h"

#include "analysis/structure.h"
#include "picture/structurescheme.h"
#include "ui/dialogs.h"
#include "ui/resources.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef RICHAG_VERSION
// Used when the build does not define a version. It has to be a string literal, because
// AboutTextFor() joins it to the literals on either side of it.
#define RICHAG_VERSION "unknown"
#endif

// Builds the section on structure from the table itself, so that the pairs, the links and the
// conclusions follow any change to it. Names and lines of text are escaped before they go into the
// HTML.
QString StructureHelpHtml() {
    const TStructureTable& table = LinkageStructureTable();
    const TStructure structure = AnalyseStructure(table);
    QString html =
        THelpWindow::tr("<h3>Строение механизма</h3>") +
        THelpWindow::tr("<table border='1' cellspacing='0' cellpadding='3'>"
                        "<tr><th>Пара</th><th>Звенья</th><th>Вид</th><th>Класс</th></tr>");
    for (const TStructurePair& pair : table.Pairs)
        html += "<tr><td>" + QString::fromStdString(StructurePairName(pair)).toHtmlEscaped() +
                "</td><td>" + QString::number(pair.First) + "–" + QString::number(pair.Second) +
                "</td><td>" + QString::fromStdString(PairKindName(pair.Kind)) + "</td><td>" +
                QString::number(pair.Class) + "</td></tr>";
    html += "</table><p>";
    // The links are expected to be numbered from 0 in the order of the list. With six of them,
    // number 4 gives 5 < 6 and a semicolon, and number 5 gives 6 < 6, which is false, and the
    // closing full stop.
    for (const TStructureLink& link : table.Links)
        html += QString::number(link.Number) + " — " +
                QString::fromStdString(StructureLinkName(link)).toHtmlEscaped() +
                (link.Number + 1 < static_cast<int>(table.Links.size()) ? "; " : ".");
    html += "</p>";
    for (const std::string& line : StructureLines(table, structure))
        html += "<p>" + QString::fromStdString(line).toHtmlEscaped() + "</p>";
    return html;
}

QString MechanismHelpHtml() {
    // The page is one string joined from pieces that are translated separately. The table of
    // fields is opened at the end of one piece and closed by an untranslated one after the last
    // row, so a new row has to go between the two.
    return StructureHelpHtml() +
           THelpWindow::tr(
               "<h3>Механизм</h3><p>Кривошип OP длиной L1 вращается вокруг неподвижного центра O. "
               "Его палец P скользит в прорези кулисы, которая качается вокруг неподвижной опоры "
               "A. На кулисе на расстоянии L2 от A шарнир B шатуна; шатун BC длиной L3 двигает "
               "ползун C по прямой направляющей, наклонённой под углом λ к оси x и пересекающей "
               "ось y в точке (0, d). Кулиса рисуется длиной L22, до точки S. Все размеры в "
               "условных единицах модели; на картинке единица занимает «Масштаб» пикселей. Схема "
               "слева показывает механизм при угле кривошипа φ0.</p>") +
           THelpWindow::tr(
               "<h3>Скорости и ускорения</h3><p>Оси модели: y вверх, углы против часовой стрелки "
               "от оси x. Кривошип вращается в сторону роста φ с постоянной угловой скоростью ω1 = "
               "2πn/60 (n — об/мин). Звенья: 1 — кривошип OP, 2 — камень в точке P, скользящий в "
               "прорези кулисы, 3 — кулиса (опора A), 4 — шатун BC, 5 — ползун C. ω3 и ε3 — "
               "угловая скорость и ускорение кулисы, ω4 и ε4 — шатуна (против часовой стрелки "
               "положительно). v_rel — скорость скольжения камня вдоль прорези (положительна, "
               "когда P удаляется от A), a_rel — её ускорение, a_cor = 2·ω3·v_rel — ускорение "
               "Кориолиса: вектор v_rel, повёрнутый на 90° в сторону вращения кулисы. Центры масс: "
               "S1 — середина OP, S3 — середина AS, S4 — середина BC. Одна единица длины модели — "
               "1 м, 1 дм, 1 см или 1 мм (выбирается в окнах анализа); все результаты в СИ. На "
               "схеме ω1, ω3, v_rel и a_cor показаны при угле φ0.</p>") +
           THelpWindow::tr("<h3>Поля окна</h3>"
                           "<table border='1' cellspacing='0' cellpadding='3'>") +
           THelpWindow::tr("<tr><th>Поле</th><th>Что задаёт</th><th>Единица</th></tr>") +
           THelpWindow::tr(
               "<tr><td>Частота( в миллисекундах)</td><td>промежуток между шагами при запуске "
               "(интервал таймера)</td><td>мс</td></tr>") +
           THelpWindow::tr(
               "<tr><td>Число точек за период 2 Пи</td><td>на сколько частей делится оборот "
               "кривошипа</td><td>шт.</td></tr>") +
           THelpWindow::tr(
               "<tr><td>Количество периодов в полоске</td><td>сколько оборотов кривошипа умещает "
               "полоска прокрутки</td><td>шт.</td></tr>") +
           THelpWindow::tr(
               "<tr><td>Скорость(точек за шаг)</td><td>на сколько точек продвигается кривошип за "
               "шаг: фаза растёт на Скорость / Число точек радиан за шаг</td><td>шт.</td></tr>") +
           THelpWindow::tr("<tr><td>Масштаб</td><td>сколько пикселей картинки в единице длины</td>"
                           "<td>пикс./ед.</td></tr>") +
           THelpWindow::tr("<tr><td>a</td><td>опора кулисы A по оси x от центра кривошипа "
                           "O</td><td>ед.</td></tr>") +
           THelpWindow::tr("<tr><td>b</td><td>опора кулисы A по оси y от центра кривошипа "
                           "O</td><td>ед.</td></tr>") +
           THelpWindow::tr("<tr><td>d</td><td>где направляющая ползуна пересекает ось "
                           "y</td><td>ед.</td></tr>") +
           THelpWindow::tr("<tr><td>Lambda град</td><td>наклон направляющей к оси x "
                           "(λ)</td><td>град.</td></tr>") +
           THelpWindow::tr(
               "<tr><td>Fi 0 град</td><td>начальный угол кривошипа (φ0)</td><td>град.</td></tr>") +
           THelpWindow::tr("<tr><td>L1</td><td>длина кривошипа OP</td><td>ед.</td></tr>") +
           THelpWindow::tr("<tr><td>L2</td><td>длина кулисы от опоры A до шарнира шатуна "
                           "B</td><td>ед.</td></tr>") +
           THelpWindow::tr("<tr><td>L3</td><td>длина шатуна BC</td><td>ед.</td></tr>") +
           THelpWindow::tr(
               "<tr><td>Длина палки L2</td><td>(L22) длина, которой кулиса рисуется, от A до "
               "S</td><td>ед.</td></tr>") +
           THelpWindow::tr(
               "<tr><td>CB1</td><td>отмечен — каждый шаг рисуется на чистой картинке; не отмечен — "
               "прежние положения остаются (след)</td><td></td></tr>") +
           "</table>" +
           THelpWindow::tr(
               "<h3>Строка состояния</h3><ul><li><b>Fi=</b> угол кривошипа нарисованного положения "
               "в радианах, вместе с начальным углом Fi 0: фаза после шага плюс Fi 0 (после "
               "первого шага 1,447 = 0,4 + 60° в радианах).</li><li><b>psi0=</b> опорный угол "
               "кулисы в радианах; запоминается на первом шаге и дальше не меняется, даже если "
               "размеры изменить.</li><li><b>eps</b> (без знака равенства) угол шатуна в радианах, "
               "<i>делённый на Масштаб</i>. Это не сам угол: чтобы получить угол, умножьте число "
               "на Масштаб. Когда шатун не достаёт до направляющей, здесь NAN.</li><li><b>Bx=</b>, "
               "<b>By=</b> координаты шарнира B в единицах модели.</li></ul>") +
           THelpWindow::tr(
               "<h3>Управление</h3><ul><li><b>По шагам</b> делает один шаг: читает поля, "
               "продвигает фазу, решает механизм, пишет строку состояния, двигает полоску и "
               "рисует.</li><li><b>Запустить</b> повторяет шаги с промежутком из поля «Частота( в "
               "миллисекундах)»; <b>Остановить</b> прекращает.</li><li><b>Полоска</b> под "
               "картинкой охватывает «Количество периодов в полоске» оборотов; перетаскивая её, "
               "ставите кривошип в любую фазу этих оборотов, и сразу делается шаг.</li><li>Если "
               "поле нельзя прочесть как число, шаг сообщает об ошибке и ничего не "
               "рисует.</li><li>При снятом CB1 картинка не стирается, и положения механизма "
               "накладываются друг на друга — так виден след движения.</li></ul>");
}

// The folder is a parameter, so either wording can be had whatever is installed. An empty one
// means that the guides were not found; otherwise the path is written with the platform's
// separators and escaped, since a folder's name may hold characters that HTML reads as its own.
std::string AboutTextFor(const QString& guidesFolder) {
    const QString guides =
        guidesFolder.isEmpty()
            ? THelpWindow::tr("<p>Руководства для преподавателя и студента (guide.ru.md — "
                              "по-русски, guide.en.md — по-английски) рядом с программой не "
                              "найдены.</p>")
            : THelpWindow::tr("<p>Руководства для преподавателя и студента (guide.ru.md — "
                              "по-русски, guide.en.md — по-английски) лежат в папке %1.</p>")
                  .arg(QDir::toNativeSeparators(guidesFolder).toHtmlEscaped());
    // The version is filled into its own paragraph only, because arg() applies to that translated
    // string and not to the whole sum. A percent sign with a digit in the folder's path is
    // therefore not taken for a place to fill.
    return ("<h3>richag " RICHAG_VERSION "</h3>" +
            THelpWindow::tr(
                "<p>Учебная программа по теории механизмов: кривошип, качающаяся кулиса, шатун и "
                "ползун на наклонной направляющей — шаг за шагом, в движении, с графиками, "
                "характеристиками и планом положений.</p><p>Версия %1.</p><p>Лицензия "
                "MIT.</p>")
                .arg(RICHAG_VERSION) +
            guides)
        .toStdString();
}

std::string AboutText() {
    return AboutTextFor(GuidesDirectory());
}

void ShowAbout() {
    Dialogs().ShowAbout(THelpWindow::tr("О программе").toStdString(), AboutText());
}

// The scheme over the whole widget, or nothing but white when a field is bad.
class TSchemeCanvas : public QWidget {
public:
    explicit TSchemeCanvas(THelpWindow& window) : window_(window) { setMinimumSize(320, 280); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // Emptied before the check, so that with a bad field the window does not keep the scheme
        // of the dimensions before it.
        window_.scheme_ = {};
        if (window_.Dims())
            window_.scheme_ = DrawMechanismScheme(painter, QRectF(rect()), *window_.Dims());
    }

private:
    // Not const, because painting stores its result in the window.
    THelpWindow& window_;
};

// The driving link and the Assur groups drawn apart, below the scheme.
class TGroupsCanvas : public QWidget {
public:
    explicit TGroupsCanvas(THelpWindow& window) : window_(window) { setMinimumSize(320, 160); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // As with the scheme, the old panels go first, and without dimensions the list stays empty
        // under a white canvas.
        window_.panels_.clear();
        if (!window_.Dims())
            return;
        // The structure is worked out anew at each paint. It comes from the table alone; the
        // dimensions decide only how the groups are drawn.
        const TStructureTable& table = LinkageStructureTable();
        window_.panels_ = DrawStructureGroups(painter, QRectF(rect()), *window_.Dims(), table,
                                              AnalyseStructure(table));
    }

private:
    THelpWindow& window_;
};

THelpWindow::THelpWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Схема механизма"));
    auto* layout = new QVBoxLayout(this);
    auto* splitter = new QSplitter(Qt::Horizontal);
    // The widgets are made without a parent and get one when they are added to a layout or the
    // splitter, which then sees to their deletion.
    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    message_ = new QLabel;
    message_->setWordWrap(true);
    leftLayout->addWidget(message_);
    drawing_ = new TSchemeCanvas(*this);
    // The scheme and the groups share the height three to one: of 640 pixels about 480 go to the
    // scheme and 160 to the groups. The message above them takes only what its text needs.
    leftLayout->addWidget(drawing_, 3);
    groups_ = new TGroupsCanvas(*this);
    leftLayout->addWidget(groups_, 1);
    splitter->addWidget(left);
    text_ = new QTextBrowser;
    // Set once, since the text does not depend on the entries; show below leaves it alone and the
    // reader's place in it is kept.
    text_->setHtml(MechanismHelpHtml());
    splitter->addWidget(text_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    layout->addWidget(splitter);
    resize(1100, 680);
    // Refreshes all that depends on the entries. The two update() calls only schedule painting, so
    // scheme_ and panels_ still describe the old drawing until the canvases have painted.
    const auto show = [this] {
        message_->setText(QString::fromStdString(Followed().Message()));
        drawing_->update();
        groups_->update();
    };
    // Fills the window for the entries as they stand; the observer below is there for later
    // changes.
    show();
    // The lambda is captured by value because the observer outlives this constructor, where show
    // is a local variable. All it holds is the pointer to the window.
    ObserveInput([show](unsigned changes) {
        // The drawings are made from the dimensions and not from the moving crank angle, so the
        // steps of an animation do not repaint them.
        if (changes & TextsChanged)
            show();
    });
}

THelpWindow::~THelpWindow() {
    Unplug(*this);
}

QString THelpWindow::Message() const {
    return message_->text();
}
