// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/chooser.h"

#include <QDir>
#ifdef _WIN32
#include <memory>
#include <shobjidl.h>
#include <windows.h>
#else
#include <QFileDialog>
#include <QSettings>
#endif

namespace korvane::app {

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

QString ChooseDirectory(const QString& title, const QString& start) {
    // /dev/null is a device, not a directory: no settings file can be made under it, and
    // none is read from there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    QFileDialog dialog(nullptr, title, start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

#endif

} // namespace korvane::app
