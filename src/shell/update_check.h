#pragma once
// The update check at start: asks the update server (setting "UpdateHost") for the newest
// version number, sets the online status, and offers a newer version. The updater is only
// ever run when it came over HTTPS with a detached signature that verifies against the
// maker's public key (setting "UpdatePublicKey"); otherwise the user is only told that a
// newer version exists.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace bv {

inline const QString kOnlineStatusOnline = QStringLiteral("オンライン");
inline const QString kOnlineStatusOffline = QStringLiteral("オフライン");
// The updater's file in the program folder; a left-over one is deleted at the end of start.
inline const QString kUpdaterFileName = QStringLiteral("Brevant2_UP.EXE");

// The text of an answer: UTF-8 when the bytes are valid UTF-8, else code page 932; cut
// before its first NUL character.
QString VersionFileText(const QByteArray& body);
// The newest version times 100 from the text of the version file (its first three
// characters, e.g. "173"); nothing when the answer is a web page (it contains "HTML" in
// any letter case) or does not begin with three digits.
std::optional<int> ReadVersionFile(const QString& text);

enum class UpdateCheckEnd { GoOn, EndProgram };

// The whole check: sets runState().onlineStatus to "オンライン" when the server answered with
// a version file and to "オフライン" otherwise (also with no host set: no request is made).
// EndProgram when an updater was started, or when its accepted download failed (the user
// has been told).
UpdateCheckEnd CheckForUpdateAtStart();

// Starts the verified updater at the given path; false when it could not be started.
// Tests replace it; nullptr restores the default (a detached process in the program folder).
void setUpdaterLauncher(std::function<bool(const QString& path)> launcher);

// Deletes a left-over updater from the program folder.
void DeleteLeftOverUpdater();

}  // namespace bv
