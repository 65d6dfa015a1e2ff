/*
 * Hands the question to Qt's own dialog and returns its answer unchanged.
 */
#include "FolderChoice.h"

#include <QFileDialog>

namespace dashwatch::platform {

QString ChooseExistingFolder(QWidget* parent, const QString& title) {
  return QFileDialog::getExistingDirectory(parent, title);
}

}  // namespace dashwatch::platform
