/*
 * Rebuilds a zip package around a new page style. The old central directory is read into a list of
 * entries, and their local records are copied as raw bytes, without unpacking, except for the
 * style sheet and the manifest. Those two are then made anew and appended, and a fresh directory
 * and end record close the file. Since records move, each entry's offset is tracked along the way
 * and patched into its directory record last.
 */
#include "files/odtpages.h"

#include "core/errors.h"
#include "core/translate.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Replaces the package's styles.xml whole. The parts find each other by name: the master page
// Standard points to the layout A4, and its footer's paragraph to the style Footer, so a rename
// must be made at both ends. The margins leave 210 - 20 - 10 = 180 mm for the text's width.
const char* const StylesXml =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
 <office:styles>
  <style:style style:name="Footer" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/></style:style>
 </office:styles>
 <office:automatic-styles>
  <style:page-layout style:name="A4">
   <style:page-layout-properties fo:page-width="210mm" fo:page-height="297mm" style:print-orientation="portrait" fo:margin-top="15mm" fo:margin-bottom="10mm" fo:margin-left="20mm" fo:margin-right="10mm"/>
   <style:footer-style><style:header-footer-properties fo:min-height="5mm"/></style:footer-style>
  </style:page-layout>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="A4">
   <style:footer><text:p text:style-name="Footer"><text:page-number text:select-page="current"/></text:p></style:footer>
  </style:master-page>
 </office:master-styles>
</office:document-styles>
)";

[[noreturn]] void NotAPackage() {
    throw Exception(Translate("OdtPages", "Документ ODT записан не полностью"));
}

// The checksum zip records carry, worked out bit by bit. The subtraction makes a mask of all ones
// when the lowest bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<unsigned char>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Reads a little-endian number of at most 4 bytes, starting from its highest byte: 2E 01 gives 1,
// then 0x12E = 302. A read past either end of the bytes refuses the package, which is what guards
// the directory walk against a cut file.
std::uint32_t Get(const QByteArray& b, qsizetype at, int size) {
    if (at < 0 || at + size > b.size())
        NotAPackage();
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Appends the lowest byte first, as Get reads it: 20 in two bytes becomes 14 00.
void Put(QByteArray& b, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Overwrites four bytes in place and does not grow the array, so they must exist already.
void Set(QByteArray& b, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Offset is where the local record starts: in the old package while the directory is read, in the
// new one once the record is copied. Central keeps its stale offset until the directory is
// written.
struct TEntry {
    QByteArray Name;
    QByteArray Central; // its record in the central directory
    std::uint32_t Offset = 0;
};

// A file stored without compression: its local record and its central one (offset to be set).
void AddStored(QByteArray& out, std::vector<TEntry>& entries, const QByteArray& name,
               const QByteArray& data) {
    // The checksum and sizes are known before the header is written, so the record needs no data
    // descriptor after it.
    const std::uint32_t crc = Crc32(data);
    TEntry entry{name, {}, static_cast<std::uint32_t>(out.size())};
    Put(out, 0x04034b50, 4);
    Put(out, 20, 2);
    Put(out, 0x0800, 2); // UTF-8 names
    Put(out, 0, 2);      // stored
    Put(out, 0, 4);      // time and date
    Put(out, crc, 4);
    // Packed and unpacked sizes are equal because the data is stored as it is.
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    Put(out, static_cast<std::uint32_t>(name.size()), 2);
    Put(out, 0, 2);
    out += name;
    out += data;
    QByteArray& c = entry.Central;
    Put(c, 0x02014b50, 4);
    Put(c, 20, 2);
    Put(c, 20, 2);
    Put(c, 0x0800, 2);
    Put(c, 0, 2);
    Put(c, 0, 4);
    Put(c, crc, 4);
    Put(c, static_cast<std::uint32_t>(data.size()), 4);
    Put(c, static_cast<std::uint32_t>(data.size()), 4);
    Put(c, static_cast<std::uint32_t>(name.size()), 2);
    Put(c, 0, 2);
    Put(c, 0, 2);
    Put(c, 0, 2);
    Put(c, 0, 2);
    Put(c, 0, 4);
    Put(c, 0, 4); // the offset, set when the directory is written
    c += name;
    entries.push_back(std::move(entry));
}

QByteArray Manifest(const std::vector<TEntry>& entries) {
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">
 <manifest:file-entry manifest:media-type="application/vnd.oasis.opendocument.text" manifest:full-path="/"/>
)";
    for (const TEntry& entry : entries) {
        // The package's manifest does not list the mimetype file or what lies in META-INF.
        if (entry.Name == "mimetype" || entry.Name.startsWith("META-INF/"))
            continue;
        const char* type = entry.Name.endsWith(".xml") ? "text/xml" : "image/png";
        xml += QByteArray(" <manifest:file-entry manifest:media-type=\"") + type +
               "\" manifest:full-path=\"" + entry.Name + "\"/>\n";
    }
    return xml + "</manifest:manifest>\n";
}

} // namespace

QByteArray WithA4NumberedPages(const QByteArray& odt) {
    // The end of the central directory: its size, its offset and the count of entries.
    const qsizetype end = odt.lastIndexOf(QByteArray("PK\x05\x06", 4));
    // The search runs from the end because the same four bytes may also occur inside a file's
    // data.
    if (end < 0)
        NotAPackage();
    const std::uint32_t count = Get(odt, end + 10, 2);
    const std::uint32_t directory = Get(odt, end + 16, 4);
    std::vector<TEntry> old;
    qsizetype at = directory;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Bit 3 of the flags means that the sizes follow the data in a descriptor; such an entry
        // is refused.
        if (Get(odt, at, 4) != 0x02014b50 || (Get(odt, at + 8, 2) & 0x0008) != 0)
            NotAPackage();
        // A directory record is 46 fixed bytes, then the name, the extra field and the comment:
        // for content.xml with neither of the last two, 46 + 11 = 57.
        const qsizetype length =
            46 + Get(odt, at + 28, 2) + Get(odt, at + 30, 2) + Get(odt, at + 32, 2);
        old.push_back(
            {odt.mid(at + 46, Get(odt, at + 28, 2)), odt.mid(at, length), Get(odt, at + 42, 4)});
        at += length;
    }
    std::vector<std::uint32_t> starts;
    for (const TEntry& entry : old)
        starts.push_back(entry.Offset);
    // The directory need not list files in the order they lie in the package, and finding where a
    // record ends needs that order.
    std::sort(starts.begin(), starts.end());

    QByteArray out;
    std::vector<TEntry> entries;
    for (TEntry entry : old) {
        if (entry.Name == "META-INF/manifest.xml" || entry.Name == "styles.xml")
            continue;
        // A record runs to the next start, or to the directory for the last one. With starts 0, 77
        // and 500 and the directory at 900, the record at 77 ends at 500 and the one at 500 ends
        // at 900.
        const auto next = std::upper_bound(starts.begin(), starts.end(), entry.Offset);
        const std::uint32_t stop = next == starts.end() ? directory : *next;
        // Kept aside because Offset is about to take the record's new place.
        const std::uint32_t from = entry.Offset;
        entry.Offset = static_cast<std::uint32_t>(out.size());
        out += odt.mid(from, stop - from);
        entries.push_back(std::move(entry));
    }
    AddStored(out, entries, "styles.xml", StylesXml);
    // Made last, so that the manifest lists styles.xml along with the copied files.
    AddStored(out, entries, "META-INF/manifest.xml", Manifest(entries));

    const std::uint32_t start = static_cast<std::uint32_t>(out.size());
    for (TEntry& entry : entries) {
        // Byte 42 of a directory record holds the local record's offset.
        Set(entry.Central, 42, entry.Offset);
        out += entry.Central;
    }
    const std::uint32_t size = static_cast<std::uint32_t>(out.size()) - start;
    Put(out, 0x06054b50, 4);
    Put(out, 0, 2);
    Put(out, 0, 2);
    // The count goes in twice: entries on this disk and entries in all, the same for a package in
    // one piece.
    Put(out, static_cast<std::uint32_t>(entries.size()), 2);
    Put(out, static_cast<std::uint32_t>(entries.size()), 2);
    Put(out, size, 4);
    Put(out, start, 4);
    Put(out, 0, 2);
    return out;
}
