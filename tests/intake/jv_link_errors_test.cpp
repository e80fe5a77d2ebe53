/*
 * Checks DescribeJVLinkError. It covers the text given for each error code group and the " Key:"
 * suffix added to every answer. It also checks that the first error text of a run stays in the run
 * state's firstJVLinkError until that field is cleared. Both tests reset the run state because the
 * nonzero codes leave text there.
 */
#include <gtest/gtest.h>

#include "intake/jv_link_errors.h"
#include "run/run_state.h"

using namespace bv;

TEST(JVLinkErrors, TextOfEveryCodeGroup) {
  // Codes of one group share a text: -111 and -116 give the same message, and -113 and the
  // positive 7 both get the unknown-error text. Only -1 has the extra " Err" before "ErrCode".
  const std::pair<int, const char*> cases[] = {
      {0, "正常"},
      {-1, " Err ErrCode:-1 該当データなし"},
      {-2, " ErrCode:-2 セットアップダイアログでキャンセルされました"},
      {-3, " ErrCode:-3 データダウンロード中に回線障害が発生しました"},
      {-111, " ErrCode:-111 送信情報が不正です"},
      {-116, " ErrCode:-116 送信情報が不正です"},
      {-113, " ErrCode:-113 不明なエラーが発生しました。"},
      {-201, " ErrCode:-201 JVLink初期化が行われていません"},
      {-202, " ErrCode:-202 すでにJVLinkが起動されています"},
      {-211, " ErrCode:-211 レジストリの内容が不正です"},
      {-301, " ErrCode:-301 認証エラーです"},
      {-302, " ErrCode:-302 サービスキーの有効期限切れです"},
      {-303, " ErrCode:-303 サービスキーが設定されていません"},
      {-401, " ErrCode:-401 JVLink内部でエラーが発生したと思われます。"},
      {-403, " ErrCode:-403 ダウンロードしたデータが不正です。再度行って下さい。"},
      {-411, " ErrCode:-411 JVLinkサーバー接続に問題が発生しました。"},
      {-413, " ErrCode:-413 JVLinkサーバー接続に問題が発生しました。PCの環境を確認してください。"},
      {-421,
       " ErrCode:-421 JVLinkサーバーが反応しませんでした。時間を置いてから接続して下さい。"},
      {-431, " ErrCode:-431 JVLinkサーバーが反応しませんでした。PCの環境を確認してください。"},
      {-502,
       " ErrCode:-502 JVLinkサーバーが混雑してダウンロードに失敗しました。"
       "時間を置いてから再度行って下さい。"},
      {-503, " ErrCode:-503 JVLinkサーバーにデータが存在しません。"},
      {-504,
       " ErrCode:-504 JVLinkサーバーがメンテナンス中です。時間を置いてから再度行って下さい。"},
      {7, " ErrCode:7 不明なエラーが発生しました。"},
  };
  for (const auto& [code, text] : cases) {
    // The answer is the code's text followed by " Key:" and the key exactly as passed.
    EXPECT_EQ(DescribeJVLinkError(code, QStringLiteral("RACE20240525000000")),
              QString::fromUtf8(text) + QStringLiteral(" Key:RACE20240525000000"))
        << code;
  }
  // Every nonzero code above stored its text, so the run state is emptied before other tests see
  // it.
  resetRunState();
}

TEST(JVLinkErrors, TheFirstErrorOfTheRunIsKeptInTheRunState) {
  // The text lives in the run state, which the automatic run empties at its start and
  // whose bet list writes it into the ERR line: one download's errors reach the next step.
  resetRunState();
  EXPECT_EQ(DescribeJVLinkError(0, QStringLiteral("YS")), QStringLiteral("正常 Key:YS"));
  EXPECT_TRUE(runState().firstJVLinkError.isEmpty());
  // The first nonzero code fills the field; the later -1 and 0 leave it unchanged, and the kept
  // text has no Key suffix.
  DescribeJVLinkError(-502, QStringLiteral("WH"));
  DescribeJVLinkError(-1, QStringLiteral("WE"));
  DescribeJVLinkError(0, QStringLiteral("YS"));
  EXPECT_EQ(runState().firstJVLinkError,
            QStringLiteral(" ErrCode:-502 JVLinkサーバーが混雑してダウンロードに失敗しました。"
                           "時間を置いてから再度行って下さい。"));
  // After clearing, the next error is kept again. "First" thus means first since the field was
  // last emptied.
  runState().firstJVLinkError.clear();
  DescribeJVLinkError(-1, QStringLiteral("20240526"));
  EXPECT_EQ(runState().firstJVLinkError, QStringLiteral(" Err ErrCode:-1 該当データなし"));
  resetRunState();
}
