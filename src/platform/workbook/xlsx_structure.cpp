/*
 * Finds a workbook's worksheets by following the package's relationships, first from the root to
 * the workbook part, then from that part to its sheets, shared texts and styles. readXlsxStructure
 * wraps readStructure so that exhausted memory comes back as an error. A sheet entry of the
 * workbook part names a relationship id and the relationship gives the path, so readStructure
 * reads both and joins them. Two XML handlers collect this data while parseXmlPart streams the
 * parts, and resolvePartPath turns relative targets into paths inside the zip.
 */
#include "platform/workbook/xlsx_structure.h"

#include "platform/format/quoted_excerpt.h"

#include "platform/workbook/loaded_workbook.h"
#include "platform/workbook/xml_part.h"

#include <charconv>
#include <cstring>
#include <map>
#include <new>
#include <optional>

namespace tolvane::platform::workbook {

namespace {

// Small parts (relationships, the workbook part) are bounded far below a sheet.
constexpr std::uint64_t kMaxSmallPart = 64ull * 1024 * 1024;

// Relationship types are URIs that begin differently in the transitional and strict forms of the
// format, so callers compare the last segment. A text shorter than the tail is refused first,
// since the subtraction would wrap around.
bool endsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

struct Relationship {
    std::string type;
    // Already resolved to a path inside the zip, so it can go straight to package.has or
    // parseXmlPart.
    std::string part;
};

class RelationshipsHandler final : public XmlHandler {
public:
    explicit RelationshipsHandler(std::string baseFolder) : baseFolder_(std::move(baseFolder)) {}
    void startElement(std::string_view name, const char** attributes) override {
        if (name != "Relationship")
            return;
        const char* id = findAttribute(attributes, "Id");
        const char* type = findAttribute(attributes, "Type");
        const char* target = findAttribute(attributes, "Target");
        const char* mode = findAttribute(attributes, "TargetMode");
        // An incomplete entry is skipped without an error; a sheet that refers to its id fails
        // later, in readStructure, as having no part.
        if (id == nullptr || type == nullptr || target == nullptr)
            return;
        // An external target lies outside the package, so resolving it as a zip path would name a
        // wrong part.
        if (mode != nullptr && std::strcmp(mode, "External") == 0)
            return;
        relationships[id] = Relationship{type, resolvePartPath(baseFolder_, target)};
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

    std::map<std::string, Relationship> relationships;

private:
    std::string baseFolder_;
};

class WorkbookPartHandler final : public XmlHandler {
public:
    struct SheetEntry {
        std::string name;
        std::string relationshipId;
    };
    void startElement(std::string_view name, const char** attributes) override {
        if (name == "sheet") {
            const char* sheetName = findAttribute(attributes, "name");
            // findAttribute drops the prefix but compares the whole remaining name, so sheetId is
            // not mistaken for this one.
            const char* id = findAttribute(attributes, "id"); // r:id
            if (sheetName == nullptr || *sheetName == '\0') {
                fail("sheet number " + std::to_string(sheets.size() + 1) + " has no name");
                return;
            }
            // An entry without an id is still added, so that the sheets after it keep the
            // positions to which activeTab refers.
            sheets.push_back(SheetEntry{sheetName, id != nullptr ? id : ""});
        } else if (name == "workbookView" && !activeTab) {
            // Set before the attribute is looked at, so that the first workbookView settles the
            // tab and later ones are passed over.
            activeTab = 0;
            if (const char* tab = findAttribute(attributes, "activeTab")) {
                std::size_t value = 0;
                const char* end = tab + std::strlen(tab);
                // The whole text must be a number: "2" gives 2, while "2x" and "-1" leave 0. An
                // overflowing number also reaches the end, but from_chars then leaves value at 0.
                if (std::from_chars(tab, end, value).ptr == end)
                    activeTab = value;
            }
        }
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}

    std::vector<SheetEntry> sheets;
    // A position among the sheets as listed, chart sheets included, so it is not an index into
    // XlsxStructure::worksheets.
    std::optional<std::size_t> activeTab;
};

// Keeps the slash, so that a target can be appended directly: "xl/workbook.xml" gives "xl/", and a
// part at the root gives an empty folder.
std::string folderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// For "xl/workbook.xml" this gives "xl/_rels/workbook.xml.rels".
std::string relationshipsPartOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folderOf(part) + "_rels/" + file + ".rels";
}

// An empty ofPart stands for the package itself. A missing relationships part yields an empty map
// and no error, which lets readStructure fall back on the usual paths.
Result<std::map<std::string, Relationship>> readRelationships(const ZipPackage& package,
                                                              const std::string& ofPart) {
    const std::string relsPart =
        ofPart.empty() ? std::string("_rels/.rels") : relationshipsPartOf(ofPart);
    if (!package.has(relsPart))
        return std::map<std::string, Relationship>{};
    RelationshipsHandler handler(folderOf(ofPart));
    Status status = parseXmlPart(package, relsPart, kMaxSmallPart, handler);
    if (!status)
        return Error{status.error()};
    return std::move(handler.relationships);
}

} // namespace

// Splits the joined path at its slashes and rebuilds it from a stack of segments: "xl/" with
// "../a.xml" pushes "xl", pops it and gives "a.xml". A ".." with nothing left to pop is dropped,
// so the result cannot climb above the root.
std::string resolvePartPath(const std::string& baseFolder, const std::string& target) {
    std::string joined =
        !target.empty() && target[0] == '/' ? target.substr(1) : baseFolder + target;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t slash = joined.find('/', start);
        if (slash == std::string::npos)
            slash = joined.size();
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string path;
    for (const std::string& segment : segments)
        path += (path.empty() ? "" : "/") + segment;
    return path;
}

namespace {

Result<XlsxStructure> readStructure(const ZipPackage& package, std::uint64_t maxPartBytes) {
    const std::uint64_t smallPartCap = std::min(kMaxSmallPart, maxPartBytes);
    auto rootRelationships = readRelationships(package, "");
    if (!rootRelationships)
        return Error{rootRelationships.error()};
    std::string workbookPart = "xl/workbook.xml";
    // The map is sorted by id, so if several relationships match, the one with the greatest id
    // wins.
    for (const auto& [id, relationship] : *rootRelationships)
        if (endsWith(relationship.type, "/officeDocument"))
            workbookPart = relationship.part;
    if (!package.has(workbookPart))
        return Error{notWorkbookMessage(package.path())};

    auto relationships = readRelationships(package, workbookPart);
    if (!relationships)
        return Error{relationships.error()};
    WorkbookPartHandler workbookHandler;
    Status status = parseXmlPart(package, workbookPart, smallPartCap, workbookHandler);
    if (!status)
        return Error{status.error()};

    XlsxStructure structure;
    std::optional<std::size_t> active;
    for (std::size_t i = 0; i < workbookHandler.sheets.size(); ++i) {
        const auto& entry = workbookHandler.sheets[i];
        const auto found = relationships->find(entry.relationshipId);
        if (found == relationships->end())
            return Error{damagedMessage(package.path(),
                                        "the sheet " + quotedExcerpt(entry.name) + " has no part")};
        if (!endsWith(found->second.type, "/worksheet"))
            continue; // a chart sheet, dialog sheet or macro sheet holds no cells
        // Translates the listed position into one among the kept worksheets, before this sheet is
        // added. With a worksheet, a chart sheet and a worksheet, activeTab 2 matches at i = 2,
        // when one worksheet is stored, and active becomes 1.
        if (workbookHandler.activeTab == i)
            active = structure.worksheets.size();
        structure.worksheets.push_back({entry.name, found->second.part});
    }
    // Without a match, as when the active tab is a chart sheet or lies past the list, the first
    // worksheet is taken. The index is 0 even if worksheets is empty, so check the list before
    // using it.
    structure.activeIndex = active.value_or(0);
    for (const auto& [id, relationship] : *relationships)
        if (endsWith(relationship.type, "/sharedStrings"))
            structure.sharedStringsPart = relationship.part;
    // The usual path serves when no relationship names the part; has() keeps the field empty if
    // the package lacks it.
    if (structure.sharedStringsPart.empty() && package.has("xl/sharedStrings.xml"))
        structure.sharedStringsPart = "xl/sharedStrings.xml";
    for (const auto& [id, relationship] : *relationships)
        if (endsWith(relationship.type, "/styles"))
            structure.stylesPart = relationship.part;
    if (structure.stylesPart.empty() && package.has("xl/styles.xml"))
        structure.stylesPart = "xl/styles.xml";
    return structure;
}

} // namespace

Result<XlsxStructure> readXlsxStructure(const ZipPackage& package, std::uint64_t maxPartBytes) {
    // The list of sheets a crafted file gives may be long: running out of memory ends the
    // reading, not the program.
    return refuseWhenMemoryRunsOut([&] { return readStructure(package, maxPartBytes); },
                                   [&]() -> Result<XlsxStructure> {
                                       return Error{
                                           unreadableMessage(package.path(), kNotEnoughMemory)};
                                   });
}

} // namespace tolvane::platform::workbook
