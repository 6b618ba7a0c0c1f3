/*
 * Settles the file names of an import, then runs it as one transaction: load the lines, split
 * them, analyse them. Only the path that reaches the commit keeps the rows; a refused line feed, a
 * stop or an exception leaves before it.
 */
#include "app/import/import.h"

#include "app/import/stages.h"
#include "platform/error.h"
#include "platform/text/utf8.h"
#include "schema/work_tables.h"

namespace fs = std::filesystem;

namespace torvane {

ImportFiles::ImportFiles(const fs::path& gedcomFile, const fs::path& programFolder)
    : gedcom(fs::absolute(gedcomFile))
{
    const std::string refusal = "Impossible d'analyser le fichier " + text::fromPath(gedcom) + " : ";
    const std::string titre_fichier = text::fromPath(gedcom.filename());
    constexpr std::size_t extensionSize = 4;
    if (text::length(titre_fichier) < extensionSize)
        throw Error(Error::InvalidName, refusal + "son nom a moins de quatre caractères.");

    // "arbre.ged" leads to "arbre.bsy" and "arbre.log". The four characters are cut whatever they
    // are, so a GEDCOM file named "arbre.log" would meet its own log, which the checks below
    // refuse.
    const std::string stem(text::chopped(titre_fichier, extensionSize));
    chemin_base = fs::absolute(programFolder) / text::toPath(stem + ".bsy");
    chemin_log = gedcom.parent_path() / text::toPath(stem + ".log");

    const auto isGedcom = [&](const fs::path& file) {
        std::error_code missing;
        // Finds the same file under another spelling or through a link. A file that doesn't exist
        // yet only sets the error code and counts as different.
        return file == gedcom || fs::equivalent(file, gedcom, missing);
    };
    if (isGedcom(chemin_base))
        throw Error(Error::FileInUse, refusal + "la base de travail prendrait sa place. Renommez-le.");
    if (isGedcom(chemin_log))
        throw Error(Error::FileInUse, refusal + "le compte rendu prendrait sa place. Renommez-le.");
}

ImportOutcome runImport(const ImportFiles& files, db::Database& base, ImportObserver& observer)
{
    schema::cree_lignes(base);
    schema::cree_Ana(base);
    text::LineInput input(files.gedcom, longestLine);
    AnalysisLog log(files.chemin_log, files.gedcom);
    Progress progress(observer);
    const ImportContext context{base, log, progress};

    db::Transaction transaction(base);
    try {
        // Lets the observer have its turn during long statements too. It ends with the try block,
        // so a stop can't arrive during the commit.
        const db::Database::Heartbeat heartbeat(base, [&] { progress.giveWayWhenDue(); });
        if (!charge_lignes(context, input))
            return ImportOutcome::LineFeedsRefused;
        separe_ana(context);
        traite_ana(context);
    } catch (const ImportStopped&) {
        return ImportOutcome::Stopped;
    }
    transaction.commit();

    try {
        log.section("base chargée, FIN DU TRAITEMENT ");
        log.close();
    } catch (...) {
        base.discard(); // It is too late to roll back.
        throw;
    }
    return ImportOutcome::Completed;
}

} // namespace torvane
