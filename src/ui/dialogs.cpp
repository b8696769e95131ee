// The Qt boxes and the save dialog. Each runs its own event loop while open, so the window's
// timer goes on ticking behind it.
#include "ui/dialogs.h"

#include "ui/apperror.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>

namespace {

TDialogs* installed = nullptr;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Runs a box with no buttons but those given, modal to the window that is active.
int RunBox(QMessageBox::Icon icon, const std::string& title, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, FromStd(title), FromStd(text), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

// The patterns of a file-type entry: "*.bmp;*.ico" names two.
QStringList Patterns(const std::string& pattern) {
    return FromStd(pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

} // namespace

void TDialogs::ShowMessage(const std::string& text) {
    RunBox(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
}

void TDialogs::ShowErrorBox(const std::string& title, const std::string& text) {
    RunBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void TDialogs::ShowDomainError(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, FromStd(caption), FromStd(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
}

bool TDialogs::AskYesNo(const std::string& title, const std::string& text) {
    return RunBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void TDialogs::ShowAbout(const std::string& title, const std::string& richText) {
    QMessageBox box(QMessageBox::NoIcon, FromStd(title), FromStd(richText), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::RichText);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.exec();
}

std::optional<TSaveAnswer> TDialogs::ExecuteSave(const TSaveRequest& request) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setSizeGripEnabled(true);

    QStringList captions;
    for (const TFileFilter& filter : request.Filters)
        captions << FromStd(filter.Caption);
    dialog.setNameFilters(captions);

    // The dialog reads patterns from a caption's brackets split at spaces, so "*.bmp;*.ico"
    // would match nothing: give the file list the entry's own patterns instead, after the
    // dialog has set its own on every change of the entry.
    auto* model = dialog.findChild<QFileSystemModel*>();
    const auto usePatterns = [&](int index) {
        if (model && index >= 0 && index < static_cast<int>(request.Filters.size()))
            model->setNameFilters(Patterns(request.Filters[index].Pattern));
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& caption) { usePatterns(captions.indexOf(caption)); });
    if (request.FilterIndex >= 1 && request.FilterIndex <= captions.size()) {
        dialog.selectNameFilter(captions[request.FilterIndex - 1]);
        usePatterns(request.FilterIndex - 1);
    }
    if (!request.FileName.empty())
        dialog.selectFile(FromStd(request.FileName));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    TSaveAnswer answer;
    answer.FileName = dialog.selectedFiles().front().toStdString();
    answer.FilterIndex = static_cast<int>(captions.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.FilterIndex < 1)
        answer.FilterIndex = request.FilterIndex;
    return answer;
}

TDialogs& Dialogs() {
    static TDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void SetDialogs(TDialogs* dialogs) {
    installed = dialogs;
}
