#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace torvane {

/// A failure as the user will read it: a number and a French description. It is caught once, where the
/// user's action began.
class Error : public std::runtime_error {
public:
    enum Number {
        InvalidName = 5,
        OutOfMemory = 7,
        ProgramNotStarted = 48,
        Unexpected = 51,
        FileNotFound = 53,
        FileInUse = 55,
        InputOutput = 57,
        DiskFull = 61,
        PermissionDenied = 70,
        BadPath = 75,
        NoDatabase = 91,
        Engine = 3000,
        NoRecord = 3021,
        RepeatedXref = 3022,
        ValueRefused = 3163,
    };

    Error(Number number, const std::string& description) : std::runtime_error(description), number_(number) {}

    Number number() const { return number_; }

private:
    Number number_;
};

/// "Impossible de lire le fichier /a/b.ged : l'accès est refusé." `failure` is the part before the path.
Error fileError(std::string_view failure, const std::filesystem::path& file, std::error_code cause);

} // namespace torvane
