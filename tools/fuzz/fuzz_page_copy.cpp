// A page of any bytes: when it decodes, its characters' bytes make up the page again, the
// copy is masked once for all (masking the copy again changes nothing), and the notice
// form's fields are read without fault.
#include <cstdlib>

#include "betting/page_fields.h"
#include "betting/page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, size_t size) {
  const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  const std::optional<bv::ServicePage> page = bv::DecodePage(data, "text/html; charset=Shift_JIS");
  if (!page) return 0;
  QByteArray again;
  for (qsizetype i = 0; i < page->text().size(); ++i) again += page->bytesOf(i, 1);
  if (again != data) std::abort();
  const QString masked = bv::MaskPageSecrets(page->text(), {});
  if (bv::MaskPageSecrets(masked, {}) != masked) std::abort();
  bv::CollectHiddenFields(*page);
  return 0;
}
