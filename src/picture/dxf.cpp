/*
 * Turns what a QPainter draws into a DXF document. DxfBytes opens a painter on a TDxfDevice, whose
 * TDxfEngine receives the drawing calls, maps them to device points, handles the clip and appends
 * one entity after another as text. Qt's calls carry neither a layer nor a text alignment, so
 * TDrawnAs and DrawText hand these to the engine beside them, and do nothing extra on a painter of
 * another kind. Document() comes last: the handle seed and the table of text styles are known once
 * the drawing is done, and it sets the collected entities between the tables and the layouts.
 */
#include "picture/dxf.h"

#include "core/present.h"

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
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A number as DXF groups take it: fixed, enough digits for a thousandth of a millimetre.
std::string Number(double value) {
    // A DXF reader cannot parse "nan" or "inf", so these become 0. Values below half of the sixth
    // decimal would round to zero anyway, and a negative one would otherwise come out as "-0".
    if (!std::isfinite(value) || std::abs(value) < 5e-7)
        value = 0;
    // The point is written whatever the locale. Trimming turns 2.500000 into 2.5 and 3.000000 into
    // 3; it stops at the point, so 10 keeps its own zero.
    QByteArray text = QByteArray::number(value, 'f', 6);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text.toStdString();
}

// The part of a line inside a rectangle, none when it misses it.
std::optional<QLineF> Clipped(const QLineF& line, const QRectF& r) {
    // Works with the parameter t along the line, 0 at its start and 1 at its end, and narrows the
    // range t0 to t1 side by side. p is the speed towards a side (left, right, top, bottom) and q
    // the distance to it, negative outside. Example: from (0, 5) to (20, 5) against x from 5 to
    // 15, the left side gives t = 5/20 = 0.25 and the right 15/20 = 0.75, so the part runs from x
    // = 5 to x = 15.
    const double dx = line.dx(), dy = line.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {line.x1() - r.left(), r.right() - line.x1(), line.y1() - r.top(),
                         r.bottom() - line.y1()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        // A line parallel to this side cannot cross it: it is either wholly outside, which ends
        // the search, or not limited by this side. The test also avoids a division by zero.
        if (p[i] == 0) {
            if (q[i] < 0)
                return {};
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the line is coming in through this side, so it moves the start
        // forward; a positive one means it is going out and brings the end back.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // The line leaves by one side before it has entered by another, so it misses the rectangle.
    // Equal values are a touch at one point and give a line of zero length.
    if (t0 > t1)
        return {};
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

// DXF handles are hexadecimal strings; 256 gives "100".
std::string Hex(unsigned handle) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", handle);
    return text;
}

// A text as a group's value: UTF-8, without the control characters a line cannot hold.
std::string Utf8(const QString& text) {
    // A line break inside a value would shift the pairs of code and value lines for the rest of
    // the document, so control characters are dropped and a tab becomes a space.
    QString clean;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == '\t')
            clean += c == '\t' ? QChar(' ') : c;
    return clean.toStdString();
}

// A text as a TEXT entity's value: the codes the format reads in it written so that they stand
// for themselves. A caret followed by a character is a control character, so a caret is "^ ";
// two percent signs begin a special character (%%c, %%d, %%p, %%u, %%o, %%k, %%nnn), so in a
// run of two or more each one is "%%%", the code of the percent sign. A lone percent sign and
// every other character stay as they are.
std::string TextValue(const QString& text) {
    const QString clean = QString::fromStdString(Utf8(text));
    QString value;
    // The neighbours are looked up in the cleaned text, not in the text being built, so signs
    // already replaced do not count as part of a run. "5%" stays as it is, while "5%%" becomes "5"
    // and two codes of three signs.
    for (qsizetype i = 0; i < clean.size(); ++i) {
        const QChar c = clean[i];
        if (c == '^')
            value += "^ ";
        else if (c == '%' &&
                 ((i > 0 && clean[i - 1] == '%') || (i + 1 < clean.size() && clean[i + 1] == '%')))
            value += "%%%";
        else
            value += c;
    }
    return value.toStdString();
}

// The line types the pens dash in, millimetres of dash (positive) and gap (negative).
struct TLineType {
    Qt::PenStyle Style;
    const char* Name;
    const char* Description;
    // A zero is a dot. An empty pattern is an unbroken line.
    std::vector<double> Pattern;
};

const std::vector<TLineType>& LineTypes() {
    static const std::vector<TLineType> rows = {
        {Qt::SolidLine, "Continuous", "Solid line", {}},
        {Qt::DashLine, "DASHED", "Dashed __ __ __", {4, -1.5}},
        {Qt::DotLine, "DOT", "Dotted . . .", {0, -1.5}},
        {Qt::DashDotLine, "DASHDOT", "Dash dot __ . __ .", {6, -1.5, 0, -1.5}},
        {Qt::DashDotDotLine, "DIVIDE", "Divide __ . . __", {6, -1.5, 0, -1.5, 0, -1.5}},
    };
    return rows;
}

// The font files the drawings' families are shipped as.
std::string FontFile(const QFont& font) {
    // QFontInfo tells the family that was really found, which may differ from the one asked for;
    // the text was measured with that one.
    const QString family = QFontInfo(font).family();
    const bool bold = font.bold();
    static const std::map<QString, std::pair<const char*, const char*>> files = {
        {"Liberation Sans", {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"}},
        {"Liberation Serif", {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf"}},
        {"DejaVu Sans", {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}},
        {"DejaVu Serif", {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}},
    };
    const auto row = files.find(family);
    if (row != files.end())
        return bold ? row->second.second : row->second.first;
    // For a family outside the table the file's name is put together from its own: "Some Family"
    // gives "SomeFamily.ttf", or "SomeFamily-Bold.ttf" when bold.
    QString file = family;
    file.remove(' ');
    return Utf8(file) + (bold ? "-Bold.ttf" : ".ttf");
}

// The groups of a document as they are written, a code and a value a line each.
class TGroups {
public:
    void operator()(int code, const std::string& value) {
        Text += std::to_string(code);
        Text += '\n';
        Text += value;
        Text += '\n';
    }
    void operator()(int code, int value) { (*this)(code, std::to_string(value)); }
    // The coordinates of a point lie ten codes apart: a point at 10 writes 10, 20 and 30, with z
    // at 0.
    void Point(int code, double x, double y) {
        (*this)(code, Number(x));
        (*this)(code + 10, Number(y));
        (*this)(code + 20, "0");
    }
    std::string Text;
};

// The handles of the document's frame, known before its entities are drawn; the entities'
// handles follow them.
enum EHandle : unsigned {
    // A handle must be unique in the document. The fixed ones run from 1 to 12, the tables and
    // their records are numbered from 0x20 while Document() writes them, and the entities from
    // 0x100 while the drawing is made. Fixed values let an entity name its owner, HModelRecord,
    // before that record has been written.
    HRoot = 1,
    HGroups,
    HLayouts,
    HModelLayout,
    HPaperLayout,
    HBlockRecords,
    HModelRecord,
    HPaperRecord,
    HModelBlock,
    HModelEnd,
    HPaperBlock,
    HPaperEnd,
    HFirstTable = 0x20,
    HFirstEntity = 0x100
};

} // namespace

// A row gives the kind, the layer's name, its standard colour number and its line weight in
// hundredths of a millimetre. Each kind passed to TDrawnAs needs a row here, or DxfLayer throws.
const std::vector<TDxfLayer>& DxfLayers() {
    static const std::vector<TDxfLayer> rows = {
        {EDrawn::Other, "0", 7, 25},
        {EDrawn::Links, "LINKS", 7, 50},
        {EDrawn::Paths, "PATHS", 8, 18},
        {EDrawn::Vectors, "VECTORS", 1, 35},
        {EDrawn::Dimensions, "DIMENSIONS", 3, 18},
        {EDrawn::Centres, "CENTRES", 4, 18},
        {EDrawn::Frame, "FRAME", 7, 50},
        {EDrawn::Plots, "PLOTS", 5, 25},
        {EDrawn::Text, "TEXT", 7, 25},
    };
    return rows;
}

const TDxfLayer& DxfLayer(EDrawn kind) {
    for (const TDxfLayer& layer : DxfLayers())
        if (layer.Kind == kind)
            return layer;
    throw std::logic_error("no DXF layer");
}

// The engine keeps its own copies of the pen, brush and transform, and the draw methods map their
// points through the transform themselves. Shapes then pass through Hatch for the fill and through
// Stroke, Circle or ArcOf for the outline, and these write to Groups_ by way of Entity and Point.
// Nothing is written to a file here; the text stays in memory until Document() collects it.
class TDxfEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter hand over the shapes themselves instead of working
    // around what an engine lacks.
    TDxfEngine(QSizeF size)
        : QPaintEngine(AllFeatures), Width_(size.width()), Height_(size.height()) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Kinds form a stack, so a nested TDrawnAs takes over the layer and the outer one returns when
    // it ends. Pop needs a matching Push before it, as taking from an empty vector is undefined.
    void Push(EDrawn kind) { Kinds_.push_back(kind); }
    void Pop() { Kinds_.pop_back(); }
    // The alignment of the texts drawn now, as QPainter::drawText takes it.
    std::optional<int> Alignment;

    // The state object is valid for what its flags name, so just the changed parts are copied and
    // the rest keeps its last value.
    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            Pen_ = state.pen();
        if (flags & DirtyBrush)
            Brush_ = state.brush();
        if (flags & DirtyTransform)
            Transform_ = state.transform();
    }

    // The base class leaves this method pure, so it has to be defined; a pixmap drawn through it
    // leaves no entity.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i)
            polygon << points[i];
        const bool closed = mode != PolylineMode;
        // The fill is written before the outline so that the outline comes later in the entities.
        // An open polyline has no inside and gets no fill.
        if (closed)
            Hatch({Transform_.map(polygon)});
        Stroke(Transform_.map(polygon), closed);
    }

    void drawEllipse(const QRectF& rect) override {
        const QPointF centre = Transform_.map(rect.center());
        const QLineF across = Transform_.map(QLineF(rect.topLeft(), rect.topRight()));
        const QLineF down = Transform_.map(QLineF(rect.topLeft(), rect.bottomLeft()));
        if (!Transform_.isAffine() ||
            std::abs(across.length() - down.length()) > 1e-6 * across.length() ||
            std::abs(QLineF::fromPolar(1, across.angle()).angleTo(down) - 90) > 1e-6) {
            // Going by the path does not lose circles: StrokeSubpath still writes a CIRCLE when
            // the mapped points turn out to lie on one.
            QPainterPath path;
            path.addEllipse(rect);
            drawPath(path);
            return;
        }
        QPainterPath path;
        path.addEllipse(rect);
        Hatch(path.toSubpathPolygons(Transform_));
        if (Pen_.style() == Qt::NoPen)
            return;
        Circle(centre, across.length() / 2);
    }

    void drawPath(const QPainterPath& path) override {
        // Under the odd-even rule the subpaths go out as separate loops, and the hatch's own odd
        // parity reads a loop inside another as a hole. A path with the winding rule takes the
        // polygons Qt prepares for filling.
        Hatch(path.fillRule() == Qt::OddEvenFill ? path.toSubpathPolygons(Transform_)
                                                 : path.toFillPolygons(Transform_));
        if (Pen_.style() == Qt::NoPen)
            return;
        // Each subpath: an arc where all its points lie on one circle, else a polyline.
        int start = 0;
        // The index runs one past the last element so that the final subpath is drawn too. With
        // nine elements and moves at 0 and 5, the calls cover 0 to 5 and 5 to 9, the end not
        // included.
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
        // A TEXT entity's height is that of its capitals. Mapping a line of that length through
        // the transform gives the height after scaling, and the second line, along the baseline,
        // gives the rotation.
        const QLineF up = Transform_.map(QLineF(at, at - QPointF(0, metrics.capHeight())));
        const QLineF along = Transform_.map(QLineF(at, at + QPointF(1, 0)));
        // Text is not cut at the clip: it is kept whole when the start of its baseline lies inside
        // and dropped whole otherwise.
        if (const std::optional<QRectF> clip = Clip(); clip && !clip->contains(up.p1()))
            return;
        // Asking for the style also records it, so the STYLE table written later has the name this
        // entity refers to.
        const std::string style = Style(font);
        Entity("TEXT", DxfLayer(EDrawn::Text).Name, Pen_.color());
        Groups_(100, "AcDbText");
        Point(10, up.p1());
        Groups_(40, Number(up.length() * DxfMmPerUnit));
        Groups_(1, TextValue(text));
        if (std::abs(along.angle()) > 1e-9)
            Groups_(50, Number(along.angle()));
        Groups_(7, style);
        // Centred or right-aligned: the middle or the end of the baseline as laid out.
        const int flags = Alignment.value_or(Qt::AlignLeft);
        // 1 is centred and 2 right-aligned, and the same number places the second point: for a
        // text 40 wide it lies 20 or 40 along the baseline. A program that sets the text in
        // slightly different widths then keeps its middle or end in place.
        const int horizontal = flags & Qt::AlignHCenter ? 1 : (flags & Qt::AlignRight ? 2 : 0);
        if (horizontal) {
            Groups_(72, horizontal);
            Point(11, Transform_.map(at + QPointF(item.width() * horizontal / 2, 0)));
        }
        // The format wants this marker twice in a TEXT entity, before and after its main groups.
        Groups_(100, "AcDbText");
    }

    QByteArray Document() const;

private:
    // The painter's clip in the device's units, where it clips (its bounding rectangle, a hair
    // larger so that what ends on its edge stays whole).
    std::optional<QRectF> Clip() const {
        const QPainter* p = painter();
        if (!p || !p->hasClipping())
            return {};
        // The clip comes in the painter's logical coordinates, while shapes are compared with it
        // after mapping, so it is mapped to device units as well.
        return p->deviceTransform()
            .mapRect(p->clipBoundingRect())
            .adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
    }
    // Qt's intersects() is false for a rectangle with no width or height, so a shape shrunk to a
    // point needs the second test.
    bool Shown(const QRectF& bounds) const {
        const std::optional<QRectF> clip = Clip();
        return !clip || clip->intersects(bounds) || clip->contains(bounds.topLeft());
    }

    // The layer of what is drawn now.
    const char* Layer() const {
        return DxfLayer(Kinds_.empty() ? EDrawn::Other : Kinds_.back()).Name;
    }

    // The colour a brush fills with: a gradient's first.
    QColor BrushColour() const {
        if (const QGradient* gradient = Brush_.gradient(); gradient && !gradient->stops().isEmpty())
            return gradient->stops().front().second;
        return Brush_.color();
    }

    // Fills that are fully transparent, or above 245 in all three channels, count as white; Hatch
    // leaves them out, as they would look like bare paper.
    static bool IsWhite(const QColor& colour) {
        return colour.alpha() == 0 ||
               (colour.red() > 245 && colour.green() > 245 && colour.blue() > 245);
    }

    // The nearest of the standard colour numbers: the seven of the first row, greys as 8 and 9.
    static int Colour(const QColor& colour) {
        // Weakly coloured or very dark colours go by brightness alone: black gives 7, a grey of
        // 120 gives 8 and one of 220 gives 9. The rest go by hue in steps of 60 degrees centred on
        // the pure colours, so (0, 0, 200) with hue 240 gives 5.
        if (colour.hsvSaturation() <= 60 || colour.value() <= 40)
            return colour.value() < 100 ? 7 : (colour.value() < 200 ? 8 : 9);
        const int hue = colour.hsvHue();
        // Red lies on both sides of hue 0, hence the two-ended test; the later tests can then
        // check the upper limit alone.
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

    // The pen's width as the nearest standard line weight, in hundredths of a millimetre; -1
    // (the layer's) for a cosmetic pen.
    int LineWeight() const {
        if (Pen_.isCosmetic() || Pen_.widthF() <= 0)
            return -1;
        // The root of the determinant is the transform's mean scale, so a pen widened by the
        // transform gets its real width on paper even when the two axes differ.
        const double mm =
            Pen_.widthF() * std::sqrt(std::abs(Transform_.determinant())) * DxfMmPerUnit;
        static const int weights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                      53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
        // The comparison is strict, so of two weights equally near the lighter one stays: 0.14 mm
        // gives 13, not 15. A width of 0.22 mm gives 20.
        int nearest = 0;
        for (const int weight : weights)
            if (std::abs(weight - mm * 100) < std::abs(nearest - mm * 100))
                nearest = weight;
        return nearest;
    }

    // A pen style without a row of its own, such as a custom dash pattern, is drawn as an unbroken
    // line.
    const char* LineType() const {
        for (const TLineType& type : LineTypes())
            if (type.Style == Pen_.style())
                return type.Name;
        return "Continuous";
    }

    // The text style of a font, added to the table at its first text: named after the family.
    std::string Style(const QFont& font) {
        // Example: a bold "DejaVu Sans" becomes "DEJAVU_SANS_BOLD". Regular and bold need separate
        // names because each has its own font file.
        const QString family = QFontInfo(font).family();
        QString name = family.toUpper();
        for (QChar& c : name)
            if (!c.isLetterOrNumber())
                c = '_';
        const std::string style = Utf8(name) + (font.bold() ? "_BOLD" : "");
        // A style already in the map is left alone, so calling this for each text is harmless.
        Styles_.try_emplace(style, TTextStyle{FontFile(font), Utf8(family), font.bold()});
        return style;
    }

    // The groups every entity begins with: its kind, handle, owner, layer, line type, colour
    // (the standard number and the colour itself) and line weight where it has its own.
    void Entity(const char* kind, const char* layer, const QColor& colour,
                const char* lineType = "ByLayer", int weight = -1) {
        // The order matters: these common groups come first, and the caller must go on at once
        // with the subclass marker of its kind and that kind's own groups.
        Groups_(0, kind);
        // The number moves on with each entity, which keeps handles unique and leaves NextHandle_
        // as the first free one.
        Groups_(5, Hex(NextHandle_++));
        Groups_(330, Hex(HModelRecord));
        Groups_(100, "AcDbEntity");
        Groups_(8, layer);
        if (std::string(lineType) != "ByLayer")
            Groups_(6, lineType);
        // Both forms of the colour are written: the number serves programs that know just the
        // standard colours, and group 420 gives the exact red, green and blue.
        Groups_(62, Colour(colour));
        // A weight of -1 is left out, and the entity then takes its layer's weight.
        if (weight >= 0)
            Groups_(370, weight);
        Groups_(420, static_cast<int>(colour.rgb() & 0xffffff));
    }
    // An entity drawn with the pen: its line type and weight too.
    void Stroked(const char* kind) {
        Entity(kind, Layer(), Pen_.color(), LineType(), LineWeight());
    }

    // A point of the painter's device as DXF keeps it: millimetres, y up.
    void Point(int code, QPointF at) {
        // Qt counts y from the top downwards and DXF upwards, so y is taken from the height: the
        // device's top edge lands at the drawing's full height and its bottom edge at 0.
        Groups_.Point(code, at.x() * DxfMmPerUnit, (Height_ - at.y()) * DxfMmPerUnit);
    }

    void Circle(QPointF centre, double radius) {
        // A circle whose bounding square misses the clip is dropped; one that is partly inside is
        // written whole, since it is not cut here.
        if (!Shown(QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius))))
            return;
        Stroked("CIRCLE");
        Groups_(100, "AcDbCircle");
        Point(10, centre);
        Groups_(40, Number(radius * DxfMmPerUnit));
    }

    // A solid hatch of the brush over the loops, holes being loops within loops.
    void Hatch(const QList<QPolygonF>& polygons) {
        if (Brush_.style() == Qt::NoBrush || IsWhite(BrushColour()))
            return;
        std::vector<QPolygonF> loops;
        const std::optional<QRectF> clip = Clip();
        for (QPolygonF points : polygons) {
            // A loop that reaches over the clip's edge is cut to it before it is written; one
            // wholly outside comes back empty and fails the size test below.
            if (clip && !clip->contains(points.boundingRect()))
                points = points.intersected(QPolygonF(*clip));
            // The closing point is removed because the loop is marked as closed further down, and
            // a repeated vertex would add a side of zero length.
            if (points.size() > 1 && points.front() == points.back())
                points.removeLast();
            if (points.size() >= 3)
                loops.push_back(points);
        }
        // A hatch without loops would have no boundary, so nothing is written when the clip has
        // removed them.
        if (loops.empty())
            return;
        Entity("HATCH", Layer(), BrushColour());
        Groups_(100, "AcDbHatch");
        Groups_.Point(10, 0, 0);
        Groups_(210, "0");
        Groups_(220, "0");
        Groups_(230, "1");
        Groups_(2, "SOLID");
        Groups_(70, 1);
        Groups_(71, 0);
        Groups_(91, static_cast<int>(loops.size()));
        for (const QPolygonF& loop : loops) {
            Groups_(92, 2); // a polyline
            Groups_(72, 0);
            Groups_(73, 1);
            Groups_(93, static_cast<int>(loop.size()));
            for (const QPointF& at : loop) {
                // Vertices of a hatch are flat, so x and y are written one by one; TGroups::Point
                // would add a z group that does not belong here. The polylines do the same.
                Groups_(10, Number(at.x() * DxfMmPerUnit));
                Groups_(20, Number((Height_ - at.y()) * DxfMmPerUnit));
            }
            Groups_(97, 0);
        }
        Groups_(75, 0); // odd parity: a loop within a loop is a hole
        Groups_(76, 1);
        Groups_(98, 0);
    }

    // A shape inside the clip goes out as one entity. One that crosses it is cut side by side, and
    // the parts that are left are written as open lines, because a cut outline no longer closes.
    void Stroke(const QPolygonF& polygon, bool closed) {
        if (Pen_.style() == Qt::NoPen || polygon.size() < 2)
            return;
        QPolygonF points = polygon;
        if (closed && points.front() == points.back())
            points.removeLast();
        const std::optional<QRectF> clip = Clip();
        if (clip && !clip->contains(points.boundingRect())) {
            // The pieces within the clip, each open.
            std::vector<QPolygonF> pieces;
            // A closed shape has a side from its last point back to its first, an open one has
            // not: four points make four sides or three.
            const qsizetype sides = closed ? points.size() : points.size() - 1;
            for (qsizetype i = 0; i < sides; ++i) {
                const std::optional<QLineF> part =
                    Clipped(QLineF(points[i], points[(i + 1) % points.size()]), *clip);
                if (!part)
                    continue;
                // A part that begins where the last one ended continues it; a gap starts a new
                // piece. With one corner of a square inside the clip, its two sides join into a
                // single piece of three points, unless that corner is the first point: then the
                // first and last sides stay two pieces.
                if (pieces.empty() || pieces.back().back() != part->p1())
                    pieces.push_back({part->p1()});
                pieces.back() << part->p2();
            }
            for (const QPolygonF& piece : pieces)
                Line(piece, false);
            return;
        }
        Line(points, closed);
    }

    // A LINE of two points, else a polyline.
    void Line(const QPolygonF& points, bool closed) {
        if (points.size() == 2 && !closed) {
            Stroked("LINE");
            Groups_(100, "AcDbLine");
            Point(10, points[0]);
            Point(11, points[1]);
            return;
        }
        // A closed shape of two points comes here too, as a LINE cannot carry the closed flag.
        Stroked("LWPOLYLINE");
        Groups_(100, "AcDbPolyline");
        Groups_(90, static_cast<int>(points.size()));
        Groups_(70, closed ? 1 : 0);
        for (const QPointF& at : points) {
            Groups_(10, Number(at.x() * DxfMmPerUnit));
            Groups_(20, Number((Height_ - at.y()) * DxfMmPerUnit));
        }
    }

    // A subpath of curves whose points all lie on one circle is an arc (or a circle); any other
    // is its polygon.
    void StrokeSubpath(const QPainterPath& path, int from, int to) {
        QPainterPath piece;
        bool curves = false;
        // The subpath is copied element by element. Qt stores a cubic curve as three elements, so
        // the two that follow are read with the first and then skipped.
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
        // Straight-sided shapes are not tried as arcs, although the corners of a square do lie on
        // one circle. ArcOf returns true when it has dealt with the subpath, and the polygon is
        // then not drawn.
        if (curves && points.size() >= 5 && ArcOf(points))
            return;
        const bool closed = points.size() > 2 && points.front() == points.back();
        Stroke(points, closed);
    }

    bool ArcOf(const QPolygonF& points) {
        const QPointF a = points.front(), b = points[points.size() / 2], c = points.back();
        const bool full = QLineF(a, c).length() < 1e-6;
        // On a full circle the first and last points coincide and cannot fix a circle, so the
        // point a quarter of the way round takes the place of the last.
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
        // Three points fix a circle whatever the curve is, so the rest must confirm it. The
        // tolerance, 0.2 % of the radius and a thousandth of a unit, lets a circle made of cubic
        // curves pass: 0.101 at radius 50. A clearly flattened ellipse fails and is drawn as a
        // polyline.
        for (const QPointF& p : points)
            if (std::abs(QLineF(centre, p).length() - radius) > 2e-3 * radius + 1e-3)
                return false;
        if (full) {
            Circle(centre, radius);
            return true;
        }
        // Outside the clip nothing is written, yet the answer is true: false would send the same
        // points on to be stroked as a polygon.
        if (!Shown(QRectF(centre - QPointF(radius, radius), centre + QPointF(radius, radius))))
            return true;
        // Angles counterclockwise with y up; the arc runs counterclockwise from its start, so a
        // clockwise one is given from its end.
        const auto angle = [&](QPointF p) {
            return Degrees(std::atan2(centre.y() - p.y(), p.x() - centre.x()));
        };
        double start = angle(a), end = angle(c);
        // The sign of the cross product of the radius at the start and the first step tells the
        // direction, with y turned upwards in both. For a radius of (1, 0) and a step of (-0.1,
        // -0.4) in device units it is 0.4, so the arc runs counterclockwise and keeps its order.
        const QPointF da = points[1] - a, ra = a - centre;
        const bool counterclockwise = (ra.x() * -da.y() - -ra.y() * da.x()) > 0;
        if (!counterclockwise)
            std::swap(start, end);
        Stroked("ARC");
        Groups_(100, "AcDbCircle");
        Point(10, centre);
        Groups_(40, Number(radius * DxfMmPerUnit));
        Groups_(100, "AcDbArc");
        Groups_(50, Number(start));
        Groups_(51, Number(end));
        return true;
    }

    // The device's size in its own units; the height also serves to turn y over for each point
    // written.
    double Width_, Height_;
    QPen Pen_;
    QBrush Brush_;
    QTransform Transform_;
    std::vector<EDrawn> Kinds_;
    struct TTextStyle {
        std::string File, Family;
        bool Bold;
    };
    // The text styles by name.
    std::map<std::string, TTextStyle> Styles_;
    // The entities' text as it grows during drawing; Document() copies it into the ENTITIES
    // section unchanged.
    TGroups Groups_;
    unsigned NextHandle_ = HFirstEntity;
};

// The whole document: the header, the tables the version asks for, the blocks of the model and
// the paper, the entities, and the dictionaries of the layouts.
QByteArray TDxfEngine::Document() const {
    // Writes into a buffer of its own and leaves the engine as it was. Table handles are counted
    // from HFirstTable in the order of writing, so the lambdas below depend on being called in the
    // document's order: begin, its records, end.
    TGroups g;
    const double widthMm = Width_ * DxfMmPerUnit, heightMm = Height_ * DxfMmPerUnit;
    unsigned next = HFirstTable;
    // The first handle not used by an entity. The frame's handles lie below the entities', so a
    // program that adds objects from this number on meets none already taken.
    const unsigned seed = NextHandle_;

    g(0, "SECTION");
    g(2, "HEADER");
    g(9, "$ACADVER");
    // This version of the format takes its text as UTF-8, which is what Utf8() writes.
    g(1, "AC1021");
    g(9, "$DWGCODEPAGE");
    g(3, "ANSI_1251");
    g(9, "$INSBASE");
    g.Point(10, 0, 0);
    g(9, "$EXTMIN");
    g.Point(10, 0, 0);
    g(9, "$EXTMAX");
    g.Point(10, widthMm, heightMm);
    g(9, "$LIMMIN");
    g(10, "0");
    g(20, "0");
    g(9, "$LIMMAX");
    g(10, Number(widthMm));
    g(20, Number(heightMm));
    g(9, "$INSUNITS");
    g(70, 4);
    g(9, "$MEASUREMENT");
    g(70, 1);
    g(9, "$LUNITS");
    g(70, 2);
    g(9, "$LWDISPLAY");
    g(290, 1);
    g(9, "$HANDSEED");
    g(5, Hex(seed));
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "CLASSES");
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "TABLES");
    // A table and the groups each of its records begins with.
    unsigned table = 0;
    const auto begin = [&](const char* name, std::size_t count, unsigned handle = 0) {
        // The table's handle is kept in a variable shared with the record lambda, which names it
        // as the owner; a record written before its begin would belong to the previous table.
        table = handle ? handle : next++;
        g(0, "TABLE");
        g(2, name);
        g(5, Hex(table));
        g(330, "0");
        g(100, "AcDbSymbolTable");
        g(70, static_cast<int>(count));
    };
    const auto record = [&](const char* kind, const char* subclass, const std::string& name,
                            unsigned handle = 0) {
        g(0, kind);
        // Records of dimension styles keep their handle under 105, because code 5 has another
        // meaning in them.
        g(std::string(kind) == "DIMSTYLE" ? 105 : 5, Hex(handle ? handle : next++));
        g(330, Hex(table));
        g(100, "AcDbSymbolTableRecord");
        g(100, subclass);
        g(2, name);
        g(70, 0);
    };
    const auto end = [&] { g(0, "ENDTAB"); };

    begin("VPORT", 1);
    record("VPORT", "AcDbViewportTableRecord", "*Active");
    g(10, "0");
    g(20, "0");
    g(11, "1");
    g(21, "1");
    // The first view is centred on the drawing and 1.1 times its height, which leaves 5 % free
    // above and below.
    g(12, Number(widthMm / 2));
    g(22, Number(heightMm / 2));
    g(13, "0");
    g(23, "0");
    g(14, "10");
    g(24, "10");
    g(15, "10");
    g(25, "10");
    g.Point(16, 0, 0);
    g(36, "1");
    g.Point(17, 0, 0);
    g(40, Number(heightMm * 1.1));
    // The view's width to height; a drawing with no height gets 1 instead of a division by zero.
    g(41, Number(heightMm > 0 ? widthMm / heightMm : 1));
    g(42, "50");
    g(43, "0");
    g(44, "0");
    g(50, "0");
    g(51, "0");
    g(71, 0);
    g(72, 100);
    g(73, 1);
    g(74, 3);
    g(75, 0);
    g(76, 0);
    g(77, 0);
    g(78, 0);
    g(281, 0);
    g(65, 1);
    g.Point(110, 0, 0);
    g(111, "1");
    g(121, "0");
    g(131, "0");
    g(112, "0");
    g(122, "1");
    g(132, "0");
    g(79, 0);
    g(146, "0");
    end();

    // The two extra records are ByBlock and ByLayer, which the format expects beside the real line
    // types.
    begin("LTYPE", LineTypes().size() + 2);
    const auto lineType = [&](const std::string& name, const char* description,
                              const std::vector<double>& pattern) {
        record("LTYPE", "AcDbLinetypeTableRecord", name);
        g(3, description);
        g(72, 65);
        g(73, static_cast<int>(pattern.size()));
        // The pattern's full length counts dashes and gaps alike: 6, -1.5, 0, -1.5 give 9 mm.
        double length = 0;
        for (const double piece : pattern)
            length += std::abs(piece);
        g(40, Number(length));
        for (const double piece : pattern) {
            g(49, Number(piece));
            g(74, 0);
        }
    };
    lineType("ByBlock", "", {});
    lineType("ByLayer", "", {});
    for (const TLineType& type : LineTypes())
        lineType(type.Name, type.Description, type.Pattern);
    end();

    begin("LAYER", DxfLayers().size());
    for (const TDxfLayer& layer : DxfLayers()) {
        record("LAYER", "AcDbLayerTableRecord", layer.Name);
        g(62, layer.Colour);
        g(6, "Continuous");
        g(370, layer.LineWeight);
    }
    end();

    begin("STYLE", Styles_.size() + 1);
    const auto style = [&](const std::string& name, const std::string& file) {
        record("STYLE", "AcDbTextStyleTableRecord", name);
        // A height of 0 leaves the size to the texts themselves, which carry it in group 40.
        g(40, "0");
        g(41, "1");
        g(50, "0");
        g(71, 0);
        g(42, "2.5");
        g(3, file);
        g(4, "");
    };
    style("Standard", "txt");
    // These are the styles that Style() collected while texts were drawn, so this table cannot be
    // written before the drawing ends.
    for (const auto& [name, row] : Styles_) {
        style(name, row.File);
        // The TrueType family as CAD programs look it up, bold where it is.
        g(1001, "ACAD");
        g(1000, row.Family);
        g(1071, row.Bold ? 0x2000000 : 0);
    }
    end();

    begin("VIEW", 0);
    end();
    begin("UCS", 0);
    end();
    begin("APPID", 1);
    // The application name under which the font families were attached to the styles above has to
    // be registered here.
    record("APPID", "AcDbRegAppTableRecord", "ACAD");
    end();

    begin("DIMSTYLE", 1);
    g(100, "AcDbDimStyleTable");
    g(71, 0);
    record("DIMSTYLE", "AcDbDimStyleTableRecord", "Standard");
    end();

    // These records take fixed handles rather than the next free ones, because the entities,
    // blocks and layouts refer to them by those numbers.
    begin("BLOCK_RECORD", 2, HBlockRecords);
    record("BLOCK_RECORD", "AcDbBlockTableRecord", "*Model_Space", HModelRecord);
    g(340, Hex(HModelLayout));
    g(70, 0);
    g(280, 1);
    g(281, 0);
    record("BLOCK_RECORD", "AcDbBlockTableRecord", "*Paper_Space", HPaperRecord);
    g(340, Hex(HPaperLayout));
    g(70, 0);
    g(280, 1);
    g(281, 0);
    end();
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "BLOCKS");
    // The blocks of the model and the paper are empty here; the model's entities stand in their
    // own section and point to its record as owner. The parameters begin and end are handles and
    // hide the table lambdas of the same names.
    const auto block = [&](const char* name, unsigned owner, unsigned begin, unsigned end,
                           bool paper) {
        g(0, "BLOCK");
        g(5, Hex(begin));
        g(330, Hex(owner));
        g(100, "AcDbEntity");
        if (paper)
            g(67, 1);
        g(8, "0");
        g(100, "AcDbBlockBegin");
        g(2, name);
        g(70, 0);
        g.Point(10, 0, 0);
        g(3, name);
        g(1, "");
        g(0, "ENDBLK");
        g(5, Hex(end));
        g(330, Hex(owner));
        g(100, "AcDbEntity");
        if (paper)
            g(67, 1);
        g(8, "0");
        g(100, "AcDbBlockEnd");
    };
    block("*Model_Space", HModelRecord, HModelBlock, HModelEnd, false);
    block("*Paper_Space", HPaperRecord, HPaperBlock, HPaperEnd, true);
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "ENTITIES");
    g.Text += Groups_.Text;
    g(0, "ENDSEC");

    g(0, "SECTION");
    g(2, "OBJECTS");
    // Entries are pairs of a name and the handle of the object it leads to; the owner 0 marks the
    // root.
    const auto dictionary = [&](unsigned handle, unsigned owner,
                                const std::vector<std::pair<const char*, unsigned>>& entries) {
        g(0, "DICTIONARY");
        g(5, Hex(handle));
        g(330, Hex(owner));
        g(100, "AcDbDictionary");
        g(281, 1);
        for (const auto& [name, entry] : entries) {
            g(3, name);
            g(350, Hex(entry));
        }
    };
    // The root dictionary has to be the first object of the section, and the other two hang from
    // it.
    dictionary(HRoot, 0, {{"ACAD_GROUP", HGroups}, {"ACAD_LAYOUT", HLayouts}});
    dictionary(HGroups, HRoot, {});
    // The names must match those the LAYOUT objects are given below, and the handles are the ones
    // they are written with.
    dictionary(HLayouts, HRoot, {{"Layout1", HPaperLayout}, {"Model", HModelLayout}});
    // The layouts: the model at the drawing's size in millimetres, and one paper layout.
    const auto layout = [&](unsigned handle, const char* name, int order, unsigned record) {
        g(0, "LAYOUT");
        g(5, Hex(handle));
        // The layout names its dictionary twice, in this list of reactors and then as its owner.
        g(102, "{ACAD_REACTORS");
        g(330, Hex(HLayouts));
        g(102, "}");
        g(330, Hex(HLayouts));
        g(100, "AcDbPlotSettings");
        g(1, "");
        g(2, "none_device");
        g(4, "");
        g(6, "");
        for (const int code : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49})
            g(code, "0");
        g(140, "0");
        g(141, "0");
        g(142, "1");
        g(143, "1");
        g(70, 688);
        g(72, 1);
        g(73, 0);
        g(74, 5);
        g(7, "");
        g(75, 16);
        g(147, "1");
        g(76, 0);
        g(77, 2);
        g(78, 300);
        g(148, "0");
        g(149, "0");
        g(100, "AcDbLayout");
        g(1, name);
        g(70, 1);
        g(71, order);
        g(10, "0");
        g(20, "0");
        g(11, Number(widthMm));
        g(21, Number(heightMm));
        g.Point(12, 0, 0);
        g.Point(14, 0, 0);
        g.Point(15, widthMm, heightMm);
        g(146, "0");
        g.Point(13, 0, 0);
        g.Point(16, 1, 0);
        g.Point(17, 0, 1);
        g(76, 0);
        // This link to the block record answers the one in group 340 of that record, so the two
        // must be kept in step.
        g(330, Hex(record));
    };
    layout(HModelLayout, "Model", 0, HModelRecord);
    layout(HPaperLayout, "Layout1", 1, HPaperRecord);
    g(0, "ENDSEC");
    g(0, "EOF");
    // The frame takes 28 handles besides the drawn styles, and 224 lie between 0x20 and 0x100, so
    // up to 196 styles fit. One more would repeat the handle of the first entity, and the document
    // is refused rather than written with a duplicate.
    if (next > HFirstEntity)
        throw std::logic_error("the DXF document's frame outgrew its handles");
    return QByteArray::fromStdString(g.Text);
}

// The cast gives null when the painter draws on something other than DXF, and the object then has
// no effect, so drawing code can use it on whatever painter it is given.
TDrawnAs::TDrawnAs(QPainter& painter, EDrawn kind)
    : Engine_(dynamic_cast<TDxfEngine*>(painter.paintEngine())) {
    if (Engine_)
        Engine_->Push(kind);
}

// Takes back the kind pushed at construction. Objects must therefore end in the reverse order of
// their start, as scopes make them do.
TDrawnAs::~TDrawnAs() {
    if (Engine_)
        Engine_->Pop();
}

// Qt lays the text out itself and passes the engine a finished position without the flags, so they
// are left with the engine for the length of this one call. Clearing them afterwards keeps a later
// plain drawText from taking on an alignment that is not its own.
void DrawText(QPainter& painter, const QRectF& rect, int flags, const QString& text,
              QRectF* bounds) {
    auto* engine = dynamic_cast<TDxfEngine*>(painter.paintEngine());
    if (engine)
        engine->Alignment = flags;
    painter.drawText(rect, flags, text, bounds);
    if (engine)
        engine->Alignment.reset();
}

namespace {

// The thinnest device QPainter accepts: it owns the engine, hands it out and answers questions
// about size and resolution.
class TDxfDevice : public QPaintDevice {
public:
    TDxfDevice(QSizeF size) : Size_(size), Engine_(size) {}

    QPaintEngine* paintEngine() const override { return &Engine_; }
    const TDxfEngine& Engine() const { return Engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            // Rounded up, so a fractional size does not lose its last part of a unit.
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
            // Font sizes given in points are turned into pixels by this resolution, so it has to
            // agree with the one the drawing's units are meant for.
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt asks for the pixel ratio multiplied by a fixed factor, so this answer stands for
            // 1, the same as the plain one above.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSizeF Size_;
    // Mutable because Qt asks for the engine through a const method but needs a pointer it can
    // draw with.
    mutable TDxfEngine Engine_;
};

} // namespace

QByteArray DxfBytes(QSizeF size, const std::function<void(QPainter&)>& draw) {
    TDxfDevice device(size);
    {
        // The painter ends with this inner scope, before the document is put together, so the
        // entities are complete by then.
        QPainter painter(&device);
        draw(painter);
    }
    return device.Engine().Document();
}
