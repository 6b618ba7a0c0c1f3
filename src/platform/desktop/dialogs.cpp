/*
 * Shows message boxes and file dialogs, and blocks until the user answers. Message boxes go
 * through showBox(), and reportingErrors() uses them to tell of an exception. Both choosers set up
 * a FileDialog and end with its choose(), which runs it, takes the name and moves the process's
 * current folder, from which a new dialog starts. A name with double quotes leaves Qt's own route
 * in both accept() and choose().
 */
#include "platform/desktop/dialogs.h"

#include "platform/desktop/qt_text.h"
#include "platform/error.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>

namespace torvane {
namespace {

int showBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, "Torvane", text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // Left to itself, Qt takes the first button, and their order depends on the desktop.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

void showError(QWidget* parent, const Error& error)
{
    showMessage(parent, " Erreur " + QString::number(error.number()) + "  --  " + error.what());
}

class FileDialog : public QFileDialog {
public:
    FileDialog(QWidget* parent, const QString& title, AcceptMode mode) : QFileDialog(parent)
    {
        setObjectName("CmDialog");
        // The program keeps no settings, and Qt would note the user's folders in a file of its own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QProcess::nullDevice());
        // The desktop's own dialog would speak the desktop's language.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(mode);
        setViewMode(List);
        setWindowTitle(title);
        setDirectory(QDir::current());
    }

    // Qt's own widget dialog gives its name field this object name, so the lookup depends on
    // DontUseNativeDialog.
    QLineEdit& nameBox() const { return *findChild<QLineEdit*>("fileNameEdit"); }

    std::optional<std::filesystem::path> choose()
    {
        if (exec() != Accepted)
            return std::nullopt;
        // accept() lets a quoted name through without Qt having parsed it, so the box is read
        // again here and comes before selectedFiles().
        const QFileInfo file = typedWithQuotes().value_or(QFileInfo(selectedFiles().value(0)));
        QDir::setCurrent(file.absolutePath());
        return toPath(QDir::cleanPath(file.absoluteFilePath()));
    }

protected:
    void accept() override
    {
        // Without quotes Qt decides as usual. With them, a folder is entered and the dialog stays
        // open, while another name is taken as it stands, whether or not such a file exists.
        const auto typed = typedWithQuotes();
        if (!typed) {
            QFileDialog::accept();
        } else if (typed->isDir()) {
            setDirectory(typed->absoluteFilePath());
            nameBox().clear();
        } else {
            done(Accepted);
        }
    }

private:
    /// Qt takes a name with double quotes for a list of names, and would choose what stands between them.
    std::optional<QFileInfo> typedWithQuotes() const
    {
        const QString typed = nameBox().text();
        // A relative name counts from the folder on display, which may no longer be the current
        // one.
        return typed.contains('"') ? std::optional(QFileInfo(directory(), typed)) : std::nullopt;
    }
};

} // namespace

void showMessage(QWidget* parent, const QString& text)
{
    showBox(parent, text, QMessageBox::Ok);
}

bool askYesNo(QWidget* parent, const QString& text)
{
    // Escape counts as No, so it gives false.
    return showBox(parent, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void reportingErrors(QWidget* parent, const std::function<void()>& action)
{
    // std::bad_alloc has to be caught before std::exception, its base, to keep its own message.
    try {
        action();
    } catch (const Error& error) {
        showError(parent, error);
    } catch (const std::bad_alloc&) {
        showError(parent, {Error::OutOfMemory, "La mémoire est insuffisante."});
    } catch (const std::exception& other) {
        showError(parent, {Error::Unexpected, std::string("Erreur inattendue (") + other.what() + ")."});
    }
}

std::optional<std::filesystem::path> chooseFileToOpen(QWidget* parent, const QString& title,
                                                      const QString& filter)
{
    FileDialog dialog(parent, title, QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(filter);
    return dialog.choose();
}

std::optional<std::filesystem::path> chooseFileToSave(QWidget* parent, const QString& title,
                                                      const QStringList& filters, int selectedFilter,
                                                      const QString& proposedName)
{
    FileDialog dialog(parent, title, QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.at(selectedFilter));
    dialog.selectFile(proposedName);
    // Qt gives the name the extension of each filter chosen, even the star of "*.*".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&] {
        // With "arbre.ged" proposed, "essai.*" loses its star and takes the suffix, which gives
        // "essai.ged".
        if (const QString name = dialog.nameBox().text(); name.endsWith(".*"))
            dialog.nameBox().setText(name.chopped(1) + QFileInfo(proposedName).suffix());
    });
    // The dialog runs within this call, so what the handler holds by reference is still alive.
    return dialog.choose();
}

} // namespace torvane
