#include "tabledesign.h"

#include "core/convert.h"
#include "core/errors.h"
#include "files/dimensionset.h"
#include "files/variantfiles.h"
#include "picture/variantsheets.h"

#include <QGuiApplication>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>

namespace {

std::string Real(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

// "X,Y": two texts around one comma.
std::pair<std::string, std::string> TwoParts(const std::string& option, const std::string& value,
                                             const char* form) {
    const auto comma = value.find(',');
    if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos)
        throw EDesignUsage(option + ": '" + value + "' is not " + form);
    return {value.substr(0, comma), value.substr(comma + 1)};
}

double PositiveReal(const std::string& option, const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (text.empty() || end != begin + text.size() || !std::isfinite(number))
        throw EDesignUsage(option + ": '" + text + "' is not a number");
    return number;
}

// The texts the run starts from: the window's defaults, then the options' texts over them.
TRichagTexts StartTexts(const TDesignStart& start) {
    TRichagTexts texts = DefaultRichagTexts();
    for (const auto& [field, text] : start.Fields)
        texts[static_cast<int>(field)] = text;
    return texts;
}

// A text of the program's own with the run's decimal separator.
std::string WithSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

} // namespace

bool ParseDesignOption(const std::string& name, const std::function<std::string()>& value,
                       TDesignOptions& design, std::optional<TDesignMode>& mode) {
    if (name == "--synthesize") {
        mode = TDesignMode::Synthesize;
        const auto [k, h] = TwoParts(name, value(), "K,H");
        design.K = PositiveReal(name, k);
        design.H = PositiveReal(name, h);
    } else if (name == "--free") {
        const std::string text = value();
        const auto [first, second] = TwoParts(name, text, "NAME,NAME");
        const auto a = FreeDimByName(first);
        const auto b = FreeDimByName(second);
        if (!a || !b)
            throw EDesignUsage(name + ": '" + text + "' is not two of a, b, d, L1, L2, L3");
        if (*a == *b)
            throw EDesignUsage(name + ": '" + text + "' names one dimension twice");
        design.Free = {*a, *b};
    } else if (name == "--variants") {
        mode = TDesignMode::Variants;
        const std::string text = value();
        const double count = PositiveReal(name, text);
        if (!(count >= 1 && count <= 99 && count == std::floor(count)) ||
            text.find_first_not_of("0123456789") != std::string::npos)
            throw EDesignUsage(name + ": '" + text + "' is not an integer from 1 to 99");
        design.Variants = int(count);
    } else if (name == "--seed") {
        const std::string text = value();
        const char* begin = text.c_str();
        char* end = nullptr;
        errno = 0;
        const unsigned long long seed = std::strtoull(begin, &end, 10);
        if (text.empty() || end != begin + text.size() || errno == ERANGE ||
            text.find_first_not_of("0123456789") != std::string::npos)
            throw EDesignUsage(name + ": '" + text + "' is not a whole number");
        design.Seed = seed;
    } else if (name == "--out") {
        design.OutDir = value();
        if (design.OutDir.empty())
            throw EDesignUsage(name + ": empty folder name");
    } else if (name == "--ranges") {
        design.RangesFile = value();
        if (design.RangesFile.empty())
            throw EDesignUsage(name + ": empty file name");
    } else if (name == "--save") {
        design.SaveFile = value();
        if (design.SaveFile.empty())
            throw EDesignUsage(name + ": empty file name");
    } else {
        return false;
    }
    return true;
}

int RunSynthesize(const TDesignOptions& design, const TDesignStart& start, std::ostream& out,
                  std::ostream& err) {
    TSynthesisRequest request;
    request.Dims = ReadLinkageDims(StartTexts(start), start.Separator);
    request.K = design.K;
    request.H = design.H;
    request.Free = design.Free;
    const TSynthesisResult result = SynthesizeFromKH(request);
    if (!result.Found) {
        err << "richag-table: " << result.Message << "\n";
        return 1;
    }
    const std::string first = SingleText(result.Values[0]);
    const std::string second = SingleText(result.Values[1]);
    if (!design.SaveFile.empty()) {
        TDimensionSet set;
        if (!start.ParamsFile.empty())
            set = ReadDimensionSetFile(start.ParamsFile, start.Separator);
        set.Fields = StartTexts(start);
        set.Fields[static_cast<int>(FreeDimField(request.Free[0]))] =
            WithSeparator(first, start.Separator);
        set.Fields[static_cast<int>(FreeDimField(request.Free[1]))] =
            WithSeparator(second, start.Separator);
        set.Trail = start.Trail;
        const std::string pair =
            std::string(FreeDimName(request.Free[0])) + ", " + FreeDimName(request.Free[1]);
        set.DescriptionRu = "Синтез по K = " + Real(request.K) + " и H = " + Real(request.H) +
                            ": подобраны " + pair + ".";
        set.DescriptionEn = "Designed for K = " + Real(request.K) + " and H = " + Real(request.H) +
                            ": " + pair + " found.";
        try {
            WriteDimensionSetFile(set, design.SaveFile, start.Separator);
        } catch (const Exception& e) {
            err << "richag-table: " << design.SaveFile << ": " << e.Message() << "\n";
            return 1;
        }
    }
    if (!result.Message.empty())
        err << "richag-table: " << result.Message << "\n";
    out << "name,value\n"
        << FreeDimName(request.Free[0]) << "," << first << "\n"
        << FreeDimName(request.Free[1]) << "," << second << "\n"
        << "time_ratio," << Real(result.Figures.TimeRatio) << "\n"
        << "stroke," << Real(result.Figures.Stroke) << "\n";
    return 0;
}

std::unique_ptr<QGuiApplication> HeadlessApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "richag-table";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

int RunVariants(const TDesignOptions& design, std::ostream& out, std::ostream& err) {
    if (design.OutDir.empty()) {
        err << "richag-table: --variants: --out DIR names the folder for the variants\n";
        return 2;
    }
    try {
        const TVariantRanges ranges =
            design.RangesFile.empty() ? TVariantRanges{} : ReadVariantRangesFile(design.RangesFile);
        const auto variants = MakeVariants(ranges, design.Variants, design.Seed);
        std::error_code ec;
        std::filesystem::create_directories(design.OutDir, ec);
        if (!std::filesystem::is_directory(design.OutDir)) {
            err << "richag-table: --out: cannot make the folder '" << design.OutDir << "'\n";
            return 1;
        }
        const auto application = HeadlessApplication();
        WriteVariantPackage(design.OutDir, *variants, ranges);
        out << VariantAnswersCsv(*variants, ranges);
    } catch (const EVariantError& e) {
        err << "richag-table: " << e.what() << "\n";
        return 1;
    } catch (const Exception& e) {
        err << "richag-table: " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
