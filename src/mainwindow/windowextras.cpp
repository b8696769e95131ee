#include "mainwindow/windowextras.h"

#include "analysis/turn.h"
#include "core/convert.h"
#include "files/dimensionset.h"
#include "picture/imagefiles.h"
#include "picture/picture.h"
#include "picture/scenesvg.h"
#include "picture/turngif.h"
#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/language.h"
#include "ui/recentsets.h"
#include "ui/resources.h"
#include "ui/saveas.h"
#include "ui/widgets.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/helpwindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"
#include "windows/planwindow.h"
#include "windows/synthesisdialog.h"
#include "windows/variantsdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace {

const std::vector<TFileFilter> SetFilters = {{"Набор размеров (*.richag)", "*.richag"}};

// The menu title of an example: its Russian description up to the first colon.
QString ExampleTitle(const TDimensionSet& set, const QString& fileName) {
    const QString description = QString::fromStdString(set.DescriptionRu);
    const QString title = description.section(':', 0, 0).trimmed();
    return title.isEmpty() ? fileName : title;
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

void Raise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

TWindowExtras::TWindowExtras(QObject* parent, const TExtrasControls& controls)
    : QObject(parent), controls_(controls), input_(std::make_shared<TUserInput>()) {
    // Each menu and command has its mnemonic (Alt with the underlined letter) and the commands
    // used most their shortcuts; "Сохранить картинку" stays as laid out, without either.
    QMenuBar* bar = controls_.MenuBar;
    QMenu* analysis = bar->addMenu("&Анализ");
    Plots = AddFollower<TMotionPlotsWindow>(analysis, "&Графики движения", "Ctrl+G",
                                            "s, v и a ползуна за оборот кривошипа");
    Figures = AddFollower<TMotionFiguresWindow>(
        analysis, "&Характеристики", "Ctrl+K",
        "Ход ползуна, углы рабочего и холостого хода, углы давления");
    MotionPlans = AddFollower<TMotionPlansWindow>(
        analysis, "&Планы скоростей и ускорений", "Ctrl+Shift+K",
        "Планы скоростей и ускорений в выбранном положении, с таблицей величин");
    Forces = AddFollower<TForcesWindow>(analysis, "&Силовой расчёт", "Ctrl+Shift+F",
                                        "Реакции в парах и уравновешивающий момент");
    Dynamics = AddFollower<TDynamicsWindow>(analysis, "&Динамика и маховик", "Ctrl+Shift+D",
                                            "Приведённые величины, энергия оборота и маховик");

    QMenu* exports = bar->addMenu("&Экспорт");
    Plan = AddFollower<TPlanWindow>(exports, "&План положений…", "Ctrl+L",
                                    "План положений механизма: PNG, SVG, PDF");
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
    SaveSet = AddCommand(sets, "&Сохранить как…", &TWindowExtras::SaveDimensionSet, "Ctrl+Shift+S",
                         "Сохранить поля окна в файл набора размеров (.richag)");
    RecentSetsMenu = sets->addMenu("&Недавние наборы");
    RecentSetsMenu->setToolTipsVisible(true);
    ShowRecentSets();
    Examples = sets->addMenu("&Примеры");
    const QString examples = ExamplesDirectory();
    QDir folder(examples);
    const QStringList names = examples.isEmpty()
                                  ? QStringList()
                                  : folder.entryList({"*.richag"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const std::string path = folder.filePath(name).toStdString();
        try {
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
    Examples->setToolTipsVisible(true);
    sets->addSeparator();
    Synthesis = AddCommand(sets, "Си&нтез по K и H…", &TWindowExtras::ShowSynthesis, nullptr,
                           "Подобрать два размера по коэффициенту K и ходу H");
    Variants = AddCommand(sets, "&Варианты для группы…", &TWindowExtras::ShowVariants, nullptr,
                          "Индивидуальные задания с ответами для группы");

    // The windows follow the fields as they are typed: a short pause after the last change,
    // and only once the texts read (a half-typed number leaves them as they were). The main
    // window's picture and status line wait for a step as before.
    typing_.setSingleShot(true);
    typing_.setInterval(TypingPauseMs);
    connect(&typing_, &QTimer::timeout, this, [this] { Guarded([this] { FollowTyped(); }); });
    for (TEdit* field : controls_.Fields)
        connect(field, &QLineEdit::textEdited, &typing_, qOverload<>(&QTimer::start));

    QMenu* help = bar->addMenu("С&правка");
    Scheme = AddFollower<THelpWindow>(help, "&Схема механизма", "F1",
                                      "Схема механизма с размерами и пояснения к полям окна");
    AddLanguageMenu(*help);
    About = AddCommand(help, "&О программе", &TWindowExtras::ShowAboutBox);

    FollowFields();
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

template <class TWindow>
QAction* TWindowExtras::AddFollower(QMenu* menu, const char* caption, const char* shortcut,
                                    const char* tip) {
    TFollowerSlot slot;
    slot.Make = [this]() -> std::unique_ptr<QWidget> { return std::make_unique<TWindow>(input_); };
    followers_.push_back(std::move(slot));
    const std::size_t index = followers_.size() - 1;
    QAction* action = menu->addAction(caption);
    action->setShortcut(QKeySequence(shortcut));
    action->setToolTip(tip);
    action->setStatusTip(tip);
    connect(action, &QAction::triggered, this,
            [this, index] { Guarded([this, index] { ShowFollower(index); }); });
    return action;
}

void TWindowExtras::ShowFollower(std::size_t index) {
    TFollowerSlot& slot = followers_[index];
    FollowFields();
    if (!slot.Window)
        slot.Window = slot.Make();
    Raise(*slot.Window);
}

TRichagTexts TWindowExtras::Texts() const {
    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = controls_.Fields[i]->Text();
    return texts;
}

void TWindowExtras::FollowFields() {
    input_->SetTexts(Texts(), controls_.DecimalSeparator);
}

void TWindowExtras::FollowTyped() {
    // Not yet a text that reads leaves the windows as they were.
    input_->SetTextsIfRead(Texts(), controls_.DecimalSeparator);
}

void TWindowExtras::StepSolved(const TRichagScene& /*scene*/, double crankAngle) {
    const TUserInput::TBatch batch(*input_);
    FollowFields();
    input_->SetStepAngle(crankAngle);
}

void TWindowExtras::CloseWindows() {
    for (const TFollowerSlot& slot : followers_)
        if (slot.Window)
            slot.Window->close();
    for (QDialog* dialog :
         {static_cast<QDialog*>(synthesis_.get()), static_cast<QDialog*>(variants_.get())})
        if (dialog)
            dialog->close();
}

// The two picture exports follow one rule: before anything is drawn (no step yet, or the
// picture had no pixels since) there is no picture to save; after, both save what the picture
// shows, the trail of CB1 included.
void TWindowExtras::SavePicturePng() {
    // The copy is taken first: the file holds the picture as it was when the command began.
    const TOffscreenPicture* picture = controls_.Picture();
    if (!picture || !picture->HasDrawing())
        throw Exception("Картинки ещё нет: сделайте шаг");
    const QImage copy =
        picture->Copy(controls_.PictureArea->Width(), controls_.PictureArea->Height());
    if (copy.isNull())
        throw Exception("Картинки ещё нет: сделайте шаг");
    SaveAs("Рисунок PNG", ".png", "richag.png", [&copy] { return PngBytes(copy); });
}

void TWindowExtras::SavePictureSvg() {
    const int width = controls_.PictureArea->Width();
    const int height = controls_.PictureArea->Height();
    const TOffscreenPicture* picture = controls_.Picture();
    if (!picture || !picture->HasDrawing() || width <= 0 || height <= 0)
        throw Exception("Картинки ещё нет: сделайте шаг");
    const std::vector<TRichagScene> scenes = picture->DrawnScenes();
    SaveAs("Рисунок SVG", ".svg", "richag.svg", [&] { return SceneSvg(scenes, width, height); });
}

void TWindowExtras::SaveTurnGif() {
    WithCaptions([this] { WriteTurnGif(); });
}

void TWindowExtras::WriteTurnGif() {
    TTurnGifRequest request;
    request.Texts = Texts();
    request.Separator = controls_.DecimalSeparator;
    request.Clear = controls_.Trail->Checked();
    request.Width = controls_.PictureArea->Width();
    request.Height = controls_.PictureArea->Height();
    // The fields and the interval are read first: a bad one is named before any dialog opens.
    FollowFields();
    if (!input_->Dims())
        throw Exception(input_->Message());
    request.DelayCs = GifDelayFromInterval(Interval());
    // From the crank angle of the last step; before the first step, from Fi0 of the fields.
    request.StartAngle = input_->CrankAngle();
    const std::optional<TGifChoice> choice =
        Dialogs().AskGifOptions(RememberedGifChoice(), GifMinFrames, GifMaxFrames);
    if (!choice)
        return;
    RememberGifChoice(*choice);
    request.Frames = std::clamp(choice->Frames, GifMinFrames, GifMaxFrames);
    if (choice->Crop)
        request.CropMargin = GifCropMargin;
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
    const TDimensionSet set = ReadDimensionSetFile(fileName, controls_.DecimalSeparator);
    for (int i = 0; i < RichagFieldCount; ++i)
        controls_.Fields[i]->SetText(set.Fields[i]);
    controls_.Interval->SetText(set.Interval);
    controls_.Trail->SetChecked(set.Trail);
    {
        const TUserInput::TBatch batch(*input_);
        FollowFields();
        input_->SetUnit(set.Unit);
        input_->LoadGiven(set.Forces);
        input_->SetRpm(set.Rpm);
        input_->SetDelta(set.Delta);
        input_->SetDiscDiameter(set.DiscDiameter);
    }
    RememberSet(fileName);
}

void TWindowExtras::RememberSet(const std::string& fileName) {
    AddRecentSet(QString::fromStdString(fileName));
    ShowRecentSets();
}

void TWindowExtras::ShowRecentSets() {
    // The menu's commands are made once and filled here: an entry may fill the list anew from
    // its own command, which must not delete it.
    if (RecentSetsMenu->actions().isEmpty())
        for (int i = 0; i < RecentSetsMax; ++i) {
            QAction* action = RecentSetsMenu->addAction(QString());
            connect(action, &QAction::triggered, this, [this, action] {
                const std::string path = action->data().toString().toStdString();
                Guarded([this, &path] { OpenRecentSet(path); });
            });
        }
    const QStringList files = RecentSets();
    const QList<QAction*> actions = RecentSetsMenu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        const QString path = i < files.size() ? files[i] : QString();
        action->setVisible(!path.isEmpty());
        action->setData(path);
        action->setText(
            QString("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace("&", "&&")));
        action->setToolTip(path);
        action->setStatusTip(path);
    }
    RecentSetsMenu->setEnabled(!files.isEmpty());
}

void TWindowExtras::OpenRecentSet(const std::string& fileName) {
    if (!QFileInfo(QString::fromStdString(fileName)).isFile()) {
        RemoveRecentSet(QString::fromStdString(fileName));
        ShowRecentSets();
        throw Exception("Файла набора размеров " + fileName +
                        " больше нет (он удалён или перенесён); он убран из списка недавних");
    }
    OpenDimensionSet(fileName);
}

// The interval field's value; a text that is no number is named by the field's caption.
Extended TWindowExtras::Interval() const {
    const std::string text = controls_.Interval->Text();
    try {
        return StrToFloat(text, controls_.DecimalSeparator);
    } catch (const EConvertError&) {
        throw Exception("Неверное значение в поле «Частота( в миллисекундах)»: «" + text +
                        "» — нужно число миллисекунд, например 300");
    }
}

void TWindowExtras::SaveDimensionSet() {
    // The fields are checked first, each named by the caption the student sees.
    FollowFields();
    if (!input_->Dims())
        throw Exception(input_->Message());
    Interval();
    TDimensionSet set;
    set.Fields = Texts();
    set.Interval = controls_.Interval->Text();
    set.Trail = controls_.Trail->Checked();
    set.Unit = input_->Unit();
    set.Forces = input_->KeptGiven();
    set.Rpm = input_->Rpm();
    set.Delta = input_->Delta();
    set.DiscDiameter = input_->DiscDiameter();
    // Checked before the dialog opens: a field that is no number is named at once.
    const QByteArray bytes = FormatDimensionSet(set, controls_.DecimalSeparator);
    const std::string saved =
        SaveAs("Набор размеров", ".richag", "variant.richag", [&bytes] { return bytes; });
    if (!saved.empty())
        RememberSet(saved);
}

void TWindowExtras::ShowSynthesis() {
    if (!synthesis_) {
        synthesis_ = std::make_unique<TSynthesisDialog>();
        synthesis_->Texts = [this] { return Texts(); };
        synthesis_->DecimalSeparator = controls_.DecimalSeparator;
        synthesis_->SetField = [this](TRichagField field, const std::string& text) {
            controls_.Fields[static_cast<int>(field)]->SetText(text);
            FollowFields();
        };
        synthesis_->SetLengthUnit(input_->Unit());
        synthesisUnit_ = input_->Observe([this](unsigned changes) {
            if (changes & UnitChanged)
                synthesis_->SetLengthUnit(input_->Unit());
        });
    }
    Raise(*synthesis_);
}

void TWindowExtras::ShowVariants() {
    if (!variants_)
        variants_ = std::make_unique<TVariantsDialog>();
    Raise(*variants_);
}

void TWindowExtras::ShowAboutBox() {
    ShowAbout();
}
