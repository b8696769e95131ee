// The pages of an OpenDocument text: Qt's document writer gives the text, its tables and its
// pictures but no page style, so a word processor lays it out on its own default paper without
// page numbers. This adds the style of the pages (A4, the margins, the page's number at the foot
// on the right) to the document's package, and lists it in the package's manifest; every other
// file of the package is kept byte for byte.
#pragma once

#include <QByteArray>

// The package with its page style; raises Exception when the bytes are not a package as Qt's
// writer makes it (a zip file without data descriptors).
QByteArray WithA4NumberedPages(const QByteArray& odt);
