// The texts of an SVG that Qt wrote, as runs where they start. Qt writes a text as several runs
// where its script changes (Latin, Greek, Cyrillic; digits and signs go with their neighbours),
// so a line is read back by joining the runs at its height in their order across.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <vector>

struct TSvgRun {
    double X = 0, Y = 0;
    QString Text;
};

inline std::vector<TSvgRun> SvgRuns(const QString& svg) {
    std::vector<TSvgRun> runs;
    const QRegularExpression at(
        "<text[^>]* x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\"[^>]*>([^<]*)</text>");
    for (auto m = at.globalMatch(svg); m.hasNext();) {
        const auto match = m.next();
        runs.push_back(
            {match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3)});
    }
    return runs;
}

// The runs at the height y that start from `left` up to `right`, joined in their order across.
inline QString JoinedRuns(const std::vector<TSvgRun>& runs, double y, double left = -1e9,
                          double right = 1e9) {
    std::vector<TSvgRun> line;
    for (const TSvgRun& run : runs)
        if (std::abs(run.Y - y) < 0.01 && run.X >= left && run.X < right)
            line.push_back(run);
    std::sort(line.begin(), line.end(),
              [](const TSvgRun& a, const TSvgRun& b) { return a.X < b.X; });
    QString text;
    for (const TSvgRun& run : line)
        text += run.Text;
    return text;
}
