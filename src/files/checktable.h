// A student's table of values to check, and the verdicts on them as CSV. The table has a row
// name,position,value per value ("v_C,3,1.25"; a header row "name,position,value" may lead; ";"
// may separate the cells instead, and then the value may take "," as its decimal sign); the
// position is a position's name ("3", "7'"), empty for a figure of the whole turn (J_fw). A row
// "mu_v,,0.04" (mu_l, mu_v, mu_a, mu_f) gives the student's scale for the lengths on the plans
// (pb, pc, ... in mm), for every row of the table; the scales of the input stand otherwise.
#pragma once

#include "analysis/positions.h"
#include "analysis/studentcheck.h"

#include <iosfwd>
#include <string>
#include <vector>

// The largest table read: far beyond any sheet's values.
constexpr long long MaxCheckTableBytes = 1 << 20;

struct TCheckRow {
    int Line = 0; // in the file, from 1
    std::string Name, Position, Value;
};

// The rows of the table's text (no header, no empty lines).
std::vector<TCheckRow> ParseCheckTable(const std::string& text);

extern const char* const CheckHeader;

// A row per row of the table: name,position,phi_deg,value,program,error_pct,verdict with the
// verdict "within", "beyond", "no value" or "bad row" and, in the last column, why there is no
// verdict; a scale's row is echoed with the verdict "scale". The program's value is written only
// when `showProgram`. Returns how many rows could not be read (an unknown name or position, a value
// that is no number).
int WriteCheckVerdicts(const std::vector<TCheckRow>& rows, const TCheckInput& input,
                       const std::vector<TCoursePosition>& positions, double allowedPercent,
                       bool showProgram, std::ostream& out);
