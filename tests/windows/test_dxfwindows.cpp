// Every window of the registry that draws writes its drawing as a DXF document into the folder
// given, and a drawing of each kind of shape beside it: a reader of DXF then opens each and
// checks the shapes (tests/dxf/check_dxf.py, run after this test).
#include "guitest.h"

#include "picture/dxf.h"
#include "picture/exportformats.h"
#include "ui/drawingwindow.h"
#include "windows/windowregistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>

#include <memory>

namespace {

QString Folder;

TEST(DxfWindows, EveryDrawingWindowWritesItsDxf) {
    ASSERT_FALSE(Folder.isEmpty()) << "usage: test_dxfwindows FOLDER";
    ASSERT_TRUE(QDir().mkpath(Folder));
    int written = 0;
    for (const TWindowEntry& entry : AnalysisWindows()) {
        SCOPED_TRACE(entry.Caption);
        auto input = std::make_shared<TUserInput>();
        input->SetTexts(DefaultRichagTexts(), '.');
        const std::unique_ptr<QWidget> window = entry.Make(input);
        window->resize(1100, 800);
        window->show();
        QApplication::processEvents();
        const auto* drawing = dynamic_cast<const IDrawingWindow*>(window.get());
        if (!drawing)
            continue;
        const TExportDrawing exported = drawing->Drawing();
        const QByteArray bytes = ExportFormat(".dxf").Write(exported);
        ASSERT_TRUE(bytes.startsWith("0\nSECTION\n2\nHEADER"));
        QFile file(QDir(Folder).filePath(QString::fromStdString(exported.Stem) + ".dxf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ++written;
    }
    EXPECT_GT(written, 0);
}

// A drawing of one of each kind, at places the reader checks (tests/dxf/check_dxf.py): a line
// of each pen, a circle, a quarter arc, a filled arrowhead, a text with Cyrillic letters, and
// the same shapes under a painter's scale.
TEST(DxfWindows, ShapesOfEachKind) {
    ASSERT_FALSE(Folder.isEmpty());
    const QByteArray bytes = DxfBytes(QSizeF(400, 300), [](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(QPointF(10, 20), QPointF(110, 20)); // DIMENSIONS
        painter.setPen(QPen(Qt::black, 4));
        painter.drawLine(QPointF(10, 40), QPointF(110, 40)); // LINKS
        painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        painter.drawLine(QPointF(10, 60), QPointF(110, 60)); // PATHS
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(QPointF(10, 80), QPointF(110, 80)); // VECTORS
        painter.setBrush(Qt::red);
        painter.drawPolygon(QPolygonF({QPointF(110, 80), QPointF(100, 76), QPointF(100, 84)}));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(QPointF(200, 150), 30, 30);
        painter.drawArc(QRectF(250, 100, 100, 100), 0, 90 * 16); // centre (300, 150), r 50
        painter.setFont(QFont("DejaVu Sans", 12));
        painter.drawText(QPointF(20, 250), "Кривошип ω1");
        painter.translate(200, 0);
        painter.scale(2, 2);
        painter.drawEllipse(QPointF(50, 25), 10, 10); // centre (300, 50), r 20
    });
    QFile file(QDir(Folder).filePath("../shapes.dxf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    const TTestRun run;
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        Folder = QString::fromLocal8Bit(argv[1]);
    return RUN_ALL_TESTS();
}
