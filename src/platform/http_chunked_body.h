#pragma once
// The body of an HTTP answer sent in chunks, read from what has arrived so far. Every
// chunk size is read as at most 16 hexadecimal digits (an extension after ";" is passed
// over) and must fit in what is left of the answer's size cap, so a hostile size ends the
// answer at once instead of being waited for; each chunk's data must be followed by CR LF.
#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace bv::http {

struct ChunkedBody {
  enum class State {
    Incomplete,  // more must arrive
    Complete,    // the last chunk (size 0) has arrived; body holds the data
    Malformed,   // not a chunked body, or a size beyond the cap
  };
  State state = State::Incomplete;
  QByteArray body;
};

// Reads the chunks as they arrive, keeping its place: each byte is looked at a bounded
// number of times however the bytes are split into arrivals.
class ChunkedBodyReader {
 public:
  explicit ChunkedBodyReader(qint64 maxBytes) : maxBytes_(maxBytes) {}
  // Reads on in data: the bytes after the answer's header, all that have arrived so far
  // (what arrived before, then what came since). Once complete or malformed, the state
  // stays.
  ChunkedBody::State read(QByteArrayView data);
  ChunkedBody::State state() const { return state_; }
  // The data of the chunks read so far.
  const QByteArray& body() const { return body_; }
  // The bytes looked at so far (searched or copied).
  qint64 examined() const { return examined_; }

 private:
  qint64 maxBytes_;
  ChunkedBody::State state_ = ChunkedBody::State::Incomplete;
  QByteArray body_;
  qsizetype at_ = 0;       // the start of the chunk being read
  qsizetype scanned_ = 0;  // its size line has no CR LF before here
  std::optional<qint64> size_;  // its size, once its size line is read
  qint64 examined_ = 0;
};

// Reads the chunks of data (the bytes after the answer's header) into one body of at
// most maxBytes bytes; the body only when complete.
ChunkedBody ReadChunkedBody(const QByteArray& data, qint64 maxBytes);

}  // namespace bv::http
