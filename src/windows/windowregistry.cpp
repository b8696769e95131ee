/*
 * Builds the fixed table of window rows on first use and answers lookups against it. A row ties a
 * window class to the function that makes it and to the class's type index, so a caller can go
 * from a menu command to a new window, or from a class back to its row. Texts are stored as
 * untranslated literals and translated only when a caption or tip is asked for, so the table
 * doesn't depend on the language in force when it was built. Some pictures carry a pose, which
 * sets up a window already made by the same row.
 */
#include "windows/windowregistry.h"

#include "ui/forcegiven.h"
#include "windows/checkwindow.h"
#include "windows/diagramswindow.h"
#include "windows/dynamicswindow.h"
#include "windows/forceswindow.h"
#include "windows/helpwindow.h"
#include "windows/motionfigures.h"
#include "windows/motionplanswindow.h"
#include "windows/motionplots.h"
#include "windows/notewindow.h"
#include "windows/planwindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Takes both the maker and the type index from the one template argument, so a row can't make one
// class and be found under another. TWindow must derive from QWidget and be constructible from the
// shared document pointer. The texts are kept as bare pointers, so they must outlive the table, as
// string literals do.
template <class TWindow>
TWindowEntry Row(TWindowMenu menu, const char* caption, const char* shortcut, const char* tip,
                 std::vector<TGuidePicture> pictures) {
    // The values are matched to the fields of TWindowEntry by position, so their order must follow
    // the declaration there.
    return TWindowEntry{
        menu,
        caption,
        shortcut,
        tip,
        [](std::shared_ptr<TUserInput> input) -> std::unique_ptr<QWidget> {
            // The caller owns the new window through a QWidget pointer; QWidget's virtual
            // destructor makes deleting it that way correct.
            return std::make_unique<TWindow>(std::move(input));
        },
        std::type_index(typeid(TWindow)),
        std::move(pictures),
    };
}

} // namespace

const std::vector<TWindowEntry>& AnalysisWindows() {
    using M = TWindowMenu;
    // Built once, on the first call, and not changed afterwards, so references and pointers to
    // rows stay valid while the program runs. QT_TRANSLATE_NOOP only marks a text for the
    // translation tools and yields the literal itself. A nullptr pose becomes an empty
    // std::function, which must be tested before it is called.
    static const std::vector<TWindowEntry> rows = {
        Row<TMotionPlotsWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "&Графики движения"), "Ctrl+G",
            QT_TRANSLATE_NOOP("WindowRegistry", "s, v и a ползуна за оборот кривошипа"),
            {{"motion-plots.png", {900, 700}, nullptr}}),
        Row<TMotionFiguresWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "&Характеристики"), "Ctrl+K",
            QT_TRANSLATE_NOOP("WindowRegistry",
                              "Ход ползуна, углы рабочего и холостого хода, углы давления"),
            {{"motion-figures.png", {560, 420}, nullptr}}),
        Row<TMotionPlansWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "&Планы скоростей и ускорений"),
            "Ctrl+Shift+K",
            QT_TRANSLATE_NOOP(
                "WindowRegistry",
                "Планы скоростей и ускорений в выбранном положении, с таблицей величин"),
            {{"motion-plans.png",
              {1180, 900},
              [](QWidget& window) {
                  // The cast is unchecked: a pose may only be given a window made by its own row.
                  auto& plans = static_cast<TMotionPlansWindow&>(window);
                  plans.SetAngleDegrees(100);
                  plans.SetUnit(TLengthUnit::Centimetre);
              }}}),
        Row<TDiagramsWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "&Кинематические диаграммы"),
            "Ctrl+Shift+M",
            QT_TRANSLATE_NOOP("WindowRegistry",
                              "s, v и a ползуна по методу хорд в положениях, сравнение с планами"),
            {{"diagrams.png", {1200, 760}, nullptr}}),
        Row<TForcesWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "&Силовой расчёт"), "Ctrl+Shift+F",
            QT_TRANSLATE_NOOP("WindowRegistry", "Реакции в парах и уравновешивающий момент"),
            {{"forces-sheet.png", {1100, 820}, nullptr},
             {"forces-plots.png",
              {1100, 820},
              [](QWidget& window) {
                  auto& forces = static_cast<TForcesWindow&>(window);
                  forces.Tabs()->setCurrentIndex(1); // the plots
              }},
             {"forces-overrun.png",
              {1100, 820},
              [](QWidget& window) {
                  // The sheet again, with the tool's run-in and run-out typed as an overrun.
                  auto& forces = static_cast<TForcesWindow&>(window);
                  // Set explicitly, so the result doesn't depend on a tab chosen by an earlier
                  // pose, such as the plots at index 1.
                  forces.Tabs()->setCurrentIndex(0);
                  QLineEdit& overrun = *forces.Given()->OverrunField();
                  // Spelled with the window's own decimal sign: "0.05" with a point, "0,05" with a
                  // comma.
                  overrun.setText(QString("0") + QChar(forces.Separator()) + "05");
                  // QLineEdit::setText doesn't emit editingFinished, so it is emitted by hand to
                  // run whatever is connected to the end of typing.
                  Q_EMIT overrun.editingFinished();
              }}}),
        Row<TDynamicsWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "&Динамика и маховик"), "Ctrl+Shift+D",
            QT_TRANSLATE_NOOP("WindowRegistry", "Приведённые величины, энергия оборота и маховик"),
            {{"dynamics.png", {1100, 950}, nullptr}}),
        Row<TCheckWindow>(
            M::Analysis, QT_TRANSLATE_NOOP("WindowRegistry", "Про&верка расчёта"), "Ctrl+Shift+C",
            QT_TRANSLATE_NOOP("WindowRegistry",
                              "Ваши значения в положении против значений программы: в пределах "
                              "допустимой ошибки или нет"),
            {{"check.png",
              {760, 600},
              [](QWidget& window) {
                  auto& check = static_cast<TCheckWindow&>(window);
                  // A position and two typed values are filled in, so that the picture shows
                  // entries.
                  check.SetPosition("3");
                  check.SetTyped("v_C", "1.62");
                  check.SetTyped("omega3", "1.8");
              }}}),
        Row<TPlanWindow>(
            M::Export, QT_TRANSLATE_NOOP("WindowRegistry", "&План положений…"), "Ctrl+L",
            QT_TRANSLATE_NOOP("WindowRegistry", "План положений механизма: PNG, SVG, PDF"),
            {{"plan.png", {820, 640}, nullptr}}),
        Row<TNoteWindow>(M::Export, QT_TRANSLATE_NOOP("WindowRegistry", "Пояснительная &записка…"),
                         "Ctrl+Shift+N",
                         QT_TRANSLATE_NOOP("WindowRegistry",
                                           "Пояснительная записка курсового проекта: ODT, PDF"),
                         {{"note.png", {900, 640}, nullptr}}),
        Row<THelpWindow>(M::Help, QT_TRANSLATE_NOOP("WindowRegistry", "&Схема механизма"), "F1",
                         QT_TRANSLATE_NOOP("WindowRegistry",
                                           "Схема механизма с размерами и пояснения к полям окна"),
                         {{"scheme.png", {1100, 680}, nullptr}}),
    };
    return rows;
}

// Compares exact types, so a base or derived class of a listed window doesn't match. For
// TForcesWindow the scan stops at the fifth row. The pointer leads into the static table and must
// not be deleted.
const TWindowEntry* FindWindowEntry(std::type_index type) {
    for (const TWindowEntry& entry : AnalysisWindows())
        if (entry.Type == type)
            return &entry;
    return nullptr;
}

QString WindowCaption(const TWindowEntry& entry) {
    // The context must be spelled exactly as in the QT_TRANSLATE_NOOP marks; with no translation
    // found, Qt returns the Russian source text. The mnemonic's "&" stays in the result.
    return QCoreApplication::translate("WindowRegistry", entry.Caption);
}

QString WindowTip(const TWindowEntry& entry) {
    return QCoreApplication::translate("WindowRegistry", entry.Tip);
}
