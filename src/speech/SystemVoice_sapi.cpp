/*
 * Speaks announcements through SAPI 5, a COM interface. MakeSystemVoice puts one SapiSession
 * behind an AnnouncementWorker, whose thread calls Say for one announcement after another. Say
 * sets up COM and the voice on first need and keeps them, so a setup that failed is tried again
 * with the next announcement. A delivery ends once SAPI has accepted the text, not once it has
 * been spoken.
 */
#include <windows.h>

#include <sapi.h>

#include <QCoreApplication>
#include <QString>

#include "AnnouncementWorker.h"
#include "SystemVoice.h"

namespace dashwatch::speech {
namespace {

std::string Failure(const QString& why) {
  return QCoreApplication::translate("SystemVoice", "System voice not reached: %1")
      .arg(why)
      .toStdString();
}

template <typename T>
void Release(T*& object) {
  // Clearing the pointer makes a second call do nothing.
  if (object != nullptr) object->Release();
  object = nullptr;
}

// SAPI's voice, made on the worker thread, which initialises COM for itself and is the only
// thread that ever touches it (it also ends it: see AnnouncementWorker).
class SapiSession {
 public:
  SapiSession() = default;
  SapiSession(const SapiSession&) = delete;
  SapiSession& operator=(const SapiSession&) = delete;
  ~SapiSession() {
    // The voice must go first: COM objects may not be used once COM is closed on their thread.
    Release(voice_);
    // Balances a successful CoInitializeEx; after a failed one there is nothing to undo.
    if (comReady_) CoUninitialize();
  }

  std::string Say(const Announcement& announcement) {
    if (!comReady_) {
      if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        return Failure(QStringLiteral("COM"));
      }
      comReady_ = true;
    }
    if (voice_ == nullptr &&
        FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                reinterpret_cast<void**>(&voice_)))) {
      voice_ = nullptr;
      return Failure(QCoreApplication::translate("SystemVoice", "no voice is installed"));
    }
    // The installed voices are searched only when the language changes, not for every text.
    if (announcement.language != language_) {
      UseVoiceFor(announcement.language);
      language_ = announcement.language;
    }
    const std::wstring text = QString::fromStdString(announcement.text).toStdWString();
    // Asynchronous. A limit cuts off what is still queued or being said; advice queues behind.
    DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML;
    if (announcement.kind == AnnouncementKind::Limit) flags |= SPF_PURGEBEFORESPEAK;
    if (FAILED(voice_->Speak(text.c_str(), flags, nullptr))) {
      return Failure(QCoreApplication::translate("SystemVoice", "the voice refused the text"));
    }
    return {};
  }

 private:
  // The first installed voice of the language, where there is one; else the user's default.
  void UseVoiceFor(const std::string& language) {
    const std::wstring tag = QString::fromStdString(language).toStdWString();
    const LCID locale = LocaleNameToLCID(tag.c_str(), 0);
    // Zero means Windows does not know the language tag; the voice is left as it is.
    if (locale == 0) return;
    ISpObjectTokenCategory* category = nullptr;
    IEnumSpObjectTokens* tokens = nullptr;
    ISpObjectToken* token = nullptr;
    // SAPI names a voice's language by its hexadecimal LANGID: en-US is 0x0409, which gives
    // "Language=409".
    const std::wstring wanted =
        L"Language=" + QString::number(LANGIDFROMLCID(locale), 16).toStdWString();
    // Each step needs the object from the one before, so the chain stops at the first failure.
    // Next is compared with S_OK because it returns S_FALSE when no voice matches, which SUCCEEDED
    // would accept.
    if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                   IID_ISpObjectTokenCategory,
                                   reinterpret_cast<void**>(&category))) &&
        SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE)) &&
        SUCCEEDED(category->EnumTokens(wanted.c_str(), nullptr, &tokens)) &&
        tokens->Next(1, &token, nullptr) == S_OK) {
      voice_->SetVoice(token);
    }
    // Reached however far the chain got; pointers never filled in are still null and are skipped.
    Release(token);
    Release(tokens);
    Release(category);
  }

  bool comReady_ = false;
  ISpVoice* voice_ = nullptr;
  std::string language_;
};

}  // namespace

// The session is shared because a std::function must be copyable and SapiSession is not. Creating
// it here makes no COM call; those begin with the first Say, on the worker's thread.
std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report) {
  return std::make_unique<AnnouncementWorker>(
      [session = std::make_shared<SapiSession>()](const Announcement& a) {
        return session->Say(a);
      },
      std::move(report));
}

}  // namespace dashwatch::speech
