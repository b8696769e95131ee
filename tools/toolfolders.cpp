#include "toolfolders.h"

#include "core/errors.h"
#include "core/filereasons.h"
#include "core/system.h"
#include "core/translate.h"
#include "files/fileaccess.h"

#include <cerrno>
#include <system_error>

std::vector<std::filesystem::path> MakeFolderToWrite(const std::string& option,
                                                     const std::string& dir) {
    std::vector<std::filesystem::path> chain;
    for (std::filesystem::path p = PathOfName(dir); !p.empty(); p = p.parent_path()) {
        chain.push_back(p);
        if (p == p.parent_path())
            break;
    }
    // Every query takes an error code: a name too long, a loop of links or a folder without
    // rights is a reason to give, not an exception that ends the program.
    std::vector<std::filesystem::path> made;
    std::error_code madeError;
    for (auto p = chain.rbegin(); p != chain.rend(); ++p) {
        std::error_code ec;
        if (std::filesystem::create_directory(*p, ec))
            made.push_back(*p);
        madeError = ec;
    }
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(PathOfName(dir), ec);
    std::string why;
    if (std::filesystem::is_directory(status)) {
        if (const int error = FolderWriteError(dir); error != 0)
            why = FileFailureReason(error);
    } else if (std::filesystem::exists(status)) {
        why = Translate("RichagTable", "это не папка");
    } else {
        why = FileFailureReason(madeError ? madeError : ec);
    }
    if (!why.empty()) {
        RemoveEmptyFolders(made);
        throw Exception(
            FillText(Translate("RichagTable", "%1: нельзя писать в «%2»: %3"), {option, dir, why}));
    }
    return made;
}

void RemoveEmptyFolders(const std::vector<std::filesystem::path>& made) {
    for (auto p = made.rbegin(); p != made.rend(); ++p) {
        std::error_code ec;
        std::filesystem::remove(*p, ec);
    }
}
