#include "table.h"

#include "files/analysiscsv.h"
#include "files/forcescsv.h"
#include "files/kinematicscsv.h"

#include "core/convert.h"
#include "core/errors.h"
#include "core/fpu.h"
#include "files/bmp.h"
#include "files/dimensionset.h"
#include "files/safewrite.h"
#include "model/headlesshost.h"
#include "picture/motionplansdrawing.h"
#include "picture/picture.h"
#include "picture/plan.h"
#include "picture/turngif.h"

#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <ostream>
#include <unistd.h>

namespace {

// The usage's lines of every mode.
std::string ModesUsage() {
    std::string lines;
    for (const TTableMode& mode : TableModes())
        lines += mode.Usage;
    return lines;
}

// "  FIELD:" and the control names of the table of fields.
std::string FieldNamesLine() {
    std::string line = "  FIELD:";
    for (const TRichagFieldInfo& field : RichagFields)
        line += " " + std::string(field.Name);
    return line + "\n";
}

} // namespace

const std::string TableUsage =
    "usage: richag-table [--FIELD=TEXT ...] [--steps N] [--width W] [--height H] [--sep C]\n"
    "                    [--at K:FIELD=TEXT ...] [--strip P@K ...] [--frames DIR] [--no-clear]\n" +
    FieldNamesLine() +
    "  prints one CSV row per step; --frames writes DIR/step-NNNNNN.bmp for every step\n" +
    ModesUsage() +
    "  FORCES: --mass m1,m2,m3,m4,m5 (kg) --inertia J1,J3,J4 (kg m^2) --resistance F (N)\n"
    "          --no-gravity --working slow|increasing|decreasing (each value 0 to 1e9)\n"
    "       richag-table --synthesize K,H [--free NAME,NAME] [--params SET] [--save SET]\n"
    "  finds two dimensions (NAME: a b d L1 L2 L3; a,L2 unless given) for the time ratio K\n"
    "  and the stroke H, every other one kept; --save writes the dimension set with them\n"
    "       richag-table --variants N [--seed S] --out DIR [--ranges FILE]\n"
    "  writes N variants (dimension sets, task sheets) and their answer key into DIR\n"
    "  --params SET reads a dimension set; options on the command line override it anywhere\n"
    "  a GIF, a --frames series or a PNG plan whose pixels would need more than 1 GiB of memory\n"
    "  is refused before it starts: 8 bytes a pixel of the picture, and for a GIF 3 more a\n"
    "  pixel of every frame, kept until the file is written\n"
    "  --version prints the version\n";

const char* const TableHeader = "step,status,Fi,strip_max,strip_position,O_x,O_y,A_x,A_y,P_x,P_y,"
                                "B_x,B_y,S_x,S_y,C_x,C_y,theta,Bx,By,mu,eps,messages";

namespace {

// A whole text of decimal digits within [low, high].
std::optional<long long> Decimal(std::string_view text, long long low, long long high) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '+' ||
        value < low || value > high)
        return std::nullopt;
    return value;
}

class TArgs {
public:
    explicit TArgs(const std::vector<std::string>& args) : args_(args) {}
    bool Done() const { return at_ >= args_.size(); }
    const std::string& Next() { return args_[at_++]; }
    // The value of "--name=value" or of "--name value".
    std::string ValueOf(const std::string& option, const std::string& inlineValue, bool hasInline) {
        if (hasInline)
            return inlineValue;
        if (Done())
            throw TUsageError(option + ": missing value");
        return Next();
    }

private:
    const std::vector<std::string>& args_;
    std::size_t at_ = 0;
};

long long NumberOption(const std::string& option, const std::string& value, long long low,
                       long long high) {
    const auto number = Decimal(value, low, high);
    if (!number)
        throw TUsageError(option + ": '" + value + "' is not an integer from " +
                          std::to_string(low) + " to " + std::to_string(high));
    return *number;
}

TRichagField FieldOption(const std::string& option, std::string_view name) {
    const auto field = RichagFieldByName(name);
    if (!field)
        throw TUsageError(option + ": unknown field '" + std::string(name) + "'");
    return *field;
}

std::string Shortest(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A real within (low, high]: the whole text read as a decimal number.
double RealOption(const std::string& option, const std::string& value, double low, double high) {
    const char* begin = value.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (value.empty() || end != begin + value.size() || !(number > low && number <= high))
        throw TUsageError(option + ": '" + value + "' is not a number above " + Shortest(low) +
                          " up to " + Shortest(high));
    return number;
}

// The plan's file format, by the file name's extension.
enum class TPlanFormat { Png, Svg, Pdf };
std::optional<TPlanFormat> PlanFormat(const std::string& file) {
    const auto endsWith = [&](const char* extension) {
        const std::string e = extension;
        if (file.size() < e.size())
            return false;
        for (std::size_t i = 0; i < e.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(file[file.size() - e.size() + i])) != e[i])
                return false;
        return true;
    };
    if (endsWith(".png"))
        return TPlanFormat::Png;
    if (endsWith(".svg"))
        return TPlanFormat::Svg;
    if (endsWith(".pdf"))
        return TPlanFormat::Pdf;
    return std::nullopt;
}

// The mode an option asks for, or null.
const TTableMode* ModeByOption(std::string_view option) {
    for (const TTableMode& mode : TableModes())
        if (mode.Option == option)
            return &mode;
    return nullptr;
}

constexpr long long MaxSteps = 100000000;
// The analysis takes steps above this, in degrees: fewer than 360,000 rows a turn.
constexpr double MinEvery = 1e-3;
constexpr long long MaxSide = 32767;
// The plans of velocities and accelerations of a crank turning slower than this are points.
constexpr double MinPlansRpm = 0.01;

constexpr double MaxForceValue = MaxForceGiven;

// A list of N reals from 0 to MaxForceValue, separated by commas.
template <std::size_t N>
std::array<double, N> ListOption(const std::string& option, const std::string& value,
                                 const char* what) {
    std::vector<std::string> items(1);
    for (const char c : value) {
        if (c == ',')
            items.emplace_back();
        else
            items.back() += c;
    }
    if (items.size() != N)
        throw TUsageError(option + ": '" + value + "' is not " + what);
    std::array<double, N> list{};
    for (std::size_t i = 0; i < N; ++i) {
        const char* begin = items[i].c_str();
        char* end = nullptr;
        const double number = std::strtod(begin, &end);
        if (items[i].empty() || end != begin + items[i].size() || !(number >= 0) ||
            !(number <= MaxForceValue))
            throw TUsageError(option + ": '" + items[i] + "' is not a number from 0 to " +
                              Shortest(MaxForceValue) + " (" + what + ")");
        list[i] = number;
    }
    return list;
}

// Whether the options ask for the mode of this option.
bool ModeIs(const TTableOptions& options, std::string_view option) {
    return options.Mode && options.Mode->Option == option;
}

// The options of the force and dynamics sheets; false for any other option.
bool ForceOption(const std::string& name, const std::function<std::string()>& value,
                 TTableOptions& options) {
    TForceOptions& forces = options.Forces;
    if (name == "--mass") {
        forces.Mass = ListOption<5>(name, value(), "m1,m2,m3,m4,m5 in kg");
    } else if (name == "--inertia") {
        forces.Inertia = ListOption<3>(name, value(), "J1,J3,J4 in kg m^2");
    } else if (name == "--resistance") {
        forces.Resistance = ListOption<1>(name, value(), "a force in N")[0];
    } else if (name == "--no-gravity") {
        forces.NoGravity = true;
    } else if (name == "--working") {
        const std::string text = value();
        if (text == "slow")
            forces.Working = TWorkingStroke::Slow;
        else if (text == "increasing")
            forces.Working = TWorkingStroke::Increasing;
        else if (text == "decreasing")
            forces.Working = TWorkingStroke::Decreasing;
        else
            throw TUsageError(name + ": '" + text + "' is not slow, increasing or decreasing");
    } else if (name == "--delta") {
        const std::string text = value();
        const double delta = RealOption(name, text, 0, 1);
        if (!(delta < 1))
            throw TUsageError(name + ": '" + text + "' is not a number above 0 below 1");
        forces.Delta = delta;
    } else {
        return false;
    }
    return true;
}

// What the force and dynamics sheets need beyond their options.
void CheckForceOptions(const TTableOptions& options) {
    if (!ModeIs(options, "--forces") && !ModeIs(options, "--dynamics"))
        return;
    if (!(options.Rpm > 0))
        throw TUsageError("--rpm: '" + Shortest(options.Rpm) +
                          "' is not above 0 (the crank must turn for its forces)");
    if (ModeIs(options, "--dynamics") && !options.Forces.Delta)
        throw TUsageError("--dynamics: needs --delta D, the coefficient of fluctuation");
}

// "1.5 GiB": a count of bytes in binary gigabytes.
std::string Gibibytes(double bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g GiB", bytes / double(PictureMemoryBudget));
    return text;
}

// A picture of the run: at least a pixel either way, and its pixels within the budget. `bytes`
// is what they would take in memory, `frames` how many frames a GIF has (0 for one picture);
// `how` says how to ask for less.
void CheckPicture(const std::string& option, const char* what, long long width, long long height,
                  int frames, double bytes, const char* how) {
    if (width < 1)
        throw TUsageError("--width: " + std::string(what) +
                          " needs a picture at least 1 pixel wide");
    if (height < 1)
        throw TUsageError("--height: " + std::string(what) +
                          " needs a picture at least 1 pixel high");
    if (bytes > double(PictureMemoryBudget))
        throw TUsageError(option + ": " + what +
                          (frames ? " of " + std::to_string(frames) + " frames" : "") + " of " +
                          std::to_string(width) + " x " + std::to_string(height) +
                          " pixels would need " + Gibibytes(bytes) +
                          " of memory, above the 1 GiB allowed (" + how + ")");
}

// The pictures the options ask for, before any is drawn. What each holds in memory: the
// picture drawn and one copy of it, 4 bytes a pixel each (the frame before, for a GIF's changed
// rectangle; the file's bytes of a BMP frame or a PNG); a GIF keeps besides its encoded frames
// until the file is written, at worst 1.5 bytes a pixel (12-bit codes of one pixel each), twice
// that while its buffer grows.
void CheckPictures(const TTableOptions& options) {
    const auto pixels = [](long long width, long long height) { return double(width) * height; };
    if (ModeIs(options, "--gif"))
        CheckPicture("--gif", "the GIF", options.Width, options.Height, options.FramesPerTurn,
                     pixels(options.Width, options.Height) * (8 + 3.0 * options.FramesPerTurn),
                     "fewer --frames-per-turn or a smaller --width and --height");
    if (ModeIs(options, "--plan")) {
        const TPlanSize size = PlanSize(options);
        const bool png = PlanFormat(options.OutputFile) == TPlanFormat::Png;
        CheckPicture("--plan", "the plan", size.Width, size.Height, 0,
                     png ? 8 * pixels(size.Width, size.Height) : 0,
                     "a smaller --width or --height");
    }
    if (!options.Mode && !options.DesignMode && options.FramesDir)
        CheckPicture("--frames", "a frame", options.Width, options.Height, 0,
                     8 * pixels(options.Width, options.Height), "a smaller --width or --height");
}

} // namespace

// The design's options; a bad value is a bad command line.
static bool DesignOption(const std::string& name, const std::function<std::string()>& value,
                         TTableOptions& options, std::optional<TDesignMode>& mode) {
    try {
        return ParseDesignOption(name, value, options.Design, mode);
    } catch (const EDesignUsage& e) {
        throw TUsageError(e.what());
    }
}

TTableOptions ParseTableOptions(const std::vector<std::string>& args) {
    TTableOptions options;
    std::optional<int> steps;
    // What dimension sets gave: their texts (with "." in them), trail and delay. An option given
    // on the command line wins over them whatever the order.
    std::vector<std::pair<TRichagField, std::string>> fromFiles;
    std::optional<bool> clearFromFile;
    std::optional<int> delayFromFile;
    std::optional<TLengthUnit> unitFromFile;
    bool unitGiven = false;
    bool clearGiven = false;
    bool delayGiven = false;
    TArgs in(args);
    while (!in.Done()) {
        const std::string arg = in.Next();
        if (arg.rfind("--", 0) != 0)
            throw TUsageError(arg + ": not an option");
        const auto eq = arg.find('=');
        const bool hasInline = eq != std::string::npos;
        const std::string name = arg.substr(0, eq);
        const std::string inlineValue = hasInline ? arg.substr(eq + 1) : std::string();
        auto value = [&] { return in.ValueOf(name, inlineValue, hasInline); };

        if (name == "--help") {
            options.Help = true;
        } else if (name == "--version") {
            options.Version = true;
        } else if (const TTableMode* mode = ModeByOption(name)) {
            options.Mode = mode;
            if (mode->WritesFile) {
                options.OutputFile = value();
                if (options.OutputFile.empty())
                    throw TUsageError(name + ": empty file name");
                if (mode->CheckFile) {
                    const std::string problem = mode->CheckFile(options.OutputFile);
                    if (!problem.empty())
                        throw TUsageError(name + ": " + problem);
                }
            }
        } else if (name == "--positions") {
            const auto n = NumberOption(name, value(), 8, 36);
            if (std::find(std::begin(PlanPositionChoices), std::end(PlanPositionChoices), n) ==
                std::end(PlanPositionChoices))
                throw TUsageError(name + ": '" + std::to_string(n) + "' is not 8, 12, 24 or 36");
            options.Positions = static_cast<int>(n);
        } else if (name == "--frames-per-turn") {
            options.FramesPerTurn = static_cast<int>(NumberOption(name, value(), 1, 3600));
        } else if (name == "--delay") {
            options.DelayCs = static_cast<int>(NumberOption(name, value(), 2, 65535));
            delayGiven = true;
        } else if (name == "--params") {
            const std::string file = value();
            TDimensionSet set;
            try {
                set = ReadDimensionSetFile(file, '.');
            } catch (const EDimensionSetError& e) {
                throw TParamsFileError(e.what());
            }
            for (int i = 0; i < RichagFieldCount; ++i)
                fromFiles.emplace_back(static_cast<TRichagField>(i), set.Fields[i]);
            clearFromFile = set.Trail;
            delayFromFile = GifDelayFromInterval(StrToFloat(set.Interval, '.'));
            unitFromFile = set.Unit;
            options.SetForces = set.Forces;
            options.ParamsFile = file;
        } else if (name == "--phi") {
            options.PhiDeg = RealOption(name, value(), -1e6, 1e6);
        } else if (name == "--unit") {
            const std::string unit = value();
            const auto parsed = ParseLengthUnit(unit);
            if (!parsed)
                throw TUsageError(name + ": '" + unit + "' is not m, dm, cm or mm");
            options.Unit = *parsed;
            unitGiven = true;
        } else if (std::optional<TDesignMode> mode; DesignOption(name, value, options, mode)) {
            if (mode)
                options.DesignMode = mode;
        } else if (name == "--every") {
            // Below a thousandth of a degree the table would run to hundreds of thousands of
            // rows; far below it, to more rows than memory holds.
            options.Every = RealOption(name, value(), MinEvery, 360);
            options.EveryGiven = true;
        } else if (ForceOption(name, value, options)) {
        } else if (name == "--rpm") {
            options.Rpm = RealOption(name, value(), -1e6, 1e6);
        } else if (name == "--crop") {
            options.CropGif = true;
        } else if (name == "--no-clear") {
            options.Clear = false;
            clearGiven = true;
        } else if (name == "--steps") {
            steps = static_cast<int>(NumberOption(name, value(), 1, MaxSteps));
        } else if (name == "--width") {
            options.Width = static_cast<std::int32_t>(NumberOption(name, value(), 0, MaxSide));
            options.WidthGiven = true;
        } else if (name == "--height") {
            options.Height = static_cast<std::int32_t>(NumberOption(name, value(), 0, MaxSide));
            options.HeightGiven = true;
        } else if (name == "--sep") {
            const std::string sep = value();
            if (sep.size() != 1)
                throw TUsageError(name + ": '" + sep + "' is not one character");
            // A separator that can be part of a number would read "2.5" as something else.
            if (std::string_view("0123456789+-eE ").find(sep[0]) != std::string_view::npos ||
                static_cast<unsigned char>(sep[0]) < 0x20 || sep[0] == '\x7f')
                throw TUsageError(name + ": '" + sep +
                                  "' can be part of a number (a digit, a sign, e, E or a space)");
            options.Separator = sep[0];
        } else if (name == "--frames") {
            const std::string dir = value();
            if (dir.empty())
                throw TUsageError(name + ": empty folder name");
            options.FramesDir = dir;
        } else if (name == "--at") {
            // K:FIELD=TEXT
            const std::string spec = value();
            const auto colon = spec.find(':');
            const auto assign = spec.find('=', colon == std::string::npos ? 0 : colon);
            if (colon == std::string::npos || assign == std::string::npos)
                throw TUsageError(name + ": '" + spec + "' is not K:FIELD=TEXT");
            TFieldChange change;
            change.Step = static_cast<int>(NumberOption(name, spec.substr(0, colon), 1, MaxSteps));
            change.Field =
                FieldOption(name, std::string_view(spec).substr(colon + 1, assign - colon - 1));
            change.Text = spec.substr(assign + 1);
            options.Changes.push_back(change);
        } else if (name == "--strip") {
            // P@K
            const std::string spec = value();
            const auto at = spec.find('@');
            if (at == std::string::npos)
                throw TUsageError(name + ": '" + spec + "' is not P@K");
            TStripMove move;
            move.Position = static_cast<std::int32_t>(
                NumberOption(name, spec.substr(0, at), INT32_MIN, INT32_MAX));
            move.Step = static_cast<int>(NumberOption(name, spec.substr(at + 1), 1, MaxSteps));
            options.StripMoves.push_back(move);
        } else if (const auto field = RichagFieldByName(name.substr(2)); field && hasInline) {
            options.Fields.emplace_back(*field, inlineValue);
        } else if (field) {
            throw TUsageError(name + ": missing value (write " + name + "=TEXT)");
        } else {
            throw TUsageError(name + ": unknown option");
        }
    }
    // Every step that --at and --strip name is run: the count goes up to the last of them
    // unless given, and a count that would leave one out is refused.
    int lastNamed = 0;
    for (const TFieldChange& change : options.Changes)
        lastNamed = std::max(lastNamed, change.Step);
    for (const TStripMove& move : options.StripMoves)
        lastNamed = std::max(lastNamed, move.Step);
    if (steps && *steps < lastNamed)
        throw TUsageError("--steps: " + std::to_string(*steps) + " leaves out step " +
                          std::to_string(lastNamed) + " named by --at or --strip");
    options.Steps = steps ? *steps : std::max(options.Steps, lastNamed);
    if (ModeIs(options, "--plans") && !options.PhiDeg)
        throw TUsageError("--plans: needs the crank angle (--phi DEG)");
    CheckForceOptions(options);
    if (ModeIs(options, "--plans") && !(std::fabs(options.Rpm) >= MinPlansRpm))
        throw TUsageError("--rpm: '" + Shortest(options.Rpm) +
                          "' draws no plans (the crank must turn: at least 0.01 either way)");
    CheckPictures(options);
    // A dimension set's texts hold "."; they get the separator the run reads with.
    for (auto& [field, text] : fromFiles)
        for (char& c : text)
            if (c == '.')
                c = options.Separator;
    // The sets' texts come first, so that every field option overrides them.
    options.Fields.insert(options.Fields.begin(), fromFiles.begin(), fromFiles.end());
    if (clearFromFile && !clearGiven)
        options.Clear = *clearFromFile;
    if (delayFromFile && !delayGiven)
        options.DelayCs = *delayFromFile;
    if (unitFromFile && !unitGiven)
        options.Unit = *unitFromFile;
    return options;
}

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
                      TableReal(host.Model.State.Fi) + "," + std::to_string(host.Strip.Max()) +
                      "," + std::to_string(host.Strip.Position());
    if (host.Solved) {
        const TRichagScene& s = *host.Solved;
        for (const TScreenPoint& p : {s.O, s.A, s.P, s.B, s.S, s.C})
            row += "," + std::to_string(p.x) + "," + std::to_string(p.y);
        for (float v : {s.theta, s.Bx, s.By, s.mu, s.eps})
            row += "," + TableReal(v);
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
    for (int step = 1; step <= options.Steps; ++step) {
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

std::string TableReal(float value) {
    if (std::isnan(value))
        return "nan";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

TForceParams ForceParamsOf(const TTableOptions& options, const TLinkageDims& dims) {
    const TForceOptions& given = options.Forces;
    // The defaults for the dimensions, the set's force section over them, the options over both.
    TForceParams params = options.SetForces.value_or(DefaultForceParams(dims, options.Unit));
    if (given.Mass)
        params.Mass = *given.Mass;
    if (given.Inertia) {
        params.J1 = (*given.Inertia)[0];
        params.J3 = (*given.Inertia)[1];
        params.J4 = (*given.Inertia)[2];
    }
    if (given.Resistance)
        params.Resistance = *given.Resistance;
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

// Creates the folder and any of its parents that are missing; returns the folders it made
// itself, outermost first. A folder that existed before is never among them.
std::vector<std::filesystem::path> CreateFolders(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> chain;
    for (std::filesystem::path p = dir; !p.empty(); p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.parent_path())
            break;
    }
    std::vector<std::filesystem::path> made;
    for (auto p = chain.rbegin(); p != chain.rend(); ++p) {
        std::error_code ec;
        if (std::filesystem::create_directory(*p, ec))
            made.push_back(*p);
    }
    return made;
}

// Removes the folders the run made, innermost first, each only while it is empty: a run that
// wrote no frame leaves nothing behind, and frames already written stay with their folders.
void RemoveEmptyFolders(const std::vector<std::filesystem::path>& made) {
    for (auto p = made.rbegin(); p != made.rend(); ++p) {
        std::error_code ec;
        std::filesystem::remove(*p, ec);
    }
}

} // namespace

namespace {

void WritePlan(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    const auto application = HeadlessApplication();
    const auto [width, height] = PlanSize(options);
    QByteArray bytes;
    switch (*PlanFormat(options.OutputFile)) {
    case TPlanFormat::Png:
        bytes = PlanPng(dims, options.Positions, width, height, options.Unit);
        break;
    case TPlanFormat::Svg:
        bytes = PlanSvg(dims, options.Positions, width, height, options.Unit);
        break;
    case TPlanFormat::Pdf:
        bytes = PlanPdf(dims, options.Positions, width, height, options.Unit);
        break;
    }
    WriteFileSafely(options.OutputFile, bytes);
}

void WriteMotionPlans(const TTableOptions& options, const TLinkageDims& dims, std::ostream&) {
    const auto application = HeadlessApplication();
    const double phi = *options.PhiDeg * (std::numbers::pi / 180);
    QByteArray bytes;
    switch (*PlanFormat(options.OutputFile)) {
    case TPlanFormat::Png:
        bytes = MotionPlansPng(dims, phi, options.Rpm, options.Unit);
        break;
    case TPlanFormat::Svg:
        bytes = MotionPlansSvg(dims, phi, options.Rpm, options.Unit);
        break;
    case TPlanFormat::Pdf:
        bytes = MotionPlansPdf(dims, phi, options.Rpm, options.Unit);
        break;
    }
    WriteFileSafely(options.OutputFile, bytes);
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
    WriteForcesCsv(TForceAnalysis(dims, params, options.Rpm, options.Unit), options.Every, out);
}

// The dynamics' summary, or its rows with --every.
void WriteDynamics(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    const TForceParams params = ForceParamsOf(options, dims);
    const TLengthUnit unit = options.Unit;
    const TDynamics dynamics =
        LinkageDynamics(dims, params, options.Rpm, unit, *options.Forces.Delta);
    if (options.EveryGiven)
        WriteDynamicsCsv(dynamics, options.Every, out);
    else
        WriteDynamicsSummaryCsv(dynamics.Summary(), out);
}

void WriteKinematics(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteKinematicsCsv(dims, options.Every, options.Rpm, options.Unit, out);
}

void WriteAnalysis(const TTableOptions& options, const TLinkageDims& dims, std::ostream& out) {
    WriteAnalysisCsv(dims, options.Every, options.Rpm, out);
}

void WriteSummary(const TTableOptions&, const TLinkageDims& dims, std::ostream& out) {
    WriteSummaryCsv(dims, out);
}

std::string PlanFileProblem(const std::string& file) {
    return PlanFormat(file) ? std::string() : "'" + file + "' does not end in .png, .svg or .pdf";
}

} // namespace

const std::vector<TTableMode>& TableModes() {
    static const std::vector<TTableMode> modes = {
        {"--analysis", false, nullptr,
         "       richag-table --analysis [--every DEG] [--rpm N] [--FIELD=TEXT ...] [--sep C]\n"
         "  prints the slider's position, velocity and acceleration over one crank turn\n",
         WriteAnalysis},
        {"--summary", false, nullptr,
         "       richag-table --summary [--FIELD=TEXT ...] [--sep C]\n"
         "  prints the turn's figures: extreme positions, stroke, stroke angles, time ratio,\n"
         "  every angle at which each extreme is reached and every reversal of the slider\n",
         WriteSummary},
        {"--plan", true, PlanFileProblem,
         "       richag-table --plan FILE [--positions N] [--width W] [--height H] [--unit U]\n"
         "                    [--FIELD=TEXT ...]\n"
         "  draws the plan of positions (N = 8, 12, 24 or 36) as FILE.png, FILE.svg or FILE.pdf,\n"
         "  1000 x 750 unless given; one side given alone keeps that 4:3 shape\n",
         WritePlan},
        {"--gif", true, nullptr,
         "       richag-table --gif FILE [--frames-per-turn N] [--delay CS] [--crop]\n"
         "                    [--FIELD=TEXT ...]\n"
         "  makes one crank turn as an animated GIF at the picture's size; --crop cuts the\n"
         "  frames to the linkage's extent over the turn with a margin of 10 pixels\n",
         WriteTurnGif},
        {"--kinematics", false, nullptr,
         "       richag-table --kinematics [--every DEG] [--rpm N] [--unit m|dm|cm|mm] "
         "[--FIELD=TEXT ...]\n"
         "  prints every link's velocity and acceleration over one crank turn, in SI\n",
         WriteKinematics},
        {"--plans", true, PlanFileProblem,
         "       richag-table --plans FILE --phi DEG [--rpm N] [--unit U] [--FIELD=TEXT ...]\n"
         "  draws the plans of velocities and accelerations at the crank angle DEG as FILE.png,\n"
         "  FILE.svg or FILE.pdf (an A4 sheet)\n",
         WriteMotionPlans},
        {"--forces", false, nullptr,
         "       richag-table --forces [--every DEG] [--rpm N] [--unit m|dm|cm|mm] [FORCES] "
         "[--FIELD=TEXT ...]\n"
         "  prints the reactions and the balancing moment (groups and Zhukovsky lever) over one "
         "turn\n",
         WriteForces},
        {"--dynamics", false, nullptr,
         "       richag-table --dynamics --delta D [--every DEG] [--rpm N] [--unit U] [FORCES] "
         "[--FIELD=TEXT ...]\n"
         "  prints the reduced quantities' summary and the flywheel for delta; --every: a row "
         "per angle\n",
         WriteDynamics},
    };
    return modes;
}

int RichagTableMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    TTableOptions options;
    std::vector<std::filesystem::path> madeFolders;
    try {
        options = ParseTableOptions(args);
        if (options.Help) {
            out << TableUsage;
            return 0;
        }
        if (options.Version) {
            out << "richag-table " << RICHAG_VERSION << "\n";
            return 0;
        }
        if (options.FramesDir) {
            madeFolders = CreateFolders(*options.FramesDir);
            if (!std::filesystem::is_directory(*options.FramesDir) ||
                access(options.FramesDir->c_str(), W_OK | X_OK) != 0) {
                RemoveEmptyFolders(madeFolders);
                throw TUsageError("--frames: cannot write into '" + *options.FramesDir + "'");
            }
        }
    } catch (const TUsageError& e) {
        err << "richag-table: " << e.what() << "\n" << TableUsage;
        return 2;
    } catch (const TParamsFileError& e) {
        err << "richag-table: " << e.what() << "\n";
        return 1;
    }
    if (options.Mode || options.DesignMode) {
        try {
            if (options.DesignMode == TDesignMode::Synthesize)
                return RunSynthesize(
                    options.Design,
                    {options.Fields, options.Separator, options.ParamsFile, options.Clear}, out,
                    err);
            if (options.DesignMode == TDesignMode::Variants)
                return RunVariants(options.Design, out, err);
            options.Mode->Run(options, AnalysisDims(options), out);
        } catch (const EAnalysisInput& e) {
            err << "richag-table: " << e.what() << "\n";
            return 1;
        } catch (const Exception& e) {
            err << "richag-table: " << (options.OutputFile.empty() ? "" : options.OutputFile + ": ")
                << ErrorBoxText(e.Message()) << "\n";
            return 1;
        }
        return 0;
    }
    try {
        RunTable(options, out);
    } catch (const Exception& e) {
        RemoveEmptyFolders(madeFolders);
        out.flush();
        err << "richag-table: " << ErrorBoxText(e.Message()) << "\n";
        return 1;
    }
    return 0;
}
