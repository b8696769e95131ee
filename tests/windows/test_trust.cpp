// One test of trust for every window: lengths that span more orders than double precision can
// keep apart, or that are not finite, are refused with one reason, the same in every window, and
// nothing that is not a number reaches a chart.
#include "guitest.h"

#include "analysis/trust.h"
#include "model/step.h"
#include "ui/inputview.h"
#include "windows/windowregistry.h"

#include <QApplication>
#include <QtCharts/QChartView>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

TRichagTexts With(const std::vector<std::pair<TRichagField, const char*>>& set) {
    TRichagTexts texts = DefaultRichagTexts();
    for (const auto& [field, text] : set)
        texts[static_cast<int>(field)] = text;
    return texts;
}

// The reason names the lengths it holds against each other; the linkages a class meets (and
// the awkward ones the other tests use) are trusted.
TEST(Trust, OneReasonForLengthsBeyondDoublePrecision) {
    const struct {
        const char* Name;
        std::function<void(TLinkageDims&)> Change;
        std::vector<std::string> Said; // empty: trusted
    } cases[] = {
        {"default", [](TLinkageDims&) {}, {}},
        {"zero lengths do not count", [](TLinkageDims& d) { d.a = d.b = d.d = d.L1 = 0; }, {}},
        {"a million apart", [](TLinkageDims& d) { d.L1 = 1e6; }, {}},
        {"exactly a million apart",
         [](TLinkageDims& d) {
             d.a = 1;
             d.L1 = 1e6;
         },
         {}},
        {"just over a million apart",
         [](TLinkageDims& d) {
             d.a = 1;
             d.L1 = 1.000001e6;
         },
         {"L1 больше a более чем в миллион раз"}},
        {"crank of 1e38", [](TLinkageDims& d) { d.L1 = 1e38; }, {"L1 больше b", "ненадёжен"}},
        {"tiny offset", [](TLinkageDims& d) { d.a = 1e-7; }, {"d больше a"}},
        {"not finite",
         [](TLinkageDims& d) { d.L3 = std::numeric_limits<double>::infinity(); },
         {"L3 не является конечным"}},
        {"angle not finite", [](TLinkageDims& d) { d.Lambda = NAN; }, {"угол"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TLinkageDims dims = DefaultLinkageDims();
        c.Change(dims);
        const std::optional<std::string> reason = DistrustReason(dims);
        ASSERT_EQ(reason.has_value(), !c.Said.empty()) << reason.value_or("");
        for (const std::string& said : c.Said)
            EXPECT_NE(reason->find(said), std::string::npos) << *reason;
    }
}

// Every window of the registry says what is wrong, whole and in the same words as every other,
// for a crank of 1e38 (which the field takes) and for a field that is no number, and shows no
// figure, plot or sheet; Qt Charts is handed no NaN (it warns of one on stderr); with the default
// linkage again nothing is wrong.
QStringList chartWarnings;

void Record(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (text.contains("nan", Qt::CaseInsensitive))
        chartWarnings << text;
}

TEST(Trust, EveryWindowSaysTheSameReason) {
    TInstalledDialogs dialogs;
    const TRichagTexts absurd = With({{TRichagField::CL1, "1e38"}});
    const TRichagTexts unreadable = With({{TRichagField::CL1, "два"}});
    const struct {
        const char* Name;
        TRichagTexts Texts;
        std::string Said;
    } cases[] = {
        {"untrusted", absurd, *DistrustReason(ReadLinkageDims(absurd, '.'))},
        {"unreadable", unreadable, "Неверное значение в поле «L1»: «два»"},
    };
    chartWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(Record);
    for (const TWindowEntry& entry : AnalysisWindows()) {
        SCOPED_TRACE(entry.Caption);
        const std::unique_ptr<QWidget> window = entry.Make(nullptr);
        auto& follower = dynamic_cast<TInputView&>(*window);
        window->resize(900, 700);
        window->show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Name);
            follower.SetTexts(c.Texts, '.');
            QApplication::processEvents();
            EXPECT_EQ(follower.Message().toStdString(), c.Said);
            for (QChartView* view : window->findChildren<QChartView*>())
                EXPECT_TRUE(view->chart()->series().isEmpty());
        }
        follower.SetTexts(DefaultRichagTexts(), '.');
        QApplication::processEvents();
        EXPECT_EQ(follower.Message(), "");
    }
    qInstallMessageHandler(before);
    EXPECT_TRUE(chartWarnings.isEmpty()) << chartWarnings.join("\n").toStdString();
}

} // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv);
}
