// Every window, dialog and box of a run speaks the run's language: the real window opened in
// English shows no Cyrillic letter, and opened in Russian no English word, in any widget's text,
// window title, tooltip, menu and action, table header, chart title, axis title and legend, nor
// in the boxes it opens. The run's language is the test program's argument (--lang=en or
// --lang=ru), as the program takes it, since a run speaks one language from its start.
#include "mainwindow/Unit1.h"

#include "files/translations.h"
#include "guitest.h"
#include "model/fields.h"
#include "ui/language.h"
#include "windows/forceswindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplanswindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QXYSeries>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

std::string languageCode = "ru";

// One text a user reads, and where it stands.
struct TShownText {
    QString Where;
    QString Text;
};

QString Describe(const QObject& object) {
    return QString::fromLatin1(object.metaObject()->className()) +
           (object.objectName().isEmpty() ? QString() : " " + object.objectName());
}

void AddAction(std::vector<TShownText>& texts, const QAction& action, const QString& where) {
    const QString here = where + " / action";
    texts.push_back({here, action.text()});
    texts.push_back({here + " tooltip", action.toolTip()});
    texts.push_back({here + " status tip", action.statusTip()});
    if (action.menu() != nullptr)
        texts.push_back({here + " menu", action.menu()->title()});
}

void AddChart(std::vector<TShownText>& texts, const QChart& chart, const QString& where) {
    texts.push_back({where + " chart title", chart.title()});
    for (const QAbstractAxis* axis : chart.axes())
        texts.push_back({where + " axis title", axis->titleText()});
    for (const QAbstractSeries* series : chart.series()) {
        texts.push_back({where + " legend", series->name()});
        if (const auto* xy = qobject_cast<const QXYSeries*>(series);
            xy != nullptr && xy->pointLabelsVisible())
            texts.push_back({where + " point label", xy->pointLabelsFormat()});
    }
}

// Every text the user can read in the program's widgets, whether shown now or in a menu, a tab
// or a window not yet raised. The texts the user types (the fields' contents) are the user's.
std::vector<TShownText> ShownTexts() {
    std::vector<TShownText> texts;
    for (QWidget* widget : QApplication::allWidgets()) {
        const QString where = Describe(*widget);
        if (widget->isWindow())
            texts.push_back({where + " window title", widget->windowTitle()});
        texts.push_back({where + " tooltip", widget->toolTip()});
        texts.push_back({where + " status tip", widget->statusTip()});
        if (const auto* label = qobject_cast<QLabel*>(widget))
            texts.push_back({where, label->text()});
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.push_back({where, button->text()});
        if (const auto* field = qobject_cast<QLineEdit*>(widget))
            texts.push_back({where + " placeholder", field->placeholderText()});
        if (const auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                texts.push_back({where + " item", box->itemText(i)});
        if (const auto* group = qobject_cast<QGroupBox*>(widget))
            texts.push_back({where, group->title()});
        if (const auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts.push_back({where + " tab", tabs->tabText(i)});
        if (const auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column)
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                    texts.push_back({where + " header", header->text()});
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* item = table->item(row, column))
                        texts.push_back({where + " cell", item->text()});
        }
        if (const auto* browser = qobject_cast<QTextBrowser*>(widget))
            texts.push_back({where, browser->toPlainText()});
        if (const auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            texts.push_back({where, plain->toPlainText()});
        if (const auto* menu = qobject_cast<QMenu*>(widget))
            texts.push_back({where + " title", menu->title()});
        if (const auto* view = qobject_cast<QChartView*>(widget))
            if (view->chart() != nullptr)
                AddChart(texts, *view->chart(), where);
        for (const QAction* action : widget->actions())
            AddAction(texts, *action, where);
    }
    return texts;
}

const QRegularExpression Cyrillic("[\\x{0400}-\\x{04FF}]+");
const QRegularExpression LatinWord("[A-Za-z]{2,}");

// The English texts a Russian run shows by design: the window's own texts as laid out (its
// title, the check box, the status line's names and the fields' captions), the symbols of the
// course's quantities, the formats and files it names, the program's name and licence, and the
// option the table tool takes the seed with.
const std::set<QString> RussianRunsLatin = {
    "Form", "CB", "Alpha", "Fi", "psi", "eps", "Bx", "By", "NAN", "Lambda", "JS", "OP", "BC", "AS",
    "Mr", "Md", "Ar", "Ad", "Jr", "rel", "cor", "min", "max", "Pi", "PNG", "SVG", "PDF", "DXF",
    "CSV", "GIF", "json", "richag", "table", "seed", "MIT", "Debian", "share", "doc", "usr",
    "guide", "ru", "en", "md", "docs", "Ctrl", "Shift", "Language", "English",
    // The note's format, its segments and plan vectors, and the classes of its groups.
    "ODT", "AB", "AP", "pb", "pc", "bc", "pp", "II"};

// The texts an English run shows in Russian by design: the language menu names itself and each
// language in both.
const std::set<QString> EnglishRunsCyrillic = {"Язык", "Русский"};

// The window's fixed boxes (its title from the program's name, the mathematics library's
// report of a domain error) keep their words in every language; the language menu's note that
// the choice holds from the next start speaks the language chosen, for the one who chose it.
bool ShownByDesign(const TRecordingDialogs::TBox& box) {
    return box.Kind == "domain" ||
           box.Text == "The program's language changes at the next start." ||
           box.Text == "Язык программы сменится при следующем запуске.";
}

// The words of a text as the user reads them: rich text without its markup, and without the paths
// and file names it shows (the user's and the program's files are named as they are).
QString Readable(const QString& text) {
    QString plain =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    static const QRegularExpression fileName("[^\\s«»“”\"()]*(/|\\\\|\\.[A-Za-z])[^\\s«»“”\"()]*");
    return plain.replace(fileName, " ");
}

// A field's control name ("CL3", "Edit1") names the field in a message, as the window's own
// description names it.
bool IsControlName(const QString& word) {
    const auto named = [&word](const TRichagFieldInfo& field) {
        return QString::fromUtf8(field.Name.data(), field.Name.size()).startsWith(word);
    };
    return std::any_of(std::begin(RichagFields), std::end(RichagFields), named) ||
           named(RichagIntervalField);
}

std::vector<QString> Foreign(const QString& shown) {
    const QString text = Readable(shown);
    std::vector<QString> words;
    const QRegularExpression& pattern = languageCode == "en" ? Cyrillic : LatinWord;
    const std::set<QString>& allowed =
        languageCode == "en" ? EnglishRunsCyrillic : RussianRunsLatin;
    for (auto match = pattern.globalMatch(text); match.hasNext();) {
        const QString word = match.next().captured();
        if (!allowed.contains(word) && !(languageCode == "ru" && IsControlName(word)))
            words.push_back(word);
    }
    return words;
}

class LanguagesTest : public ::testing::Test {
protected:
    LanguagesTest() {
        for (int i = 0; i < 80; ++i) {
            dialogs.SaveAnswers.push_back(std::nullopt);
            dialogs.OpenAnswers.push_back(std::nullopt);
            dialogs.FolderAnswers.push_back(std::nullopt);
            dialogs.GifAnswers.push_back(std::nullopt);
            dialogs.PrintAnswers.push_back(std::nullopt);
            dialogs.YesNoAnswers.push_back(false);
        }
        SetDialogs(&dialogs);
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    ~LanguagesTest() override {
        form.reset();
        SetDialogs(nullptr);
    }

    // Every command of every menu, as the user chooses it: the windows and dialogs open, the
    // boxes are recorded, the file dialogs cancelled.
    void ChooseEveryCommand() {
        std::vector<QAction*> actions;
        std::vector<QMenu*> menus;
        for (QAction* action : form->menuBar()->actions())
            if (action->menu() != nullptr)
                menus.push_back(action->menu());
        while (!menus.empty()) {
            QMenu* menu = menus.back();
            menus.pop_back();
            // Opened as the user opens it: a menu filled as it is about to show has its commands.
            menu->popup(form->mapToGlobal(QPoint(0, 0)));
            QApplication::processEvents();
            menu->hide();
            for (QAction* action : menu->actions()) {
                if (action->menu() != nullptr)
                    menus.push_back(action->menu());
                else if (!action->isSeparator() && action->isEnabled())
                    actions.push_back(action);
            }
        }
        for (QAction* action : actions)
            action->trigger();
        QApplication::processEvents();
    }

    // Every button of the windows the commands opened, the main window's aside (a step there
    // runs the linkage; its boxes are the window's fixed ones).
    void PressEveryButton() {
        std::vector<QPointer<QPushButton>> buttons;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != form.get() && window->isVisible())
                for (QPushButton* button : window->findChildren<QPushButton*>())
                    buttons.emplace_back(button);
        for (const QPointer<QPushButton>& button : buttons)
            if (button && button->isVisible() && button->isEnabled()) {
                // A button with a menu: each of its commands (a click would open the menu and
                // wait for a choice).
                if (QMenu* menu = button->menu()) {
                    for (QAction* action : menu->actions())
                        if (!action->isSeparator())
                            action->trigger();
                } else {
                    button->click();
                }
            }
        QApplication::processEvents();
    }

    void ExpectNoForeignText() {
        for (const TShownText& shown : ShownTexts())
            for (const QString& word : Foreign(shown.Text))
                ADD_FAILURE() << shown.Where.toStdString() << ": \"" << word.toStdString()
                              << "\" in \"" << shown.Text.toStdString() << "\"";
        for (const TRecordingDialogs::TBox& box : dialogs.Boxes) {
            if (ShownByDesign(box))
                continue;
            // An error box's title is the program's name.
            const std::string title = box.Kind == "error" ? std::string() : box.Title;
            for (const std::string& text : {title, box.Text})
                for (const QString& word : Foreign(QString::fromStdString(text)))
                    ADD_FAILURE() << box.Kind << " box: \"" << word.toStdString() << "\" in \""
                                  << text << "\"";
        }
    }

    TRecordingDialogs dialogs;
    std::unique_ptr<TForm1> form;
};

TEST_F(LanguagesTest, EveryWindowDialogAndBoxSpeaksTheRunsLanguage) {
    ChooseEveryCommand();
    PressEveryButton();
    ExpectNoForeignText();
    EXPECT_FALSE(dialogs.OfKind("about").empty());
}

TEST_F(LanguagesTest, AWindowFollowingABadFieldSaysSoInTheRunsLanguage) {
    ChooseEveryCommand();
    // The rod's length no number: the analysis windows, raised again, follow the fields.
    form->CL3->SetText("x");
    QMenu* analysis = form->menuBar()->actions().at(1)->menu();
    ASSERT_NE(analysis, nullptr);
    for (QAction* action : analysis->actions())
        action->trigger();
    ASSERT_FALSE(form->Extras->Input().Message().empty());
    PressEveryButton();
    ExpectNoForeignText();
}

// The main window's captions as laid out in Russian (one starts left of the client area, as it
// always did); in English each shows whole, left of its field, and the title names the program.
TEST_F(LanguagesTest, TheMainWindowsCaptionsShowWholeInEnglish) {
    const struct {
        QLabel* Caption;
        QWidget* Field;
    } rows[] = {{form->Label9, form->Clambda}, {form->Label10, form->CFi0},
                {form->Label14, form->CL22},   {form->Label1, form->NPeriod},
                {form->Label3, form->Speed},   {form->Label12, form->CL2}};
    if (languageCode == "ru") {
        EXPECT_EQ(form->Label14->pos(), QPoint(-8, 624));
        EXPECT_EQ(form->windowTitle(), "Form1");
        return;
    }
    EXPECT_EQ(form->windowTitle(), "Richag");
    for (const auto& row : rows) {
        const QRect caption = row.Caption->geometry();
        SCOPED_TRACE(row.Caption->text().toStdString());
        EXPECT_GE(caption.left(), 0);
        EXPECT_GE(caption.width(), row.Caption->sizeHint().width());
        if (caption.top() == row.Field->y()) {
            EXPECT_LE(caption.right(), row.Field->x());
        }
    }
    EXPECT_EQ(form->Label14->text(), "Lever length L2");
}

// The letter after a caption's "&", lower case, or nothing.
QChar Mnemonic(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i)
        if (caption[i] == '&') {
            if (caption[i + 1] != '&')
                return caption[i + 1].toLower();
            ++i;
        }
    return {};
}

// A caption's mnemonic, that no other caption of `seen` has.
void Once(std::map<QChar, QString>& seen, const QString& caption) {
    const QChar letter = Mnemonic(caption);
    if (letter.isNull())
        return;
    const auto [at, added] = seen.emplace(letter, caption);
    EXPECT_TRUE(added) << caption.toStdString() << " and " << at->second.toStdString();
}

// A key pressed as the user presses it, into the window that has the keyboard.
void Press(QWidget& window, const QKeySequence& keys) {
    window.activateWindow();
    QApplication::processEvents();
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    const QKeyCombination key = keys[0];
    QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

// The keyboard: no two commands share a shortcut where both are live (the menus' shortcuts
// work in every window, so none of a window's own may be one of them), no two of the main
// window's mnemonics share a letter, and the run's buttons have one each. The menus' shortcuts
// open their windows from another window; Esc and Ctrl+W close an analysis window.
TEST_F(LanguagesTest, KeysReachEveryCommandWithoutAClash) {
    ChooseEveryCommand();
    std::map<QKeySequence, QString> everywhere;
    std::vector<QMenu*> menus;
    std::map<QChar, QString> mnemonics;
    for (QAction* action : form->menuBar()->actions()) {
        if (action->menu() != nullptr) {
            menus.push_back(action->menu());
        }
        Once(mnemonics, action->text());
    }
    for (QPushButton* button : {form->RunRichag, form->StopRichag, form->NextRichag}) {
        const QChar letter = Mnemonic(button->text());
        if (languageCode == "en") {
            EXPECT_FALSE(letter.isNull()) << button->text().toStdString();
        }
        Once(mnemonics, button->text());
    }
    while (!menus.empty()) {
        QMenu* menu = menus.back();
        menus.pop_back();
        std::map<QChar, QString> inMenu;
        for (QAction* action : menu->actions()) {
            if (action->menu() != nullptr) {
                menus.push_back(action->menu());
            }
            Once(inMenu, action->text());
            if (action->shortcut().isEmpty()) {
                continue;
            }
            EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut)
                << action->text().toStdString();
            EXPECT_TRUE(everywhere.emplace(action->shortcut(), action->text()).second)
                << action->shortcut().toString().toStdString() << ": "
                << action->text().toStdString() << " and "
                << everywhere[action->shortcut()].toStdString();
        }
    }
    ASSERT_FALSE(everywhere.empty());

    int analysisWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == form.get() || !window->isVisible()) {
            continue;
        }
        SCOPED_TRACE(window->windowTitle().toStdString());
        std::map<QKeySequence, QString> own;
        const auto take = [&](const QKeySequence& keys, const QString& what) {
            if (keys.isEmpty()) {
                return;
            }
            EXPECT_FALSE(everywhere.count(keys))
                << keys.toString().toStdString() << ": " << what.toStdString() << " and "
                << everywhere[keys].toStdString();
            EXPECT_TRUE(own.emplace(keys, what).second)
                << keys.toString().toStdString() << ": " << what.toStdString() << " and "
                << own[keys].toStdString();
        };
        for (QAction* action : window->findChildren<QAction*>())
            for (const QKeySequence& keys : action->shortcuts())
                take(keys, action->text());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            take(button->shortcut(), button->text());
        if (own.count(QKeySequence(Qt::Key_Escape)) && own.count(QKeySequence("Ctrl+W"))) {
            ++analysisWindows;
        }
    }
    EXPECT_GE(analysisWindows, 8);

    // Qt's own dialogs speak the run's language, whatever the system's locale.
    EXPECT_EQ(QLocale().language(), languageCode == "en" ? QLocale::English : QLocale::Russian);
    // The language menu's note speaks the language chosen.
    QMenu* languages = nullptr;
    for (QMenu* menu : form->menuBar()->findChildren<QMenu*>())
        if (menu->title() == "Язык / Language")
            languages = menu;
    ASSERT_NE(languages, nullptr);
    for (QAction* choice : languages->actions()) {
        dialogs.Boxes.clear();
        choice->trigger();
        const bool english = choice->text() == "English";
        if (choice->text() == (languageCode == "en" ? "English" : "Русский")) {
            EXPECT_TRUE(dialogs.Boxes.empty());
            continue;
        }
        ASSERT_EQ(dialogs.Boxes.size(), 1u);
        EXPECT_EQ(dialogs.Boxes[0].Text, english
                                             ? "The program's language changes at the next start."
                                             : "Язык программы сменится при следующем запуске.");
    }

    // Ctrl+K from the force window opens the figures; Esc and Ctrl+W close windows.
    QWidget* forces = nullptr;
    QWidget* figures = nullptr;
    QWidget* plans = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<TForcesWindow*>(window))
            forces = window;
        if (dynamic_cast<TMotionFiguresWindow*>(window))
            figures = window;
        if (dynamic_cast<TMotionPlansWindow*>(window))
            plans = window;
    }
    ASSERT_TRUE(forces && figures && plans);
    Press(*figures, QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(figures->isVisible());
    Press(*forces, QKeySequence("Ctrl+K"));
    EXPECT_TRUE(figures->isVisible());
    Press(*plans, QKeySequence("Ctrl+W"));
    EXPECT_FALSE(plans->isVisible());
    EXPECT_TRUE(forces->isVisible());
}

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--lang=")) {
            languageCode = argument.substr(7);
        } else
            rest.push_back(argv[i]);
    }
    int count = static_cast<int>(rest.size());
    const TTestRun run;
    QApplication application(count, rest.data());
    // The fonts beside the program, as the window's own run has them.
    AddFontsBesideProgram();
    const TLanguage* language = FindLanguage(languageCode);
    if (language == nullptr) {
        return 2;
    }
    UseWindowLanguage(*language);
    InstallTranslationsInApplication();
    ::testing::InitGoogleTest(&count, rest.data());
    return RUN_ALL_TESTS();
}
