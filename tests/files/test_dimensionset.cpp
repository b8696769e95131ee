// Dimension sets: the shipped examples, saving and opening again, both decimal separators, and
// a table of files that are not sets.
#include "core/system.h"
#include "files/dimensionset.h"

#include "files/fileaccess.h"

#include "analysis/givenvalues.h"
#include "analysis/userinput.h"
#include "core/convert.h"
#include "model/headlesshost.h"
#include "model/step.h"
#include "picture/picture.h"
#include "picture/turngif.h"
#include "workedexample.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace {

const std::string ExamplesDir = RICHAG_EXAMPLES_DIR;

std::string Example(const std::string& name) {
    return ExamplesDir + "/" + name;
}

// A file of version 1 with every key that version knows, kept as it was written: every later
// reader opens it to the same set (a new version may add keys, never read these otherwise).
TEST(DimensionSet, AVersionOneFileOpensWithEveryKey) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        const TDimensionSet set = ReadDimensionSetFile(
            std::string(RICHAG_TEST_DATA_DIR) + "/dimensionset-version1.richag", separator);
        TDimensionSet expected;
        expected.Fields = {"36", "2",   "5", "5.5", "0.5", "-9.5", "52",
                           "30", "2.2", "2", "9",   "8",   "25"};
        for (std::string& text : expected.Fields)
            std::replace(text.begin(), text.end(), '.', separator);
        expected.Interval = "200";
        expected.Clear = false;
        expected.DescriptionRu = "Набор первой версии со всеми её ключами.";
        expected.DescriptionEn = "A version 1 set with every key it knows.";
        expected.Unit = TLengthUnit::Centimetre;
        expected.Rpm = 90;
        expected.Delta = 0.04;
        expected.DiscDiameter = 0.5;
        expected.Forces = TForceParams{.Mass = {4, 2, 16.5, 18, 18.25},
                                       .J1 = 0.125,
                                       .J3 = 0.875,
                                       .J4 = 0.5,
                                       .Resistance = 800,
                                       .Gravity = false,
                                       .Working = TWorkingStroke::Increasing,
                                       .Diagram = {}};
        EXPECT_EQ(set, expected);
    }
}

TEST(DimensionSet, ExamplesLoadAndStep) {
    struct TCase {
        const char* file;
        const char* status; // the first step's status line
    };
    const TCase cases[] = {
        {"default.richag", WorkedStatus[0]},
        {"quick-return.richag", "Fi= 0.4 psi0=3.498 eps0.01985 Bx=5.487 By=0.1592"},
        {"slider-crank.richag", "Fi= 0.4 psi0=3.142 eps0.03861 Bx=1.382 By=0.5841"},
        {"short-rod.richag", "Fi= 1.447 psi0=2.99 epsNAN Bx=3.042 By=1.406"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.file);
        const TDimensionSet set = ReadDimensionSetFile(Example(c.file), '.');
        EXPECT_FALSE(set.DescriptionRu.empty());
        EXPECT_FALSE(set.DescriptionEn.empty());
        EXPECT_EQ(set.Interval, "300");
        EXPECT_TRUE(set.Clear);
        THeadlessHost host;
        host.Fields = set.Fields;
        host.Step();
        EXPECT_EQ(host.Status, c.status);
    }
}

// Each example opens at the "Масштаб" that fills the picture: its turn, drawn by the step on the
// window's picture, keeps a margin on every side, reaches near it on one, and is the largest whole
// scale that does (so an example changed later says what its scale should become). The default
// set keeps the window's start scale, which fits.
TEST(DimensionSet, ExamplesFillThePicture) {
    constexpr int Margin = ExampleScaleMargin;
    for (const char* file :
         {"default.richag", "quick-return.richag", "slider-crank.richag", "short-rod.richag"}) {
        SCOPED_TRACE(file);
        const TDimensionSet set = ReadDimensionSetFile(Example(file), '.');
        TTurnGifRequest request; // the window's picture, 665 x 654
        request.Texts = set.Fields;
        request.Frames = 360;
        // The default set is the window's start, its scale included; it fits all the same.
        const std::string& scale = set.Fields[static_cast<int>(TRichagField::Mashtab)];
        const bool start = std::string(file) == "default.richag";
        if (start) {
            EXPECT_TRUE(set.Fields == DefaultRichagTexts());
        } else {
            EXPECT_EQ(scale, std::to_string(TurnFillingScale(request, Margin)));
        }

        // Every position the step can assemble, drawn over one another as the step draws them
        // (one that cannot be assembled draws its rod to the picture's corner at any scale).
        THeadlessHost host;
        host.Fields = set.Fields;
        TRichagModel model;
        ReadRichagParams(model, host);
        TOffscreenPicture picture;
        picture.SetWidth(request.Width);
        picture.SetHeight(request.Height);
        for (int k = 0; k < request.Frames; ++k) {
            TRichagState state;
            state.Fi = TurnFrameAngle(request, k);
            const TRichagScene scene =
                SolveRichag(model.Params, state, request.Width, request.Height, host);
            if (std::isfinite(scene.mu) && std::isfinite(scene.theta))
                RenderScene(picture, scene, false);
        }
        const QImage& image = picture.Image();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x, y, 1, 1);
        const QRect room(Margin, Margin, request.Width - 2 * Margin, request.Height - 2 * Margin);
        EXPECT_TRUE(room.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // As large as the margin allows: on the side that limits it, the drawing comes within
        // about one unit of the scale of the margin. (The step keeps O 200 pixels left of the
        // middle, so a linkage reaching left of O fills less of the picture's width.)
        const int nearest = std::min({ink.left() - room.left(), room.right() - ink.right(),
                                      ink.top() - room.top(), room.bottom() - ink.bottom()});
        if (!start) {
            EXPECT_LT(nearest, 12);
        }
        EXPECT_GT(ink.width(), room.width() / 5);
        // And it is a good part of the picture: over its turn the linkage spans at least half
        // the room's width or half its height, so a linkage crowded into a corner fails even
        // when its scale is the largest that fits.
        EXPECT_TRUE(2 * ink.width() >= room.width() || 2 * ink.height() >= room.height())
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST(DimensionSet, SaveThenOpenGivesTheSameTexts) {
    QTemporaryDir dir;
    for (const char separator : {'.', ','}) {
        TDimensionSet set;
        set.Fields[static_cast<int>(TRichagField::CL3)] = std::string("9") + separator + "25";
        set.Fields[static_cast<int>(TRichagField::Clambda)] = std::string("-1") + separator + "5e1";
        set.Interval = std::string("12") + separator + "5";
        set.Clear = false;
        set.DescriptionRu = "Вариант 7";
        set.DescriptionEn = "Variant 7";
        const std::string file = dir.filePath("variant.richag").toStdString();
        WriteDimensionSetFile(set, file, separator);

        // The file always holds ".".
        QFile raw(QString::fromStdString(file));
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        EXPECT_TRUE(bytes.contains("\"CL3\": \"9.25\"")) << bytes.toStdString();
        EXPECT_TRUE(bytes.contains("\"Edit1\": \"12.5\""));
        EXPECT_TRUE(bytes.contains("\"CB1\": false"));

        // The whole set comes back: fields, interval, check box and both descriptions.
        EXPECT_TRUE(ReadDimensionSetFile(file, separator) == set);
    }
}

// The length unit of the course analyses is an optional key: a set without it is in metres and
// a set in metres is written without it, so older files read and write as before.
// A set keeps its "forces" section when the only given value the user changed is the working
// stroke, or gravity: read back from the file, the choice is there.
TEST(DimensionSet, AChangedStrokeAloneKeepsTheForcesSection) {
    for (const bool stroke : {true, false}) {
        SCOPED_TRACE(stroke ? "working stroke" : "gravity");
        TUserInput input;
        input.SetTexts(DefaultRichagTexts(), '.');
        TForceParams given = input.Given();
        if (stroke)
            given.Working = TWorkingStroke::Increasing;
        else
            given.Gravity = false;
        input.SetGiven(given, false);
        TDimensionSet set;
        set.Forces = input.KeptGiven();
        const TDimensionSet back = ParseDimensionSet(FormatDimensionSet(set, '.'), "s", '.');
        ASSERT_TRUE(back.Forces.has_value());
        EXPECT_EQ(back.Forces->Working,
                  stroke ? TWorkingStroke::Increasing : TForceParams{}.Working);
        EXPECT_EQ(back.Forces->Gravity, !stroke ? false : TForceParams{}.Gravity);
    }
    TUserInput untouched;
    untouched.SetTexts(DefaultRichagTexts(), '.');
    EXPECT_FALSE(untouched.KeptGiven().has_value());
}

// The teacher's allowed error for the check: optional, 5 % without it, kept when another, refused
// outside (0, 100].
TEST(DimensionSet, AllowedErrorIsOptional) {
    TDimensionSet set;
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("allowed_error"));
    EXPECT_EQ(ParseDimensionSet(FormatDimensionSet(set, '.'), "s", '.').AllowedError, 5);
    set.AllowedError = 10;
    const QByteArray bytes = FormatDimensionSet(set, '.');
    EXPECT_TRUE(bytes.contains("\"allowed_error\": 10"));
    EXPECT_EQ(ParseDimensionSet(bytes, "s", '.').AllowedError, 10);
    for (const char* bad : {"0", "101", "\"5\""}) {
        QByteArray refused = bytes;
        refused.replace("\"allowed_error\": 10", QByteArray("\"allowed_error\": ") + bad);
        EXPECT_THROW(ParseDimensionSet(refused, "s", '.'), Exception) << bad;
    }
}

TEST(DimensionSet, LengthUnitIsOptional) {
    TDimensionSet set;
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("\"unit\""));
    EXPECT_EQ(ParseDimensionSet(FormatDimensionSet(set, '.'), "set.richag", '.').Unit,
              TLengthUnit::Metre);
    for (const TLengthUnit unit :
         {TLengthUnit::Decimetre, TLengthUnit::Centimetre, TLengthUnit::Millimetre}) {
        set.Unit = unit;
        const QByteArray bytes = FormatDimensionSet(set, '.');
        EXPECT_TRUE(bytes.contains("\"unit\": \"" + QByteArray(LengthUnitCode(unit)) + "\""));
        EXPECT_EQ(ParseDimensionSet(bytes, "set.richag", '.').Unit, unit);
    }
}

// The note's title page is an optional section of texts: a set without it (every older one)
// has none and is written without it; given fields come back as written; a field that is no
// text, or a key that is no field, is refused naming it.
TEST(DimensionSet, TitlePageIsOptionalAndChecked) {
    TDimensionSet set;
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("\"title\""));
    EXPECT_EQ(ParseDimensionSet(FormatDimensionSet(set, '.'), "set.richag", '.').Title,
              TNoteTitle{});
    set.Title = {"Иванов И. И.", "М-21", "", "7", "Технический университет", "Кафедра ТММ"};
    const QByteArray bytes = FormatDimensionSet(set, '.');
    EXPECT_FALSE(bytes.contains("\"teacher\""));
    EXPECT_TRUE(bytes.contains("\"university\"") && bytes.contains("\"department\""));
    EXPECT_TRUE(ParseDimensionSet(bytes, "set.richag", '.') == set);
    const struct {
        const char* Title;
        const char* Says;
    } bad[] = {
        {R"("title": {"student": 7})", "\"title.student\" должно быть текстом"},
        {R"("title": {"mark": "5"})", "в \"title\" нет ключа \"mark\""},
        {R"("title": "Иванов")", "\"title\" должно быть объектом"},
    };
    for (const auto& c : bad) {
        QByteArray wrong = FormatDimensionSet(TDimensionSet{}, '.');
        wrong.replace("\"version\"", QByteArray(c.Title) + ", \"version\"");
        try {
            ParseDimensionSet(wrong, "set.richag", '.');
            ADD_FAILURE() << c.Title;
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
    }
}

// The student's scales are an optional section: a set without it (every older one) has every
// scale automatic and is written without it; typed scales come back exactly, the others stay
// automatic; a scale that is not positive and finite, or a key that is no scale, is refused.
TEST(DimensionSet, ScalesAreOptionalAndChecked) {
    TDimensionSet set;
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("\"scales\""));
    EXPECT_EQ(ParseDimensionSet(FormatDimensionSet(set, '.'), "set.richag", '.').Scales,
              TCourseScales{});
    set.Scales[TScaleKind::Length] = 0.0025;
    set.Scales[TScaleKind::Force] = 40;
    set.Scales[TScaleKind::Inertia] = 0.05;
    set.Scales[TScaleKind::Energy] = 2.5;
    set.Scales.Poles.H1 = 30;
    const QByteArray bytes = FormatDimensionSet(set, '.');
    EXPECT_TRUE(bytes.contains("\"l\": 0.0025")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"j\": 0.05")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"e\": 2.5")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"h1\": 30")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("\"h2\""));
    EXPECT_FALSE(bytes.contains("\"v\""));
    const TDimensionSet back = ParseDimensionSet(bytes, "set.richag", '.');
    EXPECT_TRUE(back == set);
    EXPECT_FALSE(back.Scales[TScaleKind::Velocity].has_value());
    const struct {
        const char* Scales;
        const char* Says;
    } bad[] = {
        {R"("scales": {"v": 0})", "\"scales.v\" должно быть числом больше 0"},
        {R"("scales": {"a": -0.5})", "\"scales.a\" должно быть числом больше 0"},
        {R"("scales": {"f": 1e300})", "\"scales.f\" должно быть числом больше 0"},
        {R"("scales": {"l": "0.002"})", "\"scales.l\" должно быть числом"},
        {R"("scales": {"J": 2})", "в \"scales\" нет ключа \"J\""},
        {R"("scales": {"h2": 4})", "\"scales.h2\" должно быть числом от 5 до 100"},
        {R"("scales": 0.002)", "\"scales\" должно быть объектом"},
    };
    for (const auto& c : bad) {
        QByteArray wrong = FormatDimensionSet(TDimensionSet{}, '.');
        wrong.replace("\"version\"", QByteArray(c.Scales) + ", \"version\"");
        try {
            ParseDimensionSet(wrong, "set.richag", '.');
            ADD_FAILURE() << c.Scales;
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Says), std::string::npos) << e.what();
        }
    }
}

// The design from K and H: written only when there is one, read back the same, and refused
// naming its form when it is not two different free dimensions with K above 1 and H above 0.
TEST(DimensionSet, SynthesisIsOptionalAndChecked) {
    TDimensionSet set;
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("\"synthesis\""));
    set.Synthesis = TSynthesisRecord{1.5, 0.8, {TDimension::b, TDimension::L3}};
    const QByteArray bytes = FormatDimensionSet(set, '.');
    EXPECT_TRUE(bytes.contains("\"free\": [") && bytes.contains("\"L3\"")) << bytes.toStdString();
    EXPECT_TRUE(ParseDimensionSet(bytes, "set.richag", '.') == set);
    for (const char* wrong : {
             R"("synthesis": {"K": 1, "H": 1, "free": ["a", "L2"]})",
             R"("synthesis": {"K": 1.5, "H": 0, "free": ["a", "L2"]})",
             R"("synthesis": {"K": 1.5, "H": 1, "free": ["a", "a"]})",
             R"("synthesis": {"K": 1.5, "H": 1, "free": ["a", "Lambda"]})",
             R"("synthesis": {"K": 1.5, "H": 1, "free": ["a"]})",
             R"("synthesis": {"K": 1.5, "H": 1, "free": ["a", "L2"], "n": 2})",
             R"("synthesis": {"K": "1.5", "H": 1, "free": ["a", "L2"]})",
             R"("synthesis": [1.5, 1])",
         }) {
        QByteArray text = FormatDimensionSet(TDimensionSet{}, '.');
        text.replace("\"version\"", QByteArray(wrong) + ", \"version\"");
        try {
            ParseDimensionSet(text, "set.richag", '.');
            ADD_FAILURE() << wrong;
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find("\"synthesis\" должно быть объектом"),
                      std::string::npos)
                << e.what();
        }
    }
}

TEST(DimensionSet, AVersionOneFileReadsWhole) {
    // A file as the first version wrote it, every key spelled out: the table of keys reads it
    // with nothing left at a default.
    const QByteArray v1 = R"({"version": 1, "description": {"ru": "Вариант", "en": "Variant"},
        "NPeriod": "61", "KolvoPeriodov": "4", "Speed": "25", "Ca": "5.5", "Cb": "1.5",
        "Cd": "-9", "Clambda": "50", "CFi0": "30", "CL1": "2.5", "CL2": "3", "CL3": "9.5",
        "CL22": "7", "Mashtab": "25", "Edit1": "250", "CB1": false})";
    const TDimensionSet set = ParseDimensionSet(v1, "v1.richag", ',');
    TDimensionSet expected;
    expected.Fields = {"61", "4",   "25", "5,5", "1,5", "-9", "50",
                       "30", "2,5", "3",  "9,5", "7",   "25"};
    expected.Interval = "250";
    expected.Clear = false;
    expected.DescriptionRu = "Вариант";
    expected.DescriptionEn = "Variant";
    EXPECT_TRUE(set == expected);
    // The description is optional in every version.
    QByteArray bare = v1;
    bare.replace(R"("description": {"ru": "Вариант", "en": "Variant"},)", "");
    EXPECT_EQ(ParseDimensionSet(bare, "v1.richag", ',').DescriptionEn, "");
}

// The machine's separator as POSIX systems read it, from the environment.
#ifndef _WIN32
TEST(DimensionSet, CommaAndPointMachinesReadTheSameValues) {
    // The machine's separator comes from its locale: the same file gives each machine texts that
    // it reads to the same numbers.
    const char* saved = std::getenv("LC_ALL");
    const std::string restore = saved ? saved : "";
    std::vector<std::vector<Extended>> values;
    for (const char* locale : {"C.UTF-8", "ru_RU.UTF-8", "de_DE.UTF-8"}) {
        SetEnvironment("LC_ALL", locale);
        const char separator = LocaleDecimalSeparator();
        EXPECT_EQ(separator, std::string(locale) == "C.UTF-8" ? '.' : ',') << locale;
        const TDimensionSet set = ReadDimensionSetFile(Example("quick-return.richag"), separator);
        std::vector<Extended> read;
        for (int i = static_cast<int>(TRichagField::Ca);
             i <= static_cast<int>(TRichagField::Mashtab); ++i)
            read.push_back(StrToFloat(set.Fields[i], separator));
        read.push_back(StrToFloat(set.Interval, separator));
        values.push_back(read);
    }
    if (saved)
        SetEnvironment("LC_ALL", restore.c_str());
    else
        SetEnvironment("LC_ALL", std::nullopt);
    EXPECT_EQ(values[0], values[1]);
    EXPECT_EQ(values[0], values[2]);
    EXPECT_EQ(values[0][1], 1.5L);
}
#endif

TEST(DimensionSet, FilesThatAreNotSetsSayWhatIsWrong) {
    QFile good(QString::fromStdString(Example("default.richag")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray base = good.readAll();
    const auto replaced = [&](const char* from, const char* to) {
        QByteArray bytes = base;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    struct TCase {
        const char* name;
        QByteArray bytes;
        const char* says;
    };
    const TCase cases[] = {
        {"not JSON", "NPeriod=60\n", "это не JSON (недопустимое значение, позиция 1)"},
        {"an object left open", "{\"version\": 1, x}", "это не JSON (незакрытый объект"},
        {"something after the object", "{\"version\": 1} 7",
         "это не JSON (лишнее после конца документа"},
        {"an array", "[1, 2]", "нет объекта JSON"},
        {"no version", replaced("\"version\": 1,", ""), "нет номера версии"},
        {"a text version", replaced("\"version\": 1", "\"version\": \"1\""),
         "должен быть целым числом, а в файле текст \"1\""},
        {"a fractional version", replaced("\"version\": 1", "\"version\": 1.5"),
         "а в файле дробное число 1.5"},
        {"a true version", replaced("\"version\": 1", "\"version\": true"),
         "а в файле логическое значение true"},
        {"a duplicate key", replaced("\"CL3\": \"9\",", "\"CL3\": \"9\", \"CL3\": \"3\","),
         "ключ \"CL3\" встречается дважды"},
        {"a real beyond single", replaced("\"CL3\": \"9\"", "\"CL3\": \"1e39\""),
         "\"CL3\" (\"1e39\", поле «L3») число слишком велико"},
        {"a real beyond extended", replaced("\"CL3\": \"9\"", "\"CL3\": \"1e400\""),
         "\"CL3\" (\"1e400\", поле «L3»)"},
        {"degrees beyond single", replaced("\"Clambda\": \"55\"", "\"Clambda\": \"1e41\""),
         "поле «Lambda град») угол слишком велик"},
        {"a negative interval", replaced("\"Edit1\": \"300\"", "\"Edit1\": \"-5\""),
         "поле «Частота( в миллисекундах)») должно быть от 0 до 2147483647"},
        {"a NUL in a value", replaced("\"CL3\": \"9\"", "\"CL3\": \"9\\u0000x\""),
         "(\"9\\u0000x\", поле «L3») не является числом"},
        // A right-to-left override would turn the box's text around; every other letter shows.
        {"an override in a value",
         replaced("\"CL3\": \"9\"", "\"CL3\": \"9\u202e\u2067\u200f\u061cx\u00e9\u202f\""),
         "(\"9\\u202e\\u2067\\u200f\\u061cx\u00e9\u202f\", поле «L3») не является числом"},
        {"a later version", replaced("\"version\": 1", "\"version\": 2"),
         "версия 2 не поддерживается"},
        {"a missing field", replaced("\"CL3\": \"9\",", ""), "нет ключа \"CL3\""},
        {"an unknown key", replaced("\"CB1\": true", "\"CB1\": true, \"CL4\": \"1\""),
         "неизвестный ключ \"CL4\""},
        {"a number, not a text", replaced("\"CL1\": \"2\"", "\"CL1\": 2"),
         "\"CL1\" должно быть строкой"},
        {"a bad real", replaced("\"CL1\": \"2\"", "\"CL1\": \"2,5\""),
         "\"CL1\" (\"2,5\", поле «L1») не является числом"},
        {"a real for an integer", replaced("\"NPeriod\": \"60\"", "\"NPeriod\": \"60.5\""),
         "не является целым числом"},
        {"a text check box", replaced("\"CB1\": true", "\"CB1\": \"yes\""),
         "\"CB1\" должно быть true или false"},
        {"a bad description", replaced("\"en\": \"The", "\"de\": \"The"), "описание"},
        {"an unknown unit", replaced("\"CB1\": true", "\"CB1\": true, \"unit\": \"km\""),
         "единица длины (\"unit\")"},
        {"a unit that is no text", replaced("\"CB1\": true", "\"CB1\": true, \"unit\": 1"),
         "единица длины (\"unit\")"},
        {"too large", base + QByteArray(DimensionSetMaxBytes, ' '), "слишком велик"},
    };
    for (const TCase& c : cases) {
        try {
            ParseDimensionSet(c.bytes, "set.richag", '.');
            ADD_FAILURE() << c.name << " was read";
        } catch (const EDimensionSetError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("set.richag"), std::string::npos) << c.name;
            EXPECT_NE(message.find(c.says), std::string::npos) << c.name << ": " << message;
        }
    }
    EXPECT_THROW(ReadDimensionSetFile("no-such-folder/set.richag", '.'), EDimensionSetError);
}

// A large file is told by what it is: a picture given the set's extension is no set at all, a
// large file that begins as one is too large.
TEST(DimensionSet, ALargeFileIsToldByWhatItIs) {
    QTemporaryDir dir;
    const struct {
        const char* Name;
        QByteArray Bytes;
        const char* Says;
        const char* Not;
    } files[] = {
        {"picture.richag", QByteArray("\x89PNG\r\n\x1a\n") + QByteArray(DimensionSetMaxBytes, 'x'),
         "не является набором размеров: в нём нет объекта JSON", "слишком велик"},
        {"large.richag", QByteArray("  {\"version\": 1, ") + QByteArray(DimensionSetMaxBytes, ' '),
         "файл слишком велик", "JSON"},
    };
    for (const auto& f : files) {
        QFile file(dir.filePath(f.Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.Bytes);
        file.close();
        try {
            ReadDimensionSetFile(file.fileName().toStdString(), '.');
            ADD_FAILURE() << f.Name << " was read";
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find(f.Says), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find(f.Not), std::string::npos) << e.what();
        }
    }
}

TEST(DimensionSet, OnlyARegularFileIsRead) {
    // A FIFO would block the reader for ever; a folder is no set either, nor a socket (which
    // cannot even be opened).
    QTemporaryDir dir;
    std::vector<std::string> files = {dir.path().toStdString()};
#ifndef _WIN32 // Windows keeps no FIFO or socket in a folder
    const std::string fifo = dir.filePath("set.richag").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketName = dir.filePath("socket.richag").toStdString();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketName.size(), sizeof address.sun_path);
    std::copy(socketName.begin(), socketName.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    files.push_back(fifo);
    files.push_back(socketName);
#endif
    for (const std::string& file : files) {
        try {
            ReadDimensionSetFile(file, '.');
            ADD_FAILURE() << file << " was read";
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find("это не обычный файл"), std::string::npos)
                << e.what();
        }
    }
#ifndef _WIN32
    ::close(listening);
#endif
}

// A file larger than a set may be is refused as too large, never read as an empty one; a file of
// exactly the limit is read.
TEST(DimensionSet, AFileTooLargeIsRefusedNotReadAsEmpty) {
    QTemporaryDir dir;
    const std::string name = dir.filePath("big.richag").toStdString();
    const auto write = [&](qint64 size) {
        QFile file(QString::fromStdString(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(size, ' '));
    };
    write(DimensionSetMaxBytes + 1);
    const TFileRead big = ReadRegularFile(name, DimensionSetMaxBytes);
    EXPECT_TRUE(big.TooLarge);
    EXPECT_TRUE(big.Bytes.isEmpty());
    try {
        ReadDimensionSetFile(name, '.');
        ADD_FAILURE() << "read";
    } catch (const EDimensionSetError& e) {
        EXPECT_NE(std::string(e.what()).find("слишком велик"), std::string::npos) << e.what();
    }
    write(DimensionSetMaxBytes);
    const TFileRead whole = ReadRegularFile(name, DimensionSetMaxBytes);
    EXPECT_FALSE(whole.TooLarge);
    EXPECT_EQ(whole.Bytes.size(), DimensionSetMaxBytes);
}

TEST(DimensionSet, SavingRefusesAFieldThatIsNoNumber) {
    TDimensionSet set;
    set.Fields[static_cast<int>(TRichagField::Cb)] = "один";
    try {
        FormatDimensionSet(set, '.');
        ADD_FAILURE() << "saved";
    } catch (const EDimensionSetError& e) {
        EXPECT_NE(std::string(e.what()).find("Cb"), std::string::npos);
    }
}

} // namespace

// The force sheet's given values travel in the optional section "forces": written only when the
// set has them, read back whole, and a section that is not the sheet's values is refused naming
// what is wrong.
TEST(DimensionSet, ForceSectionIsOptionalAndChecked) {
    TDimensionSet set;
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("\"forces\""));
    TForceParams forces;
    forces.Mass = {1.5, 0.25, 8, 9, 12};
    forces.J1 = 0.5;
    forces.J3 = 40;
    forces.J4 = 60;
    forces.Resistance = 5000;
    forces.Gravity = false;
    forces.Working = TWorkingStroke::Decreasing;
    set.Forces = forces;
    const TDimensionSet back = ParseDimensionSet(FormatDimensionSet(set, '.'), "f.richag", '.');
    ASSERT_TRUE(back.Forces);
    EXPECT_TRUE(*back.Forces == forces);
    EXPECT_TRUE(back == set);
    // Which values were typed round-trips; a set with every value typed says nothing of it.
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("following"));
    TDimensionSet following = set;
    following.ForcesTyped = {true, false, true, true, true, false, true, true, false};
    const QByteArray withFollowing = FormatDimensionSet(following, '.');
    EXPECT_TRUE(withFollowing.contains("\"following\": [\n            \"m2\","))
        << withFollowing.toStdString();
    EXPECT_TRUE(ParseDimensionSet(withFollowing, "f.richag", '.') == following);

    const QByteArray good = FormatDimensionSet(set, '.');
    const struct {
        const char* from;
        const char* to;
        const char* says;
    } bad[] = {
        {"\"working\": \"decreasing\"", "\"working\": \"fast\"",
         "\"working\" должно быть \"slow\", \"increasing\" или \"decreasing\""},
        {"\"F\": 5000", "\"F\": -1", "\"F\""},
        {"\"F\": 5000", "\"F\": 1.5e9", "\"F\" должно быть числом от 0 до 1000000000"},
        {"\"gravity\": false", "\"gravity\": 0", "\"gravity\""},
        {"\"F\": 5000", "\"F\": 5000, \"G\": 1", "\"G\""},
        {"1.5,", "-1.5,", "\"m\""},
        {"40,", "\"40\",", "\"J\""},
        {"12\n", "12, 13\n", "\"m\" должно быть списком из 5 чисел"},
        {"40,", "40, 41,", "\"J\" должно быть списком из 3 чисел"},
        {"\"F\": 5000,", "", "\"F\""},
        {"\"F\": 5000", "\"F\": 5000, \"following\": [\"m9\"]",
         "\"following\" должно быть списком имён из m1, m2, m3, m4, m5, JS1, JS3, JS4, F"},
        {"\"F\": 5000", "\"F\": 5000, \"following\": \"m1\"", "\"following\""},
    };
    for (const auto& item : bad) {
        QByteArray bytes = good;
        ASSERT_TRUE(bytes.contains(item.from)) << item.from;
        bytes.replace(item.from, item.to);
        try {
            ParseDimensionSet(bytes, "f.richag", '.');
            ADD_FAILURE() << "accepted " << item.to;
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find(item.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("forces"), std::string::npos) << e.what();
        }
    }
}

// The diagram of useful resistance is an optional key of the section: absent from a set without
// one (so every set written before it reads and writes as before), read back whole, and a list
// that is no diagram refused with its reason.
TEST(DimensionSet, ResistanceDiagramIsAnOptionalKeyOfTheForces) {
    TDimensionSet set;
    set.Forces = TForceParams{};
    EXPECT_FALSE(FormatDimensionSet(set, '.').contains("\"diagram\""));
    set.Forces->Diagram = {{0, 0}, {0.05, 0}, {0.05, 1}, {0.9, 0.5}, {1, 0}};
    const QByteArray good = FormatDimensionSet(set, '.');
    ASSERT_TRUE(good.contains("\"diagram\"")) << good.toStdString();
    const TDimensionSet back = ParseDimensionSet(good, "f.richag", '.');
    ASSERT_TRUE(back.Forces);
    EXPECT_EQ(back.Forces->Diagram, set.Forces->Diagram);

    const std::string at = good.toStdString();
    const std::size_t from = at.find("\"diagram\"");
    // The key's list ends where its brackets close.
    std::size_t to = at.find('[', from);
    for (int depth = 0; to < at.size(); ++to) {
        depth += at[to] == '[' ? 1 : at[to] == ']' ? -1 : 0;
        if (depth == 0)
            break;
    }
    ++to;
    const struct {
        const char* to;
        const char* says;
    } bad[] = {
        {"\"diagram\": 1", "\"diagram\" должно быть списком пар"},
        {"\"diagram\": [[0, 1, 2], [1, 1]]", "\"diagram\" должно быть списком пар"},
        {"\"diagram\": [[0, \"1\"], [1, 1]]", "\"diagram\" должно быть списком пар"},
        {"\"diagram\": [[0, 1], [0.5, 1]]", "кончаться при s/H = 1"},
        {"\"diagram\": [[0, 1], [1, 2]]", "от 0 до 1"},
    };
    for (const auto& item : bad) {
        std::string bytes = at;
        bytes.replace(from, to - from, item.to);
        try {
            ParseDimensionSet(QByteArray::fromStdString(bytes), "f.richag", '.');
            ADD_FAILURE() << "accepted " << item.to;
        } catch (const EDimensionSetError& e) {
            EXPECT_NE(std::string(e.what()).find(item.says), std::string::npos) << e.what();
        }
    }
}

// A set written before the section was read through the table of given values: every value
// reaches its row, and the set is written again byte for byte; a section that is no object
// names every list the table holds.
TEST(DimensionSet, ForceSectionOfAnEarlierFileReadsAndWritesAsBefore) {
    const QByteArray earlier = R"({
    "CB1": true,
    "CFi0": "60",
    "CL1": "1.8",
    "CL2": "2.3",
    "CL22": "8.0",
    "CL3": "8.0",
    "Ca": "5.7",
    "Cb": "0.3",
    "Cd": "-11.0",
    "Clambda": "59",
    "Edit1": "300",
    "KolvoPeriodov": "3",
    "Mashtab": "30",
    "NPeriod": "60",
    "Speed": "24",
    "description": {
        "en": "Variant 1",
        "ru": "Вариант 1"
    },
    "forces": {
        "F": 1200,
        "J": [
            0.009719999227523828,
            0.8533333333333335,
            0.8533333333333335
        ],
        "gravity": true,
        "m": [
            3.599999904632569,
            1.7999999523162844,
            16,
            16,
            16
        ],
        "working": "increasing"
    },
    "unit": "dm",
    "version": 1
}
)";
    const TDimensionSet set = ParseDimensionSet(earlier, "v.richag", '.');
    ASSERT_TRUE(set.Forces);
    const double values[GivenValueCount] = {
        3.599999904632569,  1.7999999523162844, 16,  16, 16, 0.009719999227523828,
        0.8533333333333335, 0.8533333333333335, 1200};
    for (int row = 0; row < GivenValueCount; ++row) {
        SCOPED_TRACE(std::string(GivenValues[row].Name));
        EXPECT_EQ(GivenValue(*set.Forces, row), values[row]);
    }
    EXPECT_TRUE(set.Forces->Gravity);
    EXPECT_EQ(set.Forces->Working, TWorkingStroke::Increasing);
    EXPECT_EQ(FormatDimensionSet(set, '.'), earlier);

    QByteArray notAnObject = earlier;
    notAnObject.replace(notAnObject.indexOf("\"forces\": {"),
                        notAnObject.indexOf("\"unit\"") - notAnObject.indexOf("\"forces\": {"),
                        "\"forces\": 5,\n    ");
    try {
        ParseDimensionSet(notAnObject, "v.richag", '.');
        ADD_FAILURE() << "accepted";
    } catch (const EDimensionSetError& e) {
        EXPECT_STREQ(e.what(), "Файл v.richag не является набором размеров: раздел сил "
                               "(\"forces\"): должен быть объектом с ключами m, J, F, gravity "
                               "и working");
    }
}
