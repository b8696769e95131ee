// The Qt boxes and the save dialog. Each runs its own event loop while open, so the window's
// timer goes on ticking behind it.
#include "ui/dialogs.h"

#include "ui/apptitle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFormLayout>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>

#include <algorithm>
#include <map>
#include <memory>

namespace {

TDialogs* installed = nullptr;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

TStepBoxes* currentStepBoxes = nullptr;

// Gives the box's standard buttons the one icon each kind of button has for the whole run.
// Every new box makes its buttons new icons, and once painted, the pixmap of each stays in
// Qt's pixmap cache under that icon's own key, so that every box would leave about 1 kB
// behind (up to the cache's 10 MB limit) where the platform shows icons on buttons.
void ShareButtonIcons(QMessageBox& box) {
    static std::map<int, QIcon> icons;
    for (QAbstractButton* button : box.buttons()) {
        const int kind = box.standardButton(button);
        if (kind == QMessageBox::NoButton || button->icon().isNull())
            continue;
        const auto [shared, first] = icons.emplace(kind, button->icon());
        if (!first)
            button->setIcon(shared->second);
    }
}

// Runs a box with no buttons but those given, modal to the window that is active; inside a
// step, as the step's boxes run.
int RunBox(QMessageBox::Icon icon, const std::string& title, const std::string& text,
           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, FromStd(title), FromStd(text), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    ShareButtonIcons(box);
    if (TStepBoxes* step = TStepBoxes::Current())
        return step->Run(box);
    return box.exec();
}

// Whether an event is the user's input: what a blocked control must not see.
bool IsInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

// The patterns of a file-type entry: "*.bmp;*.ico" names two.
QStringList Patterns(const std::string& pattern) {
    return FromStd(pattern).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The settings key of the dialogs' folder.
const char* const FolderKey = "dialogs/folder";
const char* const GifFramesKey = "gif/frames";
const char* const GifCropKey = "gif/crop";

void StartInRememberedFolder(QFileDialog& dialog) {
    const QString folder = FromStd(RememberedFolder());
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        dialog.setDirectory(folder);
}

bool Within(const QWidget* ancestor, const QWidget* widget) {
    return ancestor != nullptr && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

// Installed on the application while a step's box is open: it blocks the input that the box's
// own modality would have blocked, except for the box and the pass-through control, and turns
// the window's close request into closing the box.
class TStepBoxes::TFilter : public QObject {
public:
    explicit TFilter(TStepBoxes& boxes) : boxes_(boxes) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        if (event->type() == QEvent::Close && widget == boxes_.window_) {
            boxes_.closeRequested_ = true;
            if (boxes_.open_)
                boxes_.open_->reject();
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::Close && widget == boxes_.under_) {
            // The dialog the box lies over: its close request closes the box and the dialog.
            if (boxes_.open_)
                boxes_.open_->reject();
            return false;
        }
        if (event->type() == QEvent::Close && widget->isWindow() && !Within(boxes_.open_, widget))
            return true; // other windows stay open, as behind a modal box
        if (!IsInput(event->type()))
            return false;
        return !Within(boxes_.open_, widget) && !Within(boxes_.passThrough_, widget);
    }

private:
    TStepBoxes& boxes_;
};

TStepBoxes::TStepBoxes(QWidget* window, QWidget* passThrough)
    : window_(window), passThrough_(passThrough), outer_(currentStepBoxes == nullptr) {
    if (outer_)
        currentStepBoxes = this;
}

TStepBoxes::~TStepBoxes() {
    if (outer_)
        currentStepBoxes = nullptr;
}

TStepBoxes* TStepBoxes::Current() {
    return currentStepBoxes;
}

int TStepBoxes::Run(QMessageBox& box) {
    if (closeRequested_)
        return QDialog::Rejected;
    // Modal to the step, not to Qt: a box Qt holds modal would drop the Stop button's clicks and
    // the window's close request before any filter saw them. The filter blocks the rest.
    // When the tick came through a dialog or box that Qt holds modal (a save dialog, an error
    // box), the step's box is that dialog's own window: Qt blocks none of a modal window's own
    // windows, so the box takes input on top of it while the filter holds the dialog; the
    // dialog's close request is then the way out, as Stop and the window's close are behind it.
    QWidget* under = QApplication::activeModalWidget();
    if (under == &box)
        under = nullptr;
    box.setParent(under ? under : window_, box.windowFlags());
    under_ = under;
    box.setWindowModality(Qt::NonModal);
    TFilter filter(*this);
    QApplication::instance()->installEventFilter(&filter);
    open_ = &box;
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    box.raise();
    box.activateWindow();
    if (box.isVisible())
        loop.exec(QEventLoop::DialogExec);
    open_ = nullptr;
    under_ = nullptr;
    QApplication::instance()->removeEventFilter(&filter);
    return box.result();
}

void TDialogs::ShowMessage(const std::string& text) {
    RunBox(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok);
}

void TDialogs::ShowErrorBox(const std::string& title, const std::string& text) {
    RunBox(QMessageBox::Critical, title, text, QMessageBox::Ok);
}

void TDialogs::ShowDomainError(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, FromStd(caption), FromStd(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    ShareButtonIcons(box);
    if (TStepBoxes* step = TStepBoxes::Current()) {
        step->Run(box);
        return;
    }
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
    ShareButtonIcons(box);
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    box.exec();
}

namespace {

// Whether a picture of this many pixels may be decoded for the preview by a reader that cannot
// decode it scaled: a file that claims more is not previewed rather than decoded whole.
constexpr qint64 PreviewWholeDecodeLimit = 16 * 1024 * 1024;

// The picture in the file, scaled down to fit the pane keeping its aspect ratio; a null image
// for a folder, a file that is no picture, and a picture too large to decode.
QImage PreviewImage(const QString& path, QSize pane) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    const QSize fitted =
        size.boundedTo(pane) == size ? size : size.scaled(pane, Qt::KeepAspectRatio);
    if (!reader.supportsOption(QImageIOHandler::ScaledSize) &&
        qint64(size.width()) * size.height() > PreviewWholeDecodeLimit)
        return {};
    reader.setScaledSize(fitted.expandedTo(QSize(1, 1)));
    return reader.read();
}

} // namespace

QFileDialog* MakeSaveDialog(const TSaveRequest& request, QWidget* parent) {
    auto* dialog = new QFileDialog(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setSizeGripEnabled(true);

    QStringList captions;
    for (const TFileFilter& filter : request.Filters)
        captions << FromStd(filter.Caption);
    dialog->setNameFilters(captions);

    // The dialog reads patterns from a caption's brackets split at spaces, so "*.bmp;*.ico"
    // would match nothing: give the file list the entry's own patterns instead, after the
    // dialog has set its own on every change of the entry.
    QPointer<QFileSystemModel> model = dialog->findChild<QFileSystemModel*>();
    std::vector<QStringList> patterns;
    for (const TFileFilter& filter : request.Filters)
        patterns.push_back(Patterns(filter.Pattern));
    const auto usePatterns = [model, patterns](qsizetype index) {
        if (model && index >= 0 && index < static_cast<qsizetype>(patterns.size()))
            model->setNameFilters(patterns[index]);
    };
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [usePatterns, captions](const QString& caption) {
                         usePatterns(captions.indexOf(caption));
                     });
    if (request.FilterIndex >= 1 && request.FilterIndex <= captions.size()) {
        dialog->selectNameFilter(captions[request.FilterIndex - 1]);
        usePatterns(request.FilterIndex - 1);
    }

    // The preview pane beside the file list: the picture file selected there, scaled to fit.
    auto* preview = new QLabel(dialog);
    preview->setObjectName("preview");
    preview->setFixedSize(SavePreviewSize, SavePreviewSize);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFrameShape(QFrame::StyledPanel);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout())) {
        int row = 1, column = 0, rowSpan = 1, columnSpan = 1;
        const int list = grid->indexOf(dialog->findChild<QSplitter*>());
        if (list >= 0)
            grid->getItemPosition(list, &row, &column, &rowSpan, &columnSpan);
        grid->addWidget(preview, row, grid->columnCount(), rowSpan, 1);
    }
    const auto show = [preview](const QString& path) {
        const QImage image = PreviewImage(path, preview->size());
        if (image.isNull())
            preview->clear();
        else
            preview->setPixmap(QPixmap::fromImage(image));
    };
    QObject::connect(dialog, &QFileDialog::currentChanged, preview, show);
    QObject::connect(dialog, &QFileDialog::directoryEntered, preview,
                     [preview] { preview->clear(); });

    StartInRememberedFolder(*dialog);
    if (!request.FileName.empty())
        dialog->selectFile(FromStd(request.FileName));
    return dialog;
}

std::optional<TSaveAnswer> TDialogs::ExecuteSave(const TSaveRequest& request) {
    std::unique_ptr<QFileDialog> dialog(MakeSaveDialog(request, QApplication::activeWindow()));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    QStringList captions;
    for (const TFileFilter& filter : request.Filters)
        captions << FromStd(filter.Caption);
    TSaveAnswer answer;
    answer.FileName = dialog->selectedFiles().front().toStdString();
    RememberFolder(answer.FileName);
    answer.FilterIndex = static_cast<int>(captions.indexOf(dialog->selectedNameFilter())) + 1;
    if (answer.FilterIndex < 1)
        answer.FilterIndex = request.FilterIndex;
    return answer;
}

std::string RememberedFolder() {
    return QSettings().value(FolderKey).toString().toStdString();
}

void RememberFolder(const std::string& fileOrFolder) {
    if (fileOrFolder.empty())
        return;
    const QFileInfo chosen(FromStd(fileOrFolder));
    const QString folder = chosen.isDir() ? chosen.absoluteFilePath() : chosen.absolutePath();
    QSettings().setValue(FolderKey, folder);
}

TGifChoice RememberedGifChoice() {
    const QSettings settings;
    const TGifChoice defaults;
    bool ok = false;
    const int frames = settings.value(GifFramesKey).toInt(&ok);
    return TGifChoice{ok ? frames : defaults.Frames,
                      settings.value(GifCropKey, defaults.Crop).toBool()};
}

void RememberGifChoice(const TGifChoice& choice) {
    QSettings settings;
    settings.setValue(GifFramesKey, choice.Frames);
    settings.setValue(GifCropKey, choice.Crop);
}

bool TDialogs::ExecutePrint(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

TDialogs& Dialogs() {
    static TDialogs qtDialogs;
    return installed ? *installed : qtDialogs;
}

void SetDialogs(TDialogs* dialogs) {
    installed = dialogs;
}

std::optional<std::string> TDialogs::ExecuteOpen(const std::vector<TFileFilter>& filters) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    StartInRememberedFolder(dialog);
    QStringList captions;
    for (const TFileFilter& filter : filters)
        captions << FromStd(filter.Caption);
    dialog.setNameFilters(captions);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const std::string file = dialog.selectedFiles().front().toStdString();
    RememberFolder(file);
    return file;
}

std::optional<std::string> TDialogs::ExecuteFolder(const std::string& title) {
    QFileDialog dialog(QApplication::activeWindow(), FromStd(title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    StartInRememberedFolder(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const std::string folder = dialog.selectedFiles().front().toStdString();
    RememberFolder(folder);
    return folder;
}

std::optional<TGifChoice> TDialogs::AskGifOptions(const TGifChoice& offered, int least, int most) {
    QDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(QCoreApplication::translate("Dialogs", "Анимация GIF"));
    auto* layout = new QFormLayout(&dialog);
    auto* frames = new QSpinBox;
    frames->setRange(least, most);
    frames->setValue(std::clamp(offered.Frames, least, most));
    frames->setToolTip(QCoreApplication::translate(
        "Dialogs", "Сколько кадров приходится на один оборот кривошипа"));
    layout->addRow(QCoreApplication::translate("Dialogs", "&Кадров за оборот:"), frames);
    auto* crop =
        new QCheckBox(QCoreApplication::translate("Dialogs", "&Обрезать кадры по механизму"));
    crop->setChecked(offered.Crop);
    crop->setToolTip(QCoreApplication::translate("Dialogs",
                                                 "Кадры охватывают механизм за весь оборот с "
                                                 "небольшим полем, а не всю картинку окна"));
    layout->addRow(crop);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return TGifChoice{frames->value(), crop->isChecked()};
}

namespace {

// The progress box of the work in hand, or null between works.
QPointer<QProgressDialog> progressBox;

} // namespace

bool TDialogs::ShowProgress(const std::string& text, int done, int total) {
    if (!progressBox) {
        progressBox =
            new QProgressDialog(FromStd(text), QCoreApplication::translate("Dialogs", "Отмена"), 0,
                                total, QApplication::activeWindow());
        progressBox->setObjectName("progress");
        progressBox->setWindowTitle(FromStd(ApplicationTitle()));
        progressBox->setWindowModality(Qt::WindowModal);
        progressBox->setMinimumDuration(300);
        // The box ends when the work says so, not when the bar is full: a box that reset itself
        // at the last step would show the next phase's first steps from nothing.
        progressBox->setAutoReset(false);
        progressBox->setAutoClose(false);
        progressBox->setAttribute(Qt::WA_DeleteOnClose);
    }
    if (progressBox->labelText() != FromStd(text))
        progressBox->setLabelText(FromStd(text));
    progressBox->setMaximum(total);
    progressBox->setValue(done);
    QApplication::processEvents();
    // The user's Cancel and the user's closing the box both cancel; the box is read before it
    // can go (a box closed by the user deletes itself once the loop runs again).
    const bool cancelled = !progressBox || progressBox->wasCanceled();
    if (cancelled || done >= total)
        EndProgress();
    return !cancelled;
}

void TDialogs::EndProgress() {
    // Deleted, not closed: a QProgressDialog takes its close for the user's cancel, and a box
    // kept for the next phase would answer that phase's first call with that cancel.
    delete progressBox.data();
}
