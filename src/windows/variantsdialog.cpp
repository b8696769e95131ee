/*
 * Collects the settings for a group's set of variants and writes the package into an existing
 * folder. Make does the work in a fixed order: it reads the fields, recovers the folder, asks
 * about replacing, makes the variants and writes them, so refused input stops it before the folder
 * is touched. The two long steps report through callbacks whose false result stops them, either
 * from the progress box or from closed_, which closeEvent sets. Make returns true only after the
 * whole package is written.
 */
#include "windows/variantsdialog.h"

#include "core/errors.h"
#include "core/numberread.h"
#include "core/translate.h"
#include "files/packagefolder.h"
#include "files/variantfiles.h"
#include "picture/variantsheets.h"
#include "ui/dialogs.h"
#include "ui/saveas.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A field with a "Обзор…" button beside it.
QHBoxLayout* WithBrowse(QLineEdit* field, QPushButton* browse) {
    // The row has no parent yet; it gets one when the form takes it in addRow.
    auto* row = new QHBoxLayout;
    row->addWidget(field);
    row->addWidget(browse);
    return row;
}

} // namespace

TVariantsDialog::TVariantsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Варианты для группы"));
    // A field read as every box is: a count outside 1..99 is refused with its rule, not made
    // into another count.
    count_ = new QLineEdit("30", this);
    seed_ = new QLineEdit("1", this);
    ranges_ = new QLineEdit(this);
    ranges_->setPlaceholderText(tr("по умолчанию"));
    folder_ = new QLineEdit(this);
    auto* rangesBrowse = new QPushButton(tr("Обзор…"), this);
    auto* folderBrowse = new QPushButton(tr("Обзор…"), this);
    // Both buttons carry the same caption, so the object names are what tells them apart in a
    // search among the dialog's children.
    rangesBrowse->setObjectName("rangesBrowse");
    folderBrowse->setObjectName("folderBrowse");
    connect(rangesBrowse, &QPushButton::clicked, this, [this] {
        // An empty result means no file was chosen, and the field keeps its text; the folder
        // button works the same way.
        if (const auto file =
                Dialogs().ExecuteOpen({{tr("Диапазоны (*.json)").toStdString(), "*.json"}}))
            ranges_->setText(QString::fromStdString(*file));
    });
    connect(folderBrowse, &QPushButton::clicked, this, [this] {
        if (const auto folder = Dialogs().ExecuteFolder(tr("Папка для вариантов").toStdString()))
            folder_->setText(QString::fromStdString(*folder));
    });
    auto* form = new QFormLayout;
    form->addRow(tr("Число вариантов:"), count_);
    form->addRow(tr("Начальное число (seed):"), seed_);
    form->addRow(tr("Файл диапазонов:"), WithBrowse(ranges_, rangesBrowse));
    form->addRow(tr("Папка:"), WithBrowse(folder_, folderBrowse));
    notes_ = new QCheckBox(tr("Пояснительные записки вариантов в ключ ответов"), this);
    notes_->setToolTip(tr("Записка каждого варианта (note-NN.pdf) рядом с ключом ответов; "
                          "листы заданий студентов остаются без неё"));
    form->addRow(QString(), notes_);
    dxf_ = new QCheckBox(tr("Листы заданий и чертежами DXF"), this);
    dxf_->setToolTip(tr("Лист задания каждого варианта ещё и в variant-NN.dxf, для доработки в "
                        "программе черчения"));
    form->addRow(QString(), dxf_);

    auto* buttons = new QDialogButtonBox(this);
    make_ = buttons->addButton(tr("Создать"), QDialogButtonBox::AcceptRole);
    make_->setDefault(true); // Enter in a field creates
    buttons->addButton(tr("Закрыть"), QDialogButtonBox::RejectRole);
    // Only the click is connected, not the button box's accepted signal, so the dialog stays open
    // after a run, whether it succeeded or failed.
    connect(make_, &QPushButton::clicked, this, [this] { Make(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TVariantsDialog::closeEvent(QCloseEvent* event) {
    // A running Make looks at this flag in its progress callbacks, so closing the dialog stops the
    // run at the next progress report.
    closed_ = true;
    QDialog::closeEvent(event);
}

bool TVariantsDialog::Make() {
    bool seedRead = false;
    // The whole text must be one unsigned 64-bit number: an empty field, "-1", "1.5" or a value
    // above 18446744073709551615 leaves seedRead false.
    const qulonglong seed = seed_->text().trimmed().toULongLong(&seedRead);
    if (!seedRead) {
        Dialogs().ShowMessage(tr("Начальное число должно быть целым неотрицательным: «%1»")
                                  .arg(seed_->text())
                                  .toStdString());
        return false;
    }
    // The folder is not created here: an empty field, a missing path and the path of a file are
    // all refused.
    const QString folder = folder_->text().trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Dialogs().ShowMessage(tr("Выберите существующую папку для вариантов.").toStdString());
        return false;
    }
    int count = 0;
    // Stays default-constructed when the ranges field is blank, which is what the field's
    // placeholder promises.
    TVariantRanges ranges;
    // Everything that may be refused is read before the question whether to replace.
    try {
        // This form of ReadTypedNumber returns a plain number and reports a refusal by throwing,
        // so count is set only from an accepted value; the handlers below show the message.
        count = static_cast<int>(ReadTypedNumber(count_->text().trimmed().toStdString(),
                                                 tr("Число вариантов").toStdString(),
                                                 TNumberRange{1, 99, false, false, true}));
        if (!ranges_->text().trimmed().isEmpty())
            ranges = ReadVariantRangesFile(ranges_->text().toStdString());
    } catch (const EVariantError& e) {
        Dialogs().ShowMessage(e.what());
        return false;
    } catch (const Exception& e) {
        Dialogs().ShowMessage(e.Message());
        return false;
    }
    // A package a killed run left half swapped is made whole (old or new) before it is looked at.
    try {
        RecoverPackageFolder(folder.toStdString());
    } catch (const EPackageFolderError& e) {
        Dialogs().ShowMessage(e.Message());
        return false;
    }
    // Either file is enough to count as an earlier set. The question comes only then, and a "no"
    // ends the run without a message, before anything is made.
    QDir dir(folder);
    if ((dir.exists("answers.csv") || dir.exists(QString::fromStdString(VariantSetFileName(1)))) &&
        !Dialogs().AskYesNo(tr("Варианты для группы").toStdString(),
                            tr("В папке уже есть варианты. Заменить их?").toStdString()))
        return false;
    try {
        // A failure part-way leaves no progress box behind its message.
        struct TProgressEnd {
            // An exception destroys progressEnd before the handler's body runs, so the box is
            // ended before the error is shown. On success it is ended when the block closes, ahead
            // of the final message.
            ~TProgressEnd() { Dialogs().EndProgress(); }
        } progressEnd;
        // The same dialog can be closed and shown again; a flag left from the earlier closing
        // would stop the new run at its first progress report.
        closed_ = false;
        // closed_ is tested after ShowProgress, so a close handled during that call already
        // counts. With 30 variants asked for, done is shown against 30.
        const auto variants = MakeVariants(ranges, count, seed, [this, count](int done) {
            return Dialogs().ShowProgress(tr("Подбор вариантов…").toStdString(), done, count) &&
                   !closed_;
        });
        // The writer runs only if the variants were made. An empty result and a false one from the
        // writer are both treated as a cancelled run.
        if (!variants || !WriteVariantPackage(
                             folder.toStdString(), *variants, ranges,
                             [this](int done, int total) {
                                 // The writing step counts by its own total, passed in by the
                                 // writer, not by the number of variants.
                                 return Dialogs().ShowProgress(
                                            tr("Запись вариантов…").toStdString(), done, total) &&
                                        !closed_;
                             },
                             DecimalSeparator,
                             notes_->isChecked() ? TPackageNotes::With : TPackageNotes::Without,
                             dxf_->isChecked() ? TPackageDxf::With : TPackageDxf::Without)) {
            // A dialog closed with its window says nothing after the window has gone.
            if (!closed_)
                Dialogs().ShowMessage(
                    tr("Создание вариантов отменено; в папке ничего не записано.").toStdString());
            return false;
        }
    } catch (const EVariantError& e) {
        Dialogs().ShowMessage(e.what());
        return false;
    } catch (const EFCreateError&) {
        // Every file written so far is gone again; the reason is the folder's.
        Dialogs().ShowMessage(FillText(
            tr("Не удаётся создать файлы вариантов в папке %1: %2; варианты не сохранены.")
                .toStdString(),
            {folder.toStdString(),
             CreateFailureReason(
                 dir.filePath(QString::fromStdString(VariantSetFileName(1))).toStdString())}));
        return false;
    } catch (const EWriteError&) {
        // The exception itself is not read: the reason is asked for separately, and FillText puts
        // the folder in place of %1 and the reason in place of %2.
        Dialogs().ShowMessage(FillText(
            tr("Не удаётся записать варианты в папку %1: %2; варианты не сохранены.").toStdString(),
            {folder.toStdString(), WriteFailureReason()}));
        return false;
    } catch (const Exception& e) {
        // Handlers are tried in order, so this general one stays last; placed higher, it would
        // take any error type derived from Exception before its own message could be shown.
        Dialogs().ShowMessage(e.Message());
        return false;
    }
    // Reached only when both steps finished. For a count of 30 the text begins "Готово: 30
    // вариантов".
    Dialogs().ShowMessage(
        FillText(tr("Готово: %1 вариантов, листы заданий и ответы в папке %2").toStdString(),
                 {std::to_string(count), folder.toStdString()}));
    return true;
}
