#pragma once
// Texts of the racing-data link's result codes, as the download window shows them after
// a failed step: " ErrCode:", the code, a Japanese text, " Key:" and the key of the step.
#include <QString>


namespace bv {

// The message part of a result code: "正常" for 0, otherwise " ErrCode:" (" Err ErrCode:"
// for -1), the code in decimal and the code's text (which begins with a blank).
QString JVLinkErrorMessage(int code);
// The message part followed by " Key:" and the key. The first message part other than
// "正常" of the run is kept in runState().firstJVLinkError, where the automatic run's bet
// list finds it.
QString DescribeJVLinkError(int code, const QString& key);

}  // namespace bv
