#include "files/packagefolder.h"

#include "core/filereasons.h"
#include "core/translate.h"
#include "files/fileaccess.h"

#include "core/system.h"

#ifdef _WIN32
#include <windows.h>

#include <functional>
#include <vector>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

TSwapStepHook& SwapHook() {
    static TSwapStepHook hook;
    return hook;
}

void Step(const std::string& what) {
    if (SwapHook())
        SwapHook()(what);
}

std::error_code LastError() {
    return std::error_code(errno, std::generic_category());
}

// The platform's calls, one small function each.

#ifdef _WIN32
// The folder's lock on Windows: a mutex of the session named after the folder's full path, held
// for as long as the run holds the lock (a run that ends lets it go). The number returned names
// the mutex; -1 and errno when another run holds it (EWOULDBLOCK) or it cannot be made.
std::vector<HANDLE>& FolderLocks() {
    static std::vector<HANDLE> locks;
    return locks;
}

int LockFolder(const fs::path& folder) {
    std::error_code ec;
    const fs::path full = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    std::wstring name = full.native();
    for (wchar_t& c : name)
        c = c == L'\\' ? L'/' : wchar_t(towlower(c));
    const std::wstring mutexName =
        L"Local\\richag-package-" + std::to_wstring(std::hash<std::wstring>()(name));
    HANDLE mutex = CreateMutexW(nullptr, FALSE, mutexName.c_str());
    if (mutex == nullptr) {
        errno = EACCES;
        return -1;
    }
    const DWORD waited = WaitForSingleObject(mutex, 0);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        CloseHandle(mutex);
        errno = EWOULDBLOCK;
        return -1;
    }
    FolderLocks().push_back(mutex);
    return int(FolderLocks().size() - 1);
}

void UnlockFolder(int fd) {
    if (fd < 0 || std::size_t(fd) >= FolderLocks().size() || FolderLocks()[fd] == nullptr)
        return;
    ReleaseMutex(FolderLocks()[fd]);
    CloseHandle(FolderLocks()[fd]);
    FolderLocks()[fd] = nullptr;
}

// A folder's entries reach the disk with the files' own writes on Windows.
std::error_code SyncFolder(const fs::path&) {
    return {};
}
#else
// Opens the folder and takes its lock without waiting; -1 and errno when either fails
// (EWOULDBLOCK: another run holds it).
int LockFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

void UnlockFolder(int fd) {
    if (fd >= 0)
        ::close(fd); // the lock goes with the descriptor
}

// Puts the folder's entries (names made, renamed, removed in it) on the disk.
std::error_code SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return LastError();
    std::error_code failure;
    if (::fsync(fd) != 0)
        failure = LastError();
    ::close(fd);
    return failure;
}
#endif

const char* const JournalName = ".richag-variants.journal";
const char* const JournalDraftName = ".richag-variants.journal-new";
const char* const ScratchStem = ".richag-variants.swap";
const char* const JournalHeader = "richag-variants journal 1";
const char* const OldFolderName = "old";

// What a swap is doing, as its journal says: which way it goes (forward: the new package in;
// back: the old one back), the scratch folder, the old package's files and the new one's.
struct TJournal {
    bool Forward = true;
    std::string Scratch;
    std::vector<std::string> Old;
    std::vector<std::string> New;
};

// A plain name in the folder: no path, no line break.
bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\n\r") == std::string::npos;
}

QByteArray FormatJournal(const TJournal& journal) {
    std::string text = std::string(JournalHeader) + "\n" + (journal.Forward ? "forward" : "back") +
                       "\nscratch " + journal.Scratch + "\n";
    for (const std::string& name : journal.Old)
        text += "old " + name + "\n";
    for (const std::string& name : journal.New)
        text += "new " + name + "\n";
    return QByteArray::fromStdString(text);
}

std::optional<TJournal> ParseJournal(const QByteArray& bytes) {
    std::istringstream in(bytes.toStdString());
    std::string line;
    TJournal journal;
    if (!std::getline(in, line) || line != JournalHeader || !std::getline(in, line) ||
        (line != "forward" && line != "back"))
        return std::nullopt;
    journal.Forward = line == "forward";
    if (!std::getline(in, line) || line.rfind("scratch ", 0) != 0)
        return std::nullopt;
    journal.Scratch = line.substr(8);
    if (!PlainName(journal.Scratch) || journal.Scratch.rfind(ScratchStem, 0) != 0)
        return std::nullopt;
    while (std::getline(in, line)) {
        const bool old = line.rfind("old ", 0) == 0;
        if ((!old && line.rfind("new ", 0) != 0) || !PlainName(line.substr(4)) ||
            line.substr(4).rfind(PackageScratchPrefix, 0) == 0)
            return std::nullopt;
        (old ? journal.Old : journal.New).push_back(line.substr(4));
    }
    return journal;
}

std::string Reason(const std::error_code& error) {
    return FileFailureReason(error);
}

// A file of the package as a message names it. Windows joins a folder and its file with "\\":
// a folder given with "/" keeps that throughout.
std::string ShownName(const fs::path& file) {
    std::string name = NameOfPath(file);
#ifdef _WIN32
    if (name.find('/') != std::string::npos)
        std::replace(name.begin(), name.end(), '\\', '/');
#endif
    return name;
}

[[noreturn]] void Fail(const fs::path& file, const std::string& reason, bool kept = true) {
    throw EPackageFolderError(ShownName(file), reason, kept);
}

// Writes the journal whole beside the package, then puts it in place: the folder shows the
// journal before (complete) or after, never a part.
std::error_code WriteJournal(const fs::path& folder, const TJournal& journal) {
    const fs::path draft = folder / JournalDraftName;
    std::error_code ec;
    fs::remove(draft, ec);
    if ((ec = WriteNewFile(NameOfPath(draft), FormatJournal(journal))))
        return ec;
    Step("rename journal");
    fs::rename(draft, folder / JournalName, ec);
    if (ec)
        return ec;
    Step("sync folder");
    return SyncFolder(folder);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Moves a file unless it has moved already (it is no longer where it was); on a failure, says
// which name.
std::error_code Move(const fs::path& from, const fs::path& to, const std::string& name,
                     std::string& failed) {
    if (!Exists(from))
        return {};
    Step("rename " + name);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        failed = name;
    return ec;
}

// The new package in: first every old file out into the scratch folder, then every new one in.
// Each move happens once however often this runs: a file that has moved is not where it was.
std::error_code Forward(const fs::path& folder, const TJournal& journal, std::string& failed) {
    const fs::path scratch = folder / journal.Scratch;
    for (const std::string& name : journal.Old)
        if (!Exists(scratch / OldFolderName / name))
            if (auto ec = Move(folder / name, scratch / OldFolderName / name, name, failed))
                return ec;
    for (const std::string& name : journal.New)
        if (auto ec = Move(scratch / name, folder / name, name, failed))
            return ec;
    return {};
}

// The old package back: first every new file that moved in back into the scratch folder, then
// every old one back in its place.
std::error_code Back(const fs::path& folder, const TJournal& journal, std::string& failed) {
    const fs::path scratch = folder / journal.Scratch;
    for (const std::string& name : journal.New)
        if (!Exists(scratch / name))
            if (auto ec = Move(folder / name, scratch / name, name, failed))
                return ec;
    for (const std::string& name : journal.Old)
        if (auto ec = Move(scratch / OldFolderName / name, folder / name, name, failed))
            return ec;
    return {};
}

// The swap is over: what moved is on the disk, then the journal goes (the commit), then the
// scratch folder with the files that are no longer the package.
std::error_code Finish(const fs::path& folder, const TJournal& journal) {
    const fs::path scratch = folder / journal.Scratch;
    for (const fs::path& moved : {folder, scratch / OldFolderName, scratch}) {
        if (!Exists(moved))
            continue;
        Step("sync " + NameOfPath(moved.filename()));
        if (auto ec = SyncFolder(moved))
            return ec;
    }
    Step("remove journal");
    std::error_code ec;
    fs::remove(folder / JournalName, ec);
    if (ec)
        return ec;
    Step("sync folder");
    if ((ec = SyncFolder(folder)))
        return ec;
    // A scratch folder that stays is removed by the next run.
    fs::remove_all(scratch, ec);
    return {};
}

// Runs the swap the journal holds to its end: forward where it can, else back. Returns whether
// the new package is in; a failure of both ways raises, with the journal left for the next run.
bool Complete(const fs::path& folder, TJournal journal, const std::string& journalFile) {
    std::string failed;
    std::error_code ec;
    if (journal.Forward) {
        if (!(ec = Forward(folder, journal, failed))) {
            if ((ec = Finish(folder, journal)))
                Fail(journalFile, Reason(ec), false);
            return true;
        }
        // Turned back, the journal says so first (where even that cannot be written, going
        // forward again at the next run is as whole an end).
        journal.Forward = false;
        WriteJournal(folder, journal);
    }
    const std::error_code forwardError = ec;
    const std::string forwardFailed = failed;
    if ((ec = Back(folder, journal, failed)))
        Fail(folder / failed,
             FillText(Translate("PackageFolder",
                                "%1; прежние файлы папки вернутся при следующей записи в неё"),
                      {Reason(ec)}),
             false);
    if ((ec = Finish(folder, journal)))
        Fail(journalFile, Reason(ec), false);
    if (forwardError)
        Fail(folder / forwardFailed, Reason(forwardError));
    return false;
}

// The folder "pkg/" names is pkg.
fs::path FolderPath(const std::string& folder) {
    fs::path target = PathOfName(folder);
    if (!target.has_filename() && target.has_parent_path())
        target = target.parent_path();
    return target;
}

// Completes the swap a journal in the folder tells of, and removes what runs that ended before
// their swap left. The folder's lock is held.
void PutRight(const fs::path& folder) {
    const fs::path journalFile = folder / JournalName;
    if (Exists(journalFile)) {
        const TFileRead read = ReadRegularFile(NameOfPath(journalFile), 1 << 20);
        if (!read.Failure.empty())
            throw EPackageFolderError(NameOfPath(journalFile), read.Failure, false);
        const std::optional<TJournal> journal = ParseJournal(read.Bytes);
        if (read.TooLarge || !journal)
            Fail(journalFile,
                 Translate("PackageFolder", "журнал замены файлов повреждён; в папке ничего не "
                                            "изменено, разберите её вручную"),
                 false);
        try {
            Complete(folder, *journal, NameOfPath(journalFile));
        } catch (const EPackageFolderError& e) {
            if (!e.Kept)
                throw;
            // The new package could not move in and the old one is back: the folder is whole.
        }
    }
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (const std::string name = NameOfPath(it->path().filename());
            name.rfind(PackageScratchPrefix, 0) == 0 && name != JournalName)
            leftovers.push_back(it->path());
    if (ec)
        Fail(folder, Reason(ec));
    for (const fs::path& leftover : leftovers) {
        // A scratch folder of an earlier version of the program (".richag-variants-XXXXXX") whose
        // old files are still there holds a package no journal can put back: it stays.
        if (NameOfPath(leftover.filename()).rfind(ScratchStem, 0) != 0 &&
            !fs::is_empty(leftover / OldFolderName, ec) && !ec)
            continue;
        fs::remove_all(leftover, ec);
        if (ec)
            Fail(leftover, Reason(ec));
    }
}

int TakeLock(const fs::path& folder) {
    const int fd = LockFolder(folder);
    if (fd >= 0)
        return fd;
    if (errno == EWOULDBLOCK)
        Fail(folder, Translate("PackageFolder",
                               "в эту папку сейчас пишет другой запуск программы; попробуйте, "
                               "когда он закончит"));
    Fail(folder, Reason(LastError()));
}

} // namespace

void SetPackageSwapHook(TSwapStepHook hook) {
    SwapHook() = std::move(hook);
}

TPackageWrite::TPackageWrite(const std::string& folder,
                             std::function<bool(const std::string&)> isPackageFile)
    : folder_(NameOfPath(FolderPath(folder))), isPackageFile_(std::move(isPackageFile)) {
    const fs::path target = PathOfName(folder_);
    std::error_code ec;
    // A name that is not there is no failure here (the query still sets its code).
    const fs::file_status status = fs::status(target, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        Fail(target, Reason(ec));
    if (!fs::is_directory(status)) {
        if (Exists(target))
            Fail(target, Reason(std::make_error_code(std::errc::not_a_directory)));
        // Made here, or by another run a moment ago: then its lock decides.
        made_ = fs::create_directory(target, ec);
        if (ec || (!made_ && !fs::is_directory(fs::status(target, ec))))
            Fail(target, Reason(ec ? ec : std::make_error_code(std::errc::not_a_directory)));
    }
    try {
        lock_ = TakeLock(target);
        PutRight(target);
        scratch_ = NameOfPath(MakeScratchFolder(target, ScratchStem, ec));
        if (ec)
            Fail(target, Reason(ec));
    } catch (...) {
        UnlockFolder(lock_);
        if (made_)
            fs::remove(target, ec);
        throw;
    }
}

TPackageWrite::~TPackageWrite() {
    std::error_code ignored;
    if (!committed_) {
        if (!scratch_.empty())
            fs::remove_all(scratch_, ignored);
        if (made_)
            fs::remove(folder_, ignored); // only when empty
    }
    UnlockFolder(lock_);
}

std::string TPackageWrite::FileName(const std::string& name) const {
    return ShownName(PathOfName(folder_) / name);
}

void TPackageWrite::Add(const std::string& name, const QByteArray& bytes) {
    if (const std::error_code failure =
            WriteNewFile(NameOfPath(PathOfName(scratch_) / name), bytes))
        Fail(FileName(name), Reason(failure));
    names_.push_back(name);
}

void TPackageWrite::Commit() {
    const fs::path target = PathOfName(folder_);
    const fs::path scratch = PathOfName(scratch_);
    TJournal journal;
    journal.Scratch = NameOfPath(scratch.filename());
    journal.New = names_;
    std::error_code ec;
    for (fs::directory_iterator it(target, ec), end; !ec && it != end; it.increment(ec))
        if (std::error_code kind; isPackageFile_(NameOfPath(it->path().filename())) &&
                                  fs::is_regular_file(it->symlink_status(kind)))
            journal.Old.push_back(NameOfPath(it->path().filename()));
    if (ec)
        Fail(target, Reason(ec));
    fs::create_directory(scratch / OldFolderName, ec);
    if (ec)
        Fail(target, Reason(ec));
    // Every new file is on the disk already; so must their names be before the journal says so.
    Step("sync scratch");
    if ((ec = SyncFolder(scratch)))
        Fail(target, Reason(ec));
    // A journal in its place (even one whose sync failed) owns the scratch folder from here.
    if ((ec = WriteJournal(target, journal)) && !Exists(target / JournalName)) {
        std::error_code ignored;
        fs::remove(target / JournalDraftName, ignored);
        Fail(target / JournalName, Reason(ec));
    }
    committed_ = true;
    Complete(target, journal, NameOfPath(target / JournalName));
}

void RecoverPackageFolder(const std::string& folder) {
    const fs::path target = FolderPath(folder);
    std::error_code ec;
    if (!fs::is_directory(fs::status(target, ec)))
        return;
    const int lock = TakeLock(target);
    try {
        PutRight(target);
    } catch (...) {
        UnlockFolder(lock);
        throw;
    }
    UnlockFolder(lock);
}
