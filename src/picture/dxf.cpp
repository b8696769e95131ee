#include "picture/dxf.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

// A number as DXF groups take it: fixed, enough digits for a thousandth of a millimetre.
std::string Number(double value) {
    if (!std::isfinite(value) || std::abs(value) < 5e-7)
        value = 0;
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text.toStdString();
}

// A text as an R12 file keeps it: ASCII as it is, every other letter as \U+XXXX.
std::string Escaped(const QString& text) {
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f)
            out += static_cast<char>(c);
        else if (c >= 0x80) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "\\U+%04X", static_cast<unsigned>(c));
            out += hex;
        }
    }
    return out;
}

class TDxfEngine : public QPaintEngine {
public:
    TDxfEngine(QSizeF size) : QPaintEngine(AllFeatures), Height_(size.height()) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            Pen_ = state.pen();
        if (flags & DirtyBrush)
            Brush_ = state.brush();
        if (flags & DirtyTransform)
            Transform_ = state.transform();
        if (flags & DirtyFont)
            Font_ = state.font();
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        const bool closed = mode != PolylineMode;
        if (closed)
            Fill(Transform_.map(polygon));
        Stroke(Transform_.map(polygon), closed);
    }

    void drawEllipse(const QRectF& rect) override {
        const QPointF centre = Transform_.map(rect.center());
        const QLineF across = Transform_.map(QLineF(rect.topLeft(), rect.topRight()));
        const QLineF down = Transform_.map(QLineF(rect.topLeft(), rect.bottomLeft()));
        if (!Transform_.isAffine() ||
            std::abs(across.length() - down.length()) > 1e-6 * across.length() ||
            std::abs(QLineF::fromPolar(1, across.angle()).angleTo(down) - 90) > 1e-6) {
            QPainterPath path;
            path.addEllipse(rect);
            drawPath(path);
            return;
        }
        const double radius = across.length() / 2;
        if (Brush_.style() != Qt::NoBrush && !IsWhite(Brush_.color())) {
            QPainterPath path;
            path.addEllipse(rect);
            for (const QPolygonF& polygon : path.toSubpathPolygons(Transform_))
                Fill(polygon, Brush_.color());
        }
        if (Pen_.style() == Qt::NoPen)
            return;
        Entity("CIRCLE", StrokeLayer());
        Point(centre, 10);
        Group(40, Number(radius * DxfMmPerUnit));
    }

    void drawPath(const QPainterPath& path) override {
        if (Brush_.style() != Qt::NoBrush && !IsWhite(Brush_.color()))
            for (const QPolygonF& polygon : path.toFillPolygons(Transform_))
                Fill(polygon);
        if (Pen_.style() == Qt::NoPen)
            return;
        // Each subpath: an arc where all its points lie on one circle, else a polyline.
        int start = 0;
        for (int i = 1; i <= path.elementCount(); ++i) {
            if (i < path.elementCount() && !path.elementAt(i).isMoveTo())
                continue;
            StrokeSubpath(path, start, i);
            start = i;
        }
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QFont font = item.font();
        const QFontMetricsF metrics(font);
        const QLineF up = Transform_.map(QLineF(at, at - QPointF(0, metrics.capHeight())));
        const QLineF along = Transform_.map(QLineF(at, at + QPointF(1, 0)));
        Styles_.try_emplace(QFontInfo(font).family());
        Entity("TEXT", "TEXT");
        Group(62, std::to_string(Colour(Pen_.color())));
        Point(up.p1(), 10);
        Group(40, Number(up.length() * DxfMmPerUnit));
        Group(1, Escaped(text));
        if (std::abs(along.angle()) > 1e-9)
            Group(50, Number(along.angle()));
        Group(7, StyleName(QFontInfo(font).family()));
    }

    // The whole document: the header, the tables of line types, layers and text styles, and the
    // entities.
    QByteArray Document() const {
        std::string out;
        const auto group = [&](int code, const std::string& value) {
            out += std::to_string(code) + "\n" + value + "\n";
        };
        group(0, "SECTION");
        group(2, "HEADER");
        group(9, "$ACADVER");
        group(1, "AC1009");
        group(9, "$DWGCODEPAGE");
        group(3, "ANSI_1251");
        group(9, "$INSUNITS");
        group(70, "4");
        group(9, "$MEASUREMENT");
        group(70, "1");
        group(9, "$EXTMIN");
        group(10, "0");
        group(20, "0");
        group(9, "$EXTMAX");
        group(10, Number(Width_ * DxfMmPerUnit));
        group(20, Number(Height_ * DxfMmPerUnit));
        group(0, "ENDSEC");
        group(0, "SECTION");
        group(2, "TABLES");
        group(0, "TABLE");
        group(2, "LTYPE");
        group(70, "1");
        group(0, "LTYPE");
        group(2, "CONTINUOUS");
        group(70, "0");
        group(3, "Solid line");
        group(72, "65");
        group(73, "0");
        group(40, "0");
        group(0, "ENDTAB");
        group(0, "TABLE");
        group(2, "LAYER");
        group(70, std::to_string(Layers().size()));
        for (const auto& [name, colour] : Layers()) {
            group(0, "LAYER");
            group(2, name);
            group(70, "0");
            group(62, std::to_string(colour));
            group(6, "CONTINUOUS");
        }
        group(0, "ENDTAB");
        group(0, "TABLE");
        group(2, "STYLE");
        group(70, std::to_string(Styles_.size() + 1));
        const auto style = [&](const std::string& name, const std::string& file) {
            group(0, "STYLE");
            group(2, name);
            group(70, "0");
            group(40, "0");
            group(41, "1");
            group(50, "0");
            group(71, "0");
            group(42, "2.5");
            group(3, file);
            group(4, "");
        };
        style("STANDARD", "txt");
        for (const auto& [family, unused] : Styles_) {
            QString file = family;
            file.remove(' ');
            style(StyleName(family), Escaped(file) + ".ttf");
        }
        group(0, "ENDTAB");
        group(0, "ENDSEC");
        group(0, "SECTION");
        group(2, "ENTITIES");
        out += Entities_;
        group(0, "ENDSEC");
        group(0, "EOF");
        return QByteArray::fromStdString(out);
    }

    double Width_ = 0;

private:
    // The layers of the kinds, each with its colour number.
    static const std::vector<std::pair<std::string, int>>& Layers() {
        static const std::vector<std::pair<std::string, int>> rows = {
            {"0", 7}, {"LINKS", 7}, {"PATHS", 8}, {"VECTORS", 1}, {"DIMENSIONS", 3}, {"TEXT", 7}};
        return rows;
    }

    static bool IsWhite(const QColor& colour) {
        return colour.alpha() == 0 ||
               (colour.red() > 245 && colour.green() > 245 && colour.blue() > 245);
    }

    static bool IsColoured(const QColor& colour) {
        return colour.hsvSaturation() > 60 && colour.value() > 40;
    }

    // The nearest of the standard colour numbers: the seven of the first row, greys as 8 and 9.
    static int Colour(const QColor& colour) {
        if (!IsColoured(colour))
            return colour.value() < 100 ? 7 : (colour.value() < 200 ? 8 : 9);
        const int hue = colour.hsvHue();
        if (hue < 30 || hue >= 330)
            return 1;
        if (hue < 90)
            return 2;
        if (hue < 150)
            return 3;
        if (hue < 210)
            return 4;
        if (hue < 270)
            return 5;
        return 6;
    }

    double PenWidthMm() const {
        const double width = Pen_.widthF() <= 0 ? 1 : Pen_.widthF();
        const double scale = Pen_.isCosmetic() ? 1 : std::sqrt(std::abs(Transform_.determinant()));
        return width * scale * DxfMmPerUnit;
    }

    std::string StrokeLayer() const {
        if (Pen_.style() != Qt::SolidLine)
            return "PATHS";
        if (PenWidthMm() >= 0.5)
            return "LINKS";
        return IsColoured(Pen_.color()) ? "VECTORS" : "DIMENSIONS";
    }

    static std::string StyleName(const QString& family) {
        QString name = family.toUpper();
        for (QChar& c : name)
            if (!c.isLetterOrNumber())
                c = '_';
        return Escaped(name);
    }

    void Group(int code, const std::string& value) {
        Entities_ += std::to_string(code) + "\n" + value + "\n";
    }
    void Entity(const char* kind, const std::string& layer) {
        Group(0, kind);
        Group(8, layer);
    }
    // A point of the painter's device as DXF keeps it: millimetres, y up.
    void Point(QPointF at, int code) {
        Group(code, Number(at.x() * DxfMmPerUnit));
        Group(code + 10, Number((Height_ - at.y()) * DxfMmPerUnit));
    }

    void Fill(const QPolygonF& polygon, std::optional<QColor> colour = {}) {
        if (Brush_.style() == Qt::NoBrush || IsWhite(Brush_.color()))
            return;
        QPolygonF points = polygon;
        if (points.size() > 1 && points.front() == points.back())
            points.removeLast();
        // A fan of solid triangles from the first corner: the exact fill of the convex shapes
        // the drawings fill (arrowheads, joints, bars).
        const QColor fill = colour.value_or(Brush_.color());
        for (qsizetype i = 1; i + 1 < points.size(); ++i) {
            Entity("SOLID", IsColoured(fill) ? "VECTORS" : "LINKS");
            Group(62, std::to_string(Colour(fill)));
            Point(points[0], 10);
            Point(points[i], 11);
            Point(points[i + 1], 12);
            Point(points[i + 1], 13);
        }
    }

    void Stroke(const QPolygonF& polygon, bool closed) {
        if (Pen_.style() == Qt::NoPen || polygon.size() < 2)
            return;
        QPolygonF points = polygon;
        if (closed && points.front() == points.back())
            points.removeLast();
        if (points.size() == 2 && !closed) {
            Entity("LINE", StrokeLayer());
            Group(62, std::to_string(Colour(Pen_.color())));
            Point(points[0], 10);
            Point(points[1], 11);
            return;
        }
        Entity("POLYLINE", StrokeLayer());
        Group(62, std::to_string(Colour(Pen_.color())));
        Group(66, "1");
        Group(10, "0");
        Group(20, "0");
        Group(70, closed ? "1" : "0");
        for (const QPointF& at : points) {
            Entity("VERTEX", StrokeLayer());
            Point(at, 10);
        }
        Entity("SEQEND", StrokeLayer());
    }

    // A subpath of curves whose points all lie on one circle is an arc (or a circle); any other
    // is its polygon.
    void StrokeSubpath(const QPainterPath& path, int from, int to) {
        QPainterPath piece;
        bool curves = false;
        for (int i = from; i < to; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.isMoveTo())
                piece.moveTo(e);
            else if (e.isLineTo())
                piece.lineTo(e);
            else if (e.isCurveTo() && i + 2 < to) {
                piece.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                curves = true;
                i += 2;
            }
        }
        const QList<QPolygonF> polygons = piece.toSubpathPolygons(Transform_);
        if (polygons.isEmpty())
            return;
        const QPolygonF& points = polygons.front();
        if (curves && points.size() >= 5 && ArcOf(points))
            return;
        const bool closed = points.size() > 2 && points.front() == points.back();
        Stroke(points, closed);
    }

    bool ArcOf(const QPolygonF& points) {
        const QPointF a = points.front(), b = points[points.size() / 2], c = points.back();
        const bool full = QLineF(a, c).length() < 1e-6;
        const QPointF third = full ? points[points.size() / 4] : c;
        // The circle through three of its points.
        const double d = 2 * (a.x() * (b.y() - third.y()) + b.x() * (third.y() - a.y()) +
                              third.x() * (a.y() - b.y()));
        if (std::abs(d) < 1e-9)
            return false;
        const auto sq = [](QPointF p) { return p.x() * p.x() + p.y() * p.y(); };
        const QPointF centre((sq(a) * (b.y() - third.y()) + sq(b) * (third.y() - a.y()) +
                              sq(third) * (a.y() - b.y())) /
                                 d,
                             (sq(a) * (third.x() - b.x()) + sq(b) * (a.x() - third.x()) +
                              sq(third) * (b.x() - a.x())) /
                                 d);
        const double radius = QLineF(centre, a).length();
        for (const QPointF& p : points)
            if (std::abs(QLineF(centre, p).length() - radius) > 2e-3 * radius + 1e-3)
                return false;
        if (full) {
            Entity("CIRCLE", StrokeLayer());
            Group(62, std::to_string(Colour(Pen_.color())));
            Point(centre, 10);
            Group(40, Number(radius * DxfMmPerUnit));
            return true;
        }
        // Angles counterclockwise with y up; the arc runs counterclockwise from its start, so a
        // clockwise one is given from its end.
        const auto angle = [&](QPointF p) {
            return std::atan2(centre.y() - p.y(), p.x() - centre.x()) * 180 / std::numbers::pi;
        };
        double start = angle(a), end = angle(c);
        const QPointF da = points[1] - a, ra = a - centre;
        const bool counterclockwise = (ra.x() * -da.y() - -ra.y() * da.x()) > 0;
        if (!counterclockwise)
            std::swap(start, end);
        Entity("ARC", StrokeLayer());
        Group(62, std::to_string(Colour(Pen_.color())));
        Point(centre, 10);
        Group(40, Number(radius * DxfMmPerUnit));
        Group(50, Number(start));
        Group(51, Number(end));
        return true;
    }

    double Height_;
    QPen Pen_;
    QBrush Brush_;
    QTransform Transform_;
    QFont Font_;
    std::map<QString, int> Styles_;
    std::string Entities_;
};

class TDxfDevice : public QPaintDevice {
public:
    TDxfDevice(QSizeF size) : Size_(size), Engine_(size) { Engine_.Width_ = size.width(); }

    QPaintEngine* paintEngine() const override { return &Engine_; }
    const TDxfEngine& Engine() const { return Engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return static_cast<int>(std::ceil(Size_.width()));
        case PdmHeight:
            return static_cast<int>(std::ceil(Size_.height()));
        case PdmWidthMM:
            return static_cast<int>(std::lround(Size_.width() * DxfMmPerUnit));
        case PdmHeightMM:
            return static_cast<int>(std::lround(Size_.height() * DxfMmPerUnit));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSizeF Size_;
    mutable TDxfEngine Engine_;
};

} // namespace

QByteArray DxfBytes(QSizeF size, const std::function<void(QPainter&)>& draw) {
    TDxfDevice device(size);
    {
        QPainter painter(&device);
        draw(painter);
    }
    return device.Engine().Document();
}
