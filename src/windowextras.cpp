/*
 * Adds the menus for analysis, export, dimension sets and help to the window's menu bar and
 * carries out their commands. Each command runs under Guarded. The window's entry fields are the
 * single source of the dimensions: Texts reads them, Follow hands them with the last crank angle
 * to the follower windows, and opening a set or using the synthesis dialog writes back into them.
 * StepSolved must be called after each solved step, since it supplies the scene and angle that the
 * followers, the SVG and the GIF start from. Windows and dialogs are made on first use and then
 * kept.
 */
#include "windowextras.h"

#include "analysis/turn.h"
#include "core/convert.h"
#include "files/dimensionset.h"
#include "picture/imagefiles.h"
#include "picture/picture.h"
#include "picture/scenesvg.h"
#include "picture/turngif.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/dynamicswindow.h"
#include "ui/forceswindow.h"
#include "ui/helpwindow.h"
#include "ui/motionfigures.h"
#include "ui/motionplots.h"
#include "ui/planwindow.h"
#include "ui/resources.h"
#include "ui/saveas.h"
#include "ui/synthesisdialog.h"
#include "ui/variantsdialog.h"
#include "ui/widgets.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>

namespace {

const std::vector<TFileFilter> SetFilters = {{"Набор размеров (*.richag)", "*.richag"}};

// The menu title of an example: its Russian description up to the first colon.
QString ExampleTitle(const TDimensionSet& set, const QString& fileName) {
    // "Пример: описание" gives "Пример". Without a colon the whole description is the title, and
    // an empty part before the colon falls back to the file name.
    const QString description = QString::fromStdString(set.DescriptionRu);
    const QString title = description.section(':', 0, 0).trimmed();
    return title.isEmpty() ? fileName : title;
}

// show alone would leave a window that is already open behind the others, so it is also raised and
// activated.
void Raise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

TWindowExtras::TWindowExtras(QObject* parent, const TExtrasControls& controls)
    : QObject(parent), controls_(controls) {
    QMenuBar* bar = controls_.MenuBar;
    QMenu* analysis = bar->addMenu("Анализ");
    Plots = AddFollower<TMotionPlotsWindow>(analysis, "Графики движения");
    Figures = AddFollower<TMotionFiguresWindow>(analysis, "Характеристики");
    Forces = AddFollower<TForcesWindow>(analysis, "Силовой расчёт");
    Dynamics = AddFollower<TDynamicsWindow>(analysis, "Динамика и маховик");

    QMenu* exports = bar->addMenu("Экспорт");
    Plan = AddFollower<TPlanWindow>(exports, "План положений…");
    PicturePng = AddCommand(exports, "Картинка PNG…", &TWindowExtras::SavePicturePng);
    PictureSvg = AddCommand(exports, "Картинка SVG…", &TWindowExtras::SavePictureSvg);
    TurnGif = AddCommand(exports, "Анимация GIF…", &TWindowExtras::SaveTurnGif);

    QMenu* sets = bar->addMenu("Размеры");
    // OpenDimensionSet has two overloads; the parameter type of AddCommand picks the one without
    // arguments.
    OpenSet = AddCommand(sets, "Открыть…", &TWindowExtras::OpenDimensionSet);
    SaveSet = AddCommand(sets, "Сохранить как…", &TWindowExtras::SaveDimensionSet);
    Examples = sets->addMenu("Примеры");
    const QString examples = ExamplesDirectory();
    QDir folder(examples);
    // An empty path makes QDir stand for the current directory, so without this check sets lying
    // there would be listed as examples.
    const QStringList names = examples.isEmpty()
                                  ? QStringList()
                                  : folder.entryList({"*.richag"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::string path = folder.filePath(name).toStdString();
        try {
            // Read here only for the title and description, and to find out whether the file can
            // be read. The action keeps the path and reads the file again when chosen.
            const TDimensionSet set = ReadDimensionSetFile(path, controls_.DecimalSeparator);
            QAction* example = Examples->addAction(ExampleTitle(set, name));
            example->setToolTip(QString::fromStdString(set.DescriptionRu));
            example->setStatusTip(QString::fromStdString(set.DescriptionRu));
            connect(example, &QAction::triggered, this,
                    [this, path] { Guarded([this, path] { OpenDimensionSet(path); }); });
        } catch (const Exception&) {
            // A damaged example is left out of the menu rather than stopping the program.
        }
    }
    // A QMenu does not show its actions' tooltips unless told to.
    Examples->setToolTipsVisible(true);
    sets->addSeparator();
    Synthesis = AddCommand(sets, "Синтез по K и H…", &TWindowExtras::ShowSynthesis);
    Variants = AddCommand(sets, "Варианты для группы…", &TWindowExtras::ShowVariants);

    QMenu* help = bar->addMenu("Справка");
    Scheme = AddFollower<THelpWindow>(help, "Схема механизма");
    About = AddCommand(help, "О программе", &TWindowExtras::ShowAboutBox);
}

// Defined here, where the window and dialog types are complete, as a unique_ptr needs to delete
// them.
TWindowExtras::~TWindowExtras() = default;

// The command is a member pointer called on this object; as the object is also the connection's
// context, the action does nothing once it is gone.
QAction* TWindowExtras::AddCommand(QMenu* menu, const char* caption,
                                   void (TWindowExtras::*command)()) {
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this,
            [this, command] { Guarded([this, command] { (this->*command)(); }); });
    return action;
}

// Registers a slot that can make the window but does not make it yet. TWindow must be a widget
// that also implements IFollower.
template <class TWindow> QAction* TWindowExtras::AddFollower(QMenu* menu, const char* caption) {
    TFollowerSlot slot;
    slot.Make = [] { return std::make_unique<TWindow>(); };
    followers_.push_back(std::move(slot));
    // The action keeps the slot's index, not its address, because adding further followers may
    // move the slots.
    const std::size_t index = followers_.size() - 1;
    QAction* action = menu->addAction(caption);
    connect(action, &QAction::triggered, this,
            [this, index] { Guarded([this, index] { ShowFollower(index); }); });
    return action;
}

void TWindowExtras::ShowFollower(std::size_t index) {
    TFollowerSlot& slot = followers_[index];
    if (!slot.Window) {
        // Held in a local until the cast is done, so if making the window throws, the slot stays
        // empty and the next choice tries again.
        auto window = slot.Make();
        // The same object seen through its other base. Follower owns nothing and lives as long as
        // Window, so the window must not delete itself on closing.
        slot.Follower = dynamic_cast<IFollower*>(window.get());
        slot.Window = std::move(window);
    }
    // Comes before showing, so the window appears with current values: one just made has none, and
    // one that was hidden missed the steps in between.
    Follow(false);
    Raise(*slot.Window);
}

// Fields must hold RichagFieldCount valid entries in the order of TRichagField, which
// ShowSynthesis casts to an index into them.
TRichagTexts TWindowExtras::Texts() const {
    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = controls_.Fields[i]->Text();
    return texts;
}

// With visibleOnly set, hidden windows are passed over to spare the work on every step; otherwise
// every window made so far is updated, shown or not.
void TWindowExtras::Follow(bool visibleOnly) {
    std::optional<TRichagTexts> texts;
    for (const TFollowerSlot& slot : followers_) {
        if (!slot.Window || (visibleOnly && !slot.Window->isVisible()))
            continue;
        // Read at most once per call and only if some window will take the texts, so a step with
        // no follower open reads no fields.
        if (!texts)
            texts = Texts();
        slot.Follower->SetTexts(*texts, controls_.DecimalSeparator);
        slot.Follower->SetCrankAngle(crankAngle_);
    }
}

void TWindowExtras::StepSolved(const TRichagScene& scene, double crankAngle) {
    // Scene and angle are stored before Follow, which passes on crankAngle_. The stored scene also
    // marks that a step has been made, which the SVG and GIF commands test.
    lastScene_ = scene;
    crankAngle_ = crankAngle;
    Follow(true);
}

void TWindowExtras::SavePicturePng() {
    // The copy is taken first: the file holds the picture as it was when the command began.
    const TOffscreenPicture* picture = controls_.Picture();
    const QImage copy =
        picture ? picture->Copy(controls_.PictureArea->Width(), controls_.PictureArea->Height())
                : QImage();
    // Covers both no picture at all and a copy that came out null.
    if (copy.isNull())
        throw Exception("Картинки ещё нет: сделайте шаг");
    SaveAs("Рисунок PNG", ".png", "richag.png", [&copy] { return PngBytes(copy); });
}

void TWindowExtras::SavePictureSvg() {
    const int width = controls_.PictureArea->Width();
    const int height = controls_.PictureArea->Height();
    if (!lastScene_ || width <= 0 || height <= 0)
        throw Exception("Картинки ещё нет: сделайте шаг");
    // A copy, like the sizes above, so that a step solved while the file is being chosen cannot
    // change what is written.
    const TRichagScene scene = *lastScene_;
    SaveAs("Рисунок SVG", ".svg", "richag.svg", [&] { return SceneSvg(scene, width, height); });
}

void TWindowExtras::SaveTurnGif() {
    // The whole request is filled before the file is asked for, so an exception from reading the
    // fields ends the command with no dialog shown.
    TTurnGifRequest request;
    request.Texts = Texts();
    request.Separator = controls_.DecimalSeparator;
    request.Clear = controls_.Trail->Checked();
    request.Width = controls_.PictureArea->Width();
    request.Height = controls_.PictureArea->Height();
    request.Frames = 60;
    request.DelayCs =
        GifDelayFromInterval(StrToFloat(controls_.Interval->Text(), controls_.DecimalSeparator));
    // From the crank angle of the last step; before the first step, from Fi0 of the fields.
    request.StartAngle = lastScene_ ? static_cast<Extended>(crankAngle_)
                                    : ReadLinkageDims(request.Texts, request.Separator).Fi0;
    SaveAs("Анимация GIF", ".gif", "richag.gif", [&] {
        return MakeTurnGif(request, [](int done, int total) {
            // The progress call's result goes back to MakeTurnGif after each report.
            return Dialogs().ShowProgress("Запись анимации GIF…", done, total);
        });
    });
}

void TWindowExtras::OpenDimensionSet() {
    // No value means the dialog was cancelled, and everything stays as it is.
    const std::optional<std::string> file = Dialogs().ExecuteOpen(SetFilters);
    if (file)
        OpenDimensionSet(*file);
}

void TWindowExtras::OpenDimensionSet(const std::string& fileName) {
    // Read whole before anything changes: a bad file leaves every field as it was.
    const TDimensionSet set = ReadDimensionSetFile(fileName, controls_.DecimalSeparator);
    for (int i = 0; i < RichagFieldCount; ++i)
        controls_.Fields[i]->SetText(set.Fields[i]);
    controls_.Interval->SetText(set.Interval);
    controls_.Trail->SetChecked(set.Trail);
    // Called once after all fields are set, so no window sees a mix of old and new dimensions. The
    // angle passed on is still that of the last step.
    Follow(false);
}

void TWindowExtras::SaveDimensionSet() {
    TDimensionSet set;
    set.Fields = Texts();
    set.Interval = controls_.Interval->Text();
    set.Trail = controls_.Trail->Checked();
    // Checked before the dialog opens: a field that is no number is named at once.
    const QByteArray bytes = FormatDimensionSet(set, controls_.DecimalSeparator);
    SaveAs("Набор размеров", ".richag", "variant.richag", [&bytes] { return bytes; });
}

// The dialog reaches the fields only through these callbacks, which capture this object; that
// holds because the object owns the dialog.
void TWindowExtras::ShowSynthesis() {
    if (!synthesis_) {
        synthesis_ = std::make_unique<TSynthesisDialog>();
        // Reads the fields whenever the dialog asks, so later edits are seen as well.
        synthesis_->Texts = [this] { return Texts(); };
        synthesis_->DecimalSeparator = controls_.DecimalSeparator;
        synthesis_->SetField = [this](TRichagField field, const std::string& text) {
            controls_.Fields[static_cast<int>(field)]->SetText(text);
            // Runs for each field written, so open windows follow after every single change.
            Follow(false);
        };
    }
    Raise(*synthesis_);
}

// Unlike the synthesis dialog, this one is given neither the fields nor the separator.
void TWindowExtras::ShowVariants() {
    if (!variants_)
        variants_ = std::make_unique<TVariantsDialog>();
    Raise(*variants_);
}

void TWindowExtras::ShowAboutBox() {
    ShowAbout();
}
