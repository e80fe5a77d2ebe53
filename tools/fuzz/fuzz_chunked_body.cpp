// A body in chunks read from any bytes: the same outcome whole as in two arrivals (cut
// where the first byte says), and never more than the cap.
#include <algorithm>
#include <cstdlib>

#include "platform/http_chunked_body.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, size_t size) {
  if (size == 0) return 0;
  constexpr qint64 kCap = 4096;
  const QByteArray data(reinterpret_cast<const char*>(bytes) + 1, static_cast<qsizetype>(size - 1));
  const qsizetype cut = std::min<qsizetype>(bytes[0], data.size());
  bv::http::ChunkedBodyReader whole(kCap), pieces(kCap);
  whole.read(data);
  pieces.read(QByteArrayView(data).first(cut));
  pieces.read(data);
  if (whole.state() != pieces.state() || whole.body() != pieces.body()) std::abort();
  if (whole.body().size() > kCap) std::abort();
  if (whole.examined() > 4 * data.size() + 16) std::abort();
  return 0;
}
