/*
 * Converts UTF-8 text and file paths to Qt strings, and Qt strings back to paths with the
 * platform's preferred separators.
 */
#pragma once

#include "platform/text/utf8.h"

#include <QString>

namespace torvane {

inline QString qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

inline QString pathText(const std::filesystem::path& path)
{
    return qstring(text::fromPath(path));
}

inline std::filesystem::path toPath(const QString& text)
{
    return text::toPath(text.toStdString()).make_preferred();
}

} // namespace torvane
