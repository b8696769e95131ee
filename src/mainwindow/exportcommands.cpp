#include "mainwindow/exportcommands.h"

#include "analysis/turn.h"
#include "analysis/userinput.h"
#include "mainwindow/extrashost.h"
#include "mainwindow/menucommand.h"
#include "picture/exportformats.h"
#include "picture/picture.h"
#include "picture/scenesvg.h"
#include "picture/turngif.h"
#include "ui/dialogs.h"
#include "ui/drawingwindow.h"
#include "ui/saveas.h"

#include <QCoreApplication>
#include <QMenu>

#include <algorithm>
#include <optional>

namespace {

QString Text(const char* text) {
    return QCoreApplication::translate("TExportCommands", text);
}

Exception NoPictureYet() {
    return Exception(
        Text(QT_TRANSLATE_NOOP("TExportCommands", "Картинки ещё нет: сделайте шаг")).toStdString());
}

// Runs a command whose fields the analysis reads: a bad field is named by its caption only,
// as the student sees it.
void WithCaptions(const std::function<void()>& command) {
    try {
        command();
    } catch (const EAnalysisInput& e) {
        throw Exception(e.CaptionMessage());
    }
}

} // namespace

TExportCommands::TExportCommands(QObject* parent, IExtrasHost& host, TUserInput& input)
    : QObject(parent), host_(host), input_(input) {}

void TExportCommands::AddTo(QMenu& menu) {
    PicturePng = AddMenuCommand(
        menu, Text(QT_TRANSLATE_NOOP("TExportCommands", "Картинка &PNG…")), "Ctrl+Shift+P",
        Text(QT_TRANSLATE_NOOP("TExportCommands", "Картинка окна, точка в точку")), *this,
        [this] { SavePicturePng(); });
    PictureSvg = AddMenuCommand(
        menu, Text(QT_TRANSLATE_NOOP("TExportCommands", "Картинка &SVG…")), "Ctrl+Shift+V",
        Text(QT_TRANSLATE_NOOP("TExportCommands", "Картинка окна в векторном виде")), *this,
        [this] { SavePictureSvg(); });
    TurnGif = AddMenuCommand(
        menu, Text(QT_TRANSLATE_NOOP("TExportCommands", "Анимация &GIF…")), "Ctrl+Shift+G",
        Text(QT_TRANSLATE_NOOP("TExportCommands", "Один оборот кривошипа анимацией GIF")), *this,
        [this] { SaveTurnGif(); });
}

// The two picture exports follow one rule: before anything is drawn (no step yet, or the
// picture had no pixels since) there is no picture to save; after, both save what the picture
// shows, the trail of CB1 included.
void TExportCommands::SavePicturePng() {
    // The copy is taken first: the file holds the picture as it was when the command began.
    const TOffscreenPicture* picture = host_.Picture();
    if (!picture || !picture->HasDrawing())
        throw NoPictureYet();
    const QSize size = host_.PictureSize();
    const QImage copy = picture->Copy(size.width(), size.height());
    if (copy.isNull())
        throw NoPictureYet();
    TExportDrawing drawing;
    drawing.Stem = "richag";
    drawing.Size = copy.size();
    drawing.Picture = [&copy] { return copy; };
    SaveDrawing(drawing, ExportFormat(".png"));
}

void TExportCommands::SavePictureSvg() {
    const QSize size = host_.PictureSize();
    const TOffscreenPicture* picture = host_.Picture();
    if (!picture || !picture->HasDrawing() || size.width() <= 0 || size.height() <= 0)
        throw NoPictureYet();
    const std::vector<TRichagScene> scenes = picture->DrawnScenes();
    // The picture's own vector form, scene by scene, under the format's name.
    const TExportFormat& svg = ExportFormat(".svg");
    SaveAs(FormatFilter(svg).toStdString(), svg.Extension, std::string("richag") + svg.Extension,
           [&] { return SceneSvg(scenes, size.width(), size.height()); });
}

void TExportCommands::SaveTurnGif() {
    WithCaptions([this] { WriteTurnGif(); });
}

void TExportCommands::WriteTurnGif() {
    TTurnGifRequest request;
    request.Texts = FieldTexts(host_);
    request.Separator = host_.DecimalSeparator();
    request.Clear = host_.Clear();
    request.Width = host_.PictureSize().width();
    request.Height = host_.PictureSize().height();
    // The fields and the interval are read first: a bad one is named before any dialog opens.
    FollowFields(host_, input_);
    if (!input_.Dims())
        throw Exception(input_.Message());
    request.DelayCs = GifDelayFromInterval(IntervalValue(host_));
    // From the crank angle of the last step; before the first step, from Fi0 of the fields.
    request.StartAngle = input_.CrankAngle();
    const std::optional<TGifChoice> choice =
        Dialogs().AskGifOptions(RememberedGifChoice(), GifMinFrames, GifMaxFrames);
    if (!choice)
        return;
    RememberGifChoice(*choice);
    request.Frames = std::clamp(choice->Frames, GifMinFrames, GifMaxFrames);
    if (choice->Crop)
        request.CropMargin = GifCropMargin;
    const std::string progress =
        Text(QT_TRANSLATE_NOOP("TExportCommands", "Запись анимации GIF…")).toStdString();
    SaveAs(Text(QT_TRANSLATE_NOOP("TExportCommands", "Анимация GIF")).toStdString(), ".gif",
           "richag.gif", [&] {
               return MakeTurnGif(request, [&progress](int done, int total) {
                   return Dialogs().ShowProgress(progress, done, total);
               });
           });
}
