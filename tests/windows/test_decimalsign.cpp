// One decimal sign a run: every analysis window of the registry and both design dialogs, opened
// from the real window's menus, show their numbers with the run's sign only, in every text a
// user reads (labels, boxes, table cells, the figures, the charts' ticks and the sheets as they
// are drawn, and every export's drawing with the lines of text above it), and no single value's
// noise ("1.50000001"). The run's language and locale are the
// test program's arguments (--lang=ru --locale=ru_RU.UTF-8), as a run has one of each from its
// start.
#include "mainwindow/Unit1.h"

#include "core/language.h"
#include "files/translations.h"
#include "guitest.h"
#include "picture/exportformats.h"
#include "ui/drawingwindow.h"
#include "ui/language.h"
#include "windows/dynamicswindow.h"
#include "windows/synthesisdialog.h"
#include "windows/variantsdialog.h"
#include "windows/windowregistry.h"

#include <QBuffer>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>
#include <QtCharts/QChartView>

#include <clocale>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace {

std::string languageCode = "ru";
std::string localeName = "C";

// One text a user reads, and where it stands.
struct TShownText {
    QString Where;
    QString Text;
};

// The text elements of an SVG document.
void AddSvgTexts(std::vector<TShownText>& texts, const QByteArray& svg, const QString& where) {
    QXmlStreamReader reader(svg);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text")
            texts.push_back({where, reader.readElementText()});
}

// The texts a widget draws, as a painter draws them: the widget rendered as SVG, its text
// elements read back.
void AddDrawn(std::vector<TShownText>& texts, QWidget& widget, const QString& where) {
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(widget.size());
    {
        QPainter painter(&generator);
        widget.render(&painter);
    }
    AddSvgTexts(texts, svg, where + " drawn");
}

// The texts of what a window's buttons save: its drawing written as the SVG file its button
// writes, the lines above the drawing with it, read back.
void AddExported(std::vector<TShownText>& texts, QWidget& window) {
    const auto* drawing = dynamic_cast<const IDrawingWindow*>(&window);
    if (drawing == nullptr)
        return;
    AddSvgTexts(texts, ExportFormat(".svg").Write(drawing->Drawing()),
                window.windowTitle() + " exported");
}

// Every text of a window a user reads: its widgets' texts and what it draws, with each tab
// brought to the front in turn.
std::vector<TShownText> WindowTexts(QWidget& window) {
    std::vector<TShownText> texts;
    const QString name = window.windowTitle();
    const auto widgetTexts = [&] {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            const QString where = name + " " + widget->metaObject()->className();
            if (const auto* label = qobject_cast<QLabel*>(widget))
                texts.push_back(
                    {where, Qt::mightBeRichText(label->text())
                                ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                : label->text()});
            if (const auto* field = qobject_cast<QLineEdit*>(widget))
                texts.push_back({where, field->text()});
            if (const auto* box = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < box->count(); ++i)
                    texts.push_back({where + " item", box->itemText(i)});
            if (const auto* plain = qobject_cast<QPlainTextEdit*>(widget))
                texts.push_back({where, plain->toPlainText()});
            if (const auto* table = qobject_cast<QTableWidget*>(widget))
                for (int row = 0; row < table->rowCount(); ++row)
                    for (int column = 0; column < table->columnCount(); ++column)
                        if (const QTableWidgetItem* item = table->item(row, column))
                            texts.push_back({where + " cell", item->text()});
            // The charts' ticks and labels as the scene holds them.
            if (const auto* view = qobject_cast<QChartView*>(widget))
                for (const QGraphicsItem* item : view->scene()->items()) {
                    if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
                        texts.push_back({where + " chart", text->toPlainText()});
                    if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                        texts.push_back({where + " chart", text->text()});
                }
        }
        AddDrawn(texts, window, name);
        AddExported(texts, window);
    };
    const QList<QTabWidget*> tabs = window.findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        widgetTexts();
    for (QTabWidget* tab : tabs)
        for (int i = 0; i < tab->count(); ++i) {
            tab->setCurrentIndex(i);
            QApplication::processEvents();
            widgetTexts();
        }
    return texts;
}

// A number with a decimal sign in it, and a version number, which is none.
const QRegularExpression Decimal("\\d([.,])\\d");
const QRegularExpression Version("\\d+\\.\\d+\\.\\d+");
// A single value's noise: four zeros or nines and then another digit at a number's end.
const QRegularExpression Noise("\\d[.,]\\d*(0000[1-9]|9999[0-8])(?!\\d)");

class DecimalSignTest : public ::testing::Test {
protected:
    DecimalSignTest() {
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        form->NextRichag->Click();
        QApplication::processEvents();
    }
    ~DecimalSignTest() override {
        form.reset();
        SetDialogs(nullptr);
    }

    // The run's window of the class, as the menus opened it.
    QWidget* OpenWindow(const TWindowEntry& entry) {
        QAction* command = form->Extras->Windows().Command(entry);
        if (command == nullptr)
            return nullptr;
        command->trigger();
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && std::type_index(typeid(*window)) == entry.Type)
                return window;
        return nullptr;
    }

    // The count of the numbers with a decimal sign among the texts, each checked.
    int ExpectOneSign(const std::vector<TShownText>& texts) {
        const std::string sign(1, RunDecimalSeparator());
        int numbers = 0;
        for (const TShownText& shown : texts) {
            const QString text = QString(shown.Text).remove(Version);
            for (auto match = Decimal.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                ++numbers;
                EXPECT_EQ(found.captured(1).toStdString(), sign)
                    << shown.Where.toStdString() << ": \"" << shown.Text.toStdString() << "\"";
            }
            EXPECT_FALSE(Noise.match(text).hasMatch())
                << shown.Where.toStdString() << ": \"" << shown.Text.toStdString() << "\"";
        }
        return numbers;
    }

    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(DecimalSignTest, EveryAnalysisWindowShowsTheRunsSign) {
    ASSERT_EQ(RunDecimalSeparator(), languageCode == "ru" && localeName != "C" ? ',' : '.');
    int numbers = 0;
    for (const TWindowEntry& entry : AnalysisWindows()) {
        QWidget* window = OpenWindow(entry);
        ASSERT_NE(window, nullptr) << entry.Caption;
        window->resize(1100, 800);
        QApplication::processEvents();
        numbers += ExpectOneSign(WindowTexts(*window));
    }
    // The windows' figures, tables, ticks and sheets were all read: well over a hundred numbers.
    EXPECT_GT(numbers, 100);
}

// A typed disc diameter: the ratio psi its disc has, in the box, the summary and the export, in the
// run's sign like the rest.
TEST_F(DecimalSignTest, ATypedDiscShowsItsRatioInTheRunsSign) {
    QWidget* window = nullptr;
    for (const TWindowEntry& entry : AnalysisWindows())
        if (entry.Type == std::type_index(typeid(TDynamicsWindow)))
            window = OpenWindow(entry);
    auto* dynamics = dynamic_cast<TDynamicsWindow*>(window);
    ASSERT_NE(dynamics, nullptr);
    const QString sign = QString(QChar(RunDecimalSeparator()));
    dynamics->DiameterField()->setText("2" + sign + "5");
    emit dynamics->DiameterField()->editingFinished();
    QApplication::processEvents();
    ASSERT_TRUE(dynamics->RatioField()->isReadOnly());
    EXPECT_TRUE(dynamics->Results().contains("ψ = 0" + sign)) << dynamics->Results().toStdString();
    EXPECT_TRUE(dynamics->RatioField()->text().startsWith("0" + sign))
        << dynamics->RatioField()->text().toStdString();
    EXPECT_GT(ExpectOneSign(WindowTexts(*dynamics)), 10);
}

TEST_F(DecimalSignTest, TheDesignDialogsShowTheRunsSignAndNoNoise) {
    form->Extras->Windows().Synthesis->trigger();
    TSynthesisDialog* synthesis = form->Extras->Windows().SynthesisDialog();
    ASSERT_NE(synthesis, nullptr);
    const QString sign = QString(QChar(RunDecimalSeparator()));
    EXPECT_EQ(synthesis->KField()->text(), "1" + sign + "5");
    synthesis->HField()->setText("0" + sign + "8");
    synthesis->FindButton()->click();
    QApplication::processEvents();
    ASSERT_TRUE(synthesis->ApplyButton()->isEnabled()) << synthesis->Result()->text().toStdString();
    // K and H as the figures give them back, whole: the comma after each would not follow noise.
    EXPECT_TRUE(synthesis->Result()->text().contains(
        "K = 1" + sign + "5, H = 0" + sign + "8 " +
        QString::fromStdString(LengthUnitName(form->Extras->Input().Unit()))))
        << synthesis->Result()->text().toStdString();
    ExpectOneSign(WindowTexts(*synthesis));

    // A message of the analysis quotes its numbers with the run's sign too.
    synthesis->HField()->setText("0" + sign + "5");
    synthesis->KField()->setText("0" + sign + "9");
    synthesis->FindButton()->click();
    EXPECT_FALSE(synthesis->ApplyButton()->isEnabled());
    EXPECT_TRUE(synthesis->Result()->text().contains("0" + sign + "9"))
        << synthesis->Result()->text().toStdString();
    ExpectOneSign(WindowTexts(*synthesis));

    // The warning that the lever found turns fully round quotes the swing a swinging lever
    // would need at this K: 180 (K - 1) / (K + 1) = 23.478...°.
    synthesis->KField()->setText("1" + sign + "3");
    synthesis->HField()->setText("1");
    synthesis->FindButton()->click();
    QApplication::processEvents();
    ASSERT_TRUE(synthesis->Result()->text().contains("360°"))
        << synthesis->Result()->text().toStdString();
    EXPECT_TRUE(synthesis->Result()->text().contains("23" + sign + "4783"))
        << synthesis->Result()->text().toStdString();
    ExpectOneSign(WindowTexts(*synthesis));

    form->Extras->Windows().Variants->trigger();
    ASSERT_NE(form->Extras->Windows().VariantsDialog(), nullptr);
    ExpectOneSign(WindowTexts(*form->Extras->Windows().VariantsDialog()));
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--lang="))
            languageCode = argument.substr(7);
        else if (argument.starts_with("--locale="))
            localeName = argument.substr(9);
        else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", QByteArray::fromStdString(localeName));
    if (std::setlocale(LC_ALL, localeName.c_str()) == nullptr)
        return 3; // the locale is not installed
    const QTemporaryDir settings;
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    QApplication application(count, rest.data());
    const TLanguage* language = FindLanguage(languageCode);
    if (language == nullptr)
        return 2;
    UseWindowLanguage(*language);
    InstallTranslationsInApplication();
    ::testing::InitGoogleTest(&count, rest.data());
    return RUN_ALL_TESTS();
}
