/*
 * Writes a report as HTML in a fixed order: the constructor opens the page and its table, the
 * caller adds rows, and close() ends both and completes the file. All text from the data passes
 * through escape(), which replaces characters that HTML would misread. cell() writes no row tags,
 * so the caller sets them with line().
 */
#include "views/common/page.h"

namespace torvane {
namespace {

/// What stands for the first character of `text`, or for a CR LF there; empty if it stands for itself.
std::string_view replacement(std::string_view text, bool isMemo)
{
    // `text` must not be empty. Outside a memo, tabs and line breaks stand for themselves, as does
    // a lone CR or LF everywhere.
    switch (text.front()) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '\t': return isMemo ? "&nbsp;&nbsp;&nbsp;&nbsp;" : "";
    case '\r': return isMemo && text.starts_with("\r\n") ? "<br>" : "";
    default: return "";
    }
}

} // namespace

Page::Page(const std::filesystem::path& file, std::string_view title, std::string_view heading,
           std::string_view statusLine)
    : output_(file, text::TextOutput::Mode::AllOrNothing, cp1252::Fallback::HtmlEntity)
{
    line(" <html>");
    line("");
    line("<head>");
    markup("<title>").data(title).line("</title>");
    line("</head>");
    line("");
    line("<body> ");
    line("");
    markup(R"(<p align="center"><font size="4">)").data(heading).line("</font></p>");
    markup(R"(<p align="center">)").data(statusLine).line("</p>");
    line(R"(<div align="; center; "><center>)");
    line(
        R"(<table BORDER="1"; BGCOLOR = "#ffffff"; CELLSPACING = "0 " style="font-family: Verdana; font-size: 8pt"> )");
}

Page& Page::markup(std::string_view html)
{
    output_.write(html);
    return *this;
}

Page& Page::data(std::string_view text)
{
    escape(text, false);
    return *this;
}

void Page::line(std::string_view html)
{
    output_.printLine(html);
}

void Page::titleRow(const std::vector<std::string>& cells)
{
    line("<tr>");
    for (const std::string& title : cells)
        line(title);
    line("</tr> ");
}

void Page::cell(const CellForm& form, std::string_view text)
{
    // whenEmpty is a whole cell with its own tags, so nothing else is written.
    if (text.empty() && !form.whenEmpty.empty()) {
        line(form.whenEmpty);
        return;
    }
    markup(form.opening);
    escape(text, form.isMemo);
    line("</td>");
}

void Page::close()
{
    line("</table>");
    line("</body>");
    line("</html>");
    output_.close();
}

void Page::escape(std::string_view text, bool isMemo)
{
    std::size_t written = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::string_view html = replacement(text.substr(at), isMemo); !html.empty()) {
            markup(text.substr(written, at - written)).markup(html);
            // `written` is the end of what has gone out. In the memo "a<b\r\nc" it becomes 2 after
            // "<" and 5 after the CR LF; the LF at 4 is still visited but has no replacement, so
            // it is not written again.
            written = at + (text[at] == '\r' ? 2 : 1);
        }
    }
    markup(text.substr(written));
}

} // namespace torvane
