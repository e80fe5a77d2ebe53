#pragma once
// The main window's caption and the moment its results button is due.
#include <QDateTime>
#include <QString>

namespace bv {

// "1.72   2024年  5月 3日  9:05:07   回線状況オンライン": the version, the date, the time
// of day and the online status; while the program's end waits for the work in flight
// (`ending`), "作業の終了後にプログラムを終了します   " comes first, where a narrow title bar
// still shows it.
QString MainCaption(int versionNumber, const QDateTime& now, const QString& onlineStatus,
                    bool ending = false);

// A moment as 13 characters "yyyymmddhh:mm" (24-hour clock), so that two stamps compare
// as texts in time order.
QString MinuteStamp(const QDateTime& at);
// The stamp of a race's post time: the date key followed by the post time ("9:50:00" or
// "9:50") as "hh:mm"; empty when the post time does not read as a time.
QString PostTimeStamp(const QString& dateKey, const QString& postTime);

// True when the results button is due: five minutes have passed since the post time of
// the selected race and no payout line was seen for it (payoutFlag 0).
bool ResultsButtonDue(const QDateTime& now, const QString& dateKey, const QString& postTime,
                      int payoutFlag);

}  // namespace bv
