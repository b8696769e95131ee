// The table tool and the window run one step: the same inputs give the same status lines,
// phases, strip, messages and pictures in both.
#include "core/fpu.h"
#include "core/present.h"
#include "guitest.h"
#include "mainwindow/Unit1.h"
#include "table.h"
#include "ui/apperror.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>

namespace {

// The cells of one CSV line (RFC 4180 quoting, no line breaks inside cells).
std::vector<std::string> Cells(const std::string& line) {
    // Starts with one empty cell, so back() is valid from the first character. An empty line gives
    // one empty cell, and a trailing comma leaves an empty last cell.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Tested before the lone quote below, or a doubled quote would toggle the state twice and
        // be lost. The cell "a""b" reads as a"b; ++i skips the second quote of the pair.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// name becomes the suffix of the test's name, so it must be unique and hold just letters, digits
// or underscores.
struct TScenario {
    const char* name;
    std::vector<std::string> args; // the tool's options; the window gets the same inputs
};

class TableWindowTest : public TDialogsTest<::testing::TestWithParam<TScenario>> {};

TEST_P(TableWindowTest, SameRowsAndPictures) {
    // Removed with its files when the test ends, so the frames are read back while it is in scope.
    QTemporaryDir frames;
    std::vector<std::string> args = GetParam().args;
    args.insert(args.end(), {"--frames", frames.path().toStdString()});
    const TTableOptions options = ParseTableOptions(args);

    std::ostringstream out;
    // The tool runs all its steps before the window exists; its rows are then read one per window
    // step.
    RunTable(options, out);
    std::istringstream rows(out.str());
    std::string line;
    std::getline(rows, line); // header

    // The window, from a fresh start, given the same inputs between its steps; its domain
    // reports go to its boxes.
    auto form = std::make_unique<TForm1>();
    form->show();
    QApplication::processEvents();
    ASSERT_EQ(form->Host().PictureWidth(), options.Width);
    ASSERT_EQ(form->Host().PictureHeight(), options.Height);
    form->CB1->SetChecked(options.Clear);
    for (const auto& [field, text] : options.Fields)
        form->Field(field)->SetText(text);

    for (int step = 1; step <= options.Steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Steps count from 1 on both sides. Texts go in before the strip moves: at step 5 of
        // "Strip" the new KolvoPeriodov is set before position 2.
        for (const TFieldChange& change : options.Changes)
            if (change.Step == step)
                form->Field(change.Field)->SetText(change.Text);
        // Cleared after the texts are set, so the boxes compared below are those of the move or
        // click alone.
        dialogs.Boxes.clear();
        bool moved = false;
        for (const TStripMove& move : options.StripMoves) {
            if (move.Step == step) {
                moved = true;
                form->Poloska->setSliderPosition(move.Position); // as the user's drag does
            }
        }
        // A strip move replaces the click: "Strip" moves at steps 2, 3 and 5 and clicks at 1 and
        // 4.
        if (!moved)
            form->NextRichag->Click();

        std::string messages;
        // Two boxes A and B give "A|B"; with no box the text is empty and cell 22 must be empty
        // too.
        for (const auto& box : dialogs.Boxes)
            messages += (messages.empty() ? "" : "|") + box.Text;

        ASSERT_TRUE(std::getline(rows, line));
        const auto cells = Cells(line);
        // Fatal on a mismatch, since cells[22] below needs all 23 cells.
        ASSERT_EQ(cells.size(), 23u) << line;
        EXPECT_EQ(cells[1], form->Label5->Caption());
        EXPECT_EQ(cells[2], PresentNumber(form->Model().State.Fi, TUse::Data));
        EXPECT_EQ(cells[3], std::to_string(form->Poloska->Max()));
        EXPECT_EQ(cells[4], std::to_string(form->Poloska->Position()));
        EXPECT_EQ(cells[22], messages);

        char name[32];
        // Step 1 gives "/step-000001.bmp".
        std::snprintf(name, sizeof name, "/step-%06d.bmp", step);
        const QImage frame(frames.path() + name, "BMP");
        // QImage equality also compares size and format, so both sides are brought to one format.
        // A frame that failed to load is a null image and differs from a drawn picture.
        EXPECT_EQ(frame.convertToFormat(QImage::Format_RGB32),
                  form->Picture()->Image().convertToFormat(QImage::Format_RGB32));
    }
}

// In "BadFieldThenMended" the bad text x stands for steps 2 and 3, and 6 replaces it before step
// 4.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, TableWindowTest,
    ::testing::Values(TScenario{"Defaults", {"--steps", "4"}},
                      TScenario{"BadFieldThenMended",
                                {"--steps", "4", "--at", "2:Ca=x", "--at", "4:Ca=6"}},
                      TScenario{"RodTooShort", {"--steps", "2", "--CL3=3"}},
                      TScenario{"NoClearTrail", {"--steps", "3", "--no-clear", "--CL1=3"}},
                      TScenario{"Strip",
                                {"--steps", "5", "--strip", "90@2", "--strip", "180@3", "--strip",
                                 "2@5", "--at", "5:KolvoPeriodov=5"}},
                      TScenario{"StripBadPeriods",
                                {"--steps", "3", "--at", "2:KolvoPeriodov=q", "--strip", "7@2"}},
                      TScenario{"ScaleZero", {"--steps", "3", "--at", "2:Mashtab=0"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
