/*
 * Wraps one SQLite prepared statement from compilation to release and turns SQLite's error codes
 * into exceptions. A run binds values, calls Step for each row and then Reset, because SQLite
 * refuses new bindings on a statement that was stepped and not reset. The connection belongs to
 * the store, which must outlive the statement.
 */
#include "engine/store/Statement.h"

#include "engine/core/Error.h"
#include "engine/store/PreferenceStore.h"

#include <sqlite3.h>

namespace engine
{

Statement::Statement(PreferenceStore& store, const std::string& sql) : store(store), sql(sql)
{
    // Text holding no SQL, such as a lone comment, prepares with SQLITE_OK but yields no
    // statement, hence the null check.
    if (sqlite3_prepare_v3(store.db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK ||
        !statement)
    {
        std::string why = sqlite3_errmsg(store.db);
        // The destructor does not run when the constructor throws, so the handle is released here,
        // after the message it could replace was copied.
        sqlite3_finalize(statement);
        throw Error("Erro no jogo salvo: " + why + " em \"" + sql + "\"");
    }
    writes = !sqlite3_stmt_readonly(statement);
}

Statement::~Statement()
{
    sqlite3_finalize(statement);
}

namespace
{
void Check(sqlite3* db, int rc)
{
    if (rc != SQLITE_OK)
        throw Error(std::string("Erro no jogo salvo: ") + sqlite3_errmsg(db));
}
} // namespace

Statement& Statement::BindInt(int index, int value)
{
    Check(store.db, sqlite3_bind_int(statement, index, value));
    return *this;
}

Statement& Statement::BindInt64(int index, std::int64_t value)
{
    Check(store.db, sqlite3_bind_int64(statement, index, value));
    return *this;
}

Statement& Statement::BindDouble(int index, double value)
{
    Check(store.db, sqlite3_bind_double(statement, index, value));
    return *this;
}

Statement& Statement::BindText(int index, const std::string& value)
{
    // SQLite takes its own copy, so `value` may end before Step; the explicit size keeps embedded
    // zero bytes.
    Check(store.db, sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                                      SQLITE_TRANSIENT));
    return *this;
}

bool Statement::Step()
{
    if (writes)
        store.BeginWrite();
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    std::string why = sqlite3_errmsg(store.db);
    sqlite3_reset(statement);
    throw Error("Erro no jogo salvo: " + why + " em \"" + sql + "\"");
}

void Statement::Reset()
{
    // A statement left mid-way would keep a read snapshot open and stall the log's checkpoints.
    sqlite3_reset(statement);
    // Without this, a parameter not bound for the next run would keep its old value instead of
    // being NULL.
    sqlite3_clear_bindings(statement);
}

int Statement::ColumnInt(int index) const
{
    return sqlite3_column_int(statement, index);
}

std::int64_t Statement::ColumnInt64(int index) const
{
    return sqlite3_column_int64(statement, index);
}

double Statement::ColumnDouble(int index) const
{
    return sqlite3_column_double(statement, index);
}

std::string Statement::ColumnText(int index) const
{
    const unsigned char* text = sqlite3_column_text(statement, index);
    // Asked after the text, as that call may convert the value and change its byte count. NULL
    // comes back as an empty string; ColumnIsNull tells them apart.
    const int size = sqlite3_column_bytes(statement, index);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

bool Statement::ColumnIsNull(int index) const
{
    return sqlite3_column_type(statement, index) == SQLITE_NULL;
}

int Statement::ColumnType(int index) const
{
    return sqlite3_column_type(statement, index);
}

int Statement::Changes() const
{
    // The count belongs to the connection, so read it before another statement writes.
    return sqlite3_changes(store.db);
}

} // namespace engine
