#include "table.h"

#include "files/analysiscsv.h"
#include "files/checktable.h"
#include "files/diagramscsv.h"
#include "files/fileaccess.h"
#include "files/forcescsv.h"
#include "files/kinematicscsv.h"

#include "analysis/trust.h"
#include "analysis/userinput.h"
#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "core/language.h"
#include "core/present.h"
#include "core/system.h"
#include "core/translate.h"
#include "files/bmp.h"
#include "files/dimensionset.h"
#include "files/safewrite.h"
#include "files/translations.h"
#include "model/headlesshost.h"
#include "picture/coursesheets.h"
#include "picture/diagramsdrawing.h"
#include "picture/exportformats.h"
#include "picture/motionplansdrawing.h"
#include "picture/note.h"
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
#include <ostream>

namespace {

// "1.5 ГиБ": a count of bytes in binary gigabytes.
std::string Gibibytes(double bytes) {
    return FillText(Translate("RichagTable", "%1 ГиБ"),
                    {PresentNumber(bytes / double(PictureMemoryBudget), TUse::Estimate)});
}

// The plan's size when neither side is given.
constexpr int DefaultWidth = 1000;
constexpr int DefaultHeight = 750;

// The width the usage's lines are wrapped at.
constexpr std::size_t UsageWidth = 100;

// "--phi DEG", "[--rpm N]", "[--at K:FIELD=TEXT ...]": an option in a mode's synopsis.
std::string SynopsisItem(const TTableOption& row, TModeId mode) {
    std::string item(row.Name);
    if (!row.Value.empty())
        item += " " + std::string(row.Value);
    if (row.Repeats)
        item += " ...";
    return (row.Needs & ModeBit(mode)) ? item : "[" + item + "]";
}

// A mode's synopsis from the rows: its own option, then every option that the mode takes (the
// given values' options as [FORCES]), the fields' texts last; wrapped under its first word.
std::string ModeSynopsis(const TTableMode& mode) {
    std::vector<std::string> items;
    if (!mode.Option.Name.empty())
        items.push_back(std::string(mode.Option.Name) +
                        (mode.Option.Value.empty() ? "" : " " + std::string(mode.Option.Value)));
    bool forces = false;
    for (const TTableOption& row : TableOptions()) {
        if (!(row.Modes & ModeBit(mode.Id)) || row.Modes == AllModes)
            continue;
        if (row.Forces) {
            if (!forces)
                items.push_back("[FORCES]");
            forces = true;
            continue;
        }
        items.push_back(SynopsisItem(row, mode.Id));
    }
    if (FieldModes & ModeBit(mode.Id))
        items.push_back("[--FIELD=TEXT ...]");
    const std::string first = "       richag-table";
    const std::string indent(first.size() + 1, ' ');
    std::string lines = first;
    std::size_t length = lines.size();
    for (const std::string& item : items) {
        if (length + 1 + item.size() > UsageWidth) {
            lines += "\n" + indent + item;
            length = indent.size() + item.size();
        } else {
            lines += " " + item;
            length += 1 + item.size();
        }
    }
    return lines + "\n";
}

// Each mode's synopsis and what it does (where the plans say their size at start, %1, and the
// formats they are written in, %2).
std::string ModesUsage() {
    std::string lines;
    for (const TTableMode& mode : TableModes())
        lines += ModeSynopsis(mode) +
                 FillText(TableText(mode.Usage),
                          {std::to_string(DefaultWidth) + " x " + std::to_string(DefaultHeight),
                           ExportExtensionsText()});
    return lines;
}

// "  FIELD:" and the control names of the table of fields.
std::string FieldNamesLine() {
    std::string line = "  FIELD:";
    for (const TRichagFieldInfo& field : RichagFields)
        line += " " + std::string(field.Name);
    return line + "\n";
}

// "  --rpm N: частота вращения кривошипа ... (число от 0.01 до 1000000; без него — 60)": a line
// for each option from its row (what it does, its choices, its range, what it is without it),
// and for each mode whose option takes a number.
std::string OptionsUsage() {
    std::string lines = Translate(
        "RichagTable", "ПАРАМЕТРЫ (число пишется просто: цифры, «-» впереди, «.», порядок)\n");
    const auto line = [&](const TTableOption& row) {
        std::string text = "  " + std::string(row.Name);
        if (!row.Value.empty())
            text += " " + std::string(row.Value);
        text += ": " + TableText(row.Usage);
        if (row.Choices)
            text += ": " + row.Choices();
        std::vector<std::string> notes;
        const std::string range = row.Range.Text(row.Kind == TOptionKind::Integer);
        if (row.Kind == TOptionKind::Integer || row.Kind == TOptionKind::Real)
            notes.push_back(range);
        else if (row.Kind == TOptionKind::Text && !range.empty())
            notes.push_back(FillText(Translate("RichagTable", "каждое — %1"), {range}));
        if (row.Default)
            notes.push_back(FillText(Translate("RichagTable", "без него — %1"), {row.Default()}));
        std::erase(notes, std::string());
        for (std::size_t i = 0; i < notes.size(); ++i)
            text += (i == 0 ? " (" : "; ") + notes[i] + (i + 1 == notes.size() ? ")" : "");
        lines += text + "\n";
    };
    for (const TTableMode& mode : TableModes())
        if (mode.Option.Kind == TOptionKind::Integer || mode.Option.Kind == TOptionKind::Real)
            line(mode.Option);
    for (const TTableOption& row : TableOptions())
        line(row);
    return lines;
}

// "  FORCES: --mass, --inertia, --resistance, --no-gravity, --working (ниже)": the options of
// the force sheet's given values, from their rows.
std::string ForcesLine() {
    std::string line = "  FORCES:";
    std::string separator = " ";
    for (const TTableOption& row : TableOptions())
        if (row.Forces) {
            line += separator + std::string(row.Name);
            separator = ", ";
        }
    return line + Translate("RichagTable", " (ниже)") + "\n";
}

} // namespace

std::string TableUsage() {
    return Translate("RichagTable",
                     "использование: richag-table [--help | --version] [--lang LANG]\n") +
           ModesUsage() + FieldNamesLine() + ForcesLine() +
           FillText(Translate("RichagTable",
                              "  Один режим за запуск; параметр, которого режим не принимает, "
                              "отвергается. GIF, серия\n"
                              "  --frames или план PNG, пикселям которых нужно больше %1 памяти, "
                              "отвергаются до\n"
                              "  начала: 8 байт на пиксель картинки, а для GIF ещё 3 на пиксель "
                              "каждого кадра,\n"
                              "  хранимых до записи файла\n"),
                    {Gibibytes(double(PictureMemoryBudget))}) +
           OptionsUsage();
}

// These 23 names must keep the order and number of the fields in WriteRow: 5 of the step and
// strip, 12 screen coordinates, 5 solved values and the messages.
const char* const TableHeader = "step,status,Fi,strip_max,strip_position,O_x,O_y,A_x,A_y,P_x,P_y,"
                                "B_x,B_y,S_x,S_y,C_x,C_y,theta,Bx,By,mu,eps,messages";

namespace {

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
        throw TUsageError(
            FillText(Translate("RichagTable", "%1: для %2 из %3 кадров по %4 пикселей нужно %5 "
                                              "памяти, больше допустимого %7 (%6)"),
                     {option, picture, std::to_string(frames), size, Gibibytes(bytes),
                      TableText(how), Gibibytes(double(PictureMemoryBudget))}));
    throw TUsageError(FillText(Translate("RichagTable", "%1: для %2 в %3 пикселей нужно %4 "
                                                        "памяти, больше допустимого %6 (%5)"),
                               {option, picture, size, Gibibytes(bytes), TableText(how),
                                Gibibytes(double(PictureMemoryBudget))}));
}

} // namespace

namespace {

// RFC 4180: a field with a comma, a quote or a line break is quoted, quotes doubled.
std::string CsvField(const std::string& text) {
    // Other text goes out as it stands, the empty text included, so a step without messages ends
    // its row with an empty field. A text such as a"b becomes "a""b".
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
    // Whether a frames folder was given decides drawing_ for the whole run. Without one the
    // picture is never sized and RenderScene draws nothing, while Width and Height are set on the
    // host in both cases.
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
    // Empty until the step solves a scene. RunTable empties it before each step, so a scene left
    // from an earlier step cannot appear in a later row; if a step solves more than one, the last
    // one stays.
    std::optional<TRichagScene> Solved;

    void SceneSolved(const TRichagScene& scene) override { Solved = scene; }
    // The row lists the domain-error reports among the messages, in the order they appeared.
    void ReportDomainError(const std::string& text) override { Messages.push_back(text); }
    void RenderScene(const TRichagScene& scene) override {
        // The leading :: reaches the free function. Inside the class the plain name would find
        // this method, which hides it.
        if (drawing_)
            ::RenderScene(Picture, scene, clear_);
    }
    // There is no screen to bring the picture to: RunTable takes it from Picture itself after the
    // step.
    void PresentPicture() override {}

private:
    bool clear_;
    bool drawing_;
};

std::string FrameName(const std::string& dir, int step) {
    char name[32];
    std::snprintf(name, sizeof name, "step-%06d.bmp", step);
    return NameOfPath(PathOfName(dir) / name);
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
            } catch (const EFCreateError& e) {
                throw EToolFileFailure(FileFailureText(frame, e));
            } catch (const EWriteError& e) {
                throw EToolFileFailure(FileFailureText(frame, e));
            }
        }
        WriteRow(out, step, host);
    }
}

TPlanSize PlanSize(const TTableOptions& options) {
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
    // The defaults for the dimensions, the values the set's force section has typed over them
    // (as the window takes them), the options over both.
    TForceParams params =
        options.SetForces
            ? FollowingDefaults(*options.SetForces, options.SetForcesTyped, dims, options.Unit)
            : DefaultForceParams(dims, options.Unit);
    for (int row = 0; row < GivenValueCount; ++row)
        if (given.Given[row])
            SetGivenValue(params, row, *given.Given[row]);
    if (given.NoGravity)
        params.Gravity = false;
    if (given.Working)
        params.Working = *given.Working;
    if (given.Diagram)
        params.Diagram = *given.Diagram;
    return params;
}

// The texts before the first step: the defaults with the fields of the options laid over them, the
// last one winning when a field is repeated. Changes meant for a later step are not looked at, so
// an analysis never sees them.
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

// The scales typed as options, else as the set gave them, else the round values that fit.
TCourseScales ScalesOf(const TTableOptions& options) {
    TCourseScales scales = options.SetScales;
    for (const TScaleRow& row : ScaleRows)
        if (options.Scales[row.Kind])
            scales[row.Kind] = options.Scales[row.Kind];
    return scales;
}

void WritePlan(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    const auto application = HeadlessApplication();
    const auto [width, height] = PlanSize(options);
    WriteDrawing(options, PlanDrawing(dims, options.Positions, width, height, options.Unit, '.',
                                      ForceParamsOf(options, dims).Working,
                                      ScalesOf(options)[TScaleKind::Length]));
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

// The plans at one crank angle, or a sheet per position: the pages of one PDF, or a picture
// each, and then a line per file: its position, the crank angle and the file.
void WriteMotionPlans(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const auto application = HeadlessApplication();
    if (!options.PositionsGiven) {
        const double phi = Radians(*options.PhiDeg);
        WriteDrawing(options, MotionPlansDrawing(dims, phi, options.Rpm, options.Unit, '.',
                                                 ScalesOf(options)));
        return;
    }
    const std::vector<TCoursePosition> positions = PositionsOf(options, dims);
    const TExportFormat& format = *FormatOfFile(options.OutputFile);
    out << "position,phi_deg,file\n";
    if (std::string(format.Extension) == ".pdf") {
        std::vector<TExportDrawing> drawings;
        for (const TCoursePosition& position : positions) {
            drawings.push_back(MotionPlansDrawing(dims, Radians(position.PhiDeg), options.Rpm,
                                                  options.Unit, '.', ScalesOf(options),
                                                  position.Name()));
        }
        WriteFileSafely(options.OutputFile, WritePdfPages(drawings));
        for (const TCoursePosition& position : positions)
            out << position.Name() << "," << DataCell(position.PhiDeg) << "," << options.OutputFile
                << "\n";
        return;
    }
    for (const TCoursePosition& position : positions) {
        const std::string file = SheetFileName(options.OutputFile, position);
        WriteFileSafely(file, format.Write(MotionPlansDrawing(dims, Radians(position.PhiDeg),
                                                              options.Rpm, options.Unit, '.',
                                                              ScalesOf(options), position.Name())));
        out << position.Name() << "," << DataCell(position.PhiDeg) << "," << file << "\n";
    }
}

// The diagrams' comparison at the positions, and their sheet with --drawing.
void WriteDiagrams(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    TDiagramsRequest request;
    request.Dims = dims;
    request.Working = ForceParamsOf(options, dims).Working;
    request.Positions = options.Positions;
    request.Rpm = options.Rpm;
    request.Unit = options.Unit;
    // The poles given as options, else as the set keeps them.
    const TDiagramPoles& kept = options.SetScales.Poles;
    request.Poles = {options.PoleV ? options.PoleV : kept.H1,
                     options.PoleA ? options.PoleA : kept.H2};
    const TKinematicDiagrams diagrams = KinematicDiagrams(dims, request.Working, request.Positions,
                                                          request.Rpm, request.Unit, request.Poles);
    if (!diagrams.Assembled)
        throw Exception(
            Translate("RichagTable", "механизм не собирается во всех положениях: диаграмм нет"));
    if (!options.SheetFile.empty()) {
        const auto application = HeadlessApplication();
        WriteFileSafely(options.SheetFile,
                        FormatOfFile(options.SheetFile)->Write(KinematicDiagramsDrawing(request)));
    }
    WriteDiagramsCsv(diagrams, out);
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
    // Without --crop the request keeps its own initial CropMargin, and the frames keep the full
    // picture size.
    if (options.CropGif)
        request.CropMargin = GifCropMargin;
    WriteFileSafely(options.OutputFile, *MakeTurnGif(request));
}

// The force sheet's rows.
void WriteForces(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const TForceParams params = ForceParamsOf(options, dims);
    WriteForcesCsv(TForceAnalysis(dims, params, options.Rpm, options.Unit), RowsOf(options, dims),
                   out, ScalesOf(options)[TScaleKind::Force]);
}

// The dynamics' summary, or its rows with --every.
void WriteDynamics(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const TForceParams params = ForceParamsOf(options, dims);
    const TLengthUnit unit = options.Unit;
    const TDynamics dynamics =
        LinkageDynamics(dims, params, options.Rpm, unit, *options.Forces.Delta);
    if (options.EveryGiven || options.PositionsGiven)
        WriteDynamicsCsv(dynamics, RowsOf(options, dims), out);
    else {
        const TDynamicsSummary& s = dynamics.Summary();
        WriteDynamicsSummaryCsv(s, out);
        // The tangents of the energy-mass diagram at the student's scales, where given.
        const TCourseScales scales = ScalesOf(options);
        const std::optional<double> muJ = scales[TScaleKind::Inertia];
        const std::optional<double> muE = scales[TScaleKind::Energy];
        if (muJ || muE) {
            const TEnergyMassScales offered =
                OfferedEnergyMassScales(s.JrMax - s.JrMin, s.DTMax - s.DTMin);
            WriteTangentAnglesCsv(
                EnergyMassTangents(muJ.value_or(offered.MuJ), muE.value_or(offered.MuE),
                                   CrankOmega(options.Rpm), *options.Forces.Delta),
                out);
        }
    }
}

// The explanatory note at the crank angle --phi (Fi0 without it), with every position of
// --positions, as ODT or PDF by its name.
void WriteNote(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    const auto application = HeadlessApplication();
    // The note is written in the language of --lang, its drawings' texts too.
    InstallTranslationsInApplication();
    TNoteRequest request;
    request.Dims = dims;
    request.Unit = options.Unit;
    request.Rpm = options.Rpm;
    request.Given = ForceParamsOf(options, dims);
    request.Delta = options.Forces.Delta.value_or(options.SetDelta.value_or(DefaultFluctuation));
    request.DiscDiameter = options.SetDisc;
    request.Phi = options.PhiDeg ? Radians(*options.PhiDeg) : dims.Fi0;
    if (options.PositionsGiven)
        request.Positions = options.Positions;
    request.Title = options.SetTitle.value_or(TNoteTitle{});
    for (const TNoteTitleField& field : NoteTitleFields)
        if (!(options.Title.*field.Member).empty())
            request.Title.*field.Member = options.Title.*field.Member;
    request.Date = QDate::currentDate();
    // A dimension given on the command line over the set's is not what the design gave.
    if (options.SetSynthesis && options.SetDims && SameDesign(*options.SetDims, dims))
        request.Synthesis = options.SetSynthesis;
    WriteFileSafely(options.OutputFile, NoteBytes(request, *NoteFormatOf(options.OutputFile)));
}

// A course sheet on A1, or in tiles on A3 or A4: the note's request with the plan of positions'
// count and the plans' scales.
void WriteCourseSheet(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    const auto application = HeadlessApplication();
    InstallTranslationsInApplication();
    TCourseSheetRequest request;
    request.Note.Dims = dims;
    request.Note.Unit = options.Unit;
    request.Note.Rpm = options.Rpm;
    request.Note.Given = ForceParamsOf(options, dims);
    request.Note.Delta =
        options.Forces.Delta.value_or(options.SetDelta.value_or(DefaultFluctuation));
    request.Note.DiscDiameter = options.SetDisc;
    request.Note.Phi = options.PhiDeg ? Radians(*options.PhiDeg) : dims.Fi0;
    request.Note.Title = options.SetTitle.value_or(TNoteTitle{});
    for (const TNoteTitleField& field : NoteTitleFields)
        if (!(options.Title.*field.Member).empty())
            request.Note.Title.*field.Member = options.Title.*field.Member;
    request.Note.Date = QDate::currentDate();
    request.Positions = options.Positions;
    request.Plans = ScalesOf(options);
    request.LengthScale = request.Plans[TScaleKind::Length];
    WriteFileSafely(options.OutputFile, CourseSheetPdf(*CourseSheetByNumber(options.Sheet), request,
                                                       *SheetPaperByName(options.Paper)));
}

void WriteKinematics(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteKinematicsCsv(dims, RowsOf(options, dims), options.Rpm, options.Unit, out);
}

void WriteAnalysis(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteAnalysisCsv(dims, options.Every, options.Rpm, out);
}

void WriteSummary(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteSummaryCsv(dims, options.Forces.Working.value_or(TWorkingStroke::Slow), out);
}

// The student's values against the program's at the positions: a verdict per row; status 1 when
// a row cannot be read (the verdicts of the others are still written).
int RunCheck(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    const TLinkageDims dims = AnalysisDims(options);
    if (const std::optional<std::string> reason = DistrustReason(dims)) {
        err << "richag-table: " << *reason << "\n";
        return 1;
    }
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
    // Delta and the allowed error as the options give them, else as the set does.
    input.Delta = options.Forces.Delta ? options.Forces.Delta : options.SetDelta;
    // The lengths on the plans at the student's scales (the options', the set's, the table's),
    // else at the ones the program's sheets take.
    input.Scales = ScalesOf(options);
    input.SheetScale = [dims, rpm = options.Rpm, unit = options.Unit](TScaleKind kind,
                                                                      double phiDeg) {
        return PlansSheetScale(kind, dims, Radians(phiDeg), rpm, unit);
    };
    const int bad = WriteCheckVerdicts(
        ParseCheckTable(read.Bytes.toStdString()), input, PositionsOf(options, dims),
        options.AllowedError.value_or(options.SetAllowedError.value_or(DefaultAllowedError)),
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
    // The dimensions are read before Write is entered, so texts that cannot be read stop the run
    // before an output file is written or a row printed. With the writer as a template argument,
    // each instance is a plain function that fits the Run column of TableModes.
    Write(options, AnalysisDims(options), out);
    return 0;
}

// An analysis the windows show only for dimensions they trust: refused here by the same rule,
// with the same sentence, before anything is written.
template <void (*Write)(const TTableOptions&, const TLinkageDims&, std::ostream&)>
int OnTrustedDims(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    const TLinkageDims dims = AnalysisDims(options);
    if (const std::optional<std::string> reason = DistrustReason(dims)) {
        err << "richag-table: " << *reason << "\n";
        return 1;
    }
    Write(options, dims, out);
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
        // A folder the run made holds nothing of a run that failed: its frames go with it.
        if (!made.empty())
            for (int step = 1; step <= options.Steps; ++step) {
                std::error_code ignored;
                std::filesystem::remove(FrameName(*options.FramesDir, step), ignored);
            }
        RemoveEmptyFolders(made);
        throw;
    }
    return 0;
}

// Does not go through OnDims: the synthesis gets the field texts and the params file as given,
// together with the design options.
int RunSynthesizeMode(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    return RunSynthesize(options.Design,
                         {options.Fields, options.Separator, options.ParamsFile, options.Clear},
                         out, err);
}

// Only the design options are passed on. Field texts and a set of dimensions play no part, in
// keeping with the usage, which excepts this mode from --params.
int RunVariantsMode(const TTableOptions& options, std::ostream& out, std::ostream& err) {
    return RunVariants(options.Design, out, err);
}

// The pictures of the modes, before any is drawn. What each holds in memory: the picture drawn
// and one copy of it, 4 bytes a pixel each (the frame before, for a GIF's changed rectangle; the
// file's bytes of a BMP frame or a PNG); a GIF keeps besides its encoded frames until the file is
// written, at worst 1.5 bytes a pixel (12-bit codes of one pixel each), twice that while its
// buffer grows.
double Pixels(long long width, long long height) {
    // Both sides become double before they are multiplied: 100000 x 100000 would not fit a 32-bit
    // int.
    return double(width) * double(height);
}

// Holds the marked text and not its translation, because it is set up before RichagTableMain has
// chosen the language; CheckPicture translates it when a message is needed.
const char* const SmallerPicture = MarkText("RichagTable", "меньше --width или --height");

// Without a frames folder the run draws no picture, so the size is not held against the budget.
// With one, 1920 x 1080 counts as 8 * 2073600 = 16588800 bytes, however many steps there are,
// since each frame goes to its file before the next.
void CheckFrames(const TTableOptions& options) {
    if (options.FramesDir)
        CheckPicture("--frames", MarkText("RichagTable", "кадра"), options.Width, options.Height, 0,
                     8 * Pixels(options.Width, options.Height), SmallerPicture);
}

// The cost grows with the number of frames. At 800 x 600, 742 frames need 480000 * (8 + 2226) =
// 1072320000 bytes and pass, while 743 need 1073760000 and exceed the 1073741824 of one gibibyte.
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

// An empty folder name is treated like a missing option.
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

void SetNoteFile(TTableOptions& options, const TOptionValue& value) {
    if (!NoteFormatOf(value.Text))
        throw TUsageError(FillText(
            Translate("RichagTable", "%1: «%2» не оканчивается на %3"),
            {value.Name, value.Text,
             FillText(Translate("ExportFormats", " или %1"), {".pdf"}).insert(0, ".odt")}));
    options.OutputFile = value.Text;
}

// N FILE.pdf: the course sheet's number and its file.
void SetSheet(TTableOptions& options, const TOptionValue& value) {
    const TExportFormat* format = FormatOfFile(value.File);
    if (!format || std::string(format->Extension) != ".pdf")
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» не оканчивается на %3"),
                                   {value.Name, value.File, ".pdf"}));
    options.Sheet = static_cast<int>(value.Whole);
    options.OutputFile = value.File;
}

// For modes chosen by a bare flag: naming the mode says everything, and there is no value to
// store.
void SetNothing(TTableOptions&, const TOptionValue&) {}

void SetCheckFile(TTableOptions& options, const TOptionValue& value) {
    options.CheckFile = value.Text;
}

// K,H: two numbers (the synthesis itself says which it cannot take).
void SetKH(TTableOptions& options, const TOptionValue& value) {
    // Exactly one comma is accepted: "1.4,100" gives K = 1.4 and H = 100, while "1,4,100" is
    // refused because it could be split in two ways.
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
    // The cast loses nothing, as the row of this mode limits N to 1 to 99.
    options.Design.Variants = static_cast<int>(value.Whole);
}

// A mode's own option: taken by that mode alone; `kind` and `range` of its value, what Set
// stores.
constexpr TTableOption ModeOption(TModeId id, std::string_view name, TOptionKind kind,
                                  std::string_view value, std::string_view usage,
                                  TTableOption::TSet set, TOptionRange range = {}) {
    // The parameters come in another order than the fields of the row: the range is last so that
    // options without limits can leave it out. ModeBit(id) is what ties the option to its one
    // mode.
    return {name, kind, range, ModeBit(id), value, usage, set};
}

// A mode's own option whose value a file's name follows.
constexpr TTableOption ModeOptionWithFile(TModeId id, std::string_view name, TOptionKind kind,
                                          std::string_view value, std::string_view usage,
                                          TTableOption::TSet set, TOptionRange range) {
    TTableOption option = ModeOption(id, name, kind, value, usage, set, range);
    option.FileFollows = true;
    return option;
}

} // namespace

const std::vector<TTableMode>& TableModes() {
    using enum TModeId;
    using enum TOptionKind;
    static const std::vector<TTableMode> modes = {
        {Steps, ModeOption(Steps, "", Flag, "", "", SetNothing),
         MarkText("RichagTable", "  выводит строку CSV на каждый шаг\n"), CheckFrames, RunSteps},
        {Analysis, ModeOption(Analysis, "--analysis", Flag, "", "", SetNothing),
         MarkText("RichagTable",
                  "  выводит положение, скорость и ускорение ползуна за один оборот кривошипа\n"),
         nullptr, OnTrustedDims<WriteAnalysis>},
        {Summary, ModeOption(Summary, "--summary", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "  выводит характеристики оборота: крайние положения, ход, углы ходов, коэффициент\n"
             "  изменения скорости, все углы, при которых достигается каждое крайнее положение, и\n"
             "  все развороты ползуна\n"),
         nullptr, OnTrustedDims<WriteSummary>},
        {Plan,
         ModeOption(Plan, "--plan", File, "FILE", MarkText("RichagTable", "файл плана"),
                    SetPlanFile),
         MarkText("RichagTable", "  рисует план положений в FILE (%2), %1, если размер не задан;\n"
                                 "  одна заданная сторона сохраняет отношение сторон\n"),
         CheckPlan, OnTrustedDims<WritePlan>},
        {Gif,
         ModeOption(Gif, "--gif", File, "FILE", MarkText("RichagTable", "файл GIF"), SetOutputFile),
         MarkText("RichagTable", "  делает один оборот кривошипа анимированным GIF размером с "
                                 "картинку; --crop обрезает\n"
                                 "  кадры по размаху механизма за оборот с полем 10 пикселей\n"),
         CheckGif, OnDims<WriteTurnGif>},
        {Kinematics, ModeOption(Kinematics, "--kinematics", Flag, "", "", SetNothing),
         MarkText("RichagTable",
                  "  выводит скорости и ускорения всех звеньев за один оборот кривошипа, в СИ\n"),
         CheckRows, OnTrustedDims<WriteKinematics>},
        {Plans,
         ModeOption(Plans, "--plans", File, "FILE", MarkText("RichagTable", "файл планов"),
                    SetPlanFile),
         MarkText(
             "RichagTable",
             "  рисует планы скоростей и ускорений при угле кривошипа DEG в FILE (%2), лист A4;\n"
             "  с --positions — лист на каждое положение: страница PDF или FILE-00, FILE-05p "
             "...\n"),
         CheckPlans, OnTrustedDims<WriteMotionPlans>},
        {Diagrams, ModeOption(Diagrams, "--diagrams", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "  строит кинематические диаграммы ползуна по методу хорд в положениях и выводит\n"
             "  v_C и a_C по планам, по диаграммам и точно с расхождениями в %, затем масштабы;\n"
             "  --drawing рисует лист диаграмм\n"),
         nullptr, OnTrustedDims<WriteDiagrams>},
        {Forces, ModeOption(Forces, "--forces", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "  выводит реакции и уравновешивающий момент (по группам и рычагом Жуковского) за\n"
             "  оборот\n"),
         CheckRows, OnTrustedDims<WriteForces>},
        {Dynamics, ModeOption(Dynamics, "--dynamics", Flag, "", "", SetNothing),
         MarkText(
             "RichagTable",
             "  выводит сводку приведённых величин и маховик для delta; --every: строка на каждый\n"
             "  угол\n"),
         CheckDynamics, OnTrustedDims<WriteDynamics>},
        {Synthesize,
         ModeOption(Synthesize, "--synthesize", Text, "K,H",
                    MarkText("RichagTable", "коэффициент изменения скорости и ход"), SetKH),
         MarkText(
             "RichagTable",
             "  подбирает два размера (--free) по коэффициенту изменения скорости K и ходу H,\n"
             "  остальные не меняются; --save записывает набор размеров с ними\n"),
         nullptr, RunSynthesizeMode},
        {Check,
         ModeOption(Check, "--check", File, "FILE",
                    MarkText("RichagTable", "таблица значений студента"), SetCheckFile),
         MarkText("RichagTable",
                  "  проверяет значения студента в положениях (строки name,position,value; name:\n"
                  "  v_B v_C omega3 omega4 a_B a_C eps3 eps4 R01 R12 R03 R34 R45 R05 M_b J_fw;\n"
                  "  длины на планах в мм pb pc bc pi_b pi_c pi_n3 p3k при масштабах из строк\n"
                  "  mu_v,,MU и mu_a,,MU или --scale-v, --scale-a; длины на планах сил в мм\n"
                  "  F_pc_mm R34_mm R05_mm R12_mm R03_mm при μF из строки mu_f,,MU или --scale-f)\n"
                  "  и пишет для каждого, в пределах ли\n"
                  "  оно допустимой ошибки (within) или нет (beyond)\n"),
         nullptr, RunCheck},
        {Note,
         ModeOption(Note, "--note", File, "FILE", MarkText("RichagTable", "файл записки"),
                    SetNoteFile),
         MarkText("RichagTable", "  пишет пояснительную записку курсового проекта в FILE.odt или "
                                 "FILE.pdf (A4)\n"),
         nullptr, OnDims<WriteNote>},
        {Sheet,
         ModeOptionWithFile(Sheet, "--sheet", Integer, "1|2|3 FILE.pdf",
                            MarkText("RichagTable", "лист курсового проекта и его файл"), SetSheet,
                            Wholes(1, CourseSheetCount)),
         MarkText("RichagTable",
                  "  чертит лист курсового проекта на A1 (841 x 594 мм) с рамкой и основной\n"
                  "  надписью: 1 — план положений и планы скоростей и ускорений при --phi, 2 —\n"
                  "  силовой расчёт при --phi, 3 — динамика и маховик; --paper A3 или A4 делит\n"
                  "  лист на части с рисками\n"),
         nullptr, OnDims<WriteCourseSheet>},
        {Variants,
         ModeOption(Variants, "--variants", Integer, "N",
                    MarkText("RichagTable", "число вариантов"), SetVariants, Wholes(1, 99)),
         MarkText(
             "RichagTable",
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
        // A value holding a line break or another control is shown escaped, on one line.
        err << "richag-table: " << EscapedText(e.what()) << "\n" << TableUsage();
        return 2;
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
        // Usage first, then files: the set is read once every option is known good.
        ReadParamsFile(options);
        return options.Mode->Run(options, out, err);
    } catch (const TParamsFileError& e) {
        err << "richag-table: " << e.what() << "\n";
    } catch (const EAnalysisInput& e) {
        err << "richag-table: " << e.what() << "\n";
    } catch (const EToolFileFailure& e) {
        err << "richag-table: " << e.what() << "\n";
    } catch (const Exception& e) {
        err << "richag-table: "
            << (options.OutputFile.empty() ? ErrorBoxText(e.Message())
                                           : FileFailureText(options.OutputFile, e))
            << "\n";
    }
    return 1;
}

} // namespace

int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // The run speaks the language its command line asks for from its first word on.
    UseLanguage(TableLanguage(args), {TableCatalog, SheetsCatalog}, false);
    // Its messages quote numbers as its options take them, with "."; a host that runs it (a
    // test) gets its own sign back afterwards.
    SetRunDecimalSeparator('.');
    // An application already running (a test's) draws in it too.
    if (QCoreApplication::instance())
        InstallTranslationsInApplication();
    int status = 1;
    try {
        status = RunCommand(args, out, err);
    } catch (const std::exception& e) {
        // Whatever else fails is a failure of the run, never an abort.
        err << "richag-table: " << e.what() << "\n";
    }
    SetRunDecimalSeparator('\0');
    // What was printed reached its file only if the stream took it to the last byte.
    out.flush();
    if (!out) {
        err << "richag-table: " << Translate("RichagTable", "стандартный вывод не удалось записать")
            << "\n";
        return status == 2 ? 2 : 1;
    }
    return status;
}
