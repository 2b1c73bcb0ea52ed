// Reads a sample from a database table: one record per item, the values in one or two fields
// chosen by name.  Works on Access and SQLite files alike.
#pragma once

#include <functional>

#include "datasources/sample_record_source.h"
#include "datasources/totals_record.h"
#include "datasources/value_reading.h"
#include "platform/database/database.h"

#include <memory>
#include <optional>
#include <string>

namespace tolvane::datasources {

// "The program had trouble reading your Access data file in line " & record & "."; without the
// line before any record was read (`record` 0).
std::string accessTroubleMessage(long record);

class AccessFieldReader : public SampleRecordSource {
public:
    // Opens the database and the table.  A database that cannot be opened gives the database
    // layer's "cannot obtain access" message when the file exists but may not be opened,
    // otherwise the trouble-reading message for line 0;
    // a table that cannot be opened or holds no record ends the run with its own message.
    static Result<std::unique_ptr<AccessFieldReader>> open(const std::string& databasePath,
                                                           const std::string& table,
                                                           const std::string& firstField,
                                                           std::optional<std::string> secondField);
    // The same over a database already open.
    static Result<std::unique_ptr<AccessFieldReader>>
    open(std::unique_ptr<platform::database::Database> database, const std::string& table,
         const std::string& firstField, std::optional<std::string> secondField);

    Result<bool> next(SampleRecord& record) override;

    // The message for a field value that is not a number, given its record number (a number of
    // more digits than the program holds exactly is told as such, whoever the caller); a caller
    // whose screen words it otherwise (the probe sample) passes its own.
    void setNotNumericMessage(std::function<std::string(long record)> message) {
        notNumericMessage_ = std::move(message);
    }
    // Messages for a first field the table does not have and for a record whose first field is
    // empty (NULL); without them both are the trouble-reading message of the record.
    void setFieldTroubleMessages(
        std::function<std::string(const std::string& field)> missing,
        std::function<std::string(const std::string& field, long record)> empty) {
        missingFieldMessage_ = std::move(missing);
        emptyFieldMessage_ = std::move(empty);
    }
    std::string valuesAfterMarkerMessage(const SampleRecord& record) const override;

private:
    AccessFieldReader() = default;
    // The message refusing the value of the field at `index` of the current record.
    std::string refusalMessage(const NumberRefusal& refusal, std::size_t index) const;
    std::unique_ptr<platform::database::Database> database_;
    std::unique_ptr<platform::database::RecordCursor> cursor_;
    std::string firstField_;
    std::optional<std::string> secondField_;
    std::optional<std::size_t> firstIndex_;  // where the cursor holds each field; nothing when
    std::optional<std::size_t> secondIndex_; // the table lacks it
    std::string firstMissingTold_;  // where a field is lacking, what its message adds after its
    std::string secondMissingTold_; // own sentence (the name fits several fields), or nothing
    CurrencyMarks marks_[2];        // the currency of each field's texts
    TotalsRecordWatch totals_;      // only the amounts are read: no field names the items
    bool firstRecordWaiting_ = false;
    long record_ = 0;
    std::function<std::string(long)> notNumericMessage_;
    std::function<std::string(const std::string&)> missingFieldMessage_;
    std::function<std::string(const std::string&, long)> emptyFieldMessage_;
};

} // namespace tolvane::datasources
