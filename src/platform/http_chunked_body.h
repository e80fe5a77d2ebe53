#pragma once
// The body of an HTTP answer sent in chunks, read from what has arrived so far. Every
// chunk size is read as at most 16 hexadecimal digits (an extension after ";" is passed
// over) and must fit in what is left of the answer's size cap, so a hostile size ends the
// answer at once instead of being waited for; each chunk's data must be followed by CR LF.
#include <QByteArray>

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

// Reads the chunks of data (the bytes after the answer's header) into one body of at
// most maxBytes bytes.
ChunkedBody ReadChunkedBody(const QByteArray& data, qint64 maxBytes);

}  // namespace bv::http
