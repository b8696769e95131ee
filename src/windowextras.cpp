#include "windowextras.h"

#include "Unit1.h"
#include "analysis/turn.h"
#include "core/convert.h"
#include "files/dimensionset.h"
#include "picture/imagefiles.h"
#include "picture/scenesvg.h"
#include "picture/turngif.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/helpwindow.h"
#include "ui/motionfigures.h"
#include "ui/motionplots.h"
#include "ui/planwindow.h"
#include "ui/resources.h"
#include "ui/saveas.h"

#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

const std::vector<TFileFilter> SetFilters = {{"Набор размеров (*.richag)", "*.richag"}};

// The menu title of an example: its Russian description up to the first colon.
QString ExampleTitle(const TDimensionSet& set, const QString& fileName) {
    const QString description = QString::fromStdString(set.DescriptionRu);
    const QString title = description.section(':', 0, 0).trimmed();
    return title.isEmpty() ? fileName : title;
}

void Raise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

TWindowExtras::TWindowExtras(TForm1& form) : QObject(&form), form_(form) {
    // Each menu and command has its mnemonic (Alt with the underlined letter) and the commands
    // used most their shortcuts; "Сохранить картинку" stays as laid out, without either.
    QMenuBar* bar = form.menuBar();
    QMenu* analysis = bar->addMenu("&Анализ");
    Plots = AddCommand(analysis, "&Графики движения", &TWindowExtras::ShowPlots, "Ctrl+G",
                       "s, v и a ползуна за оборот кривошипа");
    Figures = AddCommand(analysis, "&Характеристики", &TWindowExtras::ShowFigures, "Ctrl+K",
                         "Ход ползуна, углы рабочего и холостого хода, углы давления");

    QMenu* exports = bar->addMenu("&Экспорт");
    Plan = AddCommand(exports, "&План положений…", &TWindowExtras::ShowPlan, "Ctrl+L",
                      "План положений механизма: PNG, SVG, PDF, печать");
    PicturePng = AddCommand(exports, "Картинка &PNG…", &TWindowExtras::SavePicturePng,
                            "Ctrl+Shift+P", "Картинка окна, точка в точку");
    PictureSvg = AddCommand(exports, "Картинка &SVG…", &TWindowExtras::SavePictureSvg,
                            "Ctrl+Shift+V", "Картинка окна в векторном виде");
    TurnGif = AddCommand(exports, "Анимация &GIF…", &TWindowExtras::SaveTurnGif, "Ctrl+Shift+G",
                         "Один оборот кривошипа анимацией GIF");
    exports->setToolTipsVisible(true);
    analysis->setToolTipsVisible(true);

    QMenu* sets = bar->addMenu("&Размеры");
    OpenSet = AddCommand(sets, "&Открыть…", &TWindowExtras::OpenDimensionSet, "Ctrl+O",
                         "Заполнить поля окна из файла набора размеров (.richag)");
    SaveSet = AddCommand(sets, "&Сохранить как…", &TWindowExtras::SaveDimensionSet,
                         "Ctrl+Shift+S", "Сохранить поля окна в файл набора размеров (.richag)");
    Examples = sets->addMenu("&Примеры");
    const QString examples = ExamplesDirectory();
    QDir folder(examples);
    const QStringList names = examples.isEmpty()
                                  ? QStringList()
                                  : folder.entryList({"*.richag"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::string path = folder.filePath(name).toStdString();
        try {
            const TDimensionSet set = ReadDimensionSetFile(path, form.DecimalSeparator());
            QAction* example = Examples->addAction(ExampleTitle(set, name));
            example->setToolTip(QString::fromStdString(set.DescriptionRu));
            example->setStatusTip(QString::fromStdString(set.DescriptionRu));
            connect(example, &QAction::triggered, this,
                    [this, path] { Guarded([this, path] { OpenDimensionSet(path); }); });
        } catch (const Exception&) {
            // A damaged example is left out of the menu rather than stopping the program.
        }
    }
    Examples->setToolTipsVisible(true);

    QMenu* help = bar->addMenu("С&правка");
    Scheme = AddCommand(help, "&Схема механизма", &TWindowExtras::ShowScheme, "F1",
                        "Схема механизма с размерами и пояснения к полям окна");
    About = AddCommand(help, "&О программе", &TWindowExtras::ShowAboutBox);
}

TWindowExtras::~TWindowExtras() = default;

QAction* TWindowExtras::AddCommand(QMenu* menu, const char* caption,
                                   void (TWindowExtras::*command)(), const char* shortcut,
                                   const char* tip) {
    QAction* action = menu->addAction(caption);
    if (shortcut != nullptr)
        action->setShortcut(QKeySequence(shortcut));
    if (tip != nullptr) {
        action->setToolTip(tip);
        action->setStatusTip(tip);
    }
    connect(action, &QAction::triggered, this,
            [this, command] { Guarded([this, command] { (this->*command)(); }); });
    return action;
}

TRichagTexts TWindowExtras::Texts() const {
    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = form_.Field(static_cast<TRichagField>(i))->Text();
    return texts;
}

// The crank angle of the last step, Fi0 included: between steps the phase leaves it out.
double TWindowExtras::CrankAngle() const {
    const TRichagModel& model = form_.Model();
    return static_cast<double>(model.State.Fi + model.Params.Fi0);
}

void TWindowExtras::StepSolved(const TRichagScene& scene) {
    lastScene_ = scene;
    if (!plots_ && !figures_ && !plan_ && !help_)
        return;
    // While the step solves, its phase holds Fi0.
    const TRichagTexts texts = Texts();
    const char separator = form_.DecimalSeparator();
    if (plots_ && plots_->isVisible()) {
        plots_->SetTexts(texts, separator);
        plots_->SetCrankAngle(static_cast<double>(form_.Model().State.Fi));
    }
    if (figures_ && figures_->isVisible())
        figures_->SetTexts(texts, separator);
    if (plan_ && plan_->isVisible())
        plan_->SetTexts(texts, separator);
    if (help_ && help_->isVisible())
        help_->SetTexts(texts, separator);
}

void TWindowExtras::CloseWindows() {
    for (QWidget* window : std::initializer_list<QWidget*>{plots_.get(), figures_.get(),
                                                           plan_.get(), help_.get()})
        if (window)
            window->close();
}

void TWindowExtras::Follow() {
    const TRichagTexts texts = Texts();
    const char separator = form_.DecimalSeparator();
    if (plots_) {
        plots_->SetTexts(texts, separator);
        plots_->SetCrankAngle(CrankAngle());
    }
    if (figures_)
        figures_->SetTexts(texts, separator);
    if (plan_)
        plan_->SetTexts(texts, separator);
    if (help_)
        help_->SetTexts(texts, separator);
}

void TWindowExtras::ShowPlots() {
    if (!plots_)
        plots_ = std::make_unique<TMotionPlotsWindow>();
    Follow();
    Raise(*plots_);
}

void TWindowExtras::ShowFigures() {
    if (!figures_)
        figures_ = std::make_unique<TMotionFiguresWindow>();
    Follow();
    Raise(*figures_);
}

void TWindowExtras::ShowPlan() {
    if (!plan_)
        plan_ = std::make_unique<TPlanWindow>();
    Follow();
    Raise(*plan_);
}

// The two picture exports follow one rule: before anything is drawn (no step yet, or the
// picture had no pixels since) there is no picture to save; after, both save what the picture
// shows, the trail of CB1 included.
void TWindowExtras::SavePicturePng() {
    // The copy is taken first: the file holds the picture as it was when the command began.
    const TOffscreenPicture* picture = form_.Picture();
    if (!picture || !picture->HasDrawing())
        throw Exception("Картинки ещё нет: сделайте шаг");
    const QImage copy = picture->Copy(form_.Im->Width(), form_.Im->Height());
    if (copy.isNull())
        throw Exception("Картинки ещё нет: сделайте шаг");
    SaveAs("Рисунок PNG", ".png", "richag.png", [&copy] { return PngBytes(copy); });
}

void TWindowExtras::SavePictureSvg() {
    const int width = form_.Im->Width();
    const int height = form_.Im->Height();
    const TOffscreenPicture* picture = form_.Picture();
    if (!picture || !picture->HasDrawing() || width <= 0 || height <= 0)
        throw Exception("Картинки ещё нет: сделайте шаг");
    const std::vector<TRichagScene> scenes = picture->DrawnScenes();
    SaveAs("Рисунок SVG", ".svg", "richag.svg", [&] { return SceneSvg(scenes, width, height); });
}

void TWindowExtras::SaveTurnGif() {
    TTurnGifRequest request;
    request.Texts = Texts();
    request.Separator = form_.DecimalSeparator();
    request.Clear = form_.CB1->Checked();
    request.Width = form_.Im->Width();
    request.Height = form_.Im->Height();
    request.Frames = 60;
    request.DelayCs =
        GifDelayFromInterval(StrToFloat(form_.Edit1->Text(), form_.DecimalSeparator()));
    // From the crank angle of the last step; before the first step, from Fi0 of the fields.
    request.StartAngle =
        lastScene_ ? static_cast<Extended>(form_.Model().State.Fi) + form_.Model().Params.Fi0
                   : ReadLinkageDims(request.Texts, request.Separator).Fi0;
    SaveAs("Анимация GIF", ".gif", "richag.gif", [&] {
        return MakeTurnGif(request, [](int done, int total) {
            return Dialogs().ShowProgress("Запись анимации GIF…", done, total);
        });
    });
}

void TWindowExtras::OpenDimensionSet() {
    const std::optional<std::string> file = Dialogs().ExecuteOpen(SetFilters);
    if (file)
        OpenDimensionSet(*file);
}

void TWindowExtras::OpenDimensionSet(const std::string& fileName) {
    // Read whole before anything changes: a bad file leaves every field as it was.
    const TDimensionSet set = ReadDimensionSetFile(fileName, form_.DecimalSeparator());
    for (int i = 0; i < RichagFieldCount; ++i)
        form_.Field(static_cast<TRichagField>(i))->SetText(set.Fields[i]);
    form_.Edit1->SetText(set.Interval);
    form_.CB1->SetChecked(set.Trail);
    Follow();
}

void TWindowExtras::SaveDimensionSet() {
    TDimensionSet set;
    set.Fields = Texts();
    set.Interval = form_.Edit1->Text();
    set.Trail = form_.CB1->Checked();
    // Checked before the dialog opens: a field that is no number is named at once.
    const QByteArray bytes = FormatDimensionSet(set, form_.DecimalSeparator());
    SaveAs("Набор размеров", ".richag", "variant.richag", [&bytes] { return bytes; });
}

void TWindowExtras::ShowScheme() {
    if (!help_)
        help_ = std::make_unique<THelpWindow>();
    Follow();
    Raise(*help_);
}

void TWindowExtras::ShowAboutBox() {
    ShowAbout();
}
