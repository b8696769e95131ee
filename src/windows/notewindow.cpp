/*
 * Previews the explanatory note in a window, edits its title page and saves it to a file. A box
 * writes into the shared input, the observer set in the constructor hears of the change, and Show
 * rebuilds the preview from the document, either at once or when the typing_ timer runs out. The
 * preview and both save paths take their data from Request, so they follow the same document and
 * the same choice of positions. Title fields go to the settings as well, where the next blank note
 * picks them up.
 */
#include "windows/notewindow.h"

#include "analysis/positions.h"
#include "picture/note.h"
#include "ui/apperror.h"
#include "ui/saveas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Where the settings keep the title page's fields between notes.
QString SettingsKey(const TNoteTitleField& field) {
    return "note/" + QString::fromUtf8(field.Key.data(), static_cast<int>(field.Key.size()));
}

} // namespace

TNoteWindow::TNoteWindow(std::shared_ptr<TUserInput> input, QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(tr("Пояснительная записка"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* fields = new QFormLayout;
    const std::array<QString, NoteTitleFields.size()> captions = {
        tr("Студент:"), tr("Группа:"),      tr("Преподаватель:"),
        tr("Вариант:"), tr("Университет:"), tr("Кафедра:")};
    // A note's title page starts from the last one the settings kept, unless the set has its own.
    TNoteTitle title = Followed().NoteTitle();
    // Only a wholly blank title is filled from the settings. A set with even one field of its own
    // keeps its other fields blank, so two title pages are not mixed.
    if (title == TNoteTitle{}) {
        const QSettings settings;
        for (const TNoteTitleField& field : NoteTitleFields)
            title.*field.Member = settings.value(SettingsKey(field)).toString().toStdString();
        Input().SetNoteTitle(title);
    }
    for (std::size_t i = 0; i < NoteTitleFields.size(); ++i) {
        titleBoxes_[i] = new QLineEdit;
        fields->addRow(captions[i], titleBoxes_[i]);
        // textEdited fires for the user's typing but not for setText, so ShowBoxes can refill the
        // boxes without writing back here. The index is captured by value because the loop
        // variable is gone by then.
        connect(titleBoxes_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            TNoteTitle edited = Followed().NoteTitle();
            edited.*NoteTitleFields[i].Member = text.toStdString();
            QSettings().setValue(SettingsKey(NoteTitleFields[i]), text);
            // The flag is up only while SetNoteTitle runs, which lets the observer tell typing in
            // these boxes from a title changed elsewhere. It works only for a notice delivered
            // before that call returns.
            ownEdit_ = true;
            Input().SetNoteTitle(edited);
            ownEdit_ = false;
        });
    }
    positions_ = new QComboBox;
    // The item's data is what Request reads: 0 leaves the request's own Positions alone, any other
    // number replaces it.
    positions_->addItem(tr("только выбранное положение"), 0);
    for (const int count : PositionCounts)
        positions_->addItem(tr("все положения плана, N = %1").arg(count), count);
    positions_->setToolTip(tr("Кинематика в выбранном положении кривошипа или ещё и таблица по "
                              "всем положениям плана"));
    fields->addRow(tr("Положения:"), positions_);
    connect(positions_, &QComboBox::currentIndexChanged, this,
            [this] { Guarded([this] { Show(); }); });
    top->addLayout(fields, 1);
    auto* odt = new QPushButton(tr("Сохранить ODT…"));
    auto* pdf = new QPushButton(tr("Сохранить PDF…"));
    odt->setToolTip(tr("Сохранить записку документом ODT для текстовых редакторов"));
    pdf->setToolTip(tr("Сохранить записку документом PDF на листах A4 с номерами страниц"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(odt);
    buttons->addWidget(pdf);
    buttons->addStretch();
    top->addLayout(buttons);
    layout->addLayout(top);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout->addWidget(message_);
    preview_ = new QTextBrowser;
    layout->addWidget(preview_, 1);
    connect(odt, &QPushButton::clicked, this, [this] { Guarded([this] { SaveOdt(); }); });
    connect(pdf, &QPushButton::clicked, this, [this] { Guarded([this] { SavePdf(); }); });
    resize(900, 640); // fits a 1366 x 768 screen
    // A title typed into a box is the document's at once, and the steps of the animation move
    // the crank angle many times a second: the preview, a whole document with its drawings, is
    // made anew once they pause. Any other change makes it at once.
    typing_.setSingleShot(true);
    typing_.setInterval(TypingPauseMs);
    connect(&typing_, &QTimer::timeout, this, [this] { Guarded([this] { Show(); }); });
    Show();
    ObserveInput([this](unsigned changes) {
        // Whole values are compared, not single bits: an angle change that comes together with
        // another change goes to Show at once. Calling start on a running timer begins the pause
        // again, so a burst of keys or steps ends in one rebuild.
        if ((ownEdit_ && changes == TitleChanged) || changes == AngleChanged) {
            typing_.start();
            return;
        }
        Show();
    });
}

TNoteWindow::~TNoteWindow() {
    Unplug(*this);
}

QString TNoteWindow::Message() const {
    return message_->text();
}

void TNoteWindow::ShowBoxes() {
    const TNoteTitle& title = Followed().NoteTitle();
    for (std::size_t i = 0; i < NoteTitleFields.size(); ++i) {
        const QString text = QString::fromStdString(title.*NoteTitleFields[i].Member);
        // setText moves the cursor to the end, so a box that already holds the text is left alone;
        // otherwise typing in the middle of a name would lose its place.
        if (titleBoxes_[i]->text() != text)
            titleBoxes_[i]->setText(text);
    }
}

void TNoteWindow::Show() {
    // This call does the work a pending timer was waiting for; left running, the timer would build
    // the same note a second time.
    typing_.stop();
    ++notesMade_;
    ShowBoxes();
    message_->setText(QString::fromStdString(Followed().Message()));
    const std::optional<TNoteRequest> request = Request();
    std::unique_ptr<QTextDocument> note = request ? MakeNote(*request) : nullptr;
    // The preview does not own its document. It is switched to the new one first, and only then
    // does the assignment to note_ free the old one; the reverse order would leave the preview on
    // a deleted document.
    preview_->setDocument(note ? note.get() : nullptr);
    if (!note)
        preview_->clear();
    note_ = std::move(note);
}

std::optional<TNoteRequest> TNoteWindow::Request() const {
    std::optional<TNoteRequest> request = NoteRequest(Followed());
    const int count = positions_->currentData().toInt();
    if (request && count > 0)
        request->Positions = count;
    return request;
}

void TNoteWindow::Save(const char* filter, const char* extension) {
    // Taken before SaveAs is called, so a bad field is refused before any name is asked for. The
    // exception goes to the caller; the buttons catch it through Guarded.
    const std::optional<TNoteRequest> request = Request();
    if (!request)
        throw Exception(tr("Записка не составлена: исправьте размеры в окне").toStdString());
    // The format follows from the file name, "note.odt" for example. The result is dereferenced
    // directly, so a new extension must be one NoteFormatOf knows.
    const TNoteFormat format = *NoteFormatOf(std::string("note") + extension);
    SaveAs(tr(filter).toStdString(), extension, std::string("note") + extension,
           [&] { return NoteBytes(*request, format); });
}

void TNoteWindow::SaveOdt() {
    // QT_TR_NOOP only marks the text for the translation tools; Save translates it with tr.
    Save(QT_TR_NOOP("Документ ODT"), ".odt");
}

void TNoteWindow::SavePdf() {
    Save(QT_TR_NOOP("Документ PDF"), ".pdf");
}
