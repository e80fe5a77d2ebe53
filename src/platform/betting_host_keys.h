#pragma once
// The settings that name the betting service's two sites (application "BV2", section
// "Config"): read by the betting client, by the start to judge a demo folder's clock, and
// written by the stand-in betting service.
#include <QString>

namespace bv {

inline const QString kBettingVoteHostKey = QStringLiteral("BettingVoteHost");
inline const QString kBettingDepositHostKey = QStringLiteral("BettingDepositHost");

}  // namespace bv
