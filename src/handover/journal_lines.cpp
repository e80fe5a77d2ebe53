#include "handover/journal_lines.h"

#include <QByteArrayView>
#include <algorithm>

#include "platform/crc32c.h"

namespace bv::journal::lines {

namespace {

struct Escape {
  QChar plain;
  const char* coded;
};
// Journals written before fields were escaped held none of these characters in a field.
constexpr Escape kEscapes[] = {{u'%', "%25"}, {u',', "%2C"}, {u':', "%3A"},
                               {u' ', "%20"}, {u'\r', "%0D"}, {u'\n', "%0A"}};

struct OutcomeName {
  JournalOutcome outcome;
  const char* name;
};
constexpr OutcomeName kOutcomes[] = {{JournalOutcome::Bought, "BOUGHT"},
                                     {JournalOutcome::MayHaveBought, "MAYBE"},
                                     {JournalOutcome::NotSent, "NOTSENT"},
                                     {JournalOutcome::FoundOpen, "UNKNOWN"},
                                     {JournalOutcome::Refused, "REFUSED"},
                                     {JournalOutcome::Deposited, "DEPOSITED"}};

constexpr char kFragmentMark = kFragmentEnd[0];
// What a fragment that ends inside a character is read with in that character's place: a
// character outside ASCII, which only a field that holds any text (an id, a label, a name, a
// ticket's bet type or combination) allows, as the character cut short may be.
constexpr QChar kCutCharacter = QChar::ReplacementCharacter;

// The length of the bytes without a character that a cut left unfinished at their end (a
// lead byte of UTF-8 followed by fewer bytes than it begins).
qsizetype completeCharacters(QByteArrayView bytes) {
  for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto byte = uchar(bytes[bytes.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a byte inside a character
    const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return back < length ? bytes.size() - back : bytes.size();
  }
  return bytes.size();
}

bool allDigits(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A whole number as this program writes one, or (`begun`) the beginning of one.
bool number(QStringView text, bool begun) {
  const QStringView digits = text.startsWith(u'-') ? text.mid(1) : text;
  if (!allDigits(digits)) return false;
  bool fits = begun;
  if (!begun) static_cast<void>(text.toLongLong(&fits));
  return fits;
}

const QStringView kBuyers[] = {u"runner", u"trio", u"planner"};
constexpr QStringView kPlannerNamed = u"planner ";

bool buyer(QStringView text, bool begun) {
  if (text.startsWith(kPlannerNamed)) return true;
  return std::any_of(std::begin(kBuyers), std::end(kBuyers),
                     [&](QStringView b) { return begun ? b.startsWith(text) : b == text; });
}

// "<bet type>:<combination>:<yen>", or (`begun`) the beginning of one.
bool ticket(QStringView text, bool begun) {
  const QList<QStringView> parts = text.split(u':');
  if (begun) return parts.size() < 3 || (parts.size() == 3 && number(parts[2], true));
  return parts.size() == 3 && number(parts[2], false);
}

bool tickets(QStringView text, bool begun) {
  const QList<QStringView> each = text.split(u' ');
  for (qsizetype i = 0; i < each.size(); ++i) {
    const bool last = i + 1 == each.size();
    if (each[i].isEmpty() && !last) continue;  // blanks between tickets
    if (!ticket(each[i], begun && last) && !(last && each[i].isEmpty())) return false;
  }
  return true;
}

bool outcome(QStringView text, bool begun) {
  return std::any_of(std::begin(kOutcomes), std::end(kOutcomes), [&](const OutcomeName& o) {
    const QLatin1StringView name(o.name);
    return begun ? name.startsWith(text) : name == text;
  });
}

// Whether a field holds what its rule allows, whole or (`begun`) as far as a write cut short
// inside it can have written.
bool fieldHolds(FieldRule rule, QStringView text, bool begun) {
  switch (rule) {
    case FieldRule::Text: return true;
    case FieldRule::Id: return begun || !text.isEmpty();
    case FieldRule::Digits: return allDigits(text);
    case FieldRule::Number: return number(text, begun);
    case FieldRule::Venue:
      return text.isEmpty() || (text.size() == 1 && ((text[0] >= u'1' && text[0] <= u'9') || text[0] == u'A'));
    case FieldRule::Buyer: return buyer(text, begun);
    case FieldRule::Tickets: return tickets(text, begun);
    case FieldRule::Outcome: return outcome(text, begun);
  }
  return false;
}

// The shape of which the text is a whole line (its line end aside), or nullptr.
const LineShape* wholeShape(const QStringList& f, std::span<const LineShape> shapes) {
  for (const LineShape& shape : shapes) {
    if (f.first() != shape.head || f.size() != qsizetype(shape.fields.size()) + 2 || !f.last().isEmpty()) continue;
    bool holds = true;
    for (size_t i = 0; holds && i < shape.fields.size(); ++i)
      holds = fieldHolds(shape.fields[i], f[qsizetype(i) + 1], false);
    if (holds && !(shape.wholeIsCut && shape.wholeIsCut(f))) return &shape;
  }
  return nullptr;
}

constexpr char kCheckMark = '~';
constexpr qsizetype kHexDigits = 8;

bool hexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

// Whether what follows a record's last comma is the beginning of its check, short of the
// whole: a write cut short inside it (or before it).
bool checkBegun(QStringView text) {
  if (text.isEmpty()) return true;
  if (text.size() >= kCheckSize || text[0] != QLatin1Char(kCheckMark)) return false;
  for (qsizetype i = 1; i < text.size(); ++i)
    if (i == kHexDigits + 1 ? text[i] != QLatin1Char(kCheckMark) : !hexDigit(text[i])) return false;
  return true;
}

// Whether the text is the beginning of a line of a shape, up to all of it but its line end:
// what a write cut short leaves.
bool cutLine(QStringView text, std::span<const LineShape> shapes) {
  const QStringList f = text.toString().split(u',');
  const qsizetype last = f.size() - 1;
  return std::any_of(shapes.begin(), shapes.end(), [&](const LineShape& shape) {
    if (last == 0) return shape.head.startsWith(f[0]);
    const auto fields = qsizetype(shape.fields.size());
    if (f[0] != shape.head || last > fields + 1) return false;
    for (qsizetype i = 1; i < last; ++i)
      if (!fieldHolds(shape.fields[size_t(i - 1)], f[i], false)) return false;
    if (last == fields + 1) return checkBegun(f[last]);
    return fieldHolds(shape.fields[size_t(last - 1)], f[last], true) &&
           (last < fields || !shape.cutFieldHolds || shape.cutFieldHolds(f));
  });
}

// The runs of cut lines at the beginning of a line: where a line that writes cut short left
// (each the beginning of a line of a shape, an earlier writer going on from it on the same
// line) may end. The places looked at are the line's start, each place after it where a
// line of a shape begins (its head and a comma) and the line's end; a cut line holds no
// more commas than a whole line of the widest shape, so each place is tried against the
// few places after it within that many commas, and the work stays in proportion to the
// line's length whatever it holds.
class CutRuns {
 public:
  CutRuns(QStringView text, std::span<const LineShape> shapes) : text_(text) {
    for (const LineShape& shape : shapes) maxCommas_ = std::max(maxCommas_, qsizetype(shape.fields.size()) + 1);
    places_ << 0;
    commas_ << 0;
    qsizetype commas = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
      if (text[i - 1] == u',') ++commas;
      const QStringView rest = text.mid(i);
      const bool head = std::any_of(shapes.begin(), shapes.end(), [&](const LineShape& s) {
        return rest.startsWith(s.head) && rest.mid(s.head.size()).startsWith(u',');
      });
      if (head || i == text.size()) {
        places_ << i;
        commas_ << commas;
      }
    }
    reached_ = QList<bool>(places_.size(), false);
    reached_[0] = true;
    for (qsizetype from = 0; from < places_.size(); ++from) {
      if (!reached_[from]) continue;
      for (qsizetype to = from + 1; to < places_.size() && commas_[to] - commas_[from] <= maxCommas_; ++to)
        if (!reached_[to] && cutLine(text.mid(places_[from], places_[to] - places_[from]), shapes))
          reached_[to] = true;
    }
  }

  // Whether the whole text is such a run (or empty).
  bool whole() const { return text_.isEmpty() || reached_.last(); }
  // The places after the start where a line of a shape begins, reached by such a run, and
  // with no more commas after them than a whole line holds: where a record an earlier writer
  // appended onto its fragments may begin.
  QList<qsizetype> recordStarts() const {
    QList<qsizetype> starts;
    for (qsizetype i = 1; i + 1 < places_.size(); ++i)
      if (reached_[i] && commas_.last() - commas_[i] <= maxCommas_) starts << places_[i];
    return starts;
  }

 private:
  QStringView text_;
  qsizetype maxCommas_ = 0;
  QList<qsizetype> places_;
  QList<qsizetype> commas_;  // before each place
  QList<bool> reached_;
};

LineRead record(const LineShape* shape, QStringList fields, bool afterFragment) {
  LineRead read;
  read.kind = LineRead::Kind::Record;
  read.shape = shape;
  read.fields = std::move(fields);
  read.afterFragment = afterFragment;
  return read;
}

LineRead passedOver() { return LineRead{}; }

LineRead damaged() {
  LineRead read;
  read.kind = LineRead::Kind::Damaged;
  return read;
}

bool holdsControlCharacter(QByteArrayView bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x20; });
}

// Whether the bytes are a head's first characters, up to the whole head.
bool headStart(QByteArrayView bytes, QStringView head) {
  if (bytes.size() > head.size()) return false;
  for (qsizetype k = 0; k < bytes.size(); ++k)
    if (QChar(uchar(bytes[k])) != head[k]) return false;
  return true;
}

// The length of a run of a line's bytes before the beginning of a head that ends it right after
// a character cut short: what the next write left when it was cut short too, before its
// head's comma. The run's length where it ends in no such beginning. A head is ASCII and a
// character cut short ends in a byte that is not, so the beginning can only be all of the
// run's last ASCII bytes: the run is looked at from its end, as far as a head reaches.
qsizetype beforeCutHead(QByteArrayView run, std::span<const LineShape> shapes) {
  qsizetype longest = 0;
  for (const LineShape& s : shapes) longest = std::max(longest, s.head.size());
  qsizetype n = 0;
  while (n < run.size() && n <= longest && uchar(run[run.size() - 1 - n]) < 0x80) ++n;
  if (n == 0 || n == run.size() || n > longest) return run.size();
  const QByteArrayView begun = run.last(n);
  const bool head =
      std::any_of(shapes.begin(), shapes.end(), [&](const LineShape& s) { return headStart(begun, s.head); });
  return head && completeCharacters(run.chopped(n)) < run.size() - n ? run.size() - n : run.size();
}

// The text of a line's bytes, each run of them that begins where a line of a shape may begin
// (its head and a comma, or the line's start) decoded on its own: a fragment that a write cut
// inside a character leaves ends in part of it, and the first versions wrote the next line on
// after it, that line's write being cut short too at times, before its head's comma. That part
// stands as kCutCharacter, at the places `cuts` names; nullopt when any other bytes are not
// UTF-8.
struct DecodedLine {
  QString text;
  QList<qsizetype> cuts;
};
std::optional<DecodedLine> decodedInRuns(QByteArrayView bytes, std::span<const LineShape> shapes) {
  DecodedLine decoded;
  if (bytes.isValidUtf8()) {
    decoded.text = QString::fromUtf8(bytes);
    return decoded;
  }
  const auto headAt = [&](qsizetype i) {
    const QByteArrayView rest = bytes.sliced(i);
    return std::any_of(shapes.begin(), shapes.end(), [&](const LineShape& s) {
      const qsizetype n = s.head.size();
      return rest.size() > n && rest[n] == ',' && headStart(rest.first(n), s.head);
    });
  };
  qsizetype from = 0;
  for (qsizetype i = 1; i <= bytes.size(); ++i) {
    if (i < bytes.size() && !headAt(i)) continue;
    const QByteArrayView run = bytes.sliced(from, i - from);
    const QByteArrayView cut = run.first(beforeCutHead(run, shapes));
    const qsizetype complete = completeCharacters(cut);
    if (!cut.first(complete).isValidUtf8()) return std::nullopt;
    decoded.text += QString::fromUtf8(cut.first(complete));
    if (complete < cut.size()) {
      decoded.cuts << decoded.text.size();
      decoded.text += kCutCharacter;
    }
    decoded.text += QLatin1StringView(run.sliced(cut.size()));
    from = i;
  }
  return decoded;
}

// A line that carries its check: damaged unless the check holds and the rest is a whole line of
// a shape; a SENT or DEPOSIT whose line end is missing is passed over, as any such line.
LineRead checkedLine(QByteArrayView bytes, const LineCheck& check, bool unfinished,
                     std::span<const LineShape> shapes) {
  if (crc32c(bytes.chopped(kHexDigits)) != check.check) return damaged();
  const QByteArrayView body = bytes.chopped(kCheckSize);
  if (holdsControlCharacter(body) || !body.isValidUtf8()) return damaged();
  QStringList f = QString::fromUtf8(body).split(u',');
  const LineShape* shape = wholeShape(f, shapes);
  if (!shape) return damaged();
  if (unfinished && !shape->wholeWithoutLineEnd) return passedOver();
  LineRead read = record(shape, std::move(f), false);
  read.check = check;
  return read;
}

}  // namespace

QString escaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const auto e = std::find_if(std::begin(kEscapes), std::end(kEscapes), [c](const Escape& x) { return x.plain == c; });
    if (e == std::end(kEscapes)) {
      out += c;
    } else {
      out += QLatin1String(e->coded);
    }
  }
  return out;
}

QString plain(const QString& text) {
  if (!text.contains(QLatin1Char('%'))) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QStringView rest = QStringView(text).mid(i, 3);
    const auto e = std::find_if(std::begin(kEscapes), std::end(kEscapes), [rest](const Escape& x) {
      return rest.compare(QLatin1String(x.coded), Qt::CaseInsensitive) == 0;
    });
    if (e == std::end(kEscapes)) {
      out += text[i];
    } else {
      out += e->plain;
      i += 2;
    }
  }
  return out;
}

const char* outcomeName(JournalOutcome outcome) {
  for (const OutcomeName& o : kOutcomes)
    if (o.outcome == outcome) return o.name;
  return nullptr;
}

std::optional<JournalOutcome> outcomeNamed(QStringView name) {
  for (const OutcomeName& o : kOutcomes)
    if (name == QLatin1StringView(o.name)) return o.outcome;
  return std::nullopt;
}

QList<FileLine> splitLines(QByteArrayView file, bool atFileStart) {
  QList<FileLine> lines;
  const QByteArrayView bom("\xEF\xBB\xBF");
  qsizetype start = atFileStart && file.startsWith(bom) ? bom.size() : 0;
  for (qsizetype i = start; i < file.size(); ++i) {
    if (file[i] != '\n' && file[i] != '\r') continue;
    lines << FileLine{file.sliced(start, i - start), int(lines.size() + 1), true};
    if (file[i] == '\r' && i + 1 < file.size() && file[i + 1] == '\n') ++i;  // CR LF: one line end
    start = i + 1;
  }
  if (start < file.size()) lines << FileLine{file.sliced(start), int(lines.size() + 1), false};
  return lines;
}

namespace {

LineRead readBytes(QByteArrayView bytes, bool unfinished, std::span<const LineShape> shapes) {
  if (const std::optional<LineCheck> check = checkAtEnd(bytes)) return checkedLine(bytes, *check, unfinished, shapes);
  // No line the program writes holds a control character, and all it writes is UTF-8: only a
  // write cut short ends inside a character.
  if (holdsControlCharacter(bytes)) return damaged();
  const std::optional<DecodedLine> decoded = decodedInRuns(bytes, shapes);
  if (!decoded) return damaged();
  const QString& text = decoded->text;
  const qsizetype afterCuts = decoded->cuts.isEmpty() ? 0 : decoded->cuts.last() + 1;
  if (decoded->cuts.isEmpty()) {
    if (text.isEmpty()) return passedOver();
    QStringList f = text.split(u',');
    const LineShape* shape = wholeShape(f, shapes);
    if (shape && (!unfinished || shape->wholeWithoutLineEnd)) return record(shape, std::move(f), false);
  }
  const CutRuns runs(text, shapes);
  if (!unfinished && afterCuts < text.size()) {
    // A record an earlier writer appended onto fragments of its own (after any character that
    // they cut).
    for (const qsizetype at : runs.recordStarts()) {
      if (at < afterCuts) continue;
      QStringList rest = text.mid(at).split(u',');
      const LineShape* shape = wholeShape(rest, shapes);
      if (shape && (!shape->wholeAfterFragment || shape->wholeAfterFragment(rest)))
        return record(shape, std::move(rest), true);
    }
  }
  // What a write cut short left: the bytes after the last line end, a fragment closed by the
  // mark, or one that an earlier version closed with a line end alone, or with a carriage
  // return before it.
  if (!runs.whole()) return damaged();
  LineRead cut;
  cut.fragment = true;
  return cut;
}

}  // namespace

LineRead readLine(const FileLine& line, std::span<const LineShape> shapes) {
  // A fragment closed by the next write: a whole line never ends in the mark (it ends in a
  // comma or its check), and a write cut inside the mark leaves its first byte, which the next
  // write's mark follows.
  QByteArrayView bytes(line.bytes);
  bool closed = false;
  while (bytes.endsWith(kFragmentMark)) {
    bytes.chop(1);
    closed = true;
  }
  LineRead read = readBytes(bytes, closed || !line.ended, shapes);
  read.unfinished = closed || !line.ended;
  return read;
}

QByteArray withCheck(QByteArrayView record, quint32 link) {
  QByteArray line = record.toByteArray();
  line += kCheckMark;
  line += QByteArray::number(link, 16).toUpper().rightJustified(kHexDigits, '0');
  line += kCheckMark;
  line += QByteArray::number(crc32c(line), 16).toUpper().rightJustified(kHexDigits, '0');
  return line;
}

std::optional<LineCheck> checkAtEnd(QByteArrayView bytes) {
  if (bytes.size() <= kCheckSize) return std::nullopt;
  const QByteArrayView end = bytes.last(kCheckSize + 1);
  if (end[0] != ',' || end[1] != kCheckMark || end[kHexDigits + 2] != kCheckMark) return std::nullopt;
  const auto hex = [](QByteArrayView digits) -> std::optional<quint32> {
    quint32 value = 0;
    for (const char c : digits) {
      if (!hexDigit(QLatin1Char(c))) return std::nullopt;
      value = value << 4 | quint32(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return value;
  };
  const std::optional<quint32> link = hex(end.sliced(2, kHexDigits));
  const std::optional<quint32> check = hex(end.sliced(kHexDigits + 3));
  if (!link || !check) return std::nullopt;
  return LineCheck{*link, *check};
}

std::optional<quint32> linkAfter(QByteArrayView tail, bool fromFileStart) {
  // The tail's first bytes, up to its first line end, may be the end of a line before it.
  qsizetype start = 0;
  if (!fromFileStart) {
    while (start < tail.size() && tail[start] != '\n' && tail[start] != '\r') ++start;
    if (start == tail.size()) return std::nullopt;
  }
  const QList<FileLine> found = splitLines(tail.sliced(start), false);
  for (auto it = found.crbegin(); it != found.crend(); ++it) {
    // What the reader passes over, and the line whose line end alone is missing, are no whole
    // lines; a line cut from its line end's LF by the tail's start is empty.
    if (!it->ended || it->bytes.isEmpty() || it->bytes.endsWith(kFragmentMark)) continue;
    const std::optional<LineCheck> check = checkAtEnd(it->bytes);
    return check ? check->check : 0;
  }
  return fromFileStart ? std::optional<quint32>(0) : std::nullopt;
}

}  // namespace bv::journal::lines
