// Helpers of the workbook tests: a scratch folder, and .xlsx packages crafted part by part.
#pragma once

#include "support/core/file_contents.h"
#include "support/core/temporary_folder.h"

#include <zip.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolvane::platform::workbook::testing {

// TOLVANE_FIXTURES_DIR has to be defined as a string when a test including this header is
// compiled. Wrapping it in std::string lets the + join text instead of adding to a pointer.
inline std::string fixture(const std::string& name) {
    return std::string(TOLVANE_FIXTURES_DIR) + "/workbook/" + name;
}

using tolvane::test_support::readWholeFile;
using tolvane::test_support::TemporaryFolder;
using tolvane::test_support::writeWholeFile;

using Parts = std::vector<std::pair<std::string, std::string>>; // part name, content

// Writes a zip holding `parts` (deflated).
inline void writeZip(const std::string& path, const Parts& parts) {
    int error = 0;
    // ZIP_TRUNCATE drops whatever an existing file at this path held, so no old part survives into
    // the new package.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("cannot create " + path);
    // The bindings must stay references into the caller's vector: a copy made per round would be
    // gone before zip_close reads it.
    for (const auto& [name, content] : parts) {
        // The final 0 leaves the buffer with the caller. libzip does not copy it here and reads it
        // only in zip_close, so the parts must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("cannot add " + name);
    }
    // The parts are compressed and written to disk here, so a failure to write shows up at this
    // call.
    if (zip_close(archive) != 0)
        throw std::runtime_error("cannot write " + path);
}

inline const char* kMainNamespace = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The parts of a workbook with one sheet "Data" whose <sheetData> content is `rows`.
inline Parts singleSheetParts(const std::string& rows, const std::string& beforeSheetData = "") {
    const std::string ns = kMainNamespace;
    // A reader follows these parts by reference: _rels/.rels leads to xl/workbook.xml, whose sheet
    // "Data" names rId1, which the workbook's own rels resolve to worksheets/sheet1.xml, relative
    // to xl/. The rows and beforeSheetData go in as raw XML, unescaped, so a test can craft any
    // markup but must escape plain text itself.
    return {
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
        {"_rels/.rels",
         "<Relationships><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns=\"" + ns +
             "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
         "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"" + ns + "\">" + beforeSheetData +
                                         "<sheetData>" + rows + "</sheetData></worksheet>"},
    };
}

// Replaces the content of one part (or adds it).
inline Parts withPart(Parts parts, const std::string& name, const std::string& content) {
    // Works on its own copy, so the caller's list is unchanged and calls can be nested to alter
    // several parts. Names must match exactly, letter case included.
    for (auto& part : parts)
        if (part.first == name) {
            part.second = content;
            return parts;
        }
    // A name not found goes to the end, so the existing parts keep their order.
    parts.emplace_back(name, content);
    return parts;
}

} // namespace tolvane::platform::workbook::testing
