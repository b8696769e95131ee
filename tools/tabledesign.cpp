#include "tabledesign.h"

#include "picture/shippedfonts.h"

#include "core/convert.h"
#include "core/errors.h"
#include "files/dimensionset.h"
#include "files/variantfiles.h"
#include "picture/variantsheets.h"
#include "toolfolders.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

namespace {

std::string Real(double value) {
    return PlainReal(value);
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
        set.Fields[static_cast<int>(DimensionInfo(request.Free[0]).Field)] =
            WithSeparator(first, start.Separator);
        set.Fields[static_cast<int>(DimensionInfo(request.Free[1]).Field)] =
            WithSeparator(second, start.Separator);
        set.Clear = start.Clear;
        const std::string pair = std::string(DimensionInfo(request.Free[0]).Name) + ", " +
                                 std::string(DimensionInfo(request.Free[1]).Name);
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
        << DimensionInfo(request.Free[0]).Name << "," << first << "\n"
        << DimensionInfo(request.Free[1]).Name << "," << second << "\n"
        << "time_ratio," << Real(result.Figures.TimeRatio) << "\n"
        << "stroke," << Real(result.Figures.Stroke) << "\n";
    return 0;
}

std::unique_ptr<QGuiApplication> HeadlessApplication() {
    if (QCoreApplication::instance())
        return nullptr;
#ifndef _WIN32
    // Drawn without a display; Windows' own platform needs none, and finds the system's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    static int argc = 1;
    static char name[] = "richag-table";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    AddFontsBesideProgram();
    return application;
}

int RunVariants(const TDesignOptions& design, std::ostream& out, std::ostream& err) {
    std::vector<std::filesystem::path> made;
    try {
        const TVariantRanges ranges =
            design.RangesFile.empty() ? TVariantRanges{} : ReadVariantRangesFile(design.RangesFile);
        const auto variants = MakeVariants(ranges, design.Variants, design.Seed);
        made = MakeFolderToWrite("--out", design.OutDir);
        const auto application = HeadlessApplication();
        WriteVariantPackage(design.OutDir, *variants, ranges);
        out << VariantAnswersCsv(*variants, ranges);
    } catch (const EVariantError& e) {
        RemoveEmptyFolders(made);
        err << "richag-table: " << e.what() << "\n";
        return 1;
    } catch (const Exception& e) {
        RemoveEmptyFolders(made);
        err << "richag-table: " << e.Message() << "\n";
        return 1;
    }
    return 0;
}
