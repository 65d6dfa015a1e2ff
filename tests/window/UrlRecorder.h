#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace dashwatch::window::test {

// Stands in for the desktop's handler of a URL scheme and records what it was asked to open.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.append(url); }
};

}  // namespace dashwatch::window::test
