/*
 * Turns a system error code into the Error shown to the user. fileError() looks the code up in a
 * table that pairs each known condition with a number and a French description, and falls back to
 * a general input-output error.
 */
#include "platform/error.h"

#include "platform/text/utf8.h"

namespace torvane {
namespace {

struct Cause {
    std::errc condition;
    Error::Number number;
    const char* description;
};

// The system's own messages follow the user's locale, and the interface is French whatever that is.
constexpr Cause causes[] = {
    {std::errc::no_such_file_or_directory, Error::FileNotFound, "fichier ou dossier introuvable"},
    {std::errc::permission_denied, Error::PermissionDenied, "l'accès est refusé"},
    {std::errc::operation_not_permitted, Error::PermissionDenied, "l'accès est refusé"},
    {std::errc::read_only_file_system, Error::PermissionDenied, "le disque est en lecture seule"},
    {std::errc::no_space_on_device, Error::DiskFull, "le disque est plein"},
    {std::errc::file_too_large, Error::DiskFull, "le fichier dépasse la taille permise"},
    {std::errc::is_a_directory, Error::BadPath, "ce nom est celui d'un dossier"},
    {std::errc::directory_not_empty, Error::BadPath, "ce nom est celui d'un dossier"},
    {std::errc::not_a_directory, Error::BadPath, "le chemin ne mène pas à un dossier"},
    {std::errc::filename_too_long, Error::BadPath, "le nom est trop long"},
    {std::errc::device_or_resource_busy, Error::FileInUse, "un autre programme utilise ce fichier"},
};

} // namespace

Error fileError(std::string_view failure, const std::filesystem::path& file, std::error_code cause)
{
    const std::string subject = std::string(failure) + " " + text::fromPath(file) + " : ";
    for (const Cause& known : causes) {
        // Comparing with a condition, not a raw value, lets codes of the system category match as
        // well as those made from errno. The first match wins.
        if (cause == known.condition)
            return {known.number, subject + known.description + "."};
    }
    // The system's number is kept in the text, since it is all that tells one unlisted cause from
    // another.
    return {Error::InputOutput,
            subject + "erreur d'entrée-sortie (code système " + std::to_string(cause.value()) + ")."};
}

} // namespace torvane
