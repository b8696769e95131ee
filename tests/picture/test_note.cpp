// The explanatory note read back as a reader of each format reads it (odt2txt for the ODT,
// pdftotext for the PDF): every formula, evaluated with the numbers it prints (each held to half
// its last digit), gives the result it prints; the figures of the sheets are the analyses' own
// at the same position and given values; in Russian and in English, over the example sets and
// linkages made by hand.
#include "analysis/dynamics.h"
#include "analysis/forces.h"
#include "analysis/motionplans.h"
#include "analysis/positions.h"
#include "analysis/resistancediagram.h"
#include "analysis/synthesis.h"
#include "files/dimensionset.h"
#include "files/forcescsv.h"
#include "files/kinematicscsv.h"
#include "picture/note.h"

#include "angles.h"
#include "englishsheets.h"
#include "offscreen.h"
#include "pdfpages.h"
#include "picturetest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A printed number and how far its value may lie from it: half its last digit, and never less
// than half the sixth significant digit the sheets write (a figure written "0.8" may be
// 0.7999996).
struct TInterval {
    double Lo = 0, Hi = 0;
};

TInterval Exact(double v) {
    return {v, v};
}

TInterval operator+(TInterval a, TInterval b) {
    return {a.Lo + b.Lo, a.Hi + b.Hi};
}
TInterval operator-(TInterval a, TInterval b) {
    return {a.Lo - b.Hi, a.Hi - b.Lo};
}
TInterval operator*(TInterval a, TInterval b) {
    const double p[] = {a.Lo * b.Lo, a.Lo * b.Hi, a.Hi * b.Lo, a.Hi * b.Hi};
    return {*std::min_element(p, p + 4), *std::max_element(p, p + 4)};
}
TInterval operator/(TInterval a, TInterval b) {
    if (b.Lo <= 0 && b.Hi >= 0)
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    return a * TInterval{1 / b.Hi, 1 / b.Lo};
}
TInterval Power(TInterval a, double e) {
    const double lo = std::pow(std::max(a.Lo, 0.0), e);
    const double hi = std::pow(std::max(a.Hi, 0.0), e);
    if (e == 2 && a.Lo < 0)
        return {a.Hi > 0 ? 0 : a.Hi * a.Hi, std::max(a.Lo * a.Lo, a.Hi * a.Hi)};
    return {std::min(lo, hi), std::max(lo, hi)};
}

std::optional<TInterval> ParsedNumber(const QString& text) {
    QString t = text;
    t.replace(QChar(0x2212), '-').replace(',', '.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    if (value == 0)
        return Exact(0);
    const qsizetype exponent = t.indexOf('e');
    const QString mantissa = exponent < 0 ? t : t.left(exponent);
    const double scale = exponent < 0 ? 1 : std::pow(10.0, t.mid(exponent + 1).toDouble());
    const qsizetype point = mantissa.indexOf('.');
    const double last =
        point < 0 ? 0 : std::pow(10.0, -static_cast<double>(mantissa.size() - point - 1));
    const double sixth = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 5);
    const double half = std::max(0.5 * last * scale, 0.5 * sixth);
    return TInterval{value - half, value + half};
}

// The numbers' side of a formula: + − · / ( ) ² ^exponent π, numbers with either sign.
class TEvaluator {
public:
    explicit TEvaluator(QString text) : s_(std::move(text).remove(' ')) {}
    std::optional<TInterval> Evaluate() {
        const TInterval v = Sum();
        if (failed_ || at_ != s_.size())
            return std::nullopt;
        return v;
    }

private:
    QChar Peek() const { return at_ < s_.size() ? s_[at_] : QChar(); }
    TInterval Sum() {
        TInterval v = Product();
        while (Peek() == '+' || Peek() == QChar(0x2212) || Peek() == '-') {
            const bool plus = s_[at_++] == '+';
            const TInterval w = Product();
            v = plus ? v + w : v - w;
        }
        return v;
    }
    TInterval Product() {
        TInterval v = Powered();
        while (Peek() == QChar(0x00B7) || Peek() == '/') {
            const bool times = s_[at_++] == QChar(0x00B7);
            const TInterval w = Powered();
            v = times ? v * w : v / w;
        }
        return v;
    }
    TInterval Powered() {
        TInterval v = Atom();
        for (;;) {
            if (Peek() == QChar(0x00B2)) {
                ++at_;
                v = Power(v, 2);
            } else if (Peek() == '^') {
                ++at_;
                const TInterval e = Atom();
                v = Power(v, e.Lo);
            } else {
                return v;
            }
        }
    }
    TInterval Atom() {
        if (Peek() == QChar(0x2212) || Peek() == '-') {
            ++at_;
            const TInterval v = Powered();
            return {-v.Hi, -v.Lo};
        }
        if (Peek() == '(') {
            ++at_;
            const TInterval v = Sum();
            if (Peek() != ')')
                failed_ = true;
            ++at_;
            return v;
        }
        if (Peek() == QChar(0x03C0)) {
            ++at_;
            return Exact(std::numbers::pi);
        }
        const qsizetype from = at_;
        while (Peek().isDigit() || Peek() == '.' || Peek() == ',' ||
               (Peek() == 'e' && at_ + 1 < s_.size() &&
                (s_[at_ + 1] == '-' || s_[at_ + 1] == '+' || s_[at_ + 1].isDigit())))
            at_ += Peek() == 'e' ? 2 : 1;
        const std::optional<TInterval> n = ParsedNumber(s_.mid(from, at_ - from));
        if (!n)
            failed_ = true;
        return n.value_or(Exact(0));
    }

    QString s_;
    qsizetype at_ = 0;
    bool failed_ = false;
};

struct TFormula {
    QString Numbers, Result, Number;
};

// Every "= numbers = result [unit] (k)" of the text, its whitespace made single spaces.
std::vector<TFormula> Formulas(const QString& text) {
    static const QRegularExpression formula(QString::fromUtf8(
        // A character of the numbers' side, where no formula's number " (k)" stands.
        "= ((?:(?! \\(\\d+\\))[0-9.,·/+−\\-e()²^π ])*[0-9π](?:(?! \\(\\d+\\))[0-9.,·/+−\\-e()²^π "
        "])*)"
        " = ([−-]?[0-9]+(?:[.,][0-9]+)?(?:e[-+][0-9]+)?)"
        "(?: [^ ()]+(?:\\([^ ()]+\\)[^ ()]*)?)? \\((\\d+)\\)"));
    std::vector<TFormula> found;
    for (auto m = formula.globalMatch(text); m.hasNext();) {
        const auto match = m.next();
        found.push_back({match.captured(1), match.captured(2), match.captured(3)});
    }
    return found;
}

// The value printed for a label: after " label = ", the first part between " = " that is a
// number alone (with its unit), not an expression.
std::optional<TInterval> PrintedAfter(const QString& text, const QString& label) {
    const qsizetype at = (" " + text).indexOf(" " + label + " = ");
    if (at < 0)
        return std::nullopt;
    static const QRegularExpression alone(
        QString::fromUtf8("^([−-]?[0-9]+(?:[.,][0-9]+)?(?:e[-+][0-9]+)?)(?: (?![+−·/-])|$)"));
    const QStringList parts = text.mid(at + label.size() + 3, 400).split(" = ");
    for (const QString& part : parts) {
        const auto match = alone.match(part);
        if (match.hasMatch())
            return ParsedNumber(match.captured(1));
    }
    return std::nullopt;
}

// The text as a reader gives it, its whitespace made single spaces and the ligatures a PDF's
// fonts join letters with ("ﬂ") undone. A PDF's pages come apart at form feeds, each with its
// number last: the numbers go, so that a paragraph running over a page reads on.
QString ReadBack(const QString& program, const QStringList& arguments) {
    QStringList pages = RunReader(program, arguments).split('\f');
    static const QRegularExpression pageNumber("\\s*\\d+\\s*$");
    for (QString& page : pages)
        if (program == "pdftotext")
            page.remove(pageNumber);
    QString text = pages.join(' ').simplified();
    return text.replace(QChar(0xFB01), "fi")
        .replace(QChar(0xFB02), "fl")
        .replace(QChar(0xFB00), "ff");
}

struct TNoteCase {
    const char* Name;
    const char* Set;   // an example set, or empty for the dims below
    TLinkageDims Dims; // by hand
    double PhiDeg;     // the chosen position
    TLengthUnit Unit;
    bool English;
    // The dimensions designed from K and H (the pair a, L2), every position of a turn in
    // `Positions` steps, and an overrun of the resistance.
    bool Designed = false;
    std::optional<int> Positions = std::nullopt;
    double Overrun = 0;
};

// The dimensions with Lambda and Fi0 typed in degrees.
TLinkageDims InRadians(TLinkageDims d) {
    d.Lambda = Radians(d.Lambda);
    d.Fi0 = Radians(d.Fi0);
    return d;
}

TNoteRequest RequestOf(const TNoteCase& c) {
    TNoteRequest r;
    if (c.Set[0] != 0) {
        const TDimensionSet set =
            ReadDimensionSetFile(std::string(RICHAG_EXAMPLES_DIR) + "/" + c.Set, '.');
        r.Dims = ReadLinkageDims(set.Fields, '.');
        r.Unit = set.Unit;
        r.Rpm = set.Rpm;
        r.Delta = set.Delta;
        r.Given = set.Forces.value_or(DefaultForceParams(r.Dims, r.Unit));
    } else {
        r.Dims = InRadians(c.Dims);
        r.Unit = c.Unit;
        r.Rpm = 90;
        r.Given = DefaultForceParams(r.Dims, r.Unit);
    }
    if (c.Designed) {
        TSynthesisRequest design;
        design.Dims = r.Dims;
        design.K = 1.5;
        design.H = 0.8 * r.Dims.L1;
        const TSynthesisResult found = SynthesizeFromKH(design);
        EXPECT_TRUE(found.Found) << found.Message;
        r.Dims = found.Dims;
        r.Synthesis = TSynthesisRecord{design.K, design.H, design.Free};
        r.Given = DefaultForceParams(r.Dims, r.Unit);
    }
    r.Given.Diagram = OverrunDiagram(c.Overrun);
    r.Positions = c.Positions;
    r.Phi = Radians(c.PhiDeg);
    r.Title = {"Student A", "M-21", "Teacher B", "7", "Tech University", "Dept of Machines"};
    r.Date = QDate(2027, 1, 3);
    return r;
}

class NoteReadBack : public testing::TestWithParam<TNoteCase> {};

TEST_P(NoteReadBack, FormulasHoldAndFiguresAreTheSheets) {
    const TNoteCase& c = GetParam();
    std::optional<TEnglishSheets> english;
    if (c.English)
        english.emplace();
    const TNoteRequest request = RequestOf(c);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString odt = dir.filePath("note.odt");
    const QString pdf = dir.filePath("note.pdf");
    WriteText(odt.toStdString(), NoteBytes(request, TNoteFormat::Odt));
    WriteText(pdf.toStdString(), NoteBytes(request, TNoteFormat::Pdf));

    const TPdfPage page = ReadPdfPage(pdf);
    EXPECT_EQ(page.Paper, "A4");
    EXPECT_GE(page.Pages, 5);
    const std::vector<std::pair<const char*, QString>> texts = {
        {"odt", ReadBack("odt2txt", {"--width=-1", "--encoding=UTF-8", odt})},
        {"pdf", ReadBack("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"})},
    };

    // The analyses at the same position and given values.
    const double metres = MetresPerUnit(request.Unit);
    const TTurnFigures turn = TurnFigures(request.Dims);
    const TMotionPlans plans =
        BuildMotionPlans(request.Dims, request.Phi, request.Rpm, request.Unit);
    const TForceResult forces =
        TForceAnalysis(request.Dims, request.Given, request.Rpm, request.Unit).At(request.Phi);
    // The flywheel only where the crank turns round; elsewhere the note gives the reason.
    std::optional<TDynamicsSummary> dynamics;
    std::string noTurn;
    try {
        dynamics =
            DynamicsSummary(request.Dims, request.Given, request.Rpm, request.Unit, request.Delta);
    } catch (const Exception& e) {
        noTurn = e.what();
    }
    ASSERT_TRUE(plans.Assembled);
    ASSERT_TRUE(forces.Assembled);
    const QString mb = c.English ? "Mb" : QString::fromUtf8("Мур");
    const QString jfw = c.English ? "Jf (exact)" : QString::fromUtf8("Jм (точно)");
    std::vector<std::pair<QString, double>> figures = {
        {"H", turn.Stroke * metres},
        {QString::fromUtf8("ω1"), CrankOmega(request.Rpm)},
        {QString::fromUtf8("ω3"), std::abs(plans.V.Omega3)},
        {QString::fromUtf8("ω4"), std::abs(plans.V.Omega4)},
        {QString::fromUtf8("ε3"), std::abs(plans.Acc.Eps3)},
        {QString::fromUtf8("ε4"), std::abs(plans.Acc.Eps4)},
        {"v_C", std::abs(plans.V.VC)},
        {"a_C", std::abs(plans.Acc.AC)},
        {mb, forces.Mb},
        {mb + ".Zh", forces.MbZhukovsky},
        {"R05", forces.R05},
        {"R03", forces.R03},
        {"W", 1},
    };
    if (dynamics)
        figures.push_back({jfw, dynamics->Jfw});
    if (std::isfinite(turn.TimeRatio))
        figures.push_back({"K", turn.TimeRatio});
    std::vector<std::string> checked; // the formulas' numbers each format's text held
    for (const auto& [format, text] : texts) {
        SCOPED_TRACE(format);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains("Student A") && text.contains("M-21") &&
                    text.contains("Tech University") && text.contains("Dept of Machines"))
            << text.left(300).toStdString();
        if (c.English) {
            EXPECT_FALSE(HasCyrillic(text)) << text.toStdString();
        }

        if (!dynamics) {
            EXPECT_TRUE(text.contains(QString::fromStdString(noTurn).simplified())) << noTurn;
        }
        // The design's section with its equations, the figure of the energy-mass diagram.
        EXPECT_EQ(text.contains(c.English ? "Synthesis of the linkage from K and H"
                                          : QString::fromUtf8("Синтез механизма по K и H")),
                  c.Designed);
        EXPECT_EQ(text.contains(QString::fromUtf8("θ = 180°·(K − 1)/(K + 1) = 180·(1")),
                  c.Designed);
        if (dynamics) {
            EXPECT_TRUE(text.contains(c.English ? "energy-mass diagram"
                                                : QString::fromUtf8("Диаграмма энергия — масса")));
        }
        const std::vector<TFormula> formulas = Formulas(text);
        // The sections' formulas with numbers in them, each found in the text.
        EXPECT_GE(formulas.size(), 30u) << text.toStdString();
        checked.emplace_back();
        for (const TFormula& f : formulas)
            checked.back() += f.Number.toStdString() + " ";
        for (const TFormula& f : formulas) {
            const std::optional<TInterval> result = ParsedNumber(f.Result);
            const std::optional<TInterval> value = TEvaluator(f.Numbers).Evaluate();
            ASSERT_TRUE(result && value)
                << "(" << f.Number.toStdString() << ") " << f.Numbers.toStdString();
            const double slack = 1e-9 * std::max(std::abs(result->Lo), std::abs(result->Hi));
            EXPECT_TRUE(value->Lo <= result->Hi + slack && value->Hi >= result->Lo - slack)
                << "(" << f.Number.toStdString() << ") " << f.Numbers.toStdString() << " = "
                << f.Result.toStdString() << " gives " << value->Lo << " .. " << value->Hi;
        }
        for (const auto& [label, expected] : figures) {
            const QString wanted = c.English && label == mb + ".Zh" ? "Mb.Zh"
                                   : label == mb + ".Zh"            ? QString::fromUtf8("Мур.Ж")
                                                                    : label;
            const std::optional<TInterval> printed = PrintedAfter(text, wanted);
            ASSERT_TRUE(printed) << wanted.toStdString();
            const double slack = 1e-9 * std::abs(expected);
            EXPECT_TRUE(expected <= printed->Hi + slack && expected >= printed->Lo - slack)
                << wanted.toStdString() << ": printed " << printed->Lo << " .. " << printed->Hi
                << ", the analysis " << expected;
        }
    }
    // Both readers found the same formulas: none was lost where a line or a page broke.
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(checked[0], checked[1]);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, NoteReadBack,
    testing::Values(
        TNoteCase{"Default", "default.richag", {}, 100, TLengthUnit::Metre, false},
        TNoteCase{"QuickReturn", "quick-return.richag", {}, 40, TLengthUnit::Metre, false},
        TNoteCase{"ShortRod", "short-rod.richag", {}, 200, TLengthUnit::Metre, true},
        TNoteCase{"SliderCrank", "slider-crank.richag", {}, 300, TLengthUnit::Metre, true},
        // By hand: a longer crank in centimetres, a steep guide in millimetres.
        TNoteCase{"LongCrankCm",
                  "",
                  {4, 2, -12, 60, 30, 3, 2.5, 10, 9, 30},
                  150,
                  TLengthUnit::Centimetre,
                  false},
        TNoteCase{"SteepGuideMm",
                  "",
                  {6, 0, -14, 80, 0, 2, 3, 12, 10, 30},
                  250,
                  TLengthUnit::Millimetre,
                  true},
        TNoteCase{"SteepGuideMmRu",
                  "",
                  {6, 0, -14, 80, 0, 2, 3, 12, 10, 30},
                  250,
                  TLengthUnit::Millimetre,
                  false},
        // Designed from K and H, with every position of 24 steps and an overrun.
        TNoteCase{"Designed", "default.richag", {}, 100, TLengthUnit::Metre, false, true, 24, 0.1},
        TNoteCase{"DesignedEn", "default.richag", {}, 100, TLengthUnit::Metre, true, true, 12, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// The ODT's pages: the package, checked whole by a zip reader (every file's checksum), holds a
// page style of A4 with the page's number at the foot, listed in its manifest beside every
// picture, and its text still reads.
TEST(NoteOdt, PagesAreA4AndNumbered) {
    TNoteRequest request;
    request.Dims = ReadLinkageDims(DefaultRichagTexts(), '.');
    request.Given = DefaultForceParams(request.Dims, request.Unit);
    request.Phi = request.Dims.Fi0;
    QTemporaryDir dir;
    const QString odt = dir.filePath("note.odt");
    WriteText(odt.toStdString(), NoteBytes(request, TNoteFormat::Odt));
    const QString listing =
        RunReader("python3", {"-c",
                              "import sys, zipfile\n"
                              "z = zipfile.ZipFile(sys.argv[1])\n"
                              "assert z.testzip() is None\n"
                              "print(z.namelist()[0])\n"
                              "print(z.read('styles.xml').decode())\n"
                              "print(z.read('META-INF/manifest.xml').decode())\n",
                              odt});
    EXPECT_TRUE(listing.startsWith("mimetype\n")) << listing.toStdString();
    for (const char* piece :
         {"fo:page-width=\"210mm\"", "fo:page-height=\"297mm\"", "<text:page-number",
          "style:master-page style:name=\"Standard\"", "manifest:full-path=\"styles.xml\"",
          "manifest:full-path=\"content.xml\"", "manifest:full-path=\"Pictures/Picture4\""})
        EXPECT_TRUE(listing.contains(piece)) << piece;
    EXPECT_TRUE(ReadBack("odt2txt", {"--width=-1", "--encoding=UTF-8", odt})
                    .contains("Механизм II класса."));
}

// The cells of the note's table whose header row begins with these cells.
std::vector<QStringList> TableOf(const QTextDocument& note, const QStringList& header) {
    for (QTextFrame* frame : note.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        std::vector<QStringList> rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows.push_back(cells);
        }
        if (!rows.empty() && rows[0].mid(0, header.size()) == header)
            return rows;
    }
    return {};
}

// The kinematics at every position and the dynamics' table are at the course's positions (0 at
// the start of the working stroke, the other extreme a primed one), and their numbers are the
// table tool's rows at those positions.
// A CSV table's rows by its header's names.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header;
    for (std::istringstream cells(line); std::getline(cells, line, ',');)
        header.push_back(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(lines, line)) {
        rows.emplace_back();
        std::size_t k = 0;
        for (std::istringstream cells(line); std::getline(cells, line, ',') && k < header.size();)
            rows.back()[header[k++]] = line;
    }
    return rows;
}

// Each printed table row (after its header) against the tool's row: the same position, and each
// column's number the tool's value to the digits printed.
void ExpectTheToolsRows(const std::vector<QStringList>& printed,
                        const std::vector<std::map<std::string, std::string>>& rows,
                        const std::vector<std::string>& columns) {
    ASSERT_EQ(printed.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::map<std::string, std::string>& row = rows[i];
        ASSERT_EQ(printed[i + 1].size(), static_cast<qsizetype>(columns.size() + 1));
        EXPECT_EQ(printed[i + 1][0].toStdString(), row.at("position"));
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const double value = std::stod(row.at(columns[k]));
            const std::optional<TInterval> shown = ParsedNumber(printed[i + 1][k + 1]);
            ASSERT_TRUE(shown) << printed[i + 1][k + 1].toStdString();
            const double slack = 1e-9 * std::abs(value) + 1e-9;
            EXPECT_TRUE(value >= shown->Lo - slack && value <= shown->Hi + slack)
                << row.at("position") << " " << columns[k] << ": "
                << printed[i + 1][k + 1].toStdString() << " against " << value;
        }
    }
}

// The kinematics at every position and the dynamics' table are at the course's positions (0 at
// the start of the working stroke, the other extreme a primed one), and their numbers are the
// table tool's rows at those positions.
TEST(NotePositions, TablesAreTheToolsRowsAtTheCoursePositions) {
    const QStringList kinematicsHeader = {QString::fromUtf8("Положение"), QString::fromUtf8("φ, °"),
                                          "v_C, м/с"};
    for (const int count : {12, 24}) {
        SCOPED_TRACE(count);
        TNoteRequest request;
        request.Dims = ReadLinkageDims(DefaultRichagTexts(), '.');
        request.Given = DefaultForceParams(request.Dims, request.Unit);
        request.Phi = request.Dims.Fi0;
        request.Positions = count;
        const std::unique_ptr<QTextDocument> note = MakeNote(request);
        const std::vector<QStringList> kinematics = TableOf(*note, kinematicsHeader);
        const std::vector<QStringList> dynamics =
            TableOf(*note, {QString::fromUtf8("Положение"), QString::fromUtf8("φ, °"),
                            QString::fromUtf8("Jпр, кг·м²")});

        const TRowAngles positions =
            PositionRows(CoursePositions(request.Dims, request.Given.Working, count));
        std::ostringstream kinematicsCsv, dynamicsCsv;
        WriteKinematicsCsv(request.Dims, positions, request.Rpm, request.Unit, kinematicsCsv);
        WriteDynamicsCsv(
            LinkageDynamics(request.Dims, request.Given, request.Rpm, request.Unit, request.Delta),
            positions, dynamicsCsv);
        const auto kinematicsRows = CsvRows(kinematicsCsv.str());
        // count steps and the primed extreme: none of the steps falls on it here.
        ASSERT_EQ(kinematicsRows.size(), static_cast<std::size_t>(count + 1));
        ExpectTheToolsRows(kinematics, kinematicsRows,
                           {"phi_deg", "v_C", "a_C", "omega3", "eps3", "omega4", "eps4"});
        ExpectTheToolsRows(dynamics, CsvRows(dynamicsCsv.str()),
                           {"phi_deg", "J_r", "M_r", "dT", "omega"});
        ASSERT_FALSE(kinematics.size() < 2);
        EXPECT_EQ(kinematics[1][0], "0");
        EXPECT_EQ(std::count_if(kinematics.begin(), kinematics.end(),
                                [](const QStringList& row) { return row[0].endsWith('\''); }),
                  1);
    }
    // Without positions the kinematics is at the chosen one alone.
    TNoteRequest chosen;
    chosen.Dims = ReadLinkageDims(DefaultRichagTexts(), '.');
    chosen.Given = DefaultForceParams(chosen.Dims, chosen.Unit);
    EXPECT_TRUE(TableOf(*MakeNote(chosen), kinematicsHeader).empty());
}

// The design's section is written only while the dimensions give its K and H; the resistance's
// diagram is stated when it is not the whole stroke at full F.
TEST(NoteSections, SynthesisAndTheResistanceDiagram) {
    TNoteRequest request;
    request.Dims = ReadLinkageDims(DefaultRichagTexts(), '.');
    TSynthesisRequest design;
    design.Dims = request.Dims;
    design.K = 1.4;
    design.H = 1.6;
    design.Free = {TDimension::b, TDimension::L2};
    const TSynthesisResult found = SynthesizeFromKH(design);
    ASSERT_TRUE(found.Found) << found.Message;
    request.Dims = found.Dims;
    request.Given = DefaultForceParams(request.Dims, request.Unit);
    request.Synthesis = TSynthesisRecord{design.K, design.H, design.Free};
    const QString title = QString::fromUtf8("Синтез механизма по K и H");
    const QString text = MakeNote(request)->toPlainText();
    EXPECT_TRUE(text.contains(title));
    EXPECT_TRUE(text.contains(QString::fromUtf8("размеры b и L2")));
    // Every formula of the section holds with the numbers it prints.
    const QString section = text.mid(text.indexOf(title)).simplified();
    const std::vector<TFormula> formulas = Formulas(section);
    EXPECT_EQ(formulas.size(), 5u) << section.toStdString();
    for (const TFormula& f : formulas) {
        const TInterval value = *TEvaluator(f.Numbers).Evaluate();
        const TInterval result = *ParsedNumber(f.Result);
        EXPECT_TRUE(value.Lo <= result.Hi && value.Hi >= result.Lo) << f.Numbers.toStdString();
    }
    const std::optional<TInterval> b = PrintedAfter(section, "b");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->Lo <= found.Values[0] && found.Values[0] <= b->Hi);

    // A dimension changed since: no K and H claimed.
    TNoteRequest edited = request;
    edited.Dims.L3 += 0.5;
    EXPECT_FALSE(MakeNote(edited)->toPlainText().contains(title));

    const QString diagram = QString::fromUtf8("Диаграмма полезного сопротивления");
    EXPECT_FALSE(text.contains(diagram));
    request.Given.Diagram = OverrunDiagram(0.05);
    EXPECT_TRUE(MakeNote(request)->toPlainText().contains(
        QString::fromUtf8("на первых и последних 5 % рабочего хода")));
    request.Given.Diagram = {{0, 0.5}, {0.5, 1}, {1, 0.2}};
    const std::vector<QStringList> points =
        TableOf(*MakeNote(request), {"s/H", "F/Fmax", QString::fromUtf8("F, Н")});
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[2][0], "0.5");
    EXPECT_EQ(points[3][1], "0.2");
}

// The evaluator itself, on formulas worked by hand: it must refuse a wrong result.
TEST(NoteFormulas, TheCheckCatchesAWrongResult) {
    const std::vector<TFormula> formulas = Formulas(QString::fromUtf8(
        "ω1 = 2π·n/60 = 2·π·60,00/60 = 6,283 рад/с (1) b = ψ·D = 0,2000·0,5000 = 0,1100 м (2) "
        "D = (32·J/(π·ρ·ψ))^(1/5) = (32·0,1000/(π·7800·0,2000))^(1/5) = 0,2307 м (3)"));
    ASSERT_EQ(formulas.size(), 3u);
    const auto holds = [](const TFormula& f) {
        const TInterval v = *TEvaluator(f.Numbers).Evaluate();
        const TInterval r = *ParsedNumber(f.Result);
        return v.Lo <= r.Hi && v.Hi >= r.Lo;
    };
    EXPECT_TRUE(holds(formulas[0]));
    EXPECT_FALSE(holds(formulas[1])); // 0.1000, not 0.1100
    EXPECT_TRUE(holds(formulas[2]));
}

} // namespace

int main(int argc, char** argv) {
    return RunDrawingTests(argc, argv);
}
