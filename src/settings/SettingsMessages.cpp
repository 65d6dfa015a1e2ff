/*
 * Builds the error texts for a settings file that cannot be read, decoded or written. Each
 * function marks its English literal with QT_TRANSLATE_NOOP so that the translation tools find it,
 * Translate looks it up at run time, and the path then replaces %1. The context name must be the
 * same in the macro and in Translate, or the lookup misses and the English text is shown.
 */
#include "SettingsMessages.h"

#include <QCoreApplication>
#include <QDir>

#include "QtPath.h"

namespace dashwatch::settings {

namespace {

QString DisplayPath(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(ToQtPath(path));
}

// In the user's language, when the application has installed a translation.
QString Translate(const char* text) {
  return QCoreApplication::translate("SettingsMessages", text);
}

std::string AboutFile(const std::filesystem::path& path, const QString& pattern) {
  return pattern.arg(DisplayPath(path)).toStdString();
}

}  // namespace

std::string ReadFailedMessage(const std::filesystem::path& path) {
  return AboutFile(path, Translate(QT_TRANSLATE_NOOP("SettingsMessages",
                                                     "Cannot read the settings file \"%1\"")));
}

// Both values go in with one arg call: with chained calls, a "%2" inside the path, as in
// "a%2.ini", would be taken for the place of the byte number.
std::string NotUtf8Message(const std::filesystem::path& path, std::size_t bytePosition) {
  return Translate(QT_TRANSLATE_NOOP(
                       "SettingsMessages",
                       "Cannot read the settings file \"%1\": it is not valid UTF-8 (byte %2). "
                       "Save it as UTF-8, or delete it to start with the defaults"))
      .arg(DisplayPath(path), QString::number(bytePosition))
      .toStdString();
}

std::string NotWritableMessage(const std::filesystem::path& path) {
  return AboutFile(path, Translate(QT_TRANSLATE_NOOP(
                             "SettingsMessages",
                             "Cannot write the settings file \"%1\" (writing is not allowed)")));
}

std::string CannotCreateMessage(const std::filesystem::path& path) {
  return AboutFile(
      path, Translate(QT_TRANSLATE_NOOP("SettingsMessages",
                                        "Cannot write the settings file \"%1\" (no file can be "
                                        "created in its folder)")));
}

// Promises an unchanged file, so it fits only failures before an old byte is overwritten: in the
// temporary copy, or in the space reserved behind the old end.
std::string WriteFailedMessage(const std::filesystem::path& path) {
  return AboutFile(
      path, Translate(QT_TRANSLATE_NOOP("SettingsMessages",
                                        "Cannot write the settings file \"%1\" (the write failed; "
                                        "the previous file is unchanged)")));
}

// Also covers a failed final truncation, when the new bytes are already in place.
std::string WriteBrokenMessage(const std::filesystem::path& path) {
  return AboutFile(path, Translate(QT_TRANSLATE_NOOP(
                             "SettingsMessages",
                             "Cannot write the settings file \"%1\" (the write failed part-way)")));
}

}  // namespace dashwatch::settings
