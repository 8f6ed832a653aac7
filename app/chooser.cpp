// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chooser.h"

#include "gamedata/catalogue.h"
#include "windows/words.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#ifdef _WIN32
#include <memory>
#include <shobjidl.h>
#include <windows.h>
#else
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#endif

namespace korvane::app {

namespace {

// A folder's name as the core opens it: the system's own characters on Windows, the
// bytes the file system holds elsewhere.
std::filesystem::path PathOf(const QString& dir) {
#ifdef _WIN32
    return std::filesystem::path(dir.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(dir).toStdString());
#endif
}

// Why dir is refused as a game directory: the catalogue's sentence, as Korvane's main
// window would show it, when the catalogue cannot be read whole from there; empty when
// it can.
QString RefusalOf(const QString& dir) {
    const LoadResult checked = CheckCatalogue(PathOf(dir));
    return checked.ok ? QString() : ui::LoadFaultText(checked.fault);
}

} // namespace

#ifdef _WIN32

namespace {

struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename T> using ComPtr = std::unique_ptr<T, Releaser>;

// COM on this thread for the chooser's time (Qt's Windows platform has it begun already;
// then this only counts one more use).
struct ComScope {
    ComScope() : begun(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (begun) {
            CoUninitialize();
        }
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;
    const bool begun;
};

} // namespace

QString ChooseDirectory(const QString& title, const QString& start) {
    // The common item dialog, as Qt shows it for a directory, but never behind a
    // QFileDialog, which would keep its state under HKEY_CURRENT_USER\Software\QtProject.
    // The chosen folder is not added to the recent documents either.
    const ComScope com;
    IFileOpenDialog* made = nullptr;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&made)))) {
        return {};
    }
    const ComPtr<IFileOpenDialog> dialog(made);
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST |
                       FOS_DONTADDTORECENT);
    dialog->SetTitle(reinterpret_cast<const wchar_t*>(title.utf16()));
    IShellItem* folder = nullptr;
    if (SUCCEEDED(SHCreateItemFromParsingName(
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(start).utf16()), nullptr,
            IID_PPV_ARGS(&folder)))) {
        dialog->SetFolder(folder);
        folder->Release();
    }
    if (FAILED(dialog->Show(nullptr))) {
        return {}; // cancelled
    }
    IShellItem* picked = nullptr;
    if (FAILED(dialog->GetResult(&picked))) {
        return {};
    }
    const ComPtr<IShellItem> item(picked);
    wchar_t* path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        return {};
    }
    const QString directory = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return directory;
}

#else

namespace {

// Qt's own chooser, which takes only a folder that holds the catalogue: Open on any
// other says why in a message box and leaves the chooser open, to pick again or cancel.
class GameDirectoryDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void done(int result) override {
        // Qt's Open has made sure the folder exists before it ends the dialog here.
        if (result == Accepted && !selectedFiles().isEmpty()) {
            const QString refusal = RefusalOf(selectedFiles().constFirst());
            if (!refusal.isEmpty()) {
                QMessageBox::warning(this, windowTitle(), refusal);
                return;
            }
        }
        QFileDialog::done(result);
    }
};

} // namespace

QString ChooseDirectory(const QString& title, const QString& start) {
    // Without this, the dialog's constructor has the platform theme build its native
    // helper before any option below can say no: GTK's, under the GTK 3 theme, starts
    // GTK's recent-files manager, which makes ~/.config/gtk-3.0, ~/.local/share and
    // dconf's ~/.cache/dconf/user although the dialog shown is Qt's.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // /dev/null is a device, not a directory: no settings file can be made under it, and
    // none is read from there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    GameDirectoryDialog dialog(nullptr, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    // Read-only: no new folder, and no rename or delete in its lists or their menus.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog |
                      QFileDialog::ReadOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

#endif

} // namespace korvane::app
