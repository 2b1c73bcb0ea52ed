#include "datasources/multi_column_text_reader.h"

#include "datasources/free_form_text_reader.h"

namespace tolvane::datasources {

namespace {

Status checkValueColumn(int column, int columns) {
    if (column < 1 || column > columns) {
        return Error{"The value column " + std::to_string(column) + " is not one of the " +
                     std::to_string(columns) + " columns of your data file."};
    }
    return {};
}

} // namespace

Status checkColumnDataLayout(const ColumnDataLayout& layout) {
    if (layout.columns < 1) {
        return Error{kColumnsAtLeastOne};
    }
    if (layout.columns > kMaxDataColumns) {
        return Error{"The maximum number of columns allowed is 10."};
    }
    if (auto first = checkValueColumn(layout.firstValueColumn, layout.columns); !first) {
        return first;
    }
    if (layout.secondValueColumn) {
        return checkValueColumn(*layout.secondValueColumn, layout.columns);
    }
    return {};
}

MultiColumnTextReader::MultiColumnTextReader(std::string_view text, ColumnDataLayout layout)
    : stream_(text), layout_(layout) {}

MultiColumnTextReader::MultiColumnTextReader(platform::files::TextStream stream,
                                             ColumnDataLayout layout)
    : stream_(std::move(stream)), layout_(layout) {}

Result<bool> MultiColumnTextReader::next(SampleRecord& record) {
    std::vector<double>& fields = fields_;
    fields.clear();
    while (static_cast<int>(fields.size()) < layout_.columns) {
        // Only the value columns weigh in the verdict on the file's points: item numbers are
        // whole.
        const int column = static_cast<int>(fields.size()) + 1;
        switch (stream_.next(column == layout_.firstValueColumn ||
                             column == layout_.secondValueColumn.value_or(0))) {
        case NumberStreamReader::Outcome::Number:
            fields.push_back(stream_.value());
            break;
        case NumberStreamReader::Outcome::End:
            if (fields.empty()) {
                return false;
            }
            return Error{std::string(kTroubleReadingInputFile) + "  The file ends inside record " +
                         std::to_string(record_ + 1) + ", after " + std::to_string(fields.size()) +
                         " of the " + std::to_string(layout_.columns) +
                         " numbers a record holds; each record must hold all its numbers."};
        case NumberStreamReader::Outcome::Bad:
            // A verdict on the whole file is not a fault of the record being read.
            if (badValueMessage_ && stream_.refusal().fault != NumberFault::PointGrouping) {
                return Error{badValueMessage_(record_ + 1) + stream_.refusalSentence()};
            }
            return Error{std::string(kTroubleReadingInputFile) + stream_.refusalSentence()};
        }
    }
    ++record_;
    record.position = record_;
    record.values.assign(1, fields[static_cast<std::size_t>(layout_.firstValueColumn - 1)]);
    if (layout_.secondValueColumn) {
        record.values.push_back(fields[static_cast<std::size_t>(*layout_.secondValueColumn - 1)]);
    }
    return true;
}

std::string MultiColumnTextReader::valuesAfterMarkerMessage(const SampleRecord&) const {
    return kTroubleReadingInputFile;
}

} // namespace tolvane::datasources
