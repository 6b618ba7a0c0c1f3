#pragma once

#include "platform/text/text_output.h"

#include <vector>

namespace torvane {

/// How a cell of a page is written. The default is the top form, with "&nbsp;" in place of an empty cell.
struct CellForm {
    std::string_view opening = R"(<td valign="top">)";
    bool isMemo = false; ///< line breaks and tabs become markup
    std::string_view whenEmpty =
        "<td>&nbsp;</td>"; ///< if this is empty too, the cell is written as any other
};

inline constexpr CellForm topCell;
inline constexpr CellForm centredCell{.opening = R"(<td valign="top"><p align="center">)"};

/// An HTML page that holds one table, in the frame that all reports share. The file appears, whole, on
/// close(); before that and after any failure, a file of that name stays as it was.
class Page {
public:
    /// Writes the frame down to the opening of the table.
    Page(const std::filesystem::path& file, std::string_view title, std::string_view heading,
         std::string_view statusLine);

    // The program's own markup is written as it stands; a text from the data is always escaped.
    Page& markup(std::string_view html);
    Page& data(std::string_view text);
    /// Adds markup and ends the line.
    void line(std::string_view html);

    /// A row of column titles, each given as a whole cell.
    void titleRow(const std::vector<std::string>& cells);
    void cell(const CellForm& form, std::string_view text);

    void close();

private:
    void escape(std::string_view text, bool isMemo);

    text::TextOutput output_;
};

} // namespace torvane
