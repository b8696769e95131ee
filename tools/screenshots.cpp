// Makes the guides' pictures: the main window after a few steps, and each window of the registry
// of analysis windows fed with the main window's texts, posed as the registry says, written as PNG
// files into the folder given (docs/images by default), in the language --lang names (Russian by
// default), so that each guide shows its own language.
// Run it on a real display server (scripts/screenshots runs it under a virtual one).
#include "files/translations.h"
#include "mainwindow/Unit1.h"
#include "picture/coursesheets.h"
#include "ui/language.h"
#include "windows/windowregistry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTabWidget>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

// Lets the window be mapped and painted before it is grabbed.
void Settle(int ms = 400) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The widget as shown, with few enough colours to keep the file small.
bool Save(QWidget& widget, const QDir& dir, const char* name) {
    widget.raise();
    widget.activateWindow();
    Settle();
    const QImage image = widget.grab().toImage().convertToFormat(
        QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString path = dir.filePath(name);
    if (!image.save(path, "PNG", 0)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QCommandLineParser options;
    options.addOption({"lang", "the pictures' language: ru (the default) or en", "LANG"});
    options.addPositionalArgument("DIR", "the folder of the pictures (docs/images by default)");
    options.process(application);
    const TLanguage* language = FindLanguage(options.value("lang").toStdString());
    if (options.isSet("lang") && language == nullptr) {
        std::fprintf(stderr, "screenshots: --lang: '%s' is not %s\n",
                     qPrintable(options.value("lang")), LanguageCodes().c_str());
        return 2;
    }
    UseWindowLanguage(language != nullptr ? *language : SourceLanguage());
    InstallTranslationsInApplication();
    const QString out = options.positionalArguments().value(0, QStringLiteral("docs/images"));
    QDir dir;
    if (!dir.mkpath(out)) {
        std::fprintf(stderr, "screenshots: cannot make %s\n", qPrintable(out));
        return 1;
    }
    dir.setPath(out);

    TForm1 form;
    form.show();
    Settle();
    for (int step = 0; step < 4; ++step)
        form.NextRichagClick(nullptr);
    bool ok = Save(form, dir, "main.png");

    TRichagTexts texts;
    for (int i = 0; i < RichagFieldCount; ++i)
        texts[i] = form.Field(static_cast<TRichagField>(i))->Text();
    const char separator = form.DecimalSeparator();
    const TRichagModel& model = form.Model();
    const double crank = static_cast<double>(Extended(model.State.Fi) + model.Params.Fi0);

    // Every window of the registry, each on a document of its own with the main window's texts
    // and the crank angle of its last step, posed for each of its pictures.
    for (const TWindowEntry& entry : AnalysisWindows()) {
        auto input = std::make_shared<TUserInput>();
        input->SetTexts(texts, separator);
        input->SetStepAngle(crank);
        const std::unique_ptr<QWidget> window = entry.Make(input);
        for (const TGuidePicture& picture : entry.Pictures) {
            if (picture.Pose)
                picture.Pose(*window);
            window->resize(picture.Size);
            window->show();
            ok = Save(*window, dir, picture.File) && ok;
        }
        window->hide();
    }

    // The course's sheets of the same document, drawn whole at 1.2 dots a millimetre.
    auto input = std::make_shared<TUserInput>();
    input->SetTexts(texts, separator);
    input->SetStepAngle(crank);
    const bool english = language != nullptr && language->Code == "en";
    TNoteTitle title;
    title.Student = english ? "I. Ivanov" : "Иванов И. И.";
    title.Group = english ? "M-21" : "М-21";
    title.Teacher = english ? "P. Petrov" : "Петров П. П.";
    title.Variant = "7";
    input->SetNoteTitle(title);
    const std::optional<TCourseSheetRequest> request = CourseSheetRequest(*input);
    for (const TCourseSheet& sheet : CourseSheets()) {
        constexpr double dotsPerMm = 1.2;
        QImage image(int(CourseSheetWidthMm * dotsPerMm), int(CourseSheetHeightMm * dotsPerMm),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            DrawCourseSheet(painter, dotsPerMm, sheet, *request);
        }
        const QString path = dir.filePath(QString("%1.png").arg(sheet.Stem));
        const bool saved =
            image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                .save(path, "PNG", 0);
        if (!saved)
            std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        ok = saved && ok;
    }
    return ok ? 0 : 1;
}
