// An HTTP answer read from any bytes: the same outcome whole as in two arrivals (cut where
// the first byte says), and work in proportion to the bytes.
#include <algorithm>
#include <cstdlib>

#include "platform/http_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, size_t size) {
  if (size == 0) return 0;
  constexpr qint64 kCap = 1 << 16;
  const QByteArray data(reinterpret_cast<const char*>(bytes) + 1, static_cast<qsizetype>(size - 1));
  const qsizetype cut = std::min<qsizetype>(bytes[0], data.size());
  bv::http::AnswerReader whole(kCap), pieces(kCap);
  whole.add(data);
  whole.close();
  pieces.add(QByteArrayView(data).first(cut));
  pieces.add(QByteArrayView(data).sliced(cut));
  pieces.close();
  if (whole.state() != pieces.state()) std::abort();
  if (whole.state() == bv::http::AnswerReader::State::Complete &&
      (whole.answer().status != pieces.answer().status || whole.answer().body != pieces.answer().body))
    std::abort();
  if (pieces.examined() > 8 * data.size() + 16) std::abort();
  return 0;
}
