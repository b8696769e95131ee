#include "mainwindow/Unit1.h"

#include "core/convert.h"
#include "core/fpu.h"
#include "core/language.h"
#include "files/bmp.h"
#include "files/fileaccess.h"
#include "ui/apperror.h"
#include "ui/apptitle.h"
#include "ui/screenfit.h"
#include "ui/tabletext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QPalette>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

TForm1* Form1 = nullptr;

namespace {

// The client area as laid out, and Im's distances from its edges.
constexpr int ClientWidth = 883;
constexpr int ClientHeight = 720;
constexpr int ImLeft = 216;
constexpr int ImRightMargin = 2;
constexpr int ImBottomOverhang = 6;

} // namespace

TForm1::TForm1() : decimalSeparator_(RunDecimalSeparator()) {
    Form1 = this;
    Build();
    Guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() {
    if (!destroyed_)
        Guarded([this] { FormDestroy(this); });
    // The extras go before what they see of the window.
    Extras.reset();
    delete Timer1;
    delete SPD2;
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::Build() {
    // "Form1" as laid out; another language's run may name the program there.
    setWindowTitle(&RunLanguage() == &SourceLanguage() ? QString("Form1") : tr("Form1"));
    // Liberation Sans has the metrics of the face the window was laid out in, so the labels take
    // their laid-out widths at 8 points.
    QFont font("Liberation Sans");
    font.setPointSize(8);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);

    // The client area scrolls, upward and downward only, when the window is lower than the
    // laid-out client area: every control stays reachable on a small screen. As high as laid out
    // or higher, the client area is the whole area below the menu bar, as it always was.
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    client->setMinimumHeight(ClientHeight);
    scroller->setWidget(client);
    setCentralWidget(scroller);
    client_ = client;
    client->installEventFilter(this);

    const auto place = [](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(left, top, width, height);
    };
    const auto edit = [&](int left, int top, int width, std::string_view text) {
        auto* field = new TEdit(client, std::string(text));
        place(field, left, top, width, 21);
        return field;
    };
    const auto label = [&](int left, int top, std::string_view caption) {
        auto* control = new TLabel(client, std::string(caption));
        control->move(left, top);
        return control;
    };
    // A field of the table of fields with its text at start, and its caption.
    const auto field = [&](int left, int top, int width, TRichagField f) {
        return edit(left, top, width, FieldInfo(f).Default);
    };
    const auto caption = [&](int left, int top, TRichagField f) {
        return label(left, top, TableText("RichagFields", FieldInfo(f).Caption).toStdString());
    };
    using F = TRichagField;
    const auto button = [&](int left, int top, const QString& caption) {
        auto* control = new TButton(client, caption.toStdString());
        place(control, left, top, 75, 25);
        return control;
    };

    Im = new TImage(client);
    Im->SetBounds(ImLeft, 72, PictureAreaWidth, PictureAreaHeight);
    Timer1 = new TTimer;
    Poloska = new TTrackBar(client);
    place(Poloska, 0, 296, 201, 25);
    RunRichag = button(16, 336, tr("Запустить"));
    StopRichag = button(112, 336, tr("Остановить"));
    NextRichag = button(16, 376, tr("По шагам"));
    NPeriod = field(72, 80, 89, F::NPeriod);
    Label1 = caption(48, 64, F::NPeriod);
    KolvoPeriodov = field(72, 128, 89, F::KolvoPeriodov);
    Label2 = caption(40, 112, F::KolvoPeriodov);
    Speed = field(88, 168, 57, F::Speed);
    Label3 = caption(56, 152, F::Speed);
    UpDown1 = new TUpDown(client, Speed, 0, 100, 1, 24);
    place(UpDown1, 145, 168, 15, 21);
    UpDown2 = new TUpDown(client, KolvoPeriodov, 0, 100, 1, 3);
    place(UpDown2, 161, 128, 15, 21);
    UpDown3 = new TUpDown(client, NPeriod, 0, 100, 1, 60);
    place(UpDown3, 161, 80, 15, 21);
    Edit1 = edit(72, 32, 89, RichagIntervalField.Default);
    Label4 = label(48, 16, TableText("RichagFields", RichagIntervalField.Caption).toStdString());
    UpDown4 = new TUpDown(client, Edit1, 0, 3000, 100, 300);
    place(UpDown4, 161, 32, 15, 21);
    Label5 = new TLabel(client, "Alpha=", false);
    place(Label5, 208, 0, 657, 25);
    MainMenu1 = new TMainMenu(this);
    setMenuBar(MainMenu1);
    N1 = new TMenuItem(this, tr("Сохранить картинку").toStdString());
    MainMenu1->Add(N1);
    SPD2 = new TSavePictureDialog;
    Ca = field(104, 432, 90, F::Ca);
    Label6 = caption(48, 432, F::Ca);
    Cb = field(104, 456, 90, F::Cb);
    Label7 = caption(48, 456, F::Cb);
    Cd = field(104, 480, 90, F::Cd);
    Label8 = caption(48, 480, F::Cd);
    Clambda = field(104, 504, 90, F::Clambda);
    Label9 = caption(0, 504, F::Clambda);
    CFi0 = field(104, 528, 90, F::CFi0);
    Label10 = caption(0, 528, F::CFi0);
    CL1 = field(104, 552, 90, F::CL1);
    CL2 = field(104, 576, 90, F::CL2);
    CL3 = field(104, 600, 90, F::CL3);
    CL22 = field(104, 624, 90, F::CL22);
    Label11 = caption(56, 552, F::CL1);
    Label12 = caption(56, 576, F::CL2);
    Label13 = caption(56, 600, F::CL3);
    Label14 = caption(-8, 624, F::CL22);
    Mashtab = field(112, 200, 65, F::Mashtab);
    Label15 = caption(16, 200, F::Mashtab);
    // A caption laid out to start left of the client area keeps that place in Russian; in
    // another language it starts at the client area's edge, so that its text shows whole.
    if (&RunLanguage() != &SourceLanguage())
        for (TLabel* caption : {Label9, Label10, Label14})
            if (caption->x() < 0)
                caption->move(0, caption->y());
    CB1 = new TCheckBox(client, "CB1");
    place(CB1, 56, 248, 97, 17);
    CB1->SetChecked(true);

    fields_ = {NPeriod, KolvoPeriodov, Speed, Ca,  Cb,   Cd,     Clambda,
               CFi0,    CL1,           CL2,   CL3, CL22, Mashtab};
    host_ = std::make_unique<TWindowHost>(
        TStepControls{fields_, Poloska, Label5, decimalSeparator_}, *this);

    // The tab order of the layout; spinners, labels and the picture area are no tab stops.
    QWidget* const tabOrder[] = {
        Poloska, RunRichag, StopRichag, NextRichag, NPeriod, KolvoPeriodov, Speed, Edit1,   Ca, Cb,
        Cd,      Clambda,   CFi0,       CL1,        CL2,     CL3,           CL22,  Mashtab, CB1};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Poloska->setFocus();

    RunRichag->OnClick = [this] { Guarded([this] { RunRichagClick(RunRichag); }); };
    StopRichag->OnClick = [this] { Guarded([this] { StopRichagClick(StopRichag); }); };
    NextRichag->OnClick = [this] { Guarded([this] { NextRichagClick(NextRichag); }); };
    Timer1->OnTimer = [this] { Guarded([this] { Timer1Timer(nullptr); }); };
    Poloska->OnChange = [this] { Guarded([this] { PoloskaChange(Poloska); }); };
    N1->OnClick = [this] { Guarded([this] { N1Click(N1); }); };
    TExtrasControls extras;
    extras.Fields = fields_;
    extras.Interval = Edit1;
    extras.Clear = CB1;
    extras.PictureArea = Im;
    extras.Picture = [this]() -> const TOffscreenPicture* { return picture_.get(); };
    extras.DecimalSeparator = decimalSeparator_;
    extrasHost_ = std::make_unique<TExtrasHost>(extras);
    Extras = std::make_unique<TWindowExtras>(*MainMenu1, *extrasHost_);

    // The window opens where it was laid out, its client area at the laid-out size.
    move(263, 128);
    resize(ClientWidth, ClientHeight + MainMenu1->sizeHint().height());
}

void TForm1::AnchorIm(int clientWidth, int clientHeight) {
    Im->SetBounds(ImLeft, clientHeight + ImBottomOverhang - PictureAreaHeight,
                  clientWidth - ImRightMargin - ImLeft, PictureAreaHeight);
}

void TForm1::FitToScreen(const QRect& available) {
    fitArea_ = available;
    fitMargins_ = FrameMargins();
    const int sides = fitMargins_.left() + fitMargins_.right();
    const int ends = fitMargins_.top() + fitMargins_.bottom() + menuBar()->sizeHint().height();
    const QRect laidOut(frameGeometry().topLeft(), QSize(ClientWidth + sides, ClientHeight + ends));
    QRect fitted = FitWindowToScreen(laidOut, available);
    // A client area that scrolls keeps its laid-out width beside the scroll bar, where the
    // screen is wide enough.
    if (fitted.height() < laidOut.height()) {
        const int bar = centralWidget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        fitted = FitWindowToScreen(
            QRect(fitted.left(), fitted.top(), laidOut.width() + bar, fitted.height()), available);
    }
    if (fitted == frameGeometry())
        return;
    move(fitted.topLeft());
    resize(fitted.width() - sides, fitted.height() - fitMargins_.top() - fitMargins_.bottom());
}

QMargins TForm1::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool TForm1::event(QEvent* event) {
    const bool done = QMainWindow::event(event);
    // A window manager puts its frame round the window after it is shown: the window is fitted
    // once more with the frame it now has.
    if (fitArea_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        FrameMargins() != fitMargins_)
        FitToScreen(*fitArea_);
    return done;
}

void TForm1::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The close disables the timer: no tick reaches a step once the window has gone, not even
    // one already waiting in the event queue.
    // The extra windows close with it: the window's close ends the program.
    if (event->isAccepted()) {
        Timer1->SetEnabled(false);
        if (Extras)
            Extras->CloseWindows();
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        AnchorIm(size.width(), size.height());
        Guarded([this] { FormResize(this); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// The handlers

void TForm1::RunRichagClick(QObject*) {
    // Enabled before the text is read: a bad text leaves the timer running at its old interval.
    Timer1->SetEnabled(true);
    const Extended value = StrToFloat(Edit1->Text(), decimalSeparator_);
    Timer1->SetInterval(TruncToUInt32(value));
}

void TForm1::NextRichagClick(QObject*) {
    // Behind a box of the step's, Stop and the window's close request still work; a close asked
    // for there is carried out once the step has returned.
    bool closeRequested = false;
    {
        TStepBoxes boxes(this, StopRichag);
        RichagStep(model_, *host_);
        closeRequested = boxes.CloseRequested();
    }
    if (closeRequested)
        close();
}

void TForm1::Timer1Timer(QObject*) {
    Form1->NextRichag->Click();
}

void TForm1::StopRichagClick(QObject*) {
    Timer1->SetEnabled(false);
}

void TForm1::PoloskaChange(QObject*) {
    RichagStripChange(model_, *host_);
}

void TForm1::FormCreate(QObject*) {
    picture_ = std::make_unique<TOffscreenPicture>();
    picture_->SetWidth(Im->Width());
    picture_->SetHeight(Im->Height());
    // The native window; resize events may come from here on and find the picture in place.
    Form1->winId();
}

void TForm1::N1Click(QObject*) {
    // The copy is taken first: the file holds the picture as it was when the command began.
    const QImage copy = picture_ ? picture_->Copy(Im->Width(), Im->Height()) : QImage();
    if (!SPD2->Execute())
        return;
    const std::string name = BmpFileName(SPD2->FileName);
    if (IsRegularFileName(name) &&
        !Dialogs().AskYesNo(
            ApplicationTitle(),
            FillText(tr("Файл %1 уже существует. Заменить его?").toStdString(), {name})))
        return;
    WriteBmpFile(copy, name);
}

void TForm1::FormResize(QObject*) {
    if (!picture_)
        return;
    picture_->SetWidth(Im->Width());
    picture_->SetHeight(Im->Height());
}

void TForm1::FormDestroy(QObject*) {
    destroyed_ = true;
    // No tick may reach a step once the picture is gone.
    Timer1->SetEnabled(false);
    picture_.reset();
}

// Drawing and presentation

void TForm1::RenderScene(const TRichagScene& scene) {
    if (picture_)
        ::RenderScene(*picture_, scene, CB1->Checked());
}

void TForm1::StepSolved(const TRichagScene& /*scene*/) {
    // While the step solves, its phase holds Fi0.
    if (Extras)
        Extras->StepSolved(static_cast<double>(model_.State.Fi));
}

void TForm1::PresentPicture() {
    const int width = Im->Width();
    const int height = Im->Height();
    if (!picture_ || width <= 0 || height <= 0) {
        Im->Present(QImage());
        return;
    }
    Im->Present(picture_->Copy(width, height));
}
