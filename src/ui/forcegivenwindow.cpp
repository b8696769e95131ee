/*
 * Sets up what a window with the given values' box has around it: the box on top, a row of
 * controls, and a message line. New field texts pass through followed_, which drops repeats, and
 * then lead to Recompute, either directly or through the given values' change callback.
 */
#include "ui/forcegivenwindow.h"

#include "ui/apperror.h"
#include "ui/forcegiven.h"
#include "ui/sheetoutput.h"
#include "ui/turnplot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TForceGivenWindow::TForceGivenWindow(const QString& title, std::shared_ptr<TForceGiven> given,
                                     QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(title);
    layout_ = new QVBoxLayout(this);
    // Windows handed the same object share its values; a null pointer gives this window an object
    // of its own.
    given_ = new TForceGivenBox(given ? std::move(given) : std::make_shared<TForceGiven>());
    layout_->addWidget(given_);
    controls_ = new QHBoxLayout;
    layout_->addLayout(controls_);
    message_ = new QLabel;
    message_->setWordWrap(true);
    layout_->addWidget(message_);
    given_->Given().OnChanged(this, [this] { Recompute(); });
}

// The buttons join controls_ in the order of the calls, so controls meant to stand left of them
// must be added first.
void TForceGivenWindow::AddSaveButtons(const QString& printTip) {
    AddCommandButton(*controls_, *this, "Графики PNG…", [this] { SavePlots(".png"); });
    AddCommandButton(*controls_, *this, "SVG…", [this] { SavePlots(".svg"); });
    AddCommandButton(*controls_, *this, "PDF…", [this] { SavePlots(".pdf"); });
    AddCommandButton(*controls_, *this, "Таблица CSV…", [this] { SaveTable(); });
    QPushButton* print = NewPrintButton(printTip);
    controls_->addWidget(print);
    connect(print, &QPushButton::clicked, this, [this] { Guarded([this] { Print(); }); });
}

TTitleBlock TForceGivenWindow::TitleBlock(const QString& title) const {
    return WindowTitleBlock(title, followed_.Dims(), followed_.Separator(), given_->Rpm());
}

QString TForceGivenWindow::Message() const {
    return message_->text();
}

void TForceGivenWindow::SetMessage(const QString& message) {
    message_->setText(message);
}

// Without readable dimensions SetDims is not called and Recompute runs at once. When SetDims
// returns true, Recompute is left to the callback set in the constructor, so the work is not done
// twice.
void TForceGivenWindow::SetTexts(const TRichagTexts& texts, char decimalSeparator) {
    if (!followed_.Take(texts, decimalSeparator))
        return;
    // New dimensions may give new defaults; then the given values make this window (and the
    // other that shows them) anew.
    if (!followed_.Dims() || !given_->Given().SetDims(*followed_.Dims()))
        Recompute();
}

void TForceGivenWindow::SetLengthUnit(TLengthUnit unit) {
    given_->Given().SetUnit(unit);
}

void TForceGivenWindow::OnLengthUnitChosen(std::function<void(TLengthUnit)> chosen) {
    given_->UnitChosen = std::move(chosen);
}
