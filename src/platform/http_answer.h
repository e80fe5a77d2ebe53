#pragma once
// An HTTP answer read as its bytes arrive: the status line and the header once they are
// whole, then the body by its length, in chunks, or up to the end of the connection.
// Interim answers (1xx) before the real one are passed over, at most kMaxInterimAnswers
// of them. The reader keeps its place, so reading an answer costs time in proportion to
// its bytes however they are split into arrivals.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

#include "platform/http_chunked_body.h"

namespace bv::http {

struct Answer {
  int status = 0;
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;

  // The value of the first header of that name (any case); "" when there is none.
  QByteArray header(QByteArrayView name) const;
};

class AnswerReader {
 public:
  enum class State {
    Incomplete,  // more must arrive
    Complete,    // answer() holds the answer
    Malformed,   // not an HTTP answer, a hostile chunk size, or too many interim answers
  };
  static constexpr int kMaxInterimAnswers = 16;

  // maxBodyBytes: the cap of a body sent in chunks (the sizes must fit in it).
  explicit AnswerReader(qint64 maxBodyBytes);
  // Takes the bytes that arrived after those before. Once complete or malformed, the
  // state stays and further bytes are not kept.
  State add(QByteArrayView bytes);
  // The server closed the connection: an answer without a length or chunks ends here.
  State close();
  State state() const { return state_; }
  const Answer& answer() const { return answer_; }
  // Bytes taken so far.
  qint64 received() const { return data_.size(); }
  // Bytes looked at so far (searched, parsed or copied).
  qint64 examined() const { return examined_ + (chunks_ ? chunks_->examined() : 0); }

 private:
  enum class BodyEnd { Length, Chunks, Close };
  State readOn();
  bool readHeader(qsizetype headerEnd);

  qint64 maxBodyBytes_;
  QByteArray data_;
  State state_ = State::Incomplete;
  bool closed_ = false;
  qsizetype headStart_ = 0;  // where the answer being read begins
  qsizetype scanned_ = 0;    // its header has no end before here
  int interim_ = 0;
  bool headerRead_ = false;
  BodyEnd bodyEnd_ = BodyEnd::Close;
  qint64 length_ = 0;
  qsizetype bodyStart_ = 0;
  std::optional<ChunkedBodyReader> chunks_;
  Answer answer_;
  qint64 examined_ = 0;
};

}  // namespace bv::http
