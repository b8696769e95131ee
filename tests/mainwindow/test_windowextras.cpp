// The menus after "Сохранить картинку" in the real window on Qt's offscreen platform: the
// analysis windows follow the fields and the animation, the exports write what the window shows
// and leave its model alone, dimension sets fill the fields, the help opens.
#include "analysis/givenvalues.h"
#include "mainwindow/Unit1.h"

#include "analysis/dynamics.h"
#include "analysis/turn.h"
#include "analysis/variants.h"
#include "files/dimensionset.h"
#include "files/forcescsv.h"
#include "files/variantfiles.h"
#include "filesizelimit.h"
#include "guitest.h"
#include "picture/turngif.h"
#include "picture/variantsheets.h"
#include "ui/forcegiven.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/helpwindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"
#include "windows/planwindow.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

namespace {

// As the user types a value and leaves the field.
void Type(QLineEdit* field, const QString& text) {
    field->setText(text);
    emit field->editingFinished();
}

class ExtrasTest : public ::testing::Test {
protected:
    ExtrasTest() {
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    ~ExtrasTest() override {
        form.reset();
        SetDialogs(nullptr);
    }

    TWindowExtras& Extras() { return *form->Extras; }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            form->NextRichag->Click();
    }
    // The window's phase, latches and strip, to see that an export leaves them alone.
    std::tuple<float, float, float, int, std::string> Window() const {
        const TRichagState& state = form->Model().State;
        return {state.Fi, state.Psi0, state.Eps0, form->Poloska->Position(),
                form->Label5->Caption()};
    }
    std::vector<std::string> ErrorTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : dialogs.OfKind("error"))
            texts.push_back(box.Text);
        return texts;
    }

    QTemporaryDir dir;
    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(ExtrasTest, PlotsOpenFromTheMenuAndFollowTheAnimation) {
    Steps(1);
    Extras().Windows().Command<TMotionPlotsWindow>()->trigger();
    TMotionPlotsWindow* plots = Extras().Windows().Window<TMotionPlotsWindow>();
    ASSERT_NE(plots, nullptr);
    EXPECT_TRUE(plots->isVisible());
    ASSERT_TRUE(plots->Analysis());
    // The cursor stands at the crank angle of the last step: Fi after the step plus Fi0.
    EXPECT_NEAR(plots->CursorDegrees(), 1.4471975 * 180 / M_PI, 1e-4);

    form->Edit1->SetText("5");
    form->RunRichag->Click();
    ASSERT_TRUE(WaitFor([&] { return plots->CursorDegrees() > 150; }));
    form->StopRichag->Click();
    // The cursor is where the last step solved: the phase after it, plus Fi0.
    const double expected = std::fmod(
        static_cast<double>(form->Model().State.Fi + form->Model().Params.Fi0) * 180 / M_PI, 360.0);
    EXPECT_NEAR(plots->CursorDegrees(), expected, 1e-3);

    // A changed field is taken up by the next step; the figures window follows too.
    Extras().Windows().Command<TMotionFiguresWindow>()->trigger();
    ASSERT_NE(Extras().Windows().Window<TMotionFiguresWindow>(), nullptr);
    const double before = plots->Analysis()->Figures.Stroke;
    form->CL2->SetText("2.5");
    form->NextRichag->Click();
    EXPECT_NE(plots->Analysis()->Figures.Stroke, before);
    EXPECT_TRUE(Extras().Windows().Window<TMotionFiguresWindow>()->Text().contains("Ход ползуна"));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// Both picture exports save what the picture shows, the trail of CB1 included: the PNG pixel
// for pixel, the SVG rendered covers the same ink and puts none where the picture has none
// (beyond the edge of a stroke), its ground hatch inside the block.
class PictureExportTest : public ExtrasTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PictureExportTest, BothAreThePictureTheWindowShows) {
    const bool trail = GetParam();
    form->CB1->SetChecked(!trail);
    Steps(6);
    const QImage shown = form->Picture()->Copy(form->Im->Width(), form->Im->Height());
    dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("step").toStdString(), 1});
    Extras().Exports().PicturePng->trigger();
    const QImage png(dir.filePath("step.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), shown);

    dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("step.svg").toStdString(), 1});
    Extras().Exports().PictureSvg->trigger();
    QSvgRenderer svg(dir.filePath("step.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, shown.width(), shown.height()));
    QImage rendered(shown.size(), QImage::Format_RGB32);
    rendered.fill(Qt::white);
    {
        QPainter painter(&rendered);
        svg.render(&painter);
    }
    const auto ink = [](const QImage& image, int x, int y) {
        return image.pixel(x, y) != qRgb(255, 255, 255);
    };
    const auto inkNear = [&](const QImage& image, int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int u = x + dx, v = y + dy;
                if (u >= 0 && v >= 0 && u < image.width() && v < image.height() && ink(image, u, v))
                    return true;
            }
        return false;
    };
    int inkShown = 0;
    int inkBoth = 0;
    int inkOnlySvg = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool a = ink(shown, x, y);
            inkShown += a;
            inkBoth += a && ink(rendered, x, y);
            inkOnlySvg += !a && qGray(rendered.pixel(x, y)) < 128 && !inkNear(shown, x, y);
        }
    EXPECT_GT(inkShown, 500);
    EXPECT_GT(inkBoth, inkShown * 9 / 10);
    EXPECT_EQ(inkOnlySvg, 0);
    EXPECT_TRUE(ErrorTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Cb1, PictureExportTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Trail" : "Cleared"; });

// Before any step both say that there is no picture yet, and no save dialog opens.
TEST_F(ExtrasTest, PictureExportsBeforeAnyStepSayThereIsNoPicture) {
    Extras().Exports().PicturePng->trigger();
    Extras().Exports().PictureSvg->trigger();
    EXPECT_TRUE(dialogs.SaveRequests.empty());
    const std::vector<std::string> expected(2, "Картинки ещё нет: сделайте шаг.");
    EXPECT_EQ(ErrorTexts(), expected);
}

// Closing the window closes every extra window with it: no window is left open, so the
// program's loop ends.
TEST_F(ExtrasTest, ClosingTheWindowClosesTheExtraWindows) {
    Extras().Windows().Command<TMotionPlotsWindow>()->trigger();
    Extras().Windows().Command<TMotionFiguresWindow>()->trigger();
    Extras().Windows().Command<TPlanWindow>()->trigger();
    Extras().Windows().Command<THelpWindow>()->trigger();
    EXPECT_TRUE(form->close());
    QApplication::processEvents();
    for (QWidget* window : std::initializer_list<QWidget*>{
             Extras().Windows().Window<TMotionPlotsWindow>(),
             Extras().Windows().Window<TMotionFiguresWindow>(),
             Extras().Windows().Window<TPlanWindow>(), Extras().Windows().Window<THelpWindow>()}) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
}

// The commands' failures speak Russian, name the field by the caption the student sees and
// give the reason a file was not saved.
TEST_F(ExtrasTest, FailuresNameCaptionsAndReasons) {
    struct TCase {
        std::function<void()> Arrange;
        std::function<QAction*(TWindowExtras&)> Command;
        std::string Expected;
    };
    const std::string missing = dir.filePath("no-such-folder/set").toStdString();
    const std::vector<TCase> cases = {
        {[&] { form->CL3->SetText("x"); },
         [](TWindowExtras& extras) { return extras.Sets().SaveSet; },
         "Неверное значение в поле «L3»: «x»."},
        {[&] { form->Edit1->SetText("x"); },
         [](TWindowExtras& extras) { return extras.Exports().TurnGif; },
         "Неверное значение в поле «Частота( в миллисекундах)»: «x» — нужно число миллисекунд, "
         "например 300."},
        {[&] {
             dialogs.SaveAnswers.push_back(TSaveAnswer{missing, 1});
         },
         [](TWindowExtras& extras) { return extras.Sets().SaveSet; },
         "Не удаётся создать файл " + missing + ".richag: папки " +
             dir.filePath("no-such-folder").toStdString() + " нет; файл не сохранён."},
    };
    for (const TCase& c : cases) {
        dialogs.Boxes.clear();
        form->CL3->SetText("9");
        form->Edit1->SetText("300");
        c.Arrange();
        c.Command(Extras())->trigger();
        EXPECT_EQ(ErrorTexts(), std::vector<std::string>{c.Expected});
    }
}

// The button of that caption in the window.
void Click(QWidget* window, const QString& caption) {
    ASSERT_NE(window, nullptr);
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == caption) {
            button->click();
            return;
        }
    ADD_FAILURE() << "no button " << caption.toStdString();
}

// A save beyond the window: the command, the window it needs opened first, its file's extension.
struct TSaveCase {
    const char* Name;
    std::function<void(TWindowExtras&)> Open;
    std::function<void(TWindowExtras&)> Save;
    std::string Extension;
};

const std::vector<TSaveCase>& SaveCases() {
    static const std::vector<TSaveCase> cases = {
        {"dimension set", [](TWindowExtras&) {},
         [](TWindowExtras& extras) { extras.Sets().SaveSet->trigger(); }, ".richag"},
        {"plan PNG",
         [](TWindowExtras& extras) { extras.Windows().Command<TPlanWindow>()->trigger(); },
         [](TWindowExtras& extras) {
             Click(extras.Windows().Window<TPlanWindow>(), "Сохранить PNG…");
         },
         ".png"},
        {"turn GIF", [](TWindowExtras&) {},
         [](TWindowExtras& extras) { extras.Exports().TurnGif->trigger(); }, ".gif"},
        {"force table CSV",
         [](TWindowExtras& extras) { extras.Windows().Command<TForcesWindow>()->trigger(); },
         [](TWindowExtras& extras) {
             Click(extras.Windows().Window<TForcesWindow>(), "Таблица CSV…");
         },
         ".csv"},
    };
    return cases;
}

#ifndef _WIN32
// On a full disk each save beyond the window says so in Russian, keeps the file there before
// and leaves no temporary file; the disk fills in a forked child, as the step's own writes are
// tested, since root writes past any folder's permissions.
TEST_F(ExtrasTest, SavesOnAFullDiskSayWhyAndKeepTheOldFile) {
    Steps(1);
    for (const TSaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.Name);
        c.Open(Extras());
        const std::string path = dir.filePath(QString("old") + c.Extension.c_str()).toStdString();
        {
            QFile old(QString::fromStdString(path));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the old file");
        }
        dialogs.Boxes.clear();
        dialogs.SaveAnswers = {TSaveAnswer{path, 1}};
        dialogs.YesNoAnswers = {true};
        dialogs.GifAnswers = {TGifChoice{60, false}};
        const TChildResult child = RunWithFileSizeLimit(64, [&](std::string& report) {
            c.Save(Extras());
            for (const std::string& text : ErrorTexts())
                report += text;
            return dialogs.Boxes.size() == 2 && dialogs.Boxes[0].Kind == "question" ? 0 : 1;
        });
        EXPECT_EQ(child.ExitCode, 0);
        EXPECT_EQ(child.Report, "Не удаётся записать файл " + path +
                                    ": не хватает места на диске или диск недоступен; файл не "
                                    "сохранён.");
        QFile old(QString::fromStdString(path));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("the old file"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList{QString("old") + c.Extension.c_str()});
        QFile::remove(QString::fromStdString(path));
    }
}
#endif

// Into a folder no one can write to, not even root (a path through a regular file), each save
// beyond the window gives the reason in Russian and writes nothing; the window's own "Сохранить
// картинку" keeps the platform's message.
TEST_F(ExtrasTest, SavesThroughAFileSayItIsNoFolder) {
    Steps(1);
    const QString plain = dir.filePath("plain");
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const TSaveCase& c : SaveCases()) {
        SCOPED_TRACE(c.Name);
        c.Open(Extras());
        const std::string path = (plain + "/saved" + c.Extension.c_str()).toStdString();
        dialogs.Boxes.clear();
        dialogs.SaveAnswers = {TSaveAnswer{path, 1}};
        dialogs.GifAnswers = {TGifChoice{60, false}};
        c.Save(Extras());
        EXPECT_EQ(ErrorTexts(),
                  std::vector<std::string>{"Не удаётся создать файл " + path + ": " +
                                           plain.toStdString() + " не папка; файл не сохранён."});
    }
    const std::string picture = (plain + "/picture.bmp").toStdString();
    dialogs.Boxes.clear();
    dialogs.SaveAnswers = {TSaveAnswer{picture, 1}};
    form->N1->trigger();
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot create file " + picture + "."});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"plain"});
}

// The windows follow a field as it is typed, after a short pause and only once the texts
// read; the main window's status waits for a step.
TEST_F(ExtrasTest, WindowsFollowTheFieldsAsTyped) {
    Steps(1);
    Extras().Windows().Command<TMotionPlotsWindow>()->trigger();
    TMotionPlotsWindow* plots = Extras().Windows().Window<TMotionPlotsWindow>();
    ASSERT_NE(plots, nullptr);
    ASSERT_TRUE(plots->Analysis());
    const double before = plots->Analysis()->Figures.Stroke;
    const std::string status = form->Label5->Caption();
    const auto type = [&](const char* text) {
        form->CL2->SetText(text);
        emit form->CL2->textEdited(QString(text));
    };
    // A text that does not read leaves the plots as they were, with no message.
    type("x");
    WaitFor([] { return false; }, 3 * 400);
    ASSERT_TRUE(plots->Analysis());
    EXPECT_EQ(plots->Analysis()->Figures.Stroke, before);
    EXPECT_TRUE(plots->Message().isEmpty());

    type("2.5");
    EXPECT_TRUE(
        WaitFor([&] { return plots->Analysis() && plots->Analysis()->Figures.Stroke != before; }));
    EXPECT_EQ(form->Label5->Caption(), status);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ExtrasTest, GifOfATurnLeavesTheWindowAlone) {
    Steps(3);
    const auto before = Window();
    dialogs.GifAnswers.push_back(TGifChoice{60, false});
    dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("turn").toStdString(), 1});
    Extras().Exports().TurnGif->trigger();
    EXPECT_EQ(Window(), before);
    ASSERT_EQ(dialogs.Progress.size(), 60u);
    EXPECT_EQ(dialogs.Progress.back(), std::make_pair(60, 60));

    QImageReader reader(dir.filePath("turn.gif"));
    EXPECT_EQ(reader.imageCount(), 60);
    const QImage first = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(reader.nextImageDelay(), 300); // the interval field's 300 ms
    // The first frame is the window's last step, drawn afresh.
    EXPECT_EQ(first, form->Picture()->Copy(form->Im->Width(), form->Im->Height()));

    // Cancelled half way: the file there before stays as it was, and nothing else is left.
    const QByteArray old = "an older file";
    {
        QFile file(dir.filePath("turn.gif"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    dialogs.CancelAt = 30;
    dialogs.GifAnswers.push_back(TGifChoice{60, false});
    dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("turn.gif").toStdString(), 1});
    dialogs.YesNoAnswers.push_back(true);
    Extras().Exports().TurnGif->trigger();
    QFile file(dir.filePath("turn.gif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"turn.gif"});
    EXPECT_EQ(Window(), before);
}

// The export's box chooses the frames per turn and the crop, and offers the last choice again;
// the file has that many frames, cut to the linkage's extent over the turn with the margin.
// Cancelled, the box leaves no file and no save dialog; the last choice is offered again, in a
// fresh window too.
TEST_F(ExtrasTest, GifBoxChoosesFramesAndCrop) {
    QSettings().clear();
    dialogs.GifAnswers.push_back(TGifChoice{24, true});
    dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("turn.gif").toStdString(), 1});
    Extras().Exports().TurnGif->trigger();
    ASSERT_EQ(dialogs.GifOffers.size(), 1u);
    EXPECT_EQ(dialogs.GifOffers[0], (TGifChoice{60, true}));
    EXPECT_EQ(dialogs.Progress.back(), std::make_pair(24, 24));

    // Before any step the turn starts at Fi0, on the window's picture.
    TTurnGifRequest request;
    request.Texts = DefaultRichagTexts();
    request.Width = form->Im->Width();
    request.Height = form->Im->Height();
    request.Frames = 24;
    request.StartAngle = ReadLinkageDims(request.Texts, '.').Fi0;
    const QRect extent = TurnExtent(request);
    QImageReader reader(dir.filePath("turn.gif"));
    EXPECT_EQ(reader.imageCount(), 24);
    EXPECT_EQ(reader.size(),
              extent.adjusted(-GifCropMargin, -GifCropMargin, GifCropMargin, GifCropMargin).size());
    EXPECT_LT(reader.size().width(), request.Width);

    dialogs.GifAnswers.push_back(std::nullopt);
    Extras().Exports().TurnGif->trigger();
    ASSERT_EQ(dialogs.GifOffers.size(), 2u);
    EXPECT_EQ(dialogs.GifOffers[1], (TGifChoice{24, true}));
    EXPECT_EQ(dialogs.SaveRequests.size(), 1u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"turn.gif"});

    // The next run offers the last choice again, uncropped frames included.
    dialogs.GifAnswers.push_back(TGifChoice{90, false});
    dialogs.SaveAnswers.push_back(TSaveAnswer{dir.filePath("whole.gif").toStdString(), 1});
    Extras().Exports().TurnGif->trigger();
    EXPECT_EQ(QImageReader(dir.filePath("whole.gif")).size(),
              QSize(form->Im->Width(), form->Im->Height()));
    form = std::make_unique<TForm1>();
    dialogs.GifAnswers.push_back(std::nullopt);
    Extras().Exports().TurnGif->trigger();
    ASSERT_EQ(dialogs.GifOffers.size(), 4u);
    EXPECT_EQ(dialogs.GifOffers[3], (TGifChoice{90, false}));
}

TEST_F(ExtrasTest, PlanOpensWithTheFieldsTexts) {
    form->CL3->SetText("3.8");
    Extras().Windows().Command<TPlanWindow>()->trigger();
    ASSERT_NE(Extras().Windows().Window<TPlanWindow>(), nullptr);
    ASSERT_TRUE(Extras().Windows().Window<TPlanWindow>()->Dims());
    EXPECT_EQ(Extras().Windows().Window<TPlanWindow>()->Dims()->L3, static_cast<double>(3.8f));
}

TEST_F(ExtrasTest, MotionPlansFollowTheFieldsAndTheAnimation) {
    Steps(1);
    Extras().Windows().Command<TMotionPlansWindow>()->trigger();
    TMotionPlansWindow* plans = Extras().Windows().Window<TMotionPlansWindow>();
    ASSERT_NE(plans, nullptr);
    EXPECT_TRUE(plans->isVisible());
    ASSERT_TRUE(plans->Dims());
    EXPECT_NEAR(plans->CrankAngle(), 1.4471975, 1e-6);

    form->Edit1->SetText("5");
    form->RunRichag->Click();
    ASSERT_TRUE(WaitFor([&] { return plans->CrankAngle() > 2.6; }));
    form->StopRichag->Click();
    EXPECT_NEAR(plans->CrankAngle(),
                static_cast<double>(form->Model().State.Fi + form->Model().Params.Fi0), 1e-6);

    form->CL3->SetText("8.5");
    form->NextRichag->Click();
    EXPECT_EQ(plans->Dims()->L3, 8.5);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// One length unit for every analysis window: picked in one, taken by all; lengths in metres.
TEST_F(ExtrasTest, LengthUnitIsOneForEveryAnalysisWindow) {
    Steps(1);
    Extras().Windows().Command<TMotionFiguresWindow>()->trigger();
    const QString metres = Extras().Windows().Window<TMotionFiguresWindow>()->Text();
    EXPECT_TRUE(metres.contains("Ход ползуна H = ")) << metres.toStdString();
    Extras().Windows().Command<TMotionPlotsWindow>()->trigger();
    Extras().Windows().Command<TMotionPlansWindow>()->trigger();
    Extras().Windows().Command<TForcesWindow>()->trigger();
    TMotionPlansWindow* plans = Extras().Windows().Window<TMotionPlansWindow>();
    TForcesWindow* forces = Extras().Windows().Window<TForcesWindow>();
    forces->Given()->UnitBox()->setCurrentIndex(1); // picked in the force sheet: every window
    EXPECT_EQ(plans->Unit(), TLengthUnit::Decimetre);
    plans->UnitBox()->setCurrentIndex(2); // as the user picks "см"
    EXPECT_EQ(Extras().Input().Unit(), TLengthUnit::Centimetre);
    EXPECT_EQ(forces->Given()->Unit(), TLengthUnit::Centimetre);
    EXPECT_EQ(plans->Unit(), TLengthUnit::Centimetre);
    EXPECT_EQ(Extras().Windows().Window<TMotionPlotsWindow>()->LengthUnit(),
              TLengthUnit::Centimetre);
    // One model unit a centimetre: the stroke in metres is a hundredth of what it was.
    const QString centimetres = Extras().Windows().Window<TMotionFiguresWindow>()->Text();
    const auto stroke = [](const QString& text) {
        const int at = text.indexOf("Ход ползуна H = ") + 16;
        return text.mid(at, text.indexOf(' ', at) - at).replace(',', '.').toDouble();
    };
    EXPECT_NEAR(stroke(centimetres), stroke(metres) / 100, 1e-6) << centimetres.toStdString();
    // A dimension set keeps the unit.
    const std::string file = dir.filePath("in-cm.richag").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{file, 1});
    Extras().Sets().SaveSet->trigger();
    Extras().Input().SetUnit(TLengthUnit::Metre);
    EXPECT_EQ(plans->Unit(), TLengthUnit::Metre);
    dialogs.OpenAnswers.push_back(file);
    Extras().Sets().OpenSet->trigger();
    EXPECT_EQ(Extras().Input().Unit(), TLengthUnit::Centimetre);
    EXPECT_EQ(plans->Unit(), TLengthUnit::Centimetre);
    EXPECT_EQ(forces->Given()->Unit(), TLengthUnit::Centimetre);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ExtrasTest, DimensionSetsFillTheFieldsAndSaveThem) {
    // The examples menu lists the shipped sets by their titles once the user opens "Размеры":
    // they are read when it is about to show, not at start.
    QMenu* sets = nullptr;
    for (QAction* action : form->menuBar()->actions())
        if (action->menu() != nullptr &&
            action->menu()->actions().contains(Extras().Sets().Examples->menuAction()))
            sets = action->menu();
    ASSERT_NE(sets, nullptr);
    EXPECT_TRUE(Extras().Sets().Examples->actions().isEmpty());
    sets->popup(form->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    sets->hide();
    QStringList titles;
    for (QAction* example : Extras().Sets().Examples->actions())
        titles << example->text();
    EXPECT_EQ(titles.size(), 4);
    EXPECT_TRUE(titles.contains("Кулисный механизм с заметным быстрым обратным ходом"));

    for (QAction* example : Extras().Sets().Examples->actions())
        if (example->text().startsWith("Центральный"))
            example->trigger();
    EXPECT_EQ(form->Ca->Text(), "0");
    EXPECT_EQ(form->Clambda->Text(), "180");
    EXPECT_EQ(form->CL1->Text(), "1.5");
    form->NextRichag->Click();
    EXPECT_EQ(form->Label5->Caption(), "Fi= 0.4 psi0=3.142 eps0.03861 Bx=1.382 By=0.5841");

    // Saved and opened again: the same texts.
    form->CL3->SetText("4.75");
    form->CB1->SetChecked(false);
    const std::string file = dir.filePath("variant").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{file, 1});
    Extras().Sets().SaveSet->trigger();
    form->CL3->SetText("9");
    form->CB1->SetChecked(true);
    dialogs.OpenAnswers.push_back(file + ".richag");
    Extras().Sets().OpenSet->trigger();
    EXPECT_EQ(form->CL3->Text(), "4.75");
    EXPECT_FALSE(form->CB1->Checked());

    // A bad file names itself and leaves every field as it was.
    {
        QFile bad(dir.filePath("bad.richag"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("{\"version\": 1}");
    }
    dialogs.OpenAnswers.push_back(dir.filePath("bad.richag").toStdString());
    Extras().Sets().OpenSet->trigger();
    ASSERT_EQ(ErrorTexts().size(), 1u);
    EXPECT_NE(ErrorTexts()[0].find("bad.richag"), std::string::npos);
    EXPECT_EQ(form->CL3->Text(), "4.75");

    // A field that is no number is named before any dialog opens.
    form->Cb->SetText("один");
    Extras().Sets().SaveSet->trigger();
    ASSERT_EQ(ErrorTexts().size(), 2u);
    EXPECT_NE(ErrorTexts()[1].find("«b»: «один»"), std::string::npos) << ErrorTexts()[1];
    EXPECT_TRUE(dialogs.SaveAnswers.empty());
}

// A set's section "forces" is what the force and dynamics windows show, open at the time or
// opened later; what the windows hold is saved and comes back in a fresh window; a set without
// the section gives the defaults for its dimensions.
TEST_F(ExtrasTest, DimensionSetsCarryTheForceSheetsGivenValues) {
    const auto write = [this](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName().toStdString();
    };
    TDimensionSet set;
    set.Fields[static_cast<int>(TRichagField::CL3)] = "8.5";
    const TForceParams section{.Mass = {2, 1, 6, 4, 9},
                               .J1 = 0.25,
                               .J3 = 7,
                               .J4 = 3,
                               .Resistance = 2500,
                               .Gravity = false,
                               .Working = TWorkingStroke::Increasing,
                               .Diagram = {}};
    set.Forces = section;
    const std::string withForces = write("forces.richag", FormatDimensionSet(set, '.'));
    set.Forces.reset();
    const std::string without = write("plain.richag", FormatDimensionSet(set, '.'));

    Extras().Windows().Command<TForcesWindow>()->trigger();
    TForcesWindow* forces = Extras().Windows().Window<TForcesWindow>();
    ASSERT_TRUE(forces && forces->Analysis());
    const double before = forces->Result()->Mb;
    dialogs.OpenAnswers.push_back(withForces);
    Extras().Sets().OpenSet->trigger();
    EXPECT_TRUE(forces->Analysis()->Params() == section);
    EXPECT_EQ(forces->Given()->Field(*GivenValueRow("F"))->text(), "2500");
    EXPECT_FALSE(forces->Given()->GravityBox()->isChecked());
    EXPECT_NE(forces->Result()->Mb, before);
    Extras().Windows().Command<TDynamicsWindow>()->trigger();
    TDynamicsWindow* dynamics = Extras().Windows().Window<TDynamicsWindow>();
    ASSERT_TRUE(dynamics && dynamics->Dynamics());
    EXPECT_TRUE(dynamics->Given()->Params() == section);
    EXPECT_EQ(dynamics->Given()->Field(2)->text(), "6");
    const TLinkageDims dims = ReadLinkageDims(set.Fields, '.');
    EXPECT_DOUBLE_EQ(dynamics->Dynamics()->Summary().Md,
                     LinkageDynamics(dims, section, 60, TLengthUnit::Metre, 0.05).Summary().Md);

    // Edited in a window (and the window closed), saved, opened in a fresh window: the same.
    Type(dynamics->Given()->Field(5), "0.75");
    dynamics->Given()->WorkingBox()->setCurrentIndex(2);
    const TForceParams edited = forces->Analysis()->Params();
    EXPECT_EQ(edited.J1, 0.75);
    EXPECT_EQ(edited.Working, TWorkingStroke::Decreasing);
    dynamics->close();
    forces->close();
    const std::string saved = dir.filePath("saved.richag").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{saved, 1});
    Extras().Sets().SaveSet->trigger();
    form.reset();
    form = std::make_unique<TForm1>();
    form->show();
    dialogs.OpenAnswers.push_back(saved);
    Extras().Sets().OpenSet->trigger();
    EXPECT_TRUE(Extras().Input().Given() == edited);
    Extras().Windows().Command<TForcesWindow>()->trigger();
    EXPECT_TRUE(Extras().Windows().Window<TForcesWindow>()->Analysis()->Params() == edited);

    // A set without the section: the defaults for its dimensions and unit.
    dialogs.OpenAnswers.push_back(without);
    Extras().Sets().OpenSet->trigger();
    EXPECT_TRUE(Extras().Windows().Window<TForcesWindow>()->Analysis()->Params() ==
                DefaultForceParams(dims, TLengthUnit::Metre));
    EXPECT_FALSE(Extras().Input().KeptGiven());
    // The defaults are not pinned to the set: saved again, the set stays without the section.
    const std::string again = dir.filePath("again.richag").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{again, 1});
    Extras().Sets().SaveSet->trigger();
    EXPECT_FALSE(ReadDimensionSetFile(again, '.').Forces);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// Each given value follows its default until it is typed itself; the box shows which are typed
// (upright) and which follow (italics); "По умолчанию" makes every one follow again; a set keeps
// which were typed, and a set without that list opens with every value typed, as it always did.
TEST_F(ExtrasTest, GivenValuesFollowTheirDefaultsUntilTyped) {
    Extras().Windows().Command<TForcesWindow>()->trigger();
    TForcesWindow* forces = Extras().Windows().Window<TForcesWindow>();
    ASSERT_TRUE(forces && forces->Analysis());
    TForceGivenBox* box = forces->Given();
    const auto italic = [&] {
        std::vector<bool> rows;
        for (int row = 0; row < GivenValueCount; ++row)
            rows.push_back(box->Field(row)->font().italic());
        return rows;
    };
    const auto dimsNow = [&] { return *Extras().Input().Dims(); };
    const std::vector<bool> allFollow(GivenValueCount, true);
    EXPECT_EQ(italic(), allFollow);

    // m1 typed; then the rod made longer in the main window and the unit changed in the box.
    Type(box->Field(0), "7.5");
    form->CL3->SetText("9");
    emit form->CL3->textEdited("9");
    ASSERT_TRUE(WaitFor([&] { return dimsNow().L3 == 9; }));
    box->UnitBox()->setCurrentIndex(2);
    const TForceParams defaults = DefaultForceParams(dimsNow(), TLengthUnit::Centimetre);
    TForceParams expected = defaults;
    expected.Mass[0] = 7.5;
    EXPECT_TRUE(forces->Analysis()->Params() == expected);
    for (const int row : {3, 4, 7, 8}) // m4, m5, JS4 and F follow the longer rod
        EXPECT_NE(GivenValue(expected, row),
                  GivenValue(DefaultForceParams(DefaultLinkageDims(), TLengthUnit::Metre), row));
    std::vector<bool> follow = allFollow;
    follow[0] = false;
    EXPECT_EQ(italic(), follow);

    // Saved and opened again: m1 typed, the others following (and written all the same, for a
    // reader that knows nothing of following).
    const std::string saved = dir.filePath("following.richag").toStdString();
    dialogs.SaveAnswers.push_back(TSaveAnswer{saved, 1});
    Extras().Sets().SaveSet->trigger();
    QFile file(QString::fromStdString(saved));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject written =
        QJsonDocument::fromJson(file.readAll()).object()["forces"].toObject();
    EXPECT_EQ(written["m"].toArray().size(), 5);
    EXPECT_EQ(written["F"].toDouble(), ForceParamsAsStored(expected).Resistance);
    EXPECT_EQ(written["following"].toArray().size(), GivenValueCount - 1);
    Extras().Input().FillDefaultGiven();
    dialogs.OpenAnswers.push_back(saved);
    Extras().Sets().OpenSet->trigger();
    EXPECT_EQ(italic(), follow);
    EXPECT_EQ(forces->Analysis()->Params().Mass[0], 7.5);
    // What follows still follows after the set: a shorter rod gives a lighter slider.
    form->CL3->SetText("3");
    emit form->CL3->textEdited("3");
    ASSERT_TRUE(WaitFor([&] { return dimsNow().L3 == 3; }));
    EXPECT_EQ(forces->Analysis()->Params().Mass[4],
              DefaultForceParams(dimsNow(), TLengthUnit::Centimetre).Mass[4]);
    EXPECT_EQ(forces->Analysis()->Params().Mass[0], 7.5);

    // "По умолчанию": every value follows again, m1 included.
    QPushButton* defaultsButton = nullptr;
    for (QPushButton* button : box->findChildren<QPushButton*>())
        if (button->text() == "По умолчанию")
            defaultsButton = button;
    ASSERT_NE(defaultsButton, nullptr);
    defaultsButton->click();
    EXPECT_EQ(italic(), allFollow);
    EXPECT_TRUE(forces->Analysis()->Params() ==
                DefaultForceParams(dimsNow(), TLengthUnit::Centimetre));

    // A set written before values could follow: every value of its section typed.
    QFile old(QString::fromStdString(saved));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    QJsonObject set = QJsonDocument::fromJson(old.readAll()).object();
    old.close();
    QJsonObject section = set["forces"].toObject();
    section.remove("following");
    set["forces"] = section;
    const std::string oldSet = dir.filePath("old.richag").toStdString();
    QFile oldFile(QString::fromStdString(oldSet));
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write(QJsonDocument(set).toJson());
    oldFile.close();
    dialogs.OpenAnswers.push_back(oldSet);
    Extras().Sets().OpenSet->trigger();
    EXPECT_EQ(italic(), std::vector<bool>(GivenValueCount, false));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// The comma-separated cells of a line.
std::vector<std::string> CsvCells(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    return cells;
}

// A class's variant set opened in the window computes in the variant's unit with its
// resistance: once the student types the crank speed n, the force and dynamics windows give the
// answer key's figures.
TEST_F(ExtrasTest, AVariantsSetGivesTheAnswerKeysFigures) {
    TVariantRanges ranges;
    ranges.Unit = TLengthUnit::Centimetre;
    const auto variants = MakeVariants(ranges, 2, 11);
    ASSERT_TRUE(variants);
    ASSERT_TRUE(WriteVariantPackage(dir.path().toStdString(), *variants, ranges));
    QFile answers(dir.filePath("answers.csv"));
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    const std::vector<std::string> header = CsvCells(answers.readLine().trimmed().toStdString());
    Extras().Windows().Command<TForcesWindow>()->trigger();
    Extras().Windows().Command<TDynamicsWindow>()->trigger();
    TForcesWindow* forces = Extras().Windows().Window<TForcesWindow>();
    TDynamicsWindow* dynamics = Extras().Windows().Window<TDynamicsWindow>();
    ASSERT_TRUE(forces && dynamics);
    for (const TVariant& variant : *variants) {
        SCOPED_TRACE(variant.Number);
        const std::vector<std::string> cells = CsvCells(answers.readLine().trimmed().toStdString());
        ASSERT_EQ(cells.size(), header.size());
        std::map<std::string, std::string> key;
        for (std::size_t c = 0; c < header.size(); ++c)
            key[header[c]] = cells[c];
        ASSERT_EQ(key["unit"], "cm");

        dialogs.OpenAnswers.push_back(
            dir.filePath(QString::fromStdString(VariantSetFileName(variant.Number))).toStdString());
        Extras().Sets().OpenSet->trigger();
        EXPECT_EQ(Extras().Input().Unit(), TLengthUnit::Centimetre);
        Type(forces->Given()->RpmField(), QString::fromStdString(key["n"]));
        ASSERT_TRUE(forces->Analysis() && dynamics->Dynamics());
        EXPECT_EQ(forces->Analysis()->Params().Resistance, std::stod(key["F"]));

        // The largest |M_b| over the force sheet's table at whole degrees, with its angle.
        std::istringstream table(forces->TableCsv());
        std::string line;
        std::getline(table, line);
        const std::vector<std::string> columns = CsvCells(line);
        const std::size_t mb =
            std::size_t(std::find(columns.begin(), columns.end(), "M_b") - columns.begin());
        double largest = -1;
        std::string largestText, largestPhi;
        while (std::getline(table, line)) {
            const std::vector<std::string> row = CsvCells(line);
            ASSERT_GT(row.size(), mb) << line;
            if (std::fabs(std::stod(row[mb])) > largest) {
                largest = std::fabs(std::stod(row[mb]));
                largestText = row[mb][0] == '-' ? row[mb].substr(1) : row[mb];
                largestPhi = row[0];
            }
        }
        EXPECT_EQ(largestText, key["max_abs_M_b"]);
        EXPECT_EQ(largestPhi, key["phi_max_abs_M_b"]);
        std::ostringstream summary;
        WriteDynamicsSummaryCsv(dynamics->Dynamics()->Summary(), summary);
        EXPECT_NE(summary.str().find("\nJ_fw," + key["J_fw"] + "\n"), std::string::npos)
            << summary.str();
    }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(ExtrasTest, HelpShowsTheSchemeAndTheAboutBox) {
    Extras().Windows().Command<THelpWindow>()->trigger();
    ASSERT_NE(Extras().Windows().Window<THelpWindow>(), nullptr);
    EXPECT_TRUE(Extras().Windows().Window<THelpWindow>()->isVisible());
    ASSERT_TRUE(Extras().Windows().Window<THelpWindow>()->Dims());
    Extras().Windows().About->trigger();
    ASSERT_EQ(dialogs.OfKind("about").size(), 1u);
    EXPECT_NE(dialogs.OfKind("about")[0].Text.find("1.0.0"), std::string::npos);
}

// The menus after "Сохранить картинку" as they stand: their titles, and in each its commands in
// order with their shortcuts and tips (a submenu by its title, a separator as "-").
TEST_F(ExtrasTest, MenusKeepTheirCommandsInOrder) {
    using TItem = std::tuple<std::string, std::string, std::string>;
    using TMenu = std::pair<std::string, std::vector<TItem>>;
    // Each menu's windows of the registry come first, in the rows' order, then its own commands.
    const auto windows = [](TWindowMenu menu) {
        std::vector<TItem> items;
        for (const TWindowEntry& entry : AnalysisWindows())
            if (entry.Menu == menu)
                items.emplace_back(WindowCaption(entry).toStdString(), entry.Shortcut,
                                   WindowTip(entry).toStdString());
        return items;
    };
    const auto with = [](std::vector<TItem> first, const std::vector<TItem>& then) {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    const std::vector<TMenu> expected = {
        {"Сохранить картинку", {}},
        {"&Анализ", windows(TWindowMenu::Analysis)},
        {"&Экспорт",
         with(windows(TWindowMenu::Export),
              {{"Картинка &PNG…", "Ctrl+Shift+P", "Картинка окна, точка в точку"},
               {"Картинка &SVG…", "Ctrl+Shift+V", "Картинка окна в векторном виде"},
               {"Анимация &GIF…", "Ctrl+Shift+G", "Один оборот кривошипа анимацией GIF"}})},
        {"&Размеры",
         {{"&Открыть…", "Ctrl+O", "Заполнить поля окна из файла набора размеров (.richag)"},
          {"&Сохранить как…", "Ctrl+Shift+S",
           "Сохранить поля окна в файл набора размеров (.richag)"},
          {"&Недавние наборы", "", ""},
          {"&Примеры", "", ""},
          {"-", "", ""},
          {"Син&тез по K и H…", "", "Подобрать два размера по коэффициенту K и ходу H"},
          {"&Варианты для группы…", "", "Индивидуальные задания с ответами для группы"}}},
        {"С&правка",
         with(windows(TWindowMenu::Help), {{"Язык / Language", "", ""}, {"&О программе", "", ""}})},
    };
    EXPECT_EQ(windows(TWindowMenu::Analysis).size() + windows(TWindowMenu::Export).size() +
                  windows(TWindowMenu::Help).size(),
              AnalysisWindows().size());
    std::vector<TMenu> shown;
    for (QAction* title : form->MainMenu1->actions()) {
        std::vector<TItem> items;
        if (QMenu* menu = title->menu())
            for (QAction* item : menu->actions())
                items.emplace_back(item->isSeparator() ? "-" : item->text().toStdString(),
                                   item->shortcut().toString().toStdString(),
                                   item->statusTip().toStdString());
        shown.emplace_back(title->text().toStdString(), items);
    }
    EXPECT_EQ(shown, expected);
}

// No two commands share a shortcut: not among the registry's rows (a window not yet in a menu
// included), and not among the commands of the menus and their submenus.
TEST_F(ExtrasTest, NoTwoCommandsShareAShortcut) {
    std::map<QKeySequence, std::string> taken;
    const auto take = [&taken](const QKeySequence& key, const std::string& command) {
        if (key.isEmpty())
            return;
        const auto [at, fresh] = taken.emplace(key, command);
        EXPECT_TRUE(fresh) << key.toString().toStdString() << ": " << at->second << " and "
                           << command;
    };
    for (const TWindowEntry& entry : AnalysisWindows())
        take(QKeySequence(entry.Shortcut), entry.Caption);
    taken.clear();
    std::function<void(const QMenu&)> walk = [&](const QMenu& menu) {
        for (QAction* item : menu.actions()) {
            take(item->shortcut(), item->text().toStdString());
            if (item->menu())
                walk(*item->menu());
        }
    };
    for (QAction* title : form->MainMenu1->actions()) {
        take(title->shortcut(), title->text().toStdString());
        if (title->menu())
            walk(*title->menu());
    }
    EXPECT_GE(taken.size(), AnalysisWindows().size());
}

// Each window of the registry opens from its command as a window of its row's class, once: a
// second use raises the same window.
TEST_F(ExtrasTest, EveryRegistryWindowOpensFromItsCommand) {
    const auto shownOfType = [](std::type_index type) {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && std::type_index(typeid(*window)) == type)
                ++count;
        return count;
    };
    for (const TWindowEntry& entry : AnalysisWindows()) {
        SCOPED_TRACE(entry.Caption);
        QAction* command = Extras().Windows().Command(entry);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->text(), WindowCaption(entry));
        command->trigger();
        command->trigger();
        EXPECT_EQ(shownOfType(entry.Type), 1);
    }
    EXPECT_TRUE(dialogs.Boxes.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
