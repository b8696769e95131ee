/*
 * Creates an output folder one level at a time, remembering which levels are new, and turns
 * failures into messages that name the path. The list of new folders links creation and cleanup:
 * it is undone here when the folder proves unusable, and otherwise goes to the caller, who can
 * undo it later.
 */
#include "toolfolders.h"

#include "core/errors.h"
#include "core/filereasons.h"
#include "core/system.h"
#include "core/translate.h"
#include "files/dimensionset.h"
#include "files/fileaccess.h"

#include <cerrno>
#include <system_error>

std::vector<std::filesystem::path> MakeFolderToWrite(const std::string& option,
                                                     const std::string& dir) {
    std::vector<std::filesystem::path> chain;
    // Collects the path from the innermost level outwards: "a/b/c" gives a/b/c, a/b, a. A relative
    // path ends at an empty parent, while a root is its own parent and needs the break.
    for (std::filesystem::path p = PathOfName(dir); !p.empty(); p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.parent_path())
            break;
    }
    // Every query takes an error code: a name too long, a loop of links or a folder without
    // rights is a reason to give, not an exception that ends the program.
    std::vector<std::filesystem::path> made;
    std::error_code madeError;
    // Walks outermost first, since create_directory makes one level only. An existing folder
    // returns false with no error, so it stays out of the list, and madeError ends up holding the
    // innermost level's result.
    for (auto p = chain.rbegin(); p != chain.rend(); ++p) {
        std::error_code ec;
        if (std::filesystem::create_directory(*p, ec))
            made.push_back(*p);
        madeError = ec;
    }
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(PathOfName(dir), ec);
    const auto reason = [&]() -> std::string {
        if (std::string foreign = ForeignLinkRefusal(dir); !foreign.empty())
            return foreign;
        if (std::filesystem::is_directory(status)) {
            const int error = FolderWriteError(dir);
            return error != 0 ? FileFailureReason(error) : "";
        }
        if (std::filesystem::exists(status))
            return Translate("RichagTable", "это не папка");
        return FileFailureReason(madeError ? madeError : ec);
    };
    // An empty reason means the folder can be used.
    const std::string why = reason();
    if (!why.empty()) {
        // The throw loses the list, so cleanup must come first.
        RemoveEmptyFolders(made);
        throw EToolFileFailure(FillText(Translate("RichagTable", "%1: нельзя писать в «%2»: %3"),
                                        {option, EscapedText(dir), why}));
    }
    return made;
}

void RemoveEmptyFolders(const std::vector<std::filesystem::path>& made) {
    // Reverse order empties a parent of its new child before its own turn; remove fails on a
    // non-empty folder, and that error is ignored.
    for (auto p = made.rbegin(); p != made.rend(); ++p) {
        std::error_code ec;
        std::filesystem::remove(*p, ec);
    }
}

std::string FileFailureText(const std::string& file, const Exception& failure) {
    const std::string shown = EscapedText(file);
    const auto told = [&](const char* withReason, const char* without, const std::string& why) {
        return why.empty() ? FillText(Translate("RichagTable", without), {shown})
                           : FillText(Translate("RichagTable", withReason), {shown, why});
    };
    if (const auto* create = dynamic_cast<const EFCreateError*>(&failure))
        return told(MarkText("RichagTable", "%1: не удаётся создать файл: %2"),
                    MarkText("RichagTable", "%1: не удаётся создать файл"), create->Reason());
    if (const auto* write = dynamic_cast<const EWriteError*>(&failure))
        return told(MarkText("RichagTable", "%1: не удаётся записать файл: %2"),
                    MarkText("RichagTable", "%1: не удаётся записать файл"), write->Reason());
    return shown + ": " + ErrorBoxText(failure.Message());
}
