// The commands of "Экспорт" on the window's own picture: the picture as PNG (pixel for pixel)
// and as SVG (the same drawing in vector form), and one crank turn as an animated GIF made on a
// model of its own, so that nothing here moves the window's phase, latches or strip.
#pragma once

#include <QObject>

class IExtrasHost;
class QAction;
class QMenu;
class TUserInput;

class TExportCommands : public QObject {
public:
    TExportCommands(QObject* parent, IExtrasHost& host, TUserInput& input);

    // Adds "Картинка PNG…", "Картинка SVG…" and "Анимация GIF…" to the menu.
    void AddTo(QMenu& menu);

    QAction* PicturePng = nullptr;
    QAction* PictureSvg = nullptr;
    QAction* TurnGif = nullptr;

    // The commands. Failures propagate to the caller's guard.
    void SavePicturePng();
    void SavePictureSvg();
    void SaveTurnGif();

private:
    void WriteTurnGif();

    IExtrasHost& host_;
    TUserInput& input_;
};
