#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace engine
{

class PreferenceStore;

/// One prepared SQL statement on a store's connection; parameters are always bound, never pasted.
/// Indices of Bind* start at 1, those of Column* at 0, as in SQLite. Errors throw engine::Error.
class Statement
{
public:
    Statement(PreferenceStore& store, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& BindInt(int index, int value);
    Statement& BindInt64(int index, std::int64_t value);
    Statement& BindDouble(int index, double value);
    Statement& BindText(int index, const std::string& value);

    /// Runs to the next row: true when a row is ready, false when done. A statement that writes opens the
    /// store's pending transaction first.
    bool Step();
    /// Ready to run again with new bindings.
    void Reset();

    int ColumnInt(int index) const;
    std::int64_t ColumnInt64(int index) const;
    double ColumnDouble(int index) const;
    std::string ColumnText(int index) const;
    bool ColumnIsNull(int index) const;
    /// SQLite's storage class of the column in the current row (1 integer, 2 float, 3 text, 4 blob, 5 null).
    int ColumnType(int index) const;
    /// Rows changed by the last write on this connection.
    int Changes() const;

private:
    PreferenceStore& store;
    sqlite3_stmt* statement = nullptr;
    bool writes = false;
    std::string sql;
};

} // namespace engine
