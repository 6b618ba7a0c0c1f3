// Runs the whole import on arbitrary bytes. It must reach the log's last line, or refuse a line feed or
// too many repeats of an xref.

#include "app/import/import.h"
#include "support/files.h"

#include <cstdlib>

using namespace torvane;

namespace {

// Ignores the progress reports and gives giveWay() one fixed answer, so the observer adds no
// variation between runs.
struct Unobserved : ImportObserver {
    void stageBegan(std::string_view) override {}
    void counted(Tally, std::int64_t) override {}
    bool giveWay(int) override { return true; }
};

// True for "a\n" and for a leading "\n", false for "a\r\n".
bool hasLoneLineFeed(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
try {
    // Made once for the process, so successive inputs reuse the same paths.
    static const test::ScratchFolder folder;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ImportFiles files(folder / "input.ged", folder.path());
    test::writeBytes(files.gedcom, bytes);

    db::Database base(files.chemin_base, db::Database::Open::Anew);
    Unobserved observer;
    const ImportOutcome outcome = runImport(files, base, observer);

    // A refusal has to be borne out by a lone line feed in the input. With another outcome, the
    // log must end in its closing line.
    const bool isSound = outcome == ImportOutcome::LineFeedsRefused
                             ? hasLoneLineFeed(bytes)
                             : test::readBytes(files.chemin_log).ends_with("FIN DU TRAITEMENT \r\n");
    // The fuzzer records an abort as a crash and keeps the input.
    if (!isSound)
        std::abort();
    return 0;
} catch (const Error& error) {
    // Other errors leave the function and end the process, which also counts as a crash.
    if (error.number() != Error::RepeatedXref)
        throw;
    return 0;
}
