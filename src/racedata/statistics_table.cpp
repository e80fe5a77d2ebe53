/*
 * Reads the statistics file into a table of whole numbers addressed by line, code and category,
 * after first trying to download a fresh copy that is accepted only when one of its lines reads.
 * GetStatisticsPercentage turns a kind, base and two-letter code into a category's share of the
 * line's total for that code, category 0 serving as the total.
 */
#include "racedata/statistics_table.h"

#include <algorithm>
#include <optional>

#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "platform/line_file.h"
#include "platform/number_text.h"
#include "platform/vb_strings.h"
#include "platform/update_server.h"

namespace bv {

namespace {

using LineValues = std::array<qint32, StatisticsTable::kFieldsPerLine>;

// The 272 values of a line, or nothing when one of them does not read.
std::optional<LineValues> readLine(const QString& line) {
  const QStringList fields = vb::Split(line, QStringLiteral(","));
  if (fields.size() < StatisticsTable::kFieldsPerLine) return std::nullopt;
  LineValues values{};
  // A single unreadable field rejects the whole line.
  for (int f = 0; f < StatisticsTable::kFieldsPerLine; ++f) {
    const auto number = readWholeNumber(fields[f]);
    if (!number) return std::nullopt;
    values[f] = *number;
  }
  return values;
}

const QString kStatisticsPath = QStringLiteral("/shkei/ks.xml");

}  // namespace

bool StatisticsTable::inRange(int line, int code, int category) {
  return line >= 0 && line < kLines && code >= 0 && code < kCodes && category >= 0 &&
         category < kCategories;
}

qint32 StatisticsTable::value(int line, int code, int category) const {
  if (!inRange(line, code, category)) return 0;
  // Values sit line after line, each line holding kCategories values per code; coordinates out of
  // range read 0 instead.
  return values_[line * kFieldsPerLine + code * kCategories + category];
}

StatisticsTable StatisticsTable::fromLines(const QStringList& lines, int* linesRead) {
  StatisticsTable table;
  int stored = 0;
  // File line n fills table line n only, so a rejected line leaves its slot as a new table has it
  // and later lines keep their positions; lines beyond kLines are ignored.
  for (int n = 0; n < kLines && n < lines.size(); ++n) {
    const auto values = readLine(lines[n]);
    if (!values) continue;
    std::copy(values->begin(), values->end(), table.values_.begin() + n * kFieldsPerLine);
    ++stored;
  }
  if (linesRead) *linesRead = stored;
  return table;
}

StatisticsTable& statisticsTable() {
  static StatisticsTable table;
  return table;
}

// Passed to the download as its check: the bytes count as usable when at least one line reads.
bool isUsableStatisticsFile(const QByteArray& bytes) {
  int linesRead = 0;
  StatisticsTable::fromLines(linefile::splitLines(bytes), &linesRead);
  return linesRead > 0;
}

bool downloadStatisticsFile() {
  const QUrl url = updateServerUrl(kStatisticsPath);
  if (!url.isValid()) return false;
  http::Request request;
  request.url = url;
  return http::downloadToFile(request, paths::statisticsFilePath(), nullptr,
                              &isUsableStatisticsFile);
}

void LoadStatisticsTable() {
  // Its result is ignored: the table is then emptied and refilled from whatever file is on disk,
  // and stays empty when that file does not read.
  downloadStatisticsFile();
  StatisticsTable& table = statisticsTable();
  table.clear();
  const linefile::ReadResult file = linefile::readLines(paths::statisticsFilePath());
  if (file.status == linefile::ReadStatus::Ok) table = StatisticsTable::fromLines(file.lines);
}

int GetStatisticsCodeIndex(const QString& code) {
  // Each letter must be A to D, giving 1 to 16 ("BC" is 4 × 1 + 2 + 1 = 7); anything else maps to
  // code 0.
  if (code.size() != 2) return 0;
  const int first = code[0].unicode() - 'A';
  const int second = code[1].unicode() - 'A';
  if (first < 0 || first > 3 || second < 0 || second > 3) return 0;
  return 4 * first + second + 1;
}

QString GetStatisticsPercentage(const StatisticsTable& table, int kind, int line, int base,
                                const QString& code) {
  const QString none = QStringLiteral(" 0%");
  int category = kind;
  // Kinds 0, 1 and 2 shift the base into their own category ranges; any other kind is taken as the
  // category itself. Kind 1 with base 2 reads category 8, and 10 of a total of 40 gives "25% ".
  if (kind == 0) category = base + 1;
  if (kind == 1) category = base + 6;
  if (kind == 2) category = base + 11;
  if (line < 0 || line >= StatisticsTable::kLines || category < 0 ||
      category >= StatisticsTable::kCategories)
    return none;
  const int c = GetStatisticsCodeIndex(code);
  const qint32 total = table.value(line, c, 0);
  if (total == 0) return none;
  const double share = static_cast<double>(table.value(line, c, category)) / total * 100;
  return vb::Format(share, QStringLiteral("0")) + QStringLiteral("% ");
}

QString GetStatisticsPercentage(int kind, int line, int base, const QString& code) {
  return GetStatisticsPercentage(statisticsTable(), kind, line, base, code);
}

}  // namespace bv
