// The main window on Qt's offscreen platform: its state at start, its layout, the picture
// area's anchors, the run and stop commands, the error box and the save command's question.
#include "mainwindow/Unit1.h"

#include "model/headlesshost.h"

#include "ui/apperror.h"
#include "ui/dialogs.h"
#include "ui/screenfit.h"

#include "guitest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <deque>
#include <memory>
#include <vector>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);

class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    ~WindowTest() override {
        form.reset();
        SetDialogs(nullptr);
    }

    QSize Client() const { return form->centralWidget()->size(); }
    // Gives the client area the size asked, by resizing the window around it.
    void ResizeClient(int width, int height) {
        const QSize client = Client();
        form->resize(form->width() + width - client.width(),
                     form->height() + height - client.height());
        QApplication::processEvents();
    }
    QRect ImRect() const { return {Im()->Left(), Im()->Top(), Im()->Width(), Im()->Height()}; }
    TImage* Im() const { return form->Im; }

    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(WindowTest, OpensWithTheLaidOutState) {
    EXPECT_EQ(Form1, form.get());
    EXPECT_EQ(form->windowTitle(), QString("Form1"));
    EXPECT_EQ(Client(), QSize(883, 720));

    for (int i = 0; i < RichagFieldCount; ++i)
        EXPECT_EQ(form->Host().FieldText(static_cast<TRichagField>(i)), RichagFields[i].Default)
            << RichagFields[i].Name;
    EXPECT_EQ(form->Edit1->Text(), "300");
    EXPECT_EQ(form->Label5->Caption(), "Alpha=");
    EXPECT_TRUE(form->CB1->Checked());
    EXPECT_EQ(form->CB1->text(), QString("CB1"));
    EXPECT_EQ(form->Poloska->Min(), 0);
    EXPECT_EQ(form->Poloska->Max(), 5);
    EXPECT_EQ(form->Poloska->Position(), 0);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 100u);
    EXPECT_EQ(form->focusWidget(), form->Poloska);

    // The picture exists at the picture area's size, white; nothing is shown yet.
    ASSERT_NE(form->Picture(), nullptr);
    EXPECT_EQ(form->Host().PictureWidth(), 665);
    EXPECT_EQ(form->Host().PictureHeight(), 654);
    EXPECT_EQ(form->Picture()->Image().pixel(0, 0), White);
    EXPECT_EQ(form->Picture()->Image().pixel(664, 653), White);
    EXPECT_TRUE(Im()->Presented().isNull());

    // The menu bar holds the one command itself first, with no submenu, then the menus of
    // what the program adds.
    const QList<QAction*> commands = form->MainMenu1->actions();
    ASSERT_GE(commands.size(), 1);
    EXPECT_EQ(commands[0], form->N1);
    EXPECT_EQ(commands[0]->text(), QString("Сохранить картинку"));
    EXPECT_EQ(commands[0]->menu(), nullptr);
    QStringList menus;
    for (int i = 1; i < commands.size(); ++i)
        menus << commands[i]->text();
    // With their mnemonics: Alt and the underlined letter opens each.
    EXPECT_EQ(menus, QStringList({"&Анализ", "&Экспорт", "&Размеры", "С&правка"}));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(WindowTest, ControlsStandWhereLaidOut) {
    const struct {
        QWidget* Control;
        QRect Rect;
    } sized[] = {
        {form->Poloska, {0, 296, 201, 25}},     {form->RunRichag, {16, 336, 75, 25}},
        {form->StopRichag, {112, 336, 75, 25}}, {form->NextRichag, {16, 376, 75, 25}},
        {form->NPeriod, {72, 80, 89, 21}},      {form->KolvoPeriodov, {72, 128, 89, 21}},
        {form->Speed, {88, 168, 57, 21}},       {form->UpDown1, {145, 168, 15, 21}},
        {form->UpDown2, {161, 128, 15, 21}},    {form->UpDown3, {161, 80, 15, 21}},
        {form->Edit1, {72, 32, 89, 21}},        {form->UpDown4, {161, 32, 15, 21}},
        {form->Label5, {208, 0, 657, 25}},      {form->Ca, {104, 432, 90, 21}},
        {form->Cd, {104, 480, 90, 21}},         {form->CFi0, {104, 528, 90, 21}},
        {form->CL22, {104, 624, 90, 21}},       {form->Mashtab, {112, 200, 65, 21}},
        {form->CB1, {56, 248, 97, 17}},         {form->Im, {216, 72, 665, 654}},
    };
    for (const auto& c : sized)
        EXPECT_EQ(c.Control->geometry(), c.Rect) << c.Control->metaObject()->className();

    // Labels size themselves to their captions; their places are as laid out.
    const struct {
        TLabel* Label;
        QPoint At;
        const char* Caption;
    } labels[] = {
        {form->Label1, {48, 64}, "Число точек за период 2 Пи"},
        {form->Label4, {48, 16}, "Частота( в миллисекундах)"},
        {form->Label9, {0, 504}, "Lambda град"},
        {form->Label14, {-8, 624}, "Длина палки L2"},
        {form->Label15, {16, 200}, "Масштаб"},
    };
    for (const auto& c : labels) {
        EXPECT_EQ(c.Label->pos(), c.At) << c.Caption;
        EXPECT_EQ(c.Label->Caption(), c.Caption);
        EXPECT_EQ(c.Label->size(), c.Label->sizeHint()) << c.Caption;
    }
    EXPECT_FALSE(form->Label5->wordWrap());
}

// The window's face has the metrics of the one it was laid out in: every self-sizing label
// comes within 2 pixels of its laid-out width, so none reaches into its neighbour or the picture.
TEST_F(WindowTest, LabelsTakeTheirLaidOutWidths) {
    EXPECT_EQ(QFontInfo(form->font()).family(), QString("Liberation Sans"));
    EXPECT_EQ(QFontInfo(form->Label1->font()).family(), QString("Liberation Sans"));
    const struct {
        TLabel* Label;
        int Width;
    } labels[] = {
        {form->Label1, 143}, {form->Label2, 164}, {form->Label3, 119}, {form->Label4, 138},
        {form->Label6, 6},   {form->Label7, 6},   {form->Label8, 6},   {form->Label9, 64},
        {form->Label10, 43}, {form->Label11, 12}, {form->Label12, 12}, {form->Label13, 12},
        {form->Label14, 81}, {form->Label15, 46},
    };
    for (const auto& c : labels) {
        EXPECT_LE(std::abs(c.Label->width() - c.Width), 2)
            << c.Label->Caption() << ": " << c.Label->width();
        EXPECT_EQ(c.Label->height(), 13) << c.Label->Caption();
        EXPECT_LE(c.Label->geometry().right(), form->Im->geometry().left() - 1)
            << c.Label->Caption();
    }
}

// Nothing of the window paints inside the picture area: on screen it is the step's picture,
// pixel for pixel.
TEST_F(WindowTest, PictureAreaOnScreenIsTheStepsPicture) {
    form->NextRichag->Click();
    const QImage onScreen = form->ClientArea()->grab(Im()->geometry()).toImage();
    EXPECT_TRUE(onScreen.convertToFormat(QImage::Format_RGB32) == form->Picture()->Image());
    EXPECT_TRUE(Im()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                form->Picture()->Image());
}

TEST_F(WindowTest, TabMovesThroughTheLaidOutOrder) {
    const std::vector<QWidget*> expected = {form->Poloska,    form->RunRichag, form->StopRichag,
                                            form->NextRichag, form->NPeriod,   form->KolvoPeriodov,
                                            form->Speed,      form->Edit1,     form->Ca,
                                            form->Cb,         form->Cd,        form->Clambda,
                                            form->CFi0,       form->CL1,       form->CL2,
                                            form->CL3,        form->CL22,      form->Mashtab,
                                            form->CB1};
    std::vector<QWidget*> order;
    QWidget* widget = form->Poloska;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(form.get()))
            order.push_back(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form->Poloska && order.size() <= expected.size());
    EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, StepReadsEachFieldByItsName) {
    TEdit* const edits[] = {form->NPeriod, form->KolvoPeriodov, form->Speed,  form->Ca,  form->Cb,
                            form->Cd,      form->Clambda,       form->CFi0,   form->CL1, form->CL2,
                            form->CL3,     form->CL22,          form->Mashtab};
    for (int i = 0; i < RichagFieldCount; ++i)
        edits[i]->SetText(std::string(RichagFields[i].Name));
    for (int i = 0; i < RichagFieldCount; ++i)
        EXPECT_EQ(form->Host().FieldText(static_cast<TRichagField>(i)), RichagFields[i].Name);
}

TEST_F(WindowTest, PictureAreaFollowsTheBottomAndRightEdges) {
    ResizeClient(883, 820);
    EXPECT_EQ(ImRect(), QRect(216, 172, 665, 654));
    ResizeClient(983, 820);
    EXPECT_EQ(ImRect(), QRect(216, 172, 765, 654));
    EXPECT_EQ(Im()->geometry(), QRect(216, 172, 765, 654));
    EXPECT_EQ(form->Host().PictureWidth(), 765);
    EXPECT_EQ(form->Host().PictureHeight(), 654);
    ResizeClient(883, 720);
    EXPECT_EQ(ImRect(), QRect(216, 72, 665, 654));
    // Everything else stays where it was.
    EXPECT_EQ(form->Poloska->geometry(), QRect(0, 296, 201, 25));
    EXPECT_EQ(form->Label5->geometry(), QRect(208, 0, 657, 25));
}

TEST_F(WindowTest, ResizeKeepsThePicturesTopLeftAndWhitensTheRest) {
    QImage& pixels = form->Picture()->Image();
    pixels.setPixel(0, 0, Red);
    pixels.setPixel(664, 653, Red);
    ResizeClient(983, 720);
    const QImage& wider = form->Picture()->Image();
    ASSERT_EQ(wider.size(), QSize(765, 654));
    EXPECT_EQ(wider.pixel(0, 0), Red);
    EXPECT_EQ(wider.pixel(664, 653), Red);
    EXPECT_EQ(wider.pixel(665, 653), White);
    EXPECT_EQ(wider.pixel(764, 0), White);
    ResizeClient(783, 720);
    EXPECT_EQ(form->Picture()->Image().size(), QSize(565, 654));
    EXPECT_EQ(form->Picture()->Image().pixel(0, 0), Red);
}

// Narrower than the picture area's margins: the picture empties, no error box on any resize.
TEST_F(WindowTest, TooNarrowWindowEmptiesThePictureWithoutABox) {
    ResizeClient(150, 720);
    const int clientWidth = Client().width();
    ASSERT_LT(clientWidth, 218);
    EXPECT_EQ(Im()->Width(), clientWidth - 218);
    EXPECT_EQ(Im()->width(), 0);
    EXPECT_EQ(form->Host().PictureWidth(), clientWidth - 218);
    EXPECT_TRUE(form->Picture()->Image().isNull());
    ResizeClient(140, 700);
    // A step draws and shows nothing, quietly.
    form->NextRichag->Click();
    EXPECT_TRUE(Im()->Presented().isNull());
    EXPECT_TRUE(dialogs.Boxes.empty());

    ResizeClient(883, 720);
    EXPECT_EQ(form->Picture()->Image().size(), QSize(665, 654));
    EXPECT_EQ(form->Picture()->Image().pixel(0, 0), White);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// The frame on screens of several free areas: kept where it fits, moved only as far as it must,
// cut only where even that cannot hold it.
TEST(FitWindowToScreen, KeepsMovesOrCuts) {
    const struct {
        QRect Available;
        QRect Fitted;
    } cases[] = {
        {{0, 0, 1920, 1080}, {263, 128, 891, 774}},   // held where laid out
        {{0, 0, 1366, 768}, {263, 0, 891, 768}},      // too low: only the top moves, then cut
        {{0, 0, 1366, 800}, {263, 26, 891, 774}},     // moved up just enough
        {{0, 0, 1280, 720}, {263, 0, 891, 720}},      // cut to the screen's height
        {{0, 0, 1024, 600}, {133, 0, 891, 600}},      // left edge moves too
        {{0, 0, 800, 600}, {0, 0, 800, 600}},         // too narrow: cut
        {{100, 40, 1280, 720}, {263, 40, 891, 720}},  // a task bar on top and on the left
        {{300, 0, 1366, 1024}, {300, 128, 891, 774}}, // the left task bar pushes it right
        {{0, 0, 0, 0}, {263, 128, 891, 774}},         // no screen known: as laid out
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitWindowToScreen({263, 128, 891, 774}, c.Available), c.Fitted)
            << c.Available.width() << "x" << c.Available.height();
}

// On a small screen the whole window lies on it; where it cannot be as high as laid out its
// client area keeps the laid-out size and scrolls, and every control can be scrolled into view.
TEST_F(WindowTest, FitsTheScreenAndScrollsWhereItMust) {
    const struct {
        QRect Available;
        bool Scrolls;
    } screens[] = {{{0, 0, 1920, 1080}, false},
                   {{0, 0, 1366, 768}, false},
                   {{0, 0, 1280, 720}, true},
                   {{0, 30, 1366, 738}, true}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message()
                     << screen.Available.width() << "x" << screen.Available.height());
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
        const QPoint laidOut = form->frameGeometry().topLeft();
        form->FitToScreen(screen.Available);
        QApplication::processEvents();
        const QRect frame = form->frameGeometry();
        EXPECT_TRUE(screen.Available.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(form->ClientArea()->size(), QSize(883, 720));
        EXPECT_EQ(form->frameGeometry().left(), laidOut.x());
        if (screen.Available.height() > 900) {
            EXPECT_EQ(form->frameGeometry().topLeft(), laidOut);
        }
        auto* scroller = qobject_cast<QScrollArea*>(form->centralWidget());
        ASSERT_NE(scroller, nullptr);
        EXPECT_EQ(scroller->verticalScrollBar()->isVisible(), screen.Scrolls);
        // The positions inside the client area and the picture's anchoring as laid out.
        EXPECT_EQ(form->CL22->geometry(), QRect(104, 624, 90, 21));
        EXPECT_EQ(form->Im->geometry(), QRect(216, 72, 665, 654));
        const QRect view = scroller->viewport()->rect();
        for (QWidget* control : std::initializer_list<QWidget*>{
                 form->Label5, form->Edit1, form->NextRichag, form->Label12, form->CL2, form->CL3,
                 form->Label14, form->CL22, form->Mashtab, form->CB1}) {
            scroller->ensureWidgetVisible(control, 0, 0);
            const QRect shown(control->mapTo(scroller->viewport(), QPoint(0, 0)), control->size());
            // Upward and downward: Label14 starts left of the client area as laid out.
            EXPECT_TRUE(shown.top() >= view.top() && shown.bottom() <= view.bottom())
                << "at " << shown.x() << "," << shown.y();
        }
    }
}

TEST_F(WindowTest, StepButtonShowsAStep) {
    form->NextRichag->Click();
    EXPECT_EQ(form->Label5->Caption().rfind("Fi= ", 0), 0u) << form->Label5->Caption();
    EXPECT_EQ(form->Poloska->Max(), 180);
    EXPECT_EQ(form->Poloska->Frequency(), 24);
    EXPECT_EQ(Im()->Presented().size(), QSize(665, 654));
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// A level guide typed as 0 or -0: the step draws the linkage and writes its line. The lever of
// no length puts B on A = (5, 1), 3 above the guide y = -2; the rod of 5 puts the slider 4 to
// the right on the guide, at (9, -2), which the scale of 25.25 maps to pixel (359, 377).
class LevelGuideWindowTest : public WindowTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(LevelGuideWindowTest, StepDrawsTheLinkageAndWritesTheLine) {
    form->Clambda->SetText(GetParam());
    form->CL2->SetText("0");
    form->Cd->SetText("-2");
    form->CL3->SetText("5");
    form->Mashtab->SetText("25.25");
    form->NextRichag->Click();
    EXPECT_TRUE(dialogs.Boxes.empty());
    EXPECT_EQ(form->Label5->Caption(), "Fi= 1.447 psi0=2.99 eps-0.02549 Bx=5 By=1");
    const QImage& shown = Im()->Presented();
    ASSERT_EQ(shown.size(), QSize(665, 654));
    // The slider's circle of radius 4 about (359, 377), and the rod from B toward it.
    int blue = 0;
    for (int y = 377 - 5; y <= 377 + 5; ++y)
        for (int x = 359 - 5; x <= 359 + 5; ++x)
            blue += shown.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 0);
    int rod = 0;
    for (int y = 339 - 1; y <= 339 + 1; ++y)
        for (int x = 308 - 1; x <= 308 + 1; ++x)
            rod += shown.pixel(x, y) != White;
    EXPECT_GT(rod, 0);
}

INSTANTIATE_TEST_SUITE_P(Zeros, LevelGuideWindowTest, ::testing::Values("0", "-0"),
                         [](const auto& info) {
                             return std::string(info.param[0] == '-' ? "MinusZero" : "Zero");
                         });

struct TRunCase {
    const char* Name;
    const char* Text;
    std::uint32_t Interval;
    const char* Box; // nullptr: none
};

class RunTest : public WindowTest, public ::testing::WithParamInterface<TRunCase> {};

TEST_P(RunTest, EnablesThenSetsTheIntervalFromTheField) {
    const TRunCase& c = GetParam();
    form->Edit1->SetText(c.Text);
    form->RunRichag->Click();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), c.Interval);
    if (c.Box == nullptr) {
        EXPECT_TRUE(dialogs.Boxes.empty());
    } else {
        ASSERT_EQ(dialogs.Boxes.size(), 1u);
        EXPECT_EQ(dialogs.Boxes[0].Kind, "error");
        EXPECT_EQ(dialogs.Boxes[0].Title, "test_window");
        EXPECT_EQ(dialogs.Boxes[0].Text, c.Box);
    }
    // Stop keeps the interval for the next run.
    form->StopRichag->Click();
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Timer1->Counting());
    EXPECT_EQ(form->Timer1->Interval(), c.Interval);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RunTest,
    ::testing::Values(
        TRunCase{"Default", "300", 300, nullptr}, TRunCase{"Truncated", "250.9", 250, nullptr},
        TRunCase{"NegativeWraps", "-100", 4294967196u, nullptr},
        TRunCase{"Beyond32Bits", "1e10", 1410065408u, nullptr}, TRunCase{"Zero", "0", 0, nullptr},
        // The timer was enabled before the text failed: it keeps its interval of 100.
        TRunCase{"NotANumber", "abc", 100, "'abc' is not a valid floating point value."},
        TRunCase{"Empty", "", 100, "'' is not a valid floating point value."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Another computation has a model of its own: the window's phase, latches and strip stay.
TEST_F(WindowTest, SecondModelLeavesTheWindowsModelAlone) {
    for (int i = 0; i < 3; ++i)
        form->NextRichag->Click();
    const TRichagState state = form->Model().State;
    const std::string status = form->Label5->Caption();
    const std::int32_t position = form->Poloska->Position();

    THeadlessHost other;
    other.Field(TRichagField::CL3) = "3"; // a rod too short over most of the turn
    for (int i = 0; i < 100; ++i)
        other.Step();
    EXPECT_GT(other.DomainReports.size(), 50u);
    EXPECT_TRUE(dialogs.Boxes.empty());

    EXPECT_EQ(form->Model().State.Fi, state.Fi);
    EXPECT_EQ(form->Model().State.Psi0, state.Psi0);
    EXPECT_EQ(form->Model().State.Eps0, state.Eps0);
    EXPECT_EQ(form->Poloska->Position(), position);
    EXPECT_EQ(form->Label5->Caption(), status);
    form->NextRichag->Click();
    EXPECT_EQ(form->Label5->Caption(), "Fi= 2.647 psi0=2.99 eps0.01729 Bx=3 By=0.9849");
}

TEST_F(WindowTest, BadPeriodCountOnAStripMoveShowsTheErrorBoxOnce) {
    form->KolvoPeriodov->SetText("x");
    form->Poloska->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Kind, "error");
    EXPECT_EQ(dialogs.Boxes[0].Text, "'x' is not a valid integer value.");
    EXPECT_EQ(form->Label5->Caption(), "Alpha=");
    EXPECT_EQ(form->Poloska->Position(), 1);
}

TEST_F(WindowTest, TicksStepUntilStoppedAndNoneAfterDestroy) {
    form->Edit1->SetText("5");
    form->RunRichag->Click();
    std::string last = form->Label5->Caption();
    int changes = 0;
    EXPECT_TRUE(WaitFor([&] {
        if (form->Label5->Caption() != last) {
            last = form->Label5->Caption();
            ++changes;
        }
        return changes >= 2;
    }));
    form->FormDestroy(form.get());
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Picture(), nullptr);
    const std::string shown = form->Label5->Caption();
    QThread::msleep(20);
    QApplication::processEvents();
    EXPECT_EQ(form->Label5->Caption(), shown);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
