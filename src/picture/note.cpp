// The note is written into a QTextDocument with a cursor, section by section; every number on
// its way to text passes NoteNumber, so the note shows one sign and one rule of digits.
#include "picture/note.h"

#include "analysis/dynamics.h"
#include "analysis/flywheeldisc.h"
#include "analysis/givenvalues.h"
#include "analysis/motionplans.h"
#include "analysis/positions.h"
#include "analysis/resistancediagram.h"
#include "analysis/structure.h"
#include "analysis/userinput.h"
#include "core/language.h"
#include "core/present.h"
#include "core/translate.h"
#include "files/odtpages.h"
#include "picture/energymass.h"
#include "picture/forcesheet.h"
#include "picture/motionplansdrawing.h"
#include "picture/scheme.h"
#include "picture/structurescheme.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Has no members of its own. It lends the free functions and both classes below a tr() whose
// translation context is "TNote", the same context that Unit() names as a string.
class TNote {
    Q_DECLARE_TR_FUNCTIONS(TNote)
};

// Every number of the note is a figure of a sheet, written as the sheets write it; what lies
// below a billionth is the analyses' rounding and is written 0.
QString NoteNumber(double value) {
    // The test on the absolute value also turns -0.0 and tiny negatives such as -3e-12 into a
    // plain 0, so no stray minus reaches Put. A NaN fails the comparison and goes on to
    // PresentNumber as it is.
    return QString::fromStdString(
        PresentNumber(std::abs(value) < 1e-9 ? 0.0 : value, TUse::Sheet, RunDecimalSeparator()));
}

// A count or a number of a link, whole.
QString Count(int value) {
    return QString::fromStdString(PresentNumber(value, TUse::Sheet));
}

// An angle in degrees, to a hundredth.
QString AngleNumber(double degrees) {
    // Angles keep two decimals whatever their size and do not go through the cut-off of
    // NoteNumber.
    return QString::fromStdString(PresentFixed(degrees, 2, RunDecimalSeparator()));
}

// The unit of a quantity in SI (lengths in metres), in the run's language.
QString QU(TQuantity quantity) {
    return QString::fromStdString(QuantityUnit(quantity));
}

// A number put into a formula: a negative one in brackets.
QString Put(double value) {
    // The sign is read from the finished text and not from the value, so -1e-12, already written
    // as 0, gets no brackets, while -2.5 becomes (-2.5). The test expects the ASCII hyphen as the
    // minus sign.
    const QString text = NoteNumber(value);
    return text.startsWith('-') ? "(" + text + ")" : text;
}

// The symbols of the inertia forces and moments and of the balancing moment, as the run's
// language writes them.
QString Fi() {
    // Looked up at each call rather than kept in a namespace constant, which would be initialised
    // before a translator could be installed.
    return TNote::tr("Φи");
}
QString Mi() {
    return TNote::tr("Mи");
}
QString Mb() {
    return TNote::tr("Мур");
}
// The balancing moment as Zhukovsky's lever gives it, with a symbol of its own so that the formula
// for Δ can set it against Mb.
QString MbZ() {
    return TNote::tr("Мур.Ж");
}
// The symbol of the flywheel's moment of inertia, used in the formulas of the steel disc.
QString Jf() {
    return TNote::tr("Jм");
}

// Translates a literal that the caller has marked with QT_TRANSLATE_NOOP. The mark is needed
// because the extraction tool cannot see a text passed in through a variable, and its context must
// be "TNote", or the lookup finds nothing and returns the source text.
QString Unit(const char* text) {
    return QCoreApplication::translate("TNote", text);
}

// Appends paragraphs, tables and figures at a cursor that each call leaves at the end of the
// document, and keeps the running numbers of the note. Paragraphs with text go through Block,
// which knows whether an empty block is already waiting. The document is only referred to, so it
// must outlive the writer.
class TNoteWriter {
public:
    // Expects an empty document: first_ starts true, so the first paragraph takes over the block
    // every new QTextDocument already has. The default font serves the texts whose character
    // format sets no size or weight.
    explicit TNoteWriter(QTextDocument& document) : document_(document), cursor_(&document) {
        QFont font("DejaVu Serif");
        font.setPointSizeF(11);
        document_.setDefaultFont(font);
    }

    // The one number sets both the font size and the space above, so a title of 22 points also
    // stands 22 units below the line before it.
    void Title(const QString& text, double points, bool bold = true) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignCenter);
        block.setTopMargin(points);
        QTextCharFormat chars;
        chars.setFontPointSize(points);
        chars.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        Block(block, chars, text);
    }

    // Opens an empty block that starts a new page and sets first_, so that the next paragraph
    // fills this block. Without the flag the page would begin with an empty line.
    void PageBreak() {
        QTextBlockFormat block;
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.insertBlock(block, QTextCharFormat());
        first_ = true;
    }

    // Starts the subsections again from 1. The formula, table and figure counters are left alone,
    // so their numbers run on through the whole note.
    void Heading(const QString& text) {
        ++section_;
        subsection_ = 0;
        QTextBlockFormat block;
        block.setTopMargin(14);
        block.setBottomMargin(6);
        block.setHeadingLevel(1);
        QTextCharFormat chars;
        chars.setFontPointSize(14);
        chars.setFontWeight(QFont::Bold);
        Block(block, chars, QString::number(section_) + ". " + text);
    }

    // Needs a Heading before it for the first number. In the third section the second call writes
    // "3.2. " before its text.
    void Subheading(const QString& text) {
        ++subsection_;
        QTextBlockFormat block;
        block.setTopMargin(8);
        block.setHeadingLevel(2);
        QTextCharFormat chars;
        chars.setFontPointSize(12);
        chars.setFontWeight(QFont::Bold);
        Block(block, chars,
              QString::number(section_) + "." + QString::number(subsection_) + ". " + text);
    }

    void Text(const QString& text) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignJustify);
        block.setBottomMargin(3);
        Block(block, QTextCharFormat(), text);
    }

    // "lhs = symbols = numbers = result unit (k)"; without numbers, "lhs = symbols (k)".
    void Formula(const QString& lhs, const QString& symbols, const QString& numbers, double result,
                 const QString& unit) {
        // The result is the caller's value at full precision, not a product of the rounded numbers
        // shown, so a reader multiplying the printed figures may differ in the last digit.
        Formula(lhs, symbols, numbers, NoteNumber(result), unit);
    }
    // The same with a result that is a count, written whole.
    void Formula(const QString& lhs, const QString& symbols, const QString& numbers,
                 const QString& result, const QString& unit) {
        // An empty unit also drops the space before it, as for W, K and δ.
        Numbered(lhs + " = " + symbols + " = " + numbers + " = " + result +
                 (unit.isEmpty() ? "" : " " + unit));
    }

    // An angle in degrees: "lhs = value°".
    void Angle(const QString& lhs, double degrees) {
        // Goes through Text and so takes no formula number; the same holds for Value. Only Formula
        // and Equation advance the count.
        Text(lhs + " = " + AngleNumber(degrees) + "°");
    }

    // A vector equation or a relation with no number of its own.
    void Equation(const QString& text) { Numbered(text); }

    // A result with its unit: "lhs = value unit".
    void Value(const QString& lhs, double value, const QString& unit) {
        Text(lhs + " = " + NoteNumber(value) + (unit.isEmpty() ? "" : " " + unit));
    }

    // Writes the numbered caption as a paragraph and then a table with the headers in row 0, so
    // that data row r lands in table row r + 1. The header row is declared as such, which makes it
    // repeat where the table runs over a page.
    void Table(const QString& caption, const QStringList& headers,
               const std::vector<QStringList>& rows) {
        ++table_;
        // The caption goes in with the last arg, so a percent sign followed by a digit inside it
        // is not taken for a place marker.
        Text(TNote::tr("Таблица %1 — %2").arg(table_).arg(caption));
        QTextTableFormat format;
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        QTextTable* table = cursor_.insertTable(static_cast<int>(rows.size()) + 1,
                                                static_cast<int>(headers.size()), format);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (int c = 0; c < headers.size(); ++c)
            table->cellAt(0, c).firstCursorPosition().insertText(headers[c], bold);
        // The double bound lets a row differ in length from the headers: missing cells stay blank
        // and surplus ones are dropped, where cellAt would otherwise be asked for a column that
        // does not exist.
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int c = 0; c < rows[r].size() && c < headers.size(); ++c)
                table->cellAt(r + 1, c).firstCursorPosition().insertText(rows[r][c]);
        // insertTable leaves the cursor in the first cell. Without this move the next paragraph
        // would be written inside the table.
        cursor_.movePosition(QTextCursor::End);
    }

    // Stores the picture in the document as a resource and places it by name, with a numbered
    // caption under it. It must not be the first thing on a page: it opens its block without
    // Block, so first_ would still be set and the caption would be written into the picture's own
    // block.
    void Figure(const QImage& image, const QString& caption) {
        ++figure_;
        const QString name = "figure" + QString::number(figure_) + ".png";
        // The resource URL and the name given to the image format below must be the same text,
        // since the name is how the document finds the picture. The figure number in it keeps the
        // names distinct.
        document_.addResource(QTextDocument::ImageResource, QUrl(name), image);
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignCenter);
        block.setTopMargin(6);
        cursor_.insertBlock(block, QTextCharFormat());
        QTextImageFormat format;
        format.setName(name);
        format.setWidth(FigureWidth);
        // Keeps the proportions of the picture: 1754 by 1240 pixels is shown 520 wide and 520 ·
        // 1240 / 1754 ≈ 367.6 high. The max avoids a division by zero for an empty image.
        format.setHeight(FigureWidth * image.height() / std::max(1, image.width()));
        cursor_.insertImage(format);
        QTextBlockFormat captionBlock;
        captionBlock.setAlignment(Qt::AlignCenter);
        captionBlock.setBottomMargin(8);
        Block(captionBlock, QTextCharFormat(),
              TNote::tr("Рисунок %1 — %2").arg(figure_).arg(caption));
    }

    // These give the number the next figure, formula or table will get, for a text that refers
    // ahead to it. The reference is right only if nothing of the same kind is written in between.
    int NextFigure() const { return figure_ + 1; }
    int NextFormula() const { return formula_ + 1; }
    int NextTable() const { return table_ + 1; }

    // The width at which figures stand in the text, in the document's units. The pictures are
    // drawn 1400 to 1754 pixels wide and scaled down to it, which keeps their lines fine in print.
    static constexpr double FigureWidth = 520;

private:
    // Formulas and equations share one counter. It is raised before use, so the first of them ends
    // in (1).
    void Numbered(const QString& text) {
        ++formula_;
        QTextBlockFormat block;
        block.setLeftMargin(24);
        block.setBottomMargin(3);
        Block(block, QTextCharFormat(), text + "    (" + QString::number(formula_) + ")");
    }

    // Writes one paragraph. Normally it opens a new block, but while first_ is set it reuses the
    // empty block at the cursor, so neither the note nor a new page starts with a blank line.
    void Block(const QTextBlockFormat& block, const QTextCharFormat& chars, const QString& text) {
        if (first_) {
            // The document's first block, or the one a page break began: take its formats.
            QTextBlockFormat merged = cursor_.blockFormat();
            // Merged over the formats the block already has instead of replacing them: after
            // PageBreak the block carries the page-break policy, and setting the new format
            // outright would lose the break.
            merged.merge(block);
            cursor_.setBlockFormat(merged);
            cursor_.setBlockCharFormat(chars);
            first_ = false;
        } else {
            cursor_.insertBlock(block, chars);
        }
        cursor_.insertText(text, chars);
    }

    QTextDocument& document_;
    QTextCursor cursor_;
    // True while the cursor stands in an empty block that is still waiting for its text; cleared
    // by Block and set again by PageBreak.
    bool first_ = true;
    // Each holds the last number given out, 0 before the first, and is raised just before it is
    // written.
    int section_ = 0, subsection_ = 0, formula_ = 0, table_ = 0, figure_ = 0;
};

// A drawing on a white picture of the given pixels.
template <class TDraw> QImage Drawn(int width, int height, TDraw draw) {
    // The fill below is needed because a new QImage has uninitialised pixels. The callback runs
    // before Drawn returns, so callers may capture locals by reference and, as Kinematics does
    // with its sheet, bring results back through them.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    draw(painter, QRectF(0, 0, width, height));
    return image;
}

// Composes the note from one request: each section method does its analysis, then writes text,
// formulas, tables and figures through w_. The sections hand no results to each other; they share
// the request, the force analysis and the crank speed. A section that cannot be computed writes
// the reason and returns, and the note goes on with the next.
class TNoteMaker {
public:
    // Keeps a reference to the request and writes straight into the document, so both must live
    // until Make has finished. The force analysis is set up here, but whether it refuses the data
    // is asked only in Forces.
    TNoteMaker(const TNoteRequest& request, QTextDocument& document)
        : r_(request), w_(document), metres_(MetresPerUnit(request.Unit)),
          forces_(request.Dims, request.Given, request.Rpm, request.Unit),
          omega1_(CrankOmega(request.Rpm)) {}

    // The order fixes the numbers of sections, formulas, tables and figures. The title page comes
    // first because it ends with the page break that the heading of Task fills. Synthesis may
    // write nothing at all, and being last it then shifts no other section's number.
    void Make() {
        TitlePage();
        Task();
        Structure();
        Kinematics();
        Forces();
        Dynamics();
        Synthesis();
    }

private:
    // The unit the dimensions were given in. QU in contrast names SI units, so a length shown with
    // QU must first be multiplied by metres_.
    QString Len() const { return QString::fromStdString(LengthUnitName(r_.Unit)); }

    // Falls back to 12 steps when the request sets no number, because the table in Dynamics is
    // always written, while the table of speeds appears only for a number that was set.
    std::vector<TCoursePosition> Positions() const {
        return CoursePositions(r_.Dims, r_.Given.Working, r_.Positions.value_or(12));
    }

    // Every position's figures, as the table tool's kinematics rows at the positions give them.
    void PositionsTable() {
        // Reads r_.Positions without a check, so the caller must first make sure it is set, as
        // Kinematics does.
        w_.Subheading(TNote::tr("Скорости и ускорения в положениях механизма"));
        w_.Text(TNote::tr("Положение 0 — начало рабочего хода; оборот кривошипа делим в "
                          "направлении вращения на равные шаги, их число N = %1; второе крайнее "
                          "положение — со штрихом.")
                    .arg(Count(*r_.Positions)));
        std::vector<QStringList> rows;
        for (const TCoursePosition& position : Positions()) {
            const TLinkKinematics k =
                LinkKinematicsAt(r_.Dims, Radians(position.PhiDeg), r_.Rpm, r_.Unit);
            QStringList row = {QString::fromStdString(position.Name()),
                               AngleNumber(position.PhiDeg)};
            // A position where the linkage does not assemble gets six dashes, one for each figure,
            // so the row still fills all eight columns. The assembled values keep their signs
            // here, unlike the magnitudes in the worked formulas.
            if (k.Assembled)
                for (const double value :
                     {k.VC, k.AC, k.Lever.Omega, k.Lever.Eps, k.Rod.Omega, k.Rod.Eps})
                    row << NoteNumber(value);
            else
                for (int i = 0; i < 6; ++i)
                    row << "—";
            rows.push_back(row);
        }
        w_.Table(TNote::tr("скорость и ускорение ползуна, угловые скорости и ускорения кулисы и "
                           "шатуна"),
                 {TNote::tr("Положение"), "φ, °", TNote::tr("v_C, м/с"), TNote::tr("a_C, м/с²"),
                  TNote::tr("ω3, рад/с"), TNote::tr("ε3, рад/с²"), TNote::tr("ω4, рад/с"),
                  TNote::tr("ε4, рад/с²")},
                 rows);
    }

    // The university and the department are left out when empty, while an empty field below keeps
    // its line.
    void TitlePage() {
        // The university and the department head the page where they are given.
        for (const std::string* place : {&r_.Title.University, &r_.Title.Department})
            if (!place->empty())
                w_.Title(QString::fromStdString(*place), 13, false);
        w_.Title(TNote::tr("Пояснительная записка"), 22);
        w_.Title(TNote::tr("к курсовому проекту по теории механизмов и машин"), 14, false);
        w_.Title(TNote::tr("Кулисный механизм с качающейся кулисой, шатуном и ползуном"), 14,
                 false);
        // An empty field becomes a rule of underscores to be filled in by hand on the printed
        // page.
        const auto field = [](const std::string& value) {
            return value.empty() ? QString("________________") : QString::fromStdString(value);
        };
        w_.Title(TNote::tr("Вариант: %1").arg(field(r_.Title.Variant)), 13, false);
        w_.Title(TNote::tr("Студент: %1").arg(field(r_.Title.Student)), 13, false);
        w_.Title(TNote::tr("Группа: %1").arg(field(r_.Title.Group)), 13, false);
        w_.Title(TNote::tr("Преподаватель: %1").arg(field(r_.Title.Teacher)), 13, false);
        // Only the year is shown. An invalid date still writes an empty line, so the layout of the
        // page does not change.
        w_.Title(r_.Date.isValid() ? QString::number(r_.Date.year()) : QString(), 13, false);
        w_.PageBreak();
    }

    void Task() {
        w_.Heading(TNote::tr("Задание"));
        w_.Text(TNote::tr("Дан кулисный механизм: кривошип 1 вращается вокруг центра O и "
                          "пальцем P двигает камень 2 в прорези кулисы 3, качающейся вокруг "
                          "опоры A; шатун 4, шарнирно связанный с кулисой в точке B, двигает "
                          "ползун 5 по направляющей. Размеры даны в %1, углы в градусах.")
                    .arg(Len()));
        const TLinkageDims& d = r_.Dims;
        // Lambda and Fi0 are held in radians and turned into degrees for the table: π/6 is shown
        // as 30 with two decimals. The other dimensions are written in the unit of the input
        // without conversion.
        const std::vector<QStringList> rows = {
            {"a", NoteNumber(d.a), Len()},
            {"b", NoteNumber(d.b), Len()},
            {"d", NoteNumber(d.d), Len()},
            {"λ", AngleNumber(Degrees(d.Lambda)), "°"},
            {"φ0", AngleNumber(Degrees(d.Fi0)), "°"},
            {"L1 = OP", NoteNumber(d.L1), Len()},
            {"L2 = AB", NoteNumber(d.L2), Len()},
            {"L3 = BC", NoteNumber(d.L3), Len()},
            {"L22 = AS", NoteNumber(d.L22), Len()},
        };
        w_.Table(TNote::tr("размеры механизма"),
                 {TNote::tr("Размер"), TNote::tr("Значение"), TNote::tr("Единица")}, rows);
        std::vector<QStringList> given;
        // The index i picks both the description and the value, so GivenValues and GivenValue must
        // keep the same order. The name is passed with its length, and the unit copied into a
        // std::string, because a view need not end in a null character.
        for (int i = 0; i < GivenValueCount; ++i)
            given.push_back({QString::fromUtf8(GivenValues[i].Name.data(),
                                               static_cast<int>(GivenValues[i].Name.size())),
                             NoteNumber(GivenValue(r_.Given, i)),
                             QString::fromStdString(Translate(
                                 "GivenValues", std::string(GivenValues[i].Unit).c_str()))});
        w_.Table(TNote::tr("массы, моменты инерции и сила полезного сопротивления"),
                 {TNote::tr("Величина"), TNote::tr("Значение"), TNote::tr("Единица")}, given);
        w_.Value(TNote::tr("Частота вращения кривошипа n"), r_.Rpm,
                 Unit(QT_TRANSLATE_NOOP("TNote", "об/мин")));
        w_.Value(TNote::tr("Коэффициент неравномерности δ"), r_.Delta, "");
        w_.Text(TNote::tr("%1. Сила тяжести %2.")
                    .arg(QString::fromStdString(Translate(
                        "GivenValues",
                        std::string(WorkingStrokeInfo(r_.Given.Working).Caption).c_str())))
                    .arg(r_.Given.Gravity ? TNote::tr("учитывается (g = %1 м/с²)")
                                                .arg(NoteNumber(GravityAcceleration))
                                          : TNote::tr("не учитывается")));
        ResistanceDiagram();
        w_.Figure(Drawn(1400, 1000,
                        [&](QPainter& p, const QRectF& area) {
                            DrawMechanismScheme(p, area, r_.Dims, {22, true});
                        }),
                  TNote::tr("Схема механизма при φ = φ0"));
    }

    // The diagram of useful resistance, where it is not the whole working stroke at full F.
    void ResistanceDiagram() {
        // There are three cases: an empty diagram writes nothing, one with unloaded ends is put
        // into a sentence, and any other is listed point by point in a table.
        const TResistanceDiagram& diagram = r_.Given.Diagram;
        if (diagram.empty())
            return;
        // The overrun form is recognised by rebuilding it: the stroke of the second point is taken
        // as the unloaded share, and the diagram made from that share must equal the given one.
        // With 0.05 there, the text speaks of the first and last 5 %. The size is tested first
        // because the second point may not exist.
        if (diagram.size() > 1 && OverrunDiagram(diagram[1].Stroke) == diagram) {
            w_.Text(TNote::tr("Диаграмма полезного сопротивления: на первых и последних %1 % "
                              "рабочего хода ползун идёт без нагрузки (перебег), между ними "
                              "сопротивление равно полной силе F.")
                        .arg(NoteNumber(diagram[1].Stroke * 100)));
            return;
        }
        w_.Text(TNote::tr("Диаграмма полезного сопротивления задана точками (таблица %1): доля "
                          "рабочего хода s/H от его начала и доля силы F, между точками — по "
                          "прямой; две точки при одной доле хода — скачок.")
                    .arg(w_.NextTable()));
        std::vector<QStringList> rows;
        // Load is a share of the full force: 0.5 with a resistance of 2000 N gives 1000 N in the
        // last column.
        for (const TResistancePoint& p : diagram)
            rows.push_back({NoteNumber(p.Stroke), NoteNumber(p.Load),
                            NoteNumber(p.Load * r_.Given.Resistance)});
        w_.Table(TNote::tr("диаграмма полезного сопротивления"),
                 {"s/H", TNote::tr("F/Fmax"), TNote::tr("F, Н")}, rows);
    }

    void Structure() {
        w_.Heading(TNote::tr("Структурный анализ"));
        w_.Text(TNote::tr("Метод: число степеней свободы находим по формуле Чебышева, затем "
                          "отделяем от механизма группы Ассура, начиная с самой удалённой от "
                          "ведущего звена, пока не останется ведущее звено со стойкой."));
        // The tables, the formula, the lines of text and the figure below all use this one table
        // and its analysis, so they agree in numbers and names.
        const TStructureTable& table = LinkageStructureTable();
        const TStructure s = AnalyseStructure(table);
        std::vector<QStringList> links;
        for (const TStructureLink& link : table.Links)
            links.push_back({Count(link.Number), QString::fromStdString(StructureLinkName(link))});
        w_.Table(TNote::tr("звенья механизма"), {TNote::tr("Номер"), TNote::tr("Звено")}, links);
        std::vector<QStringList> pairs;
        for (const TStructurePair& pair : table.Pairs)
            pairs.push_back({QString::fromStdString(StructurePairName(pair)),
                             Count(pair.First) + "–" + Count(pair.Second),
                             QString::fromStdString(PairKindName(pair.Kind)), Count(pair.Class)});
        w_.Table(TNote::tr("кинематические пары"),
                 {TNote::tr("Пара"), TNote::tr("Звенья"), TNote::tr("Вид"), TNote::tr("Класс")},
                 pairs);
        // The counts are whole and go through the overload that takes the result as text. With n =
        // 5, p5 = 7 and p4 = 0, for example, it reads 3·5 − 2·7 − 0 = 1, one degree of freedom.
        w_.Formula("W", "3n − 2p5 − p4",
                   "3·" + Count(s.N) + " − 2·" + Count(s.P5) + " − " + Count(s.P4), Count(s.W), "");
        for (const std::string& line : StructureLines(table, s))
            w_.Text(QString::fromStdString(line));
        w_.Figure(Drawn(1500, 560,
                        [&](QPainter& p, const QRectF& area) {
                            DrawStructureGroups(p, area, r_.Dims, table, s, 24);
                        }),
                  TNote::tr("Ведущее звено и группы Ассура"));
    }

    // Writes the figures of the whole turn first, then the plans at the one crank angle of the
    // request. Each half needs its own check: a mechanism may move and yet not assemble at the
    // chosen angle.
    void Kinematics() {
        w_.Heading(TNote::tr("Кинематический анализ"));
        const TTurnFigures f = TurnFigures(r_.Dims);
        w_.Subheading(TNote::tr("Крайние положения, ход и коэффициент хода"));
        w_.Text(TNote::tr("Метод: крайние положения ползуна находим там, где шатун ложится на "
                          "одну прямую с кулисой; ход — разность крайних положений, "
                          "коэффициент изменения средней скорости — отношение углов поворота "
                          "кривошипа за рабочий и холостой ходы."));
        if (!f.HasMotion) {
            w_.Text(TNote::tr("Механизм не собирается ни в одном положении."));
            return;
        }
        w_.Angle(TNote::tr("Крайнее положение s_min при φ"), f.PhiSMin);
        w_.Angle(TNote::tr("Крайнее положение s_max при φ"), f.PhiSMax);
        // The extremes are in the input unit and metres_ turns them into metres: 320 and 120 mm
        // give 0.32 − 0.12 = 0.2 m. Put matters here because an extreme can be negative, and its
        // minus would otherwise follow the minus of the formula.
        w_.Formula("H", "(s_max − s_min)·μ", Put(f.SMax * metres_) + " − " + Put(f.SMin * metres_),
                   f.Stroke * metres_, QU(TQuantity::Length));
        // The larger angle is taken as the working one whichever way the slider moves over it, so
        // the written ratio is not below 1: angles of 150° and 210° give 210/150 = 1.4.
        const double slow = std::max(f.ForwardAngle, f.ReturnAngle);
        const double fast = std::min(f.ForwardAngle, f.ReturnAngle);
        // Leaves the formula out when the ratio is infinite or NaN, as with a division by a zero
        // angle.
        if (std::isfinite(f.TimeRatio))
            w_.Formula("K", TNote::tr("φ_р.х / φ_х.х"), Put(slow) + "/" + Put(fast), f.TimeRatio,
                       "");
        w_.Angle(TNote::tr("Угол качания кулисы ψ"), f.LeverSwing);
        if (r_.Positions)
            PositionsTable();

        const double phi = r_.Phi;
        w_.Subheading(TNote::tr("Скорости и ускорения при φ = %1°").arg(AngleNumber(Degrees(phi))));
        const TMotionPlans plans = BuildMotionPlans(r_.Dims, phi, r_.Rpm, r_.Unit);
        if (!plans.Assembled) {
            w_.Text(TNote::tr("В этом положении механизм не собирается."));
            return;
        }
        // Drawn long before the figure is placed at the end of the section, because drawing is
        // what chooses the scales that the text needs. The lambda hands the sheet out through this
        // variable. No figure number is taken until w_.Figure is called. The pixel size is an A4
        // page on its side at 150 dots an inch.
        TPlansSheet sheet;
        const QImage plansImage = Drawn(1754, 1240, [&](QPainter& p, const QRectF& area) {
            sheet = DrawMotionPlans(p, area, r_.Dims, phi, r_.Rpm, r_.Unit);
        });
        w_.Text(TNote::tr("Метод: планы скоростей и ускорений строим по векторным уравнениям "
                          "от кривошипа к ползуну; скорость и ускорение точки кулисы под пальцем "
                          "находим через относительное движение камня вдоль прорези и ускорение "
                          "Кориолиса, точки B — по подобию, ползуна — по уравнению шатуна."));
        // The lengths are measured between the points of the plan. For l_AP this is necessary: the
        // pin slides along the slot, so the distance changes with the crank angle and is not among
        // the dimensions.
        const double lOP = Length(plans.P - plans.O);
        const double lAP = Length(plans.P - plans.A);
        const double lAB = Length(plans.B - plans.A);
        const double lBC = Length(plans.C - plans.B);
        w_.Formula("ω1", "2π·n/60", "2·π·" + Put(r_.Rpm) + "/60", omega1_,
                   QU(TQuantity::AngularVelocity));
        // Here and below the results come from the plans already solved. The formula text beside
        // them shows the relation they satisfy and is not itself evaluated.
        const double vP1 = Length(plans.V.P1);
        w_.Formula("v_P1", "ω1·l_OP", Put(omega1_) + "·" + Put(lOP), vP1, QU(TQuantity::Velocity));
        w_.Equation(TNote::tr("v̄_P3 = v̄_P1 + v̄_P3P1;  v̄_P3 ⊥ AP,  v̄_P3P1 ∥ AP"));
        const double vP3 = Length(plans.V.P3);
        // The relative speed is a signed number along the slot. The worked formulas deal in
        // magnitudes, so its sign is dropped here, as it is for ω3, ω4 and the Coriolis part; the
        // table of links further down shows the signed angular values.
        const double vRel = std::abs(plans.V.VRel);
        w_.Value("v_P3", vP3, QU(TQuantity::Velocity));
        w_.Value("v_P3P1 = v_rel", vRel, QU(TQuantity::Velocity));
        const double omega3 = std::abs(plans.V.Omega3);
        w_.Formula("ω3", "v_P3/l_AP", Put(vP3) + "/" + Put(lAP), omega3,
                   QU(TQuantity::AngularVelocity));
        const double vB = Length(plans.V.B);
        w_.Formula("v_B", "ω3·l_AB", Put(omega3) + "·" + Put(lAB), vB, QU(TQuantity::Velocity));
        w_.Equation(TNote::tr("v̄_C = v̄_B + v̄_CB;  v̄_C ∥ направляющей,  v̄_CB ⊥ BC"));
        const double vC = std::abs(plans.V.VC);
        const double vCB = plans.V.VCB;
        w_.Value("v_C", vC, QU(TQuantity::Velocity));
        w_.Value("v_CB", vCB, QU(TQuantity::Velocity));
        const double omega4 = std::abs(plans.V.Omega4);
        w_.Formula("ω4", "v_CB/l_BC", Put(vCB) + "/" + Put(lBC), omega4,
                   QU(TQuantity::AngularVelocity));

        const double aP1 = Length(plans.Acc.P1);
        w_.Formula("a_P1", "ω1²·l_OP", Put(omega1_) + "²·" + Put(lOP), aP1,
                   QU(TQuantity::Acceleration));
        w_.Equation(TNote::tr("ā_P3 = ā_P1 + ā_кор + ā_отн = ā_n3 + ā_τ3;  ā_отн ∥ AP,  "
                              "ā_τ3 ⊥ AP"));
        // N3 is the end of the normal part drawn from the pole, so its length is that part
        // directly: point A is fixed and adds no acceleration of its own.
        const double aN3 = Length(plans.Acc.N3);
        w_.Formula("a_n3", "ω3²·l_AP", Put(omega3) + "²·" + Put(lAP), aN3,
                   QU(TQuantity::Acceleration));
        const double aCor = std::abs(plans.Acc.ACor);
        w_.Formula(TNote::tr("a_кор"), "2·ω3·v_rel", "2·" + Put(omega3) + "·" + Put(vRel), aCor,
                   QU(TQuantity::Acceleration));
        w_.Value(TNote::tr("a_отн"), std::abs(plans.Acc.ARel), QU(TQuantity::Acceleration));
        // The tangential part runs from the end of the normal part to P3. The two are
        // perpendicular, so a normal part of 3 and a total of 5 leave 4.
        const double aT3 = Length(plans.Acc.P3 - plans.Acc.N3);
        w_.Value("a_τ3", aT3, QU(TQuantity::Acceleration));
        const double eps3 = std::abs(plans.Acc.Eps3);
        w_.Formula("ε3", "a_τ3/l_AP", Put(aT3) + "/" + Put(lAP), eps3,
                   QU(TQuantity::AngularAcceleration));
        const double aP3 = Length(plans.Acc.P3);
        const double aB = Length(plans.Acc.B);
        // P3 and B turn with the lever about the fixed point A, so their accelerations are in the
        // ratio of their distances from it: 5 m/s² at 0.2 m gives 15 m/s² at 0.6 m.
        w_.Formula("a_B", "a_P3·l_AB/l_AP", Put(aP3) + "·" + Put(lAB) + "/" + Put(lAP), aB,
                   QU(TQuantity::Acceleration));
        w_.Equation(TNote::tr("ā_C = ā_B + ā_n4 + ā_τ4;  ā_C ∥ направляющей,  ā_τ4 ⊥ BC"));
        // Unlike N3, the normal part of the rod is laid off from the end of B's acceleration,
        // since B itself moves. B must therefore be subtracted; the tangential part is then the
        // rest of the way from N4 to C.
        const double aN4 = Length(plans.Acc.N4 - plans.Acc.B);
        w_.Formula("a_n4", "ω4²·l_BC", Put(omega4) + "²·" + Put(lBC), aN4,
                   QU(TQuantity::Acceleration));
        const double aT4 = Length(plans.Acc.C - plans.Acc.N4);
        w_.Value("a_τ4", aT4, QU(TQuantity::Acceleration));
        const double eps4 = std::abs(plans.Acc.Eps4);
        w_.Formula("ε4", "a_τ4/l_BC", Put(aT4) + "/" + Put(lBC), eps4,
                   QU(TQuantity::AngularAcceleration));
        w_.Value("a_C", std::abs(plans.Acc.AC), QU(TQuantity::Acceleration));

        w_.Text(TNote::tr("Масштабы планов и длины векторов на них:"));
        // The scales hold for the sheet at its full A4 size, and so do the lengths computed from
        // them: 1.2 m/s at 0.02 (m/s)/mm is a vector of 60 mm. The figure in the note is shrunk to
        // FigureWidth, so measuring it there gives other lengths.
        const double muV = sheet.VelocityScale;
        const double muA = sheet.AccelerationScale;
        w_.Value("μv", muV, Unit(QT_TRANSLATE_NOOP("TNote", "(м/с)/мм")));
        w_.Formula("pp1", "v_P1/μv", Put(vP1) + "/" + Put(muV), vP1 / muV,
                   Unit(QT_TRANSLATE_NOOP("TNote", "мм")));
        w_.Formula("pb", "v_B/μv", Put(vB) + "/" + Put(muV), vB / muV,
                   Unit(QT_TRANSLATE_NOOP("TNote", "мм")));
        w_.Formula("pc", "v_C/μv", Put(vC) + "/" + Put(muV), vC / muV,
                   Unit(QT_TRANSLATE_NOOP("TNote", "мм")));
        w_.Value("μa", muA, Unit(QT_TRANSLATE_NOOP("TNote", "(м/с²)/мм")));
        w_.Formula("πp1", "a_P1/μa", Put(aP1) + "/" + Put(muA), aP1 / muA,
                   Unit(QT_TRANSLATE_NOOP("TNote", "мм")));
        w_.Formula("πb", "a_B/μa", Put(aB) + "/" + Put(muA), aB / muA,
                   Unit(QT_TRANSLATE_NOOP("TNote", "мм")));

        // The table takes signed values from the force analysis, where the formulas above used
        // magnitudes from the plans. Link 2 has no row because it slides in the slot and turns
        // with link 3, and link 5 only slides.
        const TLinkKinematics& k = forces_.Kinematics(phi);
        std::vector<QStringList> links = {
            {"1", NoteNumber(k.Crank.Omega), NoteNumber(k.Crank.Eps)},
            {"3", NoteNumber(k.Lever.Omega), NoteNumber(k.Lever.Eps)},
            {"4", NoteNumber(k.Rod.Omega), NoteNumber(k.Rod.Eps)},
        };
        w_.Table(TNote::tr("угловые скорости и ускорения звеньев (против часовой стрелки "
                           "положительны)"),
                 {TNote::tr("Звено"), TNote::tr("ω, рад/с"), TNote::tr("ε, рад/с²")}, links);
        std::vector<QStringList> points;
        const auto point = [&](const char* name, const TPointMotion& m) {
            points.push_back({name, NoteNumber(Length(m.Vel)), NoteNumber(Length(m.Acc))});
        };
        point("P", k.P);
        point("B", k.B);
        point("C", k.C);
        point("S1", k.S1);
        point("S3", k.S3);
        point("S4", k.S4);
        w_.Table(TNote::tr("скорости и ускорения точек"),
                 {TNote::tr("Точка"), TNote::tr("v, м/с"), TNote::tr("a, м/с²")}, points);
        w_.Figure(
            plansImage,
            TNote::tr("Планы скоростей и ускорений при φ = %1°").arg(AngleNumber(Degrees(phi))));
    }

    // Follows the order of the solution: loads on each link, then group 4–5, group 2–3 and the
    // crank, each group using the reaction found in the one before. All numbers come from one
    // solved detail, and the moment equations are written out from its vectors.
    void Forces() {
        w_.Heading(TNote::tr("Силовой анализ"));
        const double phi = r_.Phi;
        w_.Text(TNote::tr("Метод: кинетостатика. К каждому звену прикладываем силы тяжести, "
                          "силы и моменты сил инерции; группы Ассура рассчитываем от ползуна к "
                          "кривошипу: касательные реакции — из уравнений моментов, остальные — "
                          "из планов сил; уравновешивающий момент проверяем рычагом Жуковского."));
        // The refusal is the analysis's own text and stands in place of the calculation, under the
        // heading and the method already written. It is asked before Detail.
        if (!forces_.Refusal().empty()) {
            w_.Text(QString::fromStdString(forces_.Refusal()));
            return;
        }
        const TForceDetail f = forces_.Detail(phi);
        if (!f.Kin.Assembled) {
            w_.Text(TNote::tr("В этом положении механизм не собирается."));
            return;
        }
        const TLinkKinematics& k = f.Kin;
        // The three arrays run in parallel, with index i for link i + 1. The centre of the stone
        // is taken at the pin P and that of the slider at C.
        const std::array<const TPointMotion*, 5> centres = {&k.S1, &k.P, &k.S3, &k.S4, &k.C};
        const std::array<double, 5> eps = {k.Crank.Eps, 0, k.Lever.Eps, k.Rod.Eps, 0};
        // A zero means that no inertia moment is written for the link. Links 2 and 5 have it
        // fixed, so the zeros in eps for them never reach a formula.
        const std::array<double, 5> inertias = {r_.Given.J1, 0, r_.Given.J3, r_.Given.J4, 0};
        w_.Subheading(TNote::tr("Силы тяжести и силы инерции"));
        for (int i = 0; i < 5; ++i) {
            const QString n = Count(i + 1);
            const double m = r_.Given.Mass[i];
            if (r_.Given.Gravity)
                w_.Formula("G" + n, "m" + n + "·g", Put(m) + "·" + Put(GravityAcceleration),
                           Length(f.Gravity[i]), QU(TQuantity::Force));
            const double a = Length(centres[i]->Acc);
            w_.Formula(Fi() + n, "m" + n + "·a_S" + n, Put(m) + "·" + Put(a), Length(f.Inertia[i]),
                       QU(TQuantity::Force));
            // Also skips a link whose given moment of inertia is zero. Only indices 0, 2 and 3 can
            // pass, which is why the last branch of the choice below may stand for link 4 alone.
            // Magnitudes are shown here; the signed moments enter the sums of the groups.
            if (inertias[i] != 0)
                w_.Formula("|" + Mi() + n + "|", "J" + n + "·|ε" + n + "|",
                           Put(inertias[i]) + "·" + Put(std::abs(eps[i])),
                           std::abs(i == 0 ? f.InertiaMoment1
                                           : (i == 2 ? f.InertiaMoment3 : f.InertiaMoment4)),
                           QU(TQuantity::Moment));
        }
        w_.Value(TNote::tr("Сила полезного сопротивления F"), Length(f.Resistance),
                 QU(TQuantity::Force));

        const QString nm = QU(TQuantity::Moment);
        const QString newton = QU(TQuantity::Force);
        w_.Subheading(TNote::tr("Группа 4–5 (шатун и ползун)"));
        const TVec2 B = k.B.Pos, C = k.C.Pos, A = k.A.Pos, P = k.P.Pos, O = k.O.Pos;
        const double lBC = Length(B - C);
        // Moments are taken about C because the reaction between the rod and the slider passes
        // through it and drops out, which leaves the tangential part of R34 as the only unknown.
        const double mG4 = Cross(k.S4.Pos - C, f.Gravity[3]);
        const double mF4 = Cross(k.S4.Pos - C, f.Inertia[3]);
        const double mI4 = f.InertiaMoment4;
        // The part of the solved R34 perpendicular to BC, with its sign. It satisfies the balance
        // r34t · l_BC + ΣM_C = 0: moments adding up to 6 N·m on a rod of 0.3 m give −20 N.
        const double r34t = Dot(f.R34, Turned(Direction(B - C)));
        w_.Text(TNote::tr("Моменты сил шатуна относительно C:"));
        w_.Value("M_C(G4)", mG4, nm);
        w_.Value("M_C(" + Fi() + "4)", mF4, nm);
        w_.Value(Mi() + "4", mI4, nm);
        w_.Formula("R34τ", QString("−(M_C(G4) + M_C(%1) + %2)/l_BC").arg(Fi() + "4", Mi() + "4"),
                   "−(" + Put(mG4) + " + " + Put(mF4) + " + " + Put(mI4) + ")/" + Put(lBC), r34t,
                   newton);
        w_.Equation(TNote::tr("R̄34τ + R̄34n + Ḡ4 + Φ̄и4 + Ḡ5 + Φ̄и5 + F̄ + R̄05 = 0"));
        w_.Value("R34", Length(f.R34), newton);
        w_.Value("R45", Length(f.R45), newton);
        w_.Value("R05", Length(f.R05), newton);

        w_.Subheading(TNote::tr("Группа 2–3 (камень и кулиса)"));
        const double lAP = Length(P - A);
        // R34 acts on the rod, so the lever receives the opposite force at B, hence the minus.
        // This is how group 4–5 loads group 2–3.
        const double mR43 = Cross(B - A, -f.R34);
        const double mG3 = Cross(k.S3.Pos - A, f.Gravity[2]);
        const double mF3 = Cross(k.S3.Pos - A, f.Inertia[2]);
        const double mI3 = f.InertiaMoment3;
        // The reaction of the slot is taken perpendicular to AP, so this projection is written as
        // R23 itself, with its sign, where R34 needed a separate tangential part. The table of
        // reactions gives the magnitude.
        const double r23 = Dot(f.R23, Turned(Direction(P - A)));
        w_.Text(TNote::tr("Моменты сил кулисы относительно A:"));
        w_.Value("M_A(R43)", mR43, nm);
        w_.Value("M_A(G3)", mG3, nm);
        w_.Value("M_A(" + Fi() + "3)", mF3, nm);
        w_.Value(Mi() + "3", mI3, nm);
        w_.Formula("R23",
                   QString("−(M_A(R43) + M_A(G3) + M_A(%1) + %2)/l_AP").arg(Fi() + "3", Mi() + "3"),
                   "−(" + Put(mR43) + " + " + Put(mG3) + " + " + Put(mF3) + " + " + Put(mI3) +
                       ")/" + Put(lAP),
                   r23, newton);
        w_.Equation(TNote::tr("R̄12 + Ḡ2 + Φ̄и2 + R̄32 = 0;  R̄23 + R̄43 + Ḡ3 + Φ̄и3 + R̄03 = 0"));
        w_.Value("R12", Length(f.R12), newton);
        w_.Value("R03", Length(f.R03), newton);

        w_.Subheading(TNote::tr("Кривошип и уравновешивающий момент"));
        // The crank receives the reverse of R12 at the pin P. Moments are taken about O, where the
        // reaction of the support has no arm.
        const double mR21 = Cross(P - O, -f.R12);
        const double mG1 = Cross(k.S1.Pos - O, f.Gravity[0]);
        const double mF1 = Cross(k.S1.Pos - O, f.Inertia[0]);
        const double mI1 = f.InertiaMoment1;
        w_.Value("M_O(R21)", mR21, nm);
        w_.Value("M_O(G1)", mG1, nm);
        w_.Value("M_O(" + Fi() + "1)", mF1, nm);
        w_.Value(Mi() + "1", mI1, nm);
        // The balancing moment closes the sum about O: moments of 5, −1, 0 and 0 N·m need −4 N·m.
        w_.Formula(Mb(),
                   QString("−(M_O(R21) + M_O(G1) + M_O(%1) + %2)").arg(Fi() + "1", Mi() + "1"),
                   "−(" + Put(mR21) + " + " + Put(mG1) + " + " + Put(mF1) + " + " + Put(mI1) + ")",
                   f.Mb, nm);
        w_.Value("R01", Length(f.R01), newton);
        w_.Text(TNote::tr("По рычагу Жуковского (сумма мощностей всех сил, делённая на ω1):"));
        w_.Equation(TNote::tr("Мур.Ж·ω1 = −Σ(F̄·v̄) − Σ(M·ω)"));
        // Found from the powers of the loads and not from the reactions, so it is an independent
        // check on the chain of groups above.
        w_.Value(MbZ(), f.MbZhukovsky, nm);
        // The difference as a percentage of the first value: 40 and 39.8 N·m give 0.5 %. Both
        // places marked %1 are filled by the one argument.
        w_.Formula("Δ", QString("(%1 − %2)/%1·100").arg(Mb(), MbZ()),
                   "(" + Put(f.Mb) + " − " + Put(f.MbZhukovsky) + ")/" + Put(f.Mb) + "·100",
                   (f.Mb - f.MbZhukovsky) / f.Mb * 100, "%");
        std::vector<QStringList> rows;
        const auto row = [&](const char* name, TVec2 v) {
            rows.push_back({name, NoteNumber(Length(v))});
        };
        row("R01", f.R01);
        row("R12", f.R12);
        row("R23", f.R23);
        row("R03", f.R03);
        row("R34", f.R34);
        row("R45", f.R45);
        row("R05", f.R05);
        w_.Table(TNote::tr("реакции в кинематических парах"),
                 {TNote::tr("Реакция"), TNote::tr("Модуль, Н")}, rows);
        // The sheet is drawn from the same detail as the text, so the picture and the formulas
        // belong to one solution.
        w_.Figure(
            Drawn(1754, 1240, [&](QPainter& p, const QRectF& area) { DrawForceSheet(p, area, f); }),
            TNote::tr("Силовой расчёт при φ = %1°").arg(AngleNumber(Degrees(phi))));
    }

    void Dynamics() {
        w_.Heading(TNote::tr("Динамический анализ и маховик"));
        w_.Text(TNote::tr("Метод: приводим массы и силы к кривошипу, интегрируем работу за "
                          "оборот при постоянном движущем моменте и подбираем момент инерции "
                          "маховика, при котором колебание скорости не превышает δ; для "
                          "сравнения — приближённо, по наибольшему размаху энергии "
                          "ΔT_I = ΔT − Jпр·ω1²/2."));
        // An optional, because the result must be built inside the try and still be alive after
        // it. When the analysis throws, its message takes the place of the rest of the section,
        // and the note is still completed.
        std::optional<TDynamics> dynamics;
        try {
            dynamics.emplace(LinkageDynamics(r_.Dims, r_.Given, r_.Rpm, r_.Unit, r_.Delta));
        } catch (const Exception& e) {
            w_.Text(QString::fromStdString(e.what()));
            return;
        }
        const TDynamicsSummary& s = dynamics->Summary();
        // The plan's positions: 0 where the working stroke begins, the steps of the crank, and
        // the other extreme as a position of its own.
        std::vector<QStringList> rows;
        for (const TCoursePosition& position : Positions()) {
            const TDynamicsRow row = dynamics->At(Radians(position.PhiDeg));
            rows.push_back({QString::fromStdString(position.Name()), AngleNumber(position.PhiDeg),
                            NoteNumber(row.Jr), NoteNumber(row.Mr), NoteNumber(row.DT),
                            NoteNumber(row.Omega)});
        }
        w_.Table(TNote::tr("приведённые величины в положениях механизма"),
                 {TNote::tr("Положение"), "φ, °", TNote::tr("Jпр, кг·м²"), TNote::tr("Mпр, Н·м"),
                  TNote::tr("ΔT, Дж"), TNote::tr("ω, рад/с")},
                 rows);
        w_.Value(TNote::tr("Движущий момент Mд"), s.Md, QU(TQuantity::Moment));
        // The driving moment is constant, so its work over a turn is simply the moment times 2π:
        // 10 N·m gives about 62.8 J.
        w_.Formula(TNote::tr("Aд"), TNote::tr("Mд·2π"), Put(s.Md) + "·2·π",
                   s.Md * 2 * std::numbers::pi, QU(TQuantity::Energy));
        w_.Value("ΔT_max", s.DTMax, QU(TQuantity::Energy));
        w_.Value("ΔT_min", s.DTMin, QU(TQuantity::Energy));
        w_.Value(TNote::tr("Jм (точно)"), s.Jfw, QU(TQuantity::MomentOfInertia));
        // Worked back from the approximate moment of inertia, so that the formula below has a
        // numerator that returns exactly that value: 2 kg·m² at ω1 = 10 rad/s and δ = 0.05 gives 2
        // · 100 · 0.05 = 10 J, and 10/(100 · 0.05) is 2 again.
        const double spread = s.JfwApprox * omega1_ * omega1_ * r_.Delta;
        w_.Value("ΔT_I,max − ΔT_I,min", spread, QU(TQuantity::Energy));
        w_.Formula(TNote::tr("Jм (приближённо)"), "(ΔT_I,max − ΔT_I,min)/(ω1²·δ)",
                   Put(spread) + "/(" + Put(omega1_) + "²·" + Put(r_.Delta) + ")", s.JfwApprox,
                   QU(TQuantity::MomentOfInertia));
        const TEnergyMassDiagram diagram = EnergyMassDiagram(*dynamics, 1);
        // The text refers ahead to the diagram by NextFigure, so the Figure call must stay the
        // next one after it.
        w_.Text(TNote::tr("На диаграмме энергия — масса (рисунок %1) касательные к кривой "
                          "ΔT(Jпр) при наибольшей и наименьшей скорости — прямые "
                          "T0 + ΔT = ω²·(Jм + Jпр)/2 при ω = ω_max и ω = ω_min.")
                    .arg(w_.NextFigure()));
        w_.Figure(Drawn(1600, 1100,
                        [&](QPainter& p, const QRectF& area) {
                            DrawEnergyMass(p, area.adjusted(20, 20, -20, -20), diagram);
                        }),
                  TNote::tr("Диаграмма энергия — масса: ΔT от Jпр"));
        w_.Value("ω_min", s.OmegaMin, QU(TQuantity::AngularVelocity));
        w_.Value("ω_max", s.OmegaMax, QU(TQuantity::AngularVelocity));
        // Computed from the speeds found, not copied from the request, so it can be compared with
        // the δ given in the task: 10.25 and 9.75 rad/s about a mean of 10 give 0.05.
        w_.Formula("δ", "(ω_max − ω_min)/ω1",
                   "(" + Put(s.OmegaMax) + " − " + Put(s.OmegaMin) + ")/" + Put(omega1_),
                   (s.OmegaMax - s.OmegaMin) / omega1_, "");

        w_.Subheading(TNote::tr("Маховик — стальной диск"));
        // The disc is sized for the exact moment of inertia; the approximate one is shown for
        // comparison only.
        const double j = s.Jfw;
        const double rho = SteelDensity;
        // A solid disc has J = π·ρ·b·D⁴/32. With the diameter given, this is solved for the width,
        // which falls steeply: twice the diameter needs a sixteenth of the width.
        if (r_.DiscDiameter) {
            const TDisc disc = SteelDisc(j, *r_.DiscDiameter);
            w_.Value("D", disc.Diameter, QU(TQuantity::Length));
            w_.Formula("b", "32·" + Jf() + "/(π·ρ·D^4)",
                       "32·" + Put(j) + "/(π·" + Put(rho) + "·" + Put(disc.Diameter) + "^4)",
                       disc.Width, QU(TQuantity::Length));
            Disc(disc, rho);
        } else {
            // With no diameter given, the width is tied to it as b = ψ·D, so J = π·ρ·ψ·D⁵/32 and
            // the diameter is a fifth root: a moment of inertia 32 times greater only doubles it.
            // The width has to be written second, as it follows from D.
            const double psi = r_.DiscWidthRatio;
            const TDisc disc = SteelDiscOfWidthRatio(j, psi);
            w_.Formula("D", "(32·" + Jf() + "/(π·ρ·ψ))^(1/5)",
                       "(32·" + Put(j) + "/(π·" + Put(rho) + "·" + Put(psi) + "))^(1/5)",
                       disc.Diameter, QU(TQuantity::Length));
            w_.Formula("b", "ψ·D", Put(psi) + "·" + Put(disc.Diameter), disc.Width,
                       QU(TQuantity::Length));
            Disc(disc, rho);
        }
    }

    // Writes nothing unless the request carries a design record and the present dimensions still
    // match it. A dimension changed after the design therefore makes the section disappear instead
    // of showing figures that no longer apply.
    void Synthesis() {
        if (!r_.Synthesis)
            return;
        const TSynthesisRecord& s = *r_.Synthesis;
        const TTurnFigures f = TurnFigures(r_.Dims);
        // Only dimensions that still give the design's K and H are said to come from it.
        const auto near = [](double value, double target) {
            // Relative deviation from the target, which must not be zero. The bound is a thousand
            // times the tolerance of the synthesis; a NaN compares false and counts as not near.
            return std::abs(value / target - 1) <= 1e3 * SynthesisTolerance;
        };
        if (!f.HasMotion || !std::isfinite(f.TimeRatio) || !near(f.TimeRatio, s.K) ||
            !near(f.Stroke, s.H))
            return;
        // Free holds the two dimensions the synthesis solved for; they are named here and their
        // values read from r_.Dims below.
        const QString first = QString::fromUtf8(DimensionInfo(s.Free[0]).Name.data(),
                                                int(DimensionInfo(s.Free[0]).Name.size()));
        const QString second = QString::fromUtf8(DimensionInfo(s.Free[1]).Name.data(),
                                                 int(DimensionInfo(s.Free[1]).Name.size()));
        w_.Heading(TNote::tr("Синтез механизма по K и H"));
        w_.Text(TNote::tr("Метод: по заданному коэффициенту изменения средней скорости K находим "
                          "угол перекрытия θ и углы поворота кривошипа за рабочий и холостой "
                          "ходы; размеры %1 и %2 (остальные заданы) находим численно из двух "
                          "уравнений: коэффициент K и ход H механизма, найденные по его крайним "
                          "положениям, равны заданным; из нескольких решений берём ближайшее к "
                          "начальным размерам.")
                    .arg(first, second));
        w_.Value(TNote::tr("Заданный коэффициент K"), s.K, "");
        w_.Value(TNote::tr("Заданный ход H"), s.H, Len());
        // Follows from K = (180 + θ)/(180 − θ). For K = 1.4 it is 180 · 0.4/2.4 = 30°, so the two
        // angles below are 210° and 150°, and their ratio is 1.4 again.
        const double theta = 180 * (s.K - 1) / (s.K + 1);
        w_.Formula("θ", "180°·(K − 1)/(K + 1)", "180·(" + Put(s.K) + " − 1)/(" + Put(s.K) + " + 1)",
                   theta, "°");
        w_.Formula(TNote::tr("φ_р.х"), "180° + θ", "180 + " + Put(theta), 180 + theta, "°");
        w_.Formula(TNote::tr("φ_х.х"), "180° − θ", "180 − " + Put(theta), 180 - theta, "°");
        // The overload of arg with two texts fills every %1 and %2 of the pattern in one pass.
        w_.Equation(TNote::tr("K(%1, %2) = φ_р.х(%1, %2)/φ_х.х(%1, %2) = K;  H(%1, %2) = "
                              "s_max(%1, %2) − s_min(%1, %2) = H")
                        .arg(first, second));
        w_.Text(TNote::tr("Найденные размеры:"));
        w_.Value(first, r_.Dims[s.Free[0]], Len());
        w_.Value(second, r_.Dims[s.Free[1]], Len());
        w_.Text(TNote::tr("Проверка по крайним положениям найденного механизма:"));
        // The check uses the figures measured on the present dimensions, not the targets of the
        // record, so small differences from K and H may show.
        const double slow = std::max(f.ForwardAngle, f.ReturnAngle);
        const double fast = std::min(f.ForwardAngle, f.ReturnAngle);
        w_.Formula("K", TNote::tr("φ_р.х / φ_х.х"), Put(slow) + "/" + Put(fast), f.TimeRatio, "");
        // Stays in the input unit, as the given H above does, while the stroke in Kinematics is
        // shown in metres.
        w_.Formula("H", "s_max − s_min", Put(f.SMax) + " − " + Put(f.SMin), f.Stroke, Len());
    }

    // The mass is the last line of both ways of sizing the disc: density times the volume
    // π·D²·b/4. A disc 0.4 m across and 0.05 m wide has about 0.00628 m³.
    void Disc(const TDisc& disc, double rho) {
        w_.Formula("m", "ρ·π·D²·b/4",
                   Put(rho) + "·π·" + Put(disc.Diameter) + "²·" + Put(disc.Width) + "/4", disc.Mass,
                   QU(TQuantity::Mass));
    }

    // A reference and not a copy: the request has to outlive the maker, which MakeNote ensures by
    // running it within one statement.
    const TNoteRequest& r_;
    TNoteWriter w_;
    // Metres in one unit of the input, 0.001 for millimetres.
    double metres_;
    // Shared by Kinematics, which takes the signed motion of links and points from it, and by
    // Forces.
    TForceAnalysis forces_;
    double omega1_;
};

} // namespace

// Collects what the note needs from the user's input, or gives nothing while there are no
// dimensions. Positions is not set here; while it is empty the note has no table of speeds by
// position, and Dynamics uses 12 steps. The date is the day of the call.
std::optional<TNoteRequest> NoteRequest(const TUserInput& input) {
    if (!input.Dims())
        return std::nullopt;
    TNoteRequest request;
    request.Dims = *input.Dims();
    request.Unit = input.Unit();
    request.Rpm = input.Rpm();
    request.Given = input.Given();
    request.Delta = input.Delta();
    request.DiscDiameter = input.DiscDiameter();
    request.DiscWidthRatio = input.DiscWidthRatio();
    request.Phi = input.CrankAngle();
    request.Title = input.NoteTitle();
    request.Date = QDate::currentDate();
    request.Synthesis = input.Synthesis();
    return request;
}

// Builds the whole note in memory, pictures included as resources of the document, and hands the
// document to the caller. Drawing text on pictures needs a running QGuiApplication. The title set
// here is read again by NotePdf.
std::unique_ptr<QTextDocument> MakeNote(const TNoteRequest& request) {
    auto document = std::make_unique<QTextDocument>();
    document->setMetaInformation(QTextDocument::DocumentTitle, TNote::tr("Пояснительная записка"));
    TNoteMaker(request, *document).Make();
    return document;
}

// Chosen by the ending alone, in capitals or not: "Note.PDF" is a PDF. Any other ending gives
// nothing and leaves the answer to the caller.
std::optional<TNoteFormat> NoteFormatOf(const std::string& fileName) {
    const QString name = QString::fromStdString(fileName).toLower();
    if (name.endsWith(".odt"))
        return TNoteFormat::Odt;
    if (name.endsWith(".pdf"))
        return TNoteFormat::Pdf;
    return std::nullopt;
}

// Writes the document into memory, so a failure of the writer is raised as an exception and no
// partial bytes are returned. The finished package then goes through WithA4NumberedPages, which
// works on the bytes and not on the document.
QByteArray NoteOdt(const QTextDocument& note) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "ODF");
    if (!writer.write(&note))
        throw Exception(TNote::tr("Не удалось записать документ ODT").toStdString());
    return WithA4NumberedPages(bytes);
}

QByteArray NotePdf(const QTextDocument& note) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setTitle(note.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator("richag");
    // The page and the resolution must be set before printing, which lays the text out on them.
    // The margins are left, top, right and bottom, the wider left one being 20 mm.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 15, 10, 15), QPageLayout::Millimeter));
    pdf.setResolution(300);
    // Printing a copy without a page size of its own lays it out on the writer's pages and
    // numbers them at the foot.
    note.print(&pdf);
    return bytes;
}

// Builds a new document for each call and frees it on return. Whatever is not Odt is written as
// PDF, so another format would need its own case here.
QByteArray NoteBytes(const TNoteRequest& request, TNoteFormat format) {
    const std::unique_ptr<QTextDocument> note = MakeNote(request);
    return format == TNoteFormat::Odt ? NoteOdt(*note) : NotePdf(*note);
}
