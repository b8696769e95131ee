#include "table.h"

#include "files/analysiscsv.h"
#include "files/checktable.h"
#include "files/fileaccess.h"
#include "files/forcescsv.h"
#include "files/kinematicscsv.h"

#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/present.h"
#include "core/translate.h"
#include "files/bmp.h"
#include "files/safewrite.h"
#include "files/translations.h"
#include "model/headlesshost.h"
#include "picture/exportformats.h"
#include "picture/motionplansdrawing.h"
#include "picture/picture.h"
#include "picture/plan.h"
#include "picture/turngif.h"
#include "toolfolders.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numbers>
#include <ostream>

namespace {

// The usage's lines of every mode.
std::string ModesUsage() {
    std::string lines;
    for (const TTableMode& mode : TableModes())
        lines += TableText(mode.Usage);
    return lines;
}

// "  FIELD:" and the control names of the table of fields.
std::string FieldNamesLine() {
    std::string line = "  FIELD:";
    for (const TRichagFieldInfo& field : RichagFields)
        line += " " + std::string(field.Name);
    return line + "\n";
}

// "  --every DEG: градусы кривошипа между строками (число больше 0.001 и не больше 360)": a line
// for each option from its row, and for each mode whose option takes a number.
std::string OptionsUsage() {
    std::string lines = Translate(
        "RichagTable", "ПАРАМЕТРЫ (число пишется просто: цифры, «-» впереди, «.», порядок)\n");
    const auto line = [&](const TTableOption& row) {
        std::string text = "  " + std::string(row.Name);
        if (!row.Value.empty())
            text += " " + std::string(row.Value);
        text += ": " + TableText(row.Usage);
        if (row.Kind == TOptionKind::Integer || row.Kind == TOptionKind::Real) {
            const std::string range = row.Range.Text(row.Kind == TOptionKind::Integer);
            if (!range.empty())
                text += " (" + range + ")";
        }
        lines += text + "\n";
    };
    for (const TTableMode& mode : TableModes())
        if (mode.Option.Kind == TOptionKind::Integer || mode.Option.Kind == TOptionKind::Real)
            line(mode.Option);
    for (const TTableOption& row : TableOptions())
        line(row);
    return lines;
}

// "  FORCES: --mass, --inertia, --resistance, --no-gravity, --working (below)": the options of
// the table of given values, then gravity's and the working stroke's.
std::string ForcesLine() {
    std::string line = "  FORCES:";
    for (int row = 0; row < GivenValueCount; ++row)
        if (GivenValueOptionList(GivenValues[row].Option).front() == row)
            line += " " + std::string(GivenValues[row].Option) + ",";
    return line + Translate("RichagTable", " --no-gravity, --working (ниже)\n");
}

} // namespace

std::string TableUsage() {
    return Translate("RichagTable",
                     "использование: richag-table [--help | --version] [--lang LANG]\n") +
           ModesUsage() + FieldNamesLine() + ForcesLine() +
           Translate(
               "RichagTable",
               "  --params SET читает набор размеров в любом режиме, кроме --variants; параметры\n"
               "  командной строки главнее него, где бы ни стояли. Один режим за запуск; "
               "параметр,\n"
               "  которого режим не принимает, отвергается. GIF, серия --frames или план PNG,\n"
               "  пикселям которых нужно больше 1 ГиБ памяти, отвергаются до начала: 8 байт на\n"
               "  пиксель картинки, а для GIF ещё 3 на пиксель каждого кадра, хранимых до записи\n"
               "  файла\n") +
           OptionsUsage();
}

const char* const TableHeader = "step,status,Fi,strip_max,strip_position,O_x,O_y,A_x,A_y,P_x,P_y,"
                                "B_x,B_y,S_x,S_y,C_x,C_y,theta,Bx,By,mu,eps,messages";

namespace {

// "1.5 ГиБ": a count of bytes in binary gigabytes.
std::string Gibibytes(double bytes) {
    return FillText(Translate("RichagTable", "%1 ГиБ"),
                    {PlainReal(bytes / double(PictureMemoryBudget), 3)});
}

// A picture of the run: at least a pixel either way, and its pixels within the budget. `what`
// names the picture (a marked text, said as "для %1": "для кадра"), `bytes` is what its pixels
// would take in memory, `frames` how many frames a GIF has (0 for one picture); `how` (a marked
// text) says how to ask for less.
void CheckPicture(const std::string& option, const char* what, long long width, long long height,
                  int frames, double bytes, const char* how) {
    const std::string picture = TableText(what);
    if (width < 1)
        throw TUsageError(FillText(
            Translate("RichagTable", "--width: для %1 нужна картинка шириной хотя бы 1 пиксель"),
            {picture}));
    if (height < 1)
        throw TUsageError(FillText(
            Translate("RichagTable", "--height: для %1 нужна картинка высотой хотя бы 1 пиксель"),
            {picture}));
    if (bytes <= double(PictureMemoryBudget))
        return;
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (frames)
        throw TUsageError(FillText(
            Translate("RichagTable", "%1: для %2 из %3 кадров по %4 пикселей нужно %5 "
                                     "памяти, больше допустимого 1 ГиБ (%6)"),
            {option, picture, std::to_string(frames), size, Gibibytes(bytes), TableText(how)}));
    throw TUsageError(FillText(Translate("RichagTable", "%1: для %2 в %3 пикселей нужно %4 "
                                                        "памяти, больше допустимого 1 ГиБ (%5)"),
                               {option, picture, size, Gibibytes(bytes), TableText(how)}));
}

} // namespace

namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted, quotes doubled.
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The window's step with a recorded picture: what the step shows, and each scene it made.
class TTableHost : public THeadlessHost {
public:
    TTableHost(const TTableOptions& options) : clear_(options.Clear), drawing_(options.FramesDir) {
        Width = options.Width;
        Height = options.Height;
        Separator = options.Separator;
        if (drawing_) {
            Picture.SetWidth(Width);
            Picture.SetHeight(Height);
        }
    }

    TOffscreenPicture Picture;
    std::optional<TRichagScene> Solved;

    void SceneSolved(const TRichagScene& scene) override { Solved = scene; }
    // The row lists the domain-error reports among the messages, in the order they appeared.
    void ReportDomainError(const std::string& text) override { Messages.push_back(text); }
    void RenderScene(const TRichagScene& scene) override {
        if (drawing_)
            ::RenderScene(Picture, scene, clear_);
    }
    void PresentPicture() override {}

private:
    bool clear_;
    bool drawing_;
};

std::string FrameName(const std::string& dir, int step) {
    char name[32];
    std::snprintf(name, sizeof name, "step-%06d.bmp", step);
    return (std::filesystem::path(dir) / name).string();
}

void WriteRow(std::ostream& out, int step, const TTableHost& host) {
    std::string row = std::to_string(step) + "," + CsvField(host.Status) + "," +
                      PresentNumber(host.Model.State.Fi, TUse::Data) + "," +
                      std::to_string(host.Strip.Max()) + "," +
                      std::to_string(host.Strip.Position());
    if (host.Solved) {
        const TRichagScene& s = *host.Solved;
        for (const TScreenPoint& p : {s.O, s.A, s.P, s.B, s.S, s.C})
            row += "," + std::to_string(p.x) + "," + std::to_string(p.y);
        for (float v : {s.theta, s.Bx, s.By, s.mu, s.eps})
            row += "," + PresentNumber(v, TUse::Data);
    } else {
        row += std::string(17, ',');
    }
    std::string messages;
    for (const std::string& m : host.Messages)
        messages += (messages.empty() ? "" : "|") + m;
    out << row << "," << CsvField(messages) << "\n";
}

} // namespace

void RunTable(const TTableOptions& options, std::ostream& out) {
    // A run is a fresh program: its host's model starts as at start-up.
    TTableHost host(options);
    for (const auto& [field, text] : options.Fields)
        host.Field(field) = text;

    out << TableHeader << "\n";
    // A standard output that fails to take the rows ends the run: the command reports it.
    for (int step = 1; step <= options.Steps && out; ++step) {
        for (const TFieldChange& change : options.Changes)
            if (change.Step == step)
                host.Field(change.Field) = change.Text;
        host.Messages.clear();
        host.Solved.reset();

        bool moved = false;
        for (const TStripMove& move : options.StripMoves) {
            if (move.Step != step)
                continue;
            moved = true;
            try {
                host.UserMovesStrip(move.Position);
            } catch (const Exception& e) {
                // The window shows this in its error box; no step runs.
                host.Messages.push_back(ErrorBoxText(e.Message()));
            }
        }
        if (!moved)
            host.Step();

        if (options.FramesDir) {
            const std::string frame = FrameName(*options.FramesDir, step);
            try {
                WriteBmpFile(host.Picture.Image(), frame);
            } catch (const EWriteError& e) {
                // The bare message would not say which file of the run failed.
                throw Exception(frame + ": " + e.Message());
            }
        }
        WriteRow(out, step, host);
    }
}

TPlanSize PlanSize(const TTableOptions& options) {
    constexpr int DefaultWidth = 1000;
    constexpr int DefaultHeight = 750;
    const auto scaled = [](long long side, int to, int from) {
        return static_cast<int>((side * to + from / 2) / from);
    };
    if (options.WidthGiven && options.HeightGiven)
        return {options.Width, options.Height};
    if (options.WidthGiven)
        return {options.Width, scaled(options.Width, DefaultHeight, DefaultWidth)};
    if (options.HeightGiven)
        return {scaled(options.Height, DefaultWidth, DefaultHeight), options.Height};
    return {DefaultWidth, DefaultHeight};
}

TForceParams ForceParamsOf(const TTableOptions& options, const TLinkageDims& dims) {
    const TForceOptions& given = options.Forces;
    // The defaults for the dimensions, the set's force section over them, the options over both.
    TForceParams params = options.SetForces.value_or(DefaultForceParams(dims, options.Unit));
    for (int row = 0; row < GivenValueCount; ++row)
        if (given.Given[row])
            SetGivenValue(params, row, *given.Given[row]);
    if (given.NoGravity)
        params.Gravity = false;
    if (given.Working)
        params.Working = *given.Working;
    return params;
}

TRichagTexts StartTexts(const TTableOptions& options) {
    TRichagTexts texts = DefaultRichagTexts();
    for (const auto& [field, text] : options.Fields)
        texts[static_cast<int>(field)] = text;
    return texts;
}

TLinkageDims AnalysisDims(const TTableOptions& options) {
    return ReadLinkageDims(StartTexts(options), options.Separator);
}

namespace {

// A drawing in the format its file's name ends in.
void WriteDrawing(const TTableOptions& options, const TExportDrawing& drawing) {
    WriteFileSafely(options.OutputFile, FormatOfFile(options.OutputFile)->Write(drawing));
}

void WritePlan(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    const auto application = HeadlessApplication();
    const auto [width, height] = PlanSize(options);
    WriteDrawing(options, PlanDrawing(dims, options.Positions, width, height, options.Unit,
                                      ForceParamsOf(options, dims).Working));
}

// The course's positions of the options: the working stroke as the force sheets take it.
std::vector<TCoursePosition> PositionsOf(const TTableOptions& options, const TLinkageDims& dims) {
    return CoursePositions(dims, ForceParamsOf(options, dims).Working, options.Positions);
}

// The rows of a table of the turn: a row per position with --positions, else every --every.
TRowAngles RowsOf(const TTableOptions& options, const TLinkageDims& dims) {
    return options.PositionsGiven ? PositionRows(PositionsOf(options, dims))
                                  : EveryAngleRows(options.Every);
}

// The file of one position's sheet: "plans.png" gives "plans-05.png", the prime one
// "plans-05p.png" (a file's name keeps clear of the prime).
std::string SheetFileName(const std::string& file, const TCoursePosition& position) {
    const std::string extension = FormatOfFile(file)->Extension;
    char number[16];
    std::snprintf(number, sizeof number, "-%02d%s", position.Number, position.Prime ? "p" : "");
    return file.substr(0, file.size() - extension.size()) + number +
           file.substr(file.size() - extension.size());
}

TPlansScales ScalesOf(const TTableOptions& options) {
    return {options.ScaleV, options.ScaleA};
}

// The plans at one crank angle, or a sheet per position: the pages of one PDF, or a picture
// each, and then a line per file: its position, the crank angle and the file.
void WriteMotionPlans(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const auto application = HeadlessApplication();
    if (!options.PositionsGiven) {
        const double phi = Radians(*options.PhiDeg);
        WriteDrawing(options,
                     MotionPlansDrawing(dims, phi, options.Rpm, options.Unit, ScalesOf(options)));
        return;
    }
    const std::vector<TCoursePosition> positions = PositionsOf(options, dims);
    const TExportFormat& format = *FormatOfFile(options.OutputFile);
    out << "position,phi_deg,file\n";
    if (std::string(format.Extension) == ".pdf") {
        std::vector<TExportDrawing> drawings;
        for (const TCoursePosition& position : positions) {
            drawings.push_back(MotionPlansDrawing(dims, Radians(position.PhiDeg), options.Rpm,
                                                  options.Unit, ScalesOf(options)));
        }
        WriteFileSafely(options.OutputFile, WritePdfPages(drawings));
        for (const TCoursePosition& position : positions)
            out << position.Name() << "," << DataCell(position.PhiDeg) << "," << options.OutputFile
                << "\n";
        return;
    }
    for (const TCoursePosition& position : positions) {
        const std::string file = SheetFileName(options.OutputFile, position);
        WriteFileSafely(file,
                        format.Write(MotionPlansDrawing(dims, Radians(position.PhiDeg), options.Rpm,
                                                        options.Unit, ScalesOf(options))));
        out << position.Name() << "," << DataCell(position.PhiDeg) << "," << file << "\n";
    }
}

// A fresh window's turn: the first frame at the crank angle Fi0.
void WriteTurnGif(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    TTurnGifRequest request;
    request.Texts = StartTexts(options);
    request.Separator = options.Separator;
    request.Clear = options.Clear;
    request.Width = options.Width;
    request.Height = options.Height;
    request.Frames = options.FramesPerTurn;
    request.DelayCs = options.DelayCs;
    request.StartAngle = dims.Fi0;
    if (options.CropGif)
        request.CropMargin = GifCropMargin;
    WriteFileSafely(options.OutputFile, *MakeTurnGif(request));
}

// The force sheet's rows.
void WriteForces(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const TForceParams params = ForceParamsOf(options, dims);
    WriteForcesCsv(TForceAnalysis(dims, params, options.Rpm, options.Unit), RowsOf(options, dims),
                   out);
}

// The dynamics' summary, or its rows with --every.
void WriteDynamics(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const TForceParams params = ForceParamsOf(options, dims);
    const TLengthUnit unit = options.Unit;
    const TDynamics dynamics =
        LinkageDynamics(dims, params, options.Rpm, unit, *options.Forces.Delta);
    if (options.EveryGiven || options.PositionsGiven)
        WriteDynamicsCsv(dynamics, RowsOf(options, dims), out);
    else
        WriteDynamicsSummaryCsv(dynamics.Summary(), out);
}

void WriteKinematics(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteKinematicsCsv(dims, RowsOf(options, dims), options.Rpm, options.Unit, out);
}

void WriteAnalysis(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteAnalysisCsv(dims, options.Every, options.Rpm, out);
}

void WriteSummary(const TTableOptions&, const TLinkageDims& dims, std::ostream& out) {
    WriteSummaryCsv(dims, out);
}

// The student's values against the program's at the positions: a verdict per row; status 1 when
// a row cannot be read (the verdicts of the others are still written).
int RunCheck(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    const TLinkageDims dims = AnalysisDims(options);
    const TFileRead read = ReadRegularFile(options.CheckFile, MaxCheckTableBytes);
    if (read.TooLarge)
        throw Exception(FillText(Translate("RichagTable", "%1: таблица больше %2 байт"),
                                 {options.CheckFile, std::to_string(MaxCheckTableBytes)}));
    if (!read.Failure.empty())
        throw Exception(read.Failure);
    TCheckInput input;
    input.Dims = dims;
    input.Given = ForceParamsOf(options, dims);
    input.Rpm = options.Rpm;
    input.Unit = options.Unit;
    input.Delta = options.Forces.Delta;
    const int bad = WriteCheckVerdicts(ParseCheckTable(read.Bytes.toStdString()), input,
                                       PositionsOf(options, dims), options.AllowedError,
                                       options.ShowProgram, out);
    if (bad > 0) {
        err << FillText(Translate("RichagTable", "%1: не прочитано строк: %2"),
                        {options.CheckFile, std::to_string(bad)})
            << "\n";
        return 1;
    }
    return 0;
}

// An analysis mode's run: the dimensions read from the texts, then its writer.
template <void (*Write)(const TTableOptions&, const TLinkageDims&, std::ostream&)>
int OnDims(const TTableOptions& options, std::ostream& out, std::ostream&) {
    Write(options, AnalysisDims(options), out);
    return 0;
}

// The window's steps, their frames written into a folder made for them when missing.
int RunSteps(const TTableOptions& options, std::ostream& out, std::ostream&) {
    const std::vector<std::filesystem::path> made =
        options.FramesDir ? MakeFolderToWrite("--frames", *options.FramesDir)
                          : std::vector<std::filesystem::path>();
    try {
        RunTable(options, out);
    } catch (const Exception&) {
        RemoveEmptyFolders(made);
        throw;
    }
    return 0;
}

int RunSynthesizeMode(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    return RunSynthesize(options.Design,
                         {options.Fields, options.Separator, options.ParamsFile, options.Clear},
                         out, err);
}

int RunVariantsMode(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    return RunVariants(options.Design, out, err);
}

// The pictures of the modes, before any is drawn. What each holds in memory: the picture drawn
// and one copy of it, 4 bytes a pixel each (the frame before, for a GIF's changed rectangle; the
// file's bytes of a BMP frame or a PNG); a GIF keeps besides its encoded frames until the file is
// written, at worst 1.5 bytes a pixel (12-bit codes of one pixel each), twice that while its
// buffer grows.
double Pixels(long long width, long long height) {
    return double(width) * double(height);
}

const char* const SmallerPicture = MarkText("RichagTable", "меньше --width или --height");

void CheckFrames(const TTableOptions& options) {
    if (options.FramesDir)
        CheckPicture("--frames", MarkText("RichagTable", "кадра"), options.Width, options.Height, 0,
                     8 * Pixels(options.Width, options.Height), SmallerPicture);
}

void CheckGif(const TTableOptions& options) {
    CheckPicture("--gif", MarkText("RichagTable", "GIF"), options.Width, options.Height,
                 options.FramesPerTurn,
                 Pixels(options.Width, options.Height) * (8 + 3.0 * options.FramesPerTurn),
                 MarkText("RichagTable", "меньше --frames-per-turn или --width и --height"));
}

void CheckPlan(const TTableOptions& options) {
    const TPlanSize size = PlanSize(options);
    CheckPicture("--plan", MarkText("RichagTable", "плана"), size.Width, size.Height, 0,
                 FormatOfFile(options.OutputFile)->BytesPerPixel * Pixels(size.Width, size.Height),
                 SmallerPicture);
}

void CheckPlans(const TTableOptions& options) {
    if (options.PhiDeg && options.PositionsGiven)
        throw TUsageError(
            Translate("RichagTable",
                      "--plans: либо угол кривошипа (--phi DEG), либо положения (--positions N)"));
    if (!options.PhiDeg && !options.PositionsGiven)
        throw TUsageError(
            Translate("RichagTable",
                      "--plans: нужен угол кривошипа (--phi DEG) или положения (--positions N)"));
}

// A table's rows are either every so many degrees or the positions.
void CheckRows(const TTableOptions& options) {
    if (options.EveryGiven && options.PositionsGiven)
        throw TUsageError(Translate("RichagTable",
                                    "строки таблицы — либо через угол (--every DEG), либо по "
                                    "положениям (--positions N)"));
}

void CheckDynamics(const TTableOptions& options) {
    CheckRows(options);
    if (!options.Forces.Delta)
        throw TUsageError(
            Translate("RichagTable", "--dynamics: нужен --delta D, коэффициент неравномерности"));
}

void CheckVariants(const TTableOptions& options) {
    if (options.Design.OutDir.empty())
        throw TUsageError(
            Translate("RichagTable", "--variants: нужен --out DIR, папка для вариантов"));
}

// The file a mode writes; a plan's name says its format.
void SetOutputFile(TTableOptions& options, const TOptionValue& value) {
    options.OutputFile = value.Text;
}

void SetPlanFile(TTableOptions& options, const TOptionValue& value) {
    if (!FormatOfFile(value.Text))
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» не оканчивается на %3"),
                                   {value.Name, value.Text, ExportExtensionsText()}));
    options.OutputFile = value.Text;
}

void SetNothing(TTableOptions&, const TOptionValue&) {}

void SetCheckFile(TTableOptions& options, const TOptionValue& value) {
    options.CheckFile = value.Text;
}

// K,H: two numbers (the synthesis itself says which it cannot take).
void SetKH(TTableOptions& options, const TOptionValue& value) {
    const auto comma = value.Text.find(',');
    if (comma == std::string::npos || value.Text.find(',', comma + 1) != std::string::npos)
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — не %3"),
                                   {value.Name, value.Text, "K,H"}));
    const TOptionRange any;
    options.Design.K =
        ReadNumber(value.Name, value.Text.substr(0, comma), TOptionKind::Real, any).Real;
    options.Design.H =
        ReadNumber(value.Name, value.Text.substr(comma + 1), TOptionKind::Real, any).Real;
}

void SetVariants(TTableOptions& options, const TOptionValue& value) {
    options.Design.Variants = static_cast<int>(value.Whole);
}

// A mode's own option: taken by that mode alone; `kind` and `range` of its value, what Set
// stores.
constexpr TTableOption ModeOption(TModeId id, std::string_view name, TOptionKind kind,
                                  std::string_view value, std::string_view usage,
                                  TTableOption::TSet set, TOptionRange range = {}) {
    return {name, kind, range, ModeBit(id), value, usage, set};
}

} // namespace

const std::vector<TTableMode>& TableModes() {
    using enum TModeId;
    using enum TOptionKind;
    static const std::vector<TTableMode> modes = {
        {Steps, ModeOption(Steps, "", Flag, "", "", SetNothing),
         MarkText("RichagTable",
                  "       richag-table [--FIELD=TEXT ...] [--steps N] [--width W] [--height H] "
                  "[--sep C]\n"
                  "                    [--at K:FIELD=TEXT ...] [--strip P@K ...] [--frames DIR] "
                  "[--no-clear]\n"
                  "  выводит строку CSV на каждый шаг; --frames записывает DIR/step-NNNNNN.bmp на "
                  "каждом\n"
                  "  шаге\n"),
         CheckFrames, RunSteps},
        {Analysis, ModeOption(Analysis, "--analysis", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "       richag-table --analysis [--every DEG] [--rpm N] [--FIELD=TEXT ...] [--sep C]\n"
             "  выводит положение, скорость и ускорение ползуна за один оборот кривошипа\n"),
         nullptr, OnDims<WriteAnalysis>},
        {Summary, ModeOption(Summary, "--summary", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "       richag-table --summary [--FIELD=TEXT ...] [--sep C]\n"
             "  выводит характеристики оборота: крайние положения, ход, углы ходов, коэффициент\n"
             "  изменения скорости, все углы, при которых достигается каждое крайнее положение, и\n"
             "  все развороты ползуна\n"),
         nullptr, OnDims<WriteSummary>},
        {Plan,
         ModeOption(Plan, "--plan", File, "FILE", MarkText("RichagTable", "файл плана"),
                    SetPlanFile),
         MarkText(
             "RichagTable",
             "       richag-table --plan FILE [--positions N] [--width W] [--height H] [--unit U]\n"
             "                    [--FIELD=TEXT ...]\n"
             "  рисует план положений (N = 8, 12, 24 или 36) в FILE.png, FILE.svg или FILE.pdf,\n"
             "  1000 x 750, если размер не задан; одна заданная сторона сохраняет отношение 4:3\n"),
         CheckPlan, OnDims<WritePlan>},
        {Gif,
         ModeOption(Gif, "--gif", File, "FILE", MarkText("RichagTable", "файл GIF"), SetOutputFile),
         MarkText("RichagTable",
                  "       richag-table --gif FILE [--frames-per-turn N] [--delay CS] [--crop]\n"
                  "                    [--width W] [--height H] [--no-clear] [--FIELD=TEXT ...]\n"
                  "  делает один оборот кривошипа анимированным GIF размером с картинку; --crop "
                  "обрезает\n"
                  "  кадры по размаху механизма за оборот с полем 10 пикселей\n"),
         CheckGif, OnDims<WriteTurnGif>},
        {Kinematics, ModeOption(Kinematics, "--kinematics", Flag, "", "", SetNothing),
         MarkText("RichagTable",
                  "       richag-table --kinematics [--every DEG] [--rpm N] [--unit m|dm|cm|mm] "
                  "[--FIELD=TEXT ...]\n"
                  "  выводит скорости и ускорения всех звеньев за один оборот кривошипа, в СИ\n"),
         CheckRows, OnDims<WriteKinematics>},
        {Plans,
         ModeOption(Plans, "--plans", File, "FILE", MarkText("RichagTable", "файл планов"),
                    SetPlanFile),
         MarkText(
             "RichagTable",
             "       richag-table --plans FILE --phi DEG [--rpm N] [--unit U] [--FIELD=TEXT ...]\n"
             "  рисует планы скоростей и ускорений при угле кривошипа DEG в FILE.png, FILE.svg "
             "или\n"
             "  FILE.pdf (лист A4)\n"),
         CheckPlans, OnDims<WriteMotionPlans>},
        {Forces, ModeOption(Forces, "--forces", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "       richag-table --forces [--every DEG] [--rpm N] [--unit m|dm|cm|mm] [FORCES] "
             "[--FIELD=TEXT ...]\n"
             "  выводит реакции и уравновешивающий момент (по группам и рычагом Жуковского) за\n"
             "  оборот\n"),
         CheckRows, OnDims<WriteForces>},
        {Dynamics, ModeOption(Dynamics, "--dynamics", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "       richag-table --dynamics --delta D [--every DEG] [--rpm N] [--unit U] [FORCES] "
             "[--FIELD=TEXT ...]\n"
             "  выводит сводку приведённых величин и маховик для delta; --every: строка на каждый\n"
             "  угол\n"),
         CheckDynamics, OnDims<WriteDynamics>},
        {Synthesize,
         ModeOption(Synthesize, "--synthesize", Text, "K,H",
                    MarkText("RichagTable", "коэффициент изменения скорости и ход"), SetKH),
         MarkText(
             "RichagTable",
             "       richag-table --synthesize K,H [--free NAME,NAME] [--params SET] [--save SET]\n"
             "  подбирает два размера (NAME: a b d L1 L2 L3; a,L2, если не заданы) по "
             "коэффициенту\n"
             "  изменения скорости K и ходу H, остальные не меняются; --save записывает набор\n"
             "  размеров с ними\n"),
         nullptr, RunSynthesizeMode},
        {Check,
         ModeOption(Check, "--check", File, "FILE",
                    MarkText("RichagTable", "таблица значений студента"), SetCheckFile),
         MarkText("RichagTable",
                  "       richag-table --check FILE [--positions N] [--allowed PCT] "
                  "[--show-values] [--delta D]\n"
                  "                    [--rpm N] [--unit U] [FORCES] [--FIELD=TEXT ...]\n"
                  "  проверяет значения студента (строки name,position,value; name: v_B v_C "
                  "omega3\n"
                  "  omega4 a_B a_C eps3 eps4 R01 R12 R03 R34 R45 R05 M_b J_fw) и пишет для "
                  "каждого,\n"
                  "  в пределах ли оно допустимой ошибки (within) или нет (beyond)\n"),
         nullptr, RunCheck},
        {Variants,
         ModeOption(Variants, "--variants", Integer, "N",
                    MarkText("RichagTable", "число вариантов"), SetVariants, Wholes(1, 99)),
         MarkText(
             "RichagTable",
             "       richag-table --variants N [--seed S] --out DIR [--ranges FILE]\n"
             "  записывает в DIR N вариантов (наборы размеров, листы заданий) и ключ ответов\n"),
         CheckVariants, RunVariantsMode},
    };
    return modes;
}

namespace {

int RunCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TTableOptions options;
    try {
        options = ParseTableOptions(args);
    } catch (const TUsageError& e) {
        err << "richag-table: " << e.what() << "\n" << TableUsage();
        return 2;
    } catch (const TParamsFileError& e) {
        err << "richag-table: " << e.what() << "\n";
        return 1;
    }
    if (options.Help) {
        out << TableUsage();
        return 0;
    }
    if (options.Version) {
        out << "richag-table " << RICHAG_VERSION << "\n";
        return 0;
    }
    try {
        return options.Mode->Run(options, out, err);
    } catch (const EAnalysisInput& e) {
        err << "richag-table: " << e.what() << "\n";
    } catch (const Exception& e) {
        err << "richag-table: " << (options.OutputFile.empty() ? "" : options.OutputFile + ": ")
            << ErrorBoxText(e.Message()) << "\n";
    }
    return 1;
}

} // namespace

int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The run speaks the language its command line asks for from its first word on.
    UseLanguage(TableLanguage(args), {TableCatalog, SheetsCatalog}, false);
    int status = 1;
    try {
        status = RunCommand(args, out, err);
    } catch (const std::exception& e) {
        // Whatever else fails is a failure of the run, never an abort.
        err << "richag-table: " << e.what() << "\n";
    }
    // What was printed reached its file only if the stream took it to the last byte.
    out.flush();
    if (!out) {
        err << "richag-table: " << Translate("RichagTable", "стандартный вывод не удалось записать")
            << "\n";
        return status == 2 ? 2 : 1;
    }
    return status;
}
