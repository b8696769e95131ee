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
#include <QPainterPath>

#include <memory>
#include <set>

namespace {

QString Folder;

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(QDir(Folder).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each drawing of each window (a window of tabs in each of the poses its guide pictures take):
// the DXF document its buttons save, and beside it the drawing alone at its size on the screen
// as DXF and as SVG, for the reader to hold one to the other.
TEST(DxfWindows, EveryDrawingWindowWritesItsDxf) {
    ASSERT_FALSE(Folder.isEmpty()) << "usage: test_dxfwindows FOLDER";
    ASSERT_TRUE(QDir().mkpath(Folder));
    std::set<std::string> written;
    for (const TWindowEntry& entry : AnalysisWindows()) {
        for (const TGuidePicture& picture : entry.Pictures) {
            SCOPED_TRACE(picture.File);
            auto input = std::make_shared<TUserInput>();
            input->SetTexts(DefaultRichagTexts(), '.');
            const std::unique_ptr<QWidget> window = entry.Make(input);
            window->resize(1100, 800);
            window->show();
            QApplication::processEvents();
            if (picture.Pose)
                picture.Pose(*window);
            QApplication::processEvents();
            const auto* drawing = dynamic_cast<const IDrawingWindow*>(window.get());
            if (!drawing)
                break;
            const TExportDrawing exported = drawing->Drawing();
            const QString stem = QString::fromStdString(exported.Stem);
            // Another pose of a drawing already written (other given values) adds nothing.
            if (!written.insert(exported.Stem).second)
                continue;
            const QByteArray bytes = ExportFormat(".dxf").Write(exported);
            ASSERT_TRUE(bytes.startsWith("0\nSECTION\n2\nHEADER"));
            WriteFile(stem + ".dxf", bytes);
            const QRectF area(QPointF(0, 0), exported.Size);
            WriteFile(stem + ".bare.dxf", DxfBytes(QSizeF(exported.Size), [&](QPainter& painter) {
                          exported.Draw(painter, area);
                      }));
            WriteFile(stem + ".bare.svg", ExportFormat(".svg").Write(exported));
        }
    }
    for (const char* stem : {"graphs", "plans", "forces", "forces-plots", "dynamics", "plan"})
        EXPECT_TRUE(written.count(stem)) << stem;
}

// A drawing of one of each kind, at places the reader checks (tests/dxf/check_dxf.py): a line
// of each kind told, a circle, a quarter arc, a filled arrowhead, a fill with a hole, a line
// and a fill cut by a clip, texts with Cyrillic letters (one bold, one turned, one centred, one
// right-aligned), and a circle
// under a painter's scale.
TEST(DxfWindows, ShapesOfEachKind) {
    ASSERT_FALSE(Folder.isEmpty());
    const QByteArray bytes = DxfBytes(QSizeF(400, 300), [](QPainter& painter) {
        const std::pair<EDrawn, double> lines[] = {{EDrawn::Dimensions, 20},
                                                   {EDrawn::Links, 40},
                                                   {EDrawn::Paths, 60},
                                                   {EDrawn::Vectors, 80}};
        for (const auto& [kind, y] : lines) {
            const TDrawnAs drawn(painter, kind);
            // The pens say nothing of the kind: a thin red line on LINKS stays on LINKS.
            painter.setPen(QPen(kind == EDrawn::Paths ? Qt::gray : Qt::red,
                                kind == EDrawn::Links ? 4 : 1,
                                kind == EDrawn::Paths ? Qt::DashLine : Qt::SolidLine));
            painter.drawLine(QPointF(10, y), QPointF(110, y));
        }
        {
            const TDrawnAs vectors(painter, EDrawn::Vectors);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::red);
            painter.drawPolygon(QPolygonF({QPointF(110, 80), QPointF(100, 76), QPointF(100, 84)}));
        }
        {
            const TDrawnAs links(painter, EDrawn::Links);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            QPainterPath ring;
            ring.addRect(QRectF(10, 100, 60, 60));
            ring.addRect(QRectF(25, 115, 30, 30));
            painter.drawPath(ring);
        }
        painter.setBrush(Qt::NoBrush);
        {
            const TDrawnAs centres(painter, EDrawn::Centres);
            painter.save();
            painter.setClipRect(QRectF(120, 100, 40, 40));
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(QPointF(100, 120), QPointF(200, 120)); // cut to 120..160
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::blue);
            painter.drawRect(QRectF(150, 130, 40, 40)); // cut to 150..160, 130..140
            painter.restore();
        }
        painter.setPen(QPen(Qt::black, 1));
        painter.drawEllipse(QPointF(200, 150), 30, 30);
        painter.drawArc(QRectF(250, 100, 100, 100), 0, 90 * 16); // centre (300, 150), r 50
        painter.setFont(QFont("Liberation Sans", 12));
        painter.drawText(QPointF(20, 250), "Кривошип ω1");
        QFont bold("Liberation Sans", 12);
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(QPointF(20, 280), "Ползун");
        painter.setFont(QFont("Liberation Sans", 12));
        DrawText(painter, QRectF(100, 260, 200, 20), Qt::AlignCenter, "Шатун");
        DrawText(painter, QRectF(100, 280, 290, 20), Qt::AlignRight | Qt::AlignVCenter, "Кулиса");
        painter.save();
        painter.translate(380, 250);
        painter.rotate(-90);
        painter.setFont(QFont("Liberation Sans", 12));
        painter.drawText(QPointF(0, 0), "Стойка");
        painter.restore();
        painter.translate(200, 0);
        painter.scale(2, 2);
        painter.drawEllipse(QPointF(50, 25), 10, 10); // centre (300, 50), r 20
    });
    WriteFile("../shapes.dxf", bytes);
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
