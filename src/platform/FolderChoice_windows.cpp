#include "FolderChoice.h"

#include <shobjidl.h>
#include <windows.h>

#include <QWidget>

namespace dashwatch::platform {

namespace {

// Releases a COM interface at the end of its scope.
template <typename Interface>
struct Released {
  Interface* pointer = nullptr;
  ~Released() {
    if (pointer) pointer->Release();
  }
};

}  // namespace

// Windows' common item dialog in its folder mode (the Windows build's Qt carries no file
// dialog of its own). Qt has initialised COM on the window's thread.
QString ChooseExistingFolder(QWidget* parent, const QString& title) {
  Released<IFileOpenDialog> dialog;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IFileOpenDialog, reinterpret_cast<void**>(&dialog.pointer)))) {
    return {};
  }
  FILEOPENDIALOGOPTIONS options = 0;
  dialog.pointer->GetOptions(&options);
  dialog.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  const std::wstring caption = title.toStdWString();
  dialog.pointer->SetTitle(caption.c_str());
  const HWND owner = parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr;
  if (FAILED(dialog.pointer->Show(owner))) return {};  // cancelled, too
  Released<IShellItem> item;
  if (FAILED(dialog.pointer->GetResult(&item.pointer))) return {};
  PWSTR path = nullptr;
  if (FAILED(item.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return {};
  const QString folder = QString::fromWCharArray(path);
  CoTaskMemFree(path);
  return folder;
}

}  // namespace dashwatch::platform
