// The explanatory note of the course project on the linkage: a document in the run's language
// with a title page, the task, the structure, the kinematic and force analyses at one crank
// position, the dynamics and the flywheel. Each section says its method in a sentence; each
// formula is numbered and written again with the numbers put in and its result with its unit;
// the course's tables are tables and the sheets' drawings are numbered figures. One document
// for the window's preview, the ODT and the PDF (A4, pages numbered).
#pragma once

#include "analysis/forces.h"
#include "analysis/linkmotion.h"
#include "analysis/notetitle.h"
#include "analysis/synthesis.h"
#include "analysis/turn.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <optional>
#include <string>

class QTextDocument;

struct TNoteRequest {
    TLinkageDims Dims;
    TLengthUnit Unit = TLengthUnit::Metre;
    double Rpm = 60;
    TForceParams Given;
    double Delta = 0.05;
    std::optional<double> DiscDiameter; // m; the width ratio's disc without it
    double DiscWidthRatio = 0.2;
    double Phi = 0; // the chosen crank angle, radians, Fi0 included
    // The kinematics at every position of the plan, the turn in so many steps (PositionCounts),
    // besides the chosen one; without, the chosen position only. The dynamics' table is at the
    // plan's positions, of 12 steps without.
    std::optional<int> Positions;
    TNoteTitle Title;
    QDate Date;
    // The design from K and H the dimensions came from: the note's last section states it, while
    // the dimensions give those K and H.
    std::optional<TSynthesisRecord> Synthesis;
};

// The note of what the user has entered, at the crank angle of the last step; nothing while a
// field is bad.
class TUserInput;
std::optional<TNoteRequest> NoteRequest(const TUserInput& input);

// The document; its images are held as its resources.
std::unique_ptr<QTextDocument> MakeNote(const TNoteRequest& request);

enum class TNoteFormat { Odt, Pdf };
// By the file's extension in any letter case: ".odt" or ".pdf"; nothing otherwise.
std::optional<TNoteFormat> NoteFormatOf(const std::string& fileName);

// The document as the bytes of an OpenDocument text, or of an A4 PDF with numbered pages.
QByteArray NoteOdt(const QTextDocument& note);
QByteArray NotePdf(const QTextDocument& note);
QByteArray NoteBytes(const TNoteRequest& request, TNoteFormat format);
