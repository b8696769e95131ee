// The scheme window draws the linkage of the texts with every point and dimension named, follows
// the texts, explains every caption of the main window; "О программе" goes through the dialogs.
#include "guitest.h"

#include "mainwindow/Unit1.h"
#include "model/step.h"
#include "picture/labelplacer.h"
#include "ui/resources.h"
#include "windows/helpwindow.h"
#include "windows/windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <memory>
#include <set>
#include <utility>

namespace {

TRichagTexts Texts(const std::vector<std::pair<TRichagField, std::string>>& set = {}) {
    TRichagTexts texts = DefaultRichagTexts();
    for (const auto& [field, text] : set)
        texts[static_cast<int>(field)] = text;
    return texts;
}

int NonWhitePixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += rgb.pixel(x, y) != qRgb(255, 255, 255);
    return count;
}

std::set<QString> LabelTexts(const std::vector<TSchemeLabel>& labels) {
    std::set<QString> texts;
    for (const TSchemeLabel& label : labels)
        texts.insert(label.Text);
    return texts;
}

const std::vector<QString> PointsAndDimensions = {"O", "A", "P", "B", "C", "a", "b", "d", "λ", "φ0",
                                                  "L1", "L2", "L3", "L22",
                                                  // The motion the course analyses name.
                                                  "ω1", "ω3", "v_rel", "a_cor"};

QImage Shown(THelpWindow& window) {
    QApplication::processEvents();
    return window.Drawing()->grab().toImage();
}

class HelpWindow : public TDialogsTest<> {};

TEST_F(HelpWindow, DrawsTheLinkageWithEveryPointAndDimensionNamed) {
    THelpWindow window;
    window.show();
    window.SetTexts(Texts(), '.');
    const QImage shown = Shown(window);
    EXPECT_GT(NonWhitePixels(shown), 2000);
    const std::set<QString> drawn = LabelTexts(window.Labels());
    const QRectF area(window.Drawing()->rect());
    for (const QString& name : PointsAndDimensions)
        EXPECT_TRUE(drawn.count(name)) << name.toStdString();
    for (const TSchemeLabel& label : window.Labels())
        EXPECT_TRUE(area.contains(label.Box)) << label.Text.toStdString();
}

TEST_F(HelpWindow, FollowsTheTextsAndShowsABadFieldsMessage) {
    THelpWindow window;
    window.show();
    window.SetTexts(Texts(), '.');
    const QImage before = Shown(window);

    window.SetTexts(Texts({{TRichagField::CL1, "3"}}), '.');
    ASSERT_TRUE(window.Dims());
    EXPECT_EQ(window.Dims()->L1, 3);
    EXPECT_NE(Shown(window), before);

    window.SetTexts(Texts({{TRichagField::CL1, "два"}}), '.');
    EXPECT_FALSE(window.Dims());
    // Named by the caption the student sees, not the control's name.
    EXPECT_TRUE(window.Message().contains("в поле «L1»: «два»")) << window.Message().toStdString();
    EXPECT_FALSE(window.Message().contains("CL1"));
    EXPECT_EQ(NonWhitePixels(Shown(window)), 0);
    EXPECT_TRUE(window.Labels().empty());

    // The window's own separator: "2,5" reads with ',' and the message goes away.
    window.SetTexts(Texts({{TRichagField::CL1, "2,5"}}), ',');
    ASSERT_TRUE(window.Dims());
    EXPECT_EQ(window.Dims()->L1, 2.5);
    EXPECT_TRUE(window.Message().isEmpty());
    EXPECT_GT(NonWhitePixels(Shown(window)), 2000);
}

// Linkages that leave parts out or stretch the fit: the labels stay inside the area, and only
// the parts that exist are named.
struct TSchemeCase {
    const char* Name;
    std::vector<std::pair<TRichagField, std::string>> Set;
    bool HasLever;
    bool HasSlider;
};

class SchemeCases : public ::testing::TestWithParam<TSchemeCase> {};

TEST_P(SchemeCases, NamesWhatExistsInsideTheArea) {
    const TSchemeCase& c = GetParam();
    const TLinkageDims dims = ReadLinkageDims(Texts(c.Set), '.');
    QImage image(500, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QRectF area(20, 10, 460, 380);
    const std::vector<TSchemeLabel> labels = DrawMechanismScheme(painter, area, dims).Labels;
    painter.end();
    const std::set<QString> drawn = LabelTexts(labels);
    EXPECT_TRUE(drawn.count("O") && drawn.count("A") && drawn.count("P"));
    EXPECT_EQ(drawn.count("B") == 1, c.HasLever);
    EXPECT_EQ(drawn.count("L2") == 1, c.HasLever);
    EXPECT_EQ(drawn.count("C") == 1, c.HasSlider);
    EXPECT_EQ(drawn.count("L3") == 1, c.HasSlider);
    for (const TSchemeLabel& label : labels)
        EXPECT_TRUE(area.contains(label.Box)) << label.Text.toStdString();
    EXPECT_GT(NonWhitePixels(image), 500);
}

// No label stands on another, nor across a line of the scheme (a link, a dimension line, an
// arc or an arrow: the crank's L1 beside its ω1, the Coriolis arrow by the lever's L22), in the
// window and on a task sheet's smaller scheme; only the axes and the guide, which cross the whole
// area, may pass under a label.
TEST_P(SchemeCases, LabelsClearOfEachOtherAndOfTheLines) {
    const TSchemeCase& c = GetParam();
    const TLinkageDims dims = ReadLinkageDims(Texts(c.Set), '.');
    for (const auto& [area, style] :
         {std::pair{QRectF(0, 0, 660, 640), TSchemeStyle{}},
          std::pair{QRectF(20, 10, 460, 380), TSchemeStyle{}},
          std::pair{QRectF(50, 80, 495, 260), TSchemeStyle{10, false}}}) {
        SCOPED_TRACE(QString("%1 x %2").arg(area.width()).arg(area.height()).toStdString());
        QImage image(700, 700, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const TSchemeDrawing drawing = DrawMechanismScheme(painter, area, dims, style);
        painter.end();
        for (std::size_t i = 0; i < drawing.Labels.size(); ++i) {
            const TSchemeLabel& label = drawing.Labels[i];
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(label.Box.intersects(drawing.Labels[j].Box))
                    << label.Text.toStdString() << " on " << drawing.Labels[j].Text.toStdString();
            for (const TSchemeLine& line : drawing.Lines) {
                if (line.Name != "x" && line.Name != "y" && line.Name != "guide") {
                    EXPECT_FALSE(Crosses(line.Line, label.Box))
                        << label.Text.toStdString() << " across " << line.Name.toStdString();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Linkages, SchemeCases,
    ::testing::Values(TSchemeCase{"Default", {}, true, true},
                      TSchemeCase{"RodTooShort", {{TRichagField::CL3, "3"}}, true, false},
                      TSchemeCase{"PinOnPivot",
                                  {{TRichagField::Ca, "1"},
                                   {TRichagField::Cb, "0"},
                                   {TRichagField::CFi0, "0"},
                                   {TRichagField::CL1, "1"}},
                                  false,
                                  false},
                      TSchemeCase{"EverythingZero",
                                  {{TRichagField::Ca, "0"},
                                   {TRichagField::Cb, "0"},
                                   {TRichagField::Cd, "0"},
                                   {TRichagField::CL1, "0"},
                                   {TRichagField::CL2, "0"},
                                   {TRichagField::CL3, "0"},
                                   {TRichagField::CL22, "0"}},
                                  false,
                                  false},
                      TSchemeCase{"HugeAndTiny",
                                  {{TRichagField::Ca, "1e30"}, {TRichagField::CL1, "1e-30"}},
                                  true,
                                  false},
                      TSchemeCase{"NegativeLengths",
                                  {{TRichagField::CL1, "-2"}, {TRichagField::CL22, "-8"}},
                                  true,
                                  true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HelpWindow, ExplainsEveryCaptionAndTheStatusLine) {
    TForm1 form;
    THelpWindow window;
    const QString help = window.Text()->toPlainText();
    std::vector<std::string> captions;
    for (const TLabel* label : {form.Label1, form.Label2, form.Label3, form.Label4, form.Label6,
                                form.Label7, form.Label8, form.Label9, form.Label10, form.Label11,
                                form.Label12, form.Label13, form.Label14, form.Label15})
        captions.push_back(label->Caption());
    for (const TButton* button : {form.RunRichag, form.StopRichag, form.NextRichag})
        captions.push_back(button->text().toStdString());
    captions.push_back(form.CB1->text().toStdString());
    for (const char* piece : {"Fi=", "psi0=", "eps", "Bx=", "By="})
        captions.push_back(piece);
    for (const std::string& caption : captions)
        EXPECT_TRUE(help.contains(QString::fromStdString(caption))) << caption;
    // The rod angle in the status line is over the scale, and the text says so.
    EXPECT_TRUE(help.contains("делённый на Масштаб"));
    // "Fi=" after the first step: the phase 0.4 with Fi 0 of 60 degrees, as the text says.
    form.NextRichag->Click();
    EXPECT_EQ(form.Label5->Caption().rfind("Fi= 1.447 ", 0), 0u) << form.Label5->Caption();
    EXPECT_TRUE(help.contains("вместе с начальным углом Fi 0")) << help.toStdString();
    EXPECT_TRUE(help.contains("1,447 = 0,4 + 60°"));
    EXPECT_FALSE(help.contains("без начального угла"));
}

// The structure beside the scheme: the account in words, and the driver and each group drawn
// apart in the order they are joined.
TEST_F(HelpWindow, ShowsTheStructureAndTheGroupsApart) {
    THelpWindow window;
    window.resize(1100, 680);
    window.show();
    window.SetTexts(Texts(), '.');
    const QString help = window.Text()->toPlainText();
    for (const char* piece : {"W = 3n − 2p5 − p4 = 3·5 − 2·7 − 0 = 1.",
                              "Структурная формула: I(0, 1) → II(2, 3) → II(4, 5).",
                              "Механизм II класса.", "вид 2", "вид 3", "поступательная"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(piece))) << piece;
    QApplication::processEvents();
    const QImage groups = window.Groups()->grab().toImage();
    ASSERT_EQ(window.Panels().size(), 3u);
    EXPECT_EQ(window.Panels()[0].Caption, "I (0, 1)");
    EXPECT_EQ(window.Panels()[1].Caption, "II (2, 3)");
    EXPECT_EQ(window.Panels()[2].Caption, "II (4, 5)");
    EXPECT_EQ(window.Panels()[2].Links, (std::vector<int>{4, 5}));
    // Every panel has a drawing of its own in it, not only its frame and caption.
    for (const TStructurePanel& panel : window.Panels()) {
        const QImage part = groups.copy(panel.Box.adjusted(6, 30, -6, -6).toRect());
        EXPECT_GT(NonWhitePixels(part), 150) << panel.Caption.toStdString();
    }
}

// Every window and the About box show the program's icon.
TEST_F(HelpWindow, EveryWindowHasTheProgramsIcon) {
    InstallProgramIcon();
    EXPECT_FALSE(QApplication::windowIcon().pixmap(64, 64).isNull());
    TForm1 form;
    EXPECT_FALSE(form.windowIcon().pixmap(32, 32).isNull());
    for (const TWindowEntry& entry : AnalysisWindows()) {
        const std::unique_ptr<QWidget> window = entry.Make(nullptr);
        EXPECT_FALSE(window->windowIcon().pixmap(32, 32).isNull()) << entry.Caption;
    }
}

TEST_F(HelpWindow, AboutGoesThroughTheDialogs) {
    ShowAbout();
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    const TRecordingDialogs::TBox& box = dialogs.Boxes[0];
    EXPECT_EQ(box.Kind, "about");
    EXPECT_EQ(box.Title, "О программе");
    EXPECT_EQ(box.Text, AboutText());
    ASSERT_FALSE(GuidesDirectory().isEmpty());
    const std::string guides = QDir::toNativeSeparators(GuidesDirectory()).toStdString();
    for (const std::string& piece : {std::string("richag"), std::string(RICHAG_VERSION),
                                     std::string("MIT"), std::string("guide.en.md"), guides})
        EXPECT_NE(box.Text.find(piece), std::string::npos) << piece;
}

// The About box names the folder the guides are really in, in the system's own form: beside
// the program in its own folder on Windows, not the Linux layout's folder.
TEST_F(HelpWindow, AboutNamesTheGuidesFolderFound) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkpath("Программа & docs/docs"));
    const QString program = QDir(root.path()).filePath("Программа & docs");
    const QString guides = GuidesDirectoryFor(program, "share/doc/richag", QString());
    ASSERT_EQ(guides, QDir(program).filePath("docs"));
    const std::string text = AboutTextFor(guides);
    const std::string shown = QDir::toNativeSeparators(guides).toHtmlEscaped().toStdString();
    EXPECT_NE(text.find(shown), std::string::npos) << text;
    EXPECT_EQ(text.find("share/doc/richag"), std::string::npos) << text;
#ifdef _WIN32
    EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
#endif
    EXPECT_EQ(AboutTextFor(QString()).find("share/doc"), std::string::npos);
    EXPECT_NE(AboutTextFor(QString()).find("guide.ru.md"), std::string::npos);
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
