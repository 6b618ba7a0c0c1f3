/*
 * Rewrites a statement by cutting it into terms and joining them again in SQLite's spelling.
 * `translate` has a `Scanner` read the text once, from left to right, and `render` adapts the
 * terms of one level. A parenthesised group or a call's arguments are rendered as soon as they
 * close, so the level around them sees one finished operand. No grammar is checked: the rules look
 * at a term and its near neighbours.
 */
#include "platform/db/dialect.h"

#include "platform/text/general_order.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace torvane::db {
namespace {

/// A keyword, an operator or a whole operand: a literal, a dotted name, a call or a parenthesised group.
using Term = std::string;
using Terms = std::vector<Term>;

// Literals and bracketed names keep their quotes or brackets as terms, so the text 'IN' isn't
// taken for the keyword.
bool isOneOf(const Term& term, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [&](std::string_view word) { return text::compare(term, word) == 0; });
}

void joinTexts(Terms& terms)
{
    // Neighbours are looked up in a copy, because the loop overwrites each `&` that it passes: `a
    // & b` becomes `ifnull(a, '') || ifnull(b, '')`.
    const Terms written = terms;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (written[i] == "&")
            terms[i] = "||";
        else if ((i > 0 && written[i - 1] == "&") || (i + 1 < terms.size() && written[i + 1] == "&"))
            terms[i] = "ifnull(" + written[i] + ", '')";
    }
}

// The columns carry no collation, which keeps the file open to any query in any SQLite program.
// Each statement names it instead, wherever two values meet.
void applyGeneralOrder(Terms& terms)
{
    const std::string collate = std::string(" COLLATE ") + generalCollation;
    bool inKeyList = false;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const Term& next = i + 1 < terms.size() ? terms[i + 1] : Term();
        if (isOneOf(terms[i], {"BY", "HAVING", "LIMIT"})) {
            inKeyList = isOneOf(terms[i], {"BY"});
            continue;
        }
        // Marking the left operand is enough: SQLite applies its explicit collation to the whole
        // comparison, and to `IN` as well.
        const bool isCompared =
            isOneOf(next, {"=", "<>", "<", ">", "<=", ">=", "IN"}) ||
            (isOneOf(next, {"NOT"}) && i + 2 < terms.size() && isOneOf(terms[i + 2], {"IN"}));
        // The empty word matches the end of the level. `ORDER BY a DESC, b` becomes `ORDER BY a
        // COLLATE general DESC , b COLLATE general`.
        const bool endsKey = inKeyList && isOneOf(next, {"", ",", "ASC", "DESC", "HAVING", "ORDER", "LIMIT"});
        // `NOT` can stand before `IN`, and `DESC` before a comma, but a collation after either
        // would break the syntax.
        if ((isCompared || endsKey) && !isOneOf(terms[i], {"NOT", "ASC", "DESC"}))
            terms[i] += collate;
    }
}

std::string render(Terms terms)
{
    joinTexts(terms);
    applyGeneralOrder(terms);
    std::string sql;
    for (const Term& term : terms) {
        sql += sql.empty() ? "" : " ";
        // SQLite may reorder the tables of an `INNER JOIN`, but not those of a `CROSS JOIN`, which
        // takes an `ON` clause too.
        sql += isOneOf(term, {"INNER"}) ? "CROSS" : term;
    }
    return sql;
}

class Scanner {
public:
    explicit Scanner(std::string_view statement) : rest_(statement) {}

    /// The terms up to the parenthesis that closes the current group, or to the end of the statement.
    Terms terms()
    {
        Terms result;
        while (!rest_.empty() && !skip(')')) {
            if (!skip(' ') && !skip('\n') && !skip(';'))
                result.push_back(term());
        }
        return result;
    }

private:
    static bool isWordByte(char byte)
    {
        // Bytes from 0x80 up belong to UTF-8 sequences, so an accented name stays whole.
        return byte == '_' || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
               (byte >= 'A' && byte <= 'Z') || static_cast<unsigned char>(byte) >= 0x80;
    }

    Term term()
    {
        const char first = rest_.front();
        if (skip('('))
            return "(" + render(terms()) + ")";
        if (first == '"' || first == '\'')
            return literal();
        if (first == '[' || isWordByte(first))
            return nameOrCall();
        // `applyGeneralOrder` looks for these operators as single terms, so their two bytes must
        // stay together.
        const bool isPair = rest_.starts_with("<>") || rest_.starts_with("<=") || rest_.starts_with(">=");
        return take(isPair ? 2 : 1);
    }

    Term literal()
    {
        const char quote = take(1).front();
        std::string content;
        // A doubled quote stands for one.
        while (!rest_.empty() && (!skip(quote) || rest_.starts_with(quote)))
            content += take(1);
        // SQLite takes double quotes for a name first, so the text always leaves in single ones:
        // "l'an" becomes 'l''an'.
        return quotedText(content);
    }

    Term nameOrCall()
    {
        Term name = namePart();
        while (skip('.'))
            name += "." + (skip('*') ? "*" : namePart());
        // Only a parenthesis right after the name makes a call. The space in `IN (1, 2)` keeps
        // `IN` a term of its own, which `applyGeneralOrder` can find.
        if (!skip('('))
            return name;

        Terms arguments = terms();
        // Commas of nested calls are inside other terms, so one comma here means two arguments:
        // `IIf(a, b)` becomes `IIf(a , b , NULL)`.
        if (isOneOf(name, {"IIf"}) && std::ranges::count(arguments, ",") == 1)
            arguments.insert(arguments.end(), {",", "NULL"});
        return name + "(" + render(arguments) + ")";
    }

    std::string namePart()
    {
        // Without a closing bracket the count is one past the end, and `take` cuts it to what is
        // left.
        if (rest_.starts_with('['))
            return take(std::min(rest_.find(']'), rest_.size()) + 1);
        return take(std::ranges::find_if_not(rest_, isWordByte) - rest_.begin());
    }

    bool skip(char byte)
    {
        const bool found = rest_.starts_with(byte);
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string take(std::size_t count)
    {
        std::string taken(rest_.substr(0, count));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
};

} // namespace

Translation translate(std::string_view statement)
{
    Terms terms = Scanner(statement).terms();
    Translation translation;
    const auto into = std::ranges::find_if(terms, [](const Term& term) { return isOneOf(term, {"INTO"}); });
    // The distance is 0 without an `INTO`, which also keeps `front` from being called on an empty
    // statement. An `INSERT INTO` fails the second test and stays whole.
    if (terms.end() - into >= 2 && isOneOf(terms.front(), {"SELECT"})) {
        translation.intoTable = into[1];
        terms.erase(into, into + 2);
    }
    translation.sql = render(std::move(terms));
    return translation;
}

std::string quotedText(std::string_view text)
{
    std::string literal = "'";
    for (const char byte : text)
        literal.append(byte == '\'' ? 2 : 1, byte);
    return literal + "'";
}

} // namespace torvane::db
