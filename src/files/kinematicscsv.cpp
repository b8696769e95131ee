/*
 * Turns a linkage's motion over a crank turn into CSV text, one line per crank angle. The step
 * version only builds the list of angles and hands over to the row version, which writes the
 * header and then solves the linkage afresh at each angle. Nothing carries over between rows, so
 * an angle that cannot be assembled leaves its neighbours untouched.
 */
#include "files/kinematicscsv.h"

#include "core/present.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

// Twenty-two columns: phi_deg and then the 21 entries of `values`, in the same order. A column
// added here needs its value there and one more comma in the empty row.
const char* const KinematicsHeader =
    "phi_deg,omega1,v_P,a_P,theta_deg,omega3,eps3,v_rel,a_rel,a_cor,v_B,a_B,eps_deg,omega4,eps4,"
    "v_CB,v_C,a_C,v_S3,a_S3,v_S4,a_S4";

void WriteKinematicsCsv(const TLinkageDims& dims, double everyDeg, double rpm, TLengthUnit unit,
                        std::ostream& out) {
    WriteKinematicsCsv(dims, EveryAngleRows(everyDeg), rpm, unit, out);
}

void WriteKinematicsCsv(const TLinkageDims& dims, const TRowAngles& rows, double rpm,
                        TLengthUnit unit, std::ostream& out) {
    WriteRowHeader(rows, out);
    out << KinematicsHeader << "\n";
    std::string line; // a row's cells, written at once
    for (const TRowAngle& row : rows.Rows) {
        const double phiDeg = row.PhiDeg;
        WriteRowLead(rows, row, out);
        const TLinkKinematics k = LinkKinematicsAt(dims, Radians(phiDeg), rpm, unit);
        line.clear();
        AppendDataCell(line, phiDeg);
        // The 21 commas after phi_deg leave 21 empty cells, so the row keeps its 22 columns.
        if (!k.Assembled) {
            out << line << std::string(21, ',') << "\n";
            continue;
        }
        // fmod keeps the sign of the angle: 725 gives 5, but -30 stays -30 and needs the turn
        // added to become 330.
        double lever = std::fmod(Degrees(k.Lever.Angle), 360.0);
        if (lever < 0)
            lever += 360;
        const double values[] = {k.Omega1,
                                 Length(k.P.Vel),
                                 Length(k.P.Acc),
                                 lever,
                                 k.Lever.Omega,
                                 k.Lever.Eps,
                                 k.VRel,
                                 k.ARel,
                                 k.ACor,
                                 Length(k.B.Vel),
                                 Length(k.B.Acc),
                                 Degrees(k.Rod.Angle),
                                 k.Rod.Omega,
                                 k.Rod.Eps,
                                 k.VCB,
                                 k.VC,
                                 k.AC,
                                 Length(k.S3.Vel),
                                 Length(k.S3.Acc),
                                 Length(k.S4.Vel),
                                 Length(k.S4.Acc)};
        for (const double value : values) {
            line += ',';
            AppendDataCell(line, value);
        }
        line += '\n';
        out << line;
    }
}
