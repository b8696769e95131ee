// richag-table run inside the test's own process: its exit status, what it printed (whole and
// line by line) and its messages. Every test of the tool runs it this way.
#pragma once

#include "table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The cells of one row of the tool's CSV (no quoted cells); a trailing separator ends in an empty
// cell.
inline std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    for (std::string cell; std::getline(in, cell, ',');)
        cells.push_back(cell);
    if (!row.empty() && row.back() == ',')
        cells.emplace_back();
    return cells;
}

// The rows after the header whose second cell is empty: a position the linkage cannot take keeps
// its angle and leaves every other cell empty (checked here). Returns how many there are.
inline int UnassembledRows(const std::vector<std::string>& lines) {
    int empty = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(lines[i]);
        EXPECT_FALSE(cells.empty() || cells[0].empty()) << lines[i];
        if (cells.size() > 1 && cells[1].empty()) {
            ++empty;
            for (std::size_t k = 1; k < cells.size(); ++k)
                EXPECT_EQ(cells[k], "") << lines[i];
        }
    }
    return empty;
}

struct TToolRun {
    int code = 0;
    std::string out;
    std::vector<std::string> lines; // out, line by line
    std::string err;
};

inline TToolRun RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    TToolRun run;
    run.code = RichagTableMain(args, out, err);
    run.out = out.str();
    run.lines = Lines(run.out);
    run.err = err.str();
    return run;
}
