/*
 * Reads, judges and writes a program folder's demo-clock.txt, and carries the clock's offset to
 * child processes. applyFolderClock reads the file with readRegularFile, and judge then checks the
 * settings before the file's kind or content and only then parses it. Only a Demo verdict moves
 * bv::clock. Every other verdict except None shows one message, with its reason from reasonOf.
 * write emits the lines that parse reads back, and handToChild and applyParentClock pass the
 * offset in milliseconds through an environment variable.
 */
#include "platform/demo_clock.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/betting_host_keys.h"
#include "platform/clock.h"
#include "platform/http_client.h"
#include "platform/messages.h"
#include "platform/settings_store.h"

namespace bv::democlock {

namespace {

const QLatin1String kPreparedKey("prepared=");
const QLatin1String kShowsKey("shows=");
// The demo's file holds a few lines; anything longer is not one.
constexpr qsizetype kMostBytes = 4096;
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// parse accepts only moments written with a UTC offset, so what this writes must carry one to be
// read back.
QString moment(const QDateTime& at) { return clock::inRaceZone(at).toString(Qt::ISODate); }

enum class FileState { Missing, NotRegular, Unreadable, Read };

struct FileBytes {
  FileState state = FileState::Missing;
  QByteArray bytes;
};

// The bytes of a regular file, read without waiting: a FIFO or a device in its place is
// never opened, nor one that takes the file's place between the look and the opening.
FileBytes readRegularFile(const QString& path) {
  // A blocking open of a FIFO would hang, so the path is looked at first, opened without waiting,
  // and looked at again through the descriptor. A FIFO swapped in between then opens without
  // blocking and is still rejected.
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::stat(name.constData(), &st) != 0)
    return {errno == ENOENT || errno == ENOTDIR ? FileState::Missing : FileState::Unreadable, {}};
  if (!S_ISREG(st.st_mode)) return {FileState::NotRegular, {}};
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {FileState::Unreadable, {}};
  FileBytes out{FileState::Read, {}};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {FileState::NotRegular, {}};
  }
  // One byte more than the limit is read, so a longer file shows itself. A 5000-byte file yields
  // 4097 bytes, which exceeds 4096 and is marked Unreadable.
  out.bytes.resize(kMostBytes + 1);
  qsizetype got = 0;
  while (got < out.bytes.size()) {
    const ssize_t n = ::read(fd, out.bytes.data() + got, static_cast<size_t>(out.bytes.size() - got));
    // A read cut short by a signal is simply retried.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) out.state = FileState::Unreadable;
    // Zero is the end of the file. An error keeps the bytes read so far but marks the result
    // Unreadable.
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  if (got > kMostBytes) out.state = FileState::Unreadable;
  out.bytes.truncate(got);
  return out;
}

std::optional<DemoClock> parse(const QByteArray& bytes) {
  DemoClock demo;
  // Lines are trimmed, so CR LF endings and indentation do not matter. Lines without a key, such
  // as the '#' lines write puts first, are skipped, and a repeated key keeps its last value.
  for (const QByteArray& raw : bytes.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.startsWith(kPreparedKey))
      demo.prepared = QDateTime::fromString(line.mid(kPreparedKey.size()), Qt::ISODate);
    else if (line.startsWith(kShowsKey))
      demo.shows = QDateTime::fromString(line.mid(kShowsKey.size()), Qt::ISODate);
  }
  // Only moments with their offset are read: a time without one names no moment.
  if (!demo.prepared.isValid() || !demo.shows.isValid() ||
      demo.prepared.timeSpec() != Qt::OffsetFromUTC || demo.shows.timeSpec() != Qt::OffsetFromUTC)
    return std::nullopt;
  return demo;
}

// A host setting that names this computer ("https://127.0.0.1:18443", "https://[::1]",
// "https://localhost"), or none.
bool namesThisComputer(const QString& setting) {
  // An empty setting names no host, which counts as this computer.
  if (setting.trimmed().isEmpty()) return true;
  const QString host = http::serverUrl(setting, QString()).host().toLower();
  if (host == QLatin1String("localhost") || host == QLatin1String("::1")) return true;
  // An address of 127.0.0.0/8, in the dotted form the URL reader leaves it in.
  const QStringList parts = host.split(QLatin1Char('.'));
  const auto octet = [](const QString& part) {
    return !part.isEmpty() && part.size() <= 3 &&
           std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
           part.toInt() <= 255;
  };
  return parts.size() == 4 && std::all_of(parts.begin(), parts.end(), octet) &&
         parts[0] == QLatin1String("127");
}

bool bettingServiceIsThisComputer(const SettingsStore& settings) {
  const QString app = QStringLiteral("BV2"), section = QStringLiteral("Config");
  // Both the vote host and the deposit host must be on this computer.
  return namesThisComputer(settings.get(app, section, kBettingVoteHostKey)) &&
         namesThisComputer(settings.get(app, section, kBettingDepositHostKey));
}

FolderClock judge(const FileBytes& file, const SettingsStore& settings, std::optional<DemoClock>& demo) {
  // A missing file is checked first, so a normal folder gives no message. The host check comes
  // before the file's kind, so a folder aimed at a real service reports that even when the file is
  // a FIFO. `demo` is filled only once parsing is reached.
  if (file.state == FileState::Missing) return FolderClock::None;
  if (!bettingServiceIsThisComputer(settings)) return FolderClock::RealBettingHost;
  if (file.state == FileState::NotRegular) return FolderClock::NotARegularFile;
  if (file.state == FileState::Unreadable) return FolderClock::Unreadable;
  demo = parse(file.bytes);
  if (!demo) return FolderClock::Unreadable;
  // With prepared at 10:00+09:00 and shows at 13:30+09:00, ahead is 12600000 ms, which is
  // accepted. Equal moments give 0 and are also accepted, while 86400000 or more is out of range.
  const qint64 ahead = demo->prepared.msecsTo(demo->shows);
  if (ahead < 0 || ahead >= kDayMs) return FolderClock::OutOfRange;
  return FolderClock::Demo;
}

QString reasonOf(FolderClock verdict) {
  switch (verdict) {
    case FolderClock::RealBettingHost:
      return QStringLiteral("投票サイトまたは入金サイトの設定（BettingVoteHost、BettingDepositHost）が"
                            "このパソコン以外の接続先を指しているため");
    case FolderClock::NotARegularFile: return QStringLiteral("通常のファイルではないため");
    case FolderClock::Unreadable:
      return QStringLiteral("ファイルが読めないか、時刻（prepared、shows）が正しく書かれていないため");
    case FolderClock::OutOfRange:
      return QStringLiteral("表示する時刻（shows）が準備した時刻（prepared）より前か、1日以上後のため");
    case FolderClock::None:
    // None and Demo give an empty reason; applyFolderClock never shows a message for them.
    case FolderClock::Demo: break;
  }
  return QString();
}

}  // namespace

QString filePath(const QString& folder) { return folder + QStringLiteral("/demo-clock.txt"); }

bool write(const QString& folder, const DemoClock& demo) {
  const QString path = filePath(folder);
  // Invalid or equal moments mean no offset, so the file is removed. The result is true when the
  // file was already absent or its removal succeeded.
  if (!demo.prepared.isValid() || !demo.shows.isValid() || demo.prepared == demo.shows)
    return !QFile::exists(path) || QFile::remove(path);
  // QSaveFile writes aside and replaces the file only on commit, so a reader never sees half the
  // lines. commit also fails when any write failed.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "# The demo's clock: the program and the stand-in betting service on this folder run\n"
         "# as far ahead of the computer's clock as 'shows' is of 'prepared' (Japan time).\n"
      << kPreparedKey << moment(demo.prepared) << '\n'
      << kShowsKey << moment(demo.shows) << '\n';
  out.flush();
  return file.commit();
}

std::optional<DemoClock> read(const QString& folder) {
  const FileBytes file = readRegularFile(filePath(folder));
  // Unlike judge, this checks neither the hosts nor the range of the two moments.
  if (file.state != FileState::Read) return std::nullopt;
  return parse(file.bytes);
}

FolderClock applyFolderClock(const QString& folder, const SettingsStore& settings) {
  const QString path = filePath(folder);
  std::optional<DemoClock> demo;
  const FolderClock verdict = judge(readRegularFile(path), settings, demo);
  if (verdict == FolderClock::Demo) {
    // The demo's clock advances as far as the computer's has since the folder was prepared. With
    // prepared at 10:00 and clock::now() at 10:05, the clock runs from shows plus five minutes.
    clock::setRunningFrom(demo->shows.addMSecs(demo->prepared.msecsTo(clock::now())));
  } else if (verdict != FolderClock::None) {
    messages::show(QStringLiteral("デモ用の時計のファイルを無視します。\r\n%1\r\n%2、パソコンの時計で動作します。")
                       .arg(QDir::toNativeSeparators(path), reasonOf(verdict)),
                   MsgButtons::Ok, MsgIcon::Exclamation);
  }
  return verdict;
}

void handToChild(QProcessEnvironment& environment) {
  const QString variable = QString::fromLatin1(kParentClockVariable);
  const std::optional<qint64> ahead = clock::aheadOfComputerMs();
  // The variable is removed as well as set, so a child never inherits a value left in the
  // environment it was given.
  if (ahead) environment.insert(variable, QString::number(*ahead));
  else environment.remove(variable);
}

bool applyParentClock() {
  bool number = false;
  // A missing or non-numeric value leaves the clock alone. A value of 0 is still taken and returns
  // true.
  const qint64 ahead = qEnvironmentVariable(kParentClockVariable).toLongLong(&number);
  if (!number) return false;
  clock::setRunningFrom(QDateTime::currentDateTimeUtc().addMSecs(ahead));
  return true;
}

}  // namespace bv::democlock
