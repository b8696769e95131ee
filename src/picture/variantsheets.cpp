#include "picture/variantsheets.h"

#include "analysis/forces.h"
#include "files/safewrite.h"
#include "files/variantfiles.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180;
const QColor Black(0, 0, 0);
const QColor Grey(120, 120, 120);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The value of a name in the turn's summary, as the answer key holds it.
QString Figure(const std::string& csvRow, const std::string& header, const std::string& name) {
    std::vector<std::string> names;
    std::vector<std::string> values;
    for (const auto& [text, into] : {std::pair{&header, &names}, std::pair{&csvRow, &values}}) {
        std::size_t from = 0;
        while (true) {
            const auto comma = text->find(',', from);
            into->push_back(text->substr(from, comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
    }
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name)
            return Text(values[i]);
    return {};
}

QString UnitRussian(const std::string& unit) {
    return unit == "m" ? "м" : unit == "dm" ? "дм" : unit == "cm" ? "см" : "мм";
}

QFont SheetFont(double points, bool bold = false) {
    QFont font("Liberation Sans");
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// An A4 document at 72 dots per inch, so painter units are points.
class TSheetPdf {
public:
    TSheetPdf(bool landscape, const QString& title) : buffer_(&bytes_) {
        buffer_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&buffer_);
        pdf_->setResolution(72);
        pdf_->setPageSize(QPageSize(QPageSize::A4));
        pdf_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf_->setTitle(title);
        pdf_->setCreator("richag");
        painter_ = std::make_unique<QPainter>(pdf_.get());
        painter_->setRenderHint(QPainter::Antialiasing, true);
    }
    QPainter& Painter() { return *painter_; }
    QRectF Page() const { return QRectF(0, 0, pdf_->width(), pdf_->height()); }
    void NewPage() { pdf_->newPage(); }
    QByteArray Finish() {
        painter_.reset();
        pdf_.reset();
        return bytes_;
    }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> pdf_;
    std::unique_ptr<QPainter> painter_;
};

void DrawGround(QPainter& painter, QPointF at, double size) {
    painter.setPen(QPen(Black, 1));
    const double y = at.y() + size;
    painter.drawLine(QPointF(at.x() - size, y), QPointF(at.x() + size, y));
    painter.drawLine(at, QPointF(at.x(), y));
    for (double x = at.x() - size; x < at.x() + size; x += size / 3)
        painter.drawLine(QPointF(x + size / 3, y), QPointF(x, y + size / 2));
}

void DrawJoint(QPainter& painter, QPointF at, double radius) {
    painter.setPen(QPen(Black, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
}

// A table of rows of cells: the first row bold, every cell boxed.
void DrawTable(QPainter& painter, QPointF at, const std::vector<double>& widths, double rowHeight,
               const std::vector<QStringList>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        painter.setFont(SheetFont(9, r == 0));
        double x = at.x();
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, at.y() + rowHeight * double(r), widths[c], rowHeight);
            painter.setPen(QPen(Black, 0.5));
            painter.drawRect(cell);
            if (c < std::size_t(rows[r].size()))
                painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                 rows[r][int(c)]);
            x += widths[c];
        }
    }
}

} // namespace

void DrawVariantScheme(QPainter& painter, const QRectF& target, const TLinkageDims& dims) {
    const TPose pose = PoseAt(dims, dims.Fi0);
    const double ux = std::cos(dims.Lambda);
    const double uy = std::sin(dims.Lambda);
    // The drawn lever reaches B, the pin and its drawn end.
    const double leverReach =
        std::max({dims.L2, dims.L22, std::hypot(pose.P.x - dims.a, pose.P.y - dims.b)});
    const TPoint2 leverEnd = {dims.a + leverReach * std::cos(pose.Theta),
                              dims.b + leverReach * std::sin(pose.Theta)};
    std::vector<TPoint2> points = {{0, 0},
                                   {dims.a, dims.b},
                                   pose.P,
                                   pose.B,
                                   leverEnd,
                                   {-dims.L1, -dims.L1},
                                   {dims.L1, dims.L1},
                                   {0, dims.d}};
    if (pose.Assembled)
        points.push_back(pose.C);
    double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const TPoint2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            continue;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double margin = 30;
    const double scale = std::min((target.width() - 2 * margin) / std::max(maxX - minX, 1e-9),
                                  (target.height() - 2 * margin) / std::max(maxY - minY, 1e-9));
    const double left = target.left() + (target.width() - (maxX - minX) * scale) / 2;
    const double top = target.top() + (target.height() - (maxY - minY) * scale) / 2;
    const auto map = [&](TPoint2 p) {
        return QPointF(left + (p.x - minX) * scale, top + (maxY - p.y) * scale);
    };

    painter.save();
    painter.setClipRect(target);
    painter.setFont(SheetFont(10));
    // The guide through (0, d), dash-dot.
    const double reach = 3 * std::hypot(maxX - minX, maxY - minY);
    painter.setPen(QPen(Grey, 0.8, Qt::DashDotLine));
    painter.drawLine(map({-reach * ux, dims.d - reach * uy}),
                     map({reach * ux, dims.d + reach * uy}));
    // The crank circle, thin.
    painter.setPen(QPen(Grey, 0.5, Qt::DashLine));
    painter.drawEllipse(map({0, 0}), std::fabs(dims.L1) * scale, std::fabs(dims.L1) * scale);

    painter.setPen(QPen(Black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(map({0, 0}), map(pose.P));
    if (pose.LeverDefined)
        painter.drawLine(map({dims.a, dims.b}), map(leverEnd));
    if (pose.Assembled) {
        painter.drawLine(map(pose.B), map(pose.C));
        painter.save();
        painter.translate(map(pose.C));
        painter.rotate(-dims.Lambda / Degree);
        painter.setPen(QPen(Black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(-9, -5, 18, 10));
        painter.restore();
    }
    // The block on the pin.
    painter.save();
    painter.translate(map(pose.P));
    painter.rotate(-pose.Theta / Degree);
    painter.setPen(QPen(Black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-7, -4, 14, 8));
    painter.restore();

    for (const TPoint2& fixed : {TPoint2{0, 0}, TPoint2{dims.a, dims.b}})
        DrawGround(painter, map(fixed), 8);
    for (const TPoint2& joint : {TPoint2{0, 0}, TPoint2{dims.a, dims.b}, pose.P, pose.B})
        DrawJoint(painter, map(joint), 3);
    painter.setPen(Black);
    const auto letter = [&](TPoint2 p, const QString& text) {
        if (std::isfinite(p.x) && std::isfinite(p.y))
            painter.drawText(map(p) + QPointF(6, -6), text);
    };
    letter({0, 0}, "O");
    letter({dims.a, dims.b}, "A");
    letter(pose.P, "P");
    letter(pose.B, "B");
    if (pose.Assembled)
        letter(pose.C, "C");
    letter({0, dims.d}, "(0, d)");
    // The crank's direction of turning.
    painter.drawText(map({0, 0}) + QPointF(-30, 22), QString::fromUtf8("ω₁ ↺"));
    painter.restore();
}

QByteArray VariantTaskSheetPdf(const TVariant& variant, const TVariantRanges& ranges) {
    TSheetPdf pdf(false, QString("Вариант %1").arg(variant.Number));
    QPainter& painter = pdf.Painter();
    const QRectF page = pdf.Page();
    const double margin = 50;
    const double width = page.width() - 2 * margin;
    double y = margin;

    painter.setPen(Black);
    painter.setFont(SheetFont(14, true));
    painter.drawText(QRectF(margin, y, width, 22), Qt::AlignHCenter,
                     QString("Кулисный механизм. Вариант %1").arg(variant.Number));
    y += 30;

    DrawVariantScheme(painter, QRectF(margin, y, width, 260), variant.Dims);
    y += 270;

    const auto text = [&](TVariantDim dim) {
        return Text(variant.Texts[int(VariantDimField(dim))]);
    };
    const QString unit = UnitRussian(ranges.Unit);
    std::vector<QStringList> dims = {
        {"a", "b", "d", "Λ, °", "φ₀, °", "L1", "L2", "L3", "L22", "n, об/мин", "F, Н", "δ"},
        {text(TVariantDim::a), text(TVariantDim::b), text(TVariantDim::d),
         text(TVariantDim::Lambda), text(TVariantDim::Fi0), text(TVariantDim::L1),
         text(TVariantDim::L2), text(TVariantDim::L3), text(TVariantDim::L22),
         Text(variant.RpmText), Text(variant.ForceText), QString::number(ranges.Delta)}};
    const double cell = width / 12;
    DrawTable(painter, QPointF(margin, y), std::vector<double>(12, cell), 18, dims);
    y += 2 * 18 + 6;
    // The masses and moments of inertia the force sheet takes for these dimensions.
    {
        const TLengthUnit lengthUnit = ParseLengthUnit(ranges.Unit).value_or(TLengthUnit::Metre);
        const TForceParams params = DefaultForceParams(variant.Dims, lengthUnit);
        const auto number = [](double value) { return QString::number(value, 'g', 4); };
        const std::vector<QStringList> masses = {{"m1, кг", "m2, кг", "m3, кг", "m4, кг", "m5, кг",
                                                  "JS1, кг·м²", "JS3, кг·м²", "JS4, кг·м²"},
                                                 {number(params.Mass[0]), number(params.Mass[1]),
                                                  number(params.Mass[2]), number(params.Mass[3]),
                                                  number(params.Mass[4]), number(params.J1),
                                                  number(params.J3), number(params.J4)}};
        DrawTable(painter, QPointF(margin, y), std::vector<double>(8, width / 8), 18, masses);
        y += 2 * 18 + 6;
    }
    painter.setFont(SheetFont(9));
    painter.drawText(
        QRectF(margin, y, width, 28), Qt::AlignLeft | Qt::TextWordWrap,
        "Длины a, b, d, L1, L2, L3, L22 — в " + unit +
            "; A = (a, b) относительно O; направляющая проходит через (0, d) "
            "под углом Λ к оси x; L22 — длина кулисы AS; центры масс — середины OP, AS, BC; "
            "ускорение свободного падения 9,81 м/с².");
    y += 34;

    painter.setFont(SheetFont(10));
    const QString task =
        QString("Задание. Кривошип OP вращается против часовой стрелки с постоянной частотой "
                "n = %1 об/мин; φ — угол кривошипа от оси x. Для механизма варианта %2:\n"
                "1. Построить план положений (12 положений) и найти крайние положения ползуна C "
                "(s — расстояние C вдоль направляющей от точки (0, d)), ход H и коэффициент "
                "изменения скорости K.\n"
                "2. Построить планы скоростей и ускорений; найти наибольший угол давления.\n"
                "3. Выполнить силовой расчёт при силе полезного сопротивления F = %3 Н, "
                "приложенной к ползуну на рабочем ходу; найти уравновешивающий момент Мур на "
                "кривошипе и его наибольшую величину.\n"
                "4. Определить момент инерции маховика Jм при коэффициенте неравномерности "
                "δ = %4.")
            .arg(Text(variant.RpmText), QString::number(variant.Number), Text(variant.ForceText),
                 QString::number(ranges.Delta));
    const QRectF taskBox(margin, y, width, 150);
    QRectF used;
    painter.drawText(taskBox, Qt::AlignLeft | Qt::TextWordWrap, task, &used);
    y += used.height() + 14;

    painter.setFont(SheetFont(11, true));
    painter.drawText(QRectF(margin, y, width, 16), Qt::AlignLeft, "Ответы");
    y += 20;
    const std::vector<QStringList> answers = {
        {"Величина", "Ответ", "Величина", "Ответ"},
        {"s_min, " + unit, "", "φ при s_min, °", ""},
        {"s_max, " + unit, "", "φ при s_max, °", ""},
        {"Ход H, " + unit, "", "K", ""},
        {"Наибольший угол давления, °", "", "φ при нём, °", ""},
        {"Наибольший |Мур|, Н·м", "", "φ при нём, °", ""},
        {"Jм, кг·м²", "", "", ""}};
    DrawTable(painter, QPointF(margin, y), {width * 0.32, width * 0.18, width * 0.32, width * 0.18},
              24, answers);
    y += 24 * double(answers.size()) + 16;
    painter.setFont(SheetFont(10));
    painter.drawText(QRectF(margin, y, width, 16), Qt::AlignLeft,
                     "Студент: ______________________   Группа: __________   Дата: __________");
    return pdf.Finish();
}

QByteArray VariantAnswerSheetPdf(const std::vector<TVariant>& variants,
                                 const TVariantRanges& ranges) {
    TSheetPdf pdf(true, "Ответы к вариантам");
    QPainter& painter = pdf.Painter();
    const QRectF page = pdf.Page();
    const double margin = 36;
    const double width = page.width() - 2 * margin;
    const std::string csv = VariantAnswersCsv(variants, ranges);
    const std::string header = VariantAnswersHeader;
    std::vector<std::string> rows;
    {
        std::size_t from = csv.find('\n') + 1;
        while (from < csv.size()) {
            const auto end = csv.find('\n', from);
            rows.push_back(csv.substr(from, end - from));
            from = end + 1;
        }
    }
    const QStringList columns = {"№", "s_min", "s_max",    "φ(s_min), °", "φ(s_max), °",
                                 "H", "K",     "γ_max, °", "φ(γ_max), °"};
    const char* const names[] = {"variant",         "s_min",  "s_max",      "phi_s_min",
                                 "phi_s_max",       "stroke", "time_ratio", "max_pressure_angle",
                                 "phi_max_pressure"};
    const double rowHeight = 15;
    const int perPage = int((page.height() - 2 * margin - 40) / rowHeight) - 1;
    for (std::size_t first = 0; first < rows.size(); first += std::size_t(perPage)) {
        if (first > 0)
            pdf.NewPage();
        painter.setPen(Black);
        painter.setFont(SheetFont(13, true));
        painter.drawText(QRectF(margin, margin, width, 20), Qt::AlignLeft,
                         QString("Ответы к вариантам (единица длины: %1, δ = %2)")
                             .arg(UnitRussian(ranges.Unit), QString::number(ranges.Delta)));
        std::vector<QStringList> table = {columns};
        for (std::size_t r = first; r < std::min(rows.size(), first + std::size_t(perPage)); ++r) {
            QStringList cells;
            for (const char* name : names)
                cells << Figure(rows[r], header, name);
            table.push_back(cells);
        }
        std::vector<double> widths(std::size_t(columns.size()),
                                   (width - 30) / double(columns.size() - 1));
        widths[0] = 30;
        DrawTable(painter, QPointF(margin, margin + 30), widths, rowHeight, table);
    }
    return pdf.Finish();
}

std::string VariantSheetFileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "variant-%02d.pdf", number);
    return name;
}

bool WriteVariantPackage(const std::string& folder, const std::vector<TVariant>& variants,
                         const TVariantRanges& ranges,
                         const std::function<bool(int done, int total)>& progress) {
    const int total = 2 * int(variants.size()) + 2;
    std::vector<std::string> written;
    const auto removeWritten = [&] {
        for (const std::string& file : written)
            QFile::remove(Text(file));
    };
    int done = 0;
    const auto write = [&](const std::string& name, const QByteArray& bytes) {
        const std::string file = (std::filesystem::path(folder) / name).string();
        try {
            WriteFileSafely(file, bytes);
        } catch (...) {
            removeWritten();
            throw;
        }
        written.push_back(file);
        ++done;
        if (progress && !progress(done, total)) {
            removeWritten();
            return false;
        }
        return true;
    };
    for (const TVariant& variant : variants) {
        if (!write(VariantSetFileName(variant.Number),
                   FormatDimensionSet(VariantDimensionSet(variant, ranges), '.')) ||
            !write(VariantSheetFileName(variant.Number), VariantTaskSheetPdf(variant, ranges)))
            return false;
    }
    const std::string csv = VariantAnswersCsv(variants, ranges);
    return write("answers.csv", QByteArray::fromStdString(csv)) &&
           write("answers.pdf", VariantAnswerSheetPdf(variants, ranges));
}
