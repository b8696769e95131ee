/*
 * Turns a command line into one set of options by means of a table: a row gives an option's name,
 * kind of value, range, the modes that take it and the function that stores it. ParseTableOptions
 * reads the arguments in order through these rows, finds the mode, checks the options against it,
 * counts the steps and runs the mode's own check. A dimension set named on the command line is
 * read later by ReadParamsFile, which lays its values under the options. The order of the field
 * texts and the flags that mark a value as given decide which of the two wins. A bad argument ends
 * the reading with a TUsageError whose text is translated when it is thrown.
 */
#include "tableoptions.h"

#include "analysis/kinematicdiagrams.h"
#include "analysis/positions.h"
#include "analysis/synthesis.h"
#include "core/convert.h"
#include "core/language.h"
#include "core/numberformat.h"
#include "core/present.h"
#include "core/system.h"
#include "core/translate.h"
#include "files/dimensionset.h"
#include "model/limits.h"
#include "picture/coursesheets.h"
#include "picture/exportformats.h"
#include "picture/plan.h"
#include "picture/turngif.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

// Whether the text is written by the one rule: -?digits[.digits][(e|E)[+|-]digits], with at
// least one digit before the exponent ("5.", ".5" and "1e-3" are numbers).
bool PlainDecimal(std::string_view text) {
    std::size_t i = 0;
    // Moves past a run of ASCII digits and returns its length. The index is shared by reference,
    // so each call goes on where the last one stopped: for "12.5e3" the three calls return 2, 1
    // and 1.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Refuses a text with no digit on either side of the point: "", "-", "." and "-.e5", and also
    // "+5", "inf" and "nan", whose first character is not part of a number.
    if (mantissa == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        // An exponent has to have a digit of its own, so "1e" and "1e+" are refused.
        if (digits() == 0)
            return false;
    }
    // Anything left over makes the text no number: "12abc" stops at index 2 of 5, and "1,5" at the
    // comma.
    return i == text.size();
}

// The text's number, read the same in every locale; beyond a double it is an infinity.
double DecimalValue(const std::string& text) {
    return ReadCDouble(text);
}

// What is wrong with a number: `problem` is one of these, translated by Refuse.
const char* const NotANumber = MarkText("RichagTable", "не число");
const char* const BeyondTheRange = MarkText("RichagTable", "вне диапазона");
const char* const NotWhole = MarkText("RichagTable", "не целое число");

// Does not return, which lets the callers go on without a branch for the bad case. The range is
// added in brackets unless its text is empty: for --width 40000 the message ends with the whole
// numbers from 0 to 32767.
[[noreturn]] void Refuse(const std::string& name, const std::string& text, const char* problem,
                         const std::string& range) {
    const std::string what = TableText(problem);
    if (range.empty())
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — %3"), {name, text, what}));
    throw TUsageError(
        FillText(Translate("RichagTable", "%1: «%2» — %3 (%4)"), {name, text, what, range}));
}

} // namespace

// The view is copied into a string first, because Translate takes a C string and a view need not
// end in a zero.
std::string TableText(std::string_view marked) {
    return Translate("RichagTable", std::string(marked).c_str());
}

// Puts into words the same ends that ReadNumber checks. A range has two pairs of them, WholeLow
// and WholeHigh for whole numbers, Low and High for real ones, and `whole` says which pair counts.
std::string TOptionRange::Text(bool whole) const {
    if (whole)
        return FillText(Translate("RichagTable", "целое число от %1 до %2"),
                        {std::to_string(WholeLow), std::to_string(WholeHigh)});
    // A range open at both ends has nothing to tell, and the empty text makes Refuse leave out the
    // brackets.
    if (std::isinf(Low) && std::isinf(High))
        return "";
    std::string form;
    // The wording follows which ends are refused. The range of --every has its low end refused and
    // its high end taken, so it reads as more than 0.001 and not more than 360.
    if (!LowRefused && HighRefused)
        form = Translate("RichagTable", "число не меньше %1 и меньше %2");
    else if (!LowRefused)
        form = Translate("RichagTable", "число от %1 до %2");
    else if (HighRefused)
        form = Translate("RichagTable", "число больше %1 и меньше %2");
    else
        form = Translate("RichagTable", "число больше %1 и не больше %2");
    return FillText(form, {PresentNumber(Low, TUse::Message), PresentNumber(High, TUse::Message)});
}

// Reads the text by the rule of PlainDecimal and checks it against the range, or throws through
// Refuse. A real number fills Real alone. A whole one fills both Whole and Unsigned: for a
// negative number Unsigned is 0, and for one above the largest long long Whole stops at that
// largest value while Unsigned stays exact.
TOptionValue ReadNumber(const std::string& name, const std::string& text, TOptionKind kind,
                        const TOptionRange& range) {
    const bool whole = kind == TOptionKind::Integer;
    const std::string rangeText = range.Text(whole);
    if (!PlainDecimal(text))
        Refuse(name, text, NotANumber, rangeText);
    TOptionValue value{name, text};
    const double real = DecimalValue(text);
    if (!whole) {
        // The test for a finite number is needed apart from the ends: "1e999" is read as an
        // infinity, which a range with infinite ends would let through.
        if (!std::isfinite(real) || real < range.Low || real > range.High ||
            (range.LowRefused && real == range.Low) || (range.HighRefused && real == range.High))
            Refuse(name, text, BeyondTheRange, rangeText);
        value.Real = real;
        return value;
    }
    // Whole is meant by value and not by spelling: "1e3" and "5." pass, "2.5" does not. An
    // infinity equals its own floor, so it passes here and is caught by the size check below.
    if (real != std::floor(real))
        Refuse(name, text, NotWhole, rangeText);
    // The sign is kept apart because the magnitude is read as an unsigned number, and from_chars
    // takes no minus for one.
    const bool minus = text[0] == '-';
    if (text.find_first_of(".eE") == std::string::npos) {
        // Plain digits are read exactly: a double cannot tell the integers near 2^64 apart.
        const char* begin = text.data() + (minus ? 1 : 0);
        // Overflow comes back as an error and not as a wrapped value: 18446744073709551615 is
        // read, and 18446744073709551616 is refused as out of range.
        const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value.Unsigned);
        if (ec != std::errc() || end != text.data() + text.size())
            Refuse(name, text, BeyondTheRange, rangeText);
    } else {
        // The bound is strict because casting a double of 2^64 or more to a 64-bit unsigned type
        // is undefined. The comparison must come before the cast.
        if (!(std::fabs(real) < 0x1p64))
            Refuse(name, text, BeyondTheRange, rangeText);
        value.Unsigned = static_cast<unsigned long long>(std::fabs(real));
    }
    // "-0" and "-0.0" count as plain zero, so a range that begins at 0 takes them.
    const bool negative = minus && value.Unsigned != 0;
    // The magnitude against the ends: below zero only as far as the low end goes.
    const unsigned long long lowMagnitude =
        range.WholeLow < 0 ? 0ULL - static_cast<unsigned long long>(range.WholeLow) : 0;
    // A negative number is compared by magnitude: with a low end of -10, 10 passes and 11 does
    // not, and a low end of 0 or more refuses it outright. For the others a negative low end acts
    // as 0, since a cast of it to unsigned would become a huge bound.
    if (negative
            ? (range.WholeLow >= 0 || value.Unsigned > lowMagnitude)
            : (value.Unsigned < static_cast<unsigned long long>(std::max(0LL, range.WholeLow)) ||
               value.Unsigned > range.WholeHigh))
        Refuse(name, text, BeyondTheRange, rangeText);
    if (negative) {
        // The subtraction wraps in unsigned arithmetic and the cast brings the sign back: 5
        // becomes 2^64 - 5 and then -5. Negating a long long instead would overflow for a
        // magnitude of 2^63.
        value.Whole = static_cast<long long>(0ULL - value.Unsigned);
        value.Unsigned = 0;
    } else {
        // Capped, not refused, because --seed takes the whole unsigned range. Its row therefore
        // reads Unsigned, while rows with small ranges may read Whole.
        value.Whole = static_cast<long long>(
            std::min<unsigned long long>(value.Unsigned, std::numeric_limits<long long>::max()));
    }
    return value;
}

namespace {

using enum TModeId;

// The highest step number for --steps, --at and --strip alike. It fits a 32-bit int, so the casts
// in their setters lose nothing.
constexpr long long MaxSteps = 100000000;
constexpr long long MaxSide = 32767;
// The analysis takes steps above this, in degrees: fewer than 360,000 rows a turn. Below it the
// table would run to hundreds of thousands of rows; far below it, to more rows than memory holds.
constexpr double MinEvery = 1e-3;

// Sets of modes, one bit for each mode, used in the rows of the table. CheckModes takes an option
// if its set holds the bit of the mode that runs.
constexpr TModeSet PictureModes = Steps | Plan | Gif;
constexpr TModeSet TurnModes = Analysis | Kinematics | Forces | Dynamics;
// Built upon TurnModes, so a mode added there takes --rpm as well as --every.
constexpr TModeSet SpeedModes = TurnModes | Plans | Diagrams | Note | Check | Sheet;
constexpr TModeSet UnitModes =
    Plan | Kinematics | Plans | Diagrams | Forces | Dynamics | Note | Check | Sheet;
constexpr TModeSet ForceModes = Forces | Dynamics | Note | Check | Sheet;
// The modes that speak of the course's positions, which start where the working stroke does.
constexpr TModeSet PositionModes =
    Plan | Kinematics | Plans | Diagrams | Forces | Dynamics | Check | Note | Sheet;
// The modes that write the title fields.
constexpr TModeSet TitleModes = Note | Sheet;

// "a, b или c": texts joined as a list in the run's language.
std::string ChoiceList(const std::vector<std::string>& items) {
    // The test for the first item comes before the test for the last, so a single item, which is
    // both, gets no joiner. Two items are joined by the translated "или" alone, and commas appear
    // from three items on. An empty list gives an empty text.
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0                  ? ""
                 : i + 1 == items.size() ? Translate("RichagTable", " или ")
                                         : ", ") +
                items[i];
    return text;
}

// Made anew at each call, because ChoiceList translates its joiner into the language in use at
// that moment. That is why a row holds this function and not its text.
std::string UnitChoices() {
    std::vector<std::string> codes;
    for (const TLengthUnitInfo& unit : LengthUnits)
        codes.emplace_back(unit.Code);
    return ChoiceList(codes);
}

std::string PositionChoices() {
    std::vector<std::string> counts;
    for (const int count : PositionCounts)
        counts.push_back(std::to_string(count));
    return ChoiceList(counts);
}

// Serves both as the list of choices in the row of --free and in the refusal that SetFree throws.
std::string FreeChoices() {
    std::vector<std::string> names;
    for (const TDimension dim : FreeDimensions)
        names.emplace_back(DimensionInfo(dim).Name);
    return ChoiceList(names);
}

std::string LanguageChoices() {
    std::vector<std::string> codes;
    for (const TLanguage& language : Languages)
        codes.emplace_back(language.Code);
    return ChoiceList(codes);
}

// "m1,m2,m3,m4,m5": the names of the given values the option's list holds.
std::string GivenValueNames(std::string_view option) {
    // The order is the one in which SetGivenValues assigns the numbers, so the names shown in the
    // help line up with the values typed. An option with one given value yields one name without a
    // comma.
    std::string names;
    for (const int row : GivenValueOptionList(option))
        names += (names.empty() ? "" : ",") + std::string(GivenValues[row].Name);
    return names;
}

// What an option is without it: the value of a fresh set of options.
template <auto Member> std::string DefaultNumber() {
    // Reading the member of a fresh object keeps the shown default equal to the real one when the
    // latter changes. The cast lets one template serve whole and real members; --seed goes through
    // std::to_string instead, as a double cannot hold every 64-bit number exactly.
    return PresentNumber(static_cast<double>(TTableOptions().*Member), TUse::Message);
}

std::string DefaultPair() {
    // Declared without a reference so that the pair is copied: the temporary options it comes from
    // are gone at the end of this statement.
    const auto pair = TTableOptions().Design.Free;
    return std::string(DimensionInfo(pair[0]).Name) + "," +
           std::string(DimensionInfo(pair[1]).Name);
}

// The refusal of a value that is none of the option's choices: "--unit: «km» — не m, dm, cm или
// mm".
[[noreturn]] void RefuseChoice(const TOptionValue& value) {
    // The choices are looked up in the option's own row by its name, so this suits options whose
    // row has a Choices function, such as --unit and --positions. For another option the list
    // would come out empty.
    throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — не %3"),
                               {value.Name, value.Text, OptionChoices(value.Name)}));
}

// Turns a field's name inside a compound value into the field. The option's name is needed for the
// message alone.
TRichagField FieldOption(const std::string& option, std::string_view name) {
    const auto field = RichagFieldByName(name);
    if (!field)
        throw TUsageError(
            FillText(Translate("RichagTable", "%1: неизвестное поле «%2»"), {option, name}));
    return *field;
}

// A whole number inside a compound value (the K of --at K:FIELD=TEXT), by the one rule.
long long WholePart(const std::string& option, const std::string& text, long long low,
                    long long high) {
    // `high` is cast to unsigned and so must not be negative. A refusal quotes the part and not
    // the whole value: a K of 0 in --at is shown as «0» with the allowed range.
    return ReadNumber(option, text, TOptionKind::Integer,
                      Wholes(low, static_cast<unsigned long long>(high)))
        .Whole;
}

// "--unit: «km» — не m, dm, cm или mm": the value is not of the form or among the values that
// `form` (a marked text) says.
[[noreturn]] void RefuseForm(const TOptionValue& value, const char* form) {
    throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — не %3"),
                               {value.Name, value.Text, TableText(form)}));
}

// A given value's range as an option's.
constexpr TOptionRange GivenRange = Reals(0, MaxGivenValue);

// An option of the force sheet's given values: the rows of GivenValues whose option it is, in
// their places, take its number (a Real option, read already) or its list of numbers separated
// by commas (a refusal names the list and its unit), each from 0 to MaxGivenValue.
void SetGivenValues(TTableOptions& options, const TOptionValue& value) {
    // One row means that ReadArguments has already read and checked the number, so such an option
    // must be of kind Real in the table. Several rows mean a list, whose option must be of kind
    // Text, and its numbers are checked here.
    const std::vector<int> rows = GivenValueOptionList(value.Name);
    if (rows.size() == 1) {
        options.Forces.Given[rows[0]] = value.Real;
        return;
    }
    // Starting with one empty item keeps empty places in the count: "1,,3" makes three items, and
    // the middle one is then refused by ReadNumber as no number. Skipping empty items would shift
    // the later values to other rows.
    std::vector<std::string> items(1);
    for (const char c : value.Text) {
        if (c == ',')
            items.emplace_back();
        else
            items.back() += c;
    }
    // The counts must agree before the loop below, which takes items by the index of the rows. The
    // unit of the first row is shown for the whole list.
    if (items.size() != rows.size())
        throw TUsageError(
            FillText(Translate("RichagTable", "%1: «%2» — не %3 в %4"),
                     {value.Name, value.Text, GivenValueNames(value.Name),
                      Translate("GivenValues", std::string(GivenValues[rows[0]].Unit).c_str())}));
    for (std::size_t i = 0; i < rows.size(); ++i)
        options.Forces.Given[rows[i]] =
            ReadNumber(value.Name, items[i], TOptionKind::Real, GivenRange).Real;
}

// The codes of the working strokes, joined: "slow|increasing|decreasing".
std::string WorkingCodes(const std::string& between, const std::string& beforeLast) {
    // Separate joiners let one function write both forms: with "|" for both it gives the help's
    // "a|b|c", and with ", " and " или " the list in a refusal.
    std::string text;
    for (std::size_t i = 0; i < WorkingStrokes.size(); ++i)
        text += (i == 0                           ? ""
                 : i + 1 == WorkingStrokes.size() ? beforeLast
                                                  : between) +
                std::string(WorkingStrokes[i].Code);
    return text;
}

// "X,Y": two texts around one comma.
std::pair<std::string, std::string> TwoParts(const TOptionValue& value, const char* form) {
    // Takes exactly one comma, so "a" and "a,b,c" are refused. A part may still be empty, as in
    // "a,", and it is left to the caller to look it up and refuse it.
    const auto comma = value.Text.find(',');
    if (comma == std::string::npos || value.Text.find(',', comma + 1) != std::string::npos)
        RefuseForm(value, form);
    return {value.Text.substr(0, comma), value.Text.substr(comma + 1)};
}

// Keeps the name alone. The file is read by ReadParamsFile after the whole command line, which is
// why the place of --params among the options does not matter.
void SetParams(TTableOptions& options, const TOptionValue& value) {
    options.ParamsFile = value.Text;
}

void SetSeparator(TTableOptions& options, const TOptionValue& value) {
    const std::string& sep = value.Text;
    // The size is in bytes, so a character that takes several bytes in UTF-8 is refused here too.
    // TTableOptions keeps the separator as one char.
    if (sep.size() != 1)
        RefuseForm(value, MarkText("RichagTable", "один символ"));
    // A separator that can be part of a number would read "2.5" as something else.
    if (std::string_view("0123456789+-eE ").find(sep[0]) != std::string_view::npos ||
        static_cast<unsigned char>(sep[0]) < 0x20 || sep[0] == '\x7f')
        throw TUsageError(
            FillText(Translate("RichagTable",
                               "%1: «%2» может быть частью числа (цифра, знак, e, E или пробел)"),
                     {value.Name, sep}));
    options.Separator = sep[0];
}

// K:FIELD=TEXT
void SetAt(TTableOptions& options, const TOptionValue& value) {
    const std::string& spec = value.Text;
    const auto colon = spec.find(':');
    // The equals sign is looked for after the colon, and the first one ends the field's name. The
    // text may therefore hold more of both signs: "3:FIELD=1=2" gives step 3 and the text "1=2".
    // Without a colon the search start is of no account, as the form is refused next.
    const auto assign = spec.find('=', colon == std::string::npos ? 0 : colon);
    if (colon == std::string::npos || assign == std::string::npos)
        RefuseForm(value, MarkText("RichagTable", "K:FIELD=TEXT"));
    TFieldChange change;
    change.Step = static_cast<int>(WholePart(value.Name, spec.substr(0, colon), 1, MaxSteps));
    change.Field =
        FieldOption(value.Name, std::string_view(spec).substr(colon + 1, assign - colon - 1));
    change.Text = spec.substr(assign + 1);
    // Changes add up in the order of the command line, so a second --at does not replace the
    // first, and CountSteps later looks through them all.
    options.Changes.push_back(change);
}

// P@K
void SetStrip(TTableOptions& options, const TOptionValue& value) {
    const std::string& spec = value.Text;
    // The position may be any 32-bit number, below zero too, while the step starts at 1: "-5@3"
    // moves the strip to -5 before step 3. Both parts follow the common rule for numbers, so
    // "1e3@2" means position 1000.
    const auto at = spec.find('@');
    if (at == std::string::npos)
        RefuseForm(value, MarkText("RichagTable", "P@K"));
    TStripMove move;
    move.Position =
        static_cast<std::int32_t>(WholePart(value.Name, spec.substr(0, at), INT32_MIN, INT32_MAX));
    move.Step = static_cast<int>(WholePart(value.Name, spec.substr(at + 1), 1, MaxSteps));
    options.StripMoves.push_back(move);
}

void SetUnit(TTableOptions& options, const TOptionValue& value) {
    const auto parsed = ParseLengthUnit(value.Text);
    if (!parsed)
        RefuseChoice(value);
    options.Unit = *parsed;
    // Tells a typed unit from the default even when the two are equal. PutSetUnderOptions reads it
    // and then leaves the set's unit out.
    options.UnitGiven = true;
}

void SetPositions(TTableOptions& options, const TOptionValue& value) {
    // The row's range of 8 to 36 is just the outer bound: a number within it that is not one of
    // the listed counts is refused here, with the list. The range also makes the cast to int
    // lossless.
    if (!IsPositionCount(static_cast<int>(value.Whole)))
        RefuseChoice(value);
    options.Positions = static_cast<int>(value.Whole);
    options.PositionsGiven = true;
}

// The diagrams' sheet: its name says its format.
void SetSheetFile(TTableOptions& options, const TOptionValue& value) {
    // The ending is checked while the arguments are read, so a name without a known format is
    // refused before any sheet is drawn. The format itself is not stored, just the name.
    if (!FormatOfFile(value.Text))
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» не оканчивается на %3"),
                                   {value.Name, value.Text, ExportExtensionsText()}));
    options.SheetFile = value.Text;
}

void SetWorking(TTableOptions& options, const TOptionValue& value) {
    options.Forces.Working = ParseWorkingStroke(value.Text);
    if (!options.Forces.Working)
        throw TUsageError(FillText(
            Translate("RichagTable", "%1: «%2» — не %3"),
            {value.Name, value.Text, WorkingCodes(", ", Translate("RichagTable", " или "))}));
}

void SetOverrun(TTableOptions& options, const TOptionValue& value) {
    // --overrun and --profile write the same diagram, so the second of them is refused whichever
    // comes first. The same holds for either one given twice, unlike the options where the last
    // value wins.
    if (options.Forces.Diagram)
        throw TUsageError(FillText(
            Translate("RichagTable", "%1: диаграмма сопротивления уже задана"), {value.Name}));
    options.Forces.Diagram = OverrunDiagram(value.Real);
}

void SetProfile(TTableOptions& options, const TOptionValue& value) {
    if (options.Forces.Diagram)
        throw TUsageError(FillText(
            Translate("RichagTable", "%1: диаграмма сопротивления уже задана"), {value.Name}));
    // Two checks with different messages: ParseDiagramText refuses a text that is not a list of
    // pairs, then DiagramFault looks at the points themselves and its own words go into the
    // refusal. The diagram is stored after both.
    const auto diagram = ParseDiagramText(value.Text);
    if (!diagram)
        throw TUsageError(
            FillText(Translate("RichagTable", "%1: «%2» — не список пар s/H:доля F через запятую"),
                     {value.Name, value.Text}));
    const std::string fault = DiagramFault(*diagram);
    if (!fault.empty())
        throw TUsageError(
            FillText(Translate("RichagTable", "%1: «%2»: %3"), {value.Name, value.Text, fault}));
    options.Forces.Diagram = *diagram;
}

// Stores nothing: TableLanguage picks the language in a walk of its own over the arguments. This
// setter is there to refuse a code that TableLanguage passes over in silence.
void SetLanguage(TTableOptions&, const TOptionValue& value) {
    if (!FindLanguage(value.Text))
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — не язык программы (%3)"),
                                   {value.Name, value.Text, LanguageCodes()}));
}

void SetFree(TTableOptions& options, const TOptionValue& value) {
    const auto [first, second] = TwoParts(value, MarkText("RichagTable", "NAME,NAME"));
    const auto a = DimensionByName(first);
    const auto b = DimensionByName(second);
    // The tests for a missing name come first, since the later ones dereference both results. A
    // known dimension that is not free gets the same refusal as an unknown name.
    if (!a || !b || !DimensionInfo(*a).Free || !DimensionInfo(*b).Free)
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — не два из %3"),
                                   {value.Name, value.Text, FreeChoices()}));
    if (*a == *b)
        throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» называет один размер дважды"),
                                   {value.Name, value.Text}));
    options.Design.Free = {*a, *b};
}

} // namespace

// Built at the first call and kept to the end of the program, so pointers to its rows, such as
// those in TGivenOption, stay valid. The rows are looked up by name, and several setters come back
// here for their list of choices.
const std::vector<TTableOption>& TableOptions() {
    using enum TOptionKind;
    // Static like the rows, so that a row that merely refers to one of these texts cannot outlive
    // it.
    static const std::string workingCodes = WorkingCodes("|", "|");
    static const std::string massNames = GivenValueNames("--mass");
    static const std::string inertiaNames = GivenValueNames("--inertia");
    static const std::string resistanceNames = GivenValueNames("--resistance");
    // Texts stand here as marked sources and are translated when shown. The table is built once,
    // possibly by TableLanguage before the language is known, so a translation made here would
    // stay in the wrong language. Choices and defaults are functions for the same reason.
    static const std::vector<TTableOption> rows = {
        {"--params",
         File,
         {},
         FieldModes,
         "SET",
         MarkText(
             "RichagTable",
             "читает набор размеров; параметры командной строки главнее него, где бы ни стояли"),
         SetParams},
        {"--sep",
         Text,
         {},
         FieldModes,
         "C",
         MarkText("RichagTable", "десятичный разделитель, с которым читаются тексты"),
         SetSeparator},
        {"--steps", Integer, Wholes(1, MaxSteps), ModeBit(Steps), "N",
         MarkText("RichagTable", "число шагов"),
         [](TTableOptions& o, const TOptionValue& v) {
             o.Steps = static_cast<int>(v.Whole);
             // Lets CountSteps tell a typed count, which it may refuse, from the default, which it
             // may raise.
             o.StepsGiven = true;
         },
         nullptr,
         [] {
             // The words describe what CountSteps does without --steps: the default count, or the
             // last step named by --at or --strip if that is greater.
             return FillText(
                 Translate("RichagTable", "%1 или последний шаг --at и --strip, если он дальше"),
                 {DefaultNumber<&TTableOptions::Steps>()});
         }},
        {"--at",
         Text,
         {},
         ModeBit(Steps),
         "K:FIELD=TEXT",
         MarkText("RichagTable", "текст поля перед шагом K"),
         SetAt,
         nullptr,
         nullptr,
         0,
         true},
        {"--strip",
         Text,
         {},
         ModeBit(Steps),
         "P@K",
         MarkText("RichagTable", "полоса перед шагом K сдвигается в положение P"),
         SetStrip,
         nullptr,
         nullptr,
         0,
         true},
        {"--frames",
         File,
         {},
         ModeBit(Steps),
         "DIR",
         MarkText("RichagTable", "записывает DIR/step-NNNNNN.bmp на каждом шаге"),
         [](TTableOptions& o, const TOptionValue& v) { o.FramesDir = v.Text; }},
        {"--width", Integer, Wholes(0, MaxSide), PictureModes, "W",
         MarkText("RichagTable", "ширина картинки"),
         [](TTableOptions& o, const TOptionValue& v) {
             o.Width = static_cast<std::int32_t>(v.Whole);
             o.WidthGiven = true;
         },
         nullptr, DefaultNumber<&TTableOptions::Width>},
        {"--height", Integer, Wholes(0, MaxSide), PictureModes, "H",
         MarkText("RichagTable", "высота картинки"),
         [](TTableOptions& o, const TOptionValue& v) {
             o.Height = static_cast<std::int32_t>(v.Whole);
             o.HeightGiven = true;
         },
         nullptr, DefaultNumber<&TTableOptions::Height>},
        {"--no-clear",
         Flag,
         {},
         Steps | Gif | Synthesize,
         "",
         MarkText("RichagTable",
                  "рисует каждую картинку поверх прежней (сохранённый набор хранит это как след)"),
         [](TTableOptions& o, const TOptionValue&) {
             o.Clear = false;
             // Keeps the set's own trail setting from overriding --no-clear when
             // PutSetUnderOptions runs.
             o.ClearGiven = true;
         }},
        {"--every", Real, Reals(MinEvery, 360, true), TurnModes, "DEG",
         MarkText("RichagTable", "градусы кривошипа между строками"),
         [](TTableOptions& o, const TOptionValue& v) {
             // The range refuses its low end, so a step of exactly 0.001 degrees is not taken,
             // while 360, one row a turn, is.
             o.Every = v.Real;
             o.EveryGiven = true;
         },
         nullptr, DefaultNumber<&TTableOptions::Every>},
        {"--rpm", Real, Reals(MinCrankSpeed, MaxCrankSpeed), SpeedModes, "N",
         MarkText("RichagTable", "частота вращения кривошипа, об/мин, в сторону роста phi"),
         [](TTableOptions& o, const TOptionValue& v) {
             o.Rpm = v.Real;
             // With this set, the crank speed of a dimension set is ignored. Without it the set's
             // speed replaces the default.
             o.RpmGiven = true;
         },
         nullptr, DefaultNumber<&TTableOptions::Rpm>},
        {"--unit",
         Text,
         {},
         UnitModes,
         "U",
         MarkText("RichagTable", "единица длины модели"),
         SetUnit,
         UnitChoices,
         [] { return std::string(LengthUnitCode(TTableOptions().Unit)); }},
        {"--phi", Real, Reals(-1e6, 1e6), Plans | Note | Sheet, "DEG",
         MarkText("RichagTable", "угол кривошипа для планов, записки и листов"),
         [](TTableOptions& o, const TOptionValue& v) { o.PhiDeg = v.Real; }, nullptr, nullptr,
         ModeBit(Plans)},
        {"--positions", Integer, Wholes(8, 36), PositionModes, "N",
         MarkText("RichagTable",
                  "положения кривошипа от начала рабочего хода, N шагов и конец хода со штрихом; "
                  "план положений строит их, таблицы дают строку, --plans — лист на каждое"),
         SetPositions, PositionChoices, DefaultNumber<&TTableOptions::Positions>},
        {"--frames-per-turn", Integer, Wholes(1, 3600), ModeBit(Gif), "N",
         MarkText("RichagTable", "кадров GIF за один оборот"),
         [](TTableOptions& o, const TOptionValue& v) {
             o.FramesPerTurn = static_cast<int>(v.Whole);
         },
         nullptr, DefaultNumber<&TTableOptions::FramesPerTurn>},
        {"--delay", Integer, Wholes(2, 65535), ModeBit(Gif), "CS",
         MarkText("RichagTable", "пауза между кадрами GIF, сотые доли секунды"),
         [](TTableOptions& o, const TOptionValue& v) {
             // A GIF stores a frame's delay as a 16-bit number of hundredths of a second, hence
             // the upper end of 65535 in this row.
             o.DelayCs = static_cast<int>(v.Whole);
             o.DelayGiven = true;
         },
         nullptr, DefaultNumber<&TTableOptions::DelayCs>},
        {"--crop",
         Flag,
         {},
         ModeBit(Gif),
         "",
         MarkText("RichagTable", "обрезает кадры GIF по размаху механизма"),
         [](TTableOptions& o, const TOptionValue&) { o.CropGif = true; }},
        {"--mass", Text, GivenRange, ForceModes, massNames,
         MarkText("RichagTable", "массы звеньев, кг"), SetGivenValues, nullptr, nullptr, 0, false,
         true},
        {"--inertia", Text, GivenRange, ForceModes, inertiaNames,
         MarkText("RichagTable", "моменты инерции звеньев, кг·м²"), SetGivenValues, nullptr,
         nullptr, 0, false, true},
        {"--resistance", Real, GivenRange, ForceModes, resistanceNames,
         MarkText("RichagTable", "сила сопротивления на ползуне, Н"), SetGivenValues, nullptr,
         nullptr, 0, false, true},
        {"--no-gravity",
         Flag,
         {},
         ForceModes,
         "",
         MarkText("RichagTable", "без сил тяжести звеньев"),
         [](TTableOptions& o, const TOptionValue&) { o.Forces.NoGravity = true; },
         nullptr,
         nullptr,
         0,
         false,
         true},
        {"--working",
         Text,
         {},
         PositionModes | Summary,
         workingCodes,
         MarkText("RichagTable", "рабочий ход"),
         SetWorking,
         nullptr,
         nullptr,
         0,
         false,
         true},
        {"--overrun", Real, Reals(0, MaxOverrun, false, true), ForceModes, "X",
         MarkText("RichagTable",
                  "доля хода H в начале и в конце рабочего хода без силы сопротивления"),
         SetOverrun, nullptr, nullptr, 0, false, true},
        {"--profile",
         Text,
         {},
         ForceModes,
         "s:f,s:f,...",
         MarkText("RichagTable",
                  "диаграмма сопротивления: точки (доля рабочего хода s/H от 0 до 1, доля F), "
                  "соединённые прямыми; две точки при одном s/H — ступень"),
         SetProfile,
         nullptr,
         nullptr,
         0,
         false,
         true},
        {"--delta", Real, Reals(MinFluctuation, MaxFluctuation, false, true),
         Dynamics | Note | Check | Sheet, "D",
         MarkText("RichagTable", "коэффициент неравномерности вращения кривошипа"),
         [](TTableOptions& o, const TOptionValue& v) { o.Forces.Delta = v.Real; }, nullptr, nullptr,
         ModeBit(Dynamics)},
        {"--student",
         Text,
         {},
         TitleModes,
         "TEXT",
         MarkText("RichagTable", "студент на титульном листе записки и в основной надписи листов"),
         [](TTableOptions& o, const TOptionValue& v) { o.Title.Student = v.Text; }},
        {"--group",
         Text,
         {},
         TitleModes,
         "TEXT",
         MarkText("RichagTable", "группа на титульном листе записки и в основной надписи листов"),
         [](TTableOptions& o, const TOptionValue& v) { o.Title.Group = v.Text; }},
        {"--teacher",
         Text,
         {},
         TitleModes,
         "TEXT",
         MarkText("RichagTable",
                  "преподаватель на титульном листе записки и в основной надписи листов"),
         [](TTableOptions& o, const TOptionValue& v) { o.Title.Teacher = v.Text; }},
        {"--variant",
         Text,
         {},
         TitleModes,
         "TEXT",
         MarkText("RichagTable", "вариант на титульном листе записки и в основной надписи листов"),
         [](TTableOptions& o, const TOptionValue& v) { o.Title.Variant = v.Text; }},
        {"--university",
         Text,
         {},
         TitleModes,
         "TEXT",
         MarkText("RichagTable", "университет на титульном листе записки и в основной надписи"),
         [](TTableOptions& o, const TOptionValue& v) { o.Title.University = v.Text; }},
        {"--department",
         Text,
         {},
         TitleModes,
         "TEXT",
         MarkText("RichagTable", "кафедра на титульном листе записки и в основной надписи"),
         [](TTableOptions& o, const TOptionValue& v) { o.Title.Department = v.Text; }},
        {"--paper",
         Text,
         {},
         ModeBit(Sheet),
         "P",
         MarkText("RichagTable", "бумага листа: A1 целиком, A3 и A4 — частями с рисками"),
         [](TTableOptions& o, const TOptionValue& v) {
             const TSheetPaper* paper = SheetPaperByName(v.Text);
             if (!paper)
                 throw TUsageError(FillText(Translate("RichagTable", "%1: «%2» — не %3"),
                                            {v.Name, v.Text, SheetPaperNames()}));
             // The name from the list of papers is stored and not the typed text, so later
             // comparisons see the listed spelling.
             o.Paper = paper->Name;
         },
         SheetPaperNames,
         [] { return std::string("A1"); }},
        {"--scale-l", Real, Reals(ScaleRange.Low, ScaleRange.High, true), Plan | Sheet, "MU",
         MarkText("RichagTable", "масштаб плана положений μl, м/мм (круглый из ряда 1, 2, 2.5, "
                                 "4, 5, если не задан)"),
         [](TTableOptions& o, const TOptionValue& v) { o.Scales[TScaleKind::Length] = v.Real; }},
        {"--scale-v", Real, Reals(ScaleRange.Low, ScaleRange.High, true), Plans | Check | Sheet,
         "MU",
         MarkText("RichagTable", "масштаб плана скоростей μv, (м/с)/мм (круглый из ряда 1, 2, "
                                 "2.5, 4, 5, если не задан)"),
         [](TTableOptions& o, const TOptionValue& v) { o.Scales[TScaleKind::Velocity] = v.Real; }},
        {"--scale-a", Real, Reals(ScaleRange.Low, ScaleRange.High, true), Plans | Check | Sheet,
         "MU",
         MarkText("RichagTable", "масштаб плана ускорений μa, (м/с²)/мм (круглый из ряда, если "
                                 "не задан)"),
         [](TTableOptions& o, const TOptionValue& v) {
             o.Scales[TScaleKind::Acceleration] = v.Real;
         }},
        {"--scale-f", Real, Reals(ScaleRange.Low, ScaleRange.High, true), Forces | Check, "MU",
         MarkText("RichagTable", "масштаб планов сил μF, Н/мм: длины реакций в мм в таблице "
                                 "(столбцы *_mm) и в проверке"),
         [](TTableOptions& o, const TOptionValue& v) { o.Scales[TScaleKind::Force] = v.Real; }},
        {"--pole-v", Real, Reals(MinPoleMm, MaxPoleMm), ModeBit(Diagrams), "H1",
         MarkText("RichagTable", "полюсное расстояние H1 диаграммы скоростей, мм (наибольшее "
                                 "кратное 5, при котором диаграмма помещается, если не задано)"),
         [](TTableOptions& o, const TOptionValue& v) { o.PoleV = v.Real; }},
        {"--pole-a", Real, Reals(MinPoleMm, MaxPoleMm), ModeBit(Diagrams), "H2",
         MarkText("RichagTable", "полюсное расстояние H2 диаграммы ускорений, мм (так же, если "
                                 "не задано)"),
         [](TTableOptions& o, const TOptionValue& v) { o.PoleA = v.Real; }},
        {"--drawing",
         File,
         {},
         ModeBit(Diagrams),
         "FILE",
         MarkText("RichagTable", "рисует и лист диаграмм в FILE"),
         SetSheetFile},
        {"--scale-j", Real, Reals(ScaleRange.Low, ScaleRange.High, true), Dynamics | Sheet, "MU",
         MarkText("RichagTable", "масштаб μJ диаграммы энергия — масса, кг·м²/мм: сводка "
                                 "добавляет углы касательных ψmax и ψmin"),
         [](TTableOptions& o, const TOptionValue& v) { o.Scales[TScaleKind::Inertia] = v.Real; }},
        {"--scale-e", Real, Reals(ScaleRange.Low, ScaleRange.High, true), Dynamics | Sheet, "MU",
         MarkText("RichagTable", "масштаб μE диаграммы энергия — масса, Дж/мм (круглый из ряда "
                                 "для квадрата 100 мм, если задан только другой)"),
         [](TTableOptions& o, const TOptionValue& v) { o.Scales[TScaleKind::Energy] = v.Real; }},
        {"--allowed", Real, Reals(0, 100, true), ModeBit(Check), "PCT",
         MarkText("RichagTable", "допустимая ошибка проверки, % (5, если не задана)"),
         [](TTableOptions& o, const TOptionValue& v) { o.AllowedError = v.Real; }},
        {"--show-values",
         Flag,
         {},
         ModeBit(Check),
         "",
         MarkText("RichagTable", "проверка выводит и значения программы"),
         [](TTableOptions& o, const TOptionValue&) { o.ShowProgram = true; }},
        {"--free",
         Text,
         {},
         ModeBit(Synthesize),
         "NAME,NAME",
         MarkText("RichagTable", "два подбираемых размера, каждый"),
         SetFree,
         FreeChoices,
         DefaultPair},
        {"--save",
         File,
         {},
         ModeBit(Synthesize),
         "SET",
         MarkText("RichagTable", "записывает найденный набор размеров"),
         [](TTableOptions& o, const TOptionValue& v) { o.Design.SaveFile = v.Text; }},
        {"--seed", Integer, Wholes(0, std::numeric_limits<unsigned long long>::max()),
         ModeBit(Variants), "S",
         MarkText("RichagTable", "зерно вариантов: то же зерно — те же варианты"),
         [](TTableOptions& o, const TOptionValue& v) { o.Design.Seed = v.Unsigned; }, nullptr,
         [] { return std::to_string(TTableOptions().Design.Seed); }},
        {"--out",
         File,
         {},
         ModeBit(Variants),
         "DIR",
         MarkText("RichagTable", "папка вариантов (создаётся, если её нет)"),
         [](TTableOptions& o, const TOptionValue& v) { o.Design.OutDir = v.Text; },
         nullptr,
         nullptr,
         ModeBit(Variants)},
        {"--notes",
         Flag,
         {},
         ModeBit(Variants),
         "",
         MarkText("RichagTable",
                  "пишет пояснительную записку каждого варианта рядом с ключом ответов "
                  "(note-NN.pdf)"),
         [](TTableOptions& o, const TOptionValue&) { o.Design.Notes = true; }},
        {"--ranges",
         File,
         {},
         ModeBit(Variants),
         "FILE",
         MarkText("RichagTable", "диапазоны, из которых выбираются варианты"),
         [](TTableOptions& o, const TOptionValue& v) { o.Design.RangesFile = v.Text; }},
        {"--lang",
         Text,
         {},
         AllModes,
         "LANG",
         MarkText("RichagTable", "язык сообщений и справки"),
         SetLanguage,
         LanguageChoices,
         [] { return std::string(SourceLanguage().Code); }},
        {"--help",
         Flag,
         {},
         AllModes,
         "",
         MarkText("RichagTable", "выводит эту справку"),
         [](TTableOptions& o, const TOptionValue&) { o.Help = true; }},
        {"--version",
         Flag,
         {},
         AllModes,
         "",
         MarkText("RichagTable", "выводит версию"),
         [](TTableOptions& o, const TOptionValue&) { o.Version = true; }},
    };
    return rows;
}

// Returns an empty text both for an unknown name and for an option without a fixed list, so the
// caller cannot tell the two apart.
std::string OptionChoices(std::string_view name) {
    for (const TTableOption& row : TableOptions())
        if (row.Name == name && row.Choices)
            return row.Choices();
    return "";
}

// The parser, step by step: each argument read through its row, the mode found, every option
// checked against the mode, the steps counted, the dimension set's values put under the
// options, and the mode's own check.
namespace {

// One option of the command line with the row that reads it (null for a field's text).
struct TGivenOption {
    // CheckModes takes a null row to mean a field's text and uses FieldModes for it, so the row
    // must stay null for those.
    const TTableOption* Row = nullptr;
    const TTableMode* Mode = nullptr; // the mode the option asks for, if it does
    TOptionValue Value;
};

// Looks among the plain options first and then among the options that choose a mode. `mode` is
// cleared at each call and set in the second case alone, which is how the callers know that a mode
// was asked for. The mode without an option of its own is skipped by its empty name.
const TTableOption* OptionRow(std::string_view name, const TTableMode*& mode) {
    mode = nullptr;
    for (const TTableOption& row : TableOptions())
        if (row.Name == name)
            return &row;
    for (const TTableMode& row : TableModes())
        if (!row.Option.Name.empty() && row.Option.Name == name) {
            mode = &row;
            return &row.Option;
        }
    return nullptr;
}

// Reads each argument through its row: the name known, a flag without a value, every other
// option with one (inline or the next argument), a number by the one rule within its range, a
// file's name not empty. The values are stored as they come, so that the last of an option
// given twice wins.
std::vector<TGivenOption> ReadArguments(const std::vector<std::string>& args,
                                        TTableOptions& options) {
    std::vector<TGivenOption> given;
    // The header has no increment because an argument may use up one to three places: "--rpm=60"
    // takes one, "--rpm 60" two, and an option with a value and a file after it three.
    for (std::size_t at = 0; at < args.size();) {
        const std::string& arg = args[at++];
        if (arg.rfind("--", 0) != 0)
            throw TUsageError(FillText(Translate("RichagTable", "%1: не параметр"), {arg}));
        // The first equals sign parts the name from the value, so the value may hold others:
        // "--at=3:FIELD=1" gives the name "--at" and the value "3:FIELD=1". Without one, substr
        // takes the whole argument as the name.
        const auto eq = arg.find('=');
        const bool hasInline = eq != std::string::npos;
        const std::string name = arg.substr(0, eq);
        TGivenOption option;
        option.Row = OptionRow(name, option.Mode);
        if (!option.Row) {
            // A name that is no option may still be a field's, written after the two dashes.
            // Options are looked up first, so an option would win over a field of the same name.
            const auto field = RichagFieldByName(std::string_view(name).substr(2));
            if (!field)
                throw TUsageError(
                    FillText(Translate("RichagTable", "%1: неизвестный параметр"), {name}));
            // A field's text must be inline, and the next argument is never taken for it.
            // TableLanguage relies on this when it steps over fields. An empty text after the
            // equals sign is accepted.
            if (!hasInline)
                throw TUsageError(FillText(
                    Translate("RichagTable", "%1: нет значения (пишите %1=TEXT)"), {name}));
            // Kept in the order typed. PutSetUnderOptions later puts the set's texts in front of
            // these.
            options.Fields.emplace_back(*field, arg.substr(eq + 1));
            option.Value.Name = name;
            // The row stays null, but the name is recorded so that CheckModes can refuse a field
            // in a mode that takes none.
            given.push_back(option);
            continue;
        }
        const TTableOption& row = *option.Row;
        std::string text;
        if (row.Kind == TOptionKind::Flag) {
            if (hasInline)
                throw TUsageError(FillText(
                    Translate("RichagTable", "%1: значения не принимает («%2»)"), {name, arg}));
        } else if (hasInline) {
            text = arg.substr(eq + 1);
        } else if (at < args.size()) {
            // The next argument is the value even if it begins with a dash, which is what makes
            // "--strip -5@3" work.
            text = args[at++];
        } else {
            throw TUsageError(FillText(Translate("RichagTable", "%1: нет значения"), {name}));
        }
        if (row.Kind == TOptionKind::Integer || row.Kind == TOptionKind::Real)
            option.Value = ReadNumber(name, text, row.Kind, row.Range);
        else
            option.Value = {name, text};
        // An empty name has to be refused here: "--params=" would otherwise leave ParamsFile
        // empty, which later reads as no set named at all.
        if (row.Kind == TOptionKind::File && text.empty())
            throw TUsageError(FillText(Translate("RichagTable", "%1: пустое имя"), {name}));
        // The file is a further argument after the value, also when the value itself was inline.
        if (row.FileFollows) {
            if (at >= args.size() || args[at].empty())
                throw TUsageError(FillText(Translate("RichagTable", "%1: нет имени файла после %2"),
                                           {name, text}));
            option.Value.File = args[at++];
        }
        // Called at once and not after the loop, so a setter sees what the options before it
        // stored. The refusal of a second resistance diagram depends on this.
        row.Set(options, option.Value);
        given.push_back(option);
    }
    return given;
}

} // namespace

// Finds the language without refusing anything, so it can be asked before the arguments have been
// checked. It starts from the source language, skips what it does not know and lets the last known
// --lang win.
const TLanguage& TableLanguage(const std::vector<std::string>& args) {
    const TLanguage* language = &SourceLanguage();
    for (std::size_t at = 0; at < args.size();) {
        const std::string& arg = args[at++];
        const auto eq = arg.find('=');
        const TTableMode* mode = nullptr;
        const TTableOption* row =
            arg.rfind("--", 0) == 0 ? OptionRow(arg.substr(0, eq), mode) : nullptr;
        // Nothing more is used up here: a flag has no value, and a field's text is inline. Taking
        // the next argument for one of these could swallow a --lang that follows it.
        if (!row || row->Kind == TOptionKind::Flag)
            continue;
        std::string text;
        if (eq != std::string::npos)
            text = arg.substr(eq + 1);
        else if (at < args.size())
            text = args[at++];
        // An unknown code leaves the language found so far, and SetLanguage refuses it when the
        // arguments are read in full.
        if (row->Name == "--lang" && FindLanguage(text))
            language = FindLanguage(text);
    }
    return *language;
}

namespace {

// "--analysis" or "шаги окна" for a message.
std::string ModeName(const TTableMode& mode) {
    return mode.Option.Name.empty() ? Translate("RichagTable", "шаги окна")
                                    : std::string(mode.Option.Name);
}

// The one mode the options ask for (the window's steps when none), and every option one that
// the mode takes.
const TTableMode& CheckModes(const std::vector<TGivenOption>& given) {
    // Two passes are needed, because a mode's option may stand after the options that depend on
    // it. The first finds the mode, the second checks the options against it.
    const TTableMode* mode = nullptr;
    std::string modeOption;
    for (const TGivenOption& option : given) {
        if (!option.Mode)
            continue;
        // More than one mode option is refused even if both name the same mode. The earlier name
        // is kept for this message.
        if (mode)
            throw TUsageError(FillText(
                Translate("RichagTable", "%1: второй режим после %2 (один режим за запуск)"),
                {option.Value.Name, modeOption}));
        mode = option.Mode;
        modeOption = option.Value.Name;
    }
    // The first row of the table of modes has to be the window's steps, since it is what runs when
    // no mode is asked for.
    if (!mode)
        mode = &TableModes().front();
    for (const TGivenOption& option : given) {
        // A mode's own option passes through this check too, so its set of modes must hold that
        // mode's bit.
        const TModeSet takes = option.Row ? option.Row->Modes : FieldModes;
        if (!(takes & ModeBit(mode->Id)))
            throw TUsageError(FillText(Translate("RichagTable", "%1: не принимается режимом «%2»"),
                                       {option.Value.Name, ModeName(*mode)}));
    }
    return *mode;
}

// Every step that --at and --strip name is run: the count goes up to the last of them unless
// given, and a count that would leave one out is refused.
void CountSteps(TTableOptions& options) {
    // Stays 0 when no step was named, and then nothing below changes the count. That is the case
    // in the other modes, since CheckModes has already refused --at and --strip there.
    int lastNamed = 0;
    for (const TFieldChange& change : options.Changes)
        lastNamed = std::max(lastNamed, change.Step);
    for (const TStripMove& move : options.StripMoves)
        lastNamed = std::max(lastNamed, move.Step);
    // Steps count from 1, so a count equal to the last named step is enough. With --steps 10, a
    // change before step 12 is refused, and one before step 10 is taken.
    if (options.StepsGiven && options.Steps < lastNamed)
        throw TUsageError(
            FillText(Translate("RichagTable",
                               "--steps: при %1 не будет шага %2, названного в --at или --strip"),
                     {std::to_string(options.Steps), std::to_string(lastNamed)}));
    // The default is raised and never lowered: a change before step 2 does not shorten the run to
    // two steps.
    if (!options.StepsGiven)
        options.Steps = std::max(options.Steps, lastNamed);
}

// The dimension set's values under the options: its texts first, so that every field option
// overrides them, with the separator the run reads with; its trail, delay, unit and crank speed
// where no option gave them.
void PutSetUnderOptions(TTableOptions& options) {
    // A copy, so that SetFields keeps the texts with the point they were read with while the
    // merged ones use the run's separator.
    std::vector<std::pair<TRichagField, std::string>> fields = options.SetFields;
    // With a comma as the separator "2.5" becomes "2,5". Left as it was, the text would not be
    // read as the same number later.
    for (auto& [field, text] : fields)
        for (char& c : text)
            if (c == '.')
                c = options.Separator;
    options.Fields.insert(options.Fields.begin(), fields.begin(), fields.end());
    // From here on a value is taken if the set has one and no option gave it: a set's speed of 60
    // replaces the default, but after --rpm 120 it is left out.
    if (options.SetClear && !options.ClearGiven)
        options.Clear = *options.SetClear;
    if (options.SetDelayCs && !options.DelayGiven)
        options.DelayCs = *options.SetDelayCs;
    if (options.SetUnit && !options.UnitGiven)
        options.Unit = *options.SetUnit;
    if (options.SetRpm && !options.RpmGiven)
        options.Rpm = *options.SetRpm;
}

} // namespace

// The order of the steps matters: options are checked against the mode before the steps are
// counted, and the mode's check sees the final count. If a set is named, the result is not
// complete until ReadParamsFile has been called on it.
TTableOptions ParseTableOptions(const std::vector<std::string>& args) {
    TTableOptions options;
    const std::vector<TGivenOption> given = ReadArguments(args, options);
    // Help and version need no mode, so they work beside options that do not go together. Mode is
    // not set on this path, so a caller must look at Help and Version first. The arguments have
    // been read by now, and a bad one is refused even beside --help.
    if (options.Help || options.Version)
        return options;
    options.Mode = &CheckModes(given);
    CountSteps(options);
    // The values of a set named by --params are not under the options yet, so the mode's check
    // sees what was typed and the defaults.
    if (options.Mode->Check)
        options.Mode->Check(options);
    // One call for each run: without a file the merge happens here, and with one ReadParamsFile
    // does it after filling the set's values.
    if (options.ParamsFile.empty())
        PutSetUnderOptions(options);
    return options;
}

// The second step after ParseTableOptions, and it does nothing if no set was named. Being apart,
// it lets a failure of the file be told from a mistake in the command line by its type.
void ReadParamsFile(TTableOptions& options) {
    if (options.ParamsFile.empty())
        return;
    TDimensionSet set;
    try {
        // The set is read with a point whatever --sep says. PutSetUnderOptions changes the
        // separator afterwards.
        set = ReadDimensionSetFile(options.ParamsFile, '.');
    } catch (const EDimensionSetError& e) {
        // Only the set's own error is turned into this type, with its text kept. Other exceptions
        // pass through unchanged.
        throw TParamsFileError(e.what());
    }
    options.SetFields.clear();
    // The index serves both as the field and as its place in the set, so the values of
    // TRichagField must run from 0 without gaps in the order of the set's fields. Every field is
    // added, an empty text included.
    for (int i = 0; i < RichagFieldCount; ++i)
        options.SetFields.emplace_back(static_cast<TRichagField>(i), set.Fields[i]);
    // These values stay apart from those of the options. PutSetUnderOptions merges the trail,
    // delay, unit and crank speed, and whoever uses the others has to weigh them against the
    // options.
    options.SetClear = set.Clear;
    // The set keeps its interval as text with a point, and it is turned into the unit of --delay,
    // hundredths of a second, so the two can replace each other.
    options.SetDelayCs = GifDelayFromInterval(StrToFloat(set.Interval, '.'));
    options.SetUnit = set.Unit;
    options.SetRpm = set.Rpm;
    options.SetForces = set.Forces;
    options.SetDelta = set.Delta;
    options.SetAllowedError = set.AllowedError;
    options.SetScales = set.Scales;
    options.SetDisc = set.DiscDiameter;
    options.SetTitle = set.Title;
    options.SetSynthesis = set.Synthesis;
    try {
        // Texts that do not make a linkage are no error at this point: the dimensions are left
        // empty and the texts themselves still go on to the fields. A user of SetDims must check
        // that it holds a value.
        options.SetDims = ReadLinkageDims(set.Fields, '.');
    } catch (const EAnalysisInput&) {
        options.SetDims.reset();
    }
    options.SetForcesTyped = set.ForcesTyped;
    // Has to come last, as it reads the values stored above.
    PutSetUnderOptions(options);
}
