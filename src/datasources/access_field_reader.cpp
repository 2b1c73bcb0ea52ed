#include "datasources/access_field_reader.h"

#include "datasources/field_number.h"
#include "datasources/free_form_tokenizer.h"
#include "datasources/value_reading.h"
#include "platform/database/messages.h"
#include "platform/database/names.h"
#include "platform/isolation/watched_file.h"

#include <cmath>
#include <variant>

namespace tolvane::datasources {

namespace {

using platform::database::Value;

std::string notNumericMessage(long record) {
    return "A data value in line " + std::to_string(record) +
           " of your Access table is not a valid numeric value.";
}

// What a field holds, judged by readFieldValue (value_reading.h).
struct FieldReading {
    bool isNull = false;
    bool isEmptyText = false;
    ValueReading value;
};

FieldReading readField(const Value& value, CurrencyMarks& marks) {
    FieldReading reading;
    if (std::holds_alternative<std::monostate>(value)) {
        reading.isNull = true;
        return reading;
    }
    // A finite number, the most common value, is taken as readFieldValue takes it, without a
    // reading of a text made and moved for each of a million records.
    if (const auto* number = std::get_if<double>(&value); number && std::isfinite(*number)) {
        reading.value.number = *number;
        return reading;
    }
    const auto* text = std::get_if<std::string>(&value);
    reading.isEmptyText = text != nullptr && text->empty();
    reading.value = readFieldValue(value, marks);
    return reading;
}

// The field's place in the cursor's records, or nothing when the table lacks it; then `told`
// holds what the caller's own sentence leaves unsaid (the name fits several fields).
std::optional<std::size_t> placeOf(const platform::database::RecordCursor& cursor,
                                   const std::string& field, std::string& told) {
    auto index = cursor.fieldIndex(field);
    if (!index) {
        told = platform::database::messages::fitsManyAfterOwnSentence(index.error());
        return std::nullopt;
    }
    return *index;
}

// The trouble-reading message of a record, then the database's reason; a file that changed
// while it was read is told as that alone, as everywhere else.
std::string troubleMessage(long record, const std::string& reason) {
    if (platform::isolation::isToldAlone(reason)) {
        return reason;
    }
    return accessTroubleMessage(record) + "  " + reason;
}

} // namespace

std::string accessTroubleMessage(long record) {
    // Before its first record is read (the database or the table would not open, the reader
    // failed) no line is named: the user is never sent to a line the reader did not reach.
    if (record <= 0) {
        return "The program had trouble reading your Access data file.";
    }
    return "The program had trouble reading your Access data file in line " +
           std::to_string(record) + ".";
}

Result<std::unique_ptr<AccessFieldReader>>
AccessFieldReader::open(std::unique_ptr<platform::database::Database> database,
                        const std::string& table, const std::string& firstField,
                        std::optional<std::string> secondField) {
    std::vector<std::string> fieldNames{firstField};
    if (secondField) {
        fieldNames.push_back(*secondField);
    }
    auto cursor = database->openFields(table, fieldNames);
    if (!cursor && platform::isolation::isToldAlone(cursor.error())) {
        return Error{cursor.error()};
    }
    if (!cursor) {
        // A typed name that fits several tables: the sentence says so and how to choose one.
        const std::string why =
            platform::database::messages::fitsManyAfterOwnSentence(cursor.error());
        return Error{"The program cannot open the table " + platform::database::quotedName(table) +
                     " of your database.  Choose the table again with \"Specify Input "
                     "File\" from the main menu." +
                     why};
    }
    std::unique_ptr<AccessFieldReader> reader(new AccessFieldReader());
    reader->notNumericMessage_ = notNumericMessage;
    reader->database_ = std::move(database);
    reader->cursor_ = std::move(*cursor);
    reader->firstField_ = firstField;
    reader->secondField_ = std::move(secondField);
    // The fields are found once: the records all have the cursor's fields.
    reader->firstIndex_ = placeOf(*reader->cursor_, firstField, reader->firstMissingTold_);
    if (reader->secondField_) {
        reader->secondIndex_ =
            placeOf(*reader->cursor_, *reader->secondField_, reader->secondMissingTold_);
    }
    auto first = reader->cursor_->next();
    if (!first) {
        return Error{troubleMessage(0, first.error())};
    }
    if (!*first) {
        return Error{"The table " + platform::database::quotedName(table) +
                     " of your database holds no records."};
    }
    reader->firstRecordWaiting_ = true;
    return reader;
}

Result<bool> AccessFieldReader::next(SampleRecord& record) {
    if (firstRecordWaiting_) {
        firstRecordWaiting_ = false;
    } else {
        auto more = cursor_->next();
        if (!more) {
            return Error{troubleMessage(record_ + 1, more.error())};
        }
        if (!*more) {
            if (auto totals = totals_.itemsEnd()) {
                return Error{accessTroubleMessage(record_) + "  " + *totals};
            }
            return false;
        }
    }
    ++record_;
    if (!firstIndex_) {
        return Error{(missingFieldMessage_ ? missingFieldMessage_(firstField_)
                                           : accessTroubleMessage(record_)) +
                     firstMissingTold_};
    }
    const FieldReading first = readField(cursor_->value(*firstIndex_), marks_[0]);
    if (first.isNull) {
        return Error{emptyFieldMessage_ ? emptyFieldMessage_(firstField_, record_)
                                        : accessTroubleMessage(record_)};
    }
    if (!first.value.number) {
        return Error{refusalMessage(first.value.refusal, *firstIndex_)};
    }
    record.position = record_;
    record.values.assign(1, *first.value.number);
    if (secondField_) {
        if (!secondIndex_) {
            return Error{accessTroubleMessage(record_) + secondMissingTold_};
        }
        const FieldReading second = readField(cursor_->value(*secondIndex_), marks_[1]);
        const bool besideMarker = *first.value.number > kGroupMarkerThreshold;
        if (second.isNull && !besideMarker) {
            return Error{accessTroubleMessage(record_)};
        }
        if (second.isNull || second.isEmptyText) {
            if (!besideMarker) {
                return Error{"The second data value in row " + std::to_string(record_) +
                             " is empty.  This is not compatible with your specified data "
                             "format."};
            }
        } else if (!second.value.number) {
            return Error{refusalMessage(second.value.refusal, *secondIndex_)};
        } else {
            record.values.push_back(*second.value.number);
        }
    }
    if (*first.value.number > kGroupMarkerThreshold) {
        if (auto totals = totals_.itemsEnd()) {
            return Error{accessTroubleMessage(record_ - 1) + "  " + *totals};
        }
    } else {
        totals_.noteAt(
            record.values, [this] { return "record " + std::to_string(record_); }, true);
    }
    return true;
}

std::string AccessFieldReader::refusalMessage(const NumberRefusal& refusal,
                                              std::size_t index) const {
    const std::string told =
        fieldRefusalSentence(cursor_->fields().at(index).name, record_, refusal);
    // A number of more digits than the program holds is told as such, whoever the caller.
    if (refusal.fault == NumberFault::TooPrecise) {
        return told;
    }
    return notNumericMessage_(record_) + "  " + told;
}

std::string AccessFieldReader::valuesAfterMarkerMessage(const SampleRecord& record) const {
    return accessTroubleMessage(record.position);
}

} // namespace tolvane::datasources
