// The step and the animation in the real window on Qt's offscreen platform: stepping by hand,
// the strip moved by the user, ticks that come while a step waits in a real modal box, run and
// stop, and an interval of 0.
#include "mainwindow/Unit1.h"

#include "core/fpu.h"
#include "model/headlesshost.h"
#include "ui/apperror.h"
#include "ui/apptitle.h"
#include "ui/dialogs.h"

#include "guitest.h"
#include "workedexample.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The window, noting at every presentation the phase that was solved and the status line.
class TProbeForm : public TForm1 {
public:
    struct TShown {
        float Fi;
        std::string Status;
    };
    std::vector<TShown> Shown;

    void PresentPicture() override {
        TForm1::PresentPicture();
        Shown.push_back({static_cast<float>(Model().State.Fi), Label5->Caption()});
    }
};

// Notes every message box of the application as it is shown.
class TBoxWatcher : public QObject {
public:
    std::function<void(QMessageBox*)> OnShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched); box && OnShow)
                OnShow(box);
        return false;
    }
};

// The message box that is showing, if any.
QMessageBox* OpenBox() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            return box;
    return nullptr;
}

// A click as the window system delivers it to the window, where a modal box would stop it.
void ClickThroughTheWindow(QWidget* control) {
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

void SendKey(QWidget* widget, QEvent::Type type, int key) {
    QKeyEvent event(type, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Lets the event loop run a little, so that whatever falls due meanwhile is delivered.
void Idle() {
    for (int i = 0; i < 5; ++i) {
        QThread::msleep(10);
        QApplication::processEvents();
    }
}

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() {
        SetDialogs(&dialogs);
        form = std::make_unique<TProbeForm>();
        form->show();
        QApplication::processEvents();
        const std::function<void()> tick = form->Timer1->OnTimer;
        form->Timer1->OnTimer = [this, tick] {
            ++ticks;
            tick();
        };
    }
    ~AnimationTest() override {
        form.reset();
        SetDialogs(nullptr);
    }

    std::string Status() const { return form->Label5->Caption(); }

    TRecordingDialogs dialogs;
    std::unique_ptr<TProbeForm> form;
    int ticks = 0;
};

TEST_F(AnimationTest, StepButtonShowsTheFirstThreePhases) {
    std::vector<QImage> pictures;
    for (const char* line : WorkedStatus) {
        form->NextRichag->Click();
        EXPECT_EQ(Status(), line);
        pictures.push_back(form->Im->Presented());
    }
    EXPECT_EQ(form->Poloska->Max(), 180);
    EXPECT_EQ(form->Poloska->Frequency(), 24);
    EXPECT_EQ(form->Poloska->Position(), 0);
    EXPECT_EQ(form->Shown.size(), 3u);

    // Each step shows the whole drawn picture, and the linkage moves from one to the next.
    for (const QImage& picture : pictures)
        EXPECT_EQ(picture.size(), QSize(665, 654));
    EXPECT_TRUE(pictures[0] != pictures[1]);
    EXPECT_TRUE(pictures[1] != pictures[2]);
    EXPECT_TRUE(pictures[2] == form->Picture()->Image());
    // The picture area paints what was presented last.
    EXPECT_TRUE(form->Im->grab().toImage().convertToFormat(QImage::Format_RGB32) == pictures[2]);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

TEST_F(AnimationTest, StripMovedByTheUserSolvesAtItsPhase) {
    form->NextRichag->Click();
    TTrackBar* strip = form->Poloska;

    // A dragged thumb's movement: 3 x 90 x 360 / 180 = 540, solved at 540 + Fi0.
    strip->setSliderPosition(90);
    EXPECT_TRUE(StartsWith(Status(), "Fi= 541 ")) << Status();
    EXPECT_EQ(strip->Position(), 90);
    EXPECT_EQ(strip->value(), 90);
    ASSERT_EQ(form->Shown.size(), 2u);
    EXPECT_EQ(form->Shown.back().Fi, 541.04718f);

    // The End key runs the strip to its end, past the wrap bound: phase 0, strip back at 0.
    SendKey(strip, QEvent::KeyPress, Qt::Key_End);
    EXPECT_TRUE(StartsWith(Status(), "Fi= 0 ")) << Status();
    EXPECT_EQ(strip->Position(), 0);
    EXPECT_EQ(strip->value(), 0);
    ASSERT_EQ(form->Shown.size(), 3u);
    EXPECT_EQ(form->Shown.back().Fi, 0.0f);

    // Letting the key go raises the change once more, now at position 0: phase Fi0.
    SendKey(strip, QEvent::KeyRelease, Qt::Key_End);
    EXPECT_TRUE(StartsWith(Status(), "Fi= 1.047 ")) << Status();
    EXPECT_EQ(strip->Position(), 0);
    EXPECT_EQ(form->Shown.size(), 4u);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

// The step widens the strip to 180 and moves it to 72 from inside the change event; that
// setting starts no step of its own, which would have solved a phase other than the user's.
TEST_F(AnimationTest, StripMovedBeforeAnyStepTakesTheStepsRange) {
    ASSERT_EQ(form->Poloska->Max(), 5);
    form->Poloska->setSliderPosition(2);
    EXPECT_EQ(form->Poloska->Max(), 180);
    EXPECT_EQ(form->Poloska->Position(), 72);
    EXPECT_EQ(form->Poloska->value(), 72);
    ASSERT_EQ(form->Shown.size(), 1u);
    EXPECT_EQ(form->Shown[0].Fi,
              StoreSingle(StoreSingle(432 + Extended(form->Model().Params.Step)) +
                          form->Model().Params.Fi0));
    EXPECT_TRUE(form->Model().State.Ready);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

struct TBoxCase {
    const char* Name;
    TEdit* TForm1::*Field;
    const char* FieldText;
    bool Domain;  // the mathematics library's report, else the step's input-error message
    bool ByClick; // the user's click opens the box while the animation runs, else a tick

    friend void PrintTo(const TBoxCase& c, std::ostream* os) { *os << c.Name; }
};

class NestedStepTest : public AnimationTest, public ::testing::WithParamInterface<TBoxCase> {};

// The real boxes run their own event loops and the animation goes on behind them; nothing that
// comes while the step waits in its box starts another step, so exactly one box opens and the
// phase advances once.
TEST_P(NestedStepTest, NoStepStartsWhileTheStepsOwnBoxIsOpen) {
    const TBoxCase& c = GetParam();
    (form.get()->*c.Field)->SetText(c.FieldText);
    SetDialogs(nullptr);

    struct TSeen {
        std::string Title;
        std::string Text;
    };
    std::vector<TSeen> seen;
    int openedAtTick = -1;
    TBoxWatcher watcher;
    watcher.OnShow = [&](QMessageBox* box) {
        seen.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        if (openedAtTick < 0)
            openedAtTick = ticks;
    };
    qApp->installEventFilter(&watcher);

    // Keeps the box open for ten of the animation's intervals, counted on a clock of its own,
    // and until ten ticks have come behind it, whether a tick or a click opened it; then stops
    // the animation and closes the box. A second box means a step started inside the first:
    // every box is closed at once then.
    int intervalsOpen = 0;
    int closed = 0;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QMessageBox* box = OpenBox();
        if (box == nullptr)
            return;
        const bool waited = ++intervalsOpen >= 10 && ticks - openedAtTick >= 10;
        if (!waited && seen.size() < 2)
            return;
        form->StopRichag->Click();
        box->reject();
        ++closed;
    });
    // Should the box never close by the rule above, this keeps the test from hanging.
    bool rescued = false;
    QTimer safety;
    safety.setSingleShot(true);
    safety.setInterval(10000);
    QObject::connect(&safety, &QTimer::timeout, [&] {
        rescued = true;
        form->StopRichag->Click();
        for (int i = 0; i < 100 && OpenBox(); ++i)
            OpenBox()->reject();
    });
    closer.start();
    safety.start();

    form->Edit1->SetText("20");
    form->RunRichag->Click();
    if (c.ByClick)
        form->NextRichag->Click();
    const bool done =
        WaitFor([&] { return (closed > 0 || rescued) && form->Model().State.Ready; }, 20000);
    Idle();
    qApp->removeEventFilter(&watcher);
    closer.stop();
    safety.stop();
    ASSERT_TRUE(done);
    EXPECT_FALSE(rescued);

    EXPECT_EQ(closed, 1);
    EXPECT_EQ(openedAtTick, c.ByClick ? 0 : 1);
    EXPECT_GE(ticks - openedAtTick, 10); // ticks went on behind the box
    EXPECT_FALSE(form->Timer1->Enabled());
    ASSERT_EQ(seen.size(), 1u);
    if (c.Domain) {
        EXPECT_EQ(seen[0].Title, ExeFileName());
        EXPECT_EQ(seen[0].Text, "asin: DOMAIN error");
    } else {
        EXPECT_EQ(seen[0].Title, ApplicationTitle());
        EXPECT_EQ(seen[0].Text, RichagInputErrorMessage);
    }
    // One advance of Step: Fi0 was added for the solving and taken off again.
    EXPECT_EQ(form->Model().State.Fi, 0.399999976f);
    EXPECT_TRUE(form->Model().State.Ready);
}

// A bad scale is the last field read, so the step still solves with every other value. An L3 of
// 3 reads well, but the rod cannot reach the guide.
INSTANTIATE_TEST_SUITE_P(
    Boxes, NestedStepTest,
    ::testing::Values(TBoxCase{"InputErrorOnATick", &TForm1::Mashtab, "x", false, false},
                      TBoxCase{"InputErrorOnAClick", &TForm1::Mashtab, "x", false, true},
                      TBoxCase{"DomainErrorOnATick", &TForm1::CL3, "3", true, false},
                      TBoxCase{"DomainErrorOnAClick", &TForm1::CL3, "3", true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A bad field at an interval of 1 ms: every tick's step opens its box again the moment the last
// one closes. Behind the box the other controls stay blocked, but Stop and the window's close
// request still work, so there is always a way out. The box runs its own event loop inside the
// step, so what the user does while it is up is played from a timer, a little after it shows.
struct TEveryTickCase {
    const char* Name;
    TEdit* TForm1::*Field;
    const char* FieldText;

    friend void PrintTo(const TEveryTickCase& c, std::ostream* os) { *os << c.Name; }
};

class BoxEveryTickTest : public AnimationTest,
                         public ::testing::WithParamInterface<TEveryTickCase> {
protected:
    BoxEveryTickTest() {
        (form.get()->*GetParam().Field)->SetText(GetParam().FieldText);
        SetDialogs(nullptr);
        // The user acts behind the first box; a further box of the same step is closed.
        watcher.OnShow = [this](QMessageBox* box) {
            if (++boxesShown > 1) {
                QTimer::singleShot(30, box, [box] { box->reject(); });
                return;
            }
            ticksAtOpen = ticks;
            // Acts once a few ticks have come behind the box, however slow the machine.
            auto* poll = new QTimer(box);
            QObject::connect(poll, &QTimer::timeout, box, [this, box, poll] {
                if (ticks - ticksAtOpen < 3)
                    return;
                poll->stop();
                WhileUp(box);
            });
            poll->start(5);
        };
        qApp->installEventFilter(&watcher);
        // Should the box never close, this keeps the test from hanging.
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [this] {
            rescued = true;
            form->StopRichag->Click();
            while (QMessageBox* box = OpenBox())
                box->reject();
        });
        safety.start(10000);
    }
    ~BoxEveryTickTest() override {
        qApp->removeEventFilter(&watcher);
        safety.stop();
    }

    // Runs the animation into the box and waits until the user's actions have played out.
    bool Play(const std::function<void(QMessageBox*)>& whileUp,
              const std::function<bool()>& finished) {
        WhileUp = whileUp;
        form->Edit1->SetText("1");
        form->RunRichag->Click();
        const bool done = WaitFor([&] { return rescued || (boxesShown > 0 && finished()); });
        return done && !rescued;
    }

    TBoxWatcher watcher;
    QTimer safety;
    std::function<void(QMessageBox*)> WhileUp;
    int boxesShown = 0;
    int ticksAtOpen = 0;
    bool rescued = false;
};

TEST_P(BoxEveryTickTest, StopStillWorksBehindTheBox) {
    int ticksBehind = 0;
    bool enabledAfterStop = true;
    bool boxStayed = false;
    bool enabledAfterRun = true;
    bool closed = false;
    ASSERT_TRUE(Play(
        [&](QMessageBox* box) {
            ticksBehind = ticks - ticksAtOpen;
            ClickThroughTheWindow(form->StopRichag);
            enabledAfterStop = form->Timer1->Enabled();
            boxStayed = OpenBox() == box;
            // The other controls stay blocked: Run does not start the timer again.
            ClickThroughTheWindow(form->RunRichag);
            enabledAfterRun = form->Timer1->Enabled();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            closed = true;
        },
        [&] { return closed && form->Model().State.Ready; }));
    EXPECT_GE(ticksBehind, 3); // ticks went on behind the box
    EXPECT_FALSE(enabledAfterStop);
    EXPECT_TRUE(boxStayed);
    EXPECT_FALSE(enabledAfterRun);

    // The stopped animation opens no box again once the step's boxes are closed.
    const std::size_t shown = form->Shown.size();
    const int boxes = boxesShown;
    Idle();
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(boxesShown, boxes);
    EXPECT_EQ(form->Shown.size(), shown);
}

TEST_P(BoxEveryTickTest, CloseRequestClosesTheBoxAndTheWindow) {
    ASSERT_TRUE(Play([&](QMessageBox*) { form->windowHandle()->close(); },
                     [&] { return form->Model().State.Ready && !form->isVisible(); }));
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_FALSE(form->Timer1->Enabled());
    // The step that waited in the box ended; none comes after it.
    const std::size_t shown = form->Shown.size();
    const int ticksAtClose = ticks;
    Idle();
    EXPECT_EQ(form->Shown.size(), shown);
    EXPECT_EQ(ticks, ticksAtClose);
    // No further box of the step that was closed.
    EXPECT_EQ(boxesShown, 1);
}

// A bad scale fails the reading after every other field was read. An L3 of 3 reads well but the
// rod cannot reach the guide. An empty Ca before any step leaves the held dimensions at 0, so
// the same step reports the reading and then the solving.
INSTANTIATE_TEST_SUITE_P(BadFields, BoxEveryTickTest,
                         ::testing::Values(TEveryTickCase{"InputError", &TForm1::Mashtab, "x"},
                                           TEveryTickCase{"DomainError", &TForm1::CL3, "3"},
                                           TEveryTickCase{"InputThenDomainError", &TForm1::Ca, ""}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A tick's box while one of the program's modal dialogs is open (the tick came through the
// dialog's own loop): the box opens on top and takes the user's click, the dialog takes none
// while the box is up, the dialog's close request closes it, and Stop then stops the ticks.
TEST_F(AnimationTest, StepBoxOverASaveDialogOpensUsableOnTop) {
    SetDialogs(nullptr);
    form->CL3->SetText("3"); // the rod cannot reach the guide: a domain error every step
    form->Edit1->SetText("20");
    QWidget* dialog = nullptr;
    bool dialogHeld = false;
    bool boxClosedByClick = false;
    int boxes = 0;
    TBoxWatcher watcher;
    watcher.OnShow = [&](QMessageBox* box) {
        if (++boxes > 1) {
            QTimer::singleShot(30, box, [box] { box->reject(); });
            return;
        }
        QTimer::singleShot(30, box, [&, box] {
            dialog = QApplication::activeModalWidget();
            if (dialog == nullptr)
                return;
            // The dialog's "Отмена" is held while the box is up.
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                ClickThroughTheWindow(buttons->button(QDialogButtonBox::Cancel));
            dialogHeld = dialog->isVisible();
            ClickThroughTheWindow(box->button(QMessageBox::Ok));
            boxClosedByClick = !box->isVisible();
            QPointer<QWidget> under = dialog;
            QTimer::singleShot(30, form.get(), [under] {
                if (under)
                    under->windowHandle()->close();
            });
        });
    };
    qApp->installEventFilter(&watcher);
    // Should the box or the dialog never close, this keeps the test from hanging.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [this] {
        form->StopRichag->Click();
        while (QMessageBox* box = OpenBox())
            box->reject();
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    safety.start(10000);

    form->RunRichag->Click();
    TSaveRequest request;
    request.Filters = {{"Рисунок PNG (*.png)", "*.png"}};
    const std::optional<TSaveAnswer> answer = Dialogs().ExecuteSave(request);
    const bool rescued = !safety.isActive();
    safety.stop();
    qApp->removeEventFilter(&watcher);

    EXPECT_FALSE(rescued);
    EXPECT_FALSE(answer.has_value());
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(dialogHeld);
    EXPECT_TRUE(boxClosedByClick);
    // With the dialog gone, Stop works and no box comes after the last one closes.
    ClickThroughTheWindow(form->StopRichag);
    EXPECT_FALSE(form->Timer1->Enabled());
    ASSERT_TRUE(WaitFor([] { return OpenBox() == nullptr; }));
    const int shown = boxes;
    Idle();
    EXPECT_EQ(boxes, shown);
}

TEST_F(AnimationTest, RunAfterStopGoesOnFromTheCurrentPhase) {
    form->Edit1->SetText("10");
    form->RunRichag->Click();
    ASSERT_TRUE(WaitFor([&] { return form->Shown.size() >= 3; }));
    form->StopRichag->Click();
    EXPECT_FALSE(form->Timer1->Counting());

    const std::size_t stoppedAt = form->Shown.size();
    const float fi = form->Model().State.Fi;
    const std::string status = Status();
    Idle();
    EXPECT_EQ(form->Shown.size(), stoppedAt);
    EXPECT_EQ(form->Model().State.Fi, fi);
    EXPECT_EQ(Status(), status);

    form->RunRichag->Click();
    ASSERT_TRUE(WaitFor([&] { return form->Shown.size() >= stoppedAt + 2; }));
    form->StopRichag->Click();
    EXPECT_EQ(static_cast<std::size_t>(ticks), form->Shown.size());
    EXPECT_TRUE(dialogs.Boxes.empty());

    // The same number of steps without a window: the run went on unbroken across the stop.
    const std::vector<TProbeForm::TShown> shown = form->Shown;
    const float lastFi = form->Model().State.Fi;
    THeadlessHost host;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        host.Step();
        EXPECT_EQ(shown[i].Status, host.Status) << "step " << i + 1;
    }
    EXPECT_EQ(host.Model.State.Fi, lastFi);
}

class ZeroIntervalTest : public AnimationTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ZeroIntervalTest, GivesNoTicksUntilRunWithAnInterval) {
    const bool stopFirst = GetParam();
    form->Edit1->SetText("0");
    form->RunRichag->Click();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 0u);
    EXPECT_FALSE(form->Timer1->Counting());
    EXPECT_EQ(form->Timer1->RemainingTime(), -1);
    Idle();
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(form->Shown.empty());

    // The step button still steps.
    form->NextRichag->Click();
    EXPECT_EQ(form->Shown.size(), 1u);

    if (stopFirst) {
        form->StopRichag->Click();
        EXPECT_FALSE(form->Timer1->Enabled());
    }
    form->Edit1->SetText("200");
    form->RunRichag->Click();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 200u);
    EXPECT_TRUE(form->Timer1->Counting());
    ASSERT_TRUE(WaitFor([&] { return ticks >= 2; }));
    form->StopRichag->Click();
    EXPECT_EQ(form->Shown.size(), 1u + ticks);
    EXPECT_TRUE(dialogs.Boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Runs, ZeroIntervalTest, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "AfterStop" : "WhileEnabled");
                         });

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
