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

// The length of the beginning of what follows a record's last comma that is the beginning of
// its check, short of the whole: what a write cut short inside it (or before it) left.
qsizetype checkBegun(QByteArrayView rest) {
  qsizetype n = 0;
  for (; n < rest.size() && n + 1 < kCheckSize; ++n) {
    const QLatin1Char c(rest[n]);
    if (n == 0 || n == kHexDigits + 1 ? c != QLatin1Char(kCheckMark) : !hexDigit(c)) break;
  }
  return n;
}

// The text of a field's bytes as a write cut short inside them left them: whole characters, and
// a character cut short at their end as kCutCharacter; nullopt when they are not UTF-8.
std::optional<QString> cutText(QByteArrayView bytes) {
  const qsizetype complete = completeCharacters(bytes);
  if (!bytes.first(complete).isValidUtf8()) return std::nullopt;
  QString text = QString::fromUtf8(bytes.first(complete));
  if (complete < bytes.size()) text += kCutCharacter;
  return text;
}

// Lengths from a place of a line at which a write that began there and was cut short can have
// ended, from the first to the last.
struct CutEnds {
  qsizetype first = 0;
  qsizetype last = 0;
};

// The lengths of the beginnings of the bytes that are the beginning of a line of the shape, up
// to all of it but its line end (ending inside a character at times): what a write of it cut
// short can have left. Such a beginning holds every shorter one, but inside a SENT's vote
// string (a cut leaves as much of it as fits its tickets), so that they make a span of lengths
// in each field that the write reached. `checked`: a line that ends in its check (this
// version's) may be cut inside it.
void addCutEnds(QByteArrayView bytes, const LineShape& shape, QList<CutEnds>& ends, bool checked) {
  qsizetype at = 0;
  while (at < shape.head.size() && at < bytes.size() && QLatin1Char(bytes[at]) == shape.head[at]) ++at;
  if (at == 0) return;
  ends << CutEnds{1, at};  // cut inside its head, or just after it
  if (at < shape.head.size() || at == bytes.size() || bytes[at] != ',') return;
  QStringList f{shape.head.toString()};  // its fields as far as they are whole
  for (size_t i = 0; i < shape.fields.size(); ++i) {
    ++at;  // after a comma
    const qsizetype comma = bytes.indexOf(',', at);
    const QByteArrayView field = bytes.sliced(at, (comma < 0 ? bytes.size() : comma) - at);
    const bool cutRule = i + 1 == shape.fields.size() && shape.cutFieldHolds;  // a SENT's vote string
    // How far a write cut short inside the field can have come (its empty beginning always).
    const auto begun = [&](qsizetype length) {
      const std::optional<QString> text = cutText(field.first(length));
      if (!text || !fieldHolds(shape.fields[i], *text, true)) return false;
      return !cutRule || shape.cutFieldHolds(QStringList(f) << *text);
    };
    const std::optional<QString> whole = comma < 0 || !field.isValidUtf8()
                                              ? std::nullopt
                                              : std::optional(QString::fromUtf8(field));
    // A write that went on after the field holds it whole; after the last, all the line holds
    // (a SENT's vote string the one of its tickets).
    const bool holds = whole && fieldHolds(shape.fields[i], *whole, false) &&
                       (i + 1 < shape.fields.size() || !shape.wholeAfterFragment ||
                        shape.wholeAfterFragment(QStringList(f) << *whole));
    qsizetype reached = field.size();
    if (!holds || cutRule) {
      qsizetype below = reached + 1;  // the least length known not to be reached
      reached = 0;
      while (below - reached > 1) {
        const qsizetype mid = reached + (below - reached) / 2;
        (begun(mid) ? reached : below) = mid;
      }
    }
    ends << CutEnds{at, at + reached};
    if (!holds) return;
    f << *whole;
    at = comma;
  }
  ++at;  // after the last comma
  ends << CutEnds{at, at + (checked ? checkBegun(bytes.sliced(at)) : 0)};
}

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

// Whether the bytes begin with a shape's head and its comma and hold as many commas as a whole
// line of it: what a whole line must, looked at before its text is made.
bool shapedAsWhole(QByteArrayView bytes, std::span<const LineShape> shapes) {
  const auto commas = qsizetype(std::count(bytes.begin(), bytes.end(), ','));
  return bytes.endsWith(',') && std::any_of(shapes.begin(), shapes.end(), [&](const LineShape& s) {
           const qsizetype n = s.head.size();
           return commas == qsizetype(s.fields.size()) + 1 && bytes.size() > n && bytes[n] == ',' &&
                  headStart(bytes.first(n), s.head);
         });
}

// A record found on a line, its fields as written, and where it begins.
struct FoundRecord {
  const LineShape* shape = nullptr;
  QStringList fields;
  bool afterFragment = false;
  qsizetype at = 0;
};

// The last whole record of a line of the first versions after writes of theirs that were cut
// short: the record of theirs that ends the line, which begins with its head where the line
// holds as many commas after it as a line of its shape holds, at a place where the writes
// before it can have ended (`reached`); of records of several shapes, the longest.
std::optional<FoundRecord> lastRecord(QByteArrayView bytes, std::span<const LineShape> shapes,
                                      const QList<bool>& reached) {
  if (!bytes.endsWith(',')) return std::nullopt;
  qsizetype widest = 0;
  for (const LineShape& shape : shapes) widest = std::max(widest, qsizetype(shape.fields.size()) + 1);
  QList<qsizetype> commas;  // from the line's end
  for (qsizetype i = bytes.size() - 1; i >= 0 && commas.size() < widest; --i)
    if (bytes[i] == ',') commas << i;
  for (qsizetype k = commas.size(); k > 0; --k) {
    for (const LineShape& shape : shapes) {
      const qsizetype at = commas[k - 1] - shape.head.size();
      if (!shape.firstVersions || qsizetype(shape.fields.size()) + 1 != k || at <= 0 || !reached[at] ||
          !headStart(bytes.sliced(at, shape.head.size()), shape.head) || !bytes.sliced(at).isValidUtf8())
        continue;
      QStringList f = QString::fromUtf8(bytes.sliced(at)).split(u',');
      const LineShape* found = wholeShape(f, shapes);
      if (found && found->firstVersions && (!found->wholeAfterFragment || found->wholeAfterFragment(f)))
        return FoundRecord{found, f, true, at};
    }
  }
  return std::nullopt;
}

// A line that a write of a shape that records a sending, beginning at the bytes' start, holds
// whole but for its last comma (`end` before the bytes in its place, or before the next write)
// or but for its line end (`end` after its last comma).
struct SentEnd {
  qsizetype end = 0;
  LineRecord record;
};

// The longest line of the shape, if it records a sending, that a write beginning at the bytes'
// start and reaching no further than `reach` holds whole but for its last comma or its line end.
std::optional<SentEnd> sentEnd(QByteArrayView bytes, const LineShape& shape, qsizetype reach) {
  const qsizetype n = shape.head.size();
  if (!shape.sentWhole || bytes.size() <= n || bytes[n] != ',' || !headStart(bytes.first(n), shape.head))
    return std::nullopt;
  QStringList f{shape.head.toString()};
  qsizetype at = n + 1;
  for (size_t i = 0; i + 1 < shape.fields.size(); ++i) {
    const qsizetype comma = bytes.indexOf(',', at);
    if (comma < 0 || comma >= reach) return std::nullopt;
    const QByteArrayView field = bytes.sliced(at, comma - at);
    if (!field.isValidUtf8()) return std::nullopt;
    f << QString::fromUtf8(field);
    if (!fieldHolds(shape.fields[i], f.last(), false)) return std::nullopt;
    at = comma + 1;
  }
  const qsizetype comma = bytes.indexOf(',', at);
  // The last field ends at a comma at the latest, and where the write reaches.
  const qsizetype last = std::min(comma < 0 ? bytes.size() : comma, reach);
  for (qsizetype end = last; end >= at; --end) {
    const QByteArrayView field = bytes.sliced(at, end - at);
    if (!field.isValidUtf8()) continue;
    const QStringList whole = QStringList(f) << QString::fromUtf8(field) << QString();
    if (!fieldHolds(shape.fields.back(), whole[whole.size() - 2], false) ||
        (shape.wholeAfterFragment && !shape.wholeAfterFragment(whole)) || (shape.wholeIsCut && shape.wholeIsCut(whole)) ||
        !shape.sentWhole(whole))
      continue;
    return SentEnd{end == comma ? end + 1 : end, LineRecord{&shape, whole}};
  }
  return std::nullopt;
}

// The SENT and DEPOSIT lines that the bytes begin with whole but for their last comma or line
// end (of any shape), one byte or (`ended`) the line end after them: they may be a whole line
// with a byte in place of its last comma or its line end (the last line), or typed before it.
QList<LineRecord> sentAtStart(QByteArrayView bytes, bool ended, std::span<const LineShape> shapes) {
  QList<LineRecord> found;
  for (const LineShape& shape : shapes) {
    const std::optional<SentEnd> s = sentEnd(bytes, shape, bytes.size());
    if (s && (s->end + 1 == bytes.size() || (s->end == bytes.size() && ended))) found << s->record;
  }
  return found;
}

// The furthest that a write whose cuts can end at `ends` (from its beginning) reaches.
qsizetype reachOf(const QList<CutEnds>& ends) {
  qsizetype reach = 0;
  for (const CutEnds& e : ends) reach = std::max(reach, e.last);
  return reach;
}

// What the bytes of a line without a check are as writes cut short: the beginning of one line
// of a shape (any version's), or the beginnings of lines of the first versions one after
// another, up to a whole record of theirs that ends the line. The first versions' writes that
// begin at a place that the writes before them can have reached are followed as far as they can
// go (a write holding no more commas than a line of the widest shape), then back from the
// line's end (or its record), so that only writes of a reading of the whole line count.
struct CutRun {
  bool whole = false;                 // the bytes are such writes
  std::optional<FoundRecord> record;  // the first versions' record that ends them
  QList<LineRecord> sent;             // SENT and DEPOSIT lines among them whole but for their last comma or line end
};
CutRun cutRun(QByteArrayView bytes, bool ended, std::span<const LineShape> shapes) {
  CutRun run;
  const qsizetype n = bytes.size();
  // Each line whole but for its last comma or its line end: where its write begins, and the line.
  QList<std::pair<qsizetype, LineRecord>> sent;
  const auto addSent = [&](qsizetype at, const LineRecord& record) {
    const bool known = std::any_of(sent.begin(), sent.end(), [&](const auto& e) {
      return e.first == at && e.second.shape == record.shape && e.second.fields == record.fields;
    });
    if (!known) sent << std::pair{at, record};
  };

  // One write, of a line of any shape; a SENT or DEPOSIT (of any shape) whole but for its last
  // comma or its line end at the line's start, one byte or the line end after it, counts.
  for (const LineShape& shape : shapes) {
    if (QLatin1Char(bytes[0]) != shape.head[0]) continue;
    QList<CutEnds> ends;
    addCutEnds(bytes, shape, ends, true);
    if (std::any_of(ends.begin(), ends.end(), [n](const CutEnds& e) { return e.first <= n && n <= e.last; }))
      run.whole = true;
  }
  if (run.whole)
    for (const LineRecord& s : sentAtStart(bytes, ended, shapes)) addSent(0, s);

  // The first versions' writes: at each place, how many spans of the places reached begin
  // there, less how many end before it.
  QList<QList<CutEnds>> from(n);  // the writes that begin at each place reached
  QList<bool> reached(n + 1, false);
  QList<int> edges(n + 2, 0);
  int reaching = 0;
  for (qsizetype at = 0; at < n; ++at) {
    reaching += edges[at];
    if (at > 0 && reaching == 0) continue;  // no write cut short before it ends here
    reached[at] = true;
    for (const LineShape& shape : shapes)
      if (shape.firstVersions && QLatin1Char(bytes[at]) == shape.head[0])
        addCutEnds(bytes.sliced(at), shape, from[at], false);
    for (const CutEnds& e : from[at]) {
      ++edges[at + e.first];
      --edges[at + e.last + 1];
    }
  }
  reached[n] = reaching + edges[n] > 0;
  const std::optional<FoundRecord> record = lastRecord(bytes, shapes, reached);
  // Back from where the writes end (the record's beginning, or the line's end): the places
  // from which writes reach it.
  const qsizetype target = record ? record->at : n;
  QList<int> after(n + 2, 0);  // how many places from each on complete the line
  // Whether a write that begins at the place, whose cuts can end at `e`, ends at a place from
  // `least` on from which the line is completed.
  const auto completing = [&](qsizetype at, const CutEnds& e, qsizetype least) {
    const qsizetype first = std::max(at + e.first, least);
    const qsizetype last = std::min(at + e.last, target);
    return first <= last && after[first] - after[last + 1] > 0;
  };
  for (qsizetype at = n; at >= 0; --at) {
    bool completes = at == target && reached[at];
    if (!completes && at < target && reached[at])
      completes = std::any_of(from[at].begin(), from[at].end(), [&](const CutEnds& e) { return completing(at, e, 0); });
    after[at] = after[at + 1] + (completes ? 1 : 0);
  }
  if (after[0] - after[1] > 0) {
    run.whole = true;
    run.record = record;
    // A SENT among the writes whole but for its last comma or line end, its write reaching
    // past that in a reading of the whole line (or to the line's end, where it has one).
    for (qsizetype at = 0; at < target; ++at) {
      if (after[at] - after[at + 1] == 0) continue;
      for (const LineShape& shape : shapes) {
        if (!shape.firstVersions || !shape.sentWhole || QLatin1Char(bytes[at]) != shape.head[0]) continue;
        QList<CutEnds> ends;
        addCutEnds(bytes.sliced(at), shape, ends, false);
        const std::optional<SentEnd> s = sentEnd(bytes.sliced(at), shape, reachOf(ends));
        if (!s || (at + s->end == n && !ended)) continue;
        if (std::any_of(ends.begin(), ends.end(), [&](const CutEnds& e) { return completing(at, e, at + s->end); }))
          addSent(at, s->record);
      }
    }
  }
  std::sort(sent.begin(), sent.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& s : sent) run.sent << s.second;
  return run;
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
  // No line the program writes holds a control character.
  if (holdsControlCharacter(bytes)) return damaged();
  if (bytes.isEmpty()) return passedOver();
  std::optional<CutRun> run;
  // The whole line a record. A SENT whose vote string is not the one of its tickets may be a
  // SENT written whole but for its line end, then writes cut short (its vote string's place):
  // such writes, when they make the line, are what it is.
  if (shapedAsWhole(bytes, shapes) && bytes.isValidUtf8()) {
    QStringList f = QString::fromUtf8(bytes).split(u',');
    const LineShape* shape = wholeShape(f, shapes);
    const auto cutWrites = [&] {
      run = cutRun(bytes, !unfinished, shapes);
      return run->whole;
    };
    if (shape && (!shape->wholeAfterFragment || shape->wholeAfterFragment(f) || !cutWrites())) {
      // Without its line end, the record's write failed: it reads as its record only where
      // that record holds all it says.
      // A SENT of another shape whole but for one byte after it may have been made all the
      // same.
      if (unfinished && !shape->wholeWithoutLineEnd) {
        LineRead cut;
        cut.fragment = true;
        cut.sentBefore = sentAtStart(bytes, false, shapes);
        return cut;
      }
      return record(shape, std::move(f), false);
    }
  }
  // What writes cut short left: the bytes after the last line end, a fragment closed by the
  // mark, or one that an earlier version closed with a line end alone, or with a carriage return
  // before it; on a line of the first versions, the record written on after them.
  if (!run) run = cutRun(bytes, !unfinished, shapes);
  if (!run->whole) return damaged();
  LineRead read;
  read.fragment = true;
  if (run->record && (!unfinished || run->record->shape->wholeWithoutLineEnd))
    read = record(run->record->shape, run->record->fields, true);
  read.sentBefore = run->sent;
  return read;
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
