// The printed side of a class's variants: a task sheet per variant (the scheme with the
// variant's dimensions, the task in Russian, room for the answers) and one answer sheet for the
// teacher, as A4 PDF; and the whole package written into a folder.
#pragma once

#include "analysis/variants.h"
#include "core/errors.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

class QPainter;
class QRectF;

// A variant's task sheet and the answer key of a package, their numbers with the decimal
// separator given (the files of the package keep the point).
QByteArray VariantTaskSheetPdf(const TVariant& variant, const TVariantRanges& ranges,
                               char separator = '.');
// The task sheet as a DXF document: its A4 page upright in millimetres at 1:1.
QByteArray VariantTaskSheetDxf(const TVariant& variant, const TVariantRanges& ranges,
                               char separator = '.');
QByteArray VariantAnswerSheetPdf(const std::vector<TVariant>& variants,
                                 const TVariantRanges& ranges, char separator = '.');

// "variant-01.pdf" and so on.
std::string VariantSheetFileName(int number);
// "variant-01.dxf" and so on: a task sheet as DXF, where the package is asked for them.
std::string VariantSheetDxfFileName(int number);
// "note-01.pdf" and so on: a variant's explanatory note, beside the answer key.
std::string VariantNoteFileName(int number);

// A package that could not be written: the message names the file and the reason in Russian.
class EVariantPackageError : public Exception {
    using Exception::Exception;
};

// Writes the package into the folder: variant-NN.richag and variant-NN.pdf for every variant,
// answers.csv and answers.pdf. The package is replaced whole or not at all, even by a run killed
// half-way (files/packagefolder.h): every file is written first into a scratch folder inside it,
// and only when all are written do they take the places of the package there before (all of its
// files, so a smaller package leaves none of a larger one's behind); other files of the folder
// stay. A folder that is not there yet (its parent must be) is made. `progress` is told each file
// written and how many there are, and returns false to stop: then nothing changes and it returns
// false. A failure raises EVariantPackageError, and nothing changes either (where even putting
// the old files back fails, the message says so and the next write puts them back); so does a
// folder another run is writing. With notes each variant's explanatory note (note-NN.pdf, at the
// crank angle Fi0, in the run's language) joins the answer key; the task sheets stay as they are.
// With DXF each task sheet is also written as variant-NN.dxf, for a CAD program.
enum class TPackageNotes { Without, With };
enum class TPackageDxf { Without, With };
bool WriteVariantPackage(const std::string& folder, const std::vector<TVariant>& variants,
                         const TVariantRanges& ranges,
                         const std::function<bool(int done, int total)>& progress = {},
                         char separator = '.', TPackageNotes notes = TPackageNotes::Without,
                         TPackageDxf dxf = TPackageDxf::Without);
