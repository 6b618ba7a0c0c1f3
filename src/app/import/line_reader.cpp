/*
 * Reads the GEDCOM file line by line into two tables: lignes keeps the text of each numbered line,
 * Ana the parts of those that parse. charge_lignes() drives a LineReader, whose read() filters the
 * lines and whose store() numbers, logs and writes them. Parsing works on the raw bytes, and the
 * pieces are decoded only for storage.
 */
#include "app/import/stages.h"

#include "app/import/line_parser.h"
#include "platform/db/row_writer.h"
#include "platform/text/cp1252.h"

#include <algorithm>

namespace torvane {
namespace {

class LineReader {
public:
    explicit LineReader(const ImportContext& context) : context_(context) {}

    bool read(text::LineInput& input)
    {
        constexpr int linesBetweenLooksAtClock = 256;
        for (std::int64_t met = 1; const auto line = input.next(); ++met) {
            if (met % linesBetweenLooksAtClock == 0) {
                context_.progress.advance(input.percentRead(), 100);
                context_.progress.giveWayWhenDue();
            }
            // Skipped before numbering, so the numbers count kept lines: after "0 HEAD" and an
            // empty line, the next line is number 2. A line feed alone in a skipped line isn't
            // refused either.
            if (line->bytes.empty() || line->bytes.front() == ';')
                continue;
            if (line->hasLineFeed)
                return false;
            if (!store(*line))
                break;
        }
        // Reached at the trailer as well as at the end of the file, but not when a line feed is
        // refused, as that import is given up.
        lignes_.finish();
        ana_.finish();
        return true;
    }

private:
    /// Returns false at the trailer, which ends the file.
    bool store(const text::LineInput::Line& line)
    {
        AnalysisLog& log = context_.log;
        ++number_;
        if (line.wasCut) {
            log.print(AnalysisLog::lineLabel(number_) + " trop longue, tronquée à 255 caractères");
            log.print("");
        }
        const std::string_view text = cp1252::decode(line.bytes, decoded_[0]);
        lignes_.add(number_, text);

        // A line of blanks alone yields npos, brought back to the size, so it is logged as a
        // syntax error with empty text. The indent also fits the raw bytes, since a blank is one
        // byte in both.
        const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
        const auto parsed = parser_.parse(line.bytes.substr(indent));
        if (!parsed) {
            log.print("erreur de syntaxe à la ligne " + std::to_string(number_), text.substr(indent));
            return true;
        }
        // By now the trailer is in lignes but it never gets into Ana.
        if (parsed->level == 0 && parsed->tag == "TRLR")
            return false;
        if (parsed->level > 5)
            log.print(AnalysisLog::lineLabel(number_) + " niveau supérieur à 5");
        ana_.add(cp1252::decode(parsed->xref, decoded_[0]), cp1252::decode(parsed->path, decoded_[1]),
                 number_, parsed->level, cp1252::decode(parsed->tag, decoded_[2]),
                 cp1252::decode(parsed->value, decoded_[3]));
        return true;
    }

    const ImportContext& context_;
    db::RowWriter lignes_{context_.base, "lignes"};
    db::RowWriter ana_{context_.base, "Ana"};
    LineParser parser_;
    std::int64_t number_ = 0;
    // One buffer for each text of a row of Ana, because all four must stay valid during the same
    // add().
    std::array<std::string, 4> decoded_;
};

} // namespace

bool charge_lignes(const ImportContext& context, text::LineInput& input)
{
    context.log.section("LECTURE DU FICHIER ");
    context.progress.beginStage("Chargement en cours");
    if (!LineReader(context).read(input))
        return false;
    context.log.section("ANALYSE DES DONNEES");
    return true;
}

} // namespace torvane
