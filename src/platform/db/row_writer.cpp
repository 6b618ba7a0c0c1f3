#include "platform/db/row_writer.h"

#include "platform/error.h"
#include "platform/text/utf8.h"

#include <utility>

namespace torvane::db {
namespace {

// Starting a statement and finding the end of the table cost more than inserting a row does.
constexpr std::size_t rowsPerBatch = 32;

// Rows with huge notes are sent at once, and their memory given back.
constexpr std::size_t bytesPerBatch = 1024 * 1024;

} // namespace

RowWriter::RowWriter(Database& base, std::string_view table)
    : base_(base), table_(table), fields_(base.fields(table)), cells_(rowsPerBatch * (fields_.size() - 1))
{
    if (!fields_.front().autoIncrement)
        throw Error(Error::Engine, "La table " + table_ + " ne numérote pas ses lignes.");
    Statement last(base, "SELECT max(" + quotedName(fields_.front().name) + ") FROM " + quotedName(table));
    last.next();
    nextId_ = last.number(0) + 1;
}

std::int64_t RowWriter::begin()
{
    for (std::size_t field = 1; field < fields_.size(); ++field) {
        if (fields_[field].defaultValue)
            put(field, *fields_[field].defaultValue);
        else
            cell(field).kind = Cell::Kind::Null;
    }
    return nextId_;
}

void RowWriter::store()
{
    for (std::size_t field = 1; field < fields_.size(); ++field) {
        if (fields_[field].required && cell(field).kind == Cell::Kind::Null)
            refuse(field, "clé absente");
    }
    ++nextId_;
    ++storedRows_;
    if (heldBytes_ > bytesPerBatch) {
        finish();
        cells_ = std::vector<Cell>(cells_.size());
    } else if (storedRows_ == rowsPerBatch) {
        if (!batchInsert_)
            batchInsert_ = prepareInsert(rowsPerBatch);
        send(*batchInsert_);
    }
}

void RowWriter::finish()
{
    if (storedRows_ == 0)
        return;
    Statement insert = prepareInsert(storedRows_);
    send(insert);
}

std::size_t RowWriter::indexOf(std::string_view field) const
{
    // The stored spelling first: it is nearly always the one given, and far cheaper to compare.
    for (std::size_t index = 1; index < fields_.size(); ++index) {
        if (fields_[index].name == field)
            return index;
    }
    for (std::size_t index = 1; index < fields_.size(); ++index) {
        if (sameName(fields_[index].name, field))
            return index;
    }
    throw Error(Error::Engine, "La table " + table_ + " n'a pas de champ " + std::string(field) + ".");
}

void RowWriter::put(std::size_t field, std::string_view value)
{
    const Field& definition = fields_[field];
    if (definition.type == FieldType::Text && text::longerThan(value, definition.size))
        refuse(field, "plus de " + std::to_string(definition.size) + " caractères");
    if (value.empty() && !definition.allowZeroLength)
        refuse(field, "texte vide");
    Cell& target = cell(field);
    target.kind = Cell::Kind::Text;
    target.text = value;
    heldBytes_ += value.size();
}

void RowWriter::put(std::size_t field, std::int64_t value)
{
    Cell& target = cell(field);
    target.kind = Cell::Kind::Number;
    target.number = value;
}

void RowWriter::refuse(std::size_t field, const std::string& reason) const
{
    throw Error(Error::ValueRefused,
                "Valeur refusée par " + table_ + "." + fields_[field].name + " : " + reason + ".");
}

Statement RowWriter::prepareInsert(std::size_t rows)
{
    // Left to choose the Id, SQLite takes the next one, as begin() foretold, and appends without a search.
    std::string row = "(NULL";
    for (std::size_t field = 1; field < fields_.size(); ++field)
        row += ",?";
    row += ")";

    // OR FAIL spares SQLite a journal for each statement; a failure rolls the whole transaction back anyway.
    std::string sql = "INSERT OR FAIL INTO " + quotedName(table_) + " VALUES " + row;
    for (std::size_t further = 1; further < rows; ++further)
        sql += "," + row;
    return {base_, sql};
}

void RowWriter::send(Statement& insert)
{
    const auto count = static_cast<int>(std::exchange(storedRows_, 0) * (fields_.size() - 1));
    heldBytes_ = 0;
    for (int parameter = 0; parameter < count; ++parameter) {
        const Cell& value = cells_[parameter];
        switch (value.kind) {
        case Cell::Kind::Null: insert.bindNull(parameter); break;
        case Cell::Kind::Number: insert.bind(parameter, value.number); break;
        case Cell::Kind::Text: insert.bind(parameter, value.text); break;
        }
    }
    insert.run();
}

} // namespace torvane::db
