/*
 * Turns result codes of the racing-data link into the texts the download window shows. CodeText
 * maps each code to a text that begins with a blank, and codes that share a text share a case.
 * JVLinkErrorMessage puts the code in front of that text, and DescribeJVLinkError adds the key and
 * records the run's first failure in the shared run state.
 */
#include "intake/jv_link_errors.h"

#include "run/run_state.h"

namespace bv {

namespace {

QString CodeText(int code) {
  switch (code) {
    case -1: return QStringLiteral(" 該当データなし");
    case -2: return QStringLiteral(" セットアップダイアログでキャンセルされました");
    case -3: return QStringLiteral(" データダウンロード中に回線障害が発生しました");
    case -111:
    case -112:
    case -114:
    case -115:
    case -116: return QStringLiteral(" 送信情報が不正です");
    case -201: return QStringLiteral(" JVLink初期化が行われていません");
    case -202: return QStringLiteral(" すでにJVLinkが起動されています");
    case -211: return QStringLiteral(" レジストリの内容が不正です");
    case -301: return QStringLiteral(" 認証エラーです");
    case -302: return QStringLiteral(" サービスキーの有効期限切れです");
    case -303: return QStringLiteral(" サービスキーが設定されていません");
    case -401: return QStringLiteral(" JVLink内部でエラーが発生したと思われます。");
    case -402:
    case -403: return QStringLiteral(" ダウンロードしたデータが不正です。再度行って下さい。");
    case -411:
    case -412: return QStringLiteral(" JVLinkサーバー接続に問題が発生しました。");
    case -413:
      return QStringLiteral(" JVLinkサーバー接続に問題が発生しました。PCの環境を確認してください。");
    case -421:
      return QStringLiteral(
          " JVLinkサーバーが反応しませんでした。時間を置いてから接続して下さい。");
    case -431:
      return QStringLiteral(" JVLinkサーバーが反応しませんでした。PCの環境を確認してください。");
    case -502:
      return QStringLiteral(
          " JVLinkサーバーが混雑してダウンロードに失敗しました。時間を置いてから再度行って下さい。");
    case -503: return QStringLiteral(" JVLinkサーバーにデータが存在しません。");
    case -504:
      return QStringLiteral(
          " JVLinkサーバーがメンテナンス中です。時間を置いてから再度行って下さい。");
    // The program's own results of a wait (intake/download_state.h).
    case -901: return QStringLiteral(" JRA-VANからの取得が制限時間内に終わりませんでした。");
    case -902: return QStringLiteral(" ダウンロードを中止しました。");
    // Any code not listed here, a positive one included, gets this text.
    default: return QStringLiteral(" 不明なエラーが発生しました。");
  }
}

}  // namespace

QString JVLinkErrorMessage(int code) {
  if (code == 0) return QStringLiteral("正常");
  // Only -1 takes the " Err" lead: -1 gives " Err ErrCode:-1" and -301 gives " ErrCode:-301", each
  // followed by its code's text.
  const QString lead = code == -1 ? QStringLiteral(" Err ErrCode:") : QStringLiteral(" ErrCode:");
  return lead + QString::number(code) + CodeText(code);
}

QString DescribeJVLinkError(int code, const QString& key) {
  const QString message = JVLinkErrorMessage(code);
  QString& first = runState().firstJVLinkError;
  // Only the first nonzero message is kept while the field is empty, so later failures never
  // overwrite it. The stored text has no key.
  if (first.isEmpty() && code != 0) first = message;
  return message + QStringLiteral(" Key:") + key;
}

}  // namespace bv
