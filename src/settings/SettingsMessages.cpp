#include "SettingsMessages.h"

#include <QDir>

#include "QtPath.h"

namespace dashwatch::settings {

namespace {

QString DisplayPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(ToQtPath(path));
}

std::string AboutFile(const std::filesystem::path& path, const QString& pattern) {
  return pattern.arg(DisplayPath(path)).toStdString();
}

}  // namespace

std::string ReadFailedMessage(const std::filesystem::path& path) {
  return AboutFile(path, QStringLiteral(u"設定ファイル「%1」を読み込めません"));
}

std::string NotUtf8Message(const std::filesystem::path& path, std::size_t bytePosition) {
  return QStringLiteral(
             u"設定ファイル「%1」は UTF-8 として正しくないため読み込めません（%2 バイト目）")
      .arg(DisplayPath(path), QString::number(bytePosition))
      .toStdString();
}

std::string NotWritableMessage(const std::filesystem::path& path) {
  return AboutFile(
      path, QStringLiteral(u"設定ファイル「%1」に書き込めません（書き込みが禁止されています）"));
}

std::string CannotCreateMessage(const std::filesystem::path& path) {
  return AboutFile(
      path,
      QStringLiteral(u"設定ファイル「%1」に書き込めません（フォルダーにファイルを作れません）"));
}

std::string WriteFailedMessage(const std::filesystem::path& path) {
  return AboutFile(path, QStringLiteral(u"設定ファイル「%1」に書き込めません（書き込みに失敗"
                                        u"しました。元のファイルは変更されていません）"));
}

std::string WriteBrokenMessage(const std::filesystem::path& path) {
  return AboutFile(
      path, QStringLiteral(u"設定ファイル「%1」に書き込めません（書き込みの途中で失敗しました）"));
}

}  // namespace dashwatch::settings
