// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chooser.h"

#include "gamedata/catalogue.h"
#include "windows/words.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <utility>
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

// The folder an item of the shell names, or an empty string.
QString FolderOf(IShellItem* item) {
    wchar_t* path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        return {};
    }
    const QString folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

// What the chooser tells of the player's doings: only the press of its OK button
// matters, which is refused for a folder that holds no catalogue. It lives on the stack
// of ChooseDirectory, beyond the chooser it is handed to.
class RefuseOtherFolders final : public IFileDialogEvents {
public:
    explicit RefuseOtherFolders(QString title) : title_(std::move(title)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == __uuidof(IUnknown) || id == __uuidof(IFileDialogEvents)) {
            *object = static_cast<IFileDialogEvents*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    // The folder picked is taken only where the catalogue can be read from it; for any
    // other the catalogue's sentence is shown over the chooser, which stays open.
    HRESULT STDMETHODCALLTYPE OnFileOk(IFileDialog* dialog) override {
        IShellItem* picked = nullptr;
        if (FAILED(dialog->GetResult(&picked))) {
            return S_OK;
        }
        const ComPtr<IShellItem> item(picked);
        const QString refusal = RefusalOf(FolderOf(item.get()));
        if (refusal.isEmpty()) {
            return S_OK;
        }
        HWND owner = nullptr;
        IOleWindow* window = nullptr;
        if (SUCCEEDED(dialog->QueryInterface(IID_PPV_ARGS(&window)))) {
            window->GetWindow(&owner);
            window->Release();
        }
        MessageBoxW(owner, reinterpret_cast<const wchar_t*>(refusal.utf16()),
                    reinterpret_cast<const wchar_t*>(title_.utf16()), MB_OK | MB_ICONWARNING);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnFolderChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnSelectionChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnShareViolation(IFileDialog*, IShellItem*,
                                               FDE_SHAREVIOLATION_RESPONSE*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE OnTypeChange(IFileDialog*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnOverwrite(IFileDialog*, IShellItem*,
                                          FDE_OVERWRITE_RESPONSE*) override {
        return E_NOTIMPL;
    }

private:
    const QString title_;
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
    RefuseOtherFolders events(title);
    DWORD cookie = 0;
    const bool advised = SUCCEEDED(dialog->Advise(&events, &cookie));
    const bool shown = SUCCEEDED(dialog->Show(nullptr));
    if (advised) {
        dialog->Unadvise(cookie);
    }
    if (!shown) {
        return {}; // cancelled
    }
    IShellItem* picked = nullptr;
    if (FAILED(dialog->GetResult(&picked))) {
        return {};
    }
    const ComPtr<IShellItem> item(picked);
    return FolderOf(item.get());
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
