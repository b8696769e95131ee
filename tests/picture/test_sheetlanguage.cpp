// Every sheet the program draws speaks the run's language: in English (the sheets' catalog
// loaded) no Cyrillic letter is drawn on the plan of positions, the plans of velocities and
// accelerations, the force sheet, the scheme, a page's title block, a variant's task sheet or the
// answers, in their ordinary and their unassembled forms; without a catalog they say what they
// always said in Russian (the golden pictures hold them pixel for pixel). The drawings' texts are
// read from their SVG documents, the PDFs' texts back through poppler.
#include "analysis/forces.h"
#include "analysis/variants.h"
#include "picture/forcesheet.h"
#include "picture/motionplansdrawing.h"
#include "picture/plan.h"
#include "picture/scheme.h"
#include "picture/sheetpage.h"
#include "picture/variantsheets.h"

#include "englishsheets.h"
#include "pdfpages.h"
#include "picturetest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A rod too short over part of the turn, and a crank angle where it cannot reach the guide.
TLinkageDims ShortRod() {
    TLinkageDims dims = DefaultLinkageDims();
    dims.L3 = 3;
    return dims;
}

double UnassembledPhi(const TLinkageDims& dims) {
    for (int degree = 0; degree < 360; ++degree)
        if (!PoseAt(dims, degree * std::numbers::pi / 180).Assembled)
            return degree * std::numbers::pi / 180;
    ADD_FAILURE() << "the linkage assembles over the whole turn";
    return 0;
}

// The texts of an SVG document in order: its title, and its text elements joined (the writer
// splits a line where the script changes, so that "L3" and the words around it come apart).
QString SvgText(const QByteArray& svg) {
    QString text;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            (reader.name() == QStringLiteral("text") || reader.name() == QStringLiteral("title")))
            text += reader.readElementText(QXmlStreamReader::IncludeChildElements);
    if (reader.hasError())
        ADD_FAILURE() << reader.errorString().toStdString();
    return text;
}

QString PdfText(const QByteArray& pdf) {
    const QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return "(not written)";
    file.write(pdf);
    file.close();
    return RunReader("pdftotext", {"-enc", "UTF-8", path, "-"});
}

QString ForceSheetSvg(const TLinkageDims& dims, double phi) {
    const TForceAnalysis analysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                  TLengthUnit::Metre);
    const TForceDetail detail = analysis.Detail(phi);
    return SvgText(DrawingSvg(QSize(1100, 820), "forces", [&](QPainter& painter) {
        DrawForceSheet(painter, QRectF(0, 0, 1100, 820), detail);
    }));
}

QString SchemeSvg(const TLinkageDims& dims) {
    return SvgText(DrawingSvg(QSize(600, 400), "scheme", [&](QPainter& painter) {
        DrawMechanismScheme(painter, QRectF(0, 0, 600, 400), dims);
    }));
}

QString TitleBlockPdf() {
    TPageDrawing drawing;
    drawing.Size = QSizeF(400, 300);
    drawing.Draw = [](QPainter&, const QRectF&) {};
    TTitleBlock block;
    block.Title = "Sheet";
    block.Program = "richag";
    block.Rpm = 60;
    block.Date = QDate(2026, 1, 2);
    return PdfText(SheetPdf(drawing, block));
}

std::vector<TVariant> TwoVariants() {
    const auto variants = MakeVariants(TVariantRanges{}, 2, 7);
    return variants ? *variants : std::vector<TVariant>{};
}

struct TSheetCase {
    const char* Name;
    std::function<QString()> Text; // every text the sheet draws
    const char* Russian;           // a text it draws in Russian
    const char* English;           // the same in English
};

void PrintTo(const TSheetCase& c, std::ostream* out) {
    *out << c.Name;
}

const TSheetCase SheetCases[] = {
    {"plan",
     [] {
         return SvgText(ExportFormat(".svg").Write(
             PlanDrawing(DefaultLinkageDims(), 12, 800, 600, TLengthUnit::Metre)));
     },
     "План положений механизма, 12 положений", "Position diagram of the linkage, 12 positions"},
    {"plan_with_inset",
     [] {
         TLinkageDims dims = DefaultLinkageDims();
         dims.L2 = 0.5;
         return SvgText(
             ExportFormat(".svg").Write(PlanDrawing(dims, 8, 800, 600, TLengthUnit::Centimetre)));
     },
     "Ход ползуна, ×", "Slider stroke, ×"},
    {"plan_unassembled",
     [] {
         return SvgText(
             ExportFormat(".svg").Write(PlanDrawing(ShortRod(), 12, 800, 600, TLengthUnit::Metre)));
     },
     "Механизм не собирается в положениях", "The linkage cannot be assembled in positions"},
    {"motion_plans",
     [] {
         return SvgText(ExportFormat(".svg").Write(
             MotionPlansDrawing(DefaultLinkageDims(), 1.5, 60, TLengthUnit::Millimetre)));
     },
     "План скоростей (полюс p)", "Velocity diagram (pole p)"},
    {"motion_plans_unassembled",
     [] {
         return SvgText(ExportFormat(".svg").Write(
             MotionPlansDrawing(ShortRod(), UnassembledPhi(ShortRod()), 60, TLengthUnit::Metre)));
     },
     "Механизм в этом положении не собирается: планов нет",
     "The linkage cannot be assembled in this position: no diagrams"},
    {"force_sheet",
     [] { return ForceSheetSvg(DefaultLinkageDims(), 151.673 * std::numbers::pi / 180); },
     "Рычаг Жуковского", "Zhukovsky's lever"},
    {"force_sheet_unassembled",
     [] { return ForceSheetSvg(ShortRod(), UnassembledPhi(ShortRod())); },
     "Механизм в этом положении не собирается", "The linkage cannot be assembled in this position"},
    {"scheme_unassembled",
     [] {
         TLinkageDims dims = ShortRod();
         dims.Fi0 = UnassembledPhi(dims);
         return SchemeSvg(dims);
     },
     "Шатун L3 не достаёт до направляющей: ползуна нет",
     "The rod L3 does not reach the guide: no slider"},
    {"title_block", [] { return TitleBlockPdf(); }, "n = 60 об/мин", "n = 60 rpm"},
    {"task_sheet",
     [] {
         const std::vector<TVariant> variants = TwoVariants();
         return variants.empty() ? QString("(no variants)")
                                 : PdfText(VariantTaskSheetPdf(variants[0], TVariantRanges{}));
     },
     "Кулисный механизм. Вариант 1", "Slotted-lever linkage. Variant 1"},
    {"answer_sheet", [] { return PdfText(VariantAnswerSheetPdf(TwoVariants(), TVariantRanges{})); },
     "Ответы к вариантам", "Answers to the variants"},
};

class SheetLanguage : public ::testing::TestWithParam<TSheetCase> {};

TEST_P(SheetLanguage, EnglishWithCatalogRussianWithout) {
    const TSheetCase& c = GetParam();
    // pdftotext breaks lines where the page does: compared with single spaces.
    const auto plain = [](QString text) { return text.simplified(); };
    const QString russian = plain(c.Text());
    EXPECT_TRUE(russian.contains(QString::fromUtf8(c.Russian))) << russian.toStdString();
    const TEnglishSheets english;
    const QString text = plain(c.Text());
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.English))) << text.toStdString();
    EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetLanguage, ::testing::ValuesIn(SheetCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Every sheet writes its numbers with the decimal sign it is given, the window's, and with no
// other: the drawings' and the documents' texts hold numbers with that sign only.
struct TSignCase {
    const char* Name;
    std::function<QString(char)> Text;
};

const TSignCase SignCases[] = {
    {"plan_of_a_small_linkage",
     [](char separator) {
         // A linkage a tenth of the default's size: a scale bar of a fraction of a metre.
         TLinkageDims dims = DefaultLinkageDims();
         for (double* length : {&dims.a, &dims.b, &dims.d, &dims.L1, &dims.L2, &dims.L3})
             *length /= 10;
         dims.L2 = 0.05;
         return SvgText(ExportFormat(".svg").Write(
             PlanDrawing(dims, 8, 800, 600, TLengthUnit::Metre, separator)));
     }},
    {"motion_plans",
     [](char separator) {
         return SvgText(ExportFormat(".svg").Write(MotionPlansDrawing(
             DefaultLinkageDims(), 1.5, 60, TLengthUnit::Millimetre, separator)));
     }},
    {"force_sheet",
     [](char separator) {
         const TLinkageDims dims = DefaultLinkageDims();
         const TForceAnalysis analysis(dims, DefaultForceParams(dims, TLengthUnit::Metre), 60,
                                       TLengthUnit::Metre);
         const TForceDetail detail = analysis.Detail(151.673 * std::numbers::pi / 180);
         return SvgText(DrawingSvg(QSize(1100, 820), "forces", [&](QPainter& painter) {
             DrawForceSheet(painter, QRectF(0, 0, 1100, 820), detail, separator);
         }));
     }},
    {"task_sheet",
     [](char separator) {
         const std::vector<TVariant> variants = TwoVariants();
         return variants.empty()
                    ? QString("(no variants)")
                    : PdfText(VariantTaskSheetPdf(variants[0], TVariantRanges{}, separator));
     }},
    {"answer_sheet",
     [](char separator) {
         return PdfText(VariantAnswerSheetPdf(TwoVariants(), TVariantRanges{}, separator));
     }},
};

TEST(SheetSign, EverySheetWritesTheSignItIsGiven) {
    const QRegularExpression decimal("\\d([.,])\\d");
    for (const TSignCase& c : SignCases)
        for (const char separator : {'.', ','}) {
            const QString text = c.Text(separator);
            int numbers = 0;
            for (auto match = decimal.globalMatch(text); match.hasNext(); ++numbers)
                EXPECT_EQ(match.next().captured(1).toStdString(), std::string(1, separator))
                    << c.Name << ": " << text.toStdString();
            EXPECT_GT(numbers, 0) << c.Name << ": " << text.toStdString();
        }
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}
