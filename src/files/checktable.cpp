/*
 * Turns the text of a typed table into rows and answers each row with one CSV line.
 * ParseCheckTable only splits and trims, keeping values as text with their line numbers, so
 * nothing is judged there. WriteCheckVerdicts then passes over the rows twice: first to gather the
 * scales, then to write a verdict for each row using all of them. A row that cannot be read
 * becomes a "bad row" line and is counted, and the run goes on.
 */
#include "files/checktable.h"

#include "core/numberread.h"
#include "core/present.h"
#include "core/translate.h"

#include <ostream>
#include <sstream>

namespace {

// Strips blanks from both ends, and the "\r" that std::getline leaves when lines end in "\r\n". A
// blank text is returned early, since find_first_not_of then gives npos, which substr would
// refuse.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A cell of the verdicts: a text with a separator or a quote in it is quoted.
std::string TextCell(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos)
        return text;
    // Quotes inside are doubled: a"b,c becomes "a""b,c".
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

} // namespace

const char* const CheckHeader = "name,position,phi_deg,value,program,error_pct,verdict,reason";

std::vector<TCheckRow> ParseCheckTable(const std::string& text) {
    std::vector<TCheckRow> rows;
    std::istringstream in(text);
    int line = 0;
    for (std::string row; std::getline(in, row);) {
        ++line;
        // A byte order mark can stand only before the first line. Left in place, it would make the
        // first cell differ from "name" and the header would be taken for a value.
        if (line == 1 && row.starts_with("\xEF\xBB\xBF"))
            row.erase(0, 3);
        if (Trimmed(row).empty())
            continue;
        // One ";" anywhere decides for the whole row: "v_C;3;1,25" splits into "v_C", "3" and
        // "1,25", the comma staying in the number.
        const char separator = row.find(';') != std::string::npos ? ';' : ',';
        std::vector<std::string> cells;
        std::istringstream cellsIn(row);
        for (std::string cell; std::getline(cellsIn, cell, separator);)
            cells.push_back(Trimmed(cell));
        // std::getline yields no cell after a trailing separator, so "v_C,3," gives two cells.
        // Padding to three makes the indexing below valid.
        cells.resize(std::max<std::size_t>(cells.size(), 3));
        // Only before the first kept row is "name" a header; further down it is an ordinary row.
        if (rows.empty() && cells[0] == "name")
            continue;
        // Cells beyond the third are kept in the value, which then does not read.
        std::string value = cells[2];
        for (std::size_t i = 3; i < cells.size(); ++i)
            value += separator + cells[i];
        rows.push_back({line, cells[0], cells[1], value});
    }
    return rows;
}

namespace {

// The scale a row of the table gives by its name ("mu_v"), or null.
const TScaleRow* ScaleOfRow(const std::string& name) {
    for (const TScaleRow& row : ScaleRows)
        if (name == "mu_" + std::string(row.Key))
            return &row;
    return nullptr;
}

} // namespace

int WriteCheckVerdicts(const std::vector<TCheckRow>& rows, const TCheckInput& given,
                       const std::vector<TCoursePosition>& positions, double allowedPercent,
                       bool showProgram, std::ostream& out) {
    // The table's own scales stand for every row, wherever they are given.
    TCheckInput input = given;
    // A later valid scale replaces an earlier one of the same kind. Unreadable or out-of-range
    // scales are passed over here and refused in the second pass.
    for (const TCheckRow& row : rows)
        if (const TScaleRow* scale = ScaleOfRow(row.Name))
            if (const std::optional<double> value = ReadTypedNumber(row.Value);
                value && ScaleRange.Holds(*value))
                input.Scales[scale->Kind] = *value;
    out << CheckHeader << "\n";
    int bad = 0;
    for (const TCheckRow& row : rows) {
        out << TextCell(row.Name) << "," << TextCell(row.Position) << ",";
        // Completes a line whose name and position are already written: phi_deg, program and
        // error_pct stay empty, so the line keeps its eight columns.
        const auto refuse = [&](const std::string& why) {
            ++bad;
            out << "," << TextCell(row.Value) << ",,,bad row,"
                << TextCell(FillText(Translate("CheckTable", "строка %1: %2"),
                                     {std::to_string(row.Line), why}))
                << "\n";
        };
        if (ScaleOfRow(row.Name)) {
            const std::optional<double> value = ReadTypedNumber(row.Value);
            if (!value || !ScaleRange.Holds(*value)) {
                refuse(FillText(Translate("CheckTable", "масштаб «%1» — не число %2"),
                                {row.Value, ScaleRange.Described('.')}));
                continue;
            }
            out << "," << DataCell(*value) << ",,,scale,\n";
            continue;
        }
        const TCheckQuantity* quantity = CheckQuantity(row.Name);
        if (!quantity) {
            refuse(FillText(Translate("CheckTable", "неизвестная величина «%1»"), {row.Name}));
            continue;
        }
        double phiDeg = 0;
        // A figure of the whole turn is checked with angle 0, but its phi_deg cell is left empty
        // below.
        if (quantity->AtPosition) {
            const TCoursePosition* position = FindPosition(positions, row.Position);
            if (!position) {
                refuse(FillText(Translate("CheckTable", "нет положения «%1»"), {row.Position}));
                continue;
            }
            phiDeg = position->PhiDeg;
        }
        const std::optional<double> typed = ReadTypedNumber(row.Value);
        if (!typed) {
            refuse(FillText(Translate("CheckTable", "«%1» — не число"), {row.Value}));
            continue;
        }
        const TCheckVerdict verdict = CheckValue(input, *quantity, phiDeg, *typed, allowedPercent);
        out << (quantity->AtPosition ? DataCell(phiDeg) : std::string()) << "," << DataCell(*typed)
            << ",";
        // The row was read, so it is not added to the count of bad rows.
        if (verdict.Outcome == TCheckOutcome::NoValue) {
            out << ",,no value," << TextCell(verdict.Reason) << "\n";
            continue;
        }
        out << (showProgram ? DataCell(verdict.Program) : std::string()) << ","
            << PresentFixed(verdict.ErrorPercent, 2) << ","
            << (verdict.Outcome == TCheckOutcome::Within ? "within" : "beyond") << ",";
        if (verdict.AgainstLargest)
            out << TextCell(Translate("CheckTable",
                                      "значение программы здесь ноль: ошибка — от наибольшего за "
                                      "оборот"));
        out << "\n";
    }
    return bad;
}
