#pragma once
// The analyses' design constants: fixed values of the system's design that several
// analyses share. Times are six-digit texts hhmmss, compared as text.
#include <QtGlobal>

namespace bv::design {

// Odds snapshots.
// The odds cut-off ("時系列オッズ限界時間"): an announcement joins a race's time series only
// when its time text is earlier than this.
inline constexpr char kOddsCutOff[] = "094059";
// The 1st capture and the Thru snapshot take only announcements at or after this time.
inline constexpr char kEarliestCaptureTime[] = "092730";
// Start of the minute span that places the 2nd capture (09:30:00, minutes of the day).
inline constexpr int kSecondCaptureBaseMinute = 9 * 60 + 30;
// The 3rd capture lies this many minutes before the 4th.
inline constexpr int kThirdCaptureOffsetMinutes = 30;
// Capture time of the Thru snapshot, and of every quinella snapshot without odds.
inline constexpr char kThruTime[] = "999999";
// Every odds entry of the Thru snapshot before the minimum is taken.
inline constexpr float kThruStartValue = 30000.0f;
// Each vote total of the Thru snapshot.
inline constexpr qint32 kThruVoteTotal = 10000;
// Races with more starters than this have quinella snapshots and bracket analyses.
inline constexpr int kSmallFieldStarters = 7;

// Bracket statistics.
// Win odds at or below this (and above 0) mark the horse's bracket as win favourite.
inline constexpr float kWinFavouriteOdds = 1.9f;
// Sort key of a bracket pair without odds in the pair popularity order.
inline constexpr float kUnpricedPairKey = 9999.0f;
// Judgement value of a bracket out of play.
inline constexpr qint16 kOutOfPlayJudgementValue = 999;

}  // namespace bv::design
