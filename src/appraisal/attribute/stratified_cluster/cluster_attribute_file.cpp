/*
 * Reads, writes and lists the strata and clusters of a cluster attribute appraisal. In the text a
 * stratum line announces how many cluster lines follow it, and the parser decides what the next
 * line must be by comparing that number with the clusters collected so far. Numbers are taken from
 * the right end of a line and what stands before them is the identifier. Parsing stops at the
 * first fault with a message, and strata read up to then may remain in the result, so callers must
 * look at the message before using them. Relations between counts, such as a sample larger than
 * its universe, are left to the appraisal.
 */
#include "appraisal/attribute/stratified_cluster/cluster_attribute_file.h"

#include "appraisal/attribute/data_file_text.h"
#include "appraisal/attribute/grid_data_print.h"
#include "datasources/heading_line.h"
#include "datasources/line_marks.h"
#include "datasources/right_to_left_field_parser.h"
#include "platform/files/text_file.h"
#include "platform/format/number_picture.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace tolvane::appraisal::attribute {

namespace {

using datasources::RightToLeftFieldRules;

constexpr std::size_t kIdWidth = 25;

// The identifier runs from the start of the line with no width limit or padding here, because
// fitAttributeIdentifier does the cutting and padding afterwards.
RightToLeftFieldRules lineRules(std::size_t fields) {
    RightToLeftFieldRules rules;
    rules.fieldCount = fields;
    rules.tokens.commaSeparates = true;
    rules.identifierStart = RightToLeftFieldRules::IdentifierStart::LineStart;
    rules.identifierKeepsSeparator = true;
    rules.identifierWidth = std::numeric_limits<std::size_t>::max();
    rules.padIdentifier = false;
    return rules;
}

// A count of the file: whole, not below 0, within the 32 bits it was always held in.
bool validCount(double value) {
    // The upper bound also makes the later casts to 64-bit integers exact.
    return value >= 0 && value == std::floor(value) && value <= 2147483647.0;
}

std::string num(long long n) {
    return std::to_string(n);
}

} // namespace

std::string fitAttributeIdentifier(std::string_view text) {
    // Cut to 25 characters (a UTF-8 sequence is one), then trimmed of separators.
    std::size_t points = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 sequence, so only the other bytes count as
        // characters. The cut falls on the first byte of the 26th character and never splits a
        // sequence.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U) {
            if (points == kIdWidth) {
                cut = i;
                break;
            }
            ++points;
        }
    }
    std::string id(text.substr(0, cut));
    while (!id.empty() && (id.back() == ' ' || id.back() == '\t' || id.back() == ',')) {
        id.pop_back();
    }
    // Counted again because trimming may have removed characters. The count cannot exceed 25, so
    // the subtraction below does not wrap. Padding goes by characters, not bytes: "Résumé" has 6
    // characters in 8 bytes and gets 19 blanks, 27 bytes in all. An empty text becomes 25 blanks.
    std::size_t kept = 0;
    for (char c : id) {
        kept += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return id + std::string(kIdWidth - kept, ' ');
}

ClusterAttributeRead parseClusterAttributeData(std::string_view text) {
    ClusterAttributeRead out;
    const auto lines = platform::files::textLines(text);
    // The limit applies to all lines, with headings and blank lines included.
    if (lines.size() > static_cast<std::size_t>(kMaxClusterAttributeLines)) {
        out.message = std::string(kCannotReadDataFile) + "  The file holds more than " +
                      std::to_string(kMaxClusterAttributeLines) + " lines.";
        return out;
    }
    // A heading above the first stratum ("Stratum  Clusters  Sample  Items") is passed over,
    // unless it names one side of the ledger.
    const datasources::HeadingLines heading = datasources::headingLines(lines);
    if (heading.side) {
        out.message = std::string(kCannotReadDataFile) + "  " + heading.side->sentence();
        return out;
    }
    const RightToLeftFieldRules stratumRules = lineRules(3);
    const RightToLeftFieldRules clusterRules = lineRules(2);
    std::size_t lineNumber = heading.count;
    // The file holds one currency; the stratum lines (kind 0) carry the other marks of the
    // first, and so do the cluster lines (kind 1).
    datasources::LineMarksRule marks;
    const auto marksAgree = [&](std::size_t kind, const datasources::RightToLeftFields& fields) {
        if (marks.agrees(fields, lineNumber, kind)) {
            return true;
        }
        out.message = std::string(kCannotReadDataFile) + "  " + marks.sentence();
        return false;
    };
    // A number refused as written is named with its line and the reason.
    const auto refusedNumber = [&](const datasources::RightToLeftFields& fields) {
        auto refused = datasources::refusedNumberMessage(fields, kCannotReadDataFile, lineNumber);
        if (refused) {
            out.message = std::move(*refused);
        }
        return refused.has_value();
    };
    for (const std::string_view line : std::span(lines).subspan(heading.count)) {
        ++lineNumber;
        // A stratum line is due at the start and whenever the last stratum has all its clusters.
        // One that announces 0 clusters is complete at once, so another stratum line follows it
        // directly.
        const bool stratumExpected =
            out.strata.empty() || static_cast<std::int64_t>(out.strata.back().clusters.size()) ==
                                      out.strata.back().puSample;
        if (stratumExpected) {
            // Blank lines are passed over only between strata or after the last one. Before the
            // first stratum, or among the clusters of an unfinished one, a blank line goes to the
            // field parser like any other.
            if (line.empty() && !out.strata.empty()) {
                continue;
            }
            if (static_cast<int>(out.strata.size()) == kMaxClusterAttributeStrata) {
                out.message = std::string(kCannotReadDataFile) + "  Line " + num(lineNumber) +
                              " begins a stratum after the 100 strata a file may hold.";
                return out;
            }
            const auto fields = datasources::parseRightToLeftFields(line, stratumRules);
            if (refusedNumber(fields)) {
                return out;
            }
            // The stratum is added before its numbers are checked, with a blank identifier of full
            // width until the whole line has passed. The number h in the messages is its position
            // counted from 1.
            out.strata.emplace_back();
            AttributeClusterStratum& s = out.strata.back();
            s.id = fitAttributeIdentifier("");
            const std::string h = num(static_cast<long long>(out.strata.size()));
            // The numbers are checked from the right: M, then n, then N.
            const std::array<std::string, 3> invalid = {
                "The number of universe secondary units in stratum " + h + " is not a valid value.",
                "The number of primary units in the sample for stratum " + h +
                    " is not a valid value.",
                "The number of primary units in the universe for stratum " + h +
                    " is not a valid value."};
            // For "North 10 2 1000" k = 0 is M = 1000, k = 1 is n = 2 and k = 2 is N = 10. The
            // numbers found are checked before the line is tested for completeness, so a bad value
            // is reported ahead of a missing one.
            for (std::size_t k = 0; k < fields.fieldsFromRight.size(); ++k) {
                const double v = fields.fieldsFromRight[k];
                if (!validCount(v)) {
                    out.message =
                        invalid[k] + "  " + datasources::countFaultSentence(fields, k, lineNumber);
                    return out;
                }
                if (k == 0) {
                    s.suUniverse = v;
                } else if (k == 1) {
                    s.puSample = static_cast<std::int64_t>(v);
                } else {
                    s.puUniverse = static_cast<std::int64_t>(v);
                }
            }
            if (!fields.complete()) {
                out.message =
                    std::string(kCannotReadDataFile) + "  " +
                    datasources::rightToLeftFaultSentence(fields, stratumRules, lineNumber);
                return out;
            }
            // Comes after the completeness test, so only full lines are compared for their marks.
            if (!marksAgree(0, fields)) {
                return out;
            }
            // Refused at the announcement, before any cluster line is read. A count of exactly 500
            // is allowed.
            if (s.puSample > kMaxClusterAttributeClusters) {
                out.message = std::string(kCannotReadDataFile) + "  Line " + num(lineNumber) +
                              " announces more than 500 clusters, the most a stratum may hold.";
                return out;
            }
            s.id = fitAttributeIdentifier(fields.identifier);
            continue;
        }
        // This reference stays valid for the rest of the pass, since only the stratum's own
        // cluster list grows here.
        AttributeClusterStratum& s = out.strata.back();
        const auto fields = datasources::parseRightToLeftFields(line, clusterRules);
        if (refusedNumber(fields)) {
            return out;
        }
        AttributeCluster cluster;
        cluster.id = fitAttributeIdentifier("");
        const std::string whole(line);
        const std::array<std::string, 2> invalid = {
            "The number of items with the characteristic of interest in line " + whole +
                " is not a valid value.",
            "The sample size in line " + whole + " is not a valid value."};
        // For "C1 50 3" the rightmost number, 3, is the items meeting the criteria and 50 is the
        // sample size.
        for (std::size_t k = 0; k < fields.fieldsFromRight.size(); ++k) {
            const double v = fields.fieldsFromRight[k];
            if (!validCount(v)) {
                out.message =
                    invalid[k] + "  " + datasources::countFaultSentence(fields, k, lineNumber);
                return out;
            }
            (k == 0 ? cluster.meeting : cluster.sampleSize) = static_cast<std::int64_t>(v);
        }
        if (!fields.complete()) {
            out.message = std::string(kCannotReadDataFile) + "  " +
                          datasources::rightToLeftFaultSentence(fields, clusterRules, lineNumber);
            return out;
        }
        if (!marksAgree(1, fields)) {
            return out;
        }
        cluster.id = fitAttributeIdentifier(fields.identifier);
        // The cluster is added only after its line has passed every check; its addition is what
        // brings the stratum nearer to the announced count and so decides how the next line is
        // read.
        s.clusters.push_back(std::move(cluster));
    }
    // A file that ends before the clusters its last stratum announces is not complete.
    if (!out.strata.empty() && static_cast<std::int64_t>(out.strata.back().clusters.size()) !=
                                   out.strata.back().puSample) {
        // Reached when, for example, stratum 2 announces 3 clusters and the file stops after two
        // of them.
        out.message = std::string(kCannotReadDataFile) + "  The file ends after line " +
                      num(static_cast<long long>(lineNumber)) + ", before the " +
                      num(out.strata.back().puSample) + " cluster lines that stratum " +
                      num(static_cast<long long>(out.strata.size())) + " announces.";
    }
    if (out.strata.empty()) {
        out.message = std::string(kCannotReadDataFile) + "  The file holds no stratum line.";
    }
    return out;
}

// A file that cannot be read gives the same kind of result as one that cannot be parsed: a
// message, here with no strata.
ClusterAttributeRead readClusterAttributeFile(const std::filesystem::path& path) {
    auto text = readDataFileText(path);
    if (!text) {
        ClusterAttributeRead out;
        out.message = text.error();
        return out;
    }
    return parseClusterAttributeData(*text);
}

// Numbers are written in the order the parser expects, with M last on a stratum line and the items
// meeting the criteria last on a cluster line. The picture has no grouping commas, because a comma
// separates fields on reading. Identifiers go out as they are, so the columns line up only if they
// were fitted to 25 characters.
std::string formatClusterAttributeData(const std::vector<AttributeClusterStratum>& strata) {
    std::string text;
    const auto whole = [](double v, int width) {
        return rightAligned(platform::formatNumber(v, "########0"), width);
    };
    for (const AttributeClusterStratum& s : strata) {
        text += s.id + "    " + whole(static_cast<double>(s.puUniverse), 11) + "  " +
                whole(static_cast<double>(s.puSample), 6) + "    " + whole(s.suUniverse, 11) + "\n";
        for (const AttributeCluster& c : s.clusters) {
            text += c.id + "    " + whole(static_cast<double>(c.sampleSize), 11) + "  " +
                    whole(static_cast<double>(c.meeting), 6) + "\n";
        }
    }
    return text;
}

Status writeClusterAttributeFile(const std::filesystem::path& path,
                                 const std::vector<AttributeClusterStratum>& strata) {
    return writeDataFileText(path, formatClusterAttributeData(strata));
}

// Builds the listing for people to read, not for the parser: N(h) and M(h) are left out and
// numbers carry grouping commas. The stratum's cluster count (25 + 9 + 6) and the cluster's sample
// size (2 + 25 + 2 + 11) both end at column 40, and the items meeting the criteria end at column
// 52, under the heading rules.
std::vector<std::string>
clusterAttributeListing(const std::vector<AttributeClusterStratum>& strata) {
    std::vector<std::string> lines = {"Stratum Identification            Sample     Meeting",
                                      "  Cluster Identification            Size    Criteria",
                                      "===========================  ===========    ========"};
    for (const AttributeClusterStratum& s : strata) {
        lines.push_back(
            s.id + std::string(9, ' ') +
            rightAligned(platform::formatNumber(static_cast<double>(s.puSample), "##,###"), 6));
        for (const AttributeCluster& c : s.clusters) {
            lines.push_back(
                "  " + c.id + "  " +
                rightAligned(
                    platform::formatNumber(static_cast<double>(c.sampleSize), "###,###,###"), 11) +
                std::string(6, ' ') +
                rightAligned(platform::formatNumber(static_cast<double>(c.meeting), "##,##0"), 6));
        }
    }
    return lines;
}

} // namespace tolvane::appraisal::attribute
