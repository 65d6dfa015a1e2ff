#include <windows.h>

#include <sapi.h>

#include <QCoreApplication>
#include <QString>

#include <atomic>
#include <thread>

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

// SAPI's voice, made on the worker thread, which initialises COM for itself (it also ends
// it: see AnnouncementWorker). Texts go one at a time and count as said once SAPI has
// finished them: a limit then cuts off only the text being said, never advice waiting in
// SAPI's own queue. A waiting thread of its own, in the same multithreaded apartment, tells
// the end.
class SapiSpeaker : public Speaker {
 public:
  SapiSpeaker() = default;
  SapiSpeaker(const SapiSpeaker&) = delete;
  SapiSpeaker& operator=(const SapiSpeaker&) = delete;
  ~SapiSpeaker() override {
    EndWaiter();
    Release(voice_);
    if (comReady_) CoUninitialize();
  }

  bool TellsEnd() const override { return true; }

  std::string Start(const Announcement& announcement, EndNotice ended) override {
    EndWaiter();
    if (std::string why = Reach(); !why.empty()) return why;
    if (announcement.language != language_) {
      UseVoiceFor(announcement.language);
      language_ = announcement.language;
    }
    const std::wstring text = QString::fromStdString(announcement.text).toStdWString();
    cutOff_ = false;
    if (FAILED(voice_->Speak(text.c_str(), SPF_ASYNC | SPF_IS_NOT_XML, nullptr))) {
      return Failure(QCoreApplication::translate("SystemVoice", "the voice refused the text"));
    }
    waiting_ = true;
    voice_->AddRef();
    waiter_ = std::thread([this, voice = voice_, ended = std::move(ended)] {
      const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
      // In short steps, so that a speaker going away never waits for a long text.
      HRESULT done = S_FALSE;
      while (waiting_ && (done = voice->WaitUntilDone(kWaitStepMs)) == S_FALSE) {
      }
      if (waiting_) ended(done == S_OK && !cutOff_);
      voice->Release();
      if (com) CoUninitialize();
    });
    return {};
  }

  void CutOff() override {
    if (voice_ == nullptr) return;
    cutOff_ = true;
    voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
  }

 private:
  static constexpr DWORD kWaitStepMs = 100;

  std::string Reach() {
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
    return {};
  }

  void EndWaiter() {
    waiting_ = false;
    if (waiter_.joinable()) waiter_.join();
  }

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
  std::thread waiter_;
  std::atomic<bool> waiting_ = false;
  std::atomic<bool> cutOff_ = false;
};

}  // namespace

std::unique_ptr<Voice> MakeSystemVoice(DeliveryReport report) {
  return std::make_unique<AnnouncementWorker>(std::make_unique<SapiSpeaker>(), std::move(report));
}

}  // namespace dashwatch::speech
