#include "platform/database/table_request.h"

namespace tolvane::platform::database::table_request {

isolation::ChildRequest tableRequest(std::size_t table, const std::vector<std::size_t>& columns) {
    isolation::ChildRequest request{static_cast<std::int64_t>(table)};
    for (const std::size_t column : columns)
        request.push_back(static_cast<std::int64_t>(column));
    return request;
}

Asked awaitTable(isolation::RecordSink& sink, std::size_t tables) {
    sink.send({});
    const std::optional<isolation::ChildRequest> request = sink.awaitRequest();
    if (!request || request->empty())
        return {};
    Asked asked{Asked::Kind::Refused, 0, {}};
    const std::int64_t table = request->front();
    if (table < 0 || static_cast<std::uint64_t>(table) >= tables)
        return asked;
    // A field's place before the first is, like one past the last, a place the table lacks:
    // the reader answers both alike, as it answers them when it is started for the table.
    for (auto column = request->begin() + 1; column != request->end(); ++column)
        asked.columns.push_back(*column < 0 ? kNoField : static_cast<std::size_t>(*column));
    asked.kind = Asked::Kind::Table;
    asked.table = static_cast<std::size_t>(table);
    return asked;
}

} // namespace tolvane::platform::database::table_request
