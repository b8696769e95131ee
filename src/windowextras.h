// What the program offers beyond the window as laid out: the menus after "Сохранить картинку"
// ("Анализ", "Экспорт", "Размеры", "Справка") and the windows they open. The analysis and plan
// windows follow the window's fields and its animation; every export works on a model of its
// own, so nothing here moves the window's phase, latches or strip.
#pragma once

#include "model/kinematics.h"
#include "model/step.h"

#include <QObject>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class TForm1;
class TMotionFiguresWindow;
class TMotionPlotsWindow;
class THelpWindow;
class TPlanWindow;

class TWindowExtras : public QObject {
public:
    explicit TWindowExtras(TForm1& form);
    ~TWindowExtras() override;

    // The menu commands, in the order of the menus.
    QAction* Plots = nullptr;
    QAction* Figures = nullptr;
    QAction* Plan = nullptr;
    QAction* PicturePng = nullptr;
    QAction* PictureSvg = nullptr;
    QAction* TurnGif = nullptr;
    QAction* OpenSet = nullptr;
    QAction* SaveSet = nullptr;
    QMenu* Examples = nullptr;
    QAction* Scheme = nullptr;
    QAction* About = nullptr;

    // The open extra windows, or null.
    TMotionPlotsWindow* PlotsWindow() const { return plots_.get(); }
    TMotionFiguresWindow* FiguresWindow() const { return figures_.get(); }
    TPlanWindow* PlanWindow() const { return plan_.get(); }
    THelpWindow* HelpWindow() const { return help_.get(); }

    // The window has closed: the extra windows close with it, so that the program ends.
    void CloseWindows();

    // A step has solved its scene: the open windows take the texts and the crank angle.
    void StepSolved(const TRichagScene& scene);

    // The commands. Failures propagate to the caller's guard.
    void ShowPlots();
    void ShowFigures();
    void ShowPlan();
    void SavePicturePng();
    void SavePictureSvg();
    void SaveTurnGif();
    void OpenDimensionSet();
    void OpenDimensionSet(const std::string& fileName);
    void SaveDimensionSet();
    void ShowScheme();
    void ShowAboutBox();

private:
    TRichagTexts Texts() const;
    double CrankAngle() const;
    void Follow();
    QAction* AddCommand(QMenu* menu, const char* caption, void (TWindowExtras::*command)(),
                        const char* shortcut = nullptr, const char* tip = nullptr);

    TForm1& form_;
    std::optional<TRichagScene> lastScene_;
    std::unique_ptr<TMotionPlotsWindow> plots_;
    std::unique_ptr<TMotionFiguresWindow> figures_;
    std::unique_ptr<TPlanWindow> plan_;
    std::unique_ptr<THelpWindow> help_;
};
