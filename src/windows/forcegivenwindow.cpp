/*
 * Builds the frame that a window of given values shares with its kind and ties it to the document
 * of the entries. The constructor only makes widgets and the frame updater; Follow() makes the
 * first computation through the subclass's overrides and then subscribes to changes. Each change
 * is sorted by its bits into recomputing, rescaling or moving the crank, while the drawing comes
 * back through the updater to Draw().
 */
#include "windows/forcegivenwindow.h"

#include "ui/apperror.h"
#include "ui/forcegiven.h"
#include "ui/sheetoutput.h"
#include "ui/turnplot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForceGivenWindow::TForceGivenWindow(const QString& title, std::shared_ptr<TUserInput> input,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window), TInputView(std::move(input)) {
    setWindowTitle(title);
    layout_ = new QVBoxLayout(this);
    given_ = new TForceGivenBox(SharedInput());
    layout_->addWidget(given_);
    controls_ = new QHBoxLayout;
    layout_->addLayout(controls_);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout_->addWidget(message_);
    frames_ = new TFrameUpdates(*this, [this](unsigned parts) { Draw(parts); });
}

TForceGivenWindow::~TForceGivenWindow() {
    Unplug(*this);
}

void TForceGivenWindow::Follow() {
    Recompute();
    FollowCrankAngle();
    frames_->Flush();
    ObserveInput([this](unsigned changes) {
        // Any bit other than the angle's and the scales' means new data. A change of the angle
        // alone, as in an animation, leaves the analysis as it is and only moves the position.
        if (changes & ~unsigned(AngleChanged | ScalesChanged))
            Recompute();
        if (changes & ScalesChanged)
            ScalesChangedShown();
        if (changes & AngleChanged)
            FollowCrankAngle();
    });
}

void TForceGivenWindow::AddSaveButtons(const QString& printTip) {
    ::AddSaveButtons(*controls_, *this, {tr("Графики %1…"), "%1…", QString()},
                     [this] { return PlotsDrawing(); });
    AddCommandButton(*controls_, *this, tr("Таблица CSV…"), [this] { SaveTable(); });
    QPushButton* print = NewPrintButton(printTip);
    controls_->addWidget(print);
    connect(print, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrintDrawing(*this); }); });
}

TTitleBlock TForceGivenWindow::TitleBlock(const QString& title) const {
    return WindowTitleBlock(title, Followed().Dims(), Followed().Separator(), Followed().Rpm());
}

QString TForceGivenWindow::Message() const {
    return message_->text();
}

void TForceGivenWindow::SetMessage(const QString& message) {
    message_->setText(message);
}
