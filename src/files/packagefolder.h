// A folder holding a package of files that are replaced together (a class's variants). The new
// package is written whole into a scratch folder inside it, then swapped in under a journal, as
// a database commits: the journal is on the disk before the first file moves, and every run that
// touches the folder first completes or undoes a swap a killed run left there. After any kill and
// the next run, the folder holds the old package whole or the new one whole, and no scratch
// folder. One run at a time writes a folder: it holds the folder's lock for the whole write, and
// a second run is refused with the reason while the first holds it.
#pragma once

#include "core/errors.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

// A package folder that could not be written or put right: the file (or the folder) that failed
// and why, in the run's language; `Kept` when the folder's files are as they were.
class EPackageFolderError : public Exception {
public:
    EPackageFolderError(std::string file, std::string reason, bool kept = true)
        : Exception(file + ": " + reason), File(std::move(file)), Reason(std::move(reason)),
          Kept(kept) {}
    std::string File;
    std::string Reason;
    bool Kept;
};

// Called before every rename and every sync of a swap, with what is about to happen
// ("rename variant-01.pdf", "sync folder"); tests end the process there. None in the program.
using TSwapStepHook = std::function<void(const std::string& step)>;
void SetPackageSwapHook(TSwapStepHook hook);

// The names of the program's own files in a package folder: the journal, its draft, the scratch
// folders. Nothing else starting so is ever removed.
inline constexpr const char* PackageScratchPrefix = ".richag-variants";

// One write of a package into a folder.
class TPackageWrite {
public:
    // Takes the folder's lock and puts the folder right (RecoverPackageFolder), then makes the
    // scratch folder. A folder that is not there yet is made (its parent must be) and removed
    // again if nothing is committed. `isPackageFile` tells which of the folder's files belong to
    // the package being replaced: every one of them goes, so a smaller package leaves none of a
    // larger one's behind; other files stay.
    TPackageWrite(const std::string& folder,
                  std::function<bool(const std::string& name)> isPackageFile);
    ~TPackageWrite();
    TPackageWrite(const TPackageWrite&) = delete;
    TPackageWrite& operator=(const TPackageWrite&) = delete;

    // The file of the folder a name of the package stands for, as messages name it.
    std::string FileName(const std::string& name) const;
    // Writes one file of the new package into the scratch folder, through to the disk.
    void Add(const std::string& name, const QByteArray& bytes);
    // The swap: the old package's files out, the new ones in. On a failure the old files are put
    // back (Kept); if even that fails, the journal stays and the next run puts them back.
    void Commit();

private:
    std::string folder_;
    std::function<bool(const std::string&)> isPackageFile_;
    int lock_ = -1;
    bool made_ = false;
    bool committed_ = false;
    std::string scratch_;
    std::vector<std::string> names_;
};

// What every run that touches a package folder does first: takes its lock, completes (or, where
// the new files cannot all move in, undoes) a swap a killed run left, removes the scratch folders
// of runs that ended before their swap, and lets the lock go. A folder that is not there is left
// alone. Raises EPackageFolderError where the folder cannot be put right.
void RecoverPackageFolder(const std::string& folder);
