/*
 * Runs two console commands: one finds two linkage dimensions that meet a given K and H, the other
 * writes a package of variants and prints its answer key. Both return 0 or 1, put results on out
 * and messages on err, and print the results last, so a failure they report themselves leaves out
 * untouched. The variants need a GUI application alive while their sheets are drawn; the synthesis
 * creates none.
 */
#include "tabledesign.h"

#include "picture/shippedfonts.h"

#include "core/convert.h"
#include "core/errors.h"
#include "core/present.h"
#include "files/dimensionset.h"
#include "files/translations.h"
#include "files/variantfiles.h"
#include "picture/variantsheets.h"
#include "toolfolders.h"

#include <QGuiApplication>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

namespace {

// The texts the run starts from: the window's defaults, then the options' texts over them.
TRichagTexts StartTexts(const TDesignStart& start) {
    TRichagTexts texts = DefaultRichagTexts();
    // Applied in order, so when a field occurs twice the later text wins.
    for (const auto& [field, text] : start.Fields)
        texts[static_cast<int>(field)] = text;
    return texts;
}

// A text of the program's own with the run's decimal separator.
std::string WithSeparator(std::string text, char separator) {
    // Replaces every point, so the text must be a bare number: with ',' "12.5" becomes "12,5",
    // with '.' it stays as it is.
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

} // namespace

int RunSynthesize(const TDesignOptions& design, const TDesignStart& start, std::ostream& out,
                  std::ostream& err) {
    TSynthesisRequest request;
    // A field that cannot be read raises an exception that is not caught here; it goes on to the
    // caller.
    request.Dims = ReadLinkageDims(StartTexts(start), start.Separator);
    request.K = design.K;
    request.H = design.H;
    request.Free = design.Free;
    const TSynthesisResult result = SynthesizeFromKH(request);
    if (!result.Found) {
        err << "richag-table: " << result.Message << "\n";
        return 1;
    }
    // Formatted once, so the saved set and the printed rows carry the same digits.
    const std::string first = SingleText(result.Values[0]);
    const std::string second = SingleText(result.Values[1]);
    if (!design.SaveFile.empty()) {
        TDimensionSet set;
        // Read first, so that whatever is not assigned below survives from the named set. A
        // failure here is outside the try and reaches the caller.
        if (!start.ParamsFile.empty())
            set = ReadDimensionSetFile(start.ParamsFile, start.Separator);
        // The whole field array is replaced before the found pair goes in; the other way round the
        // pair would be lost.
        set.Fields = StartTexts(start);
        set.Fields[static_cast<int>(DimensionInfo(request.Free[0]).Field)] =
            WithSeparator(first, start.Separator);
        set.Fields[static_cast<int>(DimensionInfo(request.Free[1]).Field)] =
            WithSeparator(second, start.Separator);
        set.Clear = start.Clear;
        // The design itself, for the note of the set.
        set.Synthesis = TSynthesisRecord{request.K, request.H, request.Free};
        const std::string pair = std::string(DimensionInfo(request.Free[0]).Name) + ", " +
                                 std::string(DimensionInfo(request.Free[1]).Name);
        set.DescriptionRu = "Синтез по K = " + PresentNumber(request.K, TUse::Data) +
                            " и H = " + PresentNumber(request.H, TUse::Data) + ": подобраны " +
                            pair + ".";
        set.DescriptionEn = "Designed for K = " + PresentNumber(request.K, TUse::Data) +
                            " and H = " + PresentNumber(request.H, TUse::Data) + ": " + pair +
                            " found.";
        try {
            WriteDimensionSetFile(set, design.SaveFile, start.Separator);
        } catch (const Exception& e) {
            err << "richag-table: " << FileFailureText(design.SaveFile, e) << "\n";
            return 1;
        }
    }
    // With a solution found the message is just a note: it goes to err, keeping the CSV clean, and
    // the status stays 0.
    if (!result.Message.empty())
        err << "richag-table: " << result.Message << "\n";
    // The pair is printed without the run's separator, since a decimal comma would split a value
    // into two columns.
    out << "name,value\n"
        << DimensionInfo(request.Free[0]).Name << "," << first << "\n"
        << DimensionInfo(request.Free[1]).Name << "," << second << "\n"
        << "time_ratio," << PresentNumber(result.Figures.TimeRatio, TUse::Data) << "\n"
        << "stroke," << PresentNumber(result.Figures.Stroke, TUse::Data) << "\n";
    return 0;
}

std::unique_ptr<QGuiApplication> HeadlessApplication() {
    // Qt allows one application object at a time. A null result means that one already exists, and
    // its fonts and translations are left alone.
    if (QCoreApplication::instance())
        return nullptr;
#ifndef _WIN32
    // Drawn without a display; Windows' own platform needs none, and finds the system's fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Static because QGuiApplication keeps references to argc and argv, which must outlive this
    // function.
    static int argc = 1;
    static char name[] = "richag-table";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    AddFontsBesideProgram();
    // The drawings and sheets speak the run's language.
    InstallTranslationsInApplication();
    return application;
}

int RunVariants(const TDesignOptions& design, std::ostream& out, std::ostream& err) {
    // Declared outside the try so that the handlers can see it; it stays empty until the folders
    // have been made.
    std::vector<std::filesystem::path> made;
    try {
        const TVariantRanges ranges =
            design.RangesFile.empty() ? TVariantRanges{} : ReadVariantRangesFile(design.RangesFile);
        // Made before any folder, so bad ranges fail with nothing to undo.
        const auto variants = MakeVariants(ranges, design.Variants, design.Seed);
        // The drawing's platform first: one that cannot start leaves no folder behind.
        const auto application = HeadlessApplication();
        made = MakeFolderToWrite("--out", design.OutDir);
        WriteVariantPackage(design.OutDir, *variants, ranges, {}, '.',
                            design.Notes ? TPackageNotes::With : TPackageNotes::Without,
                            design.Dxf ? TPackageDxf::With : TPackageDxf::Without);
        // Printed after the package is written, so a failed write leaves no key on out.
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
