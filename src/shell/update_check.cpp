/*
 * Runs the update check at start. It fetches the version file, decodes and parses it, records
 * online or offline in the run state, and calls offerUpdate when the server's version is above the
 * running one. offerUpdate downloads the updater and its signature within size limits and verifies
 * the signature against the stored key. It then writes the updater atomically and starts it
 * through a replaceable launcher. Declining the offer, or a signature that does not verify, lets
 * the start go on; a failed download ends the program.
 */
#include "shell/update_check.h"

#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/app_paths.h"
#include "platform/codec.h"
#include "platform/http_client.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/vb_strings.h"
#include "run/run_state.h"
#include "platform/update_server.h"
#include "shell/updater_signature.h"

namespace bv {

namespace {

// 256 << 20 is 256 MiB for the updater; 4096 bytes leaves room for a base64 signature text as well
// as the raw 64 bytes.
constexpr qint64 kMaxUpdaterBytes = qint64{256} << 20;
constexpr qint64 kMaxSignatureBytes = 4096;

// Empty until a test sets one; offerUpdate then falls back to launchDetached.
std::function<bool(const QString&)>& launcher() {
  static std::function<bool(const QString&)> l;
  return l;
}

bool launchDetached(const QString& path) {
  return QProcess::startDetached(path, {}, paths::appFolder());
}

http::Response fetchFromUpdateServer(const QUrl& url, qint64 maxBytes) {
  http::Request r;
  r.url = url;
  r.maxBytes = maxBytes;
  r.headers = {{"User-Agent", "BP"}};
  return http::fetch(r);
}

// The version is held times 100: 173 becomes 1.73, shown as "1.73".
QString versionText(int version) { return vb::Format(version / 100.0, QStringLiteral("0.00")); }

void tellNewerVersion(int version) {
  messages::show(QStringLiteral("新しいバージョン（%1）があります。\r\n"
                                "署名を確認できる更新ファイルがないため、自動更新は行いません。")
                     .arg(versionText(version)),
                 MsgButtons::Ok, MsgIcon::Information);
}

bool askForUpdate() {
  return messages::show(QStringLiteral("バージョンアップファイルがあります。\r\n"
                                       "アップデートファイルを読み込みますか？\r\n\r\n"
                                       "ダウンロード中は何もメッセージが出ませんが、お待ち下さい。\r\n\r\n"
                                       "バージョンアップの内容はBrevantⅡのホームページをご覧下さい。"),
                        MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

void tellNetworkError() {
  messages::show(QStringLiteral("ネットワークエラー\r\nサーバーに接続できませんでした\r\n\r\n終了します"),
                 MsgButtons::Ok);
}

// QSaveFile writes to a temporary file and replaces path only on commit, so a short write leaves
// no partial updater. The permissions then give the owner read, write and execute only.
bool writeExecutable(const QString& path, const QByteArray& bytes) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    return false;
  return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A newer version: only a signed updater fetched over HTTPS is offered and run.
UpdateCheckEnd offerUpdate(int version) {
  const QByteArray key = DecodeUpdatePublicKey(settings::store().get(
      QStringLiteral("BV2"), QStringLiteral("Config"), QStringLiteral("UpdatePublicKey")));
  const QUrl updaterUrl = updateServerUrl(QStringLiteral("/upd/Brevant2_Up.EXE"));
  if (key.isEmpty() || updaterUrl.scheme() != QLatin1String("https")) {
    tellNewerVersion(version);
    return UpdateCheckEnd::GoOn;
  }
  if (!askForUpdate()) return UpdateCheckEnd::GoOn;
  QUrl signatureUrl = updaterUrl;
  signatureUrl.setPath(updaterUrl.path() + QStringLiteral(".sig"));
  const http::Response updater = fetchFromUpdateServer(updaterUrl, kMaxUpdaterBytes);
  // The signature is fetched only when the updater arrived; otherwise the empty Response fails the
  // ok test below.
  const http::Response signature =
      updater.ok ? fetchFromUpdateServer(signatureUrl, kMaxSignatureBytes) : http::Response{};
  if (!updater.ok || !signature.ok) {
    tellNetworkError();
    return UpdateCheckEnd::EndProgram;
  }
  // A signature that does not verify is treated like having no signed updater: the user is told,
  // and the start goes on.
  if (!VerifyEd25519(key, updater.body, DecodeSignatureFile(signature.body))) {
    tellNewerVersion(version);
    return UpdateCheckEnd::GoOn;
  }
  const QString path = paths::appFolder() + QLatin1Char('/') + kUpdaterFileName;
  const std::function<bool(const QString&)> start =
      launcher() ? launcher() : std::function<bool(const QString&)>(launchDetached);
  // Returns EndProgram even when writing or starting failed, after the user has seen the network
  // message.
  if (!writeExecutable(path, updater.body) || !start(path)) tellNetworkError();
  return UpdateCheckEnd::EndProgram;
}

}  // namespace

QString VersionFileText(const QByteArray& body) {
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString text = utf8.decode(body);
  // Bytes that are not valid UTF-8 are decoded again from the start as code page 932.
  if (utf8.hasError()) text = fromCp932(body);
  const auto nul = text.indexOf(QChar(0));
  return nul >= 0 ? text.left(nul) : text;
}

std::optional<int> ReadVersionFile(const QString& text) {
  // "173\r\n" gives 173; "17a" or any text containing html gives nothing; text shorter than three
  // characters fails the size check.
  if (text.contains(QLatin1String("HTML"), Qt::CaseInsensitive)) return std::nullopt;
  const QString head = vb::Left(text, 3);
  if (head.size() != 3) return std::nullopt;
  for (QChar c : head) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  }
  return head.toInt();
}

UpdateCheckEnd CheckForUpdateAtStart() {
  RunState& rs = runState();
  // Cleared first so that no status from a previous call survives; each path below sets it again.
  rs.onlineStatus.clear();
  const QUrl url = updateServerUrl(QStringLiteral("/upd/upt.xml"));
  std::optional<int> version;
  if (url.isValid()) {
    const http::Response r = fetchFromUpdateServer(url, http::kDefaultMaxBytes);
    if (r.ok) version = ReadVersionFile(VersionFileText(r.body));
  }
  if (!version) {
    rs.onlineStatus = kOnlineStatusOffline;
    return UpdateCheckEnd::GoOn;
  }
  rs.onlineStatus = kOnlineStatusOnline;
  // An equal or newer running version goes on; running 172 against 173 offers the update.
  if (rs.versionNumber >= *version) return UpdateCheckEnd::GoOn;
  return offerUpdate(*version);
}

void setUpdaterLauncher(std::function<bool(const QString&)> l) { launcher() = std::move(l); }

void DeleteLeftOverUpdater() {
  const QString path = paths::appFolder() + QLatin1Char('/') + kUpdaterFileName;
  if (QFile::exists(path)) QFile::remove(path);
}

}  // namespace bv
