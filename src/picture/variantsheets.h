// The printed side of a class's variants: a task sheet per variant (the scheme with the
// variant's dimensions, the task in Russian, room for the answers) and one answer sheet for the
// teacher, as A4 PDF; and the whole package written into a folder.
#pragma once

#include "analysis/variants.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

class QPainter;
class QRectF;

QByteArray VariantTaskSheetPdf(const TVariant& variant, const TVariantRanges& ranges);
QByteArray VariantAnswerSheetPdf(const std::vector<TVariant>& variants,
                                 const TVariantRanges& ranges);

// "variant-01.pdf" and so on.
std::string VariantSheetFileName(int number);

// Writes into the folder (which must exist), each through the safe write: variant-NN.richag and
// variant-NN.pdf for every variant, answers.csv and answers.pdf. `progress` is told each file
// written and how many there are, and returns false to stop: the files this call wrote are then
// removed again and it returns false. A file that cannot be written raises its error, after the
// files written before it are removed.
bool WriteVariantPackage(const std::string& folder, const std::vector<TVariant>& variants,
                         const TVariantRanges& ranges,
                         const std::function<bool(int done, int total)>& progress = {});
