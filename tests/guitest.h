// What the window's tests share: boxes that record and answer from a script (and a fixture that
// installs them), waiting on the event loop, and a main that runs on Qt's offscreen platform.
#pragma once

#include "offscreen.h"
#include "picture/shippedfonts.h"
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The test program's own process, told from a child forked by a test.
inline const pid_t TestProcess = getpid();

// Records every box and answers questions and the save dialog from a script; the progress goes
// through the program's real progress box. While a box is "open", WhileOpen runs (if set), as
// the box's own event loop would let other events run.
class TRecordingDialogs : public TDialogs {
public:
    struct TBox {
        std::string Kind; // message, error, domain, question, about (save: seen by WhileOpen only)
        std::string Title;
        std::string Text;
    };
    std::vector<TBox> Boxes;
    std::vector<TSaveRequest> SaveRequests;
    std::deque<bool> YesNoAnswers;
    std::deque<std::optional<TSaveAnswer>> SaveAnswers;
    std::function<void(const TBox&)> WhileOpen;

    void ShowMessage(const std::string& text) override { Open({"message", "", text}); }
    void ShowErrorBox(const std::string& title, const std::string& text) override {
        Open({"error", title, text});
    }
    void ShowDomainError(const std::string& caption, const std::string& text) override {
        Open({"domain", caption, text});
    }
    void ShowAbout(const std::string& title, const std::string& richText) override {
        Open({"about", title, richText});
    }
    bool AskYesNo(const std::string& title, const std::string& text) override {
        Open({"question", title, text});
        if (YesNoAnswers.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        const bool answer = YesNoAnswers.front();
        YesNoAnswers.pop_front();
        return answer;
    }
    std::optional<TSaveAnswer> ExecuteSave(const TSaveRequest& request) override {
        SaveRequests.push_back(request);
        if (WhileOpen)
            WhileOpen({"save", "", request.FileName});
        if (SaveAnswers.empty()) {
            ADD_FAILURE() << "unexpected save dialog";
            return std::nullopt;
        }
        std::optional<TSaveAnswer> answer = SaveAnswers.front();
        SaveAnswers.pop_front();
        return answer;
    }

    // Open dialogs answered in order; progress recorded, cancelled once done reaches CancelAt.
    std::deque<std::optional<std::string>> OpenAnswers;
    std::vector<std::pair<int, int>> Progress;
    int CancelAt = -1;
    std::optional<std::string> ExecuteOpen(const std::vector<TFileFilter>&) override {
        if (OpenAnswers.empty()) {
            ADD_FAILURE() << "unexpected open dialog";
            return std::nullopt;
        }
        std::optional<std::string> answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return answer;
    }
    // Folder dialogs answered in order.
    std::deque<std::optional<std::string>> FolderAnswers;
    std::optional<std::string> ExecuteFolder(const std::string&) override {
        if (FolderAnswers.empty()) {
            ADD_FAILURE() << "unexpected folder dialog";
            return std::nullopt;
        }
        std::optional<std::string> answer = FolderAnswers.front();
        FolderAnswers.pop_front();
        return answer;
    }
    // The GIF export's box: the offers recorded, answered in order.
    std::vector<TGifChoice> GifOffers;
    std::deque<std::optional<TGifChoice>> GifAnswers;
    std::optional<TGifChoice> AskGifOptions(const TGifChoice& offered, int, int) override {
        GifOffers.push_back(offered);
        if (GifAnswers.empty()) {
            ADD_FAILURE() << "unexpected GIF box";
            return std::nullopt;
        }
        std::optional<TGifChoice> answer = GifAnswers.front();
        GifAnswers.pop_front();
        return answer;
    }
    // Print dialogs answered in order: the PDF file the printer then writes to, or nothing for
    // the dialog's "Отмена". The page each one opened with is kept.
    std::deque<std::optional<std::string>> PrintAnswers;
    std::vector<QPageLayout> PrintPages;
    bool ExecutePrint(QPrinter& printer) override {
        PrintPages.push_back(printer.pageLayout());
        if (WhileOpen)
            WhileOpen({"print", "", ""});
        if (PrintAnswers.empty()) {
            ADD_FAILURE() << "unexpected print dialog";
            return false;
        }
        const std::optional<std::string> answer = PrintAnswers.front();
        PrintAnswers.pop_front();
        if (!answer)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(*answer));
        return true;
    }
    // The progress goes through the program's own box (a QProgressDialog): each call is
    // recorded, with the text of the box while it is open, and at CancelAt the box's Cancel button
    // is clicked, as the user would.
    std::vector<std::string> ProgressTexts;
    // Runs after each step of the progress, as the box's event loop lets the user act.
    std::function<void(int done)> WhileProgress;
    bool ShowProgress(const std::string& text, int done, int total) override {
        Progress.emplace_back(done, total);
        // A forked child (the full-disk tests) must not run Qt's event loop: there the progress
        // is only recorded, cancelled at CancelAt.
        if (getpid() != TestProcess)
            return done != CancelAt;
        bool going = TDialogs::ShowProgress(text, done, total);
        QProgressDialog* box = LiveProgressBox();
        if (box)
            ProgressTexts.push_back(box->labelText().toStdString());
        if (WhileProgress)
            WhileProgress(done);
        if (going && done == CancelAt && box) {
            box->findChild<QPushButton*>()->click();
            going = TDialogs::ShowProgress(text, done, total);
        }
        return going;
    }
    // The progress box of the work in hand, or null.
    static QProgressDialog* LiveProgressBox() {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* box = qobject_cast<QProgressDialog*>(widget))
                return box;
        return nullptr;
    }

    std::vector<TBox> OfKind(const std::string& kind) const {
        std::vector<TBox> found;
        for (const TBox& box : Boxes)
            if (box.Kind == kind)
                found.push_back(box);
        return found;
    }

private:
    void Open(const TBox& box) {
        Boxes.push_back(box);
        if (WhileOpen)
            WhileOpen(box);
    }
};

// Runs the event loop until the condition holds; the bound only keeps a fault from hanging.
inline bool WaitFor(const std::function<bool()>& condition, int boundMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > boundMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Recording dialogs that are the program's for as long as they live, so that a test that stops
// early leaves none of its own installed behind it. Declared before the windows they answer.
class TInstalledDialogs : public TRecordingDialogs {
public:
    TInstalledDialogs() { SetDialogs(this); }
    ~TInstalledDialogs() { SetDialogs(nullptr); }
    TInstalledDialogs(const TInstalledDialogs&) = delete;
    TInstalledDialogs& operator=(const TInstalledDialogs&) = delete;
};

// A test whose boxes and dialogs `dialogs` records and answers, for the whole of each test.
template <class TBase = ::testing::Test> class TDialogsTest : public TBase {
protected:
    TInstalledDialogs dialogs;
};

// The program's settings (the dialogs' folder, the recent sets) in a folder of the run's own,
// never the user's, for as long as it lives; numbers read and written with "." whatever the
// machine's locale; the offscreen platform.
class TTestRun {
public:
    TTestRun() {
        UseOffscreenPlatform();
        qputenv("LC_ALL", "C");
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settings_.path());
#ifdef _WIN32
        // The registry is every process's: the tests' settings go to files of their own.
        QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    }

private:
    const QTemporaryDir settings_;
};

// Runs the tests headless in a run of their own.
inline int RunGuiTests(int argc, char** argv) {
    const TTestRun run;
    QApplication application(argc, argv);
    AddFontsBesideProgram();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
