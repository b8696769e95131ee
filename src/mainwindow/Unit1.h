// The main window: the controls through which the linkage is set up and driven, and its nine
// handlers. It owns the program's one model; the step sees the window through TWindowHost, which
// is given the controls and the picture, and the extras through TExtrasHost, given the controls
// they read and fill.
#pragma once

#include "mainwindow/extrashost.h"
#include "mainwindow/windowextras.h"
#include "mainwindow/windowhost.h"
#include "model/step.h"
#include "picture/picture.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <array>
#include <memory>
#include <optional>

class TForm1 : public QMainWindow, public IStepPicture {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    // Builds the window as laid out; FormCreate runs at the end.
    TForm1();
    // FormDestroy runs first, unless it already has.
    ~TForm1() override;

    // The controls, in the order of the window's description. Timer1, MainMenu1, N1 and SPD2
    // show nothing of their own.
    TImage* Im;
    TTimer* Timer1;
    TTrackBar* Poloska;
    TButton* RunRichag;
    TButton* StopRichag;
    TButton* NextRichag;
    TEdit* NPeriod;
    TLabel* Label1;
    TEdit* KolvoPeriodov;
    TLabel* Label2;
    TEdit* Speed;
    TLabel* Label3;
    TUpDown* UpDown1;
    TUpDown* UpDown2;
    TUpDown* UpDown3;
    TEdit* Edit1;
    TLabel* Label4;
    TUpDown* UpDown4;
    TLabel* Label5;
    TMainMenu* MainMenu1;
    TMenuItem* N1;
    TSavePictureDialog* SPD2;
    TEdit* Ca;
    TLabel* Label6;
    TEdit* Cb;
    TLabel* Label7;
    TEdit* Cd;
    TLabel* Label8;
    TEdit* Clambda;
    TLabel* Label9;
    TEdit* CFi0;
    TLabel* Label10;
    TEdit* CL1;
    TEdit* CL2;
    TEdit* CL3;
    TEdit* CL22;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TEdit* Mashtab;
    TLabel* Label15;
    TCheckBox* CB1;

    // The handlers. None looks at its sender.
    void RunRichagClick(QObject* sender);
    void NextRichagClick(QObject* sender);
    void Timer1Timer(QObject* sender);
    void StopRichagClick(QObject* sender);
    void PoloskaChange(QObject* sender);
    void FormCreate(QObject* sender);
    void N1Click(QObject* sender);
    void FormResize(QObject* sender);
    void FormDestroy(QObject* sender);

    // The off-screen picture, from FormCreate to FormDestroy; null outside that time.
    TOffscreenPicture* Picture() const override { return picture_.get(); }

    // The entry field the step reads for a field of the parameter set.
    TEdit* Field(TRichagField field) const { return fields_[static_cast<int>(field)]; }

    // The program's model, read only: only the window's handlers move it.
    const TRichagModel& Model() const { return model_; }
    // What the step sees of the window.
    IRichagHost& Host() { return *host_; }
    char DecimalSeparator() const { return decimalSeparator_; }

    // Draws a solved scene into the off-screen picture (a trail unless CB1 is checked) and
    // copies the picture onto the picture area.
    void RenderScene(const TRichagScene& scene) override;
    void PresentPicture() override;
    // A step has solved its scene: the windows that follow the linkage hear of it, with the
    // crank angle the step solved at.
    void StepSolved(const TRichagScene& scene) override;

    // Once shown: keeps the window where it was laid out where the screen's free area holds it,
    // else moves it inside the area and, where even that cannot hold it, makes it smaller there
    // (the client area then scrolls). Done again when a window manager adds its frame.
    void FitToScreen(const QRect& available);
    // The client area, inside the window's scrolling area.
    QWidget* ClientArea() const { return client_; }

    // The menus after "Сохранить картинку" and the windows they open; owned by the window.
    std::unique_ptr<TWindowExtras> Extras;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Build();
    // Moves and sizes Im by its anchors (left, right, bottom) for the client area's size.
    void AnchorIm(int clientWidth, int clientHeight);

    QMargins FrameMargins() const;

    QWidget* client_ = nullptr;
    std::optional<QRect> fitArea_;
    QMargins fitMargins_;
    std::array<TEdit*, RichagFieldCount> fields_{};
    char decimalSeparator_;
    TRichagModel model_;
    std::unique_ptr<TWindowHost> host_; // made once the controls are
    std::unique_ptr<TExtrasHost> extrasHost_;
    std::unique_ptr<TOffscreenPicture> picture_;
    bool destroyed_ = false;
};

// The one window, set as soon as its construction begins.
extern TForm1* Form1;
